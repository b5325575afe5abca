// SPDX-License-Identifier: GPL-3.0-or-later
// Keys for buttons that Qt leaves to dialogs: outside a dialog, Return and Enter on a focused
// push button do nothing unless it is told to take them.
#pragma once

class QAbstractButton;
class QPushButton;
class QWidget;

// Return and Enter (without modifiers) on the focused Button press it, as Space does.
void PressOnReturn(QAbstractButton* Button);

// Escape anywhere in Window presses its Close button, and Return on the focused button does too.
void CloseOnEscape(QWidget* Window, QPushButton* Close);
