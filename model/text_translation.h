// SPDX-License-Identifier: GPL-3.0-or-later
// The model's texts are English. Each is marked where it is written with ZRV_TRANSLATE_NOOP, which
// leaves it as it is and lets the translation tools collect it under the context "Model"; the
// windows turn a marked text into the reader's language, either by passing a TTranslate to the
// function that writes it (texts with numbers or names in them) or themselves (texts the model
// hands out whole, such as a reduction's caption).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#define ZRV_TRANSLATE_NOOP(Context, Text) Text

// The context of every marked model text.
constexpr const char* ModelTextContext = "Model";

// A marked English text in the reader's language; a text it does not know comes back as it is.
using TTranslate = std::function<std::string(const char* English)>;

// The English text itself: what the model writes when no translation is asked for.
std::string KeepEnglish(const char* English);

// Text with %1 … %9 replaced by Values[0] … Values[8], so that a translation may put them where
// its grammar wants them. A marker without a value is left as it is.
std::string FillIn(const std::string& Text, const std::vector<std::string>& Values);

// One piece of a message: a marked English text and the values of its markers.
struct TTextPiece {
    const char* English;
    std::vector<std::string> Values;
};

// A message kept in pieces, so that it can be written in any language after it was made.
using TMessagePieces = std::vector<TTextPiece>;

// The pieces one after the other, each translated and filled in.
std::string WriteMessage(const TMessagePieces& Pieces, const TTranslate& Translate = KeepEnglish);

// A failure the model reports to the user: what() is the English message, Text() the message in
// the language of Translate.
class TModelError : public std::runtime_error {
public:
    explicit TModelError(TMessagePieces Pieces);
    std::string Text(const TTranslate& Translate) const;

private:
    TMessagePieces Pieces;
};
