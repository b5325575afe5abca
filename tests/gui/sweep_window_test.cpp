// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep window on the real widgets: its refusals, a sweep that gives the single runs' results,
// Cancel, a second Run, closing during a sweep, a click that fills the main window's input, and
// the CSV export.
#include "analysis/sweep_window.h"
#include "common/live_threads.h"
#include "common/window_probe.h"
#include "gui_fixture.h"
#include "window_waits.h"
#include "windows/zrv_graph.h"

#include "plot/locale_number_text.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <atomic>
#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

// Drives the sweep window through its own widgets and compares what it shows with runs computed
// directly in the test. SetUp opens the window on three species over 20 years; Sweep() then fills
// in the range and clicks Run, and WaitForSweep() lets the background work end before results are
// read. TWindowProbe gives the tests the window's stored sweep, picture and tornado, while Dialogs
// records the message boxes and supplies the answers to file dialogs. Because a sweep goes on
// after the click, a test that reads results without waiting would see the state before them.
class SweepWindow : public TGuiTest {
protected:
    // The windows must exist before the inputs are filled in, and the inputs before the menu opens
    // the sweep window. Waiting for the exposure matters because later tests send mouse clicks and
    // read pixels. A failed ASSERT here keeps the test's body from running.
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
        fZRV->mAnalysisSweep->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fSweepWindow));
    }
    // Returns right after the click on Run without waiting, so callers can look at Busy(), at a
    // refusal or at the results as they need. The choice between linear and logarithmic steps is
    // left as it stands; a test that changes it has to set it itself.
    void Sweep(const QString& Input, const QString& From, const QString& To, const QString& Count) {
        fSweepWindow->coInput->setCurrentText(Input);
        Type(fSweepWindow->edFrom, From);
        Type(fSweepWindow->edTo, To);
        Type(fSweepWindow->edCount, Count);
        Click(fSweepWindow->btRun);
    }
    // A sweep of many long runs, seconds of work, to be stopped.
    void StartLongSweep() {
        // 1000 years times 1000 values keeps the worker occupied well past the click, and 1000 is
        // also the largest count the window accepts. The end time stays at 1000 afterwards, so a
        // test that wants a quick sweep next has to type a shorter one.
        Type(fZRV->edEndTime, QStringLiteral("1000"));
        Sweep(QStringLiteral("g"), QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("1000"));
        // An ASSERT in a helper leaves the helper alone; the test that called it goes on, marked
        // as failed.
        ASSERT_TRUE(fSweepWindow->Busy());
    }
};

// Compares doubles by their bit pattern, which is stricter than ==: 0.0 and -0.0 differ, and a NaN
// equals the same NaN. Copying with memcpy avoids reading a double through a pointer of another
// type, which the language does not define.
std::uint64_t Bits(double Value) {
    std::uint64_t Result;
    std::memcpy(&Result, &Value, sizeof Result);
    return Result;
}

// The engine's thread starter refusing every thread after the first, as a system out of threads.
std::atomic<int> EngineStarts{0};
// The counter is read and raised in one step: the first call sees 0 and starts a real thread, the
// second sees 1 and throws. std::system_error is what the constructor of std::thread itself throws
// when no thread can be had, so the engine meets the same failure as on an exhausted system.
std::thread StartOneThenRefuse(std::function<void()> Work) {
    if (EngineStarts++ >= 1) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "refused");
    }
    return std::thread(std::move(Work));
}

TEST_F(SweepWindow, AThreadTheSystemRefusesIsReportedAndLeavesNoThread) {
    // The baseline has to be taken before the sweep, since the last check on threads compares with
    // it.
    const std::size_t ThreadsBefore = SettledLiveThreads();
    // The counter lives as long as the process. Without the reset, a repeated test would start at
    // 2 or more and have its first thread refused as well.
    EngineStarts = 0;
    // The setter hands back the starter it replaces. It is put back after the sweep has ended,
    // because threads may still be asked for while it runs, and before the second sweep below,
    // which needs real ones.
    const TEnsembleWorkerStarter Standard = SetEnsembleWorkerStarter(&StartOneThenRefuse);
    Type(fZRV->edEndTime, QStringLiteral("1000"));
    Sweep(QStringLiteral("g"), QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("1000"));
    WaitForSweep();
    SetEnsembleWorkerStarter(Standard);
    EXPECT_FALSE(fSweepWindow->Busy());
    // ASSERT rather than EXPECT, as the next lines index the first message and would read past an
    // empty list.
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Sweep not computed"));
    EXPECT_EQ(Dialogs.Messages[0].Text,
              QStringLiteral("The system refused to start the threads of the runs."));
    EXPECT_EQ(Dialogs.Messages[0].Kind, TMessageKind::Error);
    EXPECT_EQ(fSweepWindow->stStatus->text(), QStringLiteral("Not computed."));
    // One worker did start and may have finished some runs; none of them may be shown as if the
    // sweep were complete.
    EXPECT_TRUE(TWindowProbe::ShownSweep(fSweepWindow).Summaries.empty());
    // The first thread was a real one, so the count comes back to the baseline only when that
    // thread has ended too.
    EXPECT_EQ(WaitForLiveThreads(ThreadsBefore), ThreadsBefore);
    // With threads again, the window computes as ever.
    Type(fZRV->edEndTime, QStringLiteral("10"));
    Sweep(QStringLiteral("g"), QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("26"));
    WaitForSweep();
    EXPECT_EQ(TWindowProbe::ShownSweep(fSweepWindow).Summaries.size(), 26u);
    // Still the one box of the refusal: the second sweep adds none.
    EXPECT_EQ(Dialogs.Messages.size(), 1u);
}

TEST_F(SweepWindow, OpensFromTheMenuAndTheGraphsContextMenu) {
    // SetUp has already opened the window from the Analysis menu. Closing it first makes the later
    // visibility the work of the graph's context menu.
    fSweepWindow->close();
    EXPECT_FALSE(fSweepWindow->isVisible());
    Click(fZRV->btGraph);
    fZRVG->mSweep->trigger();
    EXPECT_TRUE(fSweepWindow->isVisible());
    EXPECT_EQ(fZRV->mAnalysis->title(), QStringLiteral("&Analysis"));
}

TEST_F(SweepWindow, RefusesBadRangesWithAMessageAndRunsNothing) {
    // One refused range, the text of its box, and the edit that must hold the focus afterwards so
    // that the user can correct it at once.
    struct TCase {
        const char *Input, *From, *To, *Count;
        bool Logarithmic;
        const char* Message;
        QLineEdit* Focus;
    };
    // Built inside the test because the edits belong to this fixture's window. The count is tried
    // one step outside each end of its range, 1 and 1001 against 2 to 1000, and the logarithmic
    // range starts at 0 itself, which is already too low.
    const TCase Cases[] = {
        {"g", "0.03", "0.01", "101", false, "\"From\" must be smaller than \"To\".", fSweepWindow->edFrom},
        {"g", "0.01", "0.03", "1", false, "The number of values must be between 2 and 1000.",
         fSweepWindow->edCount},
        {"g", "0.01", "0.03", "1001", false, "The number of values must be between 2 and 1000.",
         fSweepWindow->edCount},
        {"g", "x", "0.03", "101", false, "\"From\": \"x\" is not a valid number.", fSweepWindow->edFrom},
        {"g", "0.01", "", "101", false, "\"To\": \"\" is not a valid number.", fSweepWindow->edTo},
        {"g", "0.01", "0.03", "many", false, "\"Values\": \"many\" is not a valid number.",
         fSweepWindow->edCount},
        {"a", "0", "2", "10", true, "Logarithmic steps need a range above 0.", fSweepWindow->edFrom},
        {"b", "-1", "2", "10", false, "The values of b must not be negative.", fSweepWindow->edFrom},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Message);
        // Without this the boxes of earlier cases would add up and the size of 1 below would hold
        // for the first case alone.
        Dialogs.Messages.clear();
        (c.Logarithmic ? fSweepWindow->rbLogarithmic : fSweepWindow->rbLinear)->setChecked(true);
        Sweep(QString::fromLatin1(c.Input), QString::fromLatin1(c.From), QString::fromLatin1(c.To),
              QString::fromLatin1(c.Count));
        ASSERT_EQ(Dialogs.Messages.size(), 1u);
        EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Invalid sweep"));
        EXPECT_EQ(Dialogs.Messages[0].Text, QString::fromUtf8(c.Message));
        EXPECT_FALSE(fSweepWindow->Busy());
        // No sweep has succeeded in this test, so an empty list shows that nothing was computed.
        EXPECT_TRUE(TWindowProbe::ShownSweep(fSweepWindow).Summaries.empty());
        // Asks the window for its own focus child instead of asking the application, so the check
        // does not depend on which window the desktop has made active.
        EXPECT_EQ(fSweepWindow->focusWidget(), c.Focus);
    }
    // The main window's inputs are refused by the same boxes as Graph refuses them.
    Dialogs.Messages.clear();
    Type(fZRV->edN0, QStringLiteral("-5"));
    fSweepWindow->rbLinear->setChecked(true);
    // The range itself is valid here, so the refusal comes from the start value of -5. Its
    // caption, "Invalid parameters", differs from the "Invalid sweep" of the cases above.
    Sweep(QStringLiteral("g"), QStringLiteral("0.01"), QStringLiteral("0.03"), QStringLiteral("11"));
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Invalid parameters"));
    EXPECT_FALSE(fSweepWindow->Busy());
}

TEST_F(SweepWindow, ShowsTheSingleRunsSummariesAndTheThreshold) {
    // 26 values from 0.005 to 0.03 lie 0.001 apart, so both the threshold 0.01 and the main
    // window's 0.02 fall within the range.
    Sweep(QStringLiteral("g"), QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("26"));
    EXPECT_TRUE(fSweepWindow->Busy());
    WaitForSweep();
    ASSERT_FALSE(fSweepWindow->Busy());
    const TSweepPicture& Shown = TWindowProbe::ShownSweep(fSweepWindow);
    ASSERT_EQ(Shown.Values.size(), 26u);
    ASSERT_EQ(Shown.Summaries.size(), 26u);
    EXPECT_EQ(fSweepWindow->pbProgress->value(), fSweepWindow->pbProgress->maximum());
    // Takes over the main window's inputs as they stand; the loop then replaces g alone, as the
    // sweep does.
    TModelParameters p = fZRV->CurrentParameters();
    // The first value, one between and the last, so that a shift by one at either end would show.
    for (std::size_t i : {0u, 7u, 25u}) {
        // Taken from the sweep instead of being computed again, since another order of rounding
        // could give a slightly different g and with it another run.
        p.G = Shown.Values[i];
        const TRunSummary Expected = SummarizeTrajectory(ComputeRun(p));
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            // The sweep must give exactly what a single run gives, not something close to it,
            // hence the comparison bit by bit.
            EXPECT_EQ(Bits(Expected.Species[k].LateMaximum), Bits(Shown.Summaries[i].Species[k].LateMaximum));
            EXPECT_EQ(Bits(Expected.Species[k].Final), Bits(Shown.Summaries[i].Species[k].Final));
        }
    }
    // a = 1, b = 0.05, f = 0.2: the falcons survive from g = 0.01 on.
    ASSERT_TRUE(Shown.Threshold);
    // b * f / a = 0.05 * 0.2 / 1 = 0.01. The product may be rounded differently in the window, so
    // a few last places of difference are allowed here.
    EXPECT_DOUBLE_EQ(*Shown.Threshold, 0.05 * 0.2 / 1);
    EXPECT_TRUE(Shown.SurvivesAbove);
    EXPECT_EQ(*Shown.Current, 0.02);
    const QImage& Picture = TWindowProbe::ShownPicture(fSweepWindow);
    EXPECT_EQ(Picture.devicePixelRatio(), fSweepWindow->devicePixelRatioF());
    // The axes are computed for the picture's logical size of 900 by 520, whatever the scale of
    // the screen.
    const TSweepAxes Axes = SweepAxes(QSize(900, 520), Shown);
    // Brings a picture drawn for a high-resolution screen back to logical pixels so that the
    // positions from SweepAxes apply. The default scaling picks pixels without blending, which
    // keeps the exact colours that are compared below.
    const QImage Logical = Picture.scaled(900, 520);
    // Half-way down the plot at g = 0.01, where the threshold's line has to pass.
    EXPECT_EQ(Logical.pixel(SweepX(Axes, 0.01), (Axes.Rect.Top + Axes.Rect.Bottom) / 2), clThreshold.rgb());
}

TEST_F(SweepWindow, CancelStopsAtOnceAndASecondRunReplacesTheFirst) {
    StartLongSweep();
    Click(fSweepWindow->btCancel);
    // Checked with no wait in between: Cancel has to end the sweep before the click returns.
    EXPECT_FALSE(fSweepWindow->Busy());
    EXPECT_EQ(fSweepWindow->stStatus->text(), QStringLiteral("Cancelled."));
    QTest::qWait(50); // whatever the stopped worker posted is dropped
    EXPECT_TRUE(TWindowProbe::ShownSweep(fSweepWindow).Summaries.empty());

    StartLongSweep();
    Type(fZRV->edEndTime, QStringLiteral("10"));
    // Started while the long sweep is still going. The 7 values and the name f tell its result
    // from that of the 1000 values of g.
    Sweep(QStringLiteral("f"), QStringLiteral("0.1"), QStringLiteral("0.4"), QStringLiteral("7"));
    WaitForSweep();
    EXPECT_EQ(TWindowProbe::ShownSweep(fSweepWindow).Summaries.size(), 7u);
    EXPECT_EQ(TWindowProbe::ShownSweep(fSweepWindow).InputName, "f");
    // The falcons need g above b * f / a, so a larger f works against them and the surviving side
    // lies below the threshold: f = a * g / b = 1 * 0.02 / 0.05 = 0.4.
    EXPECT_FALSE(TWindowProbe::ShownSweep(fSweepWindow).SurvivesAbove);
}

TEST_F(SweepWindow, ClosingDuringASweepEndsItAndTheWindowRunsAgain) {
    StartLongSweep();
    fSweepWindow->close();
    EXPECT_FALSE(fSweepWindow->Busy());
    // The same window object is opened again, so nothing of the ended sweep may keep it busy or
    // hold back a new one.
    fZRV->mAnalysisSweep->trigger();
    Type(fZRV->edEndTime, QStringLiteral("10"));
    Sweep(QStringLiteral("a"), QStringLiteral("0.5"), QStringLiteral("2"), QStringLiteral("4"));
    WaitForSweep();
    EXPECT_EQ(TWindowProbe::ShownSweep(fSweepWindow).Summaries.size(), 4u);
}

TEST_F(SweepWindow, ClickingAValuePutsItIntoTheMainWindowAndStartsNothing) {
    Sweep(QStringLiteral("g"), QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("6"));
    WaitForSweep();
    // A reference to the window's own state, not a copy: Current, read after the clicks, is the
    // value they set.
    const TSweepPicture& Shown = TWindowProbe::ShownSweep(fSweepWindow);
    const TSweepAxes Axes = SweepAxes(QSize(900, 520), Shown);
    const TRunControl Before = fZRV->RunControl();
    // Two pixels beside the value's place: the click must take the nearest swept value, not the
    // number that lies under the pointer.
    QTest::mouseClick(fSweepWindow->imSweep, Qt::LeftButton, {},
                      QPoint(SweepX(Axes, Shown.Values[3]) + 2, 200));
    EXPECT_EQ(fZRV->edG->text(), LocaleNumberText(Shown.Values[3]));
    // The marker under the axis moves to the value clicked.
    QTest::mouseClick(fSweepWindow->imSweep, Qt::LeftButton, {},
                      QPoint(SweepX(Axes, Shown.Values[1]) - 2, 200));
    EXPECT_EQ(fZRV->edG->text(), LocaleNumberText(Shown.Values[1]));
    EXPECT_EQ(*Shown.Current, Shown.Values[1]);
    const QImage Logical = TWindowProbe::ShownPicture(fSweepWindow).scaled(900, 520);
    // Three pixels left of the value and eight below the axis lies inside the marker. Black here
    // and white at the value clicked before show that the marker moved and was not drawn twice.
    EXPECT_EQ(Logical.pixel(SweepX(Axes, Shown.Values[1]) - 3, Axes.Rect.Bottom + 8), qRgb(0, 0, 0));
    EXPECT_EQ(Logical.pixel(SweepX(Axes, Shown.Values[3]) - 3, Axes.Rect.Bottom + 8), qRgb(255, 255, 255));
    // A click changes an input and leaves the run control, the busy state and the hidden graph
    // window as they were.
    EXPECT_EQ(fZRV->RunControl(), Before);
    EXPECT_FALSE(fSweepWindow->Busy());
    EXPECT_FALSE(fZRVG->isVisible());
}

// 100 prey alone growing at a > ln(10^10) / 20 for 20 years pass 10^12 animals: a from 1.2 on.
TEST_F(SweepWindow, SaysHowManyRunsGrewBeyondAnyHabitat) {
    Type(fZRV->edP0, QStringLiteral("0"));
    Type(fZRV->edQ0, QStringLiteral("0"));
    Sweep(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("11"));
    WaitForSweep();
    ASSERT_EQ(TWindowProbe::ShownSweep(fSweepWindow).Summaries.size(), 11u);
    // The values are 1.0, 1.1 and so on to 2.0. After 20 years 100 prey become about 3.6 * 10^11
    // at a = 1.1 and about 2.6 * 10^12 at a = 1.2, so the nine values from 1.2 to 2.0 pass the
    // limit.
    EXPECT_TRUE(fSweepWindow->stStatus->text().endsWith(
        QString::fromUtf8(" 9 of them grew beyond 10\u00b9\u00b2 animals, more than any habitat holds.")))
        << fSweepWindow->stStatus->text().toStdString();
    // A sweep that stays small says nothing of it.
    FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
    Sweep(QStringLiteral("g"), QStringLiteral("0.01"), QStringLiteral("0.03"), QStringLiteral("5"));
    WaitForSweep();
    EXPECT_TRUE(fSweepWindow->stStatus->text().endsWith(QStringLiteral("Click a value to use it.")))
        << fSweepWindow->stStatus->text().toStdString();
}

TEST_F(SweepWindow, SensitivityDrawsATornadoOfTheSevenRates) {
    // 150 per cent is refused with the same caption as a bad range, and the window stays idle.
    Type(fSweepWindow->edPercent, QStringLiteral("150"));
    Click(fSweepWindow->btSensitivity);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Invalid sweep"));
    EXPECT_FALSE(fSweepWindow->Busy());
    Type(fSweepWindow->edPercent, QStringLiteral("10"));
    Click(fSweepWindow->btSensitivity);
    EXPECT_TRUE(fSweepWindow->Busy());
    WaitForSweep();
    ASSERT_EQ(TWindowProbe::ShownKind(fSweepWindow), TSweepWindow::TShownKind::Sensitivity);
    const TSensitivity& s = TWindowProbe::ShownTornado(fSweepWindow).Sensitivity;
    // The base mean and one bar against single runs.
    TModelParameters p = fZRV->CurrentParameters();
    // Exact equality is meant: the base run of the analysis is the plain run of the main window's
    // inputs.
    EXPECT_EQ(s.BaseMean[2], SummarizeTrajectory(ComputeRun(p)).Species[2].Mean);
    const double Base = s.BaseMean[0];
    // g raised by the 10 per cent typed above, with the other inputs as they are.
    p.G = 0.02 * 1.1;
    // A bar holds the change of the mean against the base, not the mean itself.
    const double Raised = SummarizeTrajectory(ComputeRun(p)).Species[0].Mean - Base;
    // The bars are sorted by their effect, so the place of g is not known beforehand and it is
    // looked up by its rate.
    for (const TSensitivityBar& Bar : s.Bars[0]) {
        if (Bar.Rate == TInputField::G) {
            EXPECT_EQ(Bar.Raised, Raised);
        }
    }
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        ASSERT_EQ(s.Bars[k].size(), 7u);
        for (std::size_t i = 1; i < 7; ++i) {
            // A bar counts by its longer side, the larger of the two absolute changes. That size
            // may not grow from one bar to the next, which gives the tornado its shape.
            EXPECT_GE(std::max(std::abs(s.Bars[k][i - 1].Lowered), std::abs(s.Bars[k][i - 1].Raised)),
                      std::max(std::abs(s.Bars[k][i].Lowered), std::abs(s.Bars[k][i].Raised)));
        }
    }
}

TEST_F(SweepWindow, CopiesAndSavesTheShownPicture) {
    Sweep(QStringLiteral("g"), QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("6"));
    WaitForSweep();
    // QImage compares the format as well as the pixels, and the clipboard or the PNG reader may
    // return another one. Both sides are therefore brought to the same format first.
    const QImage Shown = TWindowProbe::ShownPicture(fSweepWindow).convertToFormat(QImage::Format_RGB32);
    // An image left by an earlier copy could otherwise pass for the new one.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(fSweepWindow, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), Shown);
    const QString Path = WorkDir.filePath(QStringLiteral("sweep.png"));
    // The answer has to be queued before the action, which asks for the file name while it is
    // being triggered.
    Dialogs.FileAnswers.push_back(Path);
    fSweepWindow->mSavePicture->trigger();
    EXPECT_EQ(QImage(Path).convertToFormat(QImage::Format_RGB32), Shown);
}

TEST_F(SweepWindow, ExportsOneRowPerValue) {
    Sweep(QStringLiteral("g"), QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("6"));
    WaitForSweep();
    const QString Path = WorkDir.filePath(QStringLiteral("sweep.csv"));
    Dialogs.FileAnswers.push_back(Path);
    fSweepWindow->mExportData->trigger();
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // The file ends with a line break, and skipping empty parts drops the empty piece after it.
    QStringList Lines = QString::fromUtf8(File.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // First the sweep and the inputs it held fixed, as "#" lines.
    ASSERT_EQ(Lines.size(), 3 + 7);
    EXPECT_EQ(Lines[0], QStringLiteral(
                            "# Zorvane sweep of g from 0.005 to 0.03 in 6 values; the other inputs held at"));
    EXPECT_EQ(Lines[1], QStringLiteral("# N0=100 P0=20 Q0=5 years=20"));
    EXPECT_EQ(Lines[2], QStringLiteral("# a=1 b=0.05 c=0.5 d=0.01 e=0.1 f=0.2 g=0.02"));
    // With the three "#" lines gone, Lines[0] is the header and Lines[n] the row of the n-th
    // value.
    Lines.erase(Lines.begin(), Lines.begin() + 3);
    EXPECT_TRUE(Lines[0].startsWith(
        QStringLiteral("g,mouse late minimum,mouse late maximum,mouse mean,mouse final")));
    // The swept value and four figures for each of three species: 1 + 3 * 4 = 13.
    EXPECT_EQ(Lines[1].split(QLatin1Char(',')).size(), 13);
    EXPECT_EQ(Lines[1].split(QLatin1Char(','))[0].toDouble(), 0.005);
    // The last column of the last row is the third species' final count. It must read back as the
    // very same double, so the export may not round it.
    EXPECT_EQ(Lines[6].split(QLatin1Char(','))[12].toDouble(),
              TWindowProbe::ShownSweep(fSweepWindow).Summaries[5].Species[2].Final);
}

} // namespace

// A sweep belongs to the inputs it swept: once another input changes, a click writes nothing and
// the status says why; the inputs back as they were, or only the swept one changed, it writes again.
TEST_F(SweepWindow, AClickOnASweepOfOtherInputsWritesNothing) {
    Sweep(QStringLiteral("g"), QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("6"));
    WaitForSweep();
    const TSweepPicture& Shown = TWindowProbe::ShownSweep(fSweepWindow);
    const TSweepAxes Axes = SweepAxes(QSize(900, 520), Shown);
    // Kept to show later that the status returns word for word when the inputs do.
    const QString Status = fSweepWindow->stStatus->text();
    // Clicks exactly at a value's place; the height of 200 merely has to lie within the picture.
    const auto ClickValue = [&](std::size_t Index) {
        QTest::mouseClick(fSweepWindow->imSweep, Qt::LeftButton, {},
                          QPoint(SweepX(Axes, Shown.Values[Index]), 200));
    };
    // The swept input itself may change: the sweep is still the one of these inputs.
    ClickValue(2);
    ASSERT_EQ(fZRV->edG->text(), LocaleNumberText(Shown.Values[2]));
    EXPECT_EQ(fSweepWindow->stStatus->text(), Status);

    Type(fZRV->edA, QStringLiteral("1.5"));
    EXPECT_TRUE(fSweepWindow->stStatus->text().startsWith(
        QStringLiteral("The main window's inputs have changed since this sweep")))
        << fSweepWindow->stStatus->text().toStdString();
    // Value 4 is about 0.025, but g has to stay at value 2, about 0.015, while a differs from the
    // sweep's.
    ClickValue(4);
    EXPECT_EQ(fZRV->edG->text(), LocaleNumberText(Shown.Values[2]));

    Type(fZRV->edA, QStringLiteral("1"));
    EXPECT_EQ(fSweepWindow->stStatus->text(), Status);
    ClickValue(4);
    EXPECT_EQ(fZRV->edG->text(), LocaleNumberText(Shown.Values[4]));
    // A period of other length is other inputs too.
    Type(fZRV->edEndTime, QStringLiteral("30"));
    ClickValue(1);
    EXPECT_EQ(fZRV->edG->text(), LocaleNumberText(Shown.Values[4]));
}
