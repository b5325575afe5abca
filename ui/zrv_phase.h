// The phase-plane window: the run of the graph window as orbits, with what the equations predict
// for it in words.
#pragma once

#include "model/population_model.h"
#include "model/run_comparison.h"
#include "ui_zrv_phase.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

class TfZRVP : public QWidget, public Ui::TfZRVP {
    Q_OBJECT
public:
    explicit TfZRVP(QWidget* Parent = nullptr);

    // Draws the run, with the kept runs' orbits under it, and fills the two text lines about the run.
    void DrawRun(const TModelParameters& Parameters, const TTrajectory& Run,
                 const std::vector<TKeptRun>& Kept = {});
    // DrawRun, then shows the window and brings it to the front.
    void ShowRun(const TModelParameters& Parameters, const TTrajectory& Run,
                 const std::vector<TKeptRun>& Kept = {});

private:
    void FormCreate();
    void btCloseClick();

    // Size of the picture, fixed at creation, and the picture that imPhase shows.
    std::int32_t ImageWidth = 0, ImageHeight = 0;
    QImage Picture;
};

extern TfZRVP* fZRVP;

// The line under the readout: for two species the change of the cycle's invariant over the run;
// for the chain the rate at which g·ln N + b·ln Q changes; empty for the other reduced models.
QString DriftText(const TModelParameters& Parameters, const TTrajectory& Run);
