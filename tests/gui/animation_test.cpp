// SPDX-License-Identifier: GPL-3.0-or-later
// The habitat animation on the real main window: preparing a run, its ticks, its pictures.
#include "gui_fixture.h"

#include "app_windows.h"
#include "frame/wait_cursor.h"
#include "model/random_source.h"

#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <cmath>

namespace {

// Rates under which all three species decline from the first step, so each maximum is its initial value.
QStringList DecliningInputs(const QString& N0, const QString& P0, const QString& Q0) {
    // The fourteen values go into the input fields in order: three names, three initial
    // populations, seven coefficients, then the end time in years. With maxima equal to the
    // initial values, a test can work out the expected picture counts straight from N0, P0 and Q0.
    return {"mouse", "snake", "falcon", N0,      P0,  Q0,      "0.01",
            "0.01",  "0.5",   "0.0001", "0.001", "1", "0.001", "5"};
}

// Species 1 grows by one animal in the first year and then holds; species 2 is absent; species 3 dies out.
QStringList GrowHoldAndDieOutInputs() {
    // The start of 10.4 lets a slow rate cross a rounding border once: 10.4 * e^0.01 is about
    // 10.50 and shows as 11, and after five years it is about 10.93, still 11. Species 3 falls to
    // e^-5, about 0.007, within the first year.
    return {"mouse", "snake", "falcon", "10.4", "0", "1", "0.01", "", "", "", "", "5", "", "5"};
}

// Positions come out in list order. As the visible pictures are the first ones of the list, entry
// j here belongs to picture j, which lets the tests compare two results index by index.
std::vector<QPoint> VisiblePositions(const TAnimalImages& Pictures) {
    std::vector<QPoint> Positions;
    for (QLabel* Picture : Pictures) {
        if (Picture->isVisible()) {
            Positions.push_back(Picture->pos());
        }
    }
    return Positions;
}

std::int32_t VisibleCount(const TAnimalImages& Pictures) {
    return static_cast<std::int32_t>(VisiblePositions(Pictures).size());
}

// The visible pictures are the first ones of the list, as many as the run counts as shown.
void ExpectFirstShown(const TAnimalImages& Pictures, std::int32_t Shown) {
    // Goes through the whole list, so a gap among the first pictures or a visible one past the
    // count fails too. Comparing the two totals would miss a hidden picture made up for by a later
    // visible one.
    for (std::size_t j = 0; j < Pictures.size(); ++j) {
        EXPECT_EQ(Pictures[j]->isVisible(), static_cast<std::int32_t>(j) < Shown) << "picture " << j;
    }
}

// The expected text of a population field: the nearest whole number, except that anything above
// 0.05 that would round to 0 shows as 1. So 0.3 gives "1" and 0.007 gives "0".
QString WholeText(double Value) {
    const double Rounded = std::nearbyint(Value);
    // The 64-bit type is needed for populations such as 5e9, which do not fit into 32 bits.
    return QString::number(static_cast<qlonglong>(Rounded == 0 && Value > 0.05 ? 1 : Rounded));
}

QColor Background(QLineEdit* Field) {
    return Field->palette().color(QPalette::Base);
}
// Asks the application, not the field, for the colour, so the result does not follow a palette set
// on the field itself. Tests compare it with Background to see that a highlight has been taken
// away.
QColor DefaultBackground(QLineEdit* Field) {
    return QApplication::palette(Field).color(QPalette::Base);
}

const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);

// Fixture with the application windows started anew for each test. Most tests call tiLVTimer()
// themselves, one call per year: the timer of a run is active as well, but it fires only when
// events are processed, so the direct calls decide which year is shown.
class Animation : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
    }

    void Start(const QStringList& Inputs) {
        FillInputs(Inputs);
        Click(fZRV->btStart);
    }

    // Asks for both signs of a run, the button text and the active timer, so a run ended in only
    // one of them does not count as running.
    bool Running() const { return fZRV->btStart->text() == "Stop" && fZRV->tiLV->isActive(); }

    // Gives the window's own list, not a copy, so a later Start changes what the reference shows.
    // Species must be 0, 1 or 2, as it indexes the array directly.
    const TAnimalImages& Pictures(std::size_t Species) const {
        const TAnimalImages* Lists[] = {&fZRV->PicturesOf(0), &fZRV->PicturesOf(1), &fZRV->PicturesOf(2)};
        return *Lists[Species];
    }

    // Every visible picture of every species, in list order, after each of Ticks ticks.
    std::vector<QPoint> PositionsOverTicks(int Ticks) {
        // All positions go into one flat sequence. A different number of visible pictures in any
        // tick shifts or lengthens it, so comparing two sequences compares the counts as well as
        // the places.
        std::vector<QPoint> All;
        for (int Tick = 0; Tick < Ticks; ++Tick) {
            fZRV->tiLVTimer();
            for (std::size_t s = 0; s < 3; ++s) {
                const std::vector<QPoint> Positions = VisiblePositions(Pictures(s));
                All.insert(All.end(), Positions.begin(), Positions.end());
            }
        }
        return All;
    }
};

TEST_F(Animation, PictureCountsFollowTheMaxima) {
    // 800 animals come down to 752 pictures in about the ratio 4:3:1, while 750 animals get one
    // picture each. In the last case 750.6 animals get 753 pictures, so a species can have one
    // more picture than animals: 301 for 300.
    const struct {
        const char *N0, *P0, *Q0;
        TSpeciesCounts Counts;
    } Cases[] = {
        {"400", "300", "100", {376, 282, 94}},
        {"250", "250", "250", {250, 250, 250}},
        {"300", "300", "150.6", {301, 301, 151}},
    };
    for (const auto& Case : Cases) {
        // Ends the run of the previous case. While it goes on the button reads "Stop", and the
        // click in Start would not begin a new one.
        fZRV->mFileNew->trigger();
        Start(DecliningInputs(Case.N0, Case.P0, Case.Q0));
        ASSERT_TRUE(Running()) << Case.N0;
        EXPECT_EQ(fZRV->CurrentRun().Maximum,
                  (TSpeciesReals{fZRV->CurrentParameters().N0, fZRV->CurrentParameters().P0,
                                 fZRV->CurrentParameters().Q0}));
        EXPECT_EQ(fZRV->CurrentRun().PictureCount, Case.Counts) << Case.N0;
        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_EQ(static_cast<std::int32_t>(Pictures(s).size()), Case.Counts[s])
                << Case.N0 << " species " << s;
            // Start makes the pictures hidden; the first tick is what shows them.
            EXPECT_EQ(VisibleCount(Pictures(s)), 0);
        }
    }
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(Animation, PicturesCopyTheirSourceAndLieAboveTheHabitatInSpeciesOrder) {
    Start(DecliningInputs("20", "10", "5"));
    ASSERT_TRUE(Running());
    QLabel* const Sources[] = {fZRV->imgSpecies1, fZRV->imgSpecies2, fZRV->imgSpecies3};
    // Taken after Start, so that the list already holds the new pictures.
    const QObjectList Stack = fZRV->centralWidget()->children();
    // Begins at the habitat and is not reset between species. One rising sequence thus proves that
    // the pictures lie above the habitat, in list order, and each species above the one before.
    int Previous = static_cast<int>(Stack.indexOf(fZRV->shSimulation));
    for (std::size_t s = 0; s < 3; ++s) {
        ASSERT_FALSE(Pictures(s).empty());
        for (QLabel* Picture : Pictures(s)) {
            EXPECT_EQ(Picture->parentWidget(), fZRV->centralWidget());
            EXPECT_EQ(Picture->size(), Sources[s]->size());
            // Compared as images because QPixmap has no comparison of its contents.
            EXPECT_EQ(Picture->pixmap().toImage(), Sources[s]->pixmap().toImage());
            // Later in the list of children is higher in the stack.
            const int Place = static_cast<int>(Stack.indexOf(Picture));
            EXPECT_GT(Place, Previous);
            Previous = Place;
        }
    }
}

TEST_F(Animation, InitialPopulationBelowOneIsRefusedBeforeAnyComputation) {
    // 0.999 would round to 1, so its refusal shows that the limit applies to the value as entered,
    // not to the rounded one.
    for (const char* N0 : {"0.5", "0.999"}) {
        Dialogs.Messages.clear();
        Start(DecliningInputs(N0, "10", "5"));
        ASSERT_EQ(Dialogs.Messages.size(), 1u) << N0;
        EXPECT_EQ(Dialogs.Messages[0].Caption, "Graphics problem");
        EXPECT_EQ(Dialogs.Messages[0].Text,
                  "Initial number of all species must be >= 1 for proper graphical simulation!");
        EXPECT_EQ(Dialogs.Messages[0].Kind, TMessageKind::Error);
        // No run was planned: the window still holds none.
        EXPECT_EQ(fZRV->CurrentRun().Points, 0);
        EXPECT_TRUE(fZRV->CurrentRun().Trajectory.N.empty());
        EXPECT_EQ(fZRV->btStart->text(), "Start");
        EXPECT_FALSE(fZRV->btPause->isEnabled());
        EXPECT_FALSE(fZRV->tiLV->isActive());
    }
}

TEST_F(Animation, TooManyAnimalsKeepsThePreviousRunsPicturesHidden) {
    Start(DecliningInputs("250", "250", "250"));
    fZRV->tiLVTimer();
    ASSERT_EQ(VisibleCount(fZRV->PicturesOf(0)), 250);
    fZRV->mFileNew->trigger();
    // A QPointer turns null when its label is deleted, so it tells later whether the refused Start
    // destroyed the old pictures or left them alone.
    const QPointer<QLabel> First = fZRV->PicturesOf(0).front();
    // Species 1 alone grows from 1 to about 22,000: its 753 pictures give its start Round(0.03) = 0.
    Start({"mouse", "", "", "1", "0", "0", "1", "", "", "", "", "", "", "10"});
    // The single-species notice does not stop the start; the refusal comes after it, from the
    // planning of the pictures.
    ASSERT_EQ(Dialogs.Messages.size(), 2u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, "Single species model");
    EXPECT_EQ(Dialogs.Messages[1].Caption, "Graphics problem");
    EXPECT_EQ(Dialogs.Messages[1].Text, "To many animals for proper graphical simulation!");
    // The refused run replaced nothing: the previous run's plan is still the window's.
    EXPECT_EQ(fZRV->CurrentRun().PictureCount, (TSpeciesCounts{250, 250, 250}));
    EXPECT_FALSE(First.isNull());
    EXPECT_EQ(fZRV->PicturesOf(0).size(), 250u);
    EXPECT_EQ(VisibleCount(fZRV->PicturesOf(0)), 0);
    EXPECT_EQ(fZRV->btStart->text(), "Start");
    EXPECT_TRUE(fZRV->btStart->isEnabled());
    EXPECT_FALSE(fZRV->tiLV->isActive());
}

TEST_F(Animation, OverflowingRunIsRefusedBeforeAnyPictureIsMade) {
    // 10 * e^(200t) passes the largest double, about 1.8e308, after some 3.5 years. That is within
    // the five years asked for and gives the "after 3." expected below.
    Start({"mouse", "", "", "10", "0", "0", "200", "", "", "", "", "", "", "5"});
    ASSERT_EQ(Dialogs.Messages.size(), 2u);
    EXPECT_EQ(Dialogs.Messages[1].Caption, "Invalid parameters");
    EXPECT_TRUE(Dialogs.Messages[1].Text.contains("shorter time period"));
    // It names what overflowed and when.
    EXPECT_TRUE(
        Dialogs.Messages[1].Text.startsWith("The population of mouse grows beyond what the program can "
                                            "compute after 3."))
        << Dialogs.Messages[1].Text.toStdString();
    EXPECT_TRUE(fZRV->PicturesOf(0).empty());
    EXPECT_EQ(fZRV->btStart->text(), "Start");
    EXPECT_FALSE(fZRV->tiLV->isActive());
}

TEST_F(Animation, TicksShowYearsPopulationsAndChanges) {
    Start(GrowHoldAndDieOutInputs());
    ASSERT_TRUE(Running());
    const TTrajectory& Run = fZRV->CurrentRun().Trajectory;

    fZRV->tiLVTimer(); // year 0: populations only
    EXPECT_EQ(fZRV->edSimN->text(), "10");
    EXPECT_EQ(fZRV->edSimP->text(), "-----");
    EXPECT_EQ(fZRV->edSimQ->text(), "1");
    for (QLineEdit* Field : {fZRV->edSimT, fZRV->edSimND, fZRV->edSimPD, fZRV->edSimQD}) {
        EXPECT_TRUE(Field->text().isEmpty());
    }
    EXPECT_EQ(VisibleCount(fZRV->PicturesOf(0)), 10);
    EXPECT_EQ(VisibleCount(fZRV->PicturesOf(2)), 1);

    fZRV->tiLVTimer(); // year 1: the first changes
    EXPECT_EQ(fZRV->edSimT->text(), "1");
    // A trajectory holds 240 steps per year with year 0 at index 0, so year 1 is at 240 and year 5
    // at 1200. The literal "11" below checks the same field without relying on WholeText.
    EXPECT_EQ(fZRV->edSimN->text(), WholeText(Run.N[240]));
    EXPECT_EQ(fZRV->edSimN->text(), "11");
    EXPECT_EQ(fZRV->edSimND->text(), "+1");
    EXPECT_EQ(Background(fZRV->edSimND), Lime);
    EXPECT_EQ(fZRV->edSimPD->text(), "-----");
    EXPECT_EQ(Background(fZRV->edSimPD), DefaultBackground(fZRV->edSimPD));
    // About 0.007 animals are left, below the 0.05 up to which a remainder counts as none.
    EXPECT_EQ(fZRV->edSimQ->text(), "0");
    EXPECT_EQ(fZRV->edSimQD->text(), "-1");
    EXPECT_EQ(Background(fZRV->edSimQD), Red);
    EXPECT_EQ(VisibleCount(fZRV->PicturesOf(0)), 11);
    EXPECT_EQ(VisibleCount(fZRV->PicturesOf(2)), 0);

    for (const char* Year : {"2", "3", "4"}) {
        fZRV->tiLVTimer(); // no change: "±0" on the colour of the last change; died out: empty
        EXPECT_EQ(fZRV->edSimT->text(), Year);
        EXPECT_EQ(fZRV->edSimN->text(), "11");
        EXPECT_EQ(fZRV->edSimND->text(), QString::fromUtf8("\u00b10"));
        EXPECT_EQ(Background(fZRV->edSimND), Lime);
        EXPECT_TRUE(fZRV->edSimQD->text().isEmpty());
        EXPECT_EQ(Background(fZRV->edSimQD), DefaultBackground(fZRV->edSimQD));
    }

    fZRV->tiLVTimer(); // the last year clears the changes
    EXPECT_EQ(fZRV->edSimT->text(), "5");
    EXPECT_EQ(fZRV->edSimN->text(), WholeText(Run.N[1200]));
    EXPECT_TRUE(fZRV->edSimND->text().isEmpty());
    EXPECT_EQ(Background(fZRV->edSimND), DefaultBackground(fZRV->edSimND));
    EXPECT_EQ(fZRV->edSimPD->text(), "-----");
    EXPECT_TRUE(fZRV->edSimQD->text().isEmpty());
    // Showing the last year does not end the run. Five years take six ticks, for years 0 to 5, and
    // one more to finish.
    EXPECT_TRUE(Running());

    fZRV->tiLVTimer(); // the seventh tick ends the run and leaves everything shown
    EXPECT_EQ(fZRV->btStart->text(), "Start");
    // A finished run leaves Start disabled, unlike a refused one, which leaves it enabled.
    // TheRealTimerRunsTheWholeRun waits for this as its sign of the end.
    EXPECT_FALSE(fZRV->btStart->isEnabled());
    EXPECT_EQ(fZRV->btPause->text(), "Pause");
    EXPECT_FALSE(fZRV->btPause->isEnabled());
    EXPECT_FALSE(fZRV->tiLV->isActive());
    EXPECT_EQ(fZRV->edSimT->text(), "5");
    EXPECT_EQ(VisibleCount(fZRV->PicturesOf(0)), 11);
}

TEST_F(Animation, AnAbsentFirstSpeciesShowsDashes) {
    Start({"mouse", "snake", "falcon", "0", "20", "5", "", "", "0.5", "", "0.01", "0.2", "0.02", "5"});
    ASSERT_TRUE(Running());
    fZRV->tiLVTimer();
    EXPECT_EQ(fZRV->edSimN->text(), "-----");
    // Year 0 has no change to show, so even an absent species has an empty field here; its dashes
    // come with the second tick.
    EXPECT_TRUE(fZRV->edSimND->text().isEmpty());
    EXPECT_EQ(fZRV->edSimP->text(), "20");
    EXPECT_TRUE(fZRV->PicturesOf(0).empty());
    fZRV->tiLVTimer();
    EXPECT_EQ(fZRV->edSimND->text(), "-----");
}

TEST_F(Animation, PopulationsBeyondTheThirtyTwoBitRangeShowInFull) {
    fZRV->mSettingsNoWarnings->trigger();
    Start({"mouse", "", "", "5e9", "0", "0", "0.01", "", "", "", "", "", "", "5"});
    ASSERT_TRUE(Running());
    fZRV->tiLVTimer();
    EXPECT_EQ(fZRV->edSimN->text(), "5000000000");
    fZRV->tiLVTimer();
    EXPECT_EQ(fZRV->edSimN->text(), WholeText(fZRV->CurrentRun().Trajectory.N[240]));
    // The change is the difference of the two whole numbers on show, here about 50 million, and
    // must also be computed in 64 bits.
    EXPECT_EQ(fZRV->edSimND->text(), "+" + QString::number(fZRV->edSimN->text().toLongLong() - 5000000000LL));
    EXPECT_EQ(VisibleCount(fZRV->PicturesOf(0)), fZRV->CurrentRun().ShownCount[0]);
}

TEST_F(Animation, PicturesStayInsideTheHabitatAndFollowTheirTargets) {
    for (bool Alternate : {false, true}) {
        fZRV->mFileNew->trigger();
        if (Alternate) {
            fZRV->mSettingsPics->trigger();
        }
        Start(ThreeSpeciesInputs("20"));
        ASSERT_TRUE(Running());
        // Within the habitat with at least 4 pixels left and above, 11 right and below.
        const QRect Habitat = fZRV->shSimulation->geometry();
        // The 15 is the 4 pixels on the near side plus the 11 on the far side. In a habitat 500
        // wide, the allowed columns are 4 to 488, which leaves 489 to 499 free.
        const QRect Allowed(Habitat.left() + 4, Habitat.top() + 4, Habitat.width() - 15,
                            Habitat.height() - 15);
        // The checks also run after the tick that ends the run, since that tick leaves the
        // pictures shown.
        while (Running()) {
            fZRV->tiLVTimer();
            for (std::size_t s = 0; s < 3; ++s) {
                ExpectFirstShown(Pictures(s), fZRV->CurrentRun().ShownCount[s]);
                for (QLabel* Picture : Pictures(s)) {
                    if (Picture->isVisible()) {
                        EXPECT_TRUE(Allowed.contains(Picture->geometry())) << Alternate << " " << s;
                    }
                }
            }
        }
    }
}

TEST_F(Animation, AFallHidesTheLastPicturesAndARiseShowsThemElsewhere) {
    Start(ThreeSpeciesInputs("20"));
    std::vector<std::vector<QPoint>> Before(3);
    // Before holds the places of the previous tick only. LastSeen keeps the latest place of every
    // picture shown so far, also while it is hidden, so that a return can be compared with where
    // the picture was.
    std::vector<std::vector<QPoint>> LastSeen(3);
    int Falls = 0, RisesAfterAFall = 0, Moved = 0;
    std::vector<bool> HasFallen(3, false);
    while (Running()) {
        fZRV->tiLVTimer();
        for (std::size_t s = 0; s < 3; ++s) {
            const std::vector<QPoint> After = VisiblePositions(Pictures(s));
            const std::size_t Kept = std::min(Before[s].size(), After.size());
            // Pictures visible both before and after a tick must not move, whatever the change in
            // number.
            for (std::size_t j = 0; j < Kept; ++j) {
                EXPECT_EQ(After[j], Before[s][j]) << "species " << s << " picture " << j;
            }
            if (After.size() < Before[s].size()) {
                ++Falls;
                HasFallen[s] = true;
            } else if (After.size() > Before[s].size() && HasFallen[s]) {
                ++RisesAfterAFall;
                // Covers the pictures that have just come back. If 10 were shown, then 7, then 9,
                // Kept is 7 and pictures 7 and 8 are compared with their places from before the
                // fall. Pictures beyond LastSeen appear for the first time and have no earlier
                // place.
                for (std::size_t j = Kept; j < After.size() && j < LastSeen[s].size(); ++j) {
                    Moved += After[j] != LastSeen[s][j];
                }
            }
            // Done after the comparison above, which needs the old places. Entries past the
            // current count stay as they are for a later rise.
            for (std::size_t j = 0; j < After.size(); ++j) {
                if (j >= LastSeen[s].size()) {
                    LastSeen[s].push_back(After[j]);
                }
                LastSeen[s][j] = After[j];
            }
            Before[s] = After;
        }
    }
    // Without these three checks the test would pass on a run in which nothing falls or returns.
    // One moved picture is enough, because a random new place may happen to equal the old one.
    EXPECT_GT(Falls, 0);
    EXPECT_GT(RisesAfterAFall, 0);
    EXPECT_GT(Moved, 0);
}

TEST_F(Animation, TheSameRunsAfterARestartPlaceTheirPicturesIdentically) {
    // Two runs in a row, so the comparison also covers a second run that goes on from the random
    // state left by the first.
    const auto Sequence = [this] {
        Start(ThreeSpeciesInputs("5"));
        std::vector<QPoint> Positions = PositionsOverTicks(4);
        fZRV->mFileNew->trigger();
        Start(DecliningInputs("40", "30", "10"));
        const std::vector<QPoint> Second = PositionsOverTicks(3);
        Positions.insert(Positions.end(), Second.begin(), Second.end());
        return Positions;
    };
    const std::vector<QPoint> FirstStart = Sequence();
    DestroyApplicationWindows();
    WindowsStarted = false;
    // The random source must go back to its beginning before the second sequence draws from it;
    // otherwise it would carry on where the first ended and give other places.
    RestartRandom();
    StartWindows();
    const std::vector<QPoint> SecondStart = Sequence();
    // Two empty or nearly empty sequences would also be equal, so the comparison needs enough
    // positions to mean something.
    ASSERT_GT(FirstStart.size(), 100u);
    EXPECT_EQ(FirstStart, SecondStart);
    // Scattered, not piled up.
    EXPECT_NE(FirstStart.front(), FirstStart[FirstStart.size() / 2]);
}

TEST_F(Animation, ARunGoesOnWithItsOwnCopyWhenTheWindowsStateIsRewritten) {
    Start(DecliningInputs("40", "30", "10"));
    fZRV->tiLVTimer();
    fZRV->tiLVTimer();
    const TTrajectory& Run = fZRV->CurrentRun().Trajectory;
    // Values are copied out for years 2, 3 and 5 before anything is rewritten. Read through Run
    // later, they would change along with the run and hide the very fault looked for.
    const std::vector<double> Expected = {Run.N[480], Run.N[720], Run.N[1200]};
    // A Graph of other inputs, then one whose read fails, rewrite the window's parameter set.
    FillInputs(DecliningInputs("90", "10", "5"));
    Click(fZRV->btGraph);
    ASSERT_EQ(fZRV->CurrentParameters().N0, 90);
    Type(fZRV->edEndTime, "1");
    Click(fZRV->btGraph);
    // The window's set now says one year, yet the run must go on to its own fifth. Two ticks have
    // shown years 0 and 1, so the next one shows year 2.
    ASSERT_EQ(fZRV->CurrentParameters().Years, 1);
    fZRV->tiLVTimer();
    EXPECT_EQ(fZRV->edSimN->text(), WholeText(Expected[0]));
    fZRV->tiLVTimer();
    EXPECT_EQ(fZRV->edSimN->text(), WholeText(Expected[1]));
    fZRV->tiLVTimer();
    fZRV->tiLVTimer();
    EXPECT_EQ(fZRV->edSimT->text(), "5");
    EXPECT_EQ(fZRV->edSimN->text(), WholeText(Expected[2]));
    EXPECT_TRUE(Running());
    fZRV->tiLVTimer();
    EXPECT_FALSE(Running());
}

// What the screen shows is what the window paints, however many pictures come or go at once: a large
// fall, New and the next Start hold the window's repaints meanwhile and must give them back.
TEST_F(Animation, TheScreenShowsThePicturesAfterManyComeOrGoAtOnce) {
    const auto ExpectScreenShowsWindow = [](const char* After) {
        // Lets pending repaints reach the screen first. grab() then paints the window afresh,
        // while grabWindow() reads what is on the screen, so a repaint still held back shows up as
        // a difference. Both are converted to one format to compare pixels only.
        QCoreApplication::processEvents();
        const QImage Painted = fZRV->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage Shown =
            fZRV->screen()->grabWindow(fZRV->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(Shown, Painted) << "after " << After;
    };
    // The top predator falls from 151 pictures to about 55 in the first year.
    Start(DecliningInputs("300", "300", "150.6"));
    // The years come from the calls below alone: the events let through for the repaints would
    // otherwise also let the run's own timer show a year of its own.
    fZRV->tiLV->stop();
    ExpectScreenShowsWindow("Start");
    fZRV->tiLVTimer();
    ASSERT_EQ(VisibleCount(Pictures(2)), 151);
    ExpectScreenShowsWindow("year 0");
    fZRV->tiLVTimer();
    // Makes sure that more than 32 pictures went in this single tick, so that the comparison below
    // really follows a large fall.
    ASSERT_LT(VisibleCount(Pictures(2)), 151 - 32);
    ExpectScreenShowsWindow("a fall of the top predator");
    fZRV->mFileNew->trigger();
    ExpectScreenShowsWindow("New");
    Start(DecliningInputs("40", "30", "10"));
    fZRV->tiLVTimer();
    ExpectScreenShowsWindow("the next Start and its year 0");
}

TEST_F(Animation, NewHidesThePicturesAndTheNextStartReplacesThem) {
    Start(DecliningInputs("40", "30", "10"));
    fZRV->tiLVTimer();
    ASSERT_GT(VisibleCount(fZRV->PicturesOf(0)), 0);
    const QPointer<QLabel> Old = fZRV->PicturesOf(0).front();
    fZRV->mFileNew->trigger();
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(VisibleCount(Pictures(s)), 0);
        EXPECT_FALSE(Pictures(s).empty());
    }
    // New only hides the labels. They live on until the next Start replaces them, and the old one
    // is already gone when that click returns.
    EXPECT_FALSE(Old.isNull());
    Start(DecliningInputs("40", "30", "10"));
    EXPECT_TRUE(Old.isNull());
    EXPECT_EQ(fZRV->PicturesOf(0).size(), 40u);
}

TEST_F(Animation, TheRealTimerRunsTheWholeRun) {
    // The answer has to be queued before the menu action asks for it. It is in seconds: 0.001
    // becomes the interval of 1 millisecond.
    Dialogs.InputAnswers.push_back("0.001");
    fZRV->mSettingsTime->trigger();
    ASSERT_EQ(fZRV->TimeIntervalMilliseconds(), 1);
    Start(GrowHoldAndDieOutInputs());
    // qWaitFor processes events while it waits, which lets the real timer fire. The button is
    // enabled during the run, where it serves as "Stop", so its being disabled marks the end.
    ASSERT_TRUE(QTest::qWaitFor([] { return !fZRV->btStart->isEnabled(); }, 5000));
    EXPECT_EQ(fZRV->tiLV->interval(), 1);
    EXPECT_EQ(fZRV->edSimT->text(), "5");
    EXPECT_EQ(fZRV->btStart->text(), "Start");
}

// Records whether the wait cursor was up while a box was open.
class TCursorWatcher : public TDialogRecorder {
public:
    // One entry per box, in the order they open, noted before the box is handed to the recorder.
    std::vector<bool> WaitCursorUnderBox;
    void ShowMessage(const QString& Caption, const QString& Text, TMessageKind Kind) override {
        WaitCursorUnderBox.push_back(QGuiApplication::overrideCursor() != nullptr);
        TDialogRecorder::ShowMessage(Caption, Text, Kind);
    }
};

TEST_F(Animation, WaitCursorNeverOutlivesTheComputation) {
    bool WaitInside = false;
    {
        TWaitCursor Wait;
        WaitInside =
            QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
    EXPECT_TRUE(WaitInside);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    TCursorWatcher Watcher;
    SetDialogHandler(&Watcher);
    Start({"mouse", "", "", "10", "0", "0", "200", "", "", "", "", "", "", "5"}); // overflows: refused
    fZRV->mFileNew->trigger();
    Start(DecliningInputs("40", "30", "10"));
    EXPECT_TRUE(Running());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Both boxes belong to the overflowing run: the single-species notice before the computation
    // and the refusal after it. Neither may open under the wait cursor, and the second run opens
    // none.
    ASSERT_EQ(Watcher.WaitCursorUnderBox.size(), 2u);
    EXPECT_EQ(Watcher.WaitCursorUnderBox, (std::vector<bool>{false, false}));
    SetDialogHandler(&Dialogs);
}

} // namespace
