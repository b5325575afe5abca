// SPDX-License-Identifier: GPL-3.0-or-later
// The ten numeric inputs of a parameter set: one table for every place that names, reads or sets
// them (the ensemble's members, the sweep, the sensitivity, the fit, the exploration, the comparison
// of runs and the tests of each). Elsewhere an input is its TInputField, and a choice of inputs a
// list of fields.
#pragma once

#include "model/parameter_input.h"
#include "model/population_model.h"

#include <array>
#include <cstddef>
#include <optional>

struct TNumericInput {
    TInputField Field;
    // As the windows, the files and the texts of a comparison name it: "N0" … "Q0", "a" … "g".
    const char* Name;
    double TModelParameters::*Parameter;
    double TEnsembleMember::*Member;
    // The species the input belongs to, from 0: its initial population or one of its rates.
    std::size_t Species;
    // An initial population; otherwise a rate.
    bool Population;
};

constexpr std::size_t NumericInputCount = 10;

// In the order of the input fields: N0, P0, Q0, then a … g.
extern const std::array<TNumericInput, NumericInputCount> NumericInputs;

// The initial populations N0, P0, Q0 of species 1, 2, 3.
constexpr std::array<TInputField, SpeciesCount> PopulationInputs = {TInputField::N0, TInputField::P0,
                                                                    TInputField::Q0};
// The seven rates a … g, in the table's order.
constexpr std::array<TInputField, 7> RateInputs = {TInputField::A, TInputField::B, TInputField::C,
                                                   TInputField::D, TInputField::E, TInputField::F,
                                                   TInputField::G};

// The fields of the table: the initial populations and the rates.
bool IsNumericInput(TInputField Field);
// The table's entry of a field for which IsNumericInput holds, and its place in the table.
const TNumericInput& NumericInputOf(TInputField Field);
std::size_t NumericInputIndex(TInputField Field);
// The entry's name: "N0" … "Q0", "a" … "g".
const char* InputName(TInputField Field);

// The value of a numeric input field in a parameter set or an ensemble member.
double& ValueOf(TModelParameters& Parameters, TInputField Field);
double ValueOf(const TModelParameters& Parameters, TInputField Field);
double ValueOf(const TEnsembleMember& Member, TInputField Field);

// Whether two parameter sets hold the same ten numbers, bit for bit, the period aside; Besides, when
// given, is left out too (a swept input, which the sweep itself writes).
bool SameNumericInputs(const TModelParameters& First, const TModelParameters& Second,
                       std::optional<TInputField> Besides = std::nullopt);
