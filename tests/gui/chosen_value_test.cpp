// SPDX-License-Identifier: GPL-3.0-or-later
// A value chosen in a window becomes the text its input field shows in the digits the window showed
// it in, with the locale's decimal separator.
#include "frame/chosen_value.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

struct TChosenCase {
    TChosenValue Chosen;
    const char* Point;
    const char* Comma;
};

const TChosenCase Cases[] = {
    {{TInputField::G, 0.0125, TChosenValue::TWriting::General}, "0.0125", "0,0125"},
    {{TInputField::N0, 150, TChosenValue::TWriting::General}, "150", "150"},
    {{TInputField::A, 0.1, TChosenValue::TWriting::Exact}, "0.1", "0,1"},
    {{TInputField::B, 1.0 / 3, TChosenValue::TWriting::Exact}, "0.3333333333333333", "0,3333333333333333"},
    {{TInputField::EndTime, 50, TChosenValue::TWriting::Whole}, "50", "50"},
    {{TInputField::C, 0.41234, TChosenValue::TWriting::RoundedToError, 0.003}, "0.4123", "0,4123"},
};

} // namespace

TEST(ChosenValue, TheFieldShowsTheDigitsTheWindowShowed) {
    const QLocale Before;
    for (const auto& [Locale, Comma] :
         {std::pair{QLocale::c(), false}, std::pair{QLocale(QLocale::German), true}}) {
        QLocale::setDefault(Locale);
        for (const TChosenCase& Case : Cases) {
            EXPECT_EQ(ChosenValueText(Case.Chosen).toStdString(), Comma ? Case.Comma : Case.Point)
                << Case.Point;
        }
    }
    QLocale::setDefault(Before);
}
