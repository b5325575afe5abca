// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the fourteen input texts into a parameter set, the checks in their fixed order,
// and the reduction of the model when species are absent. Plain data, no window.
#pragma once

#include "population_model.h"
#include "text_translation.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The input fields in reading order.
enum class TInputField { Name1, Name2, Name3, N0, P0, Q0, A, B, C, D, E, F, G, EndTime };

constexpr std::size_t InputFieldCount = 14;

using TParameterTexts = std::array<std::string, InputFieldCount>;

inline std::string& TextOf(TParameterTexts& Texts, TInputField Field) {
    return Texts[static_cast<std::size_t>(Field)];
}
inline const std::string& TextOf(const TParameterTexts& Texts, TInputField Field) {
    return Texts[static_cast<std::size_t>(Field)];
}

// The names of species left unnamed, in English as marked for translation.
extern const char* const DefaultName1;
extern const char* const DefaultName2;
extern const char* const DefaultName3;

// Name, or Default where it is empty.
std::string NameOrDefault(const std::string& Name, const std::string& Default);

// What the pictures call species Species (from 0): its name, or, for a species without one, the
// name of its level (DefaultName1 … DefaultName3) in the language of Translate.
std::string PictureName(const std::string& Name, std::size_t Species,
                        const TTranslate& Translate = KeepEnglish);

// Resets Parameters, then reads the texts in field order. A text that does not convert throws
// TConversionError; the fields read before it keep their values and the rest stay reset. An empty
// name becomes the default name in the language of Translate.
void ReadParameterTexts(const TParameterTexts& Texts, char DecimalSeparator, TModelParameters& Parameters,
                        const TTranslate& Translate = KeepEnglish);

struct TCheckFailure {
    std::string Message;
    TInputField Focus;
};

// The first check that fails, its message in the language of Translate, or nothing when the set is valid.
std::optional<TCheckFailure> CheckParameters(const TModelParameters& Parameters,
                                             const TTranslate& Translate = KeepEnglish);

// The shortest period the input check accepts...
constexpr std::int32_t MinimumYears = 5;
// ...and the longest: periods above this would freeze the window for many seconds.
constexpr std::int32_t MaximumYears = 1000;

// Caption and Text are English, marked for translation.
struct TReduction {
    const char* Caption;
    const char* Text;
    std::vector<TInputField> ZeroedRates;
    std::vector<TInputField> EmptiedNames;
    std::vector<TInputField> ClearedFields;
};

// The reduction row that applies to a valid set, or nullptr when all three species are present.
const TReduction* ReductionFor(const TModelParameters& Parameters);

// Sets the row's rates to 0 and empties its names.
void ApplyReduction(const TReduction& Reduction, TModelParameters& Parameters);

// Why the inputs were refused: a text that does not convert, or a check that failed.
enum class TRefusalKind { NotANumber, FailedCheck };

struct TInputRefusal {
    TRefusalKind Kind;
    // In the language of the read: the conversion's message, which quotes the text, or the check's.
    std::string Message;
    // The field the user has to mend.
    TInputField Focus;
};

// What one read of the inputs gives. Parameters hold what was read: when a text does not convert,
// the fields before it and the reset values from it on; when a check fails, every field as read;
// when accepted, the set reduced by Reduction (nullptr when all three species take part).
struct TInputCheck {
    TModelParameters Parameters;
    std::optional<TInputRefusal> Refusal;
    const TReduction* Reduction = nullptr;
};

// Reads, checks and reduces the texts as every command that computes a run needs them, and shows
// nothing: each caller tells the user of a refusal or a reduction in its own way. Never throws for a
// text that is not a number; that is a refusal like a failed check.
TInputCheck CheckInputTexts(const TParameterTexts& Texts, char DecimalSeparator,
                            const TTranslate& Translate = KeepEnglish);
