// SPDX-License-Identifier: GPL-3.0-or-later
// Long random sequences of what a user can do, on the real windows, from fixed seeds. After every
// step the run control, the pictures, the status fields and the boxes shown must agree with what
// the step can lead to.
#include "gui_fixture.h"

#include "analysis/zrv_explore.h"
#include "analysis/zrv_phase.h"
#include "analysis/zrv_sweep.h"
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
#include <QDir>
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

namespace {

// Steps per seed, the same under the sanitizers, where the windows' code is not much slower
// (ZRV_SEQUENCE_STEPS asks for another number).
int StepsPerSeed() {
    return TestRounds("ZRV_SEQUENCE_STEPS", 3000, 3000);
}

enum class TRunControl { Ready, Running, Paused, Ended, None };

const char* StateName(TRunControl State) {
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
TRunControl ShownState() {
    const QString Start = fZRV->btStart->text(), Pause = fZRV->btPause->text();
    const bool StartOn = fZRV->btStart->isEnabled(), PauseOn = fZRV->btPause->isEnabled();
    const bool Timer = fZRV->tiLV->isActive();
    if (Start == "Start" && StartOn && Pause == "Pause" && !PauseOn && !Timer) {
        return TRunControl::Ready;
    }
    if (Start == "Stop" && StartOn && Pause == "Pause" && PauseOn && Timer) {
        return TRunControl::Running;
    }
    if (Start == "Stop" && StartOn && Pause == "Resume" && PauseOn && !Timer) {
        return TRunControl::Paused;
    }
    if (Start == "Start" && !StartOn && Pause == "Pause" && !PauseOn && !Timer) {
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
const TTypedText NameTexts[] = {{"mouse", true},  {"", true},       {"worm", true},     {"owl", true},
                                {"falcon", true}, {"Robin ", true}, {"12", true},       {"a,b.c", true},
                                {"=1+2", true},   {"+mouse", true}, {"@SUM(A1)", true}, {"-owl", true}};

// Populations and rates. Some convert only in one of the two locales (see RealConverts).
const TTypedText RealTexts[] = {
    {"0", true},    {"1", true},     {"5", true},       {"20", true},     {"100", true},    {"300", true},
    {"0.5", true},  {"0.05", true},  {"0.01", true},    {"1e2", true},    {" 7 ", true},    {"+3", true},
    {"-1", true},   {"", true},      {"1e300", true},   {"40000", true},  {"0.2", true},    {"2.5", true},
    {"abc", false}, {"1..2", false}, {"inf", false},    {"nan", false},   {"1e400", false}, {"0x1A", false},
    {"--1", false}, {"1e308", true}, {"1.7e308", true}, {"1e-300", true}, {"4e-320", true}, {"1 2", false},
    {"e", false},   {".", false},
};
// Values a user tries out between samples: they mostly pass the check.
const TTypedText PopulationTexts[] = {{"0", true},  {"1", true},   {"5", true},   {"10", true},
                                      {"20", true}, {"100", true}, {"300", true}, {"50", true}};
const TTypedText RateTexts[] = {{"0.01", true}, {"0.02", true}, {"0.05", true}, {"0.1", true},
                                {"0.2", true},  {"0.5", true},  {"1", true},    {"0.3", true}};
const TTypedText UsualPeriodTexts[] = {{"5", true}, {"6", true}, {"8", true}, {"10", true}, {"12", true}};

// Texts with a "," as decimal point convert only where the locale's separator is ",".
const TTypedText CommaRealTexts[] = {{"0,5", true}, {"0,01", true}, {"1,5e1", true}};

const TTypedText PeriodTexts[] = {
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

const TIntervalAnswer PointIntervalAnswers[] = {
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
const TIntervalAnswer CommaIntervalAnswers[] = {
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
    void SetUp() override {
        TGuiTest::SetUp();
        Comma = GetParam() % 2 == 0;
        QLocale::setDefault(Comma ? QLocale(QLocale::German, QLocale::Germany)
                                  : QLocale(QLocale::English, QLocale::UnitedStates));
        for (const char* Name : {"samples.ini", "zrv.txt", "lv3.txt", "help.txt"}) {
            QFile Source(QStringLiteral(ZRV_DATA_DIR "/") + Name);
            ASSERT_TRUE(Source.open(QIODevice::ReadOnly)) << Name;
            WriteFile(Name, Source.readAll());
        }
        for (std::size_t File = 0; File < 3; ++File) {
            QFile Help(WorkDir.filePath(HelpFiles[File]));
            ASSERT_TRUE(Help.open(QIODevice::ReadOnly));
            ShippedHelp[File] = Help.readAll();
        }
        Samples = TIniReader::FromFile(WorkDir.filePath("samples.ini").toStdString());
        Random.seed(GetParam());
        StartWindows();
        QObject::connect(fZRV->tiLV, &QTimer::timeout, [this] { ++RealTicks; });
        WidgetsAtStart = LiveWidgets();
        ExpectedInputs = InputTexts();
    }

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
    std::vector<TRecordedMessage> NewMessages() const {
        return {Dialogs.Messages.begin() + static_cast<std::ptrdiff_t>(FirstMessage), Dialogs.Messages.end()};
    }

    void ExpectNoBox(const char* Step) {
        for (const TRecordedMessage& Message : NewMessages()) {
            ADD_FAILURE() << Step << " showed the box \"" << Message.Caption.toStdString()
                          << "\": " << Message.Text.toStdString();
        }
    }

    // Ticks of the real timer while a dialog's event loop ran count as ticks of the run.
    void TakeRealTicks() {
        for (; RealTicks > 0; --RealTicks) {
            CountTick();
        }
    }

    void CountTick() {
        if (Expected != TRunControl::Running) {
            ADD_FAILURE() << "a tick came in state " << StateName(Expected);
            return;
        }
        if (TicksLeft == RunYears + 2) {
            TimerPeriodOfRun = fZRV->TimeIntervalMilliseconds();
        }
        if (--TicksLeft == 0) {
            Expected = TRunControl::Ended;
            ++RunsEnded;
        }
    }

    // --- the user's actions ---
    void Tick() {
        if (!fZRV->tiLV->isActive()) {
            return;
        }
        try {
            fZRV->tiLVTimer();
        } catch (const std::exception& Failure) {
            ADD_FAILURE() << "a tick threw: " << Failure.what();
        }
        CountTick();
        ExpectNoBox("a tick");
    }

    // Paints, deferred deletions and whatever else waits; a tick of the real timer may come too.
    void LetTheEventLoopRun() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TakeRealTicks();
        ExpectNoBox("the event loop");
    }

    void TicksToTheEnd() {
        for (int i = 0; i < 1100 && fZRV->tiLV->isActive(); ++i) {
            Tick();
        }
    }

    // The boxes of a Start or Graph that read the inputs: at most one refusal, the warnings of a
    // reduction only while they are on, and the general error report exactly when a field does not
    // convert. Returns whether the command was refused.
    bool CheckCommandBoxes(const char* Command, bool Converts, bool MayHaveTooManyAnimals) {
        const std::vector<TRecordedMessage> Boxes = NewMessages();
        std::set<QString> Refusals = {"Invalid parameters", "Error"};
        if (MayHaveTooManyAnimals) {
            Refusals.insert("Graphics problem");
        }
        static const std::set<QString> Warnings = {"Single species model", "Two species model"};
        bool Refused = false;
        for (const TRecordedMessage& Box : Boxes) {
            if (Refusals.count(Box.Caption)) {
                EXPECT_EQ(Box.Kind, TMessageKind::Error) << Box.Caption.toStdString();
                EXPECT_FALSE(Refused) << "a second refusal: " << Box.Caption.toStdString();
                Refused = true;
            } else if (Warnings.count(Box.Caption)) {
                EXPECT_EQ(Box.Kind, TMessageKind::Warning);
                EXPECT_FALSE(fZRV->mSettingsNoWarnings->isChecked()) << "a warning while warnings are off";
            } else {
                ADD_FAILURE() << Command << " showed the box \"" << Box.Caption.toStdString() << "\"";
            }
            EXPECT_FALSE(Box.Text.isEmpty()) << Box.Caption.toStdString();
        }
        const bool ErrorReport = !Boxes.empty() && Boxes.back().Caption == "Error";
        EXPECT_EQ(ErrorReport, !Converts)
            << Command << ": a field that does not convert and the error report"
            << (ErrorReport ? ": " + Boxes.back().Text.toStdString() : std::string());
        return Refused;
    }

    // Graph reads the inputs again while a run goes on; the run keeps its own copy.
    void Graph() {
        const bool Converts = BadFields.empty();
        const bool WasOpen = fZRVG->isVisible();
        const QString Title = fZRVG->stTitle->text();
        Click(fZRV->btGraph);
        InputsReadByACommand();
        const bool Refused = CheckCommandBoxes("Graph", Converts, false);
        if (Refused) {
            EXPECT_EQ(fZRVG->isVisible(), WasOpen) << "a refused Graph changed the graph window";
            EXPECT_EQ(fZRVG->stTitle->text(), Title);
            return;
        }
        ++Graphs;
        GraphRedrawn = true;
        EXPECT_TRUE(fZRVG->isVisible());
        EXPECT_FALSE(fZRVG->stTitle->text().isEmpty());
        EXPECT_EQ(fZRVG->ShownTrajectory().N.size(),
                  static_cast<std::size_t>(fZRVG->ShownParameters().Years) * SamplesPerYear + 1);
    }

    // A command that read the inputs: where the reduction leaves a species out, it clears the rates
    // that species no longer has.
    void InputsReadByACommand() {
        TParameterTexts Texts;
        for (std::size_t i = 0; i < InputFieldCount; ++i) {
            Texts[i] = ExpectedInputs[static_cast<int>(i)].toStdString();
        }
        TModelParameters Read;
        try {
            ReadParameterTexts(Texts, LocaleDecimalSeparator(), Read);
        } catch (const TConversionError&) {
            return;
        }
        if (CheckParameters(Read)) {
            return;
        }
        if (const TReduction* Reduction = ReductionFor(Read)) {
            for (TInputField Field : Reduction->ClearedFields) {
                ExpectedInputs[static_cast<int>(Field)].clear();
            }
        }
    }

    // The period the inputs hold, or 0 when it does not read.
    std::int32_t ExpectedYears() const {
        bool Converts = false;
        const int Years = ExpectedInputs[static_cast<int>(TInputField::EndTime)].trimmed().toInt(&Converts);
        return Converts ? Years : 0;
    }

    enum class TFileKind { Png, Csv, Svg, Pdf, Print };

    // A file command, saved to a new file or cancelled in its dialog: a saved file is there and begins
    // as its kind does, a cancelled one leaves the folder as it was. A CSV file writes no name as a
    // cell that a spreadsheet would run as a formula.
    void FileCommand(QAction* Command, TFileKind Kind, const std::string& What) {
        const bool Save = Draw(2) == 0;
        const QString Path = WorkDir.filePath(QStringLiteral("saved-%1").arg(++SavedFiles));
        const QStringList Before = QDir(WorkDir.path()).entryList(QDir::Files);
        std::deque<QString>& Answers = Kind == TFileKind::Print ? Dialogs.PrintAnswers : Dialogs.FileAnswers;
        if (Save) {
            Answers.push_back(Path);
        }
        Command->trigger();
        if (!Answers.empty()) {
            // The command had nothing to save and asked for no file.
            Answers.clear();
            EXPECT_EQ(QDir(WorkDir.path()).entryList(QDir::Files), Before) << What << " without a dialog";
            ++StepCounts[What + " not asked"];
            return;
        }
        ExpectNoBox(What.c_str());
        ++StepCounts[What + (Save ? " saved" : " cancelled")];
        if (!Save) {
            EXPECT_EQ(QDir(WorkDir.path()).entryList(QDir::Files), Before) << "a cancelled " << What;
            return;
        }
        QFile Saved(Path);
        ASSERT_TRUE(Saved.open(QIODevice::ReadOnly)) << What << " wrote no file";
        const QByteArray Content = Saved.readAll();
        Saved.close();
        QFile::remove(Path);
        switch (Kind) {
        case TFileKind::Png:
            EXPECT_TRUE(Content.startsWith("\x89PNG\r\n\x1a\n")) << What;
            break;
        case TFileKind::Svg:
            EXPECT_TRUE(Content.contains("<svg")) << What;
            EXPECT_TRUE(Content.trimmed().endsWith("</svg>")) << What;
            break;
        case TFileKind::Pdf:
        case TFileKind::Print:
            EXPECT_TRUE(Content.startsWith("%PDF-")) << What;
            EXPECT_TRUE(Content.trimmed().endsWith("%%EOF")) << What;
            break;
        case TFileKind::Csv:
            ASSERT_TRUE(Content.endsWith('\n')) << What;
            for (const QByteArray& Line : Content.split('\n')) {
                for (const QByteArray& Cell : Line.split(',')) {
                    // A "-" may begin a number, never a name.
                    const bool Text = Cell.startsWith('-') && Cell.size() > 1 && !std::isdigit(Cell[1]);
                    EXPECT_FALSE(Cell.startsWith('=') || Cell.startsWith('+') || Cell.startsWith('@') || Text)
                        << What << " wrote the cell " << Cell.toStdString();
                }
            }
            break;
        }
    }

    void CopyPicture(QAction* Command, const QImage& Shown, const char* What) {
        QGuiApplication::clipboard()->clear();
        Command->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                  Shown.convertToFormat(QImage::Format_RGB32))
            << What;
        ExpectNoBox(What);
    }

    // The sweep window: Run (reading the inputs as Graph does) and waiting for it or not, Run over a
    // running sweep, Cancel, closing the window while a sweep may be running, sensitivity, a click on
    // the picture, the population scale, and the picture's commands.
    void SweepWindow() {
        const std::size_t Which = Draw(15);
        if (Which <= 2) {
            RunASweep(Which == 0, false);
        } else if (Which == 3) {
            // A long sweep, then at once another Run, Cancel or close while it runs, or nothing.
            const std::size_t Then = Draw(4);
            if (!RunASweep(false, true)) {
                return;
            }
            // What follows shows boxes of its own.
            FirstMessage = Dialogs.Messages.size();
            if (Then == 0) {
                ++StepCounts["sweep Run during a run"];
                RunASweep(Draw(2) == 0, false);
            } else if (Then == 1) {
                CancelTheSweep();
            } else if (Then == 2) {
                CloseTheSweepWindow();
            }
        } else if (Which == 4) {
            CancelTheSweep();
        } else if (Which == 5) {
            CloseTheSweepWindow();
        } else if (Which == 6) {
            WaitForTheSweep();
        } else if (Which == 7) {
            Sensitivity();
        } else if (Which == 8) {
            ClickOnTheSweep();
        } else if (Which == 9) {
            fZRVSW->cbLogPopulation->click();
            if (fZRVSW->ShownKind() == TfZRVSW::TShownKind::Sweep) {
                EXPECT_EQ(fZRVSW->ShownSweep().LogarithmicPopulations, fZRVSW->cbLogPopulation->isChecked());
            }
            ExpectNoBox("the population scale");
        } else if (Which == 10) {
            CopyPicture(fZRVSW->mCopyPicture, fZRVSW->ShownPicture(), "the sweep's copy");
        } else if (Which == 11) {
            FileCommand(fZRVSW->mSavePicture, TFileKind::Png, "sweep PNG");
        } else if (Which == 12) {
            FileCommand(fZRVSW->mExportData, TFileKind::Csv, "sweep CSV");
        } else if (Which == 13 && fZRVG->isVisible()) {
            fZRVG->mSweep->trigger();
            EXPECT_TRUE(fZRVSW->isVisible());
            ExpectNoBox("the graph's sweep command");
        } else {
            WaitForTheSweep();
        }
        if (!fZRVSW->isVisible()) {
            EXPECT_FALSE(fZRVSW->SweepRunning()) << "a hidden sweep window computes";
        }
        // Waiting for a sweep runs the event loop, where the run's own timer may tick.
        TakeRealTicks();
    }

    // Opens the window and runs a sweep of a rate over a few values, or over hundreds when Long, so
    // that it is still running at the next command; waiting for it when asked to. Returns whether
    // the sweep started.
    bool RunASweep(bool Wait, bool Long) {
        fZRV->mAnalysisSweep->trigger();
        EXPECT_TRUE(fZRVSW->isVisible());
        static const char* const Rates[] = {"a", "b", "c", "d", "e", "f", "g"};
        fZRVSW->cbInput->setCurrentText(QString::fromLatin1(Rates[Draw(7)]));
        Type(fZRVSW->edFrom, QStringLiteral("0.01"));
        Type(fZRVSW->edTo, Comma ? QStringLiteral("0,5") : QStringLiteral("0.5"));
        // A long sweep holds at most 20000 years of runs, so that it does not hold up the test.
        const std::int32_t Years = std::max(ExpectedYears(), MinimumYears);
        const int Count = Long ? std::clamp(200 + static_cast<int>(Draw(801)), 2, std::max(2, 20000 / Years))
                               : 2 + static_cast<int>(Draw(7));
        Type(fZRVSW->edCount, QString::number(Count));
        (Draw(2) == 0 ? fZRVSW->rbLinear : fZRVSW->rbLogarithmic)->setChecked(true);
        const bool WasRunning = fZRVSW->SweepRunning();
        Click(fZRVSW->btRun);
        InputsReadByACommand();
        LongSweep = WasRunning && LongSweep;
        if (CheckCommandBoxes("Sweep", BadFields.empty(), false)) {
            // A refused Run leaves the sweep before it as it was.
            EXPECT_EQ(fZRVSW->SweepRunning(), WasRunning) << "a refused sweep";
            return false;
        }
        ++StepCounts["sweep Run"];
        LongSweep = Long;
        EXPECT_TRUE(fZRVSW->SweepRunning());
        if (Wait) {
            WaitForSweep();
            EXPECT_FALSE(fZRVSW->SweepRunning());
            EXPECT_EQ(fZRVSW->ShownKind(), TfZRVSW::TShownKind::Sweep);
            EXPECT_EQ(fZRVSW->ShownSweep().Summaries.size(), static_cast<std::size_t>(Count));
        }
        return true;
    }

    void CancelTheSweep() {
        ++StepCounts[fZRVSW->SweepRunning() ? "sweep Cancel during a run" : "sweep Cancel"];
        Click(fZRVSW->btCancel);
        EXPECT_FALSE(fZRVSW->SweepRunning());
        ExpectNoBox("the sweep's Cancel");
    }

    void CloseTheSweepWindow() {
        ++StepCounts[fZRVSW->SweepRunning() ? "sweep close during a run" : "sweep close"];
        if (Draw(2) == 0) {
            fZRVSW->close();
        } else {
            Click(fZRVSW->btClose);
        }
        EXPECT_FALSE(fZRVSW->isVisible());
        EXPECT_FALSE(fZRVSW->SweepRunning()) << "a closed sweep window computes";
        ExpectNoBox("closing the sweep window");
    }

    // Waits for a short sweep to end; a long one is given a moment and goes on.
    void WaitForTheSweep() {
        if (fZRVSW->SweepRunning() && !LongSweep) {
            WaitForSweep();
        } else {
            QTest::qWait(static_cast<int>(Draw(20)));
        }
        ExpectNoBox("waiting for a sweep");
    }

    // Each rate lowered and raised by a percentage; the tornado chart once it is complete.
    void Sensitivity() {
        fZRV->mAnalysisSweep->trigger();
        Type(fZRVSW->edPercent, Comma ? QStringLiteral("12,5") : QStringLiteral("12.5"));
        const bool WasRunning = fZRVSW->SweepRunning();
        Click(fZRVSW->btSensitivity);
        InputsReadByACommand();
        if (CheckCommandBoxes("Sensitivity", BadFields.empty(), false)) {
            EXPECT_EQ(fZRVSW->SweepRunning(), WasRunning) << "a refused sensitivity run";
            return;
        }
        ++StepCounts["sweep sensitivity"];
        LongSweep = false;
        EXPECT_TRUE(fZRVSW->SweepRunning());
        if (Draw(2) == 0) {
            WaitForSweep();
            EXPECT_EQ(fZRVSW->ShownKind(), TfZRVSW::TShownKind::Sensitivity);
            EXPECT_EQ(fZRVSW->ShownTornado().Sensitivity.Percent, 12.5);
        }
    }

    // A click on the picture of a sweep puts the value nearest to it into the main window's input of
    // the swept value, and starts nothing.
    void ClickOnTheSweep() {
        if (!fZRVSW->isVisible()) {
            return;
        }
        const TSweepPicture Shown = fZRVSW->ShownSweep();
        const bool ShowsASweep = fZRVSW->ShownKind() == TfZRVSW::TShownKind::Sweep;
        const bool WasRunning = fZRVSW->SweepRunning();
        const int X = static_cast<int>(Draw(static_cast<std::size_t>(fZRVSW->imSweep->width())));
        QTest::mouseClick(fZRVSW->imSweep, Qt::LeftButton, {}, QPoint(X, 200));
        EXPECT_EQ(fZRVSW->SweepRunning(), WasRunning) << "a click on the sweep started or stopped one";
        ExpectNoBox("a click on the sweep");
        if (!ShowsASweep) {
            return;
        }
        const auto Index = SweepValueAt(SweepAxes(fZRVSW->imSweep->size(), Shown), Shown, X);
        if (!Index) {
            return;
        }
        for (std::size_t i = 0; i < SweptInputCount; ++i) {
            const auto Input = static_cast<TSweptInput>(i);
            if (Shown.InputName == SweptInputName(Input)) {
                ExpectedInputs[static_cast<int>(FieldOf(Input))] = LocaleNumberText(Shown.Values[*Index]);
                BadFields.erase(static_cast<std::size_t>(FieldOf(Input)));
            }
        }
        ++StepCounts["a click on a swept value"];
    }

    // The commands of the open graph window: Close, the phase plane and its commands, copy, the
    // files saved or cancelled in their dialog, printing, keeping the shown run and clearing the kept
    // ones.
    void GraphWindow() {
        if (!fZRVG->isVisible()) {
            return;
        }
        // Keeping comes more often than clearing, so the list also fills up and drops its oldest.
        const std::size_t Which = Draw(18);
        if (Which == 10) {
            ReadTheGraphUnderTheCursor();
            ++StepCounts["the mouse over the graph"];
            return;
        }
        if (Which >= 15) {
            PhasePlaneCommand();
            return;
        }
        GraphRedrawn = true;
        if (Which >= 6 && Which <= 8) {
            KeepTheShownRun();
            ++StepCounts["graph keep"];
        } else if (Which == 9) {
            fZRVG->mClearComparison->trigger();
            ExpectedKept.clear();
            ++StepCounts["graph clear"];
        } else if (Which == 0) {
            Click(fZRVG->btClose);
            EXPECT_FALSE(fZRVG->isVisible());
        } else if (Which <= 2) {
            fZRVG->mPhasePlane->trigger();
            EXPECT_TRUE(fZRVP->isVisible());
            EXPECT_FALSE(fZRVP->stReadout->text().isEmpty());
        } else if (Which == 3) {
            Click(fZRVP->btClose);
            EXPECT_FALSE(fZRVP->isVisible());
        } else if (Which == 4) {
            CopyPicture(fZRVG->mCopyPicture, fZRVG->ShownPicture(), "the graph's copy");
        } else if (Which == 5) {
            FileCommand(fZRVG->mSavePicture, TFileKind::Png, "graph PNG");
        } else if (Which == 13) {
            FileCommand(fZRVG->mExportData, TFileKind::Csv, "graph CSV");
        } else if (Which == 11) {
            FileCommand(fZRVG->mSaveSvg, TFileKind::Svg, "graph SVG");
        } else if (Which == 12) {
            FileCommand(fZRVG->mSavePdf, TFileKind::Pdf, "graph PDF");
        } else {
            FileCommand(fZRVG->mPrint, TFileKind::Print, "graph Print");
        }
        ExpectNoBox("a command of the graph window");
    }

    // The picture commands of the open phase plane.
    void PhasePlaneCommand() {
        if (!fZRVP->isVisible()) {
            fZRVG->mPhasePlane->trigger();
            ASSERT_TRUE(fZRVP->isVisible());
        }
        const std::size_t Which = Draw(6);
        if (Which == 5) {
            ReadThePhasePlaneUnderTheCursor();
        } else if (Which == 0) {
            CopyPicture(fZRVP->mCopyPicture, fZRVP->ShownPicture(), "the phase plane's copy");
            ++StepCounts["phase plane copy"];
        } else if (Which == 1) {
            FileCommand(fZRVP->mSavePicture, TFileKind::Png, "phase plane PNG");
        } else if (Which == 2) {
            FileCommand(fZRVP->mSaveSvg, TFileKind::Svg, "phase plane SVG");
        } else if (Which == 3) {
            FileCommand(fZRVP->mSavePdf, TFileKind::Pdf, "phase plane PDF");
        } else {
            FileCommand(fZRVP->mPrint, TFileKind::Print, "phase plane Print");
        }
    }

    // The mouse over the phase plane: a ring marks a point of the orbit exactly when the line under
    // the picture reads one, and the bitmap stays as it was.
    void ReadThePhasePlaneUnderTheCursor() {
        const QImage Before = fZRVP->ShownPicture();
        const QSize Size = fZRVP->imPhase->size();
        const QPoint At(static_cast<int>(Draw(static_cast<std::size_t>(Size.width()))),
                        static_cast<int>(Draw(static_cast<std::size_t>(Size.height()))));
        QTest::mouseMove(fZRVP->windowHandle(), fZRVP->imPhase->mapTo(fZRVP, At));
        ++StepCounts["the mouse over the phase plane"];
        const std::optional<QPoint>& Ring = fZRVP->CursorMark().ShownRing();
        EXPECT_EQ(Ring.has_value(), !fZRVP->stCursor->text().isEmpty());
        if (Ring) {
            EXPECT_TRUE(fZRVP->imPhase->rect().contains(*Ring));
            ++StepCounts["the mouse over the phase plane: a point read"];
        }
        EXPECT_EQ(fZRVP->ShownPicture(), Before);
        ExpectNoBox("the mouse over the phase plane");
    }

    // The mouse over the graph: the line under the plot reads the sample nearest to the cursor's
    // time, or nothing outside the plot, and the bitmap stays as it was.
    void ReadTheGraphUnderTheCursor() {
        const QImage Before = fZRVG->ShownPicture();
        const QPoint At(static_cast<int>(Draw(1140)), static_cast<int>(Draw(600)));
        QTest::mouseMove(fZRVG->windowHandle(), fZRVG->imGraph->mapTo(fZRVG, At));
        const TTrajectory& Run = fZRVG->ShownTrajectory();
        const std::int32_t Years = fZRVG->ShownParameters().Years;
        // The plot rectangle of the graph's bitmap.
        const int Left = 70, Right = 1100, Top = 60, Bottom = 560;
        const bool OnPlot = At.x() >= Left && At.x() <= Right && At.y() >= Top && At.y() <= Bottom;
        if (OnPlot && !Run.T.empty()) {
            const std::size_t Sample = NearestSample(Run.T, double(At.x() - Left) / (Right - Left) * Years);
            EXPECT_EQ(QTextDocumentFragment::fromHtml(fZRVG->stCursor->text()).toPlainText().toStdString(),
                      CursorLine(fZRVG->ShownParameters(), Run, Sample, LocaleDecimalSeparator()));
            ASSERT_TRUE(fZRVG->CursorMark().ShownLine());
            EXPECT_LE(std::abs(fZRVG->CursorMark().ShownLine()->x1() - At.x()), 1);
        } else {
            EXPECT_TRUE(fZRVG->stCursor->text().isEmpty());
            EXPECT_FALSE(fZRVG->CursorMark().ShownLine());
        }
        EXPECT_EQ(fZRVG->ShownPicture(), Before);
        ExpectNoBox("the mouse over the graph");
    }

    static bool SameFields(const TModelParameters& a, const TModelParameters& b) {
        return a.Name1 == b.Name1 && a.Name2 == b.Name2 && a.Name3 == b.Name3 && a.N0 == b.N0 &&
               a.P0 == b.P0 && a.Q0 == b.Q0 && a.A == b.A && a.B == b.B && a.C == b.C && a.D == b.D &&
               a.E == b.E && a.F == b.F && a.G == b.G && a.Years == b.Years;
    }

    // The exploration window: opened as Graph reads the inputs; once open, slider moves by value and
    // by key, the period, "Use these values", "Reset", and closing, often while a run is computed.
    void Explore() {
        if (!fZRVE->isVisible()) {
            const bool Converts = BadFields.empty();
            fZRV->mAnalysisExplore->trigger();
            InputsReadByACommand();
            if (CheckCommandBoxes("Explore with sliders", Converts, false)) {
                EXPECT_FALSE(fZRVE->isVisible()) << "a refused exploration opened the window";
                return;
            }
            EXPECT_TRUE(fZRVE->isVisible());
            EXPECT_TRUE(SameFields(fZRVE->ShownParameters(), fZRV->CurrentParameters()));
            return;
        }
        const std::size_t Which = Draw(10);
        const auto Field = static_cast<TInputField>(static_cast<std::size_t>(TInputField::N0) + Draw(10));
        QSlider* Slider = fZRVE->Slider(Field);
        static const char* const Names[] = {"exploration slider moved",
                                            "exploration slider moved",
                                            "exploration slider moved",
                                            "exploration slider moved",
                                            "exploration slider keys",
                                            "exploration period",
                                            "exploration Use these values",
                                            "exploration Reset",
                                            "exploration close",
                                            "exploration close"};
        ++StepCounts[Names[Which]];
        if (fZRVE->Computing()) {
            ++StepCounts["exploration commands during a computation"];
        }
        if (Which <= 3) {
            Slider->setValue(static_cast<int>(Draw(ExploreSliderSteps + 1)));
        } else if (Which == 4) {
            const Qt::Key Keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown};
            for (std::size_t Press = Draw(20); Press > 0; --Press) {
                QTest::keyClick(Slider, Keys[Draw(4)]);
            }
        } else if (Which == 5) {
            fZRVE->edYears->setValue(MinimumYears + static_cast<int>(Draw(60)));
        } else if (Which == 6) {
            Click(fZRVE->btUse);
            for (std::size_t i = 0; i < InputFieldCount; ++i) {
                if (HasSlider(static_cast<TInputField>(i))) {
                    EXPECT_EQ(fZRV->InputEdit(static_cast<TInputField>(i))->text(),
                              fZRVE->ValueLabel(static_cast<TInputField>(i))->text());
                    ExpectedInputs[static_cast<int>(i)] =
                        fZRVE->ValueLabel(static_cast<TInputField>(i))->text();
                    BadFields.erase(i);
                }
            }
            ExpectedInputs[static_cast<int>(TInputField::EndTime)] = QString::number(fZRVE->edYears->value());
            BadFields.erase(static_cast<std::size_t>(TInputField::EndTime));
        } else if (Which == 7) {
            Click(fZRVE->btReset);
            EXPECT_EQ(Slider->value(), OpeningPosition(Field));
        } else {
            Click(fZRVE->btClose);
            EXPECT_FALSE(fZRVE->isVisible());
            EXPECT_FALSE(fZRVE->Computing()) << "a closed exploration window still computes";
        }
        ExpectNoBox("a command of the exploration window");
    }

    // Keep for comparison: a run already kept is not kept again; a sixth drops the oldest.
    void KeepTheShownRun() {
        const TModelParameters Shown = fZRVG->ShownParameters();
        fZRVG->mKeepRun->trigger();
        const auto Same = [&Shown](const TModelParameters& Kept) { return SameFields(Kept, Shown); };
        if (std::none_of(ExpectedKept.begin(), ExpectedKept.end(), Same)) {
            ExpectedKept.push_back(Shown);
            if (ExpectedKept.size() > 5) {
                ExpectedKept.erase(ExpectedKept.begin());
            }
        }
    }

    void StartOrStop() {
        const TRunControl Before = Expected;
        const std::int32_t Years = fZRV->edEndTime->text().trimmed().toInt();
        const bool Converts = BadFields.empty();
        Click(fZRV->btStart);
        TakeRealTicks();
        const std::vector<TRecordedMessage> Boxes = NewMessages();
        if (Before == TRunControl::Running || Before == TRunControl::Paused) {
            Expected = TRunControl::Ended;
            ++RunsStopped;
            ExpectNoBox("Stop");
            return;
        }
        if (Before == TRunControl::Ended) {
            ExpectNoBox("the disabled Start");
            return;
        }
        InputsReadByACommand();
        const bool Refused = CheckCommandBoxes("Start", Converts, true);
        if (!Refused) {
            Expected = TRunControl::Running;
            RunYears = Years;
            TicksLeft = Years + 2;
            ++RunsStarted;
            EXPECT_EQ(fZRV->CurrentRun().Years, Years);
        }
    }

    void PauseOrResume() {
        Click(fZRV->btPause);
        ExpectNoBox("Pause");
        if (Expected == TRunControl::Running) {
            Expected = TRunControl::Paused;
        } else if (Expected == TRunControl::Paused) {
            Expected = TRunControl::Running;
        }
    }

    void New() {
        fZRV->mFileNew->trigger();
        ExpectNoBox("File > New");
        Expected = TRunControl::Ready;
    }

    void TypeIntoAField() {
        const std::size_t Field = Draw(InputFieldCount);
        QLineEdit* Edit = fZRV->InputEdit(static_cast<TInputField>(Field));
        TTypedText Typed{};
        const bool Usual = Draw(3) != 0;
        const bool Population = Field >= static_cast<std::size_t>(TInputField::N0) &&
                                Field <= static_cast<std::size_t>(TInputField::Q0);
        if (Field <= static_cast<std::size_t>(TInputField::Name3)) {
            Typed = NameTexts[Draw(Count(NameTexts))];
        } else if (Field == static_cast<std::size_t>(TInputField::EndTime)) {
            Typed = Usual ? UsualPeriodTexts[Draw(Count(UsualPeriodTexts))]
                          : PeriodTexts[Draw(Count(PeriodTexts))];
        } else if (Usual) {
            Typed = Population ? PopulationTexts[Draw(Count(PopulationTexts))]
                               : RateTexts[Draw(Count(RateTexts))];
        } else if (Draw(8) == 0) {
            Typed = CommaRealTexts[Draw(Count(CommaRealTexts))];
            Typed.Converts = Comma;
        } else {
            Typed = RealTexts[Draw(Count(RealTexts))];
        }
        Type(Edit, QString::fromLatin1(Typed.Text));
        ASSERT_EQ(Edit->text(), QString::fromLatin1(Typed.Text));
        ExpectedInputs[static_cast<int>(Field)] = Edit->text();
        if (Typed.Converts) {
            BadFields.erase(Field);
        } else {
            BadFields.insert(Field);
        }
        ExpectNoBox("typing");
    }

    // Runs File > Samples; WhileOpen acts in the open dialog, which must then be closed.
    void Chooser(const std::function<void()>& WhileOpen) {
        bool Opened = false;
        QTimer::singleShot(0, fZRVS, [&] {
            Opened = fZRVS->isVisible();
            WhileOpen();
            if (fZRVS->isVisible()) {
                ADD_FAILURE() << "the chooser stayed open";
                fZRVS->done(QDialog::Rejected);
            }
        });
        fZRV->mFileSample->trigger();
        EXPECT_TRUE(Opened);
        EXPECT_FALSE(fZRVS->isVisible());
        TakeRealTicks();
        ExpectNoBox("the sample chooser");
    }

    QStringList InputTexts() const {
        QStringList Texts;
        for (std::size_t i = 0; i < InputFieldCount; ++i) {
            Texts << fZRV->InputEdit(static_cast<TInputField>(i))->text();
        }
        return Texts;
    }

    void ChooseSample() {
        const int n = static_cast<int>(Draw(TfZRVS::SampleCount)) + 1;
        // Cancel, Escape, the window's close, Enter (which presses nothing) then Cancel; or Select.
        const std::size_t How = Draw(8);
        const QStringList Before = InputTexts();
        Chooser([&] {
            QTest::mouseClick(fZRVS->SampleButtons[n], Qt::LeftButton);
            if (How == 0) {
                Click(fZRVS->btCancel);
            } else if (How == 1) {
                QTest::keyClick(fZRVS, Qt::Key_Escape);
            } else if (How == 2) {
                fZRVS->close();
            } else if (How == 3) {
                QTest::keyClick(fZRVS, Qt::Key_Return);
                EXPECT_TRUE(fZRVS->isVisible()) << "Enter closed the chooser";
                Click(fZRVS->btCancel);
            } else {
                Click(fZRVS->btSelect);
            }
        });
        if (How <= 3) {
            EXPECT_EQ(fZRVS->SampleResult, "cancel");
            EXPECT_EQ(InputTexts(), Before) << "a cancelled chooser changed the inputs";
            return;
        }
        EXPECT_EQ(fZRVS->SampleResult, "select");
        EXPECT_EQ(fZRVS->SampleNumber, n);
        Expected = TRunControl::Ready;
        BadFields.clear();
        ExpectSampleShown(n);
        ExpectedInputs = InputTexts();
    }

    // The edits hold sample n of the file: the names as written, the numbers with their values.
    void ExpectSampleShown(int n) {
        const std::string Section = "Sample" + std::to_string(n);
        const char* const Keys[InputFieldCount] = {
            "Species1", "Species2", "Species3", "n0", "p0", "q0", "a", "b", "c", "d", "e", "f", "g", "time"};
        for (std::size_t i = 0; i < InputFieldCount; ++i) {
            const QString Shown = fZRV->InputEdit(static_cast<TInputField>(i))->text();
            const QString Stored = QString::fromStdString(Samples.ReadString(Section, Keys[i], ""));
            if (i <= static_cast<std::size_t>(TInputField::Name3) || i == InputFieldCount - 1) {
                EXPECT_EQ(Shown, Stored) << Section << " " << Keys[i];
            } else {
                EXPECT_EQ(QLocale().toDouble(Shown), QLocale::c().toDouble(Stored))
                    << Section << " " << Keys[i];
            }
        }
    }

    void SetInterval() {
        const TIntervalAnswer Answer = Comma ? CommaIntervalAnswers[Draw(Count(CommaIntervalAnswers))]
                                             : PointIntervalAnswers[Draw(Count(PointIntervalAnswers))];
        const std::int32_t Before = fZRV->TimeIntervalMilliseconds();
        Dialogs.InputAnswers.push_back(QString::fromLatin1(Answer.Text));
        fZRV->mSettingsTime->trigger();
        EXPECT_TRUE(Dialogs.InputAnswers.empty()) << "the interval box was not asked";
        EXPECT_EQ(fZRV->TimeIntervalMilliseconds(), Answer.Milliseconds ? Answer.Milliseconds : Before)
            << Answer.Text;
        const std::vector<TRecordedMessage> Boxes = NewMessages();
        if (!Answer.Box) {
            ExpectNoBox("a good interval");
            return;
        }
        ASSERT_EQ(Boxes.size(), 1u) << Answer.Text;
        EXPECT_EQ(Boxes[0].Caption, Answer.Box) << Answer.Text;
        EXPECT_EQ(Boxes[0].Kind, TMessageKind::Error);
    }

    // The other picture set swaps the names that are the default names of a set for the other's.
    void TogglePictureSet() {
        ToggleCheckItem(fZRV->mSettingsPics);
        for (int Species = 1; Species <= static_cast<int>(SpeciesCount); ++Species) {
            QString& Name = ExpectedInputs[Species - 1];
            Name = QString::fromStdString(
                NameForPictureSet(Species, Name.toStdString(), fZRV->mSettingsPics->isChecked()));
        }
    }

    void ToggleCheckItem(QAction* Item) {
        const bool Before = Item->isChecked();
        Item->trigger();
        EXPECT_EQ(Item->isChecked(), !Before) << Item->objectName().toStdString();
        ExpectNoBox("a check item");
    }

    // The help files as shipped, or one of them spoilt while the program runs: missing, not UTF-8,
    // or too large to show.
    const char* const HelpFiles[3] = {"zrv.txt", "lv3.txt", "help.txt"};
    std::array<QByteArray, 3> ShippedHelp;
    std::array<bool, 3> HelpSpoilt{};

    void SpoilOrMendAHelpFile() {
        const std::size_t File = Draw(3);
        const QString Path = WorkDir.filePath(HelpFiles[File]);
        QFile::remove(Path);
        HelpSpoilt[File] = !HelpSpoilt[File];
        if (!HelpSpoilt[File]) {
            WriteFile(HelpFiles[File], ShippedHelp[File]);
            return;
        }
        const std::size_t How = Draw(3);
        if (How == 1) {
            WriteFile(HelpFiles[File], "not \xff UTF-8\n");
        } else if (How == 2) {
            WriteFile(HelpFiles[File], QByteArray(2 * 1024 * 1024, 'x'));
        }
    }

    void Help() {
        QAction* const Commands[] = {fZRV->mHelpLV, fZRV->mHelpLV3, fZRV->mHelpHelp};
        const std::size_t Which = Draw(6);
        if (Which < 3) {
            const bool WasOpen = fZRVH->isVisible();
            const QString Text = fZRVH->memoHelp->toPlainText();
            Commands[Which]->trigger();
            if (!HelpSpoilt[Which]) {
                EXPECT_TRUE(fZRVH->isVisible());
                EXPECT_FALSE(fZRVH->memoHelp->toPlainText().isEmpty());
                ExpectNoBox("a help command");
                return;
            }
            const std::vector<TRecordedMessage> Boxes = NewMessages();
            ASSERT_EQ(Boxes.size(), 1u) << "a spoilt " << HelpFiles[Which];
            EXPECT_EQ(Boxes[0].Caption, "Error");
            EXPECT_EQ(fZRVH->isVisible(), WasOpen);
            EXPECT_EQ(fZRVH->memoHelp->toPlainText(), Text);
        } else if (Which == 3) {
            SpoilOrMendAHelpFile();
        } else if (Which == 4) {
            fZRV->mHelpAbout->trigger();
            const std::vector<TRecordedMessage> Boxes = NewMessages();
            ASSERT_EQ(Boxes.size(), 1u);
            EXPECT_EQ(Boxes[0].Caption, "About \"Zorvane\"");
            EXPECT_EQ(Boxes[0].Kind, TMessageKind::Information);
        } else {
            Click(fZRVH->btClose);
            EXPECT_FALSE(fZRVH->isVisible());
            ExpectNoBox("the viewer's Close");
        }
    }

    // One step of the user, drawn from the seed's sequence; returns its name for the log.
    const char* Step() {
        const std::size_t Roll = Draw(108);
        if (Roll < 28) {
            Tick();
            return "tick";
        }
        if (Roll < 30) {
            LetTheEventLoopRun();
            return "event loop";
        }
        if (Roll < 33) {
            TicksToTheEnd();
            return "ticks to the end";
        }
        if (Roll < 45) {
            StartOrStop();
            return "Start/Stop";
        }
        if (Roll < 53) {
            PauseOrResume();
            return "Pause/Resume";
        }
        if (Roll < 58) {
            New();
            return "File > New";
        }
        if (Roll < 78) {
            TypeIntoAField();
            return "typing";
        }
        if (Roll < 84) {
            ChooseSample();
            return "File > Samples";
        }
        if (Roll < 87) {
            SetInterval();
            return "interval";
        }
        if (Roll < 89) {
            TogglePictureSet();
            return "alternate pictures";
        }
        if (Roll < 91) {
            ToggleCheckItem(fZRV->mSettingsNoWarnings);
            return "warnings";
        }
        if (Roll < 94) {
            Help();
            return "help";
        }
        if (Roll < 97) {
            Graph();
            return "Graph";
        }
        if (Roll < 100) {
            GraphWindow();
            return "the graph window";
        }
        if (Roll < 104) {
            SweepWindow();
            return "the sweep window";
        }
        Explore();
        return "the exploration window";
    }

    // --- the invariants ---
    void CheckInvariants() {
        const TRunControl State = ShownState();
        ASSERT_NE(State, TRunControl::None) << "buttons and timer form none of the four states";
        ASSERT_EQ(State, Expected) << "shows " << StateName(State) << ", expected " << StateName(Expected);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window stayed open";
        // The windows' own widgets and the pictures of the last run, nothing else.
        const std::size_t Pictures =
            fZRV->PicturesOf(0).size() + fZRV->PicturesOf(1).size() + fZRV->PicturesOf(2).size();
        const int Fitted = FittedToTheScreen();
        if (Fitted > FittedWindows) {
            // A window fitted to a small screen keeps the scroll area it got when it was first shown.
            FittedWindows = Fitted;
            WidgetsAtStart = LiveWidgets() - static_cast<qsizetype>(Pictures);
        }
        EXPECT_EQ(LiveWidgets(), WidgetsAtStart + static_cast<qsizetype>(Pictures)) << "live widgets";
        EXPECT_EQ(InputTexts().join(QStringLiteral(" | ")).toStdString(),
                  ExpectedInputs.join(QStringLiteral(" | ")).toStdString())
            << "the main window's inputs";
        CheckKeptRuns();
        CheckExploration();
        if (!fZRVSW->isVisible()) {
            EXPECT_FALSE(fZRVSW->SweepRunning()) << "a hidden sweep window computes";
        }
        if (State == TRunControl::Ready) {
            CheckReadyDisplay();
        } else {
            CheckRunDisplay();
        }
    }

    static int FittedToTheScreen() {
        int Fitted = 0;
        for (QWidget* Window : QApplication::topLevelWidgets()) {
            Fitted +=
                static_cast<int>(Window->findChildren<QScrollArea*>(QStringLiteral("ScreenFit")).size());
        }
        return Fitted;
    }

    // A computation runs only for an open window's pending run; a complete run is the whole period.
    void CheckExploration() {
        if (!fZRVE->isVisible()) {
            EXPECT_FALSE(fZRVE->Computing()) << "a hidden exploration window computes";
            return;
        }
        if (fZRVE->Computing()) {
            EXPECT_TRUE(fZRVE->RunPending());
        }
        if (!fZRVE->RunPending()) {
            EXPECT_EQ(fZRVE->ShownTrajectory().T.size(),
                      static_cast<std::size_t>(fZRVE->ShownParameters().Years) * SamplesPerYear + 1);
        }
    }

    // The kept runs are those kept since the last clear, at most five; with none the graph is the
    // plot of its run alone, and with some it is not.
    void CheckKeptRuns() {
        const std::vector<TKeptRun>& Kept = fZRVG->KeptRuns();
        ASSERT_LE(Kept.size(), 5u);
        ASSERT_EQ(Kept.size(), ExpectedKept.size());
        for (std::size_t i = 0; i < Kept.size(); ++i) {
            EXPECT_TRUE(SameFields(Kept[i].Parameters, ExpectedKept[i])) << "kept run " << i;
            EXPECT_EQ(Kept[i].Trajectory.N.size(),
                      static_cast<std::size_t>(Kept[i].Parameters.Years) * SamplesPerYear + 1);
            if (i > 0) {
                EXPECT_GT(Kept[i].Number, Kept[i - 1].Number);
            }
        }
        if (!GraphRedrawn || fZRVG->ShownTrajectory().T.empty()) {
            return;
        }
        GraphRedrawn = false;
        QImage Alone = fZRVG->ShownPicture();
        // The plot's rectangle in logical pixels, whatever the screen's scale.
        const QSize Logical = Alone.deviceIndependentSize().toSize();
        DrawRunPlot(Alone, {70, Logical.width() - 40, 60, Logical.height() - 40}, fZRVG->ShownParameters(),
                    fZRVG->ShownTrajectory());
        if (Kept.empty()) {
            EXPECT_EQ(fZRVG->ShownPicture(), Alone) << "the graph with nothing kept";
        } else {
            EXPECT_NE(fZRVG->ShownPicture(), Alone) << "the graph with " << Kept.size() << " kept runs";
        }
    }

    static QColor DefaultBase(QLineEdit* Field) { return QApplication::palette(Field).color(QPalette::Base); }

    void CheckReadyDisplay() {
        for (QLineEdit* Field : {fZRV->edSimT, fZRV->edSimN, fZRV->edSimP, fZRV->edSimQ, fZRV->edSimND,
                                 fZRV->edSimPD, fZRV->edSimQD}) {
            EXPECT_TRUE(Field->text().isEmpty()) << Field->objectName().toStdString() << " in Ready";
        }
        for (QLineEdit* Field : {fZRV->edSimND, fZRV->edSimPD, fZRV->edSimQD}) {
            EXPECT_EQ(Field->palette().color(QPalette::Base), DefaultBase(Field));
        }
        for (const TAnimalImages* List : {&fZRV->PicturesOf(0), &fZRV->PicturesOf(1), &fZRV->PicturesOf(2)}) {
            for (QLabel* Picture : *List) {
                ASSERT_FALSE(Picture->isVisible()) << "a picture visible in Ready";
            }
        }
    }

    // The whole animals a sample of the run shows, reckoned here from the series.
    // Counts from 2^63 on show as the largest 64-bit number.
    static std::int64_t Animals(double Value) {
        const double Rounded = std::nearbyint(Value);
        if (Rounded >= 9223372036854775808.0) {
            return std::numeric_limits<std::int64_t>::max();
        }
        return Rounded == 0 && Value > 0.05 ? 1 : static_cast<std::int64_t>(Rounded);
    }

    void CheckRunDisplay() {
        const TRunState& Run = fZRV->CurrentRun();
        const std::int32_t Shown = std::min(RunYears + 2 - TicksLeft, RunYears + 1);
        EXPECT_EQ(Run.CurrentIndex, Shown * SamplesPerYear);
        if (Shown > 0 && Expected == TRunControl::Running) {
            EXPECT_EQ(fZRV->tiLV->interval(), TimerPeriodOfRun);
        }
        const std::int32_t Year = Shown - 1;
        EXPECT_EQ(fZRV->edSimT->text(), Year > 0 ? QString::number(Year) : QString());
        QLineEdit* const Populations[SpeciesCount] = {fZRV->edSimN, fZRV->edSimP, fZRV->edSimQ};
        QLineEdit* const Changes[SpeciesCount] = {fZRV->edSimND, fZRV->edSimPD, fZRV->edSimQD};
        const TAnimalImages* const Lists[SpeciesCount] = {&fZRV->PicturesOf(0), &fZRV->PicturesOf(1),
                                                          &fZRV->PicturesOf(2)};
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            SCOPED_TRACE("species " + std::to_string(s + 1));
            const TAnimalImages& List = *Lists[s];
            ASSERT_EQ(static_cast<std::int32_t>(List.size()), Run.PictureCount[s]);
            ASSERT_LE(Run.ShownCount[s], static_cast<std::int32_t>(List.size()));
            ASSERT_GE(Run.ShownCount[s], 0);
            for (std::size_t j = 0; j < List.size(); ++j) {
                ASSERT_EQ(List[j]->isVisible(), static_cast<std::int32_t>(j) < Run.ShownCount[s])
                    << "picture " << j << " of " << List.size() << ", shown " << Run.ShownCount[s];
            }
            const bool Present = Run.Maximum[s] > 0;
            if (Year < 0) {
                EXPECT_TRUE(Populations[s]->text().isEmpty());
                EXPECT_TRUE(Changes[s]->text().isEmpty());
                EXPECT_EQ(Run.ShownCount[s], 0);
                continue;
            }
            const std::int64_t Now = Animals(Value(Run, s, Year));
            EXPECT_EQ(Populations[s]->text().toStdString(), Present ? std::to_string(Now) : "-----");
            CheckTarget(Run, s, Now, Value(Run, s, Year));
            if (Year > 0) {
                CheckChange(Changes[s], Present, Now, Animals(Value(Run, s, Year - 1)), Year == RunYears);
            } else {
                EXPECT_TRUE(Changes[s]->text().isEmpty());
            }
        }
    }

    static double Value(const TRunState& Run, std::size_t Species, std::int32_t Year) {
        const TSimulationValues* const Series[SpeciesCount] = {&Run.Trajectory.N, &Run.Trajectory.P,
                                                               &Run.Trajectory.Q};
        return Series[Species]->at(static_cast<std::size_t>(Year) * SamplesPerYear);
    }

    static void CheckTarget(const TRunState& Run, std::size_t s, std::int64_t Animals, double Value) {
        std::int64_t Target = 0;
        if (Run.Maximum[s] > 0) {
            Target = static_cast<std::int64_t>(
                std::nearbyint(Run.PictureCount[s] * (static_cast<double>(Animals) / Run.Maximum[s])));
            if (Target == 0 && Value > 0.05) {
                Target = 1;
            }
        }
        EXPECT_EQ(Run.ShownCount[s], std::min<std::int64_t>(Target, Run.PictureCount[s]));
    }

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

    void RunSequence(int Steps) {
        std::vector<std::string> Recent;
        for (int i = 0; i < Steps; ++i) {
            FirstMessage = Dialogs.Messages.size();
            const char* Name = Step();
            ++StepCounts[Name];
            Recent.push_back(Name);
            if (Recent.size() > 12) {
                Recent.erase(Recent.begin());
            }
            CheckInvariants();
            if (HasFailure()) {
                std::string Trail;
                for (const std::string& Done : Recent) {
                    Trail += Done + "; ";
                }
                FAIL() << "seed " << GetParam() << ", step " << i << " (" << Name
                       << "), the last steps: " << Trail;
            }
        }
        // Whatever the sequence left, File > New brings the window back to Ready.
        FirstMessage = Dialogs.Messages.size();
        New();
        CheckInvariants();
        std::cout << "seed " << GetParam() << (Comma ? " (\",\" locale)" : " (\".\" locale)") << ": " << Steps
                  << " steps, " << RunsStarted << " runs started, " << RunsEnded << " ran to their end, "
                  << RunsStopped << " stopped, " << Graphs << " graphs drawn, " << fZRVG->KeptRuns().size()
                  << " runs kept at the end, " << Dialogs.Messages.size() << " boxes;";
        for (const auto& [Name, Times] : StepCounts) {
            std::cout << " " << Name << " " << Times << ",";
        }
        std::cout << "\n";
    }
};

TEST_P(CommandSequence, EveryStepLeavesTheWindowsConsistent) {
    RunSequence(StepsPerSeed());
}

// Odd seeds run under a "." locale, even ones under ",".
INSTANTIATE_TEST_SUITE_P(Seeds, CommandSequence, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));
// The same sequences on a small screen, where the windows scroll, and at a screen scale of 2; the
// test command runs these on their screens (tests/CMakeLists.txt).
INSTANTIATE_TEST_SUITE_P(SmallScreenSeeds, CommandSequence, ::testing::Values(1u));
INSTANTIATE_TEST_SUITE_P(Scale2Seeds, CommandSequence, ::testing::Values(2u));

} // namespace
