// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's lesson files: File > "Save inputs as..." writes the inputs as they stand, File >
// "Open lesson file..." loads a lesson's sample or offers its samples in the sample chooser.
#include "windows/zrv_main.h"

#include "frame/dialogs.h"
#include "frame/model_texts.h"
#include "frame/plot_commands.h"
#include "model/lesson_file.h"
#include "model/sample_file.h"
#include "plot/locale_number_text.h"

#include <QDir>

namespace {

QString LessonFilter() {
    return QCoreApplication::translate("TfZRV", "Zorvane lessons (*.%1)")
        .arg(QLatin1String(LessonFileExtension));
}

} // namespace

void TfZRV::mFileSaveLessonClick() {
    TParameterTexts Fields;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Fields[i] = InputEdit(static_cast<TInputField>(i))->text().toStdString();
    }
    TParameterTexts Stored;
    if (const auto Failure = LessonInputTexts(Fields, LocaleDecimalSeparator(), Stored, ModelTranslation())) {
        QLineEdit* Edit = InputEdit(Failure->Field);
        Edit->setFocus();
        ShowMessage(tr("File not saved"),
                    tr("%1: %2.\nNothing has been saved.")
                        .arg(Edit->accessibleName(), QString::fromStdString(Failure->Message)),
                    TMessageKind::Error);
        return;
    }
    QStringList Names;
    for (QLineEdit* Name : {edName1, edName2, edName3}) {
        if (!Name->text().trimmed().isEmpty()) {
            Names << Name->text().trimmed();
        }
    }
    const QString Caption =
        InputBox(tr("Save inputs as"), tr("Caption of the lesson, shown in the sample chooser:"),
                 Names.join(QStringLiteral(", ")));
    // A comment may take several lines; the note over the habitat shows them as written.
    const QString Comment = MultiLineInputBox(
        tr("Save inputs as"), tr("Comment, shown under the caption in the sample chooser:"), QString());
    const QString Path = SaveFileName(tr("Save inputs as"), LessonFilter(),
                                      QStringLiteral("lesson.%1").arg(QLatin1String(LessonFileExtension)));
    if (Path.isEmpty()) {
        return;
    }
    const QString Observations = ObservationsPathSource ? ObservationsPathSource() : QString();
    const std::string Reference =
        Observations.isEmpty() ? std::string()
                               : RelativeObservationsPath(Observations.toStdString(), Path.toStdString());
    const std::string Text = LessonFileText(Stored, Caption.toStdString(), Comment.toStdString(), Reference);
    if (const std::optional<QString> Reason = WriteWholeFile(Path, QByteArray::fromStdString(Text))) {
        ShowMessage(tr("File not saved"),
                    tr("The file \"%1\" could not be written: %2.\nNothing has been saved.")
                        .arg(QDir::toNativeSeparators(Path), *Reason),
                    TMessageKind::Error);
    }
}

void TfZRV::mFileOpenLessonClick() {
    const QString Path =
        OpenFileName(tr("Open lesson file"), LessonFilter() + tr(";;Sample files (*.ini);;All files (*)"));
    if (!Path.isEmpty()) {
        OpenLessonFile(Path);
    }
}

void TfZRV::OpenLessonFile(const QString& Path) {
    TLesson Lesson;
    if (const auto Failure =
            ReadLessonFile(Path.toStdString(), LocaleDecimalSeparator(), Lesson, ModelTranslation())) {
        ShowMessage(tr("Lesson not opened"),
                    QString::fromStdString(*Failure) + tr("\nThe inputs are unchanged."),
                    TMessageKind::Error);
        return;
    }
    std::size_t Index = 0;
    if (Lesson.Samples.size() > 1) {
        const std::optional<std::int32_t> Chosen = ChooseSample(Lesson.Samples);
        if (!Chosen || *Chosen < 1 || *Chosen > static_cast<std::int32_t>(Lesson.Samples.size())) {
            return;
        }
        Index = static_cast<std::size_t>(*Chosen - 1);
    }
    const std::int32_t Number = Lesson.Samples[Index].Number;
    // As a sample chosen in the chooser: a run in progress ends and its display is cleared first.
    // Every value has been converted once already, so the load cannot stop halfway.
    mFileNew->trigger();
    LoadSampleValues(Lesson.File, Number, LocaleDecimalSeparator(), Parameters,
                     [this](TInputField Field, const std::string& Text) {
                         InputEdit(Field)->setText(QString::fromStdString(Text));
                     });
    // The teacher's words stay in sight after the chooser, or where no chooser opened.
    ShowLessonNote(Lesson.Samples[Index]);
    if (!Lesson.ObservationsPath.empty()) {
        emit LessonObservationsNamed(QString::fromStdString(Lesson.ObservationsPath));
    } else {
        emit LessonNamesNoObservations();
    }
}
