// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files: the inputs of one to ten runs that a teacher saves and hands out, in the sample
// file's own format (sections "Sample1" to "Sample10" with the keys LoadSampleValues reads), each
// sample with a caption and a comment for the sample chooser. A lesson may name a file of
// observations beside it. Reading checks the whole file before anything uses it.
#pragma once

#include "ini_reader.h"
#include "parameter_input.h"
#include "text_translation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The extension a saved lesson gets, and the one a file manager knows lesson files by.
extern const char* const LessonFileExtension;

// Ten samples with long comments take a few kilobytes; anything much larger is not a lesson, and is
// refused before it is read.
constexpr std::uintmax_t MaximumLessonFileBytes = 256 * 1024;
constexpr std::int32_t MaximumLessonSamples = 10;

struct TLessonSample {
    std::int32_t Number; // of its section, "Sample<Number>"
    std::string Caption; // "Sample <Number>" when the file gives none
    std::string Comment;
};

struct TLesson {
    // The file's values, read as the sample file's are, for LoadSampleValues.
    TIniReader File;
    // In the order of their numbers.
    std::vector<TLessonSample> Samples;
    // The observations the lesson names, resolved against the lesson's folder; empty when none.
    std::string ObservationsPath;
};

// Reads and checks the lesson file at Path. Every value must convert with DecimalSeparator as the
// sample loader converts it, so that loading a sample of it cannot fail halfway. Returns the reason,
// naming the file and, where one line is at fault, that line; Lesson is filled only on success.
// The reason is written in the language of Translate, as is the caption of a sample that has none.
std::optional<std::string> ReadLessonFile(const std::string& Path, char DecimalSeparator, TLesson& Lesson,
                                          const TTranslate& Translate = KeepEnglish);

// The same for text already in memory: FileName names it in messages, Folder resolves the
// observations' path.
std::optional<std::string> ReadLessonText(const std::string& Text, const std::string& FileName,
                                          const std::string& Folder, char DecimalSeparator, TLesson& Lesson,
                                          const TTranslate& Translate = KeepEnglish);

struct TLessonInputFailure {
    TInputField Field;
    std::string Message;
};

// The fourteen input texts as a lesson stores them: names as they are, numbers as typed but with "."
// for the locale's decimal separator (so the file reads the same in every locale), an empty number
// as 0 (as Start and Graph read it). Returns the first number that does not convert, its message in
// the language of Translate.
std::optional<TLessonInputFailure> LessonInputTexts(const TParameterTexts& Fields, char DecimalSeparator,
                                                    TParameterTexts& Stored,
                                                    const TTranslate& Translate = KeepEnglish);

// The text of a lesson of one sample. ObservationsPath is written as given (relative to the lesson,
// see RelativeObservationsPath), and not at all when empty. Line breaks in a text become spaces.
std::string LessonFileText(const TParameterTexts& Stored, const std::string& Caption,
                           const std::string& Comment, const std::string& ObservationsPath);

// ObservationsPath as seen from the folder of the lesson file at LessonPath, with "/" between names.
std::string RelativeObservationsPath(const std::string& ObservationsPath, const std::string& LessonPath);
