// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep window: one input of the main window stepped over a range, every value a run of the
// ensemble engine on a worker thread, drawn as one picture of where each species ends up.
#pragma once

#include "frame/analysis_window.h"
#include "frame/chosen_value.h"
#include "frame/picture_frame.h"
#include "model/parameter_input.h"
#include "model/sensitivity.h"
#include "model/sweep.h"
#include "model/sweep_csv.h"
#include "plot/sweep_plot.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <functional>

#include <cstdint>

class TSweepWindow : public TAnalysisWindow {
    Q_OBJECT
public:
    explicit TSweepWindow(QWidget* Parent = nullptr);
    ~TSweepWindow() override;

    // Shows the window with the main window's current value of the chosen input in view.
    void ShowWindow();

    QComboBox* coInput = nullptr;
    QLineEdit* edFrom = nullptr;
    QLineEdit* edTo = nullptr;
    QLineEdit* edCount = nullptr;
    QRadioButton* rbLinear = nullptr;
    QRadioButton* rbLogarithmic = nullptr;
    QCheckBox* cbLogPopulation = nullptr;
    QLineEdit* edPercent = nullptr;
    QPushButton* btSensitivity = nullptr;
    QPushButton* btRun = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* btClose = nullptr;
    // The captions of the range's inputs.
    QLabel* lbInput = nullptr;
    QLabel* lbFrom = nullptr;
    QLabel* lbTo = nullptr;
    QLabel* lbCount = nullptr;
    TPictureFrame* imSweep = nullptr;

    QAction* mCopyPicture = nullptr;
    QAction* mSavePicture = nullptr;
    QAction* mExportData = nullptr;
    // Last in the menu: the whole picture again after zooming.
    QAction* mResetZoom = nullptr;

    // What the picture shows: nothing yet, a sweep or a sensitivity run's tornado chart.
    enum class TShownKind { None, Sweep, Sensitivity };

signals:
    // A click on a swept value: the value for the swept input's field.
    void InputChosen(const TChosenValue& Chosen);

private:
    // What the tests and the benchmarks read of the window beyond its controls.
    friend class TWindowProbe;
    void RetranslateUi() override;
    void ShowAgain() override;
    void btRunClick();
    void btSensitivityClick();
    void cbLogPopulationClick();
    // A click on the picture puts the nearest swept value into the main window's input.
    void imSweepClicked(const QPoint& Position);
    // What the sweep shown says, and what it says once the main window's inputs are others.
    void ShowSweepStatus();
    void ResultCurrencyChanged(bool Current) override;
    // A new picture is shown whole: the sweep's plot zooms both axes, the tornado chart's panels
    // their bar axes.
    void ResetZoomAreas();
    // The CSV text of the sweep shown, of the values the view shows when zoomed.
    std::optional<std::string> ShownCsv() const;

    TInputField ChosenInput() const;
    // Shows a fault of the boxes and moves the focus to the box it names; false when there is none.
    bool ShowFault(const std::optional<TSweepFault>& Fault);
    void StartSweep(const TModelParameters& Parameters, TInputField Input, const std::vector<double>& Values);
    void StartWorker(std::vector<TEnsembleMember> Members, TShownKind What);
    void SweepFinished(std::vector<TRunSummary> Summaries);
    // The picture's description: where each species dies out along the values shown.
    void DescribeShown();
    void DrawShown();

    TSweepPicture Shown;
    TInputField ShownInput = TInputField::G;
    TModelParameters ShownParameters;

    // What the running sweep or sensitivity run will show once its result arrives.
    TSweepPicture Pending;
    TShownKind Kind = TShownKind::None, PendingKind = TShownKind::None;
    TTornadoPicture Tornado, PendingTornado;
    TModelParameters PendingParameters;
    TInputField PendingInput = TInputField::G;

    // What the engine hands over at its end: the summaries of a complete run.
    struct TSweepResult {
        // The system refused the engine its threads: nothing was computed.
        bool ThreadsRefused = false;
        std::vector<TRunSummary> Summaries;
    };
    void TakeMail(TProgressMail<TSweepResult>&& Mail);
    // Last member: destroyed first, so no computation outlives what it reports to.
    TProgressJob<TSweepResult> Job{[this](TProgressMail<TSweepResult>&& Mail) { TakeMail(std::move(Mail)); }};
};
