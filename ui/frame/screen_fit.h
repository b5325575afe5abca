// SPDX-License-Identifier: GPL-3.0-or-later
// Windows laid out at a fixed design size stay usable on screens smaller than that design: the
// content moves into a scroll area and the window takes what the screen's available area allows.
// A window that fits but would stand partly beyond the screen moves into it; one that lies inside
// the screen stays as it is.
#pragma once

class QMainWindow;
class QWidget;

// For a main window: its central widget goes into the scroll area.
void FitToScreen(QMainWindow* Window);

// For a window whose controls are placed on the window itself: they move onto one content widget
// of the window's size, which goes into the scroll area.
void FitToScreen(QWidget* Window);

// Fits Window to its screen each time it is shown (once fitted, it stays so).
void KeepOnScreen(QWidget* Window);
