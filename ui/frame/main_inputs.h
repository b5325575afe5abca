// SPDX-License-Identifier: GPL-3.0-or-later
// What a window that computes from the main window's inputs is given of them, by the composition
// root: a way to read them as Graph reads them. What it puts back into an input field it announces
// with a signal (InputChosen(TInputField, QString)) that the root connects to the field.
#pragma once

#include "model/population_model.h"

#include <functional>
#include <optional>

// Reads, checks and reduces the inputs with Graph's boxes; nothing when the check refused them
// (its box has been shown and the focus moved to the field concerned).
using TInputsReader = std::function<std::optional<TModelParameters>()>;
