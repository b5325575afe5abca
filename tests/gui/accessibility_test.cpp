// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of each control: its name, its description and its role, and which
// label names a field.
#include "gui_fixture.h"

#include "analysis/phase_window.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

// Each test gets its own fixture object, so every test starts from freshly set-up windows. The
// static helpers touch no fixture state and work on whatever widget or interface they are given.
class Accessibility : public TGuiTest {
protected:
    // The base set-up runs first, and the samples file, with no content, is written before the
    // windows start. The tests use the windows straight away, so StartWindows has to be the last
    // step.
    void SetUp() override {
        TGuiTest::SetUp();
        WriteFile(QStringLiteral("samples.ini"), "");
        StartWindows();
    }

    // A missing interface is recorded as a failure under the control's object name, but null is
    // still returned: googletest's ASSERT macros need a function returning void. A caller that
    // must not go on without the interface asserts on the result itself. Qt keeps ownership of the
    // interface, so callers don't delete it.
    static QAccessibleInterface* Spoken(QWidget* Control) {
        QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Control);
        EXPECT_NE(Interface, nullptr) << Control->objectName().toStdString();
        return Interface;
    }

    // The labels that the interface says name it.
    static QList<QObject*> LabelsOf(QAccessibleInterface* Interface) {
        QList<QObject*> Labels;
        // The Label argument already filters the relations, so the second half of each pair is not
        // looked at. What is collected is the object behind each interface, which can be compared
        // directly with a widget pointer.
        for (const auto& [Other, Relation] : Interface->relations(QAccessible::Label)) {
            Labels << Other->object();
        }
        return Labels;
    }
};

// Fields and labels are held as pointers to members of the form class, so the table names no
// particular window; the test applies them to fZRV with ->*. A null Label means that the label
// checks are skipped for that field.
struct TSpokenField {
    QLineEdit* Ui::TfZRV::*Field;
    const char* Name;
    const char* Description;
    QLabel* Ui::TfZRV::*Label;
};

} // namespace

TEST_F(Accessibility, EveryInputAndStatusFieldHasANameADescriptionAndItsLabel) {
    using U = Ui::TfZRV;
    const TSpokenField Fields[] = {
        {&U::edSimT, "Year", "", &U::Label12},
        {&U::edSimN, "Population of species 1", "", &U::Label16},
        {&U::edSimND, "Change of species 1", "", &U::Label17},
        {&U::edSimP, "Population of species 2", "", &U::Label18},
        {&U::edSimPD, "Change of species 2", "", &U::Label19},
        {&U::edSimQ, "Population of species 3", "", &U::Label13},
        {&U::edSimQD, "Change of species 3", "", &U::Label15},
        {&U::edName1, "Species 1 name", "Name species 1", &U::Label6},
        {&U::edN0, "Species 1 initial population", "Initial populationsize species 1", nullptr},
        {&U::edName2, "Species 2 name", "Name species 2", nullptr},
        {&U::edP0, "Species 2 initial population", "Initial populationsize species 2", nullptr},
        {&U::edName3, "Species 3 name", "Name species 3", nullptr},
        {&U::edQ0, "Species 3 initial population", "Initial populationsize species 3", nullptr},
        {&U::edA, "Rate a, species 1 natural growth rate",
         "Natural growth rate of prey in the absence of predation", &U::Label20},
        {&U::edB, "Rate b, species 1 predation death rate",
         "Death rate per encounter of prey due to predation", &U::Label22},
        {&U::edC, "Rate c, species 2 natural death rate",
         "Natural death rate of predator in the absence of food (prey)", &U::Label24},
        {&U::edD, "Rate d, species 2 predation growth rate", "Predator growth rate per 1 prey eaten",
         &U::Label26},
        {&U::edE, "Rate e, species 2 predation death rate",
         "Death rate per encounter of prey due to predation", &U::Label28},
        {&U::edF, "Rate f, species 3 natural death rate",
         "Natural death rate of predator in the absence of food (prey)", &U::Label30},
        {&U::edG, "Rate g, species 3 predation growth rate", "Predator growth rate per 1 prey eaten",
         &U::Label32},
        {&U::edEndTime, "Time period in years", "Simulation duration (time period to consider)", &U::Label14},
    };
    for (const TSpokenField& Field : Fields) {
        QLineEdit* Edit = fZRV->*Field.Field;
        // Adds the field's object name to every failure in this round, as the checks below are the
        // same for all rows.
        SCOPED_TRACE(Edit->objectName().toStdString());
        QAccessibleInterface* Interface = Spoken(Edit);
        // Ends the whole test, not just this round, since the lines below dereference the
        // interface.
        ASSERT_NE(Interface, nullptr);
        EXPECT_EQ(Interface->text(QAccessible::Name), QString::fromUtf8(Field.Name));
        EXPECT_EQ(Interface->text(QAccessible::Description), QString::fromUtf8(Field.Description));
        EXPECT_EQ(Interface->role(), QAccessible::EditableText);
        // The link is checked from both ends: the label's buddy must be this field, and the
        // field's interface must report that label. Qt derives the second from the first, so a
        // label without its buddy set would fail both.
        if (Field.Label) {
            QLabel* Label = fZRV->*Field.Label;
            EXPECT_EQ(Label->buddy(), Edit);
            EXPECT_TRUE(LabelsOf(Interface).contains(Label));
        }
    }
}

// A button is spoken by its caption, also after the caption has changed.
TEST_F(Accessibility, ButtonsAreSpokenByTheirCaptionsAsTheseChange) {
    // Asks for the text anew on each call, so a caption changed by a click is seen by the next
    // check.
    const auto Name = [](QWidget* Button) { return Spoken(Button)->text(QAccessible::Name); };
    EXPECT_EQ(Spoken(fZRV->btStart)->role(), QAccessible::Button);
    EXPECT_EQ(Name(fZRV->btStart), "Start");
    EXPECT_EQ(Name(fZRV->btPause), "Pause");
    EXPECT_EQ(Name(fZRV->btGraph), "Graph");
    // The order matters from here on: the inputs are filled before Start, and Pause is clicked
    // only once the run has started, as each caption depends on the clicks before it.
    FillInputs(ThreeSpeciesInputs());
    Click(fZRV->btStart);
    EXPECT_EQ(Name(fZRV->btStart), "Stop");
    Click(fZRV->btPause);
    EXPECT_EQ(Name(fZRV->btPause), "Resume");
    EXPECT_EQ(Name(fZRVH->btClose), "Close");
}

// No run is started here, so the name and description must already be in place when the windows
// open.
TEST_F(Accessibility, TheHabitatSaysWhatItIs) {
    QAccessibleInterface* Habitat = Spoken(fZRV->shSimulation);
    ASSERT_NE(Habitat, nullptr);
    EXPECT_EQ(Habitat->text(QAccessible::Name), "Habitat");
    EXPECT_EQ(Habitat->text(QAccessible::Description), "The animals of the year shown");
}

// The plots in words: each species' start, smallest and largest value and when, what the equations
// predict, and for the phase plane each orbit's ranges and its readout; written anew for each run.
TEST_F(Accessibility, ThePlotsDescribeTheRunTheyShow) {
    // Graph is the whole expected description, or null where only one phrase is looked for.
    // PhaseStart is just the beginning, because the readout's text follows it.
    struct TCase {
        QStringList Inputs;
        const char* Graph;
        const char* PhaseStart;
    };
    // Numbers are spoken to three significant digits: 166.3 becomes 166, 16.32 becomes 16.3 and
    // 11.09 becomes 11.1. The second case leaves the third species' name empty, and its phase text
    // stops before the first number, so no orbit values are pinned there.
    const TCase Cases[] = {
        {ThreeSpeciesInputs(),
         // An Euler loop written apart from the program gives 100 to 166.3,
         // 16.32 to 20, 5 to 11.09.
         "Population curves over 5 years. mouse: from 100, lowest 100 in year 0, highest 166 in year 5. "
         "snake: from 20, lowest 16.3 in year 2.9, highest 20 in year 0. falcon: from 5, lowest 5 in year 0, "
         "highest 11.1 in year 5. The run shows no cycle that repeats. No balance: the swings grow wider and "
         "wider (a·g > b·f).",
         "Phase plane of mouse across and snake up: the orbit runs from 100 to 166 mouse and from 16.3 to 20 "
         "snake. Phase plane of snake across and falcon up: the orbit runs from 16.3 to 20 snake and from 5 "
         "to "
         "11.1 falcon."},
        {{"mouse", "snake", "", "40", "9", "0", "0.1", "0.02", "0.4", "0.01", "", "", "", "20"},
         nullptr,
         "Phase plane of mouse across and snake up: the orbit runs from"},
    };
    // Both cases go through the same windows one after the other, so a description left over from
    // the first run would fail the second.
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Inputs.join(' ').toStdString());
        FillInputs(Case.Inputs);
        Click(fZRV->btGraph);
        // fPhaseWindow is read only after this action has been triggered.
        fZRVG->mPhasePlane->trigger();
        QAccessibleInterface* Graph = Spoken(fZRVG->imGraph);
        QAccessibleInterface* Phase = Spoken(fPhaseWindow->imPhase);
        ASSERT_TRUE(Graph && Phase);
        EXPECT_EQ(Graph->text(QAccessible::Name), "Graph of the run");
        EXPECT_EQ(Phase->text(QAccessible::Name), "Phase plane of the run");
        const QString Described = Graph->text(QAccessible::Description);
        if (Case.Graph) {
            EXPECT_EQ(Described, QString::fromUtf8(Case.Graph));
        } else {
            EXPECT_TRUE(Described.contains("top-level species takes no part.")) << Described.toStdString();
        }
        const QString PhaseText = Phase->text(QAccessible::Description);
        EXPECT_TRUE(PhaseText.startsWith(Case.PhaseStart)) << PhaseText.toStdString();
        // Compared with the label's current text rather than a fixed string, so the description
        // has to agree with what the window itself shows.
        EXPECT_TRUE(PhaseText.endsWith(fPhaseWindow->stReadout->text())) << PhaseText.toStdString();
    }
}
