// SPDX-License-Identifier: GPL-3.0-or-later
// The model's texts in another language: the filling-in of numbers and names, and that every text
// a window shows goes through the translation function it is given.
#include "model/graph_texts.h"
#include "model/parameter_input.h"
#include "model/settings_rules.h"
#include "model/sweep.h"
#include "model/text_translation.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A translation that knows a few texts and, like Qt's, gives back the English of any other.
std::string Pretend(const char* English) {
    static const std::map<std::string, std::string> Known = {
        {"Population curves over %1 years.", "Populationskurven \u00fcber %1 Jahre."},
        {"%1 (species %2) from %3 to %4.", "%1 (Art %2) von %3 bis %4."},
        {"species %1 is absent.", "Art %1 fehlt."},
        {"Time period must be less than or equal to %1 years",
         "Der Zeitraum darf h\u00f6chstens %1 Jahre sein"},
        {"lowest-level species", "unterste Art"},
        {"mouse", "Maus"},
        {"worm", "Wurm"},
        {"The number of values must be between %1 and %2.", "Zwischen %1 und %2 Werte."},
    };
    const auto Found = Known.find(English);
    return Found == Known.end() ? English : Found->second;
}

} // namespace

TEST(FillIn, PutsEachValueWhereItsMarkerStandsInAnyOrder) {
    const struct {
        const char* Text;
        std::vector<std::string> Values;
        const char* Expected;
    } Cases[] = {
        {"%1 to %2", {"a", "b"}, "a to b"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1", {"x"}, "x and x"},
        {"100 % of %1", {"all"}, "100 % of all"},
        {"%3 missing", {"a"}, "%3 missing"},
        {"%0 and %", {"a"}, "%0 and %"},
        {"%1", {"%2"}, "%2"}, // a value is not read again for markers
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(FillIn(Case.Text, Case.Values), Case.Expected) << Case.Text;
    }
}

TEST(ModelTranslation, TheWindowsTextsGoThroughTheTranslationGiven) {
    TModelParameters p;
    p.N0 = 10;
    p.P0 = 0;
    p.Q0 = 0;
    p.A = 0.5;
    p.Years = 6;
    p.Name1 = "mouse";
    TTrajectory Run;
    Run.T = {0, 1};
    Run.N = {10, 20};
    Run.P = {0, 0};
    Run.Q = {0, 0};
    EXPECT_EQ(RunSummary(p, Run, '.', Pretend),
              "Populationskurven \u00fcber 6 Jahre. mouse (Art 1) von 10 bis 20. Art 2 fehlt. Art 3 fehlt.");
    // Untranslated texts stay English, filled in all the same.
    EXPECT_EQ(GraphTitle(p, Pretend), "3-species predator-prey model (lowest-level species only).");

    p.Years = MaximumYears + 1;
    const auto Failure = CheckParameters(p, Pretend);
    ASSERT_TRUE(Failure);
    EXPECT_EQ(Failure->Message, "Der Zeitraum darf h\u00f6chstens 1000 Jahre sein");

    TParameterTexts Texts;
    Texts[static_cast<std::size_t>(TInputField::EndTime)] = "10";
    TModelParameters Read;
    ReadParameterTexts(Texts, '.', Read, Pretend);
    EXPECT_EQ(Read.Name1, "unterste Art");
    ReadParameterTexts(Texts, '.', Read);
    EXPECT_EQ(Read.Name1, "lowest-level species");

    TSweepRange Range{0.1, 0.2, 1, false};
    EXPECT_EQ(CheckSweep(p, TSweptInput::A, Range, Pretend), "Zwischen 2 und 1000 Werte.");
}

TEST(ModelTranslation, PictureSetNamesSwapInTheLanguageGivenAndInEnglish) {
    EXPECT_EQ(NameForPictureSet(0, "Maus", true, Pretend), "Wurm");
    EXPECT_EQ(NameForPictureSet(0, "Wurm", false, Pretend), "Maus");
    EXPECT_EQ(NameForPictureSet(0, "mouse", true, Pretend), "worm");
    EXPECT_EQ(NameForPictureSet(0, "Maus", true), "Maus");
    EXPECT_EQ(NameForPictureSet(0, "Igel", true, Pretend), "Igel");
}
