// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_colours.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The dark picture's background: dark enough for light lines, not black, so that the axes and
// texts in light grey do not glare.
constexpr QColor DarkPaper(30, 30, 30);
constexpr QColor DarkInk(230, 230, 230);

// The colours that change with the look, bar background and ink: PaperOf and InkOf choose those
// from the same flags, so a new look has to be added in all three places.
struct TPalette {
    QColor Species[3];
    QColor Guide;
    QColor Threshold;
};

// The program's own colours by default; in high contrast the same hues darkened until the fuchsia and the
// red reach 7 : 1 on white; on dark, lightened to stand at 4.5 : 1 or better on DarkPaper.
const TPalette& PaletteOf(const TPlotLook& Look) {
    // The palettes are built once, on the first call, and never change, so the returned reference
    // stays valid and threads with different looks can share them.
    static const TPalette Default{{clBlue, clFuchsia, clRed}, QColor(96, 96, 96), QColor(0, 128, 0)};
    static const TPalette HighContrast{
        {QColor(0, 0, 170), QColor(150, 0, 150), QColor(180, 0, 0)}, QColor(64, 64, 64), QColor(0, 100, 0)};
    static const TPalette Dark{{QColor(120, 165, 255), QColor(255, 120, 255), QColor(255, 110, 110)},
                               QColor(170, 170, 170),
                               QColor(120, 220, 120)};
    static const TPalette DarkHighContrast{
        {QColor(160, 190, 255), QColor(255, 160, 255), QColor(255, 150, 150)},
        QColor(200, 200, 200),
        QColor(150, 235, 150)};
    if (Look.Dark) {
        return Look.HighContrast ? DarkHighContrast : Dark;
    }
    return Look.HighContrast ? HighContrast : Default;
}

QColor PaperOf(const TPlotLook& Look) {
    return Look.Dark ? DarkPaper : clWhite;
}

QColor InkOf(const TPlotLook& Look) {
    // High contrast on dark changes the ink alone, as PaperOf gives DarkPaper for both dark looks.
    if (Look.Dark) {
        return Look.HighContrast ? clWhite : DarkInk;
    }
    return clBlack;
}

// Relative luminance from 0 for black to 1 for white, as the three weights add up to 1. Each
// channel is made linear first: 128 becomes about 0.216, not 0.5.
double Luminance(const QColor& Colour) {
    const auto Linear = [](int Channel) {
        const double c = Channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(Colour.red()) + 0.7152 * Linear(Colour.green()) + 0.0722 * Linear(Colour.blue());
}

} // namespace

// The look is read at each call, so a colour kept from an earlier call does not follow a
// TLookScope opened or closed since.
QColor Paper() {
    return PaperOf(CurrentLook());
}

QColor Ink() {
    return InkOf(CurrentLook());
}

QColor SpeciesColour(std::size_t Species) {
    // Species must be 0, 1 or 2; the index is not checked.
    return PaletteOf(CurrentLook()).Species[Species];
}

QColor KeptRunTint(const QColor& Colour) {
    const QColor Background = Paper();
    // Integer division rounds down: clBlue on white gives (127, 127, 255), and the dark palette's
    // (120, 165, 255) on DarkPaper gives (75, 97, 142).
    const auto HalfWay = [](int Channel, int To) { return (Channel + To) / 2; };
    return QColor(HalfWay(Colour.red(), Background.red()), HalfWay(Colour.green(), Background.green()),
                  HalfWay(Colour.blue(), Background.blue()));
}

QColor GuideColour() {
    return PaletteOf(CurrentLook()).Guide;
}

QColor ThresholdColour() {
    return PaletteOf(CurrentLook()).Threshold;
}

// Works from the look it is given, not from CurrentLook, so any look can be examined without a
// TLookScope.
std::vector<TTextColour> PictureTextColours(const TPlotLook& Look) {
    const TPalette& Palette = PaletteOf(Look);
    const QColor Background = PaperOf(Look);
    std::vector<TTextColour> Colours = {{QStringLiteral("text"), InkOf(Look), Background},
                                        {QStringLiteral("guide"), Palette.Guide, Background},
                                        {QStringLiteral("threshold"), Palette.Threshold, Background}};
    for (std::size_t s = 0; s < 3; ++s) {
        // The index counts from 0 as in SpeciesColour, the role's name from 1.
        Colours.push_back({QStringLiteral("species %1").arg(s + 1), Palette.Species[s], Background});
    }
    return Colours;
}

double ContrastRatio(const QColor& First, const QColor& Second) {
    const double A = Luminance(First), B = Luminance(Second);
    // The larger luminance goes on top, so the order of the colours does not matter, and 0.05
    // keeps the divisor above 0 for black: white with black gives 1.05 / 0.05 = 21.
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}
