// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the pictures, the one place every picture takes them from. Each species keeps its
// colour in every plot: its curve, its orbit and its name. The colours follow the look in place
// (plot_look.h); in the default look they are the constants below.
#pragma once

#include "plot_look.h"

#include <QColor>
#include <QString>

#include <cstddef>
#include <vector>

constexpr QColor clWhite(255, 255, 255);
constexpr QColor clBlack(0, 0, 0);
constexpr QColor clBlue(0, 0, 255);
constexpr QColor clFuchsia(255, 0, 255);
constexpr QColor clRed(255, 0, 0);

// The picture's background and the colour of its axes, ticks and plain texts: white and black,
// on dark a dark grey and a light one.
QColor Paper();
QColor Ink();

// Blue, fuchsia and red for species 0, 1 and 2 (species 1, 2 and 3); darker ones in high contrast
// and lighter ones on dark, each at 4.5 : 1 or better against the picture's background there.
QColor SpeciesColour(std::size_t Species);

// A colour half-way to the picture's background: how a kept run's curves and orbits stand back
// behind the current run.
QColor KeptRunTint(const QColor& Colour);

// The grey of guide lines and their labels (where a population stops changing), and the green of
// the line a·g = b·f with its labels.
QColor GuideColour();
QColor ThresholdColour();

// Every colour a picture writes text in under Look, named, with the background it stands on: what
// a check of the texts' contrast goes through.
struct TTextColour {
    QString Role;
    QColor Text;
    QColor Background;
};
std::vector<TTextColour> PictureTextColours(const TPlotLook& Look);

// The contrast ratio of two colours as WCAG 2.1 computes it from their relative luminance, from 1
// (the same) to 21 (black on white).
double ContrastRatio(const QColor& First, const QColor& Second);
