// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep window: one input of the main window stepped over a range, every value a run of the
// ensemble engine on a worker thread, drawn as one picture of where each species ends up.
#pragma once

#include "model/sweep.h"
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

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class TfZRVSW : public QWidget {
    Q_OBJECT
public:
    explicit TfZRVSW(QWidget* Parent = nullptr);
    ~TfZRVSW() override;

    // Shows the window with the main window's current value of the chosen input in view.
    void ShowSweep();

    QComboBox* cbInput = nullptr;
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
    QProgressBar* pbProgress = nullptr;
    QLabel* stStatus = nullptr;
    QLabel* imSweep = nullptr;

    QAction* mCopyPicture = nullptr;
    QAction* mSavePicture = nullptr;
    QAction* mExportData = nullptr;

    // For the tests: whether a worker is computing, and what the picture shows.
    bool SweepRunning() const { return Running; }
    const QImage& ShownPicture() const { return Picture; }
    const TSweepPicture& ShownSweep() const { return Shown; }
    // What the picture shows: nothing yet, a sweep or a sensitivity run's tornado chart.
    enum class TShownKind { None, Sweep, Sensitivity };
    TShownKind ShownKind() const { return Kind; }
    const TTornadoPicture& ShownTornado() const { return Tornado; }
    // Waits until the running sweep has delivered its result to the window (tests and the screenshot).
    void WaitForSweep();

signals:
    // Emitted on the worker's thread when it has left a report in the mailbox; queued to the
    // window's thread.
    void WorkerReported();

protected:
    void closeEvent(QCloseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void btRunClick();
    void btSensitivityClick();
    void btCancelClick();
    void btCloseClick();
    void mCopyPictureClick();
    void mSavePictureClick();
    void mExportDataClick();
    void cbLogPopulationClick();

    TSweptInput ChosenInput() const;
    // Reads the range boxes; on a fault shows it, moves the focus and returns false.
    bool ReadRange(const TModelParameters& Parameters, TSweepRange& Range);
    // Says which field holds a text that is not a number and puts the focus there.
    void RefuseNumber(QLineEdit* Field, const QString& Name);
    void StartSweep(const TModelParameters& Parameters, TSweptInput Input, const std::vector<double>& Values);
    void StartWorker(std::vector<TEnsembleMember> Members, TShownKind What);
    // Cancels the running sweep, if any, and waits for its thread.
    void StopSweep();
    void SweepProgress(std::uint64_t Request, std::int64_t Done, std::int64_t Total);
    void SweepFinished(std::uint64_t Request, bool Complete, std::vector<TRunSummary> Summaries);
    // Takes what the worker left in the mailbox, on the window's thread.
    void TakeReports();
    void ShowIdle(const QString& Status);
    void DrawShown();

    std::int32_t ImageWidth = 0, ImageHeight = 0;
    QImage Picture;
    TSweepPicture Shown;
    TSweptInput ShownInput = TSweptInput::G;
    TModelParameters ShownParameters;

    // The running sweep: its thread, its own cancel flag, and its number; a result whose number is
    // not the latest was superseded and is dropped.
    std::thread Worker;
    std::shared_ptr<std::atomic<bool>> Cancel;
    bool Running = false;
    std::uint64_t Request = 0;
    TSweepPicture Pending;
    TShownKind Kind = TShownKind::None, PendingKind = TShownKind::None;
    TTornadoPicture Tornado, PendingTornado;
    TModelParameters PendingParameters;
    TSweptInput PendingInput = TSweptInput::G;

    // What the worker hands over, under the mutex: its latest progress and its result. The worker
    // only writes here and signals; the window reads here on its own thread.
    struct TMailbox {
        bool HasProgress = false;
        std::uint64_t ProgressRequest = 0;
        std::int64_t Done = 0, Total = 0;
        bool HasResult = false;
        std::uint64_t ResultRequest = 0;
        bool Complete = false;
        std::vector<TRunSummary> Result;
    };
    std::mutex MailboxMutex;
    TMailbox Mailbox;
};

extern TfZRVSW* fZRVSW;
