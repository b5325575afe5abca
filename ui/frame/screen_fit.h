// SPDX-License-Identifier: GPL-3.0-or-later
// Windows laid out at a fixed design size stay usable on screens smaller than that design: the
// content moves into a scroll area and the window takes what the screen's available area allows,
// its frame and title bar counted. A window that fits but would stand partly beyond the screen moves
// into it; one that lies inside the screen stays as it is.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QMainWindow;
class QWidget;

// Where a window goes on a screen's available area: the top left of its frame and its own size.
struct TScreenPlace {
    QPoint FrameTopLeft;
    QSize Size;
};

// A window of size Wanted whose frame's top left is at At: bounded by the room its frame leaves in
// Available, and moved so that the frame lies inside it.
TScreenPlace PlaceInside(const QRect& Available, const QMargins& Frame, const QPoint& At,
                         const QSize& Wanted);

// For a main window: its central widget goes into the scroll area.
void FitToScreen(QMainWindow* Window);

// For a window whose controls are placed on the window itself: they move onto one content widget
// of the window's size, which goes into the scroll area.
void FitToScreen(QWidget* Window);

// For a window whose controls lie on one content widget that has just taken the size Size (a new
// language needed more room, or less): the window takes that size, and where the screen is too
// small for it the content scrolls and the window stays within the screen.
void ResizeContent(QWidget* Window, const QSize& Size);

// For a window whose controls are laid out on Content, after a language change: the content keeps
// the size Design it had at opening (noted on the first change) and grows where the new texts need
// more room, and the window takes it as ResizeContent does.
void RegrowContent(QWidget* Window, QWidget* Content, QSize& Design);

// Fits Window to its screen each time it is shown, and once more when the window manager has put
// its frame around it (once fitted, it stays so).
void KeepOnScreen(QWidget* Window);
