// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the whole program: the Settings menu's "Lines and marks for each species" and "High
// contrast", and the desktop's dark colour scheme where it has one. The windows' palette follows
// it here; the pictures take it as their plot look (plot/plot_look.h) each time they are drawn.
#pragma once

#include "plot/plot_look.h"

#include <QEvent>
#include <QPalette>

// The look the settings and the desktop ask for now.
const TPlotLook& ProgramLook();

// The two settings, both off at start. Each change puts the palette in place and sends every
// top-level window LookChanged, so that windows with pictures draw them again.
void SetSpeciesMarks(bool On);
void SetHighContrast(bool On);

// With the windows made and gone: the settings off, the desktop's palette back, and the pictures
// dark where that palette is (the desktop's dark colour scheme).
void ResetProgramLook();

// The event a window receives when the look changed.
QEvent::Type LookChanged();

// The palette of a field shown on a background of its own (the status row's green and red): the
// program's with that background, and in high contrast its texts at 4.5 : 1 or better on it.
QPalette PaletteOnBase(const QColor& Base);

// The palette the windows take under Look, from the desktop's own palette Desktop: unchanged but in
// high contrast, where texts, disabled ones too, stand at 4.5 : 1 or better on their backgrounds and
// the focus ring's colour at 3 : 1.
QPalette PaletteForLook(const QPalette& Desktop, const TPlotLook& Look);
