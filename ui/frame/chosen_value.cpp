// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chosen_value.h"

#include "model/number_text.h"
#include "plot/locale_number_text.h"

// Writes a chosen number the way its window wrote it, picking the formatter by Writing.
QString ChosenValueText(const TChosenValue& Chosen) {
    const char Separator = LocaleDecimalSeparator();
    switch (Chosen.Writing) {
    case TChosenValue::TWriting::General:
        return QString::fromStdString(FormatGeneral(Chosen.Value, Separator));
    case TChosenValue::TWriting::Exact:
        return QString::fromStdString(ExactNumberText(Chosen.Value))
            .replace(QLatin1Char('.'), QLatin1Char(Separator));
    case TChosenValue::TWriting::Whole:
        // The cast drops any fraction: 12.9 becomes "12".
        return QString::number(static_cast<qlonglong>(Chosen.Value));
    case TChosenValue::TWriting::RoundedToError:
        return QString::fromStdString(RoundToError(Chosen.Value, Chosen.Error, Separator).Value);
    }
    // Reached only when Writing holds none of the enumerators; the text is then empty.
    return {};
}
