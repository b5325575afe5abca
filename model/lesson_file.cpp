// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_file.h"

#include "number_text.h"
#include "sample_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

// Reads and writes lesson files, which are INI text with numbered sample sections and an optional
// section naming an observations file. Reading runs from ReadLessonFile, which checks what the
// path leads to and how large it is, to ReadLessonText, which checks encoding, syntax, headings
// and values in that order. The first problem found ends the reading with a translated sentence,
// and the caller's TLesson is filled only when there is none. For writing, LessonInputTexts first
// brings the typed fields into their stored form and LessonFileText then composes the file.
// RelativeObservationsPath gives a path that the reader can join to the lesson's folder again.
const char* const LessonFileExtension = "zorvane";

namespace {

namespace fs = std::filesystem;

// The reader and the writer share these names, so changing one also changes what is recognised in
// lessons already saved. Letter case does not matter when reading, because TIniReader looks names
// up in lower case.
const char* const LessonSection = "Lesson";
const char* const ObservationsKey = "Observations";
const char* const CaptionKey = "Caption";
const char* const CommentKey = "Comment";

// A refusal at one line of the file: the file's name fills %1 and the line %2, Values the markers
// from %3 on.
std::string AtLine(const TTranslate& Translate, const char* English, const std::string& FileName, int Line,
                   std::vector<std::string> Values = {}) {
    // Inserting at the front moves the caller's values up by two: {"abc", "a"} end up as %3 and
    // %4.
    Values.insert(Values.begin(), {FileName, std::to_string(Line)});
    return FillIn(Translate(English), Values);
}

// A refusal of the file as a whole, whose name fills %1.
std::string OfFile(const TTranslate& Translate, const char* English, const std::string& FileName,
                   std::vector<std::string> Values = {}) {
    Values.insert(Values.begin(), FileName);
    return FillIn(Translate(English), Values);
}

// The line of byte Offset, counted from 1.
int LineAt(const std::string& Text, std::size_t Offset) {
    int Line = 1;
    for (std::size_t i = 0; i < Offset; ++i) {
        Line += Text[i] == '\n';
    }
    return Line;
}

// The offset of the first byte that no text file holds: a NUL, a control character other than the
// blanks, or a byte that is not part of well-formed UTF-8. npos when there is none.
std::size_t FirstBinaryByte(const std::string& Text) {
    // The loop header does not advance i; a single byte moves it by one and a complete multi-byte
    // character by its length. A fault inside a character is reported at its lead byte.
    for (std::size_t i = 0; i < Text.size();) {
        const auto Byte = static_cast<unsigned char>(Text[i]);
        if (Byte < 0x80) {
            const bool Blank = Byte == '\t' || Byte == '\n' || Byte == '\r' || Byte == '\f' || Byte == '\v';
            if ((Byte < 0x20 && !Blank) || Byte == 0x7F) {
                return i;
            }
            ++i;
            continue;
        }
        // Lead bytes of two to four bytes; the ranges that would give overlong forms, surrogates
        // or code points beyond U+10FFFF are refused as the Unicode standard's table does.
        std::size_t Length = 0;
        // Low and High limit only the second byte of a character; later bytes may be anything from
        // 0x80 to 0xBF. For example, E0 80 80 is refused because after E0 the second byte must be
        // at least A0, and ED A0 80 because it would encode the surrogate U+D800.
        unsigned char Low = 0x80, High = 0xBF;
        if (Byte >= 0xC2 && Byte <= 0xDF) {
            Length = 2;
        } else if (Byte >= 0xE0 && Byte <= 0xEF) {
            Length = 3;
            Low = Byte == 0xE0 ? 0xA0 : 0x80;
            High = Byte == 0xED ? 0x9F : 0xBF;
        } else if (Byte >= 0xF0 && Byte <= 0xF4) {
            Length = 4;
            Low = Byte == 0xF0 ? 0x90 : 0x80;
            High = Byte == 0xF4 ? 0x8F : 0xBF;
        } else {
            // Reached by a continuation byte with no lead byte before it, by C0 and C1, which
            // could only start overlong forms, and by F5 and above.
            return i;
        }
        // A character cut off by the end of the text is refused here, which also keeps the reads
        // of Text[i + k] below within the string.
        if (i + Length > Text.size()) {
            return i;
        }
        for (std::size_t k = 1; k < Length; ++k) {
            const auto Next = static_cast<unsigned char>(Text[i + k]);
            if (Next < (k == 1 ? Low : 0x80) || Next > (k == 1 ? High : 0xBF)) {
                return i;
            }
        }
        i += Length;
    }
    return std::string::npos;
}

// Gives line Line, counted from 1, without the blanks around it and shortened for a message. The
// result is empty when the text has fewer lines.
std::string LineText(const std::string& Text, int Line) {
    std::size_t Start = 0;
    for (int i = 1; i < Line && Start != std::string::npos; ++i) {
        Start = Text.find('\n', Start);
        Start = Start == std::string::npos ? Start : Start + 1;
    }
    if (Start == std::string::npos) {
        return {};
    }
    // On a last line without a newline, find gives npos; the count is then huge and substr stops
    // at the end of the text.
    std::string Content(TrimBlanks(Text.substr(Start, Text.find('\n', Start) - Start)));
    // A message quotes the beginning of a long line only.
    constexpr std::size_t Shown = 60;
    if (Content.size() > Shown) {
        // Content[Cut] is the first byte left out. If it is a continuation byte, its character
        // began earlier and is dropped whole: a two-byte letter at bytes 59 and 60 moves Cut from
        // 60 to 59.
        std::size_t Cut = Shown;
        while (Cut > 0 && (static_cast<unsigned char>(Content[Cut]) & 0xC0) == 0x80) {
            --Cut; // not inside a UTF-8 character
        }
        Content = Content.substr(0, Cut) + "...";
    }
    return Content;
}

// What SampleNumberOf gives for a heading of a sample's form that no sample has: a number past
// MaximumLessonSamples, or one the sample file does not write ([Sample0], [Sample01]).
constexpr std::int32_t BeyondTheLastSample = -1;
constexpr std::int32_t NotASampleNumber = -2;

// The number of a sample section, or 0 when the heading is no sample's, or one of the two above.
std::int32_t SampleNumberOf(const std::string& Heading) {
    const std::string Prefix = "sample";
    if (Heading.size() <= Prefix.size()) {
        return 0;
    }
    for (std::size_t i = 0; i < Prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(Heading[i])) != Prefix[i]) {
            return 0;
        }
    }
    const std::string Digits = Heading.substr(Prefix.size());
    if (Digits.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    for (std::int32_t n = 1; n <= MaximumLessonSamples; ++n) {
        if (Digits == std::to_string(n)) {
            return n;
        }
    }
    return Digits.front() == '0' ? NotASampleNumber : BeyondTheLastSample;
}

// Every value of sample Number converts as LoadSampleValues will convert it, or the reason.
std::optional<std::string> CheckSampleValues(const TIniReader& File, std::int32_t Number,
                                             const std::string& FileName, char DecimalSeparator,
                                             const TTranslate& Translate) {
    const std::string Section = SampleSectionName(Number);
    // The first three fields are plain text and need no conversion, so the check starts at index
    // 3, as it does in LessonInputTexts.
    for (std::size_t i = 3; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        const std::string Key = SampleKeyOf(Field);
        // A missing key counts as 0 and passes. A value that fails to convert therefore came from
        // the file, and LineOf has a real line to give for it.
        const std::string Value = File.ReadString(Section, Key, "0");
        try {
            if (Field == TInputField::EndTime) {
                ParseInteger32(Value);
            } else {
                ParseReal(Value, DecimalSeparator);
            }
        } catch (const TConversionError&) {
            return AtLine(Translate,
                          Field == TInputField::EndTime
                              ? ZRV_TRANSLATE_NOOP(
                                    "Model", "\"%1\", line %2: the value \"%3\" of \"%4\" in [%5] is not a "
                                             "whole number.")
                              : ZRV_TRANSLATE_NOOP(
                                    "Model", "\"%1\", line %2: the value \"%3\" of \"%4\" in [%5] is not a "
                                             "number."),
                          FileName, File.LineOf(Section, Key), {Value, Key, Section});
        }
    }
    return std::nullopt;
}

// The first number of sample Number that the file does not give, or nothing. The sample file may
// leave a key out (it then reads as 0), but a lesson is written whole: a rate left out would make
// another food chain than the teacher's without a word.
std::optional<std::string> CheckSampleKeys(const TIniReader& File, std::int32_t Number, int HeadingLine,
                                           const std::string& FileName, const TTranslate& Translate) {
    const std::string Section = SampleSectionName(Number);
    for (std::size_t i = 3; i < InputFieldCount; ++i) {
        const std::string Key = SampleKeyOf(static_cast<TInputField>(i));
        if (File.LineOf(Section, Key) == 0) {
            return AtLine(Translate,
                          ZRV_TRANSLATE_NOOP("Model",
                                             "\"%1\", line %2: [%3] gives no value of \"%4\"; every "
                                             "sample of a lesson gives n0, p0, q0, a to g and time."),
                          FileName, HeadingLine, {Section, Key});
        }
    }
    return std::nullopt;
}

// A line break inside a value would end its key=value line, and the rest would be read as a line
// of its own. Breaks become blanks, so a comment of two lines is stored as one.
std::string OneLine(std::string Text) {
    for (char& Character : Text) {
        if (Character == '\n' || Character == '\r') {
            Character = ' ';
        }
    }
    return std::string(TrimBlanks(Text));
}

// A comment of several lines is kept as Comment, Comment2, Comment3 …, one line each, so that a file
// stays the INI text every reader knows and a reader that knows only Comment shows its first line.
constexpr int MaximumCommentLines = 100;

std::string CommentKeyOfLine(int Line) {
    return Line == 1 ? std::string(CommentKey) : std::string(CommentKey) + std::to_string(Line);
}

std::string ReadComment(const TIniReader& File, const std::string& Section) {
    std::string Comment = File.ReadString(Section, CommentKey, "");
    for (int Line = 2; Line <= MaximumCommentLines && File.LineOf(Section, CommentKeyOfLine(Line)) != 0;
         ++Line) {
        Comment += "\n" + File.ReadString(Section, CommentKeyOfLine(Line), "");
    }
    return Comment;
}

std::string CommentLines(const std::string& Comment) {
    std::vector<std::string> Lines(1);
    for (char Character : Comment) {
        if (Character == '\n') {
            Lines.emplace_back();
        } else if (Character != '\r') {
            Lines.back() += Character;
        }
    }
    // Blank lines at the end say nothing; beyond the last line a reader takes, the rest joins it.
    while (Lines.size() > 1 && TrimBlanks(Lines.back()).empty()) {
        Lines.pop_back();
    }
    while (Lines.size() > static_cast<std::size_t>(MaximumCommentLines)) {
        const std::string Last = Lines.back();
        Lines.pop_back();
        Lines.back() += " " + Last;
    }
    std::string Text;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        Text += CommentKeyOfLine(static_cast<int>(i) + 1) + "=" + std::string(TrimBlanks(Lines[i])) + "\n";
    }
    return Text;
}

} // namespace

std::optional<std::string> ReadLessonText(const std::string& Text, const std::string& FileName,
                                          const std::string& Folder, char DecimalSeparator, TLesson& Lesson,
                                          const TTranslate& Translate) {
    // Text saved in another encoding is told apart from data that is no text at all, so that
    // whoever passed it on knows what to do: UTF-16 by its byte order mark (its NUL bytes would read
    // as binary), another 8-bit encoding by bytes that are not UTF-8 in a file without control bytes.
    if (Text.rfind("\xFF\xFE", 0) == 0 || Text.rfind("\xFE\xFF", 0) == 0) {
        return AtLine(Translate,
                      ZRV_TRANSLATE_NOOP(
                          "Model", "\"%1\", line %2: the text is UTF-16; save the lesson as UTF-8 text."),
                      FileName, 1);
    }
    if (const std::size_t Binary = FirstBinaryByte(Text); Binary != std::string::npos) {
        const bool OnlyNotUtf8 = std::none_of(Text.begin(), Text.end(), [](char Character) {
            const auto Byte = static_cast<unsigned char>(Character);
            const bool Blank = Byte == '\t' || Byte == '\n' || Byte == '\r' || Byte == '\f' || Byte == '\v';
            return (Byte < 0x20 && !Blank) || Byte == 0x7F;
        });
        return AtLine(
            Translate,
            OnlyNotUtf8 ? ZRV_TRANSLATE_NOOP("Model", "\"%1\", line %2: the text is not UTF-8 but in another "
                                                      "encoding (Latin-1, perhaps); save the lesson as "
                                                      "UTF-8 text.")
                        : ZRV_TRANSLATE_NOOP("Model", "\"%1\", line %2: the file holds binary data, not "
                                                      "the text of a lesson."),
            FileName, LineAt(Text, Binary));
    }
    TLesson Read;
    Read.File = TIniReader::FromText(Text);
    if (const int Skipped = Read.File.FirstSkippedLine()) {
        return AtLine(Translate,
                      ZRV_TRANSLATE_NOOP("Model",
                                         "\"%1\", line %2: \"%3\" is not a line of a sample file, which "
                                         "holds [sections], key=value lines and ; comments."),
                      FileName, Skipped, {LineText(Text, Skipped)});
    }
    std::vector<bool> Seen(MaximumLessonSamples + 1, false);
    std::vector<int> HeadingLine(MaximumLessonSamples + 1, 0);
    for (const TIniReader::TSectionLine& Heading : Read.File.SectionLines()) {
        const std::int32_t Number = SampleNumberOf(Heading.Name);
        if (Number == BeyondTheLastSample) {
            return AtLine(Translate,
                          ZRV_TRANSLATE_NOOP("Model",
                                             "\"%1\", line %2: [%3] is not one of [Sample1] to [Sample10]: "
                                             "a lesson holds at most ten samples."),
                          FileName, Heading.Line, {Heading.Name});
        }
        if (Number == NotASampleNumber) {
            return AtLine(Translate,
                          ZRV_TRANSLATE_NOOP("Model",
                                             "\"%1\", line %2: [%3] is not one of [Sample1] to [Sample10]: "
                                             "samples are numbered from 1, without leading zeros."),
                          FileName, Heading.Line, {Heading.Name});
        }
        if (Number > 0 && !Seen[Number]) {
            Seen[Number] = true;
            HeadingLine[Number] = Heading.Line;
        }
    }
    // Values that do not convert are told first, as they are what a teacher typed wrong.
    for (std::int32_t n = 1; n <= MaximumLessonSamples; ++n) {
        if (Seen[n]) {
            if (auto Failure = CheckSampleValues(Read.File, n, FileName, DecimalSeparator, Translate)) {
                return Failure;
            }
        }
    }
    for (std::int32_t n = 1; n <= MaximumLessonSamples; ++n) {
        if (!Seen[n]) {
            continue;
        }
        if (auto Failure = CheckSampleKeys(Read.File, n, HeadingLine[n], FileName, Translate)) {
            return Failure;
        }
        const std::string Section = SampleSectionName(n);
        std::string Caption = Read.File.ReadString(Section, CaptionKey, "");
        Read.Samples.push_back({n,
                                Caption.empty() ? FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "Sample %1")),
                                                         {std::to_string(n)})
                                                : Caption,
                                ReadComment(Read.File, Section)});
    }
    if (Read.Samples.empty()) {
        return OfFile(Translate,
                      ZRV_TRANSLATE_NOOP(
                          "Model", "\"%1\" holds no sample: a lesson has sections [Sample1] to [Sample10]."),
                      FileName);
    }
    const std::string Observations = Read.File.ReadString(LessonSection, ObservationsKey, "");
    if (!Observations.empty()) {
        Read.ObservationsPath = (fs::path(Folder) / fs::path(Observations)).lexically_normal().string();
    }
    Lesson = std::move(Read);
    return std::nullopt;
}

// Establishes that Path is a regular file of acceptable size, reads it into memory and leaves its
// content to ReadLessonText. File system errors come back as messages, since the calls used here
// take an error_code instead of throwing.
std::optional<std::string> ReadLessonFile(const std::string& Path, char DecimalSeparator, TLesson& Lesson,
                                          const TTranslate& Translate) {
    const auto CannotRead = [&Path, &Translate](const std::string& Reason) {
        return OfFile(Translate, ZRV_TRANSLATE_NOOP("Model", "The lesson file \"%1\" cannot be read: %2."),
                      Path, {Reason});
    };
    std::error_code Failure;
    const fs::file_status Status = fs::status(Path, Failure);
    // Tested before Failure, because a missing file may set the error code as well and would then
    // get the general message.
    if (Status.type() == fs::file_type::not_found) {
        return OfFile(Translate,
                      ZRV_TRANSLATE_NOOP("Model", "The lesson file \"%1\" does not exist (any more)."), Path);
    }
    if (Failure) {
        return CannotRead(Failure.message());
    }
    if (Status.type() == fs::file_type::directory) {
        return OfFile(Translate, ZRV_TRANSLATE_NOOP("Model", "\"%1\" is a folder, not a lesson file."), Path);
    }
    // A pipe or a device would have no end, or block the program until something writes to it.
    if (Status.type() != fs::file_type::regular) {
        return OfFile(
            Translate,
            ZRV_TRANSLATE_NOOP("Model", "\"%1\" is not a file that can be read whole, so not a lesson file."),
            Path);
    }
    const std::uintmax_t Size = fs::file_size(Path, Failure);
    // The size is rounded up to whole KB, so 1025 bytes are shown as 2 KB.
    const auto TooLarge = [&Path, &Translate](std::uintmax_t Bytes) {
        return OfFile(
            Translate,
            ZRV_TRANSLATE_NOOP(
                "Model", "\"%1\" is too large for a lesson file: %2 KB, where a lesson takes at most %3 KB."),
            Path, {std::to_string((Bytes + 1023) / 1024), std::to_string(MaximumLessonFileBytes / 1024)});
    };
    // A size that cannot be determined is no reason to refuse, as the limited read below applies
    // the same limit again.
    if (!Failure && Size > MaximumLessonFileBytes) {
        return TooLarge(Size);
    }
    // Binary mode keeps the bytes as they are on disk, so that the encoding checks see the real
    // content and no line endings are converted.
    std::ifstream File(Path, std::ios::binary);
    if (!File) {
        return CannotRead(std::strerror(errno));
    }
    // Read no further than one byte beyond the limit: the file may have grown since it was measured.
    std::string Text(MaximumLessonFileBytes + 1, '\0');
    File.read(Text.data(), static_cast<std::streamsize>(Text.size()));
    // A file shorter than the buffer sets the end and fail flags, which is the normal case here;
    // only bad() tells of a real read error.
    if (File.bad()) {
        return CannotRead(std::strerror(errno));
    }
    // Cuts off the zeros that filled the buffer; left in place, they would be taken for binary
    // data.
    Text.resize(static_cast<std::size_t>(File.gcount()));
    if (Text.size() > MaximumLessonFileBytes) {
        return TooLarge(Text.size());
    }
    // For a bare file name the parent path is empty, so a relative observations path stays
    // relative to the working directory.
    return ReadLessonText(Text, Path, fs::path(Path).parent_path().string(), DecimalSeparator, Lesson,
                          Translate);
}

// Checks the typed fields and turns them into the texts a lesson stores. The first field that does
// not convert is returned with its reason, so that the caller can point to it.
std::optional<TLessonInputFailure> LessonInputTexts(const TParameterTexts& Fields, char DecimalSeparator,
                                                    TParameterTexts& Stored, const TTranslate& Translate) {
    // Starting from a copy carries the first three fields over untouched and keeps Stored
    // unchanged until all fields have passed.
    TParameterTexts Texts = Fields;
    for (std::size_t i = 3; i < InputFieldCount; ++i) {
        const auto Field = static_cast<TInputField>(i);
        std::string Text(TrimBlanks(Fields[i]));
        // A field left blank is stored as "0", the same value that the reader's check assumes for
        // a missing key.
        if (Text.empty()) {
            Text = "0";
        }
        try {
            if (Field == TInputField::EndTime) {
                ParseInteger32(Text);
            } else {
                ParseReal(Text, DecimalSeparator);
            }
        } catch (const TConversionError& Failure) {
            return TLessonInputFailure{Field, Failure.Text(Translate)};
        }
        // Stored numbers use a point whatever separator the user types: with a comma as separator
        // "0,5" becomes "0.5". This comes after the conversion, which expects the text as typed.
        if (const std::size_t Separator = Text.find(DecimalSeparator); Separator != std::string::npos) {
            Text[Separator] = '.';
        }
        Texts[i] = Text;
    }
    Stored = Texts;
    return std::nullopt;
}

std::string LessonFileText(const TParameterTexts& Stored, const std::string& Caption,
                           const std::string& Comment, const std::string& ObservationsPath) {
    std::string Text =
        "; A lesson for Zorvane: open it with File > \"Open lesson file...\" or a double click.\n";
    if (!ObservationsPath.empty()) {
        Text += std::string("[") + LessonSection + "]\n" + ObservationsKey + "=" + OneLine(ObservationsPath) +
                "\n";
    }
    Text += "[" + SampleSectionName(1) + "]\n";
    Text += std::string(CaptionKey) + "=" + OneLine(Caption) + "\n";
    Text += CommentLines(Comment);
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Text += std::string(SampleKeyOf(static_cast<TInputField>(i))) + "=" + OneLine(Stored[i]) + "\n";
    }
    return Text;
}

// The counterpart of the join in ReadLessonText: "/courses/data/hares.csv" for a lesson
// "/courses/week1/a.zorvane" gives "../data/hares.csv". A lesson and its data can therefore be
// moved together.
std::string RelativeObservationsPath(const std::string& ObservationsPath, const std::string& LessonPath) {
    std::error_code Failure;
    const fs::path Folder = fs::absolute(fs::path(LessonPath), Failure).parent_path();
    const fs::path Observations = fs::absolute(fs::path(ObservationsPath), Failure);
    if (Failure) {
        return fs::path(ObservationsPath).generic_string(); // no working directory to start from
    }
    // Works on the path texts alone, so the lesson need not exist yet and symbolic links are not
    // followed. Where no relative path exists, as between two Windows drives, the absolute path is
    // kept. Forward slashes make the result readable on each platform.
    return Observations.lexically_normal().lexically_proximate(Folder.lexically_normal()).generic_string();
}
