// SPDX-License-Identifier: GPL-3.0-or-later
// Text cells of the comma-separated tables the program writes.
#pragma once

#include <string>

// A text cell as spreadsheets read it: quoted when it holds a separator, a quote or a line break.
// Names come from users and from shared sample files; one that begins like a formula ("=", "+",
// "-", "@", a tab or a carriage return) would run as one, so it gets a leading apostrophe inside a
// quoted field and shows as the text it is. Numbers never pass through here: "-2" must stay a number.
std::string CsvTextField(const std::string& Text);
