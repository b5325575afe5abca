// SPDX-License-Identifier: GPL-3.0-or-later
// The composition root: the one unit that knows every window. It makes the program's eleven windows
// at start in a fixed order, owns them until the end, and connects them: what one window asks of
// another goes through a signal or a callback wired here, never through another window's header.
#pragma once

#include <QString>

class TfZRV;
class TfZRVG;
class TfZRVS;
class TfZRVH;
class TPhaseWindow;
class TExploreWindow;
class TSweepWindow;
class TChanceWindow;
class TAccuracyWindow;
class TFitWindow;
class TTableWindow;
class TLessonState;
class TRunPlayer;

// The windows' instances, one each, set while the windows exist and null otherwise. The windows
// themselves never use them; the tests and the benchmarks reach the windows through them.
extern TfZRV* fZRV;
extern TfZRVG* fZRVG;
extern TfZRVS* fZRVS;
extern TfZRVH* fZRVH;
extern TPhaseWindow* fPhaseWindow;
extern TExploreWindow* fExploreWindow;
extern TSweepWindow* fSweepWindow;
extern TChanceWindow* fChanceWindow;
extern TAccuracyWindow* fAccuracyWindow;
extern TFitWindow* fFitWindow;
extern TTableWindow* fTableWindow;
// The lesson the windows share, owned beside them.
extern TLessonState* LessonState;
// The one player of runs as sound, owned beside them.
extern TRunPlayer* RunPlayer;

// Prepares the process for the desktop's scale; call before the application object exists.
void PrepareDisplay();

// Sets the application-wide font the windows are designed for.
void ApplyApplicationFont();

// The windows' icon, and the menu entry that desktops match the running program to.
void ApplyApplicationIdentity();

// Creates fZRV, fZRVG, fZRVS, fZRVH, fPhaseWindow, fExploreWindow, fSweepWindow, fChanceWindow,
// fAccuracyWindow, fFitWindow, fTableWindow in this order, each running its creation handler as it is made,
// then connects them.
void CreateApplicationWindows();

// Shows the main window, the only one shown at start. False when the windows were not made.
bool ShowMainWindow();

// Opens the lesson file named on the command line in the main window once the event loop runs.
void OpenLessonFileAtStart(const QString& Path);

// Destroys the eleven windows (in reverse order) and clears their instance pointers.
void DestroyApplicationWindows();
