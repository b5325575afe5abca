// SPDX-License-Identifier: GPL-3.0-or-later
// The model's texts in another language: the filling-in of numbers and names, and that every text
// a window shows goes through the translation function it is given.
#include "model/chance_model.h"
#include "model/fit.h"
#include "model/graph_texts.h"
#include "model/lesson_file.h"
#include "model/number_text.h"
#include "model/observations.h"
#include "model/parameter_input.h"
#include "model/settings_rules.h"
#include "model/sweep.h"
#include "model/text_translation.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// A translation that knows a few texts and, like Qt's, gives back the English of any other.
std::string Pretend(const char* English) {
    // The keys must match the model's English letter for letter, markers included. A text reworded
    // in the model is no longer found here and comes back in English, which makes the expectations
    // below fail.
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
        // The first value belongs to %1. A marker without a value stays as it stands, as do %0 and
        // a lone percent sign, so a text such as "100 % of %1" needs no escaping.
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
    // A start of 0 makes species 2 and 3 absent, which brings the sentences about missing species
    // into the summary.
    p.P0 = 0;
    p.Q0 = 0;
    p.A = 0.5;
    p.Years = 6;
    p.Name1 = "mouse";
    TTrajectory Run;
    Run.T = {0, 1};
    // The summary's "von 10 bis 20" is the first and the last sample of this curve.
    Run.N = {10, 20};
    Run.P = {0, 0};
    Run.Q = {0, 0};
    // The name stays "mouse" although Pretend knows "Maus": a name held in the parameters is the
    // user's text and is not translated, only the sentence around it.
    EXPECT_EQ(RunSummary(p, Run, '.', Pretend),
              "Populationskurven \u00fcber 6 Jahre. mouse (Art 1) von 10 bis 20. Art 2 fehlt. Art 3 fehlt.");
    // Untranslated texts stay English, filled in all the same.
    EXPECT_EQ(GraphTitle(p, Pretend), "3-species predator-prey model (lowest-level species only).");

    // One year over the maximum is the smallest whole period refused. The message shows the limit,
    // 1000, and not the value entered.
    p.Years = MaximumYears + 1;
    const auto Failure = CheckParameters(p, Pretend);
    ASSERT_TRUE(Failure);
    EXPECT_EQ(Failure->Message, "Der Zeitraum darf h\u00f6chstens 1000 Jahre sein");

    TParameterTexts Texts;
    // The name boxes stay empty, so reading has to supply a default name, and that default does go
    // through the translation.
    Texts[static_cast<std::size_t>(TInputField::EndTime)] = "10";
    TModelParameters Read;
    ReadParameterTexts(Texts, '.', Read, Pretend);
    EXPECT_EQ(Read.Name1, "unterste Art");
    // Reading again into the same object replaces the German default; the name from the first call
    // is not kept.
    ReadParameterTexts(Texts, '.', Read);
    EXPECT_EQ(Read.Name1, "lowest-level species");

    // A count of 1 is the fault looked for. The parameters still hold the overlong period from
    // above, yet the message is about the number of values.
    TSweepRange Range{0.1, 0.2, 1, false};
    EXPECT_EQ(CheckSweep(p, TInputField::A, Range, Pretend), "Zwischen 2 und 1000 Werte.");
}

TEST(ModelTranslation, PictureSetNamesSwapInTheLanguageGivenAndInEnglish) {
    // The flag chooses the direction: true turns the mouse into the worm, false turns the worm
    // back.
    EXPECT_EQ(NameForPictureSet(0, "Maus", true, Pretend), "Wurm");
    EXPECT_EQ(NameForPictureSet(0, "Wurm", false, Pretend), "Maus");
    // An English name is recognised even when a translation is given, and its partner is then
    // English too.
    EXPECT_EQ(NameForPictureSet(0, "mouse", true, Pretend), "worm");
    // Without the translation "Maus" is just an unknown name and is left alone, like "Igel" in the
    // next line.
    EXPECT_EQ(NameForPictureSet(0, "Maus", true), "Maus");
    EXPECT_EQ(NameForPictureSet(0, "Igel", true, Pretend), "Igel");
}

namespace {

// Translations that put the numbers and names of the model's refusals in another order, as a
// language's grammar may want them.
std::string Reordered(const char* English) {
    // Most of these move a marker to another place, so a message that was filled in before being
    // translated, or had its values in the wrong order, can't match.
    static const std::map<std::string, std::string> Known = {
        {"Line %1, column %2: the times must increase, but %3 follows %4.",
         "Spalte %2 in Zeile %1: Auf %4 folgt %3, die Zeiten müssen aber zunehmen."},
        {"\"%1\" is not a valid whole number", "Keine ganze Zahl: „%1“"},
        {"\"%1\", line %2: the value \"%3\" of \"%4\" in [%5] is not a number.",
         "[%5] %4 = „%3“ (Zeile %2 von „%1“) ist keine Zahl."},
        {"Sample %1", "Beispiel Nr. %1"},
        {"%1 inputs cannot be fitted to %2 counts: choose fewer inputs.",
         "%2 Zählungen reichen nicht für %1 Eingaben."},
        {"Too many animals for exact chance runs: at the start's rates a run would need about %1 events, "
         "more "
         "than %2. Make the populations or the period smaller.",
         "Höchstens %2 Ereignisse, doch etwa %1 nötig."},
        {"%1: died out in %2 % of runs, after %3 years on average",
         "%1: nach %3 Jahren in %2 % ausgestorben"},
        {"%1: never died out", "%1: nie ausgestorben"},
        {"species %1", "Art %1"},
    };
    const auto Found = Known.find(English);
    return Found == Known.end() ? English : Found->second;
}

// The message of what Act throws, in the language of Translate.
std::string Refusal(const std::function<void()>& Act, const TTranslate& Translate) {
    try {
        Act();
    } catch (const TModelError& Failure) {
        // The exception keeps its text and its values apart until this call, which is why one
        // error can be worded in any language after it was thrown.
        return Failure.Text(Translate);
    }
    // Reached when Act returns normally; the text matches none of the expected messages, so a
    // missing refusal shows up as a failure.
    return "nothing thrown";
}

} // namespace

TEST(ModelTranslation, RefusalsCarryTheirNumbersAndNamesToWhereTheTranslationPutsThem) {
    const std::array<std::string, SpeciesCount> Names = {"hare", "lynx", "wolf"};
    const auto Backwards = [&Names] { ReadObservations("year,hare\n1900,3\n1901,4\n1900.5,5\n", Names); };
    const auto NotWhole = [] { ParseInteger32("12.5"); };

    TLesson Lesson;
    const auto LessonRefusal = [&Lesson](const TTranslate& Translate) {
        return ReadLessonText("[Sample2]\nn0=10\n\nb=x7\n", "pelts.zorvane", "", '.', Lesson, Translate)
            .value_or("");
    };

    TObservations Few;
    Few.Times = {0, 1};
    Few.HasCounts = {true, false, false};
    Few.ColumnNames[0] = "hare";
    // Only the hare has counts, two of them, which is fewer than the three inputs chosen for the
    // fit.
    Few.Counts[0] = {30, 40};
    TModelParameters Start;
    Start.N0 = 30;
    Start.A = 0.5;
    Start.B = 0.02;
    Start.C = 0.9;
    const TFitChoice Three = {TInputField::N0, TInputField::A, TInputField::B};
    const auto FitRefusal = [&](const TTranslate& Translate) {
        return CheckFit(Few, Start, Three, TMisfitMeasure::Counts, Translate).value_or("");
    };

    // The events per year at the start are a*N = 1e6, b*N*P = 1e7, c*P = 1e3 and d*N*P = 1e6,
    // together 12001000. Over 10 years that makes the 120010000 of the message, above the limit of
    // 10000000.
    TModelParameters Crowd;
    Crowd.N0 = 1e6;
    Crowd.P0 = 1e3;
    Crowd.A = 1;
    Crowd.B = 0.01;
    Crowd.C = 1;
    Crowd.D = 0.001;
    Crowd.Years = 10;
    const auto ChanceRefusal = [&Crowd](const TTranslate& Translate) {
        return CheckChanceInputs(Crowd, Translate).value_or("");
    };

    TModelParameters Two;
    Two.Name1 = "mouse";
    // The braces zero every entry. Species 1 therefore has a fraction of 0 and "never died out",
    // and species 3, which takes no part, is not mentioned at all.
    std::array<TExtinctionStatistics, SpeciesCount> Statistics{};
    Statistics[0].TakesPart = true;
    Statistics[1].TakesPart = true;
    // 0.75 is shown as 75 %, and the mean time of 12.3 takes the comma passed as separator.
    Statistics[1].FractionAtEnd = 0.75;
    Statistics[1].MeanTime = 12.3;
    const auto Extinctions = [&](const TTranslate& Translate) {
        return ExtinctionLine(Two, Statistics, ',', Translate);
    };

    const struct {
        const char* What;
        // The message is a function of the translation, so each case runs its refusal afresh for
        // both languages.
        std::function<std::string(const TTranslate&)> Message;
        std::string English, Translated;
    } Cases[] = {
        {"observations", [&](const TTranslate& t) { return Refusal(Backwards, t); },
         "Line 4, column 1: the times must increase, but 1900.5 follows 1901.",
         "Spalte 1 in Zeile 4: Auf 1901 folgt 1900.5, die Zeiten müssen aber zunehmen."},
        {"conversion", [&](const TTranslate& t) { return Refusal(NotWhole, t); },
         "\"12.5\" is not a valid whole number", "Keine ganze Zahl: „12.5“"},
        {"lesson", LessonRefusal,
         "\"pelts.zorvane\", line 4: the value \"x7\" of \"b\" in [Sample2] is not a number.",
         "[Sample2] b = „x7“ (Zeile 4 von „pelts.zorvane“) ist keine Zahl."},
        {"fit", FitRefusal, "3 inputs cannot be fitted to 2 counts: choose fewer inputs.",
         "2 Zählungen reichen nicht für 3 Eingaben."},
        {"chance", ChanceRefusal,
         "Too many animals for exact chance runs: at the start's rates a run would need about 120010000 "
         "events, "
         "more than 10000000. Make the populations or the period smaller.",
         "Höchstens 10000000 Ereignisse, doch etwa 120010000 nötig."},
        {"extinctions", Extinctions,
         "mouse: never died out; species 2: died out in 75 % of runs, after 12,3 years on average",
         "mouse: nie ausgestorben; Art 2: nach 12,3 Jahren in 75 % ausgestorben"},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Case.Message(KeepEnglish), Case.English) << Case.What;
        EXPECT_EQ(Case.Message(Reordered), Case.Translated) << Case.What;
    }
    // The exception itself says it in English, whoever catches it.
    try {
        Backwards();
        // Without this line the test would pass when nothing is thrown, because the check sits in
        // the handler.
        ADD_FAILURE() << "no refusal";
    } catch (const TObservationsError& Failure) {
        EXPECT_STREQ(Failure.what(), Cases[0].English.c_str());
    }
    // A lesson's sample without a caption is named in the language too.
    ASSERT_FALSE(ReadLessonText("[Sample3]\nn0=5\np0=0\nq0=0\na=1\nb=0\nc=0\nd=0\ne=0\nf=0\ng=0\ntime=5\n",
                                "l.zorvane", "", '.', Lesson, Reordered));
    // The same object went through the refused readings above; a size of 1 shows that none of
    // their samples is left in it.
    ASSERT_EQ(Lesson.Samples.size(), 1u);
    // The number comes from the section's name, [Sample3], and not from the position, which would
    // give 1.
    EXPECT_EQ(Lesson.Samples[0].Caption, "Beispiel Nr. 3");
}
