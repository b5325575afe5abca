// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sweep_texts.h"

#include "model/number_text.h"
#include "model/sweep.h"

std::string SweepComputingText(std::size_t Runs, const TTranslate& Translate) {
    return FillIn(Translate(ZRV_TRANSLATE_NOOP("Model", "Computing %1 runs...")), {std::to_string(Runs)});
}

std::string SweepShownText(std::size_t Count, const std::string& InputName, double From, double To,
                           std::int32_t Years, char DecimalSeparator, const TTranslate& Translate) {
    return FillIn(Translate(ZRV_TRANSLATE_NOOP(
                      "Model", "%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.")),
                  {std::to_string(Count), InputName, FormatGeneral(From, DecimalSeparator),
                   FormatGeneral(To, DecimalSeparator), std::to_string(Years)});
}

std::string SweepBeyondHabitatText(std::size_t Beyond, const TTranslate& Translate) {
    if (Beyond == 0) {
        return {};
    }
    return " " + FillIn(Translate(ZRV_TRANSLATE_NOOP(
                            "Model", "%1 of them grew beyond %2 animals, more than any habitat holds.")),
                        {std::to_string(Beyond), SignificantText(RealisticPopulationLimit, 4, '.')});
}

std::string SensitivityShownText(double Percent, std::int32_t Years, char DecimalSeparator,
                                 const TTranslate& Translate) {
    return FillIn(Translate(ZRV_TRANSLATE_NOOP(
                      "Model", "Each of the seven rates %1 % lower and higher, over %2 years.")),
                  {FormatGeneral(Percent, DecimalSeparator), std::to_string(Years)});
}
