// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/csv_text.h"

#include <string_view>

// Returns plain text unchanged and otherwise builds a quoted field in one pass, doubling inner
// quotes: a"b becomes "a""b", and =1+2 becomes "'=1+2" though it holds no separator.
std::string CsvTextField(const std::string& Text) {
    const bool LooksLikeFormula =
        !Text.empty() && std::string_view("=+-@\t\r").find(Text.front()) != std::string_view::npos;
    if (!LooksLikeFormula && Text.find_first_of(",\"\r\n") == std::string::npos) {
        return Text;
    }
    std::string Quoted = LooksLikeFormula ? "\"'" : "\"";
    for (char Character : Text) {
        Quoted += Character;
        if (Character == '"') {
            Quoted += '"';
        }
    }
    return Quoted + "\"";
}
