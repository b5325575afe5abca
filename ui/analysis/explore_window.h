// SPDX-License-Identifier: GPL-3.0-or-later
// The exploration window: a slider per rate and initial population, and the run's curves following
// them. Each move computes the run off the window's thread and draws it as its samples arrive.
#pragma once

#include "frame/analysis_window.h"
#include "frame/chosen_value.h"
#include "frame/picture_frame.h"
#include "model/explore_run.h"
#include "model/picture_description.h"
#include "model/population_model.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

class TExploreWindow : public TAnalysisWindow {
    Q_OBJECT
public:
    explicit TExploreWindow(QWidget* Parent = nullptr);
    ~TExploreWindow() override;

    // Opens the window on a parameter set the input check has accepted and reduced: the sliders
    // return to their middle, the period to Opening's, and the run is computed.
    void ShowParameters(const TModelParameters& Opening);

    QLabel* stTitle = nullptr;
    QLabel* stLV = nullptr;
    QLabel* stOutlook = nullptr;
    TPictureFrame* imExplore = nullptr;
    QSpinBox* seYears = nullptr;
    QPushButton* btUse = nullptr;
    QPushButton* btReset = nullptr;
    QPushButton* btClose = nullptr;
    QAction* mResetZoom = nullptr;

    // The slider of a rate or an initial population (HasSlider), and the label of its value.
    QSlider* Slider(TInputField Field) const { return Sliders[static_cast<std::size_t>(Field)]; }
    QLabel* ValueLabel(TInputField Field) const { return ValueLabels[static_cast<std::size_t>(Field)]; }

signals:
    // "Use these values": each slider's value as its label shows it, and the period.
    void InputChosen(const TChosenValue& Chosen);

protected:
    // A rate's slider stops at round values and at the opening under the arrow and page keys.
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(class QShowEvent* Event) override;
    void closeEvent(class QCloseEvent* Event) override;

private:
    // What the tests and the benchmarks read of the window beyond its controls.
    friend class TWindowProbe;
    void CreateControls();
    void RetranslateUi() override;
    void ShowAgain() override;
    void FitBody();
    // The lines above the picture, for the values as they are.
    void ShowTexts();
    void btUseClick();
    void btResetClick();
    // Reads the sliders, writes their values beside them and the text lines, and starts the run.
    void ValuesChanged();
    // The samples computed since the window last looked, and whether the run is complete with them.
    struct TSamplesMail {
        TTrajectory Samples;
        bool Complete = false;
    };
    void ReceiveSamples(const TSamplesMail& Mail);
    void DrawPicture();
    // What the description says of the whole complete run, read once per run and language.
    void ReadRunWhole();
    TWholeRunReading WholeRun;
    // The picture of a run still arriving, over the faint previous run.
    void DrawPartialRun();

    std::array<QSlider*, InputFieldCount> Sliders{};
    std::array<QLabel*, InputFieldCount> ValueLabels{};
    std::array<QLabel*, InputFieldCount> CaptionLabels{};
    QLabel* YearsCaption = nullptr;
    // What holds the controls, sized to their texts.
    QWidget* Body = nullptr;
    QSize BodyDesign;
    // Positions are set in bulk by Reset and at opening; their moves then start one run, not ten.
    bool SettingSliders = false;

    TModelParameters Opening;
    TModelParameters Current;
    TTrajectory Run;
    bool RunComplete = true;
    bool RunOverflowed = false;
    // The run last shown complete, drawn faintly under the new one until that is complete.
    TTrajectory Previous;
    bool RedrawQueued = false;
    // Of the run arriving: the samples already on the picture and the vertical scale they are drawn on.
    std::size_t DrawnSamples = 0;
    double PartialScale = 0;
    // The largest population of the previous run within the current period.
    double PreviousMaximum = 0;
    std::int32_t CompletedRunCount = 0;
    // Last member: destroyed first, so no computation outlives what it reports to. Each move starts
    // the job anew, which drops the samples of the run before.
    TBackgroundJob<TSamplesMail> Job{[this](TSamplesMail&& Mail) { ReceiveSamples(Mail); }};
};
