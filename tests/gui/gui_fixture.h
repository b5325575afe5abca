// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program's seven windows in a temporary working directory, with the boxes recorded.
#pragma once

#include "app_windows.h"
#include "frame/dialogs.h"
#include "windows/zrv_main.h"

#include <QLocale>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

// Applies a language and lets the windows hear of it, as after a click in the Language menu: the
// change reaches them as posted events, and their layouts answer with more.
void SwitchLanguage(const QString& Code);

// The codes of the program's languages as the parameters of a test over all of them, taken from
// the program's one list; Translated leaves English out.
const std::vector<const char*>& LanguageCodes();
const std::vector<const char*>& TranslatedLanguageCodes();

struct TRecordedMessage {
    QString Caption, Text;
    TMessageKind Kind;
};

class TDialogRecorder : public TDialogHandler {
public:
    std::vector<TRecordedMessage> Messages;
    std::vector<QString> InputDefaults;
    // Answers of the next input boxes; an empty queue answers with the default (Cancel).
    std::deque<QString> InputAnswers;

    void ShowMessage(const QString& Caption, const QString& Text, TMessageKind Kind) override;
    QString InputBox(const QString& Caption, const QString& Prompt, const QString& Default) override;
    // The prompts of the boxes asked with an edit of several lines; answered as InputBox is.
    std::vector<QString> MultiLinePrompts;
    QString MultiLineInputBox(const QString& Caption, const QString& Prompt,
                              const QString& Default) override {
        MultiLinePrompts.push_back(Prompt);
        return InputBox(Caption, Prompt, Default);
    }

    // Answers of the next file dialogs; an empty queue answers Cancel.
    std::deque<QString> FileAnswers;
    QString SaveFileName(const QString& Caption, const QString& Filter, const QString& DefaultName) override;

    // Answers of the next dialogs for a file to read; an empty queue answers Cancel.
    std::deque<QString> OpenAnswers;
    QString OpenFileName(const QString& Caption, const QString& Filter) override;

    // Answers of the next print dialogs: the printer prints to that PDF file; an empty queue
    // answers Cancel. The dialogs asked record the page orientation they were given.
    std::deque<QString> PrintAnswers;
    std::vector<QPageLayout::Orientation> PrintOrientations;
    std::vector<QString> PrintDocumentNames;
    bool PrintSetup(QPrinter& Printer) override;
};

class TGuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the working directory before the windows start (call from SetUp overrides).
    void WriteFile(const QString& Name, const QByteArray& Content);
    void StartWindows();

    // Types Text into an input edit as a user would, replacing what it held.
    void Type(QLineEdit* Edit, const QString& Text);
    // Fills all fourteen inputs (name, name, name, N0, P0, Q0, a..g, period).
    void FillInputs(const QStringList& Texts);
    void Click(QPushButton* Button);

    TDialogRecorder Dialogs;
    QTemporaryDir WorkDir;
    QString PreviousDir;
    QLocale PreviousLocale;
    bool WindowsStarted = false;
};

// What a picture widget shows on the screen, as painting it gives it (the mark under the cursor
// included), in the bitmaps' format.
QImage ShownPixels(QWidget* Picture);

// A valid three-species input of 5 years with whole-number maxima well above 1.
QStringList ThreeSpeciesInputs(const QString& Years = QStringLiteral("5"));

// What a label or a tip shows of Text: Qt takes any text that might be rich text as markup, unless
// the label is told that its text is Plain.
QString DisplayedText(const QString& Text, bool Plain = false);
