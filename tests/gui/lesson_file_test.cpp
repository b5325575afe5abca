// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_fixture.h"

#include "frame/lesson_state.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_samples.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <unistd.h>

#include <functional>

namespace {

const char* const ShippedStandIn =
    "[Sample7]\n"
    "Species1=mouse\nSpecies2=snake\nSpecies3=falcon\n"
    "n0=100\np0=20\nq0=5\na=1\nb=0.05\nc=0.5\nd=0.01\ne=0.1\nf=0.2\ng=0.02\ntime=30\n";

// The numbers every sample of a lesson gives, after n0.
const char* const OtherNumbers = "p0=0\nq0=0\na=1\nb=0\nc=0\nd=0\ne=0\nf=0\ng=0\ntime=10\n";

QStringList InputTexts() {
    QStringList Texts;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Texts << fZRV->InputEdit(static_cast<TInputField>(i))->text();
    }
    return Texts;
}

QByteArray FileContent(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class LessonFiles : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        WriteFile(QStringLiteral("samples.ini"), ShippedStandIn);
        StartWindows();
    }

    // Types each of the fourteen inputs as a user would.
    void TypeInputs(const QStringList& Texts) {
        for (int i = 0; i < Texts.size(); ++i) {
            Type(fZRV->InputEdit(static_cast<TInputField>(i)), Texts[i]);
        }
    }

    void Save(const QString& Path, const QString& Caption, const QString& Comment) {
        Dialogs.InputAnswers = {Caption, Comment};
        Dialogs.FileAnswers = {Path};
        fZRV->mFileSaveLesson->trigger();
    }

    void Open(const QString& Path) {
        Dialogs.OpenAnswers = {Path};
        fZRV->mFileOpenLesson->trigger();
    }

    // Runs Command, which opens the sample chooser; WhileOpen acts in it and must close it.
    void InChooser(const std::function<void()>& Command, const std::function<void()>& WhileOpen) {
        bool Ran = false;
        QTimer Poll;
        Poll.setInterval(5);
        QObject::connect(&Poll, &QTimer::timeout, [&] {
            if (fZRVS->isVisible()) {
                Poll.stop();
                Ran = true;
                WhileOpen();
                if (fZRVS->isVisible()) {
                    ADD_FAILURE() << "the chooser stayed open";
                    fZRVS->done(QDialog::Rejected);
                }
            }
        });
        Poll.start();
        Command();
        EXPECT_TRUE(Ran);
    }

    QStringList ShownCaptions() const {
        QStringList Captions;
        for (int n = 1; n <= TfZRVS::SampleCount; ++n) {
            if (fZRVS->SampleButtons[n]->isVisible()) {
                Captions << fZRVS->SampleButtons[n]->text();
            }
        }
        return Captions;
    }
};

const QStringList Typed = {"vole", "adder", "kestrel", "80",   "25",  "6",     "0.9",
                           "0.04", "0.6",   "0.012",   "0.08", "0.3", "0.015", "40"};
const QStringList Other = {"worm", "robin", "owl", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};

// A comment of several lines is asked for in an edit of several lines, saved line by line and shown
// over the habitat with its lines as written.
TEST_F(LessonFiles, ACommentOfSeveralLinesKeepsItsLines) {
    TypeInputs(Typed);
    const QString Path = WorkDir.filePath(QStringLiteral("lines.zorvane"));
    Save(Path, QStringLiteral("Kestrels"), QStringLiteral("First watch the kestrels.\nThen try a larger g."));
    // The caption is one line; the comment is asked in an edit of several.
    ASSERT_EQ(Dialogs.MultiLinePrompts.size(), 1U);
    EXPECT_TRUE(Dialogs.MultiLinePrompts.front().startsWith(QStringLiteral("Comment")));
    const QByteArray Text = FileContent(Path);
    EXPECT_TRUE(Text.contains("\nComment=First watch the kestrels.\nComment2=Then try a larger g.\n"))
        << Text.data();
    fZRV->mFileNew->trigger();
    Open(Path);
    ASSERT_TRUE(fZRV->frLesson->isVisible());
    EXPECT_TRUE(
        fZRV->stLesson->text().contains(QStringLiteral("First watch the kestrels.<br>Then try a larger g.")))
        << fZRV->stLesson->text().toStdString();
}

// Type, save, File > New, type something else, open: every field holds what was typed, under a
// locale that writes "." and one that writes ",".
TEST_F(LessonFiles, RoundTripThroughTheWindowKeepsEveryField) {
    for (const char* Locale : {"en_US", "de_DE"}) {
        SCOPED_TRACE(Locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(Locale)));
        QStringList Inputs = Typed;
        if (QLocale().decimalPoint() == QStringLiteral(",")) {
            Inputs.replaceInStrings(QStringLiteral("."), QStringLiteral(","));
        }
        TypeInputs(Inputs);
        const QString Path = WorkDir.filePath(QStringLiteral("voles-%1.zorvane").arg(QLatin1String(Locale)));
        Save(Path, QStringLiteral("Voles and kestrels"), QStringLiteral("Watch the kestrels."));
        ASSERT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages[0].Text.toStdString();
        // The file reads the same in every locale.
        const QByteArray Text = FileContent(Path);
        EXPECT_TRUE(Text.contains("\n[Sample1]\nCaption=Voles and kestrels\nComment=Watch the kestrels.\n"
                                  "Species1=vole\nSpecies2=adder\nSpecies3=kestrel\nn0=80\np0=25\nq0=6\n"
                                  "a=0.9\nb=0.04\nc=0.6\nd=0.012\ne=0.08\nf=0.3\ng=0.015\ntime=40\n"))
            << Text.toStdString();
        EXPECT_EQ(Dialogs.InputDefaults.front(), QStringLiteral("vole, adder, kestrel"));

        fZRV->mFileNew->trigger();
        TypeInputs(Other);
        Click(fZRV->btStart);
        Open(Path);
        EXPECT_TRUE(Dialogs.Messages.empty());
        EXPECT_EQ(InputTexts(), Inputs);
        EXPECT_EQ(fZRV->CurrentParameters().G, 0.015);
        EXPECT_EQ(fZRV->CurrentParameters().Years, 40);
        // Loaded as a chosen sample is: after File > New, so the run of Other has ended.
        EXPECT_EQ(fZRV->RunControl(), TRunControl::Ready);
        Dialogs.InputDefaults.clear();
    }
}

// A lesson of several samples, put together from saved ones as a teacher would with an editor:
// the chooser offers them with their captions and comments, each loads with every field as typed,
// and the next File > Samples offers the shipped samples again.
TEST_F(LessonFiles, SeveralSamplesThroughTheChooser) {
    const QStringList Samples[] = {Typed, Other, ThreeSpeciesInputs(QStringLiteral("12"))};
    QByteArray Combined;
    for (int k = 0; k < 3; ++k) {
        TypeInputs(Samples[k]);
        const QString Path = WorkDir.filePath(QStringLiteral("step%1.zorvane").arg(k));
        Save(Path, QStringLiteral("Step %1").arg(k + 1),
             k == 1 ? QString() : QStringLiteral("Comment %1").arg(k + 1));
        Combined += FileContent(Path).replace("[Sample1]", QStringLiteral("[Sample%1]").arg(k + 1).toUtf8());
    }
    ASSERT_TRUE(Dialogs.Messages.empty());
    WriteFile(QStringLiteral("three.zorvane"), Combined);
    const QString Lesson = WorkDir.filePath(QStringLiteral("three.zorvane"));

    for (int k : {2, 0, 1}) {
        fZRV->mFileNew->trigger();
        TypeInputs(ThreeSpeciesInputs(QStringLiteral("99")));
        InChooser([&] { Open(Lesson); },
                  [&] {
                      EXPECT_EQ(ShownCaptions(), (QStringList{" Step 1", " Step 2", " Step 3"}));
                      EXPECT_EQ(fZRVS->Label1->text(),
                                QStringLiteral("Please, select one of the samples of this lesson:"));
                      EXPECT_TRUE(fZRVS->rbSample1->isChecked());
                      EXPECT_EQ(fZRVS->stComment->text(), QStringLiteral("Comment 1"));
                      fZRVS->SampleButtons[k + 1]->click();
                      EXPECT_EQ(fZRVS->stComment->text(),
                                k == 1 ? QString() : QStringLiteral("Comment %1").arg(k + 1));
                      fZRVS->btSelect->click();
                  });
        EXPECT_EQ(InputTexts(), Samples[k]) << "sample " << k + 1;
    }

    // Cancel changes nothing.
    const QStringList Before = InputTexts();
    InChooser([&] { Open(Lesson); }, [] { fZRVS->btCancel->click(); });
    EXPECT_EQ(InputTexts(), Before);

    // The shipped samples again, with the mark they had (sample 7 at start).
    InChooser([] { fZRV->mFileSample->trigger(); },
              [&] {
                  EXPECT_EQ(ShownCaptions().size(), TfZRVS::SampleCount);
                  EXPECT_EQ(fZRVS->rbSample1->text(), QStringLiteral(" Lowest-level species only"));
                  EXPECT_EQ(fZRVS->Label1->text(),
                            QStringLiteral("Please, select one of the application included samples:"));
                  EXPECT_EQ(fZRVS->Label1->width(), 413);
                  EXPECT_TRUE(fZRVS->rbSample7->isChecked());
                  EXPECT_TRUE(fZRVS->stComment->text().isEmpty());
                  fZRVS->btSelect->click();
              });
    EXPECT_EQ(InputTexts().front(), QStringLiteral("mouse"));
    EXPECT_EQ(InputTexts().back(), QStringLiteral("30"));
    EXPECT_TRUE(Dialogs.Messages.empty());
}

// A caption too long for its column is cut short on its button and shown whole, with the comment,
// in the button's tip; the buttons of the samples the lesson does not have are hidden.
TEST_F(LessonFiles, ALongCaptionIsCutToItsColumn) {
    const QString Long = QStringLiteral("Voles, adders and kestrels ").repeated(8).trimmed();
    WriteFile(QStringLiteral("long.zorvane"),
              ("[Sample1]\nCaption=" + Long + "\nComment=Look at year 12.\nn0=4\n" + OtherNumbers +
               "[Sample2]\nCaption=Short\nn0=5\n" + OtherNumbers)
                  .toUtf8());
    InChooser([&] { Open(WorkDir.filePath(QStringLiteral("long.zorvane"))); },
              [&] {
                  QRadioButton* First = fZRVS->rbSample1;
                  EXPECT_TRUE(First->text().endsWith(QChar(0x2026))) << First->text().toStdString();
                  EXPECT_LE(First->geometry().right(), fZRVS->rbSample5->x());
                  EXPECT_EQ(First->toolTip(), Long + QStringLiteral("\n\nLook at year 12."));
                  EXPECT_EQ(fZRVS->rbSample2->text(), QStringLiteral(" Short"));
                  EXPECT_EQ(fZRVS->rbSample2->toolTip(), QStringLiteral("Short"));
                  for (int n = 3; n <= TfZRVS::SampleCount; ++n) {
                      EXPECT_FALSE(fZRVS->SampleButtons[n]->isVisible()) << n;
                  }
                  fZRVS->btCancel->click();
              });
}

// Captions and comments come from whoever wrote the lesson: markup in them is shown as the text it
// is, on the buttons, in their tips and in the comment under them.
TEST_F(LessonFiles, MarkupInCaptionsAndCommentsIsShownAsText) {
    const QString Caption = QStringLiteral("<b>Voles</b> &amp;");
    const QString Comment =
        QStringLiteral("<img src=\"x.png\"> <a href=\"http://example.org\">look</a> at year 5");
    WriteFile(QStringLiteral("markup.zorvane"),
              QStringLiteral("[Sample1]\nCaption=%1\nComment=%2\nn0=4\n%3[Sample2]\nCaption=Plain\nn0=5\n%3")
                  .arg(Caption, Comment, QLatin1String(OtherNumbers))
                  .toUtf8());
    InChooser([&] { Open(WorkDir.filePath(QStringLiteral("markup.zorvane"))); },
              [&] {
                  EXPECT_EQ(fZRVS->rbSample1->text(), QStringLiteral(" ") + Caption);
                  EXPECT_EQ(DisplayedText(fZRVS->rbSample1->toolTip()),
                            Caption + QStringLiteral("\n\n") + Comment);
                  EXPECT_EQ(DisplayedText(fZRVS->stComment->text(),
                                          fZRVS->stComment->textFormat() == Qt::PlainText),
                            Comment);
                  EXPECT_EQ(fZRVS->rbSample2->toolTip(), QStringLiteral("Plain"));
                  fZRVS->btCancel->click();
              });
    EXPECT_TRUE(Dialogs.Messages.empty());
}

struct TBadFile {
    const char* Name;
    // Written into the working directory under Name; nullptr writes nothing (a file that vanished).
    const char* Content;
    qsizetype Size; // of Content, which may hold NUL bytes; -1 for its length
    // What the message says beyond the file's name.
    const char* Says;
    qsizetype PadTo = 0;          // ";" added up to this size: a comment line as long as that
    const char* LinkTo = nullptr; // written as a symbolic link to this instead
};

const TBadFile BadFiles[] = {
    {"NotASampleFile", "Year,Mice,Snakes\n0,150,20\n", -1, ", line 1: \"Year,Mice,Snakes\" is not a line"},
    {"NoSampleSection", "; nothing\n[Lesson]\n", -1, " holds no sample"},
    {"ElevenSamples",
     "[Sample1]\n[Sample2]\n[Sample3]\n[Sample4]\n[Sample5]\n[Sample6]\n[Sample7]\n[Sample8]\n[Sample9]\n["
     "Sample10]\n"
     "[Sample11]\n",
     -1, ", line 11: [Sample11] is not one of [Sample1] to [Sample10]"},
    {"NotANumber", "[Sample1]\nn0=150\n\n[Sample2]\nc=0.4x\n", -1,
     ", line 5: the value \"0.4x\" of \"c\" in [Sample2] is not a number."},
    {"Vanished", nullptr, 0, " does not exist (any more)."},
    {"Binary",
     "[Sample1]\nn0=1\n\x7f"
     "ELF\x02\x01\x01",
     23, ", line 3: the file holds binary data"},
    {"Huge", "", -1, " is too large for a lesson file: 300 KB", 300 * 1024},
    {"LinkToZeros", nullptr, 0, " is not a file that can be read whole, so not a lesson file.", 0,
     "/dev/zero"},
    {"LinkToRandom", nullptr, 0, " is not a file that can be read whole, so not a lesson file.", 0,
     "/dev/urandom"},
    {"Latin1", "[Sample1]\nSpecies1=Mus\xe9\n", -1,
     ", line 2: the text is not UTF-8 but in another encoding (Latin-1, perhaps); save the lesson as UTF-8 "
     "text."},
    {"Utf16",
     "\xFF\xFE[\0S\0a\0m\0p\0l\0e\0"
     "1\0]\0\n\0",
     22, ", line 1: the text is UTF-16; save the lesson as UTF-8 text."},
};

void PrintTo(const TBadFile& Bad, std::ostream* Stream) {
    *Stream << Bad.Name;
}

class BadLessonFiles : public LessonFiles, public ::testing::WithParamInterface<TBadFile> {};

// Each bad file is named with its line in one error box, and nothing changes: not the inputs, not
// the parameter set, not a run in progress.
TEST_P(BadLessonFiles, AreRefusedAndChangeNothing) {
    const TBadFile& Bad = GetParam();
    const QString Name = QStringLiteral("%1.zorvane").arg(QLatin1String(Bad.Name));
    if (Bad.LinkTo) {
        ASSERT_TRUE(QFile::link(QString::fromLatin1(Bad.LinkTo), WorkDir.filePath(Name)));
    } else if (Bad.Content) {
        const QByteArray Content = Bad.Size < 0 ? QByteArray(Bad.Content) : QByteArray(Bad.Content, Bad.Size);
        WriteFile(Name, Content.leftJustified(Bad.PadTo, ';'));
    }
    TypeInputs(Typed);
    Click(fZRV->btStart);
    ASSERT_EQ(fZRV->RunControl(), TRunControl::Running);
    const TModelParameters Before = fZRV->CurrentParameters();

    const QString Path = WorkDir.filePath(Name);
    Open(Path);

    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    const TRecordedMessage& Message = Dialogs.Messages[0];
    EXPECT_EQ(Message.Caption, QStringLiteral("Lesson not opened"));
    EXPECT_EQ(Message.Kind, TMessageKind::Error);
    EXPECT_TRUE(Message.Text.contains(QStringLiteral("\"%1\"%2").arg(Path, QString::fromUtf8(Bad.Says))))
        << Message.Text.toStdString();
    EXPECT_TRUE(Message.Text.endsWith(QStringLiteral("\nThe inputs are unchanged.")));
    EXPECT_EQ(InputTexts(), Typed);
    EXPECT_EQ(fZRV->CurrentParameters().Name1, Before.Name1);
    EXPECT_EQ(fZRV->CurrentParameters().G, Before.G);
    EXPECT_EQ(fZRV->CurrentParameters().Years, Before.Years);
    EXPECT_EQ(fZRV->RunControl(), TRunControl::Running);
    EXPECT_FALSE(fZRVS->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Table, BadLessonFiles, ::testing::ValuesIn(BadFiles),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A file without the right to read it, or, since root may read any file, one whose reading fails.
TEST_F(LessonFiles, AFileThatCannotBeReadIsRefused) {
    QString Path = QStringLiteral("/proc/self/mem");
    QString Reason = QStringLiteral("cannot be read: Input/output error.");
    if (geteuid() != 0) {
        WriteFile(QStringLiteral("locked.zorvane"), ShippedStandIn);
        Path = WorkDir.filePath(QStringLiteral("locked.zorvane"));
        QFile::setPermissions(Path, QFileDevice::Permissions());
        Reason = QStringLiteral("cannot be read: Permission denied.");
    }
    TypeInputs(Typed);
    Open(Path);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Text,
              QStringLiteral("The lesson file \"%1\" %2\nThe inputs are unchanged.").arg(Path, Reason));
    EXPECT_EQ(InputTexts(), Typed);
}

// A number that is not one is named with its field, and no file is written.
TEST_F(LessonFiles, InputsThatAreNotNumbersAreNotSaved) {
    TypeInputs(Typed);
    Type(fZRV->edD, QStringLiteral("many"));
    const QString Path = WorkDir.filePath(QStringLiteral("never.zorvane"));
    Save(Path, QStringLiteral("c"), QString());
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("File not saved"));
    EXPECT_EQ(Dialogs.Messages[0].Text,
              QStringLiteral("Rate d, species 2 predation growth rate: \"many\" is not a valid "
                             "number.\nNothing has been saved."));
    EXPECT_EQ(QApplication::focusWidget(), fZRV->edD);
    EXPECT_FALSE(QFile::exists(Path));
    EXPECT_FALSE(Dialogs.FileAnswers.empty()); // not even asked
}

// Cancel in the file dialogs writes and changes nothing.
TEST_F(LessonFiles, CancelWritesAndOpensNothing) {
    TypeInputs(Typed);
    fZRV->mFileSaveLesson->trigger();
    fZRV->mFileOpenLesson->trigger();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(InputTexts(), Typed);
    EXPECT_EQ(QDir(WorkDir.path()).entryList(QDir::Files), QStringList{"samples.ini"});
}

// The open observations are named relative to the lesson, and a lesson that names them tells where
// they are.
TEST_F(LessonFiles, NamesTheOpenObservationsBesideIt) {
    ASSERT_TRUE(QDir(WorkDir.path()).mkpath(QStringLiteral("lessons")));
    const QString Observations = WorkDir.filePath(QStringLiteral("counts.csv"));
    fZRV->SetObservationsPathSource([&Observations] { return Observations; });
    TypeInputs(Typed);
    const QString Path = WorkDir.filePath(QStringLiteral("lessons/with.zorvane"));
    Save(Path, QStringLiteral("c"), QString());
    EXPECT_TRUE(FileContent(Path).contains("\n[Lesson]\nObservations=../counts.csv\n"));

    QSignalSpy Named(fZRV, &TfZRV::LessonObservationsNamed);
    Open(Path);
    ASSERT_EQ(Named.count(), 1);
    EXPECT_EQ(QDir::cleanPath(Named[0][0].toString()), QDir::cleanPath(Observations));

    // Without observations a lesson names none, and opening it tells of none.
    fZRV->SetObservationsPathSource([] { return QString(); });
    const QString Plain = WorkDir.filePath(QStringLiteral("plain.zorvane"));
    Save(Plain, QStringLiteral("c"), QString());
    EXPECT_FALSE(FileContent(Plain).contains("Observations"));
    Open(Plain);
    EXPECT_EQ(Named.count(), 1);
}

// Through the real windows: the counts open in the graph are saved with the lesson, and opening the
// lesson after File > New draws them again over its run.
TEST_F(LessonFiles, OpensTheObservationsItNamesInTheGraph) {
    const QString Counts = WorkDir.filePath(QStringLiteral("counts.csv"));
    QFile File(Counts);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("t,vole,adder\n0,80,25\n1,90,24\n2,85,26\n");
    File.close();
    TypeInputs(Typed);
    Click(fZRV->btGraph);
    Dialogs.OpenAnswers.push_back(Counts);
    fZRVG->mOpenObservations->trigger();
    ASSERT_TRUE(fZRVG->ShownObservations().has_value());
    const QString Path = WorkDir.filePath(QStringLiteral("with.zorvane"));
    Save(Path, QStringLiteral("c"), QString());
    fZRVG->mCloseObservations->trigger();
    ASSERT_FALSE(fZRVG->ShownObservations().has_value());
    fZRV->mFileNew->trigger();

    Open(Path);
    EXPECT_EQ(InputTexts(), Typed);
    ASSERT_TRUE(fZRVG->ShownObservations().has_value());
    EXPECT_EQ(QDir::cleanPath(fZRVG->ObservationsFilePath()), QDir::cleanPath(Counts));
    EXPECT_EQ(fZRVG->ShownObservations()->Times.size(), 3u);
    EXPECT_TRUE(fZRVG->isVisible());
    EXPECT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages.front().Text.toStdString();
}

// The observations belong to the lesson that opened them: the next lesson replaces them with the ones
// it names, or closes them when it names none, saying so the first time only.
TEST_F(LessonFiles, TheNextLessonReplacesOrClosesTheObservations) {
    const auto WriteCounts = [this](const QString& Name, const QByteArray& Text) {
        const QString Path = WorkDir.filePath(Name);
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Text);
        return Path;
    };
    const QString Pelts =
        WriteCounts(QStringLiteral("pelts.csv"), "t,vole,adder\n0,80,25\n1,90,24\n2,85,26\n");
    const QString Mice = WriteCounts(QStringLiteral("mice.csv"), "t,vole,adder\n0,70,20\n5,60,21\n");
    const auto SaveLesson = [this](const QString& Name, const QString& Observations) {
        fZRV->SetObservationsPathSource([Observations] { return Observations; });
        const QString Path = WorkDir.filePath(Name);
        Save(Path, QStringLiteral("c"), QString());
        return Path;
    };
    TypeInputs(Typed);
    const QString WithPelts = SaveLesson(QStringLiteral("pelts.zorvane"), Pelts);
    const QString WithMice = SaveLesson(QStringLiteral("mice.zorvane"), Mice);
    const QString Plain = SaveLesson(QStringLiteral("plain.zorvane"), QString());
    fZRV->SetObservationsPathSource([] { return LessonState->ObservationsPath(); });
    ASSERT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages.front().Text.toStdString();

    Open(WithPelts);
    ASSERT_TRUE(fZRVG->ShownObservations().has_value());
    EXPECT_EQ(QDir::cleanPath(fZRVG->ObservationsFilePath()), QDir::cleanPath(Pelts));
    Open(WithMice);
    ASSERT_TRUE(fZRVG->ShownObservations().has_value());
    EXPECT_EQ(QDir::cleanPath(fZRVG->ObservationsFilePath()), QDir::cleanPath(Mice));
    EXPECT_EQ(fZRVG->ShownObservations()->Times.size(), 2u);
    EXPECT_TRUE(Dialogs.Messages.empty()) << Dialogs.Messages.front().Text.toStdString();

    Open(Plain);
    EXPECT_FALSE(fZRVG->ShownObservations().has_value());
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Observations"));
    EXPECT_EQ(Dialogs.Messages[0].Text,
              QStringLiteral("The lesson names no observations, so those of mice.csv have been closed."));

    // Once told, the next lesson without observations closes them quietly; none open, nothing to say.
    Open(WithPelts);
    ASSERT_TRUE(fZRVG->ShownObservations().has_value());
    Open(Plain);
    EXPECT_FALSE(fZRVG->ShownObservations().has_value());
    Open(Plain);
    EXPECT_EQ(Dialogs.Messages.size(), 1u);
}

// A lesson's caption and comment stand over the habitat, where the class looks, until dismissed;
// at start there is no note and the window is as its design.
TEST_F(LessonFiles, TheLessonsCaptionAndCommentStandOverTheHabitat) {
    EXPECT_FALSE(fZRV->frLesson->isVisible());
    TypeInputs(Typed);
    const QString Path = WorkDir.filePath(QStringLiteral("kestrels.zorvane"));
    const QString Comment =
        QStringLiteral("Watch the kestrels: they find too few voles and die out after twenty years, while "
                       "the adders and the voles go on in cycles. What would save them? Try a larger g.");
    Save(Path, QStringLiteral("Kestrels <die> out"), Comment);
    fZRV->mFileNew->trigger();
    Open(Path);
    ASSERT_TRUE(fZRV->frLesson->isVisible());
    const QString Shown = fZRV->stLesson->text();
    EXPECT_TRUE(Shown.contains(QStringLiteral("Kestrels &lt;die&gt; out"))) << Shown.toStdString();
    EXPECT_TRUE(Shown.contains(QStringLiteral("What would save them? Try a larger g.")))
        << Shown.toStdString();
    // Inside the habitat's outline, below the status row, and tall enough for every line it wraps to.
    const QRect Habitat = fZRV->shSimulation->geometry().adjusted(1, 1, -1, -1);
    EXPECT_TRUE(Habitat.contains(fZRV->frLesson->geometry()));
    EXPECT_GE(fZRV->stLesson->height(), fZRV->stLesson->heightForWidth(fZRV->stLesson->width()));
    EXPECT_GT(fZRV->stLesson->height(), 2 * fZRV->stLesson->fontMetrics().height());
    // Above the animals of a run, and gone when dismissed.
    Click(fZRV->btStart);
    fZRV->tiLVTimer();
    fZRV->tiLVTimer();
    const QObjectList& Children = fZRV->centralwidget->children();
    EXPECT_EQ(Children.last(), fZRV->frLesson);
    QTest::mouseClick(fZRV->btLessonClose, Qt::LeftButton);
    EXPECT_FALSE(fZRV->frLesson->isVisible());
    // The next lesson brings its own.
    Save(Path, QStringLiteral("Adders"), QStringLiteral("Count the adders."));
    Open(Path);
    ASSERT_TRUE(fZRV->frLesson->isVisible());
    EXPECT_TRUE(fZRV->stLesson->text().contains(QStringLiteral("Count the adders.")));
    EXPECT_FALSE(fZRV->stLesson->text().contains(QStringLiteral("Kestrels")));
}

} // namespace
