// SPDX-License-Identifier: GPL-3.0-or-later
// Sensitivity: how much each species' mean population changes when one rate at a time is lowered
// and raised, every run a member of an ensemble, read off as the bars of a tornado chart.
#pragma once

#include "model/sweep.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// Each of the seven rates once at −Percent % and once at +Percent %, the others as
// they are. The members are the unchanged set first, then a lowered, a raised, b lowered, … g raised.
constexpr double DefaultSensitivityPercent = 10;
std::optional<std::string> CheckSensitivity(double Percent, const TTranslate& Translate = KeepEnglish);
// Reads the percent's text into Percent and checks it; a fault always names the Percent box.
std::optional<TSweepFault> ReadSensitivityPercent(const std::string& Text, char DecimalSeparator,
                                                  double& Percent, const TTranslate& Translate = KeepEnglish);
std::vector<TEnsembleMember> SensitivityMembers(const TModelParameters& Parameters, double Percent);

// One bar of a tornado chart: how much a species' mean population over the period changes when the
// rate is lowered and when it is raised.
struct TSensitivityBar {
    TInputField Rate = TInputField::A;
    double Lowered = 0, Raised = 0;
};
struct TSensitivity {
    double Percent = DefaultSensitivityPercent;
    std::array<double, SpeciesCount> BaseMean{};
    // Per species, the largest change first.
    std::array<std::vector<TSensitivityBar>, SpeciesCount> Bars;
};
// From the summaries of SensitivityMembers' runs.
TSensitivity SensitivityOf(double Percent, const std::vector<TRunSummary>& Summaries);
