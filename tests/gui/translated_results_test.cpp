// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows write from what they computed or read, in each of the four translations: the
// refusals of a lesson, of observations, of a number, of a help file and of a fit with their numbers and
// names where the translation puts them; the fit's notes and the chance runs' extinctions written
// again when the language changes; the pictures' captions drawn in the language and, back in
// English, drawn as they were.
#include "common/window_probe.h"
#include "gui_fixture.h"

#include "common/chain_inputs.h"

#include "analysis/accuracy_window.h"
#include "analysis/chance_window.h"
#include "analysis/fit_window.h"
#include "analysis/phase_window.h"
#include "frame/language.h"
#include "frame/model_texts.h"
#include "model/run_reading.h"
#include "plot/observation_plot.h"
#include "windows/zrv_graph.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <optional>

namespace {

// Text with %1 … %9 replaced by Values at once, as the model and QString::arg fill them in.
QString Filled(const QString& Text, const QStringList& Values) {
    // Digits 1 to 9 alone, so the index below cannot become negative.
    static const QRegularExpression Marker(QStringLiteral("%([1-9])"));
    QString Result;
    qsizetype From = 0;
    // Walks through the original text and appends to a new one. A value that itself contains "%2"
    // is thus not filled in again, as it would be by replacing one marker after the other.
    for (const QRegularExpressionMatch& Match : Marker.globalMatch(Text)) {
        const int Index = Match.captured(1).toInt() - 1;
        Result += Text.mid(From, Match.capturedStart() - From);
        // A marker with no value stays as it is, which makes a wrong number of values visible in
        // the failed comparison.
        Result += Index < Values.size() ? Values[Index] : Match.captured();
        From = Match.capturedEnd();
    }
    return Result + Text.mid(From);
}

// The values that Template's markers took in Text, when Text was written from it.
std::optional<QStringList> ValuesIn(const QString& Text, const QString& Template) {
    static const QRegularExpression Marker(QStringLiteral("%([1-9])"));
    QString Pattern = QStringLiteral("^");
    // The marker number behind each captured group. A translation may place %2 before %1, so the
    // order in the text is not the order of the values.
    std::vector<int> Order;
    qsizetype From = 0;
    for (const QRegularExpressionMatch& Match : Marker.globalMatch(Template)) {
        // The fixed text is escaped so that its brackets, dots and signs stand for themselves, and
        // each marker becomes the shortest run of text that lets the rest match. From "%1: %2
        // rows" and "a.csv: 8 rows" come "a.csv" and "8".
        Pattern += QRegularExpression::escape(Template.mid(From, Match.capturedStart() - From)) +
                   QStringLiteral("(.*?)");
        Order.push_back(Match.captured(1).toInt() - 1);
        From = Match.capturedEnd();
    }
    // The anchors at both ends make the whole text count; a template that fits a part of it is no
    // match.
    Pattern += QRegularExpression::escape(Template.mid(From)) + QLatin1Char('$');
    const QRegularExpressionMatch Found = QRegularExpression(Pattern).match(Text);
    if (!Found.hasMatch()) {
        return std::nullopt;
    }
    // Sized by the number of markers and filled by their numbers, so a template has to use 1 to n
    // without a gap. One holding %3 alone would write past the end.
    QStringList Values(static_cast<qsizetype>(Order.size()));
    for (std::size_t k = 0; k < Order.size(); ++k) {
        // Group 0 is the whole match, so the groups of the markers begin at 1.
        Values[Order[k]] = Found.captured(static_cast<int>(k) + 1);
    }
    return Values;
}

// In the order of the main window's edits: three names, three start values, the rates a to g and
// the years. The third species starts at 0 with its rates at 0, which leaves a model of two
// species. The starts of 30 and 4 are the counts in the first row of Pelts.
QStringList PeltsInputs() {
    return {QStringLiteral("Hare"), QStringLiteral("Lynx"), QStringLiteral("wolf"), QStringLiteral("30"),
            QStringLiteral("4"),    QStringLiteral("0"),    QStringLiteral("0.5"),  QStringLiteral("0.02"),
            QStringLiteral("0.9"),  QStringLiteral("0.03"), QStringLiteral("0"),    QStringLiteral("0"),
            QStringLiteral("0"),    QStringLiteral("20")};
}

// Eight years of two species under the names used in PeltsInputs. They begin in 1900 and not in 0,
// which is why the fit's picture has a caption for "years since".
const char* const Pelts = "Year,Hare,Lynx\n1900,30,4\n1901,47.2,6.1\n1902,70.2,9.8\n1903,77.4,35.2\n"
                          "1904,36.3,59.4\n1905,20.6,41.7\n1906,18.1,19\n1907,21.4,13\n";

// Writes the bytes unchanged, so a test can store text that is not UTF-8. The file is closed when
// the function returns, before a window opens it. EXPECT is used because an ASSERT cannot stand in
// a function that returns a value.
QString PutFile(const QTemporaryDir& Folder, const QString& Name, const QByteArray& Text) {
    const QString Path = QDir(Folder.path()).filePath(Name);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Text);
    return Path;
}

// The event loop has to keep turning while a worker runs, since a blocked main thread could not
// take in its result. After 60 seconds the wait gives up and fails; that failure leaves this
// function alone, and callers assert the result themselves.
template <typename TBusy> void WaitWhile(TBusy Busy) {
    QElapsedTimer Clock;
    Clock.start();
    while (Busy() && Clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_FALSE(Busy());
}

} // namespace

// Runs each test once per translation. The tests read a text in English, recover the values in it,
// fill them into the translated template and compare that with what the window writes after the
// switch. The expected words come from a translator of the fixture's own, so a window that keeps
// its English text is noticed.
class TranslatedResults : public TGuiTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The translation is loaded but not installed, so the windows still speak English until a test
    // switches them.
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        ASSERT_TRUE(Program.load(QStringLiteral(":/i18n/zorvane_") + GetParam()));
    }
    // Runs even when a failed ASSERT has ended the test early, so the next test does not begin in
    // this one's language. The switch comes before the base class takes its part down.
    void TearDown() override {
        ApplyLanguage(QStringLiteral("en"));
        TGuiTest::TearDown();
    }
    void SwitchToTheLanguage() { SwitchLanguage(QString::fromLatin1(GetParam())); }

    // The language's text for English, which must have one.
    QString Translated(const char* Context, const char* English) {
        // A translator returns an empty string for a text it does not have. The check turns a
        // missing translation into a failure that names the text.
        const QString Text = Program.translate(Context, English);
        EXPECT_FALSE(Text.isEmpty()) << Context << ": " << English;
        return Text;
    }

    // Text, written in English from one of Templates, as the language writes it from the same
    // values. With TextValues, a value that is itself a text of Context is taken in the language as
    // well; names the user gave are not.
    QString WrittenAgain(const QString& Text, const char* Context, const std::vector<const char*>& Templates,
                         bool TextValues) {
        // The first template that fits the whole text is used, so of two that could both match,
        // the earlier one wins.
        for (const char* Template : Templates) {
            if (const auto Values = ValuesIn(Text, QString::fromUtf8(Template))) {
                QStringList Shown;
                for (const QString& Value : *Values) {
                    // With TextValues off, or for a value the translation does not know, such as a
                    // number, this stays empty and the value is taken over unchanged.
                    const QString Own =
                        TextValues ? Program.translate(Context, Value.toUtf8().constData()) : QString();
                    Shown << (Own.isEmpty() ? Value : Own);
                }
                return Filled(Translated(Context, Template), Shown);
            }
        }
        // The empty result makes the caller's comparison fail too, beside this message with the
        // text that fitted nothing.
        ADD_FAILURE() << "written from no known text: " << Text.toStdString();
        return {};
    }

    QString Put(const QString& Name, const QByteArray& Text) { return PutFile(WorkDir, Name, Text); }

    // The last box with Caption; fails when there is none.
    QString LastMessage(const QString& Caption) {
        // Searched from the end, because one test provokes several boxes and some of them may
        // share a caption.
        for (auto Message = Dialogs.Messages.rbegin(); Message != Dialogs.Messages.rend(); ++Message) {
            if (Message->Caption == Caption) {
                return Message->Text;
            }
        }
        ADD_FAILURE() << "no box " << Caption.toStdString();
        return {};
    }

    // Leaves the fit window open with the observations loaded and no fit started. Its ASSERTs end
    // this helper alone, not the test that calls it.
    void OpenPelts() {
        FillInputs(PeltsInputs());
        Dialogs.OpenAnswers.push_back(Put(QStringLiteral("pelts.csv"), Pelts));
        fZRV->mAnalysisOpenObservations->trigger();
        ASSERT_TRUE(fZRVG->ShownObservations().has_value());
        fZRVG->mFitObservations->trigger();
        ASSERT_TRUE(fFitWindow->isVisible());
    }

    // Asked directly for expected texts and not installed by the fixture in the application.
    QTranslator Program;
};

TEST_P(TranslatedResults, TheModelsRefusalsShowTheirNumbersAndNamesInTheLanguage) {
    // Switched before the first refusal, so each box is written in the language from the start and
    // not translated afterwards.
    SwitchToTheLanguage();

    // A lesson whose value of b is no number, on its third line.
    const QString Lesson = Put(QStringLiteral("bad.zorvane"), "[Sample1]\nn0=10\nb=x7\n");
    fZRV->OpenLessonFile(Lesson);
    // The five values are the file's path, the line, the bad value, its key and its section. The
    // translation may put them in another order, which is why they go through the numbered
    // markers. The sentence on the unchanged inputs comes from another context and is appended.
    EXPECT_EQ(
        LastMessage(Translated("TfZRV", "Lesson not opened")).toStdString(),
        (Filled(Translated("Model", "\"%1\", line %2: the value \"%3\" of \"%4\" in [%5] is not a number."),
                {Lesson, QStringLiteral("3"), QStringLiteral("x7"), QStringLiteral("b"),
                 QStringLiteral("Sample1")}) +
         Translated("TfZRV", "\nThe inputs are unchanged."))
            .toStdString());

    // Observations with a negative count in the second column of their third line.
    Dialogs.OpenAnswers.push_back(Put(QStringLiteral("counts.csv"), "year,mouse\n1900,3\n1901,-2\n"));
    fZRV->mAnalysisOpenObservations->trigger();
    // A refused file leaves nothing behind: no observations are shown, not even the valid row
    // before the bad one.
    EXPECT_FALSE(fZRVG->ShownObservations().has_value());
    EXPECT_EQ(LastMessage(Translated("TfZRVG", "Observations")).toStdString(),
              Program.translate("TfZRVG", "%1: %2")
                  .arg(QStringLiteral("counts.csv"),
                       Filled(Translated("Model", "Line %1, column %2: a count cannot be negative (%3)."),
                              {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("-2")}))
                  .toStdString());

    // An input that is not a number, refused when Graph reads it.
    FillInputs(ThreeSpeciesInputs());
    Type(fZRV->edN0, QStringLiteral("12x"));
    // The text "12x" is accepted while typing; the refusal comes when Graph reads the edits.
    Click(fZRV->btGraph);
    EXPECT_EQ(
        LastMessage(Translated("TZrvApplication", "Error")).toStdString(),
        Filled(Translated("Model", "\"%1\" is not a valid number"), {QStringLiteral("12x")}).toStdString());

    // A help file that is no UTF-8 text from its second line on.
    Put(QStringLiteral("lv3.txt"), "fine\nLotka\xE9Volterra\n");
    // The byte E9 opens a sequence of three bytes in UTF-8, but a plain "V" follows, so the second
    // line is not valid. The first line is plain ASCII, and the reported line therefore has to be
    // 2.
    fZRV->mHelpLV3->trigger();
    // The message carries a path that the test does not build itself, so the values are taken out
    // of the shown text and only the end of the path is compared.
    const auto Help = ValuesIn(LastMessage(Translated("TZrvApplication", "Error")),
                               Translated("HelpText", "The help file \"%1\" is not UTF-8 text (line %2)"));
    ASSERT_TRUE(Help.has_value());
    EXPECT_TRUE((*Help)[0].endsWith(QStringLiteral("lv3.txt"))) << (*Help)[0].toStdString();
    EXPECT_EQ((*Help)[1], QStringLiteral("2"));

    // Two rows of one species: three inputs cannot be fitted to two counts.
    FillInputs(PeltsInputs());
    Dialogs.OpenAnswers.push_back(Put(QStringLiteral("two.csv"), "Year,Hare\n1900,30\n1901,47\n"));
    fZRV->mAnalysisOpenObservations->trigger();
    ASSERT_TRUE(fZRVG->ShownObservations().has_value());
    fZRVG->mFitObservations->trigger();
    // The file opens without complaint; the refusal comes on Run, when the three chosen inputs
    // meet the two counts.
    Click(fFitWindow->btRun);
    EXPECT_FALSE(fFitWindow->Busy());
    EXPECT_EQ(LastMessage(Translated("TFitWindow", "Fit to observations")).toStdString(),
              Filled(Translated("Model", "%1 inputs cannot be fitted to %2 counts: choose fewer inputs."),
                     {QStringLiteral("3"), QStringLiteral("2")})
                  .toStdString());
}

TEST_P(TranslatedResults, TheFitsResultIsWrittenAgainInTheLanguage) {
    OpenPelts();
    Click(fFitWindow->btRun);
    WaitWhile([] { return fFitWindow->Busy(); });
    ASSERT_TRUE(TWindowProbe::LastFit(fFitWindow).has_value());
    // The notes are compared line by line, since each line comes from a template of its own.
    const QStringList English = fFitWindow->meNotes->toPlainText().split(QLatin1Char('\n'));
    const QString EnglishObservations = fFitWindow->stObservations->text();
    const QImage EnglishFit = fFitWindow->imFit->Picture(),
                 EnglishResiduals = fFitWindow->imResiduals->Picture();
    // Makes sure there are lines to compare; with empty notes the loop below would check next to
    // nothing.
    ASSERT_GE(English.size(), 3);

    // The line of what the equations say of the values as shown is the phase plane's, in its language.
    const TModelParameters Fitted = TWindowProbe::ShownInputs(fFitWindow);
    const TTrajectory FittedRun = ComputeRun(Fitted);
    SwitchToTheLanguage();
    const QStringList Shown = fFitWindow->meNotes->toPlainText().split(QLatin1Char('\n'));
    // Must hold before the loop reads both lists with the same index.
    ASSERT_EQ(Shown.size(), English.size());
    for (qsizetype i = 0; i < English.size(); ++i) {
        // This line comes from the model and not from the fit window's templates. Its English form
        // finds it, and ModelTranslation() gives the expected one, which is why this runs after
        // the switch.
        if (English[i].toStdString() == PhaseReadoutLine(Fitted, FittedRun, '.')) {
            EXPECT_EQ(Shown[i].toStdString(), PhaseReadoutLine(Fitted, FittedRun, '.', ModelTranslation()));
            continue;
        }
        // Each remaining line has to come from one of these four templates. Values that are texts
        // of the window themselves are translated as well, while numbers pass through unchanged.
        EXPECT_EQ(Shown[i].toStdString(),
                  WrittenAgain(English[i], "TFitWindow",
                               {"Misfit (%1, %2 counts): %3 before, %4 after.",
                                "%1 starting points tried, %2 local fits, %3 runs of the model.",
                                "%1 is poorly determined: its standard error is larger than its value.",
                                "The fit did not converge: the values are the best it found."},
                               true)
                      .toStdString());
    }
    // Here the values are the file, numbers and species the user named. They must stay as they are
    // even if the translation happens to know such a word.
    EXPECT_EQ(
        fFitWindow->stObservations->text().toStdString(),
        WrittenAgain(EnglishObservations, "TFitWindow", {"%1: %2 rows from %3 to %4, counts of %5"}, false)
            .toStdString());
    const char* const Headers[] = {"Input", "Start", "Fitted", "Standard error"};
    for (int Column = 0; Column < 4; ++Column) {
        EXPECT_EQ(fFitWindow->tbResult->horizontalHeaderItem(Column)->text(),
                  Translated("TFitWindow", Headers[Column]));
    }
    // The captions of both pictures are drawn in the language, and in English again as before.
    EXPECT_NE(fFitWindow->imFit->Picture(), EnglishFit);
    EXPECT_NE(fFitWindow->imResiduals->Picture(), EnglishResiduals);
    // Back in English the notes and both pictures must equal the first ones exactly, so writing
    // them again may not change a number or leave a translated caption behind.
    SwitchLanguage(QStringLiteral("en"));
    EXPECT_EQ(fFitWindow->meNotes->toPlainText().split(QLatin1Char('\n')), English);
    EXPECT_EQ(fFitWindow->imFit->Picture(), EnglishFit);
    EXPECT_EQ(fFitWindow->imResiduals->Picture(), EnglishResiduals);
}

TEST_P(TranslatedResults, TheChanceRunsExtinctionsAndPictureFollowTheLanguage) {
    // The third species starts at 0 with its rates at 0, which leaves prey and one predator for
    // the chance runs.
    FillInputs({QStringLiteral("mouse"), QStringLiteral("snake"), QStringLiteral("falcon"),
                QStringLiteral("150"), QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("0.6"),
                QStringLiteral("0.015"), QStringLiteral("0.4"), QStringLiteral("0.004"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("40")});
    fZRV->mAnalysisChance->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fChanceWindow));
    Type(fChanceWindow->edRuns, QStringLiteral("40"));
    // A fixed seed makes the runs repeat, so the extinctions reported do not change from one test
    // run to the next.
    Type(fChanceWindow->edSeed, QStringLiteral("2"));
    Click(fChanceWindow->btRun);
    WaitWhile([] { return fChanceWindow->Busy(); });
    const QString English = fChanceWindow->stExtinction->text();
    const QImage EnglishPicture = fChanceWindow->imChance->Picture();
    const QStringList Parts = English.split(QStringLiteral("; "));
    // One part for each of the two living species; the falcon, which starts at 0, is not
    // mentioned.
    ASSERT_EQ(Parts.size(), 2) << English.toStdString();

    SwitchToTheLanguage();
    QStringList Expected;
    for (const QString& Part : Parts) {
        // A part has one of two forms, depending on whether the species died out in some run. The
        // name of the species is kept, as TextValues is off.
        Expected << WrittenAgain(
            Part, "Model", {"%1: died out in %2 % of runs, after %3 years on average", "%1: never died out"},
            false);
    }
    EXPECT_EQ(fChanceWindow->stExtinction->text().toStdString(),
              Expected.join(QStringLiteral("; ")).toStdString());
    EXPECT_NE(fChanceWindow->imChance->Picture(), EnglishPicture);
    SwitchLanguage(QStringLiteral("en"));
    EXPECT_EQ(fChanceWindow->stExtinction->text(), English);
    EXPECT_EQ(fChanceWindow->imChance->Picture(), EnglishPicture);
}

TEST_P(TranslatedResults, TheAccuracyPicturesCaptionsFollowTheLanguage) {
    FillInputs(ThreeSpeciesInputs(QStringLiteral("10")));
    // Opening the window starts the comparison by itself, so there is no Run to click before the
    // wait.
    fZRV->mAnalysisAccuracy->trigger();
    WaitWhile([] { return fAccuracyWindow->Busy(); });
    // Without a result the pictures could differ or agree for reasons that have nothing to do with
    // the captions.
    ASSERT_TRUE(TWindowProbe::HasResult(fAccuracyWindow));
    const QImage English = fAccuracyWindow->imAccuracy->Picture();
    SwitchToTheLanguage();
    EXPECT_NE(fAccuracyWindow->imAccuracy->Picture(), English);
    SwitchLanguage(QStringLiteral("en"));
    EXPECT_EQ(fAccuracyWindow->imAccuracy->Picture(), English);
}

TEST_P(TranslatedResults, ThePhasePlanesAccuracyLineIsWrittenInTheLanguage) {
    const TModelParameters Chain = ChainInputs(50);
    const TTrajectory Run = ComputeRun(Chain);
    // Hands the inputs and their run to the window directly, without going through the main
    // window's edits.
    fPhaseWindow->ShowRun(Chain, Run);
    WaitWhile([] { return fPhaseWindow->Busy(); });
    // Read after the wait, as the accuracy line depends on a comparison that is computed in the
    // background.
    const QString English = fPhaseWindow->stAccuracy->text();
    SwitchToTheLanguage();
    // The run is compared anew in the language, with the same numbers.
    WaitWhile([] { return fPhaseWindow->Busy(); });
    EXPECT_EQ(
        fPhaseWindow->stAccuracy->text().toStdString(),
        WrittenAgain(English, "TPhaseWindow",
                     {"Beside an accurate solution the run differs by at most %1 % of a species' largest "
                      "population (%2, at year %3)."},
                     false)
            .toStdString());
}

TEST_P(TranslatedResults, ObservationsFromAYearOtherThanZeroCountTheYearsSinceIt) {
    // The caption depends on the first time alone here, so no rows or species are filled in.
    TObservations Observed;
    Observed.FirstTime = 1900;
    EXPECT_EQ(ObservedTimeCaption(Observed), QStringLiteral("years since 1900"));
    SwitchToTheLanguage();
    EXPECT_EQ(ObservedTimeCaption(Observed),
              Filled(Translated("Plot", "years since %1"), {QStringLiteral("1900")}));
    // Observations that begin at year 0 count their years as the model does and need no caption,
    // in a translation as well.
    Observed.FirstTime = 0;
    EXPECT_TRUE(ObservedTimeCaption(Observed).isEmpty());
}

// The language code becomes the last part of the test's name, so a failure shows its language.
// GoogleTest accepts letters, digits and underscores there, so a code with a hyphen would need
// converting first.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedResults, ::testing::ValuesIn(TranslatedLanguageCodes()),
                         [](const ::testing::TestParamInfo<const char*>& Info) {
                             return std::string(Info.param);
                         });

namespace {

// A translation of one text alone, so that a picture shows whether it draws that very text.
class TOneText : public QTranslator {
public:
    // Keeps the pointers and copies nothing, so both strings have to outlive the translator; the
    // test passes string literals.
    TOneText(const char* Context, const char* Source) : Context(Context), Source(Source) {}
    // No file is loaded, so the base class would call this translator empty, and Qt does not
    // announce a change of language for an empty one. The pictures would then not be drawn again.
    bool isEmpty() const override { return false; }
    // The replacement is wide enough to change the picture and keeps a %1 for the captions that
    // carry a value. For other texts the null string lets Qt go on to the next translator or to
    // the source text.
    QString translate(const char* AskedContext, const char* Asked, const char*, int) const override {
        return qstrcmp(AskedContext, Context) == 0 && qstrcmp(Asked, Source) == 0
                   ? QStringLiteral("WWWWWWWW %1")
                   : QString();
    }

private:
    const char* Context;
    const char* Source;
};

} // namespace

// Works in English without a language parameter, since it asks whether a caption goes through
// translation at all and not how it reads in one of them.
class PictureCaptions : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
    }
};

TEST_F(PictureCaptions, EachCaptionOfThePicturesIsDrawnFromItsTranslation) {
    FillInputs(PeltsInputs());
    Dialogs.OpenAnswers.push_back(PutFile(WorkDir, QStringLiteral("pelts.csv"), Pelts));
    fZRV->mAnalysisOpenObservations->trigger();
    fZRVG->mFitObservations->trigger();
    // The fit, the accuracy comparison and the chance runs all have to be finished before the
    // cases, which read a picture from each of the three windows.
    Click(fFitWindow->btRun);
    WaitWhile([] { return fFitWindow->Busy(); });
    fZRV->mAnalysisAccuracy->trigger();
    WaitWhile([] { return fAccuracyWindow->Busy(); });
    fZRV->mAnalysisChance->trigger();
    Type(fChanceWindow->edRuns, QStringLiteral("10"));
    Click(fChanceWindow->btRun);
    WaitWhile([] { return fChanceWindow->Busy(); });
    // Context and source must match the program's own text to the letter. With a difference the
    // translator would answer nothing, the picture would stay the same and the case would fail.
    const struct {
        TPictureFrame* Picture;
        const char* Context;
        const char* Source;
    } Cases[] = {
        {fChanceWindow->imChance, "Plot", "died out by year"},
        {fAccuracyWindow->imAccuracy, "Plot", "Euler's method, %1 steps a year"},
        {fAccuracyWindow->imAccuracy, "Plot", "accurate solution (Dormand\u2013Prince, tolerance %1)"},
        {fAccuracyWindow->imAccuracy, "Plot",
         "Difference from the accurate solution, in per cent of each species' largest population"},
        {fAccuracyWindow->imAccuracy, "Plot", "[Years]"},
        {fFitWindow->imFit, "Plot", "observed (%1)"},
        {fFitWindow->imFit, "Plot", "years since %1"},
        {fFitWindow->imResiduals, "TFitWindow", "Residuals: ln(model) - ln(count)"},
    };
    for (const auto& Case : Cases) {
        const QImage English = Case.Picture->Picture();
        // A null picture would mean that the window has drawn nothing yet, and comparing it would
        // say nothing about the caption.
        ASSERT_FALSE(English.isNull()) << Case.Source;
        TOneText Only(Case.Context, Case.Source);
        // Installing sends the change of language to the application, which passes it to the
        // windows as posted events. The picture is therefore read after these events have been
        // handled.
        QCoreApplication::installTranslator(&Only);
        QCoreApplication::processEvents();
        EXPECT_NE(Case.Picture->Picture(), English) << Case.Source;
        // Taken out before the next case, so that one caption at a time is replaced. The picture
        // must then equal the English one again, which shows that the difference came from this
        // text.
        QCoreApplication::removeTranslator(&Only);
        QCoreApplication::processEvents();
        EXPECT_EQ(Case.Picture->Picture(), English) << Case.Source;
    }
}
