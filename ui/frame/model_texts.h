// SPDX-License-Identifier: GPL-3.0-or-later
// The model's English texts in the language in place: those the model hands out whole, and the
// translation function its text-writing functions take.
#pragma once

#include "model/text_translation.h"

#include <QString>

// A text the model marked with ZRV_TRANSLATE_NOOP, translated.
QString ModelText(const char* English);

// What the model's functions call for each of their marked texts.
TTranslate ModelTranslation();
