// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_fixture.h"

#include "app_windows.h"
#include "frame/data_files.h"
#include "frame/language.h"
#include "model/random_source.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <QTextDocumentFragment>

// Puts each GUI test in a temporary directory with recorded dialogs, and supplies the helpers that
// drive the widgets and read them back. SetUp saves the process-wide settings and redirects them,
// StartWindows then creates the windows, and TearDown undoes both. While a test runs, dialogs go
// to the recorder, which answers from queues the test fills beforehand and never waits for a user.
// The language lists are built once and shared by the parameterised tests.
void SwitchLanguage(const QString& Code) {
    ApplyLanguage(Code);
    for (int Round = 0; Round < 3; ++Round) {
        QCoreApplication::processEvents();
    }
}

namespace {

// The codes kept for the whole run, since a test's parameter keeps a pointer to its text.
std::vector<const char*> Codes(bool WithEnglish) {
    // Filled on the first call and not changed afterwards, so the pointers handed out below stay
    // valid; texts local to the call would leave them dangling.
    static const std::vector<QByteArray> Kept = [] {
        std::vector<QByteArray> Texts;
        for (const QString& Code : ProgramLanguages()) {
            Texts.push_back(Code.toLatin1());
        }
        return Texts;
    }();
    std::vector<const char*> Result;
    for (const QByteArray& Code : Kept) {
        if (WithEnglish || Code != "en") {
            Result.push_back(Code.constData());
        }
    }
    return Result;
}

} // namespace

const std::vector<const char*>& LanguageCodes() {
    static const std::vector<const char*> All = Codes(true);
    return All;
}

const std::vector<const char*>& TranslatedLanguageCodes() {
    static const std::vector<const char*> Translated = Codes(false);
    return Translated;
}

void TDialogRecorder::ShowMessage(const QString& Caption, const QString& Text, TMessageKind Kind) {
    Messages.push_back({Caption, Text, Kind});
}

QString TDialogRecorder::InputBox(const QString&, const QString&, const QString& Default) {
    // The default is recorded even when an answer is queued. With one answer queued, the first box
    // returns it and the second returns its own default.
    InputDefaults.push_back(Default);
    if (InputAnswers.empty()) {
        return Default;
    }
    QString Answer = InputAnswers.front();
    InputAnswers.pop_front();
    return Answer;
}

QString TDialogRecorder::SaveFileName(const QString&, const QString&, const QString&) {
    if (FileAnswers.empty()) {
        return {};
    }
    QString Answer = FileAnswers.front();
    FileAnswers.pop_front();
    return Answer;
}

// Open and save dialogs draw on separate queues, so a test using both need not interleave their
// answers.
QString TDialogRecorder::OpenFileName(const QString&, const QString&) {
    if (OpenAnswers.empty()) {
        return {};
    }
    QString Answer = OpenAnswers.front();
    OpenAnswers.pop_front();
    return Answer;
}

bool TDialogRecorder::PrintSetup(QPrinter& Printer) {
    // Recorded before the answer is looked up, so a cancelled dialog leaves its orientation and
    // document name too.
    PrintOrientations.push_back(Printer.pageLayout().orientation());
    PrintDocumentNames.push_back(Printer.docName());
    if (PrintAnswers.empty()) {
        return false;
    }
    // Setting the format explicitly gives a PDF whatever suffix the file name has.
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(PrintAnswers.front());
    PrintAnswers.pop_front();
    return true;
}

void TGuiTest::SetUp() {
    ASSERT_TRUE(WorkDir.isValid());
    PreviousDir = QDir::currentPath();
    PreviousLocale = QLocale();
    QDir::setCurrent(WorkDir.path());
    // Set before any window exists, so that a message shown during start-up is recorded as well.
    SetDialogHandler(&Dialogs);
    // Only the working directory counts, whatever is installed on the machine.
    SetDataFoldersForTesting({WorkDir.filePath(QStringLiteral("no-installed-data"))});
    RestartRandom();
}

void TGuiTest::StartWindows() {
    CreateApplicationWindows();
    // Set before the wait below, which can end this function early; TearDown then still destroys
    // the windows.
    WindowsStarted = true;
    fZRV->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRV));
}

void TGuiTest::TearDown() {
    // The windows go first, while the dialog handler and working directory they may use are still
    // in place. Tests that never started them skip this.
    if (WindowsStarted) {
        DestroyApplicationWindows();
    }
    // The recorder is a member of the test object and dies with it, so the pointer to it must not
    // stay behind.
    SetDialogHandler(nullptr);
    SetDataFoldersForTesting({});
    QLocale::setDefault(PreviousLocale);
    QDir::setCurrent(PreviousDir);
}

void TGuiTest::WriteFile(const QString& Name, const QByteArray& Content) {
    QFile File(WorkDir.filePath(Name));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Content);
}

void TGuiTest::Type(QLineEdit* Edit, const QString& Text) {
    Edit->setFocus();
    Edit->selectAll();
    // Deleting first means that an empty Text, which sends no keys, still empties the edit.
    QTest::keyClick(Edit, Qt::Key_Delete);
    QTest::keyClicks(Edit, Text);
}

// The position in the list is the field number; a shorter list leaves the remaining edits as they
// are.
void TGuiTest::FillInputs(const QStringList& Texts) {
    for (int i = 0; i < Texts.size(); ++i) {
        // Setting the text directly is what typing ends with; Type() covers the keyboard path.
        fZRV->InputEdit(static_cast<TInputField>(i))->setText(Texts[i]);
    }
}

void TGuiTest::Click(QPushButton* Button) {
    QTest::mouseClick(Button, Qt::LeftButton);
}

QString DisplayedText(const QString& Text, bool Plain) {
    // "<b>x</b>" comes back as "x", or unchanged when Plain is set.
    return Plain || !Qt::mightBeRichText(Text) ? Text : QTextDocumentFragment::fromHtml(Text).toPlainText();
}

QStringList ThreeSpeciesInputs(const QString& Years) {
    // Fourteen texts in field order: names at 0 to 2, populations at 3 to 5, rates a to g at 6 to
    // 12, period at 13. Tests replace entries by these indices.
    return {QStringLiteral("mouse"),  QStringLiteral("snake"),
            QStringLiteral("falcon"), QStringLiteral("100"),
            QStringLiteral("20"),     QStringLiteral("5"),
            QStringLiteral("1"),      QStringLiteral("0.05"),
            QStringLiteral("0.5"),    QStringLiteral("0.01"),
            QStringLiteral("0.1"),    QStringLiteral("0.2"),
            QStringLiteral("0.02"),   Years};
}

QImage ShownPixels(QWidget* Picture) {
    // QImage's comparison also looks at the format, so the conversion is needed for a match with
    // RGB32 images drawn by a test.
    return Picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
