// SPDX-License-Identifier: GPL-3.0-or-later
// The chance window: many runs of the food chain with whole animals born, eaten and dying at
// random, computed on all cores off the window's thread and drawn faintly under the run of the
// equations; how often and how soon each species died out; one run played in the habitat.
#pragma once

#include "frame/analysis_window.h"
#include "frame/picture_frame.h"
#include "model/chance_model.h"
#include "plot/chance_plot.h"
#include "plot/picture.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class TChanceWindow : public TAnalysisWindow {
    Q_OBJECT
public:
    explicit TChanceWindow(QWidget* Parent = nullptr);
    ~TChanceWindow() override;

    // Shows the window with what it showed last.
    void ShowWindow();

    QLineEdit* edRuns = nullptr;
    QLineEdit* edSeed = nullptr;
    QPushButton* btRun = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* btClose = nullptr;
    TPictureFrame* imChance = nullptr;
    QLabel* stExtinction = nullptr;
    QSpinBox* seShowRun = nullptr;
    QPushButton* btShowRun = nullptr;

    QAction* mCopyPicture = nullptr;
    QAction* mSavePicture = nullptr;
    QAction* mSaveSvg = nullptr;
    QAction* mSavePdf = nullptr;
    QAction* mPrint = nullptr;
    QAction* mExportData = nullptr;
    QAction* mExportRuns = nullptr;
    QAction* mResetZoom = nullptr;

signals:
    // "Show run k in the habitat": the run to play there as Start plays one, from its whole animals.
    void HabitatRunRequested(const TModelParameters& Parameters, const TTrajectory& Run);

private:
    // What the tests and the benchmarks read of the window beyond its controls.
    friend class TWindowProbe;
    void RetranslateUi() override;
    void ShowAgain() override;
    void btRunClick();
    void btShowRunClick();
    void FollowLesson(TLessonState& Given) override;
    // The result's status, or that the main window's inputs are no longer those of the runs shown;
    // only runs of the inputs as they stand are played in the habitat.
    void FollowInputs();
    void ShowResultStatus();

    // Reads the count of runs and the seed; on a fault shows it, moves the focus and returns false.
    // The picture's description: what it draws, and what the runs shown say of dying out.
    void DescribeShown();
    bool ReadRunsAndSeed(std::int32_t& Runs, std::uint64_t& Seed);
    void StartRuns(const TCheckedRun& Inputs, std::int32_t Runs, std::uint64_t Seed);
    void RunsFinished(TChanceOutcome Outcome, std::vector<TChanceRunSummary> Results);
    QLabel* lbRuns = nullptr;
    QLabel* lbSeed = nullptr;
    QLabel* lbRunNumber = nullptr;
    void UpdateShowRunCaption();
    void DrawShown();
    QString ExtinctionText() const;
    TTitledPicture TitledPicture() const;
    // The CSV text of the years the picture shows; with EveryRun, each run's animals too.
    std::string ShownCsv(bool EveryRun) const;

    TChancePicture Shown;
    TChanceRequest ShownRuns;
    TChancePicture Pending;
    TChanceRequest PendingRuns;
    std::int64_t ShownEvents = 0;

    // How the runs ended, with their results.
    struct TChanceResult {
        TChanceOutcome Outcome = TChanceOutcome::Cancelled;
        std::vector<TChanceRunSummary> Runs;
    };
    void TakeMail(TProgressMail<TChanceResult>&& Mail);
    // Last member: destroyed first, so no computation outlives what it reports to.
    TProgressJob<TChanceResult> Job{
        [this](TProgressMail<TChanceResult>&& Mail) { TakeMail(std::move(Mail)); }};
};
