// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures in words on the real windows: each picture's description follows the run, the zoom
// and the language, "Describe" shows it, and the main window's status row announces what changes
// during a run.
#include "gui_fixture.h"

#include "analysis/phase_window.h"
#include "analysis/sweep_window.h"
#include "common/window_probe.h"
#include "model/picture_description.h"
#include "window_waits.h"
#include "windows/zrv_graph.h"

#include <QAccessible>
#include <QDialog>
#include <QPlainTextEdit>

namespace {

// These tests drive the real windows as a user would, by typed inputs, buttons and menu commands,
// and compare the accessible descriptions that result with whole texts or their telling parts. The
// simulation does not wait for its timer: a test calls the tick handler itself, so the year shown
// depends only on the number of ticks. The first tick after Start shows year 0, so three ticks
// stand at year 2. A second fixture further down does the same for the sweep window, whose
// computation runs on after the click and has to be waited for or cancelled.
class PictureWords : public TGuiTest {
protected:
    // This override replaces the base fixture's SetUp, so it has to call that one itself, and
    // first. The empty samples.ini is written before StartWindows so that it is already there when
    // the windows open.
    void SetUp() override {
        TGuiTest::SetUp();
        WriteFile(QStringLiteral("samples.ini"), "");
        StartWindows();
    }

    // Sample 9 of the shipped file over 20 years: its falcons die out in year 13.1.
    static QStringList FalconsDieOut() {
        // The three names come first and the period in years last, in the order in which
        // FillInputs takes them.
        return {"mouse", "snake", "falcon", "150",  "20",  "10",   "0.6",
                "0.015", "0.4",   "0.004",  "0.02", "1.2", "0.02", "20"};
    }

    // Plays the run to its end, one tick a year; what the status row announced on each tick.
    QStringList PlayToTheEnd() {
        // The run must have been started before. With the pause button disabled the loop never
        // begins and the list stays empty, which the caller checks for.
        QStringList Said;
        // The pause button is enabled only while there is a run to pause, so its going grey marks
        // the end. The limit of 1000 ticks keeps a run that never ends from hanging the test; 20
        // years need far fewer.
        for (int Tick = 0; Tick < 1000 && fZRV->btPause->isEnabled(); ++Tick) {
            const QString Before = fZRV->edSimT->accessibleDescription();
            fZRV->tiLVTimer();
            // Only a change counts as an announcement. A tick that leaves the text alone adds
            // nothing, so a message that stays in the row for several years is listed once.
            if (fZRV->edSimT->accessibleDescription() != Before) {
                Said << fZRV->edSimT->accessibleDescription();
            }
        }
        return Said;
    }

    // Finds the open description box among the window's children, or gives nullptr, which callers
    // must check before using it. Hidden boxes are passed over, since a closed one may still be a
    // child of its window.
    static QDialog* DescriptionBox(QWidget* Window) {
        for (QDialog* Box : Window->findChildren<QDialog*>(QStringLiteral("dgDescription"))) {
            if (Box->isVisible()) {
                return Box;
            }
        }
        return nullptr;
    }
};

TEST_F(PictureWords, TheGraphsDescriptionFollowsTheRunAndTheZoom) {
    FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
    Click(fZRV->btGraph);
    const TModelParameters& Shown = fZRVG->ShownParameters();
    const TTrajectory& Run = fZRVG->ShownTrajectory();
    const QString Whole = fZRVG->imGraph->accessibleDescription();
    // The expected text is built from the run the window holds, over the whole period from year 0
    // to 20.
    EXPECT_EQ(Whole.toStdString(), RunDescription(Shown, Run, 0, 20, '.'));
    EXPECT_TRUE(Whole.startsWith("Population curves over 20 years. mouse: from 100,")) << Whole.toStdString();

    // The left half of the period: the description tells that part alone.
    fZRVG->imGraph->SetView({0, 0.5, 0, 1});
    const QString Zoomed = fZRVG->imGraph->accessibleDescription();
    EXPECT_TRUE(Zoomed.startsWith("Population curves from year 0 to year 10 of 20.")) << Zoomed.toStdString();
    // The view is given in shares of the picture, across first: 0 to 0.5 of 20 years is year 0 to
    // year 10.
    EXPECT_EQ(Zoomed.toStdString(), RunDescription(Shown, Run, 0, 10, '.'));

    fZRVG->imGraph->ResetView();
    EXPECT_EQ(fZRVG->imGraph->accessibleDescription(), Whole);

    // Another run, another description.
    FillInputs(FalconsDieOut());
    Click(fZRV->btGraph);
    const QString Next = fZRVG->imGraph->accessibleDescription();
    EXPECT_NE(Next, Whole);
    EXPECT_TRUE(Next.contains("falcon dies out in year 13.1.")) << Next.toStdString();
}

TEST_F(PictureWords, DescribeShowsThePicturesDescriptionAsText) {
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btGraph);
    QAction* Describe = nullptr;
    // The command is found by its English caption, so this works only while the windows show
    // English.
    for (QAction* Action : fZRVG->imGraph->actions()) {
        if (Action->text() == "Describe...") {
            Describe = Action;
        }
    }
    ASSERT_NE(Describe, nullptr);
    // After the graph's own commands, as every command beyond the original ones.
    EXPECT_EQ(fZRVG->imGraph->actions().back(), Describe);
    Describe->trigger();
    // The test goes on while the box is open, so trigger() must return without waiting for it to
    // be closed.
    QDialog* Box = DescriptionBox(fZRVG);
    ASSERT_NE(Box, nullptr);
    auto* Text = Box->findChild<QPlainTextEdit*>();
    ASSERT_NE(Text, nullptr);
    EXPECT_TRUE(Text->isReadOnly());
    EXPECT_EQ(Text->toPlainText(), fZRVG->imGraph->accessibleDescription());
    EXPECT_EQ(Box->windowTitle(), "Graph of the run");
    Box->close();

    fZRVG->mPhasePlane->trigger();
    QAction* PhaseDescribe = nullptr;
    for (QAction* Action : fPhaseWindow->imPhase->actions()) {
        if (Action->text() == "Describe...") {
            PhaseDescribe = Action;
        }
    }
    ASSERT_NE(PhaseDescribe, nullptr);
    PhaseDescribe->trigger();
    QDialog* PhaseBox = DescriptionBox(fPhaseWindow);
    ASSERT_NE(PhaseBox, nullptr);
    EXPECT_EQ(PhaseBox->findChild<QPlainTextEdit*>()->toPlainText(),
              fPhaseWindow->imPhase->accessibleDescription());
    EXPECT_TRUE(fPhaseWindow->imPhase->accessibleDescription().startsWith(
        "Phase plane of mouse across and snake up: the orbit runs from"))
        << fPhaseWindow->imPhase->accessibleDescription().toStdString();
}

TEST_F(PictureWords, ThePhasePlanesDescriptionFollowsItsZoom) {
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btGraph);
    fZRVG->mPhasePlane->trigger();
    const QString Whole = fPhaseWindow->imPhase->accessibleDescription();
    // The first argument picks the panel, here the left one with mouse and snake; the shares then
    // cut out a part of it.
    fPhaseWindow->imPhase->SetView(0, {0.25, 0.5, 0.25, 0.5});
    const QString Zoomed = fPhaseWindow->imPhase->accessibleDescription();
    EXPECT_TRUE(Zoomed.startsWith("Phase plane of mouse across and snake up, zoomed to "))
        << Zoomed.toStdString();
    // The right panel is still whole.
    EXPECT_TRUE(Zoomed.contains("Phase plane of snake across and falcon up: the orbit runs from"))
        << Zoomed.toStdString();
    EXPECT_TRUE(Zoomed.endsWith(fPhaseWindow->stReadout->text())) << Zoomed.toStdString();
    fPhaseWindow->imPhase->ResetView();
    EXPECT_EQ(fPhaseWindow->imPhase->accessibleDescription(), Whole);
}

TEST_F(PictureWords, TheDescriptionsSpeakTheLanguageShown) {
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btGraph);
    const QString English = fZRVG->imGraph->accessibleDescription();
    SwitchLanguage(QStringLiteral("de"));
    const QString German = fZRVG->imGraph->accessibleDescription();
    // The German text is kept before switching back, because the last check needs the windows in
    // English again. No new run is computed in between: the description changes with the language
    // alone.
    SwitchLanguage(QStringLiteral("en"));
    // The species names are the user's input and stay untranslated.
    EXPECT_TRUE(German.startsWith("Populationskurven über 5 Jahre. mouse: ab 100, am wenigsten"))
        << German.toStdString();
    EXPECT_EQ(fZRVG->imGraph->accessibleDescription(), English);
}

TEST_F(PictureWords, TheHabitatIsDescribedYearByYear) {
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btStart);
    // Three ticks show the years 0, 1 and 2.
    fZRV->tiLVTimer();
    fZRV->tiLVTimer();
    fZRV->tiLVTimer();
    const QString Described = fZRV->shSimulation->accessibleDescription();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(fZRV->shSimulation)->role(), QAccessible::Graphic);
    EXPECT_TRUE(Described.startsWith("The habitat in year 2 of 5. mouse: " + fZRV->edSimN->text() +
                                     " animals, shown by"))
        << Described.toStdString();
    EXPECT_TRUE(Described.contains("falcon: " + fZRV->edSimQ->text() + " animals"))
        << Described.toStdString();
    // Its context menu describes it too.
    ASSERT_FALSE(fZRV->shSimulation->actions().isEmpty());
    fZRV->shSimulation->actions().back()->trigger();
    QDialog* Box = DescriptionBox(fZRV);
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->findChild<QPlainTextEdit*>()->toPlainText(), Described);
    Box->close();
}

TEST_F(PictureWords, TheStatusRowAnnouncesTheRunAndAFalconThatDiesOutOnce) {
    FillInputs(FalconsDieOut());
    Click(fZRV->btStart);
    // This message is there before the first tick, so PlayToTheEnd does not list it.
    EXPECT_EQ(fZRV->edSimT->accessibleDescription(), "Run started: 20 years.");
    const QStringList Said = PlayToTheEnd();
    ASSERT_FALSE(Said.isEmpty());
    EXPECT_EQ(Said.filter("falcon died out in year 13.1.").size(), 1) << Said.join('|').toStdString();
    // The wider filter also catches other species and other years: together with the line above it
    // shows that the falcon's message is the only one of its kind.
    EXPECT_EQ(Said.filter("died out").size(), 1) << Said.join('|').toStdString();
    EXPECT_TRUE(
        Said.back().startsWith("Run ended after 20 years: mouse " + fZRV->edSimN->text() + ", snake "))
        << Said.back().toStdString();
}

TEST_F(PictureWords, PauseAndStopAreAnnouncedWithTheYear) {
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btStart);
    fZRV->tiLVTimer();
    fZRV->tiLVTimer();
    fZRV->tiLVTimer();
    Click(fZRV->btPause);
    EXPECT_EQ(fZRV->edSimT->accessibleDescription(), "Run paused in year 2: mouse " + fZRV->edSimN->text() +
                                                         ", snake " + fZRV->edSimP->text() + ", falcon " +
                                                         fZRV->edSimQ->text() + ".");
    // The same button pauses and resumes, as btStart below both starts a run and stops it.
    Click(fZRV->btPause);
    EXPECT_EQ(fZRV->edSimT->accessibleDescription(), "Run resumed in year 2.");
    Click(fZRV->btStart);
    EXPECT_EQ(fZRV->edSimT->accessibleDescription(), "Run stopped in year 2.");

    // File > New stops a run too, and empties the habitat of its description.
    fZRV->mFileNew->trigger();
    // The run had already been stopped, so the command leaves the earlier message standing.
    EXPECT_EQ(fZRV->edSimT->accessibleDescription(), "Run stopped in year 2.");
    Click(fZRV->btStart);
    // Two ticks bring the new run to year 1. Its stop message then differs from the "year 2" still
    // left from before, so a stale text cannot pass the check.
    fZRV->tiLVTimer();
    fZRV->tiLVTimer();
    EXPECT_TRUE(fZRV->shSimulation->accessibleDescription().startsWith("The habitat in year 1 of 5."));
    fZRV->mFileNew->trigger();
    EXPECT_EQ(fZRV->edSimT->accessibleDescription(), "Run stopped in year 1.");
    EXPECT_EQ(fZRV->shSimulation->accessibleDescription(), "The animals of the year shown");
}

} // namespace

namespace {

class PictureWordsSweep : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        FillInputs(ThreeSpeciesInputs(QStringLiteral("20")));
        fZRV->mAnalysisSweep->trigger();
    }
    // Fills in the form and starts the computation, but does not wait for it: on return it may
    // still be running, and the caller either waits or cancels.
    void Sweep(const QString& Input, const QString& From, const QString& To, const QString& Count) {
        fSweepWindow->coInput->setCurrentText(Input);
        Type(fSweepWindow->edFrom, From);
        Type(fSweepWindow->edTo, To);
        Type(fSweepWindow->edCount, Count);
        Click(fSweepWindow->btRun);
    }
};

// The sweep's picture says where each species dies out along the values it shows, and its status
// line announces the computation's start, end and cancelling.
TEST_F(PictureWordsSweep, TheSweepIsDescribedAndItsOutcomesAnnounced) {
    Sweep(QStringLiteral("g"), QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("26"));
    // Read before waiting, so this is the message about the start; the same comparison after
    // WaitForSweep covers the one about the end.
    EXPECT_EQ(fSweepWindow->stStatus->accessibleDescription(), fSweepWindow->stStatus->text());
    WaitForSweep();
    ASSERT_FALSE(fSweepWindow->Busy());
    EXPECT_EQ(fSweepWindow->stStatus->accessibleDescription(), fSweepWindow->stStatus->text());
    const TSweepPicture& Shown = TWindowProbe::ShownSweep(fSweepWindow);
    const QString Described = fSweepWindow->imSweep->accessibleDescription();
    // The window adds its hint about clicking to the model's description, so the expected text
    // does too.
    EXPECT_EQ(Described.toStdString(),
              SweepDescription(Shown.Values, Shown.Summaries, "g", Shown.Present, Shown.Names, '.') +
                  " Click a value to put it into the main window.");
    EXPECT_TRUE(Described.startsWith("Sweep of g from 0.005 to 0.03 in 26 runs. mouse "))
        << Described.toStdString();

    // Zoomed on its right half, it tells the values shown there.
    fSweepWindow->imSweep->SetView({0.5, 1, 0, 1});
    EXPECT_NE(fSweepWindow->imSweep->accessibleDescription(), Described);
    // The space after the number makes this match only a range that starts at exactly 0.005, and
    // not a longer number with the same first digits.
    EXPECT_FALSE(fSweepWindow->imSweep->accessibleDescription().contains("from 0.005 "))
        << fSweepWindow->imSweep->accessibleDescription().toStdString();

    // A thousand runs over 1000 years instead of 26 over 20 keep the computation going long enough
    // to be cancelled. Had it finished first, the ASSERT on Busy() would end the test before the
    // click on Cancel.
    Type(fZRV->edEndTime, QStringLiteral("1000"));
    Sweep(QStringLiteral("g"), QStringLiteral("0.005"), QStringLiteral("0.03"), QStringLiteral("1000"));
    ASSERT_TRUE(fSweepWindow->Busy());
    Click(fSweepWindow->btCancel);
    EXPECT_EQ(fSweepWindow->stStatus->accessibleDescription(), "Cancelled.");
}

} // namespace
