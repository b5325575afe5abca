// SPDX-License-Identifier: GPL-3.0-or-later
// The program's eight windows, created at start in a fixed order and kept until the end.
#pragma once

// Prepares the process for the desktop's scale; call before the application object exists.
void PrepareDisplay();

// Sets the application-wide font the windows are designed for.
void ApplyApplicationFont();

// The windows' icon, and the menu entry that desktops match the running program to.
void ApplyApplicationIdentity();

// Creates fZRV, fZRVG, fZRVS, fZRVH, fZRVP, fZRVE, fZRVSW, fZRVA in this order; each runs its creation
// handler as it is made.
void CreateApplicationWindows();

// Shows the main window, the only one shown at start. False when the windows were not made.
bool ShowMainWindow();

// Destroys the eight windows (in reverse order) and clears their instance pointers.
void DestroyApplicationWindows();
