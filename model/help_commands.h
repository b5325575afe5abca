// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu's texts that are not in the data files: which file each help command shows, the
// first-occurrence replacements that write its initial values with a subscript zero, and the About
// box's English text. Plain data, shared by the desktop's help viewer and the browser version.
#pragma once

#include <vector>

// UTF-8 texts.
struct THelpReplacement {
    const char* Pattern;
    const char* Replacement;
};

// The file name of a help command and its replacements, in the order they apply.
struct THelpCommand {
    const char* FileName;
    std::vector<THelpReplacement> Replacements;
};

extern const THelpCommand HelpLV;
extern const THelpCommand HelpLV3;
extern const THelpCommand HelpHelp;

// The About box in English, lines broken by "\n"; a translation is the data file about.txt.
extern const char* const AboutText;
