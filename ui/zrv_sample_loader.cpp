// Loading one sample of the sample file into the main window's inputs.
#include "zrv_main.h"

#include "model/sample_file.h"
#include "plot/locale_number_text.h"

void TfZRV::LoadSample(std::int32_t n) {
    // After File > Exit has freed the file, every look-up gives its default.
    static const TIniReader NoFile;
    LoadSampleValues(SampleFile ? *SampleFile : NoFile, n, LocaleDecimalSeparator(), Parameters,
                     [this](TInputField Field, const std::string& Text) {
                         InputEdit(Field)->setText(QString::fromStdString(Text));
                     });
}
