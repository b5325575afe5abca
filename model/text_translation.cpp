// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_translation.h"

#include <utility>

// Assembles messages from English templates, translated first and filled in afterwards, so the
// templates can be looked up unchanged. This function is the translation that leaves the text as
// it is.
std::string KeepEnglish(const char* English) {
    return English;
}

std::string FillIn(const std::string& Text, const std::vector<std::string>& Values) {
    std::string Result;
    Result.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '%' && i + 1 < Text.size() && Text[i + 1] >= '1' && Text[i + 1] <= '9') {
            const std::size_t Index = static_cast<std::size_t>(Text[i + 1] - '1');
            // A placeholder without a value stays in the text as written. Inserted values are not
            // scanned again, so a "%2" inside a value survives. Only one digit is read: "%12" is
            // value 1 followed by "2".
            if (Index < Values.size()) {
                Result += Values[Index];
                ++i;
                continue;
            }
        }
        Result += Text[i];
    }
    return Result;
}

std::string WriteMessage(const TMessagePieces& Pieces, const TTranslate& Translate) {
    std::string Text;
    for (const TTextPiece& Piece : Pieces) {
        Text += FillIn(Translate(Piece.English), Piece.Values);
    }
    return Text;
}

// The base is initialised before Pieces, so the message is written from Given before it is moved
// away. Keeping the pieces lets Text write the message again in another language.
TModelError::TModelError(TMessagePieces Given)
    : std::runtime_error(WriteMessage(Given)), Pieces(std::move(Given)) {}

std::string TModelError::Text(const TTranslate& Translate) const {
    return WriteMessage(Pieces, Translate);
}
