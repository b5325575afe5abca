// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_colours.h"

// Indexes a fixed table by species, so Species must be below 3, and lightens a colour for kept
// runs channel by channel.
QColor SpeciesColour(std::size_t Species) {
    constexpr QColor Colours[] = {clBlue, clFuchsia, clRed};
    return Colours[Species];
}

QColor KeptRunTint(const QColor& Colour) {
    // Integer division rounds down: channel 0 becomes 127, while 255 stays 255.
    const auto HalfWayToWhite = [](int Channel) { return (Channel + 255) / 2; };
    return QColor(HalfWayToWhite(Colour.red()), HalfWayToWhite(Colour.green()),
                  HalfWayToWhite(Colour.blue()));
}
