// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/observations.h"

#include "model/decimal_chars.h"
#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

// Turns the text of a comma-separated file into time series of counts, one per species.
// SplitRecords first cuts the whole text into records that remember their line; the first is the
// header, from which MatchColumns decides which species each column feeds, and the rest are read
// row by row into TObservations. The shape of the header is checked before MatchColumns runs, as
// its loops depend on that. The first fault found throws TObservationsError, so a caller gets
// either a complete result or none.
struct TCell {
    std::string Text;
    bool Quoted = false;
};

struct TRecord {
    // Kept because comments, blank lines and line breaks inside quotes make it differ from the
    // record's index; messages quote it.
    std::size_t Line = 0; // of its first character, counted from 1
    std::vector<TCell> Cells;
};

// Splits Text into records the way spreadsheets write them: "," between cells, a quoted cell may hold
// separators and line breaks, "" inside quotes is one quote. Comment lines and blank lines are left
// out.
std::vector<TRecord> SplitRecords(const std::string& Text) {
    std::vector<TRecord> Records;
    std::size_t Line = 1;
    // A byte-order mark that some spreadsheets put first is not part of the first cell.
    std::size_t i = Text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (i < Text.size()) {
        const std::size_t LineEnd = Text.find('\n', i);
        const std::string_view Rest(Text.data() + i,
                                    (LineEnd == std::string::npos ? Text.size() : LineEnd) - i);
        // Tested only where a record starts, so a line inside a quoted cell may be blank or begin
        // with "#" and still be kept. The blank test comes first because front() needs a
        // character.
        if (TrimBlanks(Rest).empty() || Rest.front() == '#') {
            i = LineEnd == std::string::npos ? Text.size() : LineEnd + 1;
            ++Line;
            continue;
        }
        TRecord Record;
        Record.Line = Line;
        TCell Cell;
        bool InQuotes = false;
        for (; i < Text.size(); ++i) {
            const char c = Text[i];
            if (InQuotes) {
                // A doubled quote has to be recognised before a closing one; the extra step skips
                // its second half.
                if (c == '"' && i + 1 < Text.size() && Text[i + 1] == '"') {
                    Cell.Text += '"';
                    ++i;
                } else if (c == '"') {
                    InQuotes = false;
                } else {
                    // Line breaks inside a cell still count as lines of the file, otherwise the
                    // messages for later records would point too high up.
                    if (c == '\n') {
                        ++Line;
                    }
                    Cell.Text += c;
                }
            } else if (c == '"' && TrimBlanks(Cell.Text).empty()) {
                InQuotes = true;
                Cell.Quoted = true;
                Cell.Text.clear();
            } else if (c == ',') {
                Record.Cells.push_back(std::move(Cell));
                Cell = TCell();
            } else if (c == '\n') {
                // Leaves i on the line break; the steps after the loop move past it and count the
                // line.
                break;
            } else if (c != '\r') {
                Cell.Text += c;
            }
        }
        // The last cell has no comma after it and is added here, so every record has at least one
        // cell. Reading Cells[0] and subtracting one from the header's size rely on this.
        Record.Cells.push_back(std::move(Cell));
        Records.push_back(std::move(Record));
        ++i;
        ++Line;
    }
    return Records;
}

// A refusal of the file; the values after Line and Column fill the markers from %3 on.
[[noreturn]] void Fail(const char* English, std::size_t Line, std::size_t Column,
                       std::vector<std::string> Values = {}) {
    // Line and column go in front, so that they fill %1 and %2.
    Values.insert(Values.begin(), {std::to_string(Line), std::to_string(Column)});
    throw TObservationsError(TMessagePieces{{English, std::move(Values)}});
}

[[noreturn]] void FailAtLine(const char* English, std::size_t Line) {
    throw TObservationsError(TMessagePieces{{English, {std::to_string(Line)}}});
}

// A number as this program writes it: "." as the decimal point, blanks around allowed, finite.
bool ReadNumber(const std::string& Text, double& Value) {
    std::string_view Trimmed = TrimBlanks(Text);
    if (!Trimmed.empty() && Trimmed.front() == '+') {
        Trimmed.remove_prefix(1);
    }
    if (Trimmed.empty()) {
        return false;
    }
#if defined(__cpp_lib_to_chars)
    const auto [End, Error] = std::from_chars(Trimmed.data(), Trimmed.data() + Trimmed.size(), Value);
#else
    // A C++ library without from_chars for doubles (the browser build's) reads with the model's own,
    // which reads with strtod: only the texts from_chars takes are given to it (no second sign, no
    // hexadecimal, no blanks), so that both builds take the same texts.
    for (std::size_t i = 0; i < Trimmed.size(); ++i) {
        const char c = Trimmed[i];
        const bool SignPlace = i == 0 || Trimmed[i - 1] == 'e' || Trimmed[i - 1] == 'E';
        const bool Plain = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' ||
                           (c == '-' && SignPlace) || (c == '+' && i > 0 && SignPlace);
        if (!Plain) {
            return false;
        }
    }
    const TDecimalRead Read = ReadDecimal(Trimmed);
    Value = Read.Value;
    const char* End = Trimmed.data() + Read.Used;
    const std::errc Error = Read.Error;
#endif
    return Error == std::errc() && End == Trimmed.data() + Trimmed.size() && std::isfinite(Value);
}

// The name a header cell stands for: the export quotes a name that looks like a formula behind an
// apostrophe, which is not part of the name.
std::string HeaderName(const TCell& Cell) {
    std::string Name(TrimBlanks(Cell.Text));
    // A quoted '=A becomes =A, while 'A keeps its apostrophe, as does any cell that was not
    // quoted.
    if (Cell.Quoted && Name.size() > 1 && Name.front() == '\'' &&
        std::string_view("=+-@\t\r").find(Name[1]) != std::string_view::npos) {
        Name.erase(0, 1);
    }
    return Name;
}

// Folds only A to Z, so letters outside ASCII must match exactly; " Hare " and "hare" are the same
// name.
std::string Folded(std::string_view Text) {
    std::string Result(TrimBlanks(Text));
    for (char& c : Result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return Result;
}

// Which species each count column (0, 1, 2) holds: by name first, then the others in order.
std::vector<std::size_t> MatchColumns(const TRecord& Header,
                                      const std::array<std::string, SpeciesCount>& Names) {
    const std::size_t Columns = Header.Cells.size() - 1;
    // SpeciesCount, one past the last index, marks a column that no name has claimed yet.
    std::vector<std::size_t> Species(Columns, SpeciesCount);
    std::array<bool, SpeciesCount> Taken{};
    for (std::size_t c = 0; c < Columns; ++c) {
        const std::string Name = Folded(HeaderName(Header.Cells[c + 1]));
        for (std::size_t s = 0; s < SpeciesCount && !Name.empty(); ++s) {
            if (Name == Folded(Names[s])) {
                if (Taken[s]) {
                    // The column is c + 2 because people count from 1 and the column of times
                    // comes first.
                    Fail(ZRV_TRANSLATE_NOOP("Model", "Line %1, column %2: a second column for \"%3\"."),
                         Header.Line, c + 2, {Names[s]});
                }
                Species[c] = s;
                Taken[s] = true;
                break;
            }
        }
    }
    // A second pass is needed so that an unknown name cannot take a species that a later column
    // names. With species A, B, C and count columns "x", "A", the second gets A and "x" then gets
    // B. The search for a free species ends because the caller admits no more count columns than
    // there are species.
    std::size_t Next = 0;
    for (std::size_t& s : Species) {
        if (s == SpeciesCount) {
            while (Taken[Next]) {
                ++Next;
            }
            s = Next;
            Taken[Next] = true;
        }
    }
    return Species;
}

// Whether Byte is one that no text holds: a control character other than the blanks.
bool IsBinaryByte(char Character) {
    const auto Byte = static_cast<unsigned char>(Character);
    const bool Blank = Byte == '\t' || Byte == '\n' || Byte == '\r' || Byte == '\f' || Byte == '\v';
    return (Byte < 0x20 && !Blank) || Byte == 0x7F;
}

// A picture or a spreadsheet's own file opened by mistake is told as such, not by the first cell
// that fails; text in UTF-16 (whose NUL bytes would read as binary) by its byte order mark.
void RefuseWhatIsNoText(const std::string& Text) {
    if (Text.rfind("\xFF\xFE", 0) == 0 || Text.rfind("\xFE\xFF", 0) == 0) {
        FailAtLine(ZRV_TRANSLATE_NOOP("Model", "Line %1: the text is UTF-16; save the observations as "
                                               "UTF-8 text."),
                   1);
    }
    const auto Binary = std::find_if(Text.begin(), Text.end(), IsBinaryByte);
    if (Binary != Text.end()) {
        FailAtLine(ZRV_TRANSLATE_NOOP("Model", "Line %1: the file holds binary data, not observations."),
                   static_cast<std::size_t>(1 + std::count(Text.begin(), Binary, '\n')));
    }
}

} // namespace

bool IsMissing(double Value) {
    return std::isnan(Value);
}

TObservations ReadObservations(const std::string& Text,
                               const std::array<std::string, SpeciesCount>& SpeciesNames) {
    RefuseWhatIsNoText(Text);
    const std::vector<TRecord> Records = SplitRecords(Text);
    if (Records.empty()) {
        throw TObservationsError(TMessagePieces{
            {ZRV_TRANSLATE_NOOP("Model", "The file holds no header row and no observations."), {}}});
    }
    const TRecord& Header = Records.front();
    if (Header.Cells.size() < 2) {
        FailAtLine(ZRV_TRANSLATE_NOOP(
                       "Model", "Line %1: the header names no column of counts after the column of times."),
                   Header.Line);
    }
    if (Header.Cells.size() > SpeciesCount + 1) {
        Fail(ZRV_TRANSLATE_NOOP(
                 "Model", "Line %1, column %2: more than three columns of counts; there are three species."),
             Header.Line, SpeciesCount + 2);
    }
    if (Records.size() < 2) {
        FailAtLine(
            ZRV_TRANSLATE_NOOP("Model", "Line %1: the header is not followed by any row of observations."),
            Header.Line);
    }
    bool HeaderOfNumbers = true;
    for (const TCell& Cell : Header.Cells) {
        double Value = 0;
        HeaderOfNumbers = HeaderOfNumbers && (TrimBlanks(Cell.Text).empty() || ReadNumber(Cell.Text, Value));
    }
    if (HeaderOfNumbers) {
        FailAtLine(ZRV_TRANSLATE_NOOP(
                       "Model",
                       "Line %1: the first row holds numbers; a header row naming the columns comes first."),
                   Header.Line);
    }
    const std::vector<std::size_t> Species = MatchColumns(Header, SpeciesNames);

    TObservations Result;
    Result.SpeciesNames = SpeciesNames;
    for (std::size_t c = 0; c < Species.size(); ++c) {
        Result.HasCounts[Species[c]] = true;
        Result.ColumnNames[Species[c]] = HeaderName(Header.Cells[c + 1]);
        Result.ByPosition[Species[c]] =
            Folded(Result.ColumnNames[Species[c]]) != Folded(SpeciesNames[Species[c]]);
    }
    double PreviousTime = 0;
    for (std::size_t r = 1; r < Records.size(); ++r) {
        const TRecord& Row = Records[r];
        if (Row.Cells.size() > Header.Cells.size()) {
            Fail(ZRV_TRANSLATE_NOOP("Model", "Line %1, column %2: more cells than the header has (%3)."),
                 Row.Line, Header.Cells.size() + 1, {std::to_string(Header.Cells.size())});
        }
        double Time = 0;
        if (TrimBlanks(Row.Cells[0].Text).empty()) {
            Fail(ZRV_TRANSLATE_NOOP("Model", "Line %1, column %2: the time is missing."), Row.Line, 1);
        }
        if (!ReadNumber(Row.Cells[0].Text, Time)) {
            Fail(ZRV_TRANSLATE_NOOP("Model", "Line %1, column %2: \"%3\" is not a number."), Row.Line, 1,
                 {std::string(TrimBlanks(Row.Cells[0].Text))});
        }
        if (r == 1) {
            Result.FirstTime = Time;
        } else if (!(Time > PreviousTime)) {
            Fail(ZRV_TRANSLATE_NOOP("Model",
                                    "Line %1, column %2: the times must increase, but %3 follows %4."),
                 Row.Line, 1, {ExactNumberText(Time), ExactNumberText(PreviousTime)});
        }
        const double Since = Time - Result.FirstTime;
        if (Since > LongestObservedSpan) {
            Fail(ZRV_TRANSLATE_NOOP("Model",
                                    "Line %1, column %2: %3 is more than %4 years after the first time, %5."),
                 Row.Line, 1,
                 {ExactNumberText(Time), ExactNumberText(LongestObservedSpan),
                  ExactNumberText(Result.FirstTime)});
        }
        PreviousTime = Time;
        Result.Times.push_back(Since);
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            if (Result.HasCounts[s]) {
                Result.Counts[s].push_back(std::numeric_limits<double>::quiet_NaN());
            }
        }
        for (std::size_t c = 1; c < Row.Cells.size(); ++c) {
            const std::string_view Cell = TrimBlanks(Row.Cells[c].Text);
            if (Cell.empty()) {
                continue;
            }
            double Count = 0;
            if (!ReadNumber(Row.Cells[c].Text, Count)) {
                Fail(ZRV_TRANSLATE_NOOP("Model", "Line %1, column %2: \"%3\" is not a number."), Row.Line,
                     c + 1, {std::string(Cell)});
            }
            if (Count < 0) {
                Fail(ZRV_TRANSLATE_NOOP("Model", "Line %1, column %2: a count cannot be negative (%3)."),
                     Row.Line, c + 1, {std::string(Cell)});
            }
            Result.Counts[Species[c - 1]].back() = Count;
        }
    }
    // Nothing to draw or fit: a file of times alone is not one of observations.
    if (PresentCounts(Result) == 0) {
        throw TObservationsError(TMessagePieces{
            {ZRV_TRANSLATE_NOOP(
                 "Model", "The file holds times but no count: every cell of its columns of counts is empty."),
             {}}});
    }
    return Result;
}

// Counts single values over all species, not rows: two rows with two filled count cells each give
// 4. A species without a column adds nothing, its series being empty.
std::size_t PresentCounts(const TObservations& Observations) {
    std::size_t Count = 0;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        for (double Value : Observations.Counts[s]) {
            Count += IsMissing(Value) ? 0 : 1;
        }
    }
    return Count;
}

double ObservationsMaximum(const TObservations& o, std::int32_t Years) {
    double Maximum = 0;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        for (std::size_t r = 0; o.HasCounts[s] && r < o.Times.size() && o.Times[r] <= Years; ++r) {
            if (!IsMissing(o.Counts[s][r])) {
                Maximum = std::max(Maximum, o.Counts[s][r]);
            }
        }
    }
    return Maximum;
}
