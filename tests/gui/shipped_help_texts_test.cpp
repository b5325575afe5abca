// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped help texts against the program: formulas against the Euler step, the facts they
// state against the model, and their lines against the viewer's width.
#include "gui_fixture.h"

#include "analysis/phase_window.h"
#include "frame/help_text.h"
#include "model/number_text.h"
#include "model/parameter_input.h"
#include "model/phase_analysis.h"
#include "model/population_model.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"
#include "windows/zrv_samples.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTextBlock>

#include <array>
#include <cmath>
#include <map>
#include <set>

namespace {

// ZRV_DATA_DIR has to be a string literal, as it is joined to "/" at compile time. The text comes
// straight from the data directory, not through the viewer, so the tests built on this see the
// file before the viewer's replacements such as "x0" to "x₀".
QString ShippedText(const char* FileName) {
    return ReadHelpFile(QStringLiteral(ZRV_DATA_DIR "/") + FileName);
}

// The text with every run of white space (line breaks and indentation included) as one blank, so
// a phrase may be found where the text wraps it.
QString Flat(const QString& Text) {
    return Text.simplified();
}

// Both sides are flattened, so the phrase may be wrapped in either of them. Case and punctuation
// still have to agree.
bool Names(const QString& Text, const QString& Phrase) {
    return Flat(Text).contains(Flat(Phrase));
}

// One equation of a text: the variable it changes and its right-hand side.
struct TEquation {
    QChar Variable;
    QString RightSide;
    // The whole line as it stands in the text, kept only for failure messages.
    QString Line;
};

// The displayed (indented) equations: "dx/dt = ...", "Δx = (...)·dt" and "u := u + (...)·dt",
// also at the end of a table row. Prose that mentions "dx/dt = 0" is not indented.
std::vector<TEquation> EquationsIn(const QString& Text) {
    // In each form group 1 is the variable, a single letter, and group 2 the right-hand side
    // without the "·dt". The greedy ".*" of the first form skips the leading cells of a table row.
    // In the third form "\1" demands the same variable on both sides, so "u := v + (...)·dt" is
    // not taken for an equation.
    const QRegularExpression Forms[] = {
        QRegularExpression(QString::fromUtf8("^    .*\\bd([uvxyz])/dt = (.+?)\\s*$")),
        QRegularExpression(QString::fromUtf8("^    \u0394([xyz]) = \\((.+)\\)\u00b7dt")),
        QRegularExpression(QString::fromUtf8("^    ([uv]) := \\1 \\+ \\((.+)\\)\u00b7dt")),
    };
    std::vector<TEquation> Equations;
    for (const QString& Line : Text.split('\n')) {
        for (const QRegularExpression& Form : Forms) {
            const QRegularExpressionMatch Match = Form.match(Line);
            if (Match.hasMatch()) {
                Equations.push_back({Match.captured(1)[0], Match.captured(2), Line});
            }
        }
    }
    return Equations;
}

// The texts use the typographic minus U+2212; the ASCII hyphen is accepted as well.
bool IsMinus(const QString& Token) {
    return Token == "-" || Token == QString::fromUtf8("\u2212");
}

// A right-hand side such as "d·x·y − c·y − e·y·z", evaluated from left to right: products first,
// left to right, then the terms in order, as the model forms them.
double Evaluate(const QString& RightSide, const std::map<QChar, double>& Values) {
    // Blanks separate the tokens, so a product must be written without blanks ("d·x·y") and a
    // binary sign with blanks on both sides. A sign is remembered in Subtract until the next term
    // uses it up.
    double Result = 0;
    bool First = true, Subtract = false;
    for (QString Token : RightSide.split(' ', Qt::SkipEmptyParts)) {
        if (IsMinus(Token) || Token == "+") {
            Subtract = IsMinus(Token);
            continue;
        }
        bool Negative = false;
        // A minus attached to its term, as in "−b·x + a", negates the whole product; a minus
        // standing alone was handled above as an operator.
        if (IsMinus(Token.left(1))) {
            Negative = true;
            Token.remove(0, 1);
        }
        double Term = 0;
        bool FirstFactor = true;
        for (const QString& Factor : Token.split(QChar(0x00B7))) {
            // A factor must be one letter with a known value. Numbers, brackets and longer names
            // are reported instead of being skipped, and the NaN returned equals nothing, so an
            // exact comparison by the caller fails too.
            const auto Found = Factor.size() == 1 ? Values.find(Factor[0]) : Values.end();
            if (Found == Values.end()) {
                ADD_FAILURE() << "unknown factor \"" << Factor.toStdString() << "\" in "
                              << RightSide.toStdString();
                return std::nan("");
            }
            // Multiplying from the left makes "d·x·y" into (d·x)·y. Another grouping may round
            // differently and would break the exact comparison with EulerStep.
            Term = FirstFactor ? Found->second : Term * Found->second;
            FirstFactor = false;
        }
        if (Negative) {
            Term = -Term;
        }
        Result = First ? Term : (Subtract ? Result - Term : Result + Term);
        First = false;
        Subtract = false;
    }
    return Result;
}

struct TState {
    // Populations of species 1, 2 and 3. Q is replaced by 0 when a two-species text is checked.
    double N, P, Q;
    std::array<double, 7> Rates; // a to g
};

// The second and third states have values whose products are rounded, so terms formed in another
// order can show up as a difference in the last bits.
const TState States[] = {
    {10, 5, 2, {1, 0.1, 0.5, 0.02, 0.1, 0.3, 0.05}},
    {40.25, 9.75, 3.3, {0.9, 0.07, 0.61, 0.013, 0.21, 0.17, 0.031}},
    {123.456, 7.89, 0.123, {1.7, 0.33, 0.29, 0.0071, 0.9, 0.44, 0.4}},
};

// The rates a … g in a parameter set, as EulerStep takes them.
TModelParameters RatesOf(const std::array<double, 7>& r) {
    // Only the rates are filled in. The populations go to EulerStep as separate arguments.
    TModelParameters p;
    p.A = r[0];
    p.B = r[1];
    p.C = r[2];
    p.D = r[3];
    p.E = r[4];
    p.F = r[5];
    p.G = r[6];
    return p;
}

// Each equation, with the rates it does not name set to 0 (the reduced models leave those out),
// must give exactly the populations that EulerStep gives. SpeciesNames are the text's names of
// species 1, 2 (and 3), in that order. Returns the rates the equations name.
std::set<QChar> ExpectEquationsMatchEulerStep(const QString& Text, const QString& SpeciesNames) {
    // Changed collects the variables that have an equation, Rates the rates named by any of them;
    // together they let the caller notice an equation or a rate that is absent.
    std::set<QChar> Rates, Changed;
    for (const TEquation& Equation : EquationsIn(Text)) {
        // The position in SpeciesNames is also the index into Populations, so "y" in "xyz" is
        // species 2 at index 1. A variable the model does not have gives -1; it is reported and
        // the remaining equations are still checked.
        const int Species = static_cast<int>(SpeciesNames.indexOf(Equation.Variable));
        if (Species < 0) {
            ADD_FAILURE() << Equation.Line.toStdString();
            continue;
        }
        Changed.insert(Equation.Variable);
        for (const TState& State : States) {
            std::map<QChar, double> Values;
            std::array<double, 7> Used{};
            for (int i = 0; i < 7; ++i) {
                const QChar Rate('a' + i);
                // A plain letter search is enough because the variables u, v, x, y and z do not
                // overlap with a to g. For a reduced equation such as "a·x" only a keeps its
                // value; with b at 0 the model's term b·x·y vanishes.
                if (Equation.RightSide.contains(Rate)) {
                    Used[i] = State.Rates[i];
                    Rates.insert(Rate);
                }
                Values[Rate] = Used[i];
            }
            double Populations[3] = {State.N, State.P, SpeciesNames.size() == 3 ? State.Q : 0};
            for (int i = 0; i < SpeciesNames.size(); ++i) {
                Values[SpeciesNames[i]] = Populations[i];
            }
            // EulerStep changes the populations in place, so the old value is saved first. Values
            // was filled earlier for the same reason: the right-hand side must be evaluated with
            // the populations before the step.
            const double Before = Populations[Species], dt = 1e-3;
            EulerStep(Populations[0], Populations[1], Populations[2], RatesOf(Used), dt);
            // The comparison is exact, without a tolerance. For the first state, "a·x − b·x·y" is
            // 1·10 − 0.1·10·5 = 5, so x must go from 10 to 10 + 5·0.001 = 10.005.
            EXPECT_EQ(Populations[Species], Before + Evaluate(Equation.RightSide, Values) * dt)
                << Equation.Line.toStdString();
        }
    }
    // Without this count a species whose equations are absent, or no longer match the patterns,
    // would simply go unchecked.
    EXPECT_EQ(Changed.size(), static_cast<std::size_t>(SpeciesNames.size()));
    return Rates;
}

TEST(ShippedHelpTexts, ReadAsUtf8WithinTheLimitWithoutTabsOrTrailingBlanks) {
    for (const char* Name : {HelpLV.FileName, HelpLV3.FileName, HelpHelp.FileName}) {
        const QString Text = ShippedText(Name);
        EXPECT_GT(Text.size(), 1000) << Name;
        EXPECT_FALSE(Text.contains('\t')) << Name;
        // The multiline option lets "$" match at every line end, so a blank before any line break
        // is found and not just one at the end of the text.
        EXPECT_FALSE(Text.contains(QRegularExpression(" $", QRegularExpression::MultilineOption))) << Name;
    }
}

TEST(ShippedHelpTexts, FormulasAgreeWithTheEulerStepOfTheModel) {
    const QString Two = ShippedText(HelpLV.FileName), Three = ShippedText(HelpLV3.FileName);
    // The set must match exactly: a rate of the third species in the two-species text fails just
    // as a forgotten one does.
    EXPECT_EQ(ExpectEquationsMatchEulerStep(Two, "uv"), (std::set<QChar>{'a', 'b', 'c', 'd'}));
    EXPECT_EQ(ExpectEquationsMatchEulerStep(Three, "xyz"),
              (std::set<QChar>{'a', 'b', 'c', 'd', 'e', 'f', 'g'}));
    // The full equations are there, with every rate where the model has it.
    for (const char* Equation : {"du/dt = a·u − b·u·v", "dv/dt = d·u·v − c·v"}) {
        EXPECT_TRUE(Two.contains(QString::fromUtf8(Equation))) << Equation;
    }
    for (const char* Equation :
         {"dx/dt = a·x − b·x·y", "dy/dt = d·x·y − c·y − e·y·z", "dz/dt = g·y·z − f·z"}) {
        EXPECT_TRUE(Three.contains(QString::fromUtf8(Equation))) << Equation;
    }
    // The three full equations alone would make 3. Requiring 6 ensures that other displayed
    // equations were recognised too, and so went through the comparison above.
    EXPECT_GE(EquationsIn(Three).size(), 6u);
}

TEST(ShippedHelpTexts, EvaluatorFollowsTheModelsOrder) {
    // The check above is only as good as its evaluator: a reordered sum gives other bits.
    const std::map<QChar, double> Values = {{'a', 0.1}, {'b', 0.2}, {'x', 0.3}};
    EXPECT_EQ(Evaluate(QString::fromUtf8("a·x − b·x"), Values), 0.1 * 0.3 - 0.2 * 0.3);
    // The attached minus applies to the finished product, not to b alone, and a is added last.
    EXPECT_EQ(Evaluate(QString::fromUtf8("−b·x + a"), Values), -(0.2 * 0.3) + 0.1);
}

TEST(ShippedHelpTexts, TwoSpeciesFactsHoldInTheModel) {
    const QString Text = ShippedText(HelpLV.FileName);
    // With these rates the equilibrium is u* = 0.5/0.02 = 25 and v* = 1/0.1 = 10. There both
    // changes cancel: 1·25 − 0.1·25·10 = 0 and 0.02·25·10 − 0.5·10 = 0. The tolerance below leaves
    // room for rounding only.
    const double a = 1, b = 0.1, c = 0.5, d = 0.02;
    EXPECT_TRUE(Text.contains("u* = c/d"));
    EXPECT_TRUE(Text.contains("v* = a/b"));
    double N = c / d, P = a / b, Q = 0;
    EulerStep(N, P, Q, RatesOf({a, b, c, d, 0, 0, 0}), 1.0 / 240000);
    EXPECT_NEAR(N, c / d, 1e-12);
    EXPECT_NEAR(P, a / b, 1e-12);

    EXPECT_TRUE(Text.contains(QString::fromUtf8("V = d·u − c·ln u + b·v − a·ln v")));
    EXPECT_EQ(CycleInvariant(40, 10, a, b, c, d), d * 40 - c * std::log(40.0) + b * 10 - a * std::log(10.0));

    // "every step raises V": over one sample of 1000 steps from a point off the equilibrium.
    N = 40, P = 10, Q = 0;
    // V is smallest at the equilibrium, and explicit Euler steps spiral outwards from it, so V
    // must be larger after the steps. It has to be taken here, before the loop overwrites N and P.
    const double Before = CycleInvariant(N, P, a, b, c, d);
    for (int i = 0; i < SubStepsPerSample; ++i) {
        EulerStep(N, P, Q, RatesOf({a, b, c, d, 0, 0, 0}), 1.0 / 240000);
    }
    EXPECT_GT(CycleInvariant(N, P, a, b, c, d), Before);

    // The worked example and its figure.
    EXPECT_TRUE(Names(Text,
                      "with a = 1, b = 0.1, c = 0.5, d = 0.02, 40 prey and 10 predators at the start, a run "
                      "of 100 years changes V by about"));
    // The figure is read from the text itself rather than repeated here, so the help file remains
    // the one place that states it.
    const QRegularExpressionMatch Figure =
        QRegularExpression("100 years changes V by about ([0-9.]+) %").match(Flat(Text));
    ASSERT_TRUE(Figure.hasMatch());
    TTrajectory Run;
    // The values go by position: three populations, the rates a to g, then the run's length, once
    // in samples and once as 100. Both must be changed together.
    ComputeTrajectory({40, 10, 0, a, b, c, d, 0, 0, 0, 100 * SamplesPerYear, 100}, Run);
    const std::optional<double> Drift = InvariantDriftPercent(Run, a, b, c, d);
    ASSERT_TRUE(Drift.has_value());
    const QString Stated = Figure.captured(1);
    // The program's result is rounded to as many decimals as the text gives: "0.12" has 4
    // characters with the point at index 1, so 4 − 1 − 1 = 2. Comparing as strings makes a
    // trailing zero count as well.
    const int Decimals = static_cast<int>(Stated.size() - Stated.indexOf('.') - 1);
    EXPECT_EQ(QString::number(*Drift, 'f', Decimals), Stated) << *Drift;
}

TEST(ShippedHelpTexts, ThreeSpeciesFactsHoldInTheModel) {
    const QString Text = ShippedText(HelpLV3.FileName);
    EXPECT_TRUE(Text.contains(QString::fromUtf8("a·g = b·f")));
    EXPECT_TRUE(
        Names(Text, QString::fromUtf8("d/dt (g·ln x + b·ln z) = g·(a − b·y) + b·(g·y − f) = a·g − b·f")));
    // The words of each case are those of the phase-plane readout.
    const std::pair<double, const char*> Cases[] = {{0.2, "The top predator can coexist"},
                                                    {0.3, "the top predator dies out"},
                                                    {0.1, "the swings grow wider and wider"}};
    // Only f varies, which moves b·f against a·g = 1·0.02 = 0.02. With f = 0.2, b·f is 0.02 and
    // the two balance; with 0.3 it is 0.03 and the top predator loses; with 0.1 it is 0.01 and the
    // swings grow.
    for (const auto& [f, Words] : Cases) {
        TModelParameters p;
        p.N0 = 40, p.P0 = 10, p.Q0 = 5, p.A = 1, p.B = 0.1, p.C = 0.5, p.D = 0.02, p.E = 0.1, p.F = f,
        p.G = 0.02;
        EXPECT_TRUE(Names(Text, Words)) << Words;
        // Case is ignored here only, since the readout may start a sentence with words that the
        // help has in the middle of one.
        EXPECT_TRUE(QString::fromStdString(AnalyseRun(p).Text).contains(Words, Qt::CaseInsensitive)) << Words;
    }
    // Every reduction the input check can make is in the table, with its warning.
    for (const auto& [N0, P0, Q0] :
         {std::array<double, 3>{0, 0, 5}, {0, 5, 0}, {5, 0, 0}, {0, 5, 5}, {5, 0, 5}, {5, 5, 0}}) {
        // The six triples are every mix of zero and non-zero populations except two: with none at
        // 0 nothing is reduced, and with all at 0 the input is refused (see FailingInputs).
        TModelParameters p;
        p.N0 = N0, p.P0 = P0, p.Q0 = Q0;
        const TReduction* Reduction = ReductionFor(p);
        ASSERT_NE(Reduction, nullptr);
        // The warning is searched for in the unflattened text, so it must stand on one line of the
        // file.
        EXPECT_TRUE(Text.contains(Reduction->Text)) << Reduction->Text;
    }
}

// Inputs that make each check of the input fail in turn.
std::vector<TModelParameters> FailingInputs() {
    // This set has to pass every check itself. Each input below spoils one thing in a copy of it,
    // so the failure reported belongs to that change.
    TModelParameters Valid;
    Valid.N0 = 10, Valid.P0 = 5, Valid.Q0 = 2, Valid.A = 1, Valid.B = 0.1, Valid.C = 0.5, Valid.D = 0.02;
    Valid.E = 0.1, Valid.F = 0.3, Valid.G = 0.05, Valid.Years = 20;
    std::vector<TModelParameters> Inputs;
    for (double TModelParameters::*Field :
         {&TModelParameters::N0, &TModelParameters::P0, &TModelParameters::Q0}) {
        TModelParameters p = Valid;
        // A negative value is needed, because a single population of 0 is a permitted reduction.
        p.*Field = -1;
        Inputs.push_back(p);
    }
    TModelParameters None = Valid;
    // All three at 0 leaves no species at all, which is a failure of its own.
    None.N0 = None.P0 = None.Q0 = 0;
    Inputs.push_back(None);
    for (double TModelParameters::*Rate :
         {&TModelParameters::A, &TModelParameters::B, &TModelParameters::C, &TModelParameters::D,
          &TModelParameters::E, &TModelParameters::F, &TModelParameters::G}) {
        TModelParameters p = Valid;
        p.*Rate = 0;
        Inputs.push_back(p);
    }
    // The nearest values outside the permitted range of 5 to MaximumYears, one on each side.
    for (std::int32_t Years : {4, MaximumYears + 1}) {
        TModelParameters p = Valid;
        p.Years = Years;
        Inputs.push_back(p);
    }
    return Inputs;
}

TEST(ShippedHelpTexts, ApplicationHelpNamesEveryCheckMessageAndLimit) {
    const QString Text = ShippedText(HelpHelp.FileName);
    std::set<std::string> Messages;
    for (const TModelParameters& p : FailingInputs()) {
        const std::optional<TCheckFailure> Failure = CheckParameters(p);
        ASSERT_TRUE(Failure.has_value());
        Messages.insert(Failure->Message);
        EXPECT_TRUE(Names(Text, "\"" + QString::fromStdString(Failure->Message) + "\"")) << Failure->Message;
    }
    // 3 negative populations, 1 empty habitat, 7 rates and 2 run lengths make 13 inputs. The set
    // drops duplicates, so 13 also means that no two of them share a message.
    EXPECT_EQ(Messages.size(), 13u);
    EXPECT_TRUE(Names(Text, "from 5 to " + QString::number(MaximumYears) + " years"));
    // This limit is written out here, unlike the two taken from constants, so a new value must be
    // entered here by hand.
    EXPECT_TRUE(Names(Text, "at most 750 in the habitat"));
    EXPECT_TRUE(Names(Text, QString::number(MaximumHelpFileSize) + " bytes"));
    for (const char* Caption :
         {"Invalid parameters", "Graphics problem", "Single species model", "Two species model", "Error",
          "Copy picture", "Save picture as PNG...", "Export data as CSV...", "Phase plane...",
          "Keep for comparison", "Clear comparison"}) {
        EXPECT_TRUE(Text.contains("\"" + QString::fromUtf8(Caption) + "\"")) << Caption;
    }
    try {
        // A comma where the point is the decimal separator must throw; returning normally reaches
        // FAIL.
        ParseReal("1,5", '.');
        FAIL();
    } catch (const TConversionError& Failure) {
        EXPECT_TRUE(Names(Text, "\"" + QString::fromStdString(Failure.what()) + "\"")) << Failure.what();
    }
}

TEST(ShippedHelpTexts, OnlyTheProgramsFilesAreNamed) {
    const std::set<QString> Known = {"samples.ini", HelpLV.FileName, HelpLV3.FileName, HelpHelp.FileName};
    // Only names ending in .txt or .ini are looked for, so picture and CSV files do not count. The
    // check runs both ways: no text may name a file outside Known, and the application help must
    // name each one in it.
    const QRegularExpression FileName("\\b[\\w-]+\\.(txt|ini)\\b");
    for (const char* Name : {HelpLV.FileName, HelpLV3.FileName, HelpHelp.FileName}) {
        auto Found = FileName.globalMatch(ShippedText(Name));
        while (Found.hasNext()) {
            const QString Named = Found.next().captured(0);
            EXPECT_TRUE(Known.count(Named)) << Name << " names " << Named.toStdString();
        }
    }
    const QString Help = ShippedText(HelpHelp.FileName);
    for (const QString& Name : Known) {
        EXPECT_TRUE(Help.contains(Name)) << Name.toStdString();
    }
}

class ShippedHelpInViewer : public TGuiTest {
protected:
    void SetUp() override {
        // The files are copied between the base set-up and StartWindows so that they are in place
        // before any window exists. A failed ASSERT here keeps the test body from running.
        TGuiTest::SetUp();
        for (const char* Name : {HelpLV.FileName, HelpLV3.FileName, HelpHelp.FileName}) {
            QFile Source(QStringLiteral(ZRV_DATA_DIR "/") + Name);
            ASSERT_TRUE(Source.open(QIODevice::ReadOnly));
            WriteFile(Name, Source.readAll());
        }
        StartWindows();
    }
};

// Captions the text quotes are the program's own.
TEST_F(ShippedHelpInViewer, ApplicationHelpQuotesTheWindowsCaptions) {
    const QString Text = ShippedText(HelpHelp.FileName);
    QStringList Captions = {fZRVH->windowTitle(), fZRV->Label6->text(), fZRV->Label8->text(),
                            fZRV->Label14->text()};
    for (QAction* Menu : fZRV->menuBar()->actions()) {
        for (QAction* Item : Menu->menu()->actions()) {
            if (!Item->isSeparator()) {
                // The & only marks the mnemonic letter and is not shown as part of the caption, so
                // the help does not have it.
                Captions << Item->text().remove(QLatin1Char('&'));
            }
        }
    }
    for (QLabel* Rate : {fZRV->Label20, fZRV->Label22, fZRV->Label24, fZRV->Label26, fZRV->Label28,
                         fZRV->Label30, fZRV->Label32}) {
        Captions << Rate->text();
    }
    Captions << fZRV->btStart->text() << fZRV->btPause->text() << fZRV->btGraph->text()
             << fZRVH->btClose->text();
    for (const QString& Caption : Captions) {
        EXPECT_TRUE(Text.contains("\"" + Caption + "\"")) << Caption.toStdString();
    }
    // The window title, labels and buttons account for 4 + 7 + 4 = 15 captions, so at least 9 must
    // have come from the menus. Fewer would mean that the loop over the menus found too little.
    EXPECT_GE(Captions.size(), 24);
}

// The plots' context menus: every command quoted, with its key beside it where it has one.
TEST_F(ShippedHelpInViewer, ApplicationHelpQuotesThePlotsCommandsAndTheirKeys) {
    const QString Text = ShippedText(HelpHelp.FileName);
    QStringList Described;
    for (QWidget* Image :
         {static_cast<QWidget*>(fZRVG->imGraph), static_cast<QWidget*>(fPhaseWindow->imPhase)}) {
        // Under this policy the widget's actions() are its context menu. With another one the list
        // below need not be what the user sees.
        ASSERT_EQ(Image->contextMenuPolicy(), Qt::ActionsContextMenu);
        for (QAction* Command : Image->actions()) {
            const QString Shortcut = Command->shortcut().toString();
            // The expected form is the quoted command, then its key in brackets. It is searched
            // for unflattened, so both must be on the same line.
            Described << "\"" + Command->text() + "\"" +
                             (Shortcut.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(Shortcut));
        }
    }
    for (const QString& Command : Described) {
        EXPECT_TRUE(Text.contains(Command)) << Command.toStdString();
    }
    EXPECT_GE(Described.size(), 12);
}

// Every key the main window answers to is in the help's list of keys, with what it does.
TEST_F(ShippedHelpInViewer, ApplicationHelpListsEveryKey) {
    const QString Text = ShippedText(HelpHelp.FileName);
    const qsizetype Keys = Text.indexOf("\nKEYS\n");
    ASSERT_GE(Keys, 0);
    // Searching only from the heading on keeps a key mentioned earlier in the text from counting
    // as listed.
    const QString List = Text.mid(Keys);
    QStringList Listed;
    for (QAction* Menu : fZRV->menuBar()->actions()) {
        for (QAction* Item : Menu->menu()->actions()) {
            if (!Item->shortcut().isEmpty()) {
                // The parts are escaped because the + in a key such as "Ctrl+X" would otherwise
                // act as a quantifier. " +" allows any number of blanks between the key and its
                // description, so the columns may be aligned freely.
                Listed << QRegularExpression::escape(Item->shortcut().toString()) + " +" +
                              QRegularExpression::escape(Menu->text().remove('&') + " > \"" +
                                                         Item->text().remove('&') + "\"");
            }
        }
    }
    for (QShortcut* Shortcut : fZRV->findChildren<QShortcut*>()) {
        // A QShortcut has no caption to compare with, so it is enough that some description
        // follows the key.
        Listed << QRegularExpression::escape(Shortcut->key().toString()) + " +\\S";
    }
    // An exact count: a key added to the main window fails here until this number is raised, and
    // the loop below then demands its line in the help.
    ASSERT_EQ(Listed.size(), 9);
    for (const QString& Key : Listed) {
        EXPECT_TRUE(List.contains(QRegularExpression("\n    " + Key))) << Key.toStdString();
    }
    EXPECT_TRUE(List.contains("\n    Escape    closes"));
}

// Every line fits the viewer's width in its own font: no line wraps, no horizontal scroll bar.
TEST_F(ShippedHelpInViewer, EveryLineFitsTheViewerWithoutWrapping) {
    const std::pair<QAction * Ui::TfZRV::*, QStringList> Commands[] = {
        {&Ui::TfZRV::mHelpLV, {"u0", "v0"}},
        {&Ui::TfZRV::mHelpLV3, {"x0", "y0", "z0"}},
        {&Ui::TfZRV::mHelpHelp, {}}};
    for (const auto& [Command, Patterns] : Commands) {
        (fZRV->*Command)->trigger();
        // The line counts and widths below depend on the window's real size, so it must be on
        // screen before they are read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVH));
        QPlainTextEdit* Memo = fZRVH->memoHelp;
        const QString Shown = Memo->toPlainText();
        for (const QString& Pattern : Patterns) {
            // Written once in the file, and that once replaced.
            EXPECT_FALSE(Shown.contains(Pattern)) << Pattern.toStdString();
            // The first letter followed by a subscript zero: "u0" must be shown as "u₀".
            EXPECT_TRUE(Shown.contains(Pattern[0] + QString::fromUtf8("\u2080"))) << Pattern.toStdString();
        }
        // The vertical bar takes its share of the width, so its presence means the lines are
        // measured against the narrower viewport.
        EXPECT_TRUE(Memo->verticalScrollBar()->isVisible());
        EXPECT_FALSE(Memo->horizontalScrollBar()->isVisible());
        const QFontMetricsF Metrics(Memo->font());
        // The document keeps its margin on the left and on the right, hence twice.
        const qreal Room = Memo->viewport()->width() - 2 * Memo->document()->documentMargin();
        for (QTextBlock Block = Memo->document()->begin(); Block.isValid(); Block = Block.next()) {
            // The result is not needed; the call makes the document lay the block out. A plain
            // text layout does this lazily, and a block that has not been displayed yet could
            // otherwise report no lines.
            Memo->document()->documentLayout()->blockBoundingRect(Block);
            EXPECT_EQ(Block.layout()->lineCount(), 1) << Block.text().toStdString();
            // A second check that does not rely on wrapping: the text's measured width must stay
            // below the room available.
            EXPECT_LT(Metrics.horizontalAdvance(Block.text()), Room) << Block.text().toStdString();
        }
    }
}

} // namespace
