// SPDX-License-Identifier: GPL-3.0-or-later
// Windows whose controls stand where their design puts them, with no layout to mirror them, mirror
// under a right-to-left language as Qt mirrors the windows it lays out: a control of width w at x
// in a place of width W goes to W - x - w, and back again under a left-to-right language.
#pragma once

class QWidget;

// Puts the controls on Place (the window itself, or the content widget that holds them) the way
// Window's layout direction asks for. Window remembers which way they stand, so that each change
// of direction flips them once; a control put in place meanwhile is taken as it stands.
void PlaceForDirection(QWidget* Window, QWidget* Place);

// Puts them as the design has them, left to right, for code that places controls by the design's
// coordinates; PlaceForDirection after it mirrors them again where the language asks for it.
void PlaceAsDesigned(QWidget* Window, QWidget* Place);

// Where a control of Width that the design puts at Left stands on Place as its controls stand now.
int PlacedLeft(const QWidget* Window, const QWidget* Place, int Left, int Width);
