// SPDX-License-Identifier: GPL-3.0-or-later
// A value a window chose for one of the main window's inputs (a click on a swept value, "Use these
// values"): a number with its field, and how the window wrote it. It becomes text only in the field
// that shows it, in the same digits the window showed.
#pragma once

#include "model/parameter_input.h"

#include <QString>

struct TChosenValue {
    // How the window wrote the number, with the locale's decimal separator.
    enum class TWriting {
        General,        // FormatGeneral, as the sweep's values and the sliders' labels
        Exact,          // every digit the number holds (ExactNumberText)
        Whole,          // a whole number of years
        RoundedToError, // rounded to its standard error (RoundToError), as a fit's table shows it
    };
    TInputField Field = TInputField::N0;
    double Value = 0;
    TWriting Writing = TWriting::General;
    // For RoundedToError: the standard error the value is rounded to.
    double Error = 0;
};

// The text the input field shows for Chosen.
QString ChosenValueText(const TChosenValue& Chosen);
