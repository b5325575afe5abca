// SPDX-License-Identifier: GPL-3.0-or-later
// Long random sequences of what a user can do, on the real windows, from fixed seeds: the fixture,
// its tables of texts and answers, and the steps; each window's steps are in a file of their own,
// the invariants checked after every step and the sequence itself in command_sequence_test.cpp.
#pragma once

#include "gui_fixture.h"

#include "analysis/accuracy_window.h"
#include "analysis/chance_window.h"
#include "analysis/explore_window.h"
#include "analysis/fit_window.h"
#include "analysis/phase_window.h"
#include "analysis/sweep_window.h"
#include "frame/language.h"
#include "frame/model_texts.h"
#include "model/ini_reader.h"
#include "model/number_text.h"
#include "model/parameter_input.h"
#include "model/run_reading.h"
#include "model/settings_rules.h"
#include "plot/locale_number_text.h"
#include "plot/run_plot.h"
#include "plot/sweep_plot.h"
#include "session_measures.h"
#include "test_rounds.h"
#include "window_waits.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"
#include "windows/zrv_samples.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <set>

namespace command_sequence {

// Steps per seed; under the sanitizers, where a seed takes two to three times as long and two builds
// run every seed, two thirds of them (ZRV_SEQUENCE_STEPS asks for another number).
inline int StepsPerSeed() {
    return TestRounds("ZRV_SEQUENCE_STEPS", 3000, 2000);
}

// A text of the windows in the language in place.
inline QString Tr(const char* Context, const char* English) {
    return QCoreApplication::translate(Context, English);
}

// The caption of a box that the sequence expects, from its English: the general error report's, the
// model's warnings, the chance window's refusal, or else the main window's.
inline QString BoxCaption(const char* English) {
    const std::string Text = English;
    if (Text == "Error") {
        return Tr("TZrvApplication", English);
    }
    if (Text == "Single species model" || Text == "Two species model") {
        return Tr("Model", English);
    }
    if (Text == "Invalid chance runs") {
        return Tr("TChanceWindow", English);
    }
    return Tr("TfZRV", English);
}

enum class TRunControl { Ready, Running, Paused, Ended, None };

inline const char* StateName(TRunControl State) {
    switch (State) {
    case TRunControl::Ready:
        return "Ready";
    case TRunControl::Running:
        return "Running";
    case TRunControl::Paused:
        return "Paused";
    case TRunControl::Ended:
        return "Ended";
    default:
        return "none of the four states";
    }
}

// The state that the buttons and the timer form, or None when they form none of the four.
inline TRunControl ShownState() {
    const QString Start = fZRV->btStart->text(), Pause = fZRV->btPause->text();
    const QString StartText = Tr("TfZRV", "Start"), StopText = Tr("TfZRV", "Stop"),
                  PauseText = Tr("TfZRV", "Pause"), ResumeText = Tr("TfZRV", "Resume");
    const bool StartOn = fZRV->btStart->isEnabled(), PauseOn = fZRV->btPause->isEnabled();
    const bool Timer = fZRV->tiLV->isActive();
    if (Start == StartText && StartOn && Pause == PauseText && !PauseOn && !Timer) {
        return TRunControl::Ready;
    }
    if (Start == StopText && StartOn && Pause == PauseText && PauseOn && Timer) {
        return TRunControl::Running;
    }
    if (Start == StopText && StartOn && Pause == ResumeText && PauseOn && !Timer) {
        return TRunControl::Paused;
    }
    if (Start == StartText && !StartOn && Pause == PauseText && !PauseOn && !Timer) {
        return TRunControl::Ended;
    }
    return TRunControl::None;
}

// A text typed into a field, and whether the field's conversion takes it.
struct TTypedText {
    const char* Text;
    bool Converts;
};

// Names that a spreadsheet would run as a formula among them.
inline const TTypedText NameTexts[] = {
    {"mouse", true}, {"", true},      {"worm", true}, {"owl", true},    {"falcon", true},   {"Robin ", true},
    {"12", true},    {"a,b.c", true}, {"=1+2", true}, {"+mouse", true}, {"@SUM(A1)", true}, {"-owl", true}};

// Populations and rates. Some convert only in one of the two locales (see RealConverts).
inline const TTypedText RealTexts[] = {
    {"0", true},    {"1", true},     {"5", true},       {"20", true},     {"100", true},    {"300", true},
    {"0.5", true},  {"0.05", true},  {"0.01", true},    {"1e2", true},    {" 7 ", true},    {"+3", true},
    {"-1", true},   {"", true},      {"1e300", true},   {"40000", true},  {"0.2", true},    {"2.5", true},
    {"abc", false}, {"1..2", false}, {"inf", false},    {"nan", false},   {"1e400", false}, {"0x1A", false},
    {"--1", false}, {"1e308", true}, {"1.7e308", true}, {"1e-300", true}, {"4e-320", true}, {"1 2", false},
    {"e", false},   {".", false},
};
// Values a user tries out between samples: they mostly pass the check.
inline const TTypedText PopulationTexts[] = {{"0", true},  {"1", true},   {"5", true},   {"10", true},
                                             {"20", true}, {"100", true}, {"300", true}, {"50", true}};
inline const TTypedText RateTexts[] = {{"0.01", true}, {"0.02", true}, {"0.05", true}, {"0.1", true},
                                       {"0.2", true},  {"0.5", true},  {"1", true},    {"0.3", true}};
inline const TTypedText UsualPeriodTexts[] = {
    {"5", true}, {"6", true}, {"8", true}, {"10", true}, {"12", true}};

// Texts with a "," as decimal point convert only where the locale's separator is ",".
inline const TTypedText CommaRealTexts[] = {{"0,5", true}, {"0,01", true}, {"1,5e1", true}};

inline const TTypedText PeriodTexts[] = {
    {"5", true},    {"6", true},          {"8", true},
    {"10", true},   {"12", true},         {"20", true},
    {"4", true},    {"1001", true},       {"0", true},
    {"-5", true},   {"", true},           {" 7", true},
    {"+6", true},   {"2147483647", true}, {"5.5", false},
    {"1e1", false}, {"abc", false},       {"99999999999", false},
    {"5,0", false},
};

// Interval answers and what they leave in TimeInterval: Milliseconds 0 means "unchanged"; Box is
// the caption of the box the answer gets, or null for none.
struct TIntervalAnswer {
    const char* Text;
    std::int32_t Milliseconds;
    const char* Box;
};

inline const TIntervalAnswer PointIntervalAnswers[] = {
    {"1", 1000, nullptr},
    {"0.25", 250, nullptr},
    {"0.3333", 333, nullptr},
    {"2", 2000, nullptr},
    {"", 0, nullptr},
    {"0", 0, "Invalid parameters"},
    {"-1", 0, "Invalid parameters"},
    {"4000", 0, "Invalid parameters"},
    {"0.0004", 0, "Invalid parameters"},
    {"abc", 0, "Error"},
    {"1,5", 0, "Error"},
};
inline const TIntervalAnswer CommaIntervalAnswers[] = {
    {"1", 1000, nullptr},
    {"0,25", 250, nullptr},
    {"0,3333", 333, nullptr},
    {"1,5", 1500, nullptr},
    {"", 0, nullptr},
    {"0", 0, "Invalid parameters"},
    {"7200", 0, "Invalid parameters"},
    {"0.25", 0, "Error"},
    {"1.5", 0, "Error"},
    {"x", 0, "Error"},
};

template <typename T, std::size_t N> constexpr std::size_t Count(const T (&)[N]) {
    return N;
}

class CommandSequence : public TGuiTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override;
    void TearDown() override;

    std::size_t Draw(std::size_t Range) { return static_cast<std::size_t>(Random() % Range); }

    // --- what the test expects, kept from what it did ---
    TRunControl Expected = TRunControl::Ready;
    // Ticks still to come in the run until the one that ends it.
    std::int32_t TicksLeft = 0;
    std::int32_t RunYears = 0;
    std::int32_t TimerPeriodOfRun = 0;
    // Fields whose text does not convert.
    std::set<std::size_t> BadFields;
    std::size_t FirstMessage = 0;
    int RealTicks = 0;
    qsizetype WidgetsAtStart = 0;
    bool Comma = false;
    std::mt19937 Random;
    TIniReader Samples;
    // How often each step ran and how often a run was started, for the test's record.
    std::map<std::string, int> StepCounts;
    int RunsStarted = 0, RunsEnded = 0, RunsStopped = 0, Graphs = 0;
    // The inputs of the runs the graph window should keep, oldest first, and whether the last step
    // may have redrawn its picture.
    std::vector<TModelParameters> ExpectedKept;
    bool GraphRedrawn = false;
    // The texts the main window's fourteen inputs should hold. They change only by typing, a chosen
    // sample, "Use these values", a click on a swept value, the picture set's own names, or the
    // reduction of a command that reads them.
    QStringList ExpectedInputs;
    // Windows fitted to a small screen get a scroll area once, the first time they are shown.
    int FittedWindows = 0;
    int SavedFiles = 0;
    // Whether the sweep last started is one of hundreds of values, too long to wait for.
    bool LongSweep = false;

    // The boxes shown by the step that is being checked.
    std::vector<TRecordedMessage> NewMessages() const;

    void ExpectNoBox(const char* Step);

    // Ticks of the real timer while a dialog's event loop ran count as ticks of the run.
    void TakeRealTicks();

    void CountTick();

    // --- the user's actions ---
    void Tick();

    // Paints, deferred deletions and whatever else waits; a tick of the real timer may come too.
    void LetTheEventLoopRun();

    void TicksToTheEnd();

    // The boxes of a Start or Graph that read the inputs: at most one refusal, the warnings of a
    // reduction only while they are on, and the general error report exactly when a field does not
    // convert. Returns whether the command was refused.
    // OwnRefusal: the caption of the window's own refusal of what Graph accepts, when it has one.
    bool CheckCommandBoxes(const char* Command, bool Converts, bool MayHaveTooManyAnimals,
                           const char* OwnRefusal = nullptr);

    // Graph reads the inputs again while a run goes on; the run keeps its own copy.
    void Graph();

    // A command that read the inputs: where the reduction leaves a species out, it clears the rates
    // that species no longer has.
    void InputsReadByACommand();

    // The period the inputs hold, or 0 when it does not read.
    std::int32_t ExpectedYears() const;

    enum class TFileKind { Png, Csv, Svg, Pdf, Print };

    // A file command, saved to a new file or cancelled in its dialog: a saved file is there and begins
    // as its kind does, a cancelled one leaves the folder as it was. A CSV file writes no name as a
    // cell that a spreadsheet would run as a formula.
    void FileCommand(QAction* Command, TFileKind Kind, const std::string& What);

    void CopyPicture(QAction* Command, const QImage& Shown, const char* What);

    // The sweep window: Run (reading the inputs as Graph does) and waiting for it or not, Run over a
    // running sweep, Cancel, closing the window while a sweep may be running, sensitivity, a click on
    // the picture, the population scale, and the picture's commands.
    void SweepWindow();

    // Opens the window and runs a sweep of a rate over a few values, or over hundreds when Long, so
    // that it is still running at the next command; waiting for it when asked to. Returns whether
    // the sweep started.
    bool RunASweep(bool Wait, bool Long);

    void CancelTheSweep();

    void CloseTheSweepWindow();

    // Waits for a short sweep to end; a long one is given a moment and goes on.
    void WaitForTheSweep();

    // Each rate lowered and raised by a percentage; the tornado chart once it is complete.
    void Sensitivity();

    // A click on the picture of a sweep puts the value nearest to it into the main window's input of
    // the swept value, and starts nothing.
    void ClickOnTheSweep();

    // The commands of the open graph window: Close, the phase plane and its commands, copy, the
    // files saved or cancelled in their dialog, printing, keeping the shown run and clearing the kept
    // ones.
    void GraphWindow();

    // The picture commands of the open phase plane.
    void PhasePlaneCommand();

    // The mouse over the phase plane: a ring marks a point of the orbit exactly when the line under
    // the picture reads one, and the bitmap stays as it was.
    void ReadThePhasePlaneUnderTheCursor();

    // The mouse over the graph: the line under the plot reads the sample nearest to the cursor's
    // time, or nothing outside the plot, and the bitmap stays as it was.
    void ReadTheGraphUnderTheCursor();

    static bool SameFields(const TModelParameters& a, const TModelParameters& b);

    // The exploration window: opened as Graph reads the inputs; once open, slider moves by value and
    // by key, the period, "Use these values", "Reset", and closing, often while a run is computed.
    void Explore();

    // The chance window: open, Run a few runs of a drawn seed, Cancel, close, wait for the runs, and
    // one of the runs shown played in the habitat.
    void ChanceWindow();
    void ShowAChanceRun();
    void UseTheFittedValues();
    // Settings > Language: another of the five languages, in every window at once.
    void SwitchLanguage();
    // Observations opened from the graph window (a good file or a bad one) or closed.
    void Observations();
    // The fit window: open, Run, Cancel, close (often during a fit), wait, "Use these values".
    void FitWindow();
    std::set<std::string> LanguagesSeen;
    // The accuracy window: open (which computes), another Euler step, Cancel, close.
    void AccuracyWindow();
    // A window that computes never does so once it is closed.
    void CheckNoComputationInClosedWindows();

    // Keep for comparison: a run already kept is not kept again; a sixth drops the oldest.
    void KeepTheShownRun();

    void StartOrStop();

    void PauseOrResume();

    void New();

    void TypeIntoAField();

    // Runs File > Samples; WhileOpen acts in the open dialog, which must then be closed.
    void Chooser(const std::function<void()>& WhileOpen);

    QStringList InputTexts() const;

    void ChooseSample();

    // File > "Save inputs as...", then, for a file saved, File > "Open lesson file..." on it: inputs
    // that do not all convert are refused in one box and write nothing; a cancelled dialog writes
    // nothing; a saved lesson opens again as a chosen sample does, each name as typed (without the
    // blanks at its ends), each number with its value, an empty one as 0.
    void LessonFile();

    // The edits hold sample n of the file: the names as written, the numbers with their values.
    void ExpectSampleShown(int n);

    void SetInterval();

    // The other picture set swaps the names that are the default names of a set for the other's.
    void TogglePictureSet();

    void ToggleCheckItem(QAction* Item);

    // The help files as shipped, or one of them spoilt while the program runs: missing, not UTF-8,
    // or too large to show.
    const char* const HelpFiles[3] = {"zrv.txt", "lv3.txt", "help.txt"};
    std::array<QByteArray, 3> ShippedHelp;
    std::array<bool, 3> HelpSpoilt{};

    void SpoilOrMendAHelpFile();

    void Help();

    // One step of the user, drawn from the seed's sequence; returns its name for the log.
    const char* Step();

    // --- the invariants ---
    void CheckInvariants();

    static int FittedToTheScreen();

    // A computation runs only for an open window's pending run; a complete run is the whole period.
    void CheckExploration();

    // The kept runs are those kept since the last clear, at most five; with none the graph is the
    // plot of its run alone, and with some it is not.
    void CheckKeptRuns();

    static QColor DefaultBase(QLineEdit* Field) { return QApplication::palette(Field).color(QPalette::Base); }

    void CheckReadyDisplay();

    // The whole animals a sample of the run shows, reckoned here from the series.
    // Counts from 2^63 on show as the largest 64-bit number.
    static std::int64_t Animals(double Value);

    void CheckRunDisplay();

    static double Value(const TRunState& Run, std::size_t Species, std::int32_t Year);

    static void CheckTarget(const TRunState& Run, std::size_t s, std::int64_t Animals, double Value);

    static void CheckChange(QLineEdit* Field, bool Present, std::int64_t Now, std::int64_t Before,
                            bool Last) {
        const QColor Colour = Field->palette().color(QPalette::Base);
        const std::int64_t d = Last ? 0 : Now - Before;
        if (!Present) {
            EXPECT_EQ(Field->text(), "-----");
        } else if (d == 0 && (Last || Now == 0)) {
            EXPECT_EQ(Field->text(), "");
            EXPECT_EQ(Colour, DefaultBase(Field));
        } else if (d == 0) {
            EXPECT_EQ(Field->text(), QString::fromUtf8("\u00b10"));
        } else {
            EXPECT_EQ(Field->text().toStdString(), (d > 0 ? "+" : "-") + std::to_string(std::llabs(d)));
            EXPECT_EQ(Colour, d > 0 ? QColor(0, 255, 0) : QColor(255, 0, 0));
        }
    }

    void RunSequence(int Steps);
};

} // namespace command_sequence
