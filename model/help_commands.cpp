// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_commands.h"

// Defines the help commands and the About text; the commands hold vectors built during start-up,
// so static initialisers in other files must not rely on them.
const THelpCommand HelpLV = {"zrv.txt", {{"u0", "u\u2080"}, {"v0", "v\u2080"}}};
const THelpCommand HelpLV3 = {"lv3.txt", {{"x0", "x\u2080"}, {"y0", "y\u2080"}, {"z0", "z\u2080"}}};
const THelpCommand HelpHelp = {"help.txt", {}};

const char* const AboutText = "Biology simulation:\n"
                              "3-species predator-prey model (Lotka\u2013Volterra extension).\n\n"
                              "Version 1.0, by the Zorvane developers, December 2026";
