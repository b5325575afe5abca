// SPDX-License-Identifier: GPL-3.0-or-later
// The chance window: many runs of the food chain with whole animals born, eaten and dying at
// random, computed on all cores off the window's thread and drawn faintly under the run of the
// equations; how often and how soon each species died out; one run played in the habitat.
#pragma once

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

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class TfZRVC : public QWidget {
    Q_OBJECT
public:
    explicit TfZRVC(QWidget* Parent = nullptr);
    ~TfZRVC() override;

    // The inputs as Graph reads, checks and reduces them, with their deterministic run; nothing when
    // they were refused (the refusal has then been shown). Set by the composition root.
    struct TInputs {
        TModelParameters Parameters;
        TTrajectory Deterministic;
    };
    std::function<std::optional<TInputs>()> ReadInputs;
    // Plays a run in the habitat as Start plays one; false when it was refused there.
    std::function<bool(const TModelParameters&, TTrajectory)> PlayInHabitat;

    void ShowChance();

    QLineEdit* edRuns = nullptr;
    QLineEdit* edSeed = nullptr;
    QPushButton* btRun = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* btClose = nullptr;
    QProgressBar* pbProgress = nullptr;
    QLabel* stStatus = nullptr;
    QLabel* imChance = nullptr;
    QLabel* stExtinction = nullptr;
    QSpinBox* edShowRun = nullptr;
    QPushButton* btShowRun = nullptr;

    QAction* mCopyPicture = nullptr;
    QAction* mSavePicture = nullptr;
    QAction* mSaveSvg = nullptr;
    QAction* mSavePdf = nullptr;
    QAction* mPrint = nullptr;
    QAction* mExportData = nullptr;
    QAction* mExportRuns = nullptr;

    // For the tests: whether runs are being computed, and what the window shows.
    bool Computing() const { return Running; }
    const TChanceRequest& ShownRequest() const { return ShownRuns; }
    const std::vector<TChanceRunSummary>* ShownResults() const { return Shown.Runs.get(); }
    const QImage& ShownPicture() const { return Picture; }
    // Waits until the runs in progress have reached the window (tests and the screenshot).
    void WaitForRuns();

signals:
    // Emitted on the worker's thread when its report is the first in an empty mailbox; queued to
    // the window's thread, so a burst of reports wakes the window once.
    void WorkerReported();

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void btRunClick();
    void btCancelClick();
    void btCloseClick();
    void btShowRunClick();
    void mCopyPictureClick();
    void mSavePictureClick();
    void mSaveSvgClick();
    void mSavePdfClick();
    void mPrintClick();
    void mExportDataClick();
    void mExportRunsClick();

    // Reads the count of runs and the seed; on a fault shows it, moves the focus and returns false.
    bool ReadRunsAndSeed(std::int32_t& Runs, std::uint64_t& Seed);
    void StartRuns(const TInputs& Inputs, std::int32_t Runs, std::uint64_t Seed);
    // Cancels the runs in progress, if any, and waits for their thread.
    void StopRuns();
    void TakeReports();
    void RunsFinished(TChanceOutcome Outcome, std::vector<TChanceRunSummary> Results);
    void ShowIdle(const QString& Status);
    void UpdateShowRunCaption();
    void DrawShown();
    TTitledPicture TitledPicture() const;

    QImage Picture;
    TChancePicture Shown;
    TChanceRequest ShownRuns;
    TChancePicture Pending;
    TChanceRequest PendingRuns;

    // The runs in progress: their thread, their own cancel flag, and their number; what a stopped
    // worker still hands over carries an old number and is dropped.
    std::thread Worker;
    std::shared_ptr<std::atomic<bool>> Cancel;
    bool Running = false;
    std::uint64_t Request = 0;

    // What the worker hands over, under the mutex. The worker only writes here and signals when it
    // finds the mailbox empty; the window takes everything at once on its own thread.
    struct TMailbox {
        bool Posted = false;
        std::uint64_t Request = 0;
        std::int32_t Done = 0, Total = 0;
        bool HasResult = false;
        TChanceOutcome Outcome = TChanceOutcome::Cancelled;
        std::vector<TChanceRunSummary> Result;
    };
    std::mutex MailboxMutex;
    TMailbox Mailbox;
};

extern TfZRVC* fZRVC;
