// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson file reader over arbitrary file contents. A file is refused with a message that names it,
// or it holds one to ten samples in the order of their numbers, each of which then loads whole: the
// check before use must leave nothing for the loader to fail on. What a loaded sample shows, written
// as a lesson again, reads back as the same values.
#include "model/lesson_file.h"
#include "model/number_text.h"
#include "model/sample_file.h"

#include <cstdlib>
#include <string>

namespace {

// A name as a lesson writes it: on one line, without blanks at its ends.
std::string OnOneLine(std::string Text) {
    for (char& Character : Text) {
        if (Character == '\n' || Character == '\r') {
            Character = ' ';
        }
    }
    return std::string(TrimBlanks(Text));
}

void CheckLesson(const std::string& Text, char Separator) {
    TLesson Lesson;
    const auto Failure = ReadLessonText(Text, "f", "/lessons", Separator, Lesson);
    if (Failure) {
        if (Failure->find("\"f\"") == std::string::npos || !Lesson.Samples.empty())
            std::abort();
        return;
    }
    if (Lesson.Samples.empty() || Lesson.Samples.size() > static_cast<std::size_t>(MaximumLessonSamples))
        std::abort();
    std::int32_t Previous = 0;
    for (const TLessonSample& Sample : Lesson.Samples) {
        if (Sample.Number <= Previous || Sample.Number > MaximumLessonSamples || Sample.Caption.empty())
            std::abort();
        Previous = Sample.Number;
        TModelParameters Parameters;
        TParameterTexts Shown;
        try {
            LoadSampleValues(
                Lesson.File, Sample.Number, Separator, Parameters,
                [&Shown](TInputField Field, const std::string& Value) { TextOf(Shown, Field) = Value; });
        } catch (const TConversionError&) {
            std::abort();
        }
        TParameterTexts Stored;
        if (LessonInputTexts(Shown, Separator, Stored))
            std::abort();
        TLesson Again;
        if (ReadLessonText(LessonFileText(Stored, Sample.Caption, Sample.Comment, ""), "g", "", Separator,
                           Again))
            std::abort();
        TModelParameters Reread;
        LoadSampleValues(Again.File, 1, Separator, Reread, [](TInputField, const std::string&) {});
        // The fields show a number in at most 15 significant digits, and a lesson keeps what they
        // show: the values read back are those of the shown texts, not of the file's longer ones.
        if (Reread.N0 != ParseReal(TextOf(Shown, TInputField::N0), Separator) ||
            Reread.G != ParseReal(TextOf(Shown, TInputField::G), Separator) ||
            Reread.Years != Parameters.Years || Reread.Name2 != OnOneLine(Parameters.Name2))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* Data, std::size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    for (char Separator : {'.', ','}) {
        CheckLesson(Text, Separator);
    }
    return 0;
}
