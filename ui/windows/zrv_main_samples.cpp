// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's samples: loading one sample of the sample file into the inputs, and the
// File > Samples command.
#include "windows/zrv_main.h"

#include "frame/data_files.h"
#include "frame/language.h"
#include "model/sample_file.h"
#include "plot/locale_number_text.h"

#include <QFrame>

void TfZRV::LoadSample(std::int32_t n) {
    // After File > Exit has freed the file, every look-up gives its default.
    static const TIniReader NoFile;
    // The species' names in the language in place, from the translation beside the sample file.
    const QString NamesPath = TranslatedDataFilePath(QStringLiteral("samples.ini"), CurrentLanguage());
    const TIniReader Names = TIniReader::FromFile(NamesPath.toStdString());
    LoadSampleValues(
        SampleFile ? *SampleFile : NoFile, n, LocaleDecimalSeparator(), Parameters,
        [this](TInputField Field, const std::string& Text) {
            InputEdit(Field)->setText(QString::fromStdString(Text));
        },
        SampleFile && !NamesPath.isEmpty() ? &Names : nullptr);
}

void TfZRV::mFileSampleClick() {
    // A lesson's samples were offered once; the menu's command offers the shipped ones again.
    if (const std::optional<std::int32_t> n = ChooseSample({})) {
        // File > New ends a run in progress and clears its display before the sample's values appear.
        mFileNew->trigger();
        LoadSample(*n);
        // A shipped sample is no longer the lesson whose note was shown.
        frLesson->hide();
    }
}
