// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the windows beside the main one.
#pragma once

class QWidget;

// A title bar with its system menu and a close button, nothing to minimize or maximize; closing the
// window hides it and never ends the program.
void MakeCompanionWindow(QWidget* Window);
