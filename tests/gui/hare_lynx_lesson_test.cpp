// SPDX-License-Identifier: GPL-3.0-or-later
// The hare and lynx lesson as the README tells it, in English, and in German, Italian and Dutch with
// their decimal comma: a first guess, the shipped pelts, a fit, "Use these values", Graph and the
// phase plane. The fit window and the phase plane give one equilibrium and one cycle of about 10.3
// years, and the phase plane shows every count of the pelts.
#include "analysis/fit_window.h"
#include "analysis/phase_window.h"
#include "common/window_probe.h"
#include "frame/language.h"
#include "gui_fixture.h"
#include "model/number_text.h"
#include "plot/phase_plot.h"
#include "windows/zrv_graph.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

namespace {

// Plays the lesson through the real windows, once per language and locale pair. Inputs typed in
// the main window and counts from a file feed the fit; the fitted values go back to the main
// window, and the graph and phase plane are opened from there. The figures read from the fit's
// notes are kept and must reappear in the phase plane's readout, so the steps build on each other
// and cannot be reordered.
struct TLessonCase {
    const char* Language;
    QLocale::Language Locale;
};

std::ostream& operator<<(std::ostream& Out, const TLessonCase& Case) {
    return Out << Case.Language;
}

class HareLynxLesson : public TGuiTest, public ::testing::WithParamInterface<TLessonCase> {
protected:
    void TearDown() override {
        // The language is program-wide, so it would carry over into the tests that run next.
        ApplyLanguage(QStringLiteral("en"));
        TGuiTest::TearDown();
    }
};

TEST_P(HareLynxLesson, TheFitAndThePhasePlaneShowOneEquilibriumOnePeriodAndEveryCount) {
    // Must come before any QLocale() below, which takes this default: Typed turns "0.0272" into
    // "0,0272" for German and leaves it alone for English.
    QLocale::setDefault(QLocale(GetParam().Locale));
    StartWindows();
    SwitchLanguage(QString::fromLatin1(GetParam().Language));
    const QString Comma = QString(QLocale().decimalPoint());
    const auto Typed = [&Comma](const char* Number) {
        return QString::fromLatin1(Number).replace(".", Comma);
    };
    // The wolf starts at 0 with zero rates, which leaves a model of two species.
    FillInputs({QStringLiteral("Hare"), QStringLiteral("Lynx"), QStringLiteral("wolf"), Typed("30"),
                Typed("4"), Typed("0"), Typed("0.5"), Typed("0.02"), Typed("0.9"), Typed("0.03"), Typed("0"),
                Typed("0"), Typed("0"), Typed("20")});
    // Queued first, because the file dialog asks for its answer while the command runs.
    Dialogs.OpenAnswers.push_back(
        QDir(QStringLiteral(ZRV_DATA_DIR)).filePath(QStringLiteral("hare_lynx.csv")));
    fZRV->mAnalysisOpenObservations->trigger();
    ASSERT_TRUE(fZRVG->ShownObservations().has_value());
    fZRVG->mFitObservations->trigger();
    ASSERT_TRUE(fFitWindow->isVisible());
    Click(fFitWindow->btRun);
    QElapsedTimer Clock;
    Clock.start();
    // qWait keeps events flowing so the fit can finish; the limit of 60 seconds stops a stuck fit
    // from hanging the test program.
    while (fFitWindow->Busy() && Clock.elapsed() < 60000) {
        QTest::qWait(5);
    }
    ASSERT_TRUE(TWindowProbe::LastFit(fFitWindow).has_value());

    // The README's figures, in the locale's numbers.
    std::map<QString, QString> Fitted;
    for (int Row = 0; Row < fFitWindow->tbResult->rowCount(); ++Row) {
        Fitted[fFitWindow->tbResult->item(Row, 0)->text()] = fFitWindow->tbResult->item(Row, 2)->text();
    }
    const std::pair<const char*, const char*> Readme[] = {{"a", "0.540"},  {"b", "0.0272"}, {"c", "0.796"},
                                                          {"d", "0.0237"}, {"N0", "34.6"},  {"P0", "5.84"}};
    // Compared as text, so the digits shown count too: "0.54" for a would fail. A missing row
    // yields an empty string and fails as well.
    for (const auto& [Name, Value] : Readme) {
        EXPECT_EQ(Fitted[QString::fromLatin1(Name)], Typed(Value)) << Name;
    }
    const QString Number = QStringLiteral("([0-9]+[.,]?[0-9]*)");
    // Captures N*, P* and the first number after the bracket, the period; the words between are
    // skipped because they vary with the language.
    const QRegularExpression Line(QStringLiteral("N\\* = ") + Number + QStringLiteral(", P\\* = ") + Number +
                                  QStringLiteral("\\)[^0-9]*") + Number);
    const QRegularExpressionMatch InFit = Line.match(fFitWindow->meNotes->toPlainText());
    ASSERT_TRUE(InFit.hasMatch()) << fFitWindow->meNotes->toPlainText().toStdString();
    // The equilibrium follows from the fitted rates: c/d = 0.796/0.0237 = 33.6 and a/b =
    // 0.540/0.0272 = 19.9.
    EXPECT_EQ(InFit.captured(1), Typed("33.6"));
    EXPECT_EQ(InFit.captured(2), Typed("19.9"));
    EXPECT_NEAR(ParseReal(InFit.captured(3).toStdString(), Comma.front().toLatin1()), 10.3, 0.05);

    Click(fFitWindow->btUse);
    Click(fZRV->btGraph);
    fZRVG->mPhasePlane->trigger();
    ASSERT_TRUE(fPhaseWindow->isVisible());
    const QRegularExpressionMatch InPhase = Line.match(fPhaseWindow->stReadout->text());
    ASSERT_TRUE(InPhase.hasMatch()) << fPhaseWindow->stReadout->text().toStdString();
    // Starts at 1, as capture 0 is the whole match.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(InPhase.captured(i), InFit.captured(i)) << i;
    }

    // Every count of the pelts is drawn whole inside the panel, the lynx of 1904 and 1915 too.
    const TObservations& Pelts = *fZRVG->ShownObservations();
    const TModelParameters& p = fZRV->CurrentParameters();
    // Panel and picture need the same 1140 × 560 size, or PhasePixel would point at the wrong
    // pixels.
    const TPhasePanel Panel = PhasePanels(p, ComputeRun(p), 1140, 560, {}, &Pelts).front();
    const QImage Shown = TWindowProbe::ShownPicture(fPhaseWindow).scaled(1140, 560);
    ASSERT_EQ(Pelts.Times.size(), 21U);
    for (std::size_t r = 0; r < Pelts.Times.size(); ++r) {
        const QPoint Centre = PhasePixel(Panel, Pelts.Counts[0][r], Pelts.Counts[1][r]);
        // Row 0 is 1900, so r = 4 reports 1904.
        EXPECT_TRUE(Panel.Plot.contains(Centre)) << 1900 + r;
        EXPECT_EQ(Shown.pixelColor(Centre), QColor(128, 128, 128)) << 1900 + r;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HareLynxLesson,
    ::testing::Values(TLessonCase{"en", QLocale::English}, TLessonCase{"de", QLocale::German},
                      TLessonCase{"zh", QLocale::Chinese}, TLessonCase{"ja", QLocale::Japanese},
                      TLessonCase{"it", QLocale::Italian}, TLessonCase{"nl", QLocale::Dutch},
                      TLessonCase{"pl", QLocale::Polish}, TLessonCase{"tr", QLocale::Turkish}),
    [](const auto& Info) { return std::string(Info.param.Language); });

} // namespace
