// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/input_table.h"

#include <cstring>

namespace {

using F = TInputField;
using P = TModelParameters;
using M = TEnsembleMember;

} // namespace

// a and b belong to the prey, c, d and e to the mid-level species, f and g to the top predator, as
// the main window's fields are labelled.
const std::array<TNumericInput, NumericInputCount> NumericInputs = {{
    {F::N0, "N0", &P::N0, &M::N0, 0, true},
    {F::P0, "P0", &P::P0, &M::P0, 1, true},
    {F::Q0, "Q0", &P::Q0, &M::Q0, 2, true},
    {F::A, "a", &P::A, &M::A, 0, false},
    {F::B, "b", &P::B, &M::B, 0, false},
    {F::C, "c", &P::C, &M::C, 1, false},
    {F::D, "d", &P::D, &M::D, 1, false},
    {F::E, "e", &P::E, &M::E, 1, false},
    {F::F, "f", &P::F, &M::F, 2, false},
    {F::G, "g", &P::G, &M::G, 2, false},
}};

// A range test on the enumerators: it relies on N0 to G standing together in TInputField, with no
// other field between them.
bool IsNumericInput(TInputField Field) {
    return Field >= TInputField::N0 && Field <= TInputField::G;
}

// The index is not checked, so the field must be one for which IsNumericInput holds.
const TNumericInput& NumericInputOf(TInputField Field) {
    return NumericInputs[NumericInputIndex(Field)];
}

// Counts from N0, so N0 gives 0 and A gives 3. The rows of NumericInputs must keep the order of
// the enumerators, or a field would get another input's name and value.
std::size_t NumericInputIndex(TInputField Field) {
    return static_cast<std::size_t>(Field) - static_cast<std::size_t>(TInputField::N0);
}

const char* InputName(TInputField Field) {
    return NumericInputOf(Field).Name;
}

// The reference points into Parameters, so assigning to it sets the input, and it must not outlive
// that object.
double& ValueOf(TModelParameters& Parameters, TInputField Field) {
    return Parameters.*NumericInputOf(Field).Parameter;
}

double ValueOf(const TModelParameters& Parameters, TInputField Field) {
    return Parameters.*NumericInputOf(Field).Parameter;
}

double ValueOf(const TEnsembleMember& Member, TInputField Field) {
    return Member.*NumericInputOf(Field).Member;
}

// Copies through the table, so an input with a row there needs no line here; the period has no row
// and is set separately.
TEnsembleMember MemberOf(const TModelParameters& Parameters) {
    TEnsembleMember Member;
    for (const TNumericInput& Input : NumericInputs) {
        Member.*Input.Member = Parameters.*Input.Parameter;
    }
    // The number of points follows from the period, so both must come from the same Years.
    Member.Points = RunPoints(Parameters.Years);
    Member.Years = Parameters.Years;
    return Member;
}

bool SameNumericInputs(const TModelParameters& First, const TModelParameters& Second,
                       std::optional<TInputField> Besides) {
    for (const TNumericInput& Input : NumericInputs) {
        if (Besides && Input.Field == *Besides) {
            continue;
        }
        // Comparing bytes tells 0.0 from -0.0, which == would not, and takes two NaNs with the
        // same bits as equal.
        if (std::memcmp(&(First.*Input.Parameter), &(Second.*Input.Parameter), sizeof(double)) != 0) {
            return false;
        }
    }
    return true;
}
