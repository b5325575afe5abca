// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tornado chart of a sensitivity puts its panels and bars, in pixels of its picture: a panel
// per species that takes part, side by side, each with a row per rate (the largest change on top),
// its zero line in the middle and the largest change reaching either edge. The desktop's picture and
// the page's both place their bars so.
#pragma once

#include "model/population_model.h"
#include "model/sensitivity.h"

#include <array>
#include <cstddef>

struct TTornadoRect {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
};

struct TTornadoLayout {
    TTornadoRect Rect;
    // The largest change the panel's scale reaches either side of its zero line.
    double Reach = 1;
};

constexpr int TornadoRowHeight = 40, TornadoBarHeight = 14;

// The panels of a picture Width × Height; a species that takes no part has none (its Rect empty).
std::array<TTornadoLayout, SpeciesCount> TornadoLayout(int Width, int Height,
                                                       const std::array<bool, SpeciesCount>& Present,
                                                       const TSensitivity& Sensitivity);

// The top pixel row of bar Bar's row in a panel: its lowered bar starts there, its raised bar
// TornadoBarHeight + 2 below.
int TornadoRowTop(const TTornadoRect& Rect, std::size_t Bar);

// The pixel column of Change in a panel shown whole (changes beyond its reach at its edges).
int TornadoWholeX(const TTornadoLayout& Panel, double Change);
