// SPDX-License-Identifier: GPL-3.0-or-later
// The chance window on the real widgets: it opens from both menus, refuses bad counts, seeds and
// inputs with too many animals, computes the model's runs for the seed typed, cancels, stops
// within half a second when closed during a computation, plays a run in the habitat as Start
// plays one, and exports what it shows.
#include "analysis/chance_window.h"
#include "common/chain_inputs.h"
#include "common/live_threads.h"
#include "common/window_probe.h"
#include "gui_fixture.h"
#include "windows/zrv_graph.h"

#include "model/number_text.h"
#include "model/picture_description.h"
#include "plot/locale_number_text.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <chrono>

namespace {

// Until the runs in progress have reached the window, at most a minute.
void WaitForRuns() {
    QElapsedTimer Clock;
    Clock.start();
    while (fChanceWindow->Busy() && Clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

QStringList Sample7Inputs(const QString& Years = QStringLiteral("50")) {
    return {QStringLiteral("mouse"),  QStringLiteral("snake"),
            QStringLiteral("falcon"), QStringLiteral("150"),
            QStringLiteral("20"),     QStringLiteral("10"),
            QStringLiteral("0.6"),    QStringLiteral("0.015"),
            QStringLiteral("0.4"),    QStringLiteral("0.004"),
            QStringLiteral("0.02"),   QStringLiteral("0.8"),
            QStringLiteral("0.02"),   Years};
}

class ChanceWindow : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        FillInputs(Sample7Inputs());
        fZRV->mAnalysisChance->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fChanceWindow));
    }
    void Run(const QString& Runs, const QString& Seed) {
        Type(fChanceWindow->edRuns, Runs);
        Type(fChanceWindow->edSeed, Seed);
        Click(fChanceWindow->btRun);
    }
    // Seconds of work: the most runs over a long period.
    void StartLongRuns() {
        Type(fZRV->edEndTime, QStringLiteral("300"));
        Run(QStringLiteral("10000"), QStringLiteral("3"));
        ASSERT_TRUE(fChanceWindow->Busy());
    }
};

TEST_F(ChanceWindow, OpensFromTheAnalysisMenuAndTheGraphsContextMenu) {
    const QList<QAction*> Items = fZRV->mAnalysis->actions();
    // Where it stands among the others is the menus' own test.
    ASSERT_TRUE(Items.contains(fZRV->mAnalysisChance));
    EXPECT_EQ(fZRV->mAnalysisChance->text().remove(QLatin1Char('&')), QStringLiteral("Chance..."));
    fChanceWindow->close();
    Click(fZRV->btGraph);
    ASSERT_TRUE(fZRVG->imGraph->actions().contains(fZRVG->mChance));
    fZRVG->mChance->trigger();
    EXPECT_TRUE(fChanceWindow->isVisible());
    EXPECT_EQ(fChanceWindow->edRuns->text(), QStringLiteral("200"));
}

TEST_F(ChanceWindow, RefusesBadCountsSeedsAndTooManyAnimals) {
    struct TCase {
        const char *Runs, *Seed, *Message;
        QLineEdit* Focus;
    };
    const TCase Cases[] = {
        {"0", "1", "The number of runs must be between 1 and 10000.", fChanceWindow->edRuns},
        {"10001", "1", "The number of runs must be between 1 and 10000.", fChanceWindow->edRuns},
        {"many", "1", "\"many\" is not a valid number.", fChanceWindow->edRuns},
        {"2.5", "1",
         "\"2.5\" is not a whole number: the number of runs must be a whole number between 1 and 10000.",
         fChanceWindow->edRuns},
        {"10", "-1", "The seed must be a whole number from 0 to 18446744073709551615.",
         fChanceWindow->edSeed},
        {"10", "18446744073709551616", "The seed must be a whole number from 0 to 18446744073709551615.",
         fChanceWindow->edSeed},
        {"10", "1.5", "The seed must be a whole number from 0 to 18446744073709551615.",
         fChanceWindow->edSeed},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Message);
        Dialogs.Messages.clear();
        Run(QString::fromLatin1(c.Runs), QString::fromLatin1(c.Seed));
        ASSERT_EQ(Dialogs.Messages.size(), 1u);
        EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Invalid chance runs"));
        EXPECT_EQ(Dialogs.Messages[0].Text, QString::fromLatin1(c.Message));
        EXPECT_TRUE(c.Focus->hasFocus());
        EXPECT_FALSE(fChanceWindow->Busy());
    }
    // A thousand times the animals: far beyond the events an exact run may take.
    Dialogs.Messages.clear();
    Type(fZRV->edN0, QStringLiteral("150000"));
    Type(fZRV->edP0, QStringLiteral("20000"));
    Run(QStringLiteral("10"), QStringLiteral("1"));
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_TRUE(
        Dialogs.Messages[0].Text.startsWith(QStringLiteral("Too many animals for exact chance runs")));
    EXPECT_FALSE(fChanceWindow->Busy());
    // The main window's own refusal, with its own box, and nothing else.
    Dialogs.Messages.clear();
    Type(fZRV->edA, QStringLiteral("x"));
    Run(QStringLiteral("10"), QStringLiteral("1"));
    EXPECT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_FALSE(fChanceWindow->Busy());
    EXPECT_EQ(TWindowProbe::ShownResults(fChanceWindow), nullptr);
}

// The window shows the model's runs of the seed typed, bit for bit, and their extinctions; the same
// seed again draws the same picture, another seed other runs.
// The refusal's counts are written as the status writes its "1,842,645 events": in the locale's digits.
TEST_F(ChanceWindow, WritesTheCountsOfItsRefusalInTheLocalesDigits) {
    Type(fZRV->edN0, QStringLiteral("150000"));
    Type(fZRV->edP0, QStringLiteral("20000"));
    const struct {
        QLocale Locale;
        const char* Limit;
        const char* About;
    } Cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "more than 10,000,000.",
         "about \\d{1,3}(,\\d{3})+ events"},
        {QLocale(QLocale::German, QLocale::Germany), "more than 10.000.000.",
         "about \\d{1,3}(\\.\\d{3})+ events"},
        // Polish groups with a no-break space (Qt's Polish locale leaves a leading group of four
        // digits whole: "2855 300 400"), Turkish with a point as German does.
        {QLocale(QLocale::Polish, QLocale::Poland), "more than 10\u00a0000\u00a0000.",
         "about \\d{1,4}(\u00a0\\d{3})+ events"},
        {QLocale(QLocale::Turkish, QLocale::Turkey), "more than 10.000.000.",
         "about \\d{1,3}(\\.\\d{3})+ events"},
    };
    for (const auto& c : Cases) {
        QLocale::setDefault(c.Locale);
        Dialogs.Messages.clear();
        Run(QStringLiteral("10"), QStringLiteral("1"));
        ASSERT_EQ(Dialogs.Messages.size(), 1u);
        const QString& Text = Dialogs.Messages[0].Text;
        EXPECT_TRUE(Text.contains(QString::fromUtf8(c.Limit))) << Text.toStdString();
        EXPECT_TRUE(Text.contains(QRegularExpression(QString::fromUtf8(c.About)))) << Text.toStdString();
    }
}

TEST_F(ChanceWindow, ShowsTheModelsRunsOfTheSeedTyped) {
    Run(QStringLiteral("60"), QStringLiteral("42"));
    EXPECT_TRUE(fChanceWindow->Busy());
    WaitForRuns();
    ASSERT_FALSE(fChanceWindow->Busy());
    ASSERT_NE(TWindowProbe::ShownResults(fChanceWindow), nullptr);

    TChanceRequest Request;
    Request.Parameters = fZRV->CurrentParameters();
    Request.Seed = 42;
    Request.Runs = 60;
    Request.PictureStride = TWindowProbe::ShownRequest(fChanceWindow).PictureStride;
    std::vector<TChanceRunSummary> Expected;
    ASSERT_EQ(ComputeChanceRuns(Request, Expected), TChanceOutcome::Complete);
    const std::vector<TChanceRunSummary>& Shown = *TWindowProbe::ShownResults(fChanceWindow);
    ASSERT_EQ(Shown.size(), 60u);
    for (std::size_t r = 0; r < Shown.size(); ++r) {
        ASSERT_EQ(Shown[r].Events, Expected[r].Events);
        ASSERT_EQ(Shown[r].Yearly, Expected[r].Yearly);
    }
    const auto Statistics = ExtinctionStatistics(Request.Parameters, Expected);
    EXPECT_EQ(fChanceWindow->stExtinction->text().toStdString(),
              ExtinctionLine(Request.Parameters, Statistics, LocaleDecimalSeparator()));
    // The picture in words ends with the shares that die out.
    EXPECT_TRUE(fChanceWindow->imChance->accessibleDescription().endsWith(QString::fromStdString(
        ChanceDescription(60, 50, ExtinctionLine(Request.Parameters, Statistics, LocaleDecimalSeparator())))))
        << fChanceWindow->imChance->accessibleDescription().toStdString();
    // Zoomed on the first half of the period, it tells those years.
    fChanceWindow->imChance->SetView({0, 0.5, 0, 1});
    EXPECT_TRUE(fChanceWindow->imChance->accessibleDescription().endsWith(QString::fromStdString(
        ChanceShownDescription(Request.Parameters, Statistics, 0, 25, LocaleDecimalSeparator()))))
        << fChanceWindow->imChance->accessibleDescription().toStdString();
    fChanceWindow->imChance->ResetView();
    EXPECT_TRUE(fChanceWindow->stStatus->text().startsWith(
        QStringLiteral("60 chance runs of seed 42 over 50 years")));
    EXPECT_EQ(fChanceWindow->pbProgress->value(), fChanceWindow->pbProgress->maximum());
    EXPECT_EQ(fChanceWindow->seShowRun->maximum(), 60);
    EXPECT_TRUE(fChanceWindow->btShowRun->isEnabled());

    const QImage First = TWindowProbe::ShownPicture(fChanceWindow);
    Click(fChanceWindow->btRun);
    WaitForRuns();
    EXPECT_EQ(TWindowProbe::ShownPicture(fChanceWindow), First);
    Run(QStringLiteral("60"), QStringLiteral("43"));
    WaitForRuns();
    EXPECT_NE(TWindowProbe::ShownPicture(fChanceWindow), First);
    EXPECT_EQ(TWindowProbe::ShownRequest(fChanceWindow).Seed, 43u);
}

TEST_F(ChanceWindow, CancelStopsTheRunsAndKeepsWhatWasShown) {
    Run(QStringLiteral("5"), QStringLiteral("1"));
    WaitForRuns();
    const QImage Before = TWindowProbe::ShownPicture(fChanceWindow);
    const std::size_t Threads = SettledLiveThreads();
    StartLongRuns();
    Click(fChanceWindow->btCancel);
    EXPECT_FALSE(fChanceWindow->Busy());
    EXPECT_EQ(fChanceWindow->stStatus->text(), QStringLiteral("Cancelled."));
    QTest::qWait(30);
    EXPECT_EQ(TWindowProbe::ShownPicture(fChanceWindow), Before);
    EXPECT_EQ(TWindowProbe::ShownRequest(fChanceWindow).Runs, 5);
    EXPECT_EQ(WaitForLiveThreads(Threads), Threads);
}

TEST_F(ChanceWindow, ClosingDuringAComputationStopsItWithinHalfASecond) {
    const std::size_t Threads = SettledLiveThreads();
    StartLongRuns();
    QTest::qWait(50);
    QElapsedTimer Clock;
    Clock.start();
    fChanceWindow->close();
    EXPECT_LT(Clock.elapsed(), 500);
    EXPECT_FALSE(fChanceWindow->Busy());
    EXPECT_EQ(WaitForLiveThreads(Threads), Threads);
    // The window runs again when opened anew.
    fZRV->mAnalysisChance->trigger();
    Type(fZRV->edEndTime, QStringLiteral("10"));
    Run(QStringLiteral("4"), QStringLiteral("1"));
    WaitForRuns();
    ASSERT_NE(TWindowProbe::ShownResults(fChanceWindow), nullptr);
    EXPECT_EQ(TWindowProbe::ShownResults(fChanceWindow)->size(), 4u);
}

// "Show run k in the habitat" plays chance run k as Start plays a run: the run control enters
// Running with Start's captions, and each tick shows the run's own whole animals.
TEST_F(ChanceWindow, ShowRunPlaysTheChanceRunInTheHabitat) {
    Run(QStringLiteral("20"), QStringLiteral("7"));
    WaitForRuns();
    fChanceWindow->seShowRun->setValue(5);
    EXPECT_EQ(fChanceWindow->btShowRun->text(), QStringLiteral("Show run 5 in the habitat"));
    Click(fChanceWindow->btShowRun);
    EXPECT_EQ(fZRV->RunControl(), TRunControl::Running);
    EXPECT_EQ(fZRV->btStart->text(), QStringLiteral("Stop"));
    EXPECT_EQ(fZRV->btPause->text(), QStringLiteral("Pause"));
    EXPECT_TRUE(fZRV->tiLV->isActive());

    const std::optional<TTrajectory> Expected = ComputeChanceRun(fZRV->CurrentParameters(), 7, 4);
    ASSERT_TRUE(Expected.has_value());
    EXPECT_EQ(fZRV->CurrentRun().Trajectory.N, Expected->N);
    EXPECT_EQ(fZRV->CurrentRun().Trajectory.Q, Expected->Q);
    const TChanceRunSummary& Kept = (*TWindowProbe::ShownResults(fChanceWindow))[4];
    for (std::size_t Year = 0; Year <= 3; ++Year) {
        fZRV->tiLVTimer();
        EXPECT_EQ(fZRV->edSimN->text(), QString::number(static_cast<qlonglong>(Kept.Yearly[Year][0])));
        EXPECT_EQ(fZRV->edSimP->text(), QString::number(static_cast<qlonglong>(Kept.Yearly[Year][1])));
        EXPECT_EQ(fZRV->edSimQ->text(), QString::number(static_cast<qlonglong>(Kept.Yearly[Year][2])));
        if (Year > 0) {
            EXPECT_EQ(fZRV->edSimT->text(), QString::number(Year));
        }
    }
    // Stop, then other runs from the chance window. One whose mice escaped their predators grows
    // beyond what the habitat's pictures can show and is refused as Start refuses such a run.
    Click(fZRV->btStart);
    EXPECT_EQ(fZRV->RunControl(), TRunControl::Ended);
    const std::vector<TChanceRunSummary>& Runs = *TWindowProbe::ShownResults(fChanceWindow);
    std::optional<int> Escaped, Cycling;
    for (std::size_t r = 0; r < Runs.size(); ++r) {
        if (!Escaped && Runs[r].Yearly.back()[0] > 1e6) {
            Escaped = static_cast<int>(r) + 1;
        }
        if (!Cycling && r != 4 && Runs[r].Yearly.back()[1] > 0 && Runs[r].Yearly.back()[0] < 1000) {
            Cycling = static_cast<int>(r) + 1;
        }
    }
    ASSERT_TRUE(Escaped && Cycling);
    Dialogs.Messages.clear();
    fChanceWindow->seShowRun->setValue(*Escaped);
    Click(fChanceWindow->btShowRun);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Graphics problem"));
    EXPECT_EQ(fZRV->RunControl(), TRunControl::Ended);
    EXPECT_EQ(fZRV->edSimT->text(), QStringLiteral("3"));
    fChanceWindow->seShowRun->setValue(*Cycling);
    Click(fChanceWindow->btShowRun);
    EXPECT_EQ(fZRV->RunControl(), TRunControl::Running);
    EXPECT_TRUE(fZRV->edSimT->text().isEmpty());
    EXPECT_EQ(fZRV->CurrentRun().Trajectory.P,
              ComputeChanceRun(fZRV->CurrentParameters(), 7, *Cycling - 1)->P);
}

// Runs belong to the inputs they were computed from: once the main window holds others, the window
// says so and plays none of the old runs in the habitat; back at those inputs, it plays them again.
TEST_F(ChanceWindow, RunsOfOtherInputsAreNotPlayedInTheHabitat) {
    Run(QStringLiteral("20"), QStringLiteral("7"));
    WaitForRuns();
    ASSERT_TRUE(fChanceWindow->btShowRun->isEnabled());
    const QString Result = fChanceWindow->stStatus->text();
    FillInputs({"hare", "lynx", "", "30", "4", "0", "0.5", "0.02", "0.9", "0.03", "", "", "", "20"});
    EXPECT_FALSE(fChanceWindow->btShowRun->isEnabled());
    EXPECT_EQ(fChanceWindow->stStatus->text(),
              QStringLiteral("The main window's inputs have changed since these runs: Run computes runs of "
                             "the inputs as they are now."));
    Click(fChanceWindow->btShowRun);
    EXPECT_NE(fZRV->RunControl(), TRunControl::Running);
    EXPECT_TRUE(Dialogs.Messages.empty());
    // A text that is not yet a number is no longer those inputs either.
    FillInputs(Sample7Inputs());
    EXPECT_TRUE(fChanceWindow->btShowRun->isEnabled());
    EXPECT_EQ(fChanceWindow->stStatus->text(), Result);
    Type(fZRV->edA, QStringLiteral("0.6x"));
    EXPECT_FALSE(fChanceWindow->btShowRun->isEnabled());
    Type(fZRV->edA, QStringLiteral("0.6"));
    Click(fChanceWindow->btShowRun);
    EXPECT_EQ(fZRV->RunControl(), TRunControl::Running);
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(ChanceWindow, ExportsTheFractionsAndOnRequestEveryRun) {
    Run(QStringLiteral("3"), QStringLiteral("5"));
    WaitForRuns();
    const QString Fractions = WorkDir.filePath(QStringLiteral("fractions.csv"));
    const QString Every = WorkDir.filePath(QStringLiteral("every.csv"));
    Dialogs.FileAnswers.push_back(Fractions);
    fChanceWindow->mExportData->trigger();
    Dialogs.FileAnswers.push_back(Every);
    fChanceWindow->mExportRuns->trigger();
    const auto Read = [](const QString& Path) {
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly));
        return File.readAll().toStdString();
    };
    EXPECT_EQ(Read(Fractions), ChanceRunsAsCsv(TWindowProbe::ShownRequest(fChanceWindow),
                                               *TWindowProbe::ShownResults(fChanceWindow), false));
    EXPECT_EQ(Read(Every), ChanceRunsAsCsv(TWindowProbe::ShownRequest(fChanceWindow),
                                           *TWindowProbe::ShownResults(fChanceWindow), true));
    // Cancelled: nothing written.
    fChanceWindow->mExportData->trigger();
    EXPECT_FALSE(QFile::exists(WorkDir.filePath(QStringLiteral("chance.csv"))));
}

// The picture's menu in its order, Copy and PNG giving the bitmap shown, and the SVG file the
// picture drawn again with the window's title line.
TEST_F(ChanceWindow, PictureCommandsCopySaveAndDrawAgain) {
    Run(QStringLiteral("10"), QStringLiteral("2"));
    WaitForRuns();
    QStringList Offered;
    for (QAction* Command : fChanceWindow->imChance->actions()) {
        Offered << Command->text() + QLatin1Char('|') + Command->shortcut().toString();
    }
    EXPECT_EQ(
        Offered,
        (QStringList{QStringLiteral("Copy picture|Ctrl+C"), QStringLiteral("Save picture as PNG...|Ctrl+S"),
                     QStringLiteral("Save picture as SVG...|"), QStringLiteral("Save picture as PDF...|"),
                     QStringLiteral("Print...|Ctrl+P"), QStringLiteral("Export data as CSV...|"),
                     QStringLiteral("Export every run as CSV...|"),
                     QStringLiteral("Files with title and rates|"), QStringLiteral("Reset zoom|Home"),
                     QStringLiteral("Describe...|")}));
    const QImage Shown = TWindowProbe::ShownPicture(fChanceWindow).convertToFormat(QImage::Format_RGB32);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(fChanceWindow, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), Shown);
    const QString Png = WorkDir.filePath(QStringLiteral("chance.png"));
    Dialogs.FileAnswers.push_back(Png);
    fChanceWindow->mSavePicture->trigger();
    EXPECT_EQ(QImage(Png).convertToFormat(QImage::Format_RGB32), Shown);
    const QString Svg = WorkDir.filePath(QStringLiteral("chance.svg"));
    Dialogs.FileAnswers.push_back(Svg);
    fChanceWindow->mSaveSvg->trigger();
    QFile File(Svg);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Content = File.readAll();
    EXPECT_TRUE(Content.contains("<svg"));
    EXPECT_TRUE(Content.contains("10 chance runs of seed 2 and the run of the equations"));
    EXPECT_TRUE(Content.contains("<image"));
}

// A run that grows past the limit of events while it is computed ends the computation with the
// refusal's box; what was shown before stays.
TEST_F(ChanceWindow, RunsThatGrowPastTheLimitOfEventsAreRefused) {
    Run(QStringLiteral("3"), QStringLiteral("1"));
    WaitForRuns();
    const QImage Before = TWindowProbe::ShownPicture(fChanceWindow);
    // Mice that breed fast beside snakes that hardly eat them, live long and are hardly eaten:
    // e^(5·t) mice, one birth an event, and the snakes they feed, within the period.
    Type(fZRV->edA, QStringLiteral("5"));
    Type(fZRV->edB, QStringLiteral("0.0000001"));
    Type(fZRV->edC, QStringLiteral("0.0000001"));
    Type(fZRV->edE, QStringLiteral("0.0000001"));
    Type(fZRV->edEndTime, QStringLiteral("10"));
    Dialogs.Messages.clear();
    Run(QStringLiteral("50"), QStringLiteral("1"));
    WaitForRuns();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Invalid chance runs"));
    EXPECT_EQ(Dialogs.Messages[0].Text.toStdString(),
              TooManyEventsMessage(KeepEnglish, [](std::int64_t Count) {
                  return QLocale().toString(static_cast<qlonglong>(Count)).toStdString();
              }));
    EXPECT_EQ(TWindowProbe::ShownPicture(fChanceWindow), Before);
    EXPECT_EQ(TWindowProbe::ShownRequest(fChanceWindow).Runs, 3);
}

} // namespace
