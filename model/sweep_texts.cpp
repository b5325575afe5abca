// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sweep_texts.h"

#include "model/number_text.h"
#include "model/sweep.h"

// Builds the English status sentences for sweeps and sensitivity runs from numbers the caller
// supplies. SweepShownText and SweepBeyondHabitatText are meant to be joined in that order, the
// second adding to the first or leaving it unchanged.
std::string SweepComputingText(std::size_t Runs) {
    return "Computing " + std::to_string(Runs) + " runs...";
}

std::string SweepShownText(std::size_t Count, const std::string& InputName, double From, double To,
                           std::int32_t Years, char DecimalSeparator) {
    return std::to_string(Count) + " runs of " + InputName + " from " +
           FormatGeneral(From, DecimalSeparator) + " to " + FormatGeneral(To, DecimalSeparator) + " over " +
           std::to_string(Years) + " years. Click a value to use it.";
}

std::string SweepBeyondHabitatText(std::size_t Beyond) {
    if (Beyond == 0) {
        return {};
    }
    // The leading space separates this from the sentence before it, and "of them" refers to the
    // runs counted there. The limit comes from the constant, so the text follows a change to it.
    return " " + std::to_string(Beyond) + " of them grew beyond " +
           SignificantText(RealisticPopulationLimit, 4, '.') + " animals, more than any habitat holds.";
}

std::string SensitivityShownText(double Percent, std::int32_t Years, char DecimalSeparator) {
    return "Each of the seven rates " + FormatGeneral(Percent, DecimalSeparator) +
           " % lower and higher, over " + std::to_string(Years) + " years.";
}
