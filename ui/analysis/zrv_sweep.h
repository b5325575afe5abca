// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep window: one input of the main window stepped over a range, every value a run of the
// ensemble engine on a worker thread, drawn as one picture of where each species ends up.
#pragma once

#include "frame/background_job.h"
#include "frame/main_inputs.h"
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

class TfZRVSW : public QWidget {
    Q_OBJECT
public:
    explicit TfZRVSW(QWidget* Parent = nullptr);
    ~TfZRVSW() override;

    // Shows the window with the main window's current value of the chosen input in view.
    void ShowSweep();
    // How Run and Sensitivity read the other inputs.
    void SetInputsReader(TInputsReader Reader) { ReadInputs = std::move(Reader); }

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
    // The captions of the range's inputs.
    QLabel* lbInput = nullptr;
    QLabel* lbFrom = nullptr;
    QLabel* lbTo = nullptr;
    QLabel* lbCount = nullptr;
    // The size of the controls' panel in the language of the opening.
    QSize PanelDesign;
    TPictureFrame* imSweep = nullptr;

    QAction* mCopyPicture = nullptr;
    QAction* mSavePicture = nullptr;
    QAction* mExportData = nullptr;
    // Last in the menu: the whole picture again after zooming.
    QAction* mResetZoom = nullptr;

    // For the tests: whether a worker is computing, and what the picture shows.
    bool SweepRunning() const { return Job.Busy(); }
    const QImage& ShownPicture() const { return imSweep->Picture(); }
    const TSweepPicture& ShownSweep() const { return Shown; }
    // What the picture shows: nothing yet, a sweep or a sensitivity run's tornado chart.
    enum class TShownKind { None, Sweep, Sensitivity };
    TShownKind ShownKind() const { return Kind; }
    const TTornadoPicture& ShownTornado() const { return Tornado; }

signals:
    // A click on a swept value: its text for the swept input's field.
    void InputChosen(TInputField Field, const QString& Text);

protected:
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void btRunClick();
    void btSensitivityClick();
    void btCancelClick();
    void btCloseClick();
    void cbLogPopulationClick();
    // A click on the picture puts the nearest swept value into the main window's input.
    void imSweepClicked(const QPoint& Position);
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
    void SweepProgress(std::int64_t Done, std::int64_t Total);
    void SweepFinished(std::vector<TRunSummary> Summaries);
    // Status is English, marked for translation.
    void ShowIdle(const char* Status);
    // Shows the status line and keeps how it is written, so that a change of language rewrites it.
    void SetStatus(std::function<QString()> Text);
    void RetranslateUi();
    std::function<QString()> StatusText;
    void DrawShown();

    TSweepPicture Shown;
    TInputField ShownInput = TInputField::G;
    TModelParameters ShownParameters;

    TInputsReader ReadInputs;
    // What the running sweep or sensitivity run will show once its result arrives.
    TSweepPicture Pending;
    TShownKind Kind = TShownKind::None, PendingKind = TShownKind::None;
    TTornadoPicture Tornado, PendingTornado;
    TModelParameters PendingParameters;
    TInputField PendingInput = TInputField::G;

    // What the engine hands over: its latest progress, and the summaries of a complete run.
    struct TSweepMail {
        bool HasProgress = false;
        std::int64_t Done = 0, Total = 0;
        bool HasResult = false;
        // The system refused the engine its threads: nothing was computed.
        bool ThreadsRefused = false;
        std::vector<TRunSummary> Result;
    };
    void TakeMail(TSweepMail&& Mail);
    // Last member: destroyed first, so no computation outlives what it reports to.
    TBackgroundJob<TSweepMail> Job{[this](TSweepMail&& Mail) { TakeMail(std::move(Mail)); }};
};
