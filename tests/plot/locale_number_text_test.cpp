// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the windows and pictures in the digits the model reads back, whatever digits the
// user's locale writes, and with its decimal separator where that is a comma.
#include "plot/locale_number_text.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The locale set as the default for one test, and the one before it back afterwards.
class TDefaultLocale {
public:
    explicit TDefaultLocale(const QLocale& Locale) { QLocale::setDefault(Locale); }
    ~TDefaultLocale() { QLocale::setDefault(Previous); }
    TDefaultLocale(const TDefaultLocale&) = delete;
    TDefaultLocale& operator=(const TDefaultLocale&) = delete;

private:
    QLocale Previous;
};

} // namespace

TEST(NumberLocale, KeepsALocaleOfTheDigitsZeroToNineAndReplacesAnyOther) {
    const struct {
        const char* Locale;
        char Separator;
        bool Kept;
    } Cases[] = {
        {"en_US", '.', true},  {"de_DE", ',', true},  {"fr_FR", ',', true},  {"ar_MA", ',', true},
        {"ar_EG", '.', false}, {"ar_SA", '.', false}, {"fa_IR", '.', false},
    };
    for (const auto& Case : Cases) {
        const QLocale User(QString::fromLatin1(Case.Locale));
        const QLocale Numbers = NumberLocale(User);
        EXPECT_EQ(Numbers.zeroDigit(), QStringLiteral("0")) << Case.Locale;
        EXPECT_EQ(Numbers == User, Case.Kept) << Case.Locale;
        const TDefaultLocale Default(Numbers);
        EXPECT_EQ(LocaleDecimalSeparator(), Case.Separator) << Case.Locale;
        EXPECT_EQ(LocaleNumberText(-12.5), QStringLiteral("-12") + QLatin1Char(Case.Separator) + "5")
            << Case.Locale;
        EXPECT_EQ(QLocale().toString(2.25, 'f', 2), QStringLiteral("2") + QLatin1Char(Case.Separator) + "25")
            << Case.Locale;
    }
}

// The Arabic of Egypt writes its own digits: the locale as it is would show them beside the fields'.
TEST(NumberLocale, AnArabicLocaleOfArabicIndicDigitsWouldShowOtherDigits) {
    const QLocale Egypt(QStringLiteral("ar_EG"));
    ASSERT_NE(Egypt.zeroDigit(), QStringLiteral("0"));
    EXPECT_NE(Egypt.toString(2.25, 'f', 2), QStringLiteral("2.25"));
    EXPECT_EQ(NumberLocale(Egypt).toString(2.25, 'f', 2), QStringLiteral("2.25"));
}
