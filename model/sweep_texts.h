// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep window's status line, beside the other texts of a run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// While the engine computes.
std::string SweepComputingText(std::size_t Runs);
// Once a sweep of Count values of InputName from From to To is shown.
std::string SweepShownText(std::size_t Count, const std::string& InputName, double From, double To,
                           std::int32_t Years, char DecimalSeparator);
// What follows SweepShownText when Beyond of the runs grew past any habitat (above
// RealisticPopulationLimit); empty when none did.
std::string SweepBeyondHabitatText(std::size_t Beyond);
// Once a sensitivity run of Percent % is shown.
std::string SensitivityShownText(double Percent, std::int32_t Years, char DecimalSeparator);
