// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the pictures. Each species keeps its colour in every plot: its curve, its orbit
// and its name.
#pragma once

#include <QColor>

#include <cstddef>

constexpr QColor clWhite(255, 255, 255);
constexpr QColor clBlack(0, 0, 0);
constexpr QColor clBlue(0, 0, 255);
constexpr QColor clFuchsia(255, 0, 255);
constexpr QColor clRed(255, 0, 0);

// Blue, fuchsia and red for species 0, 1 and 2 (species 1, 2 and 3).
QColor SpeciesColour(std::size_t Species);

// A colour half-way to white: how a kept run's curves and orbits stand back behind the current run.
QColor KeptRunTint(const QColor& Colour);
