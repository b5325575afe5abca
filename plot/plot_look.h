// SPDX-License-Identifier: GPL-3.0-or-later
// How the pictures look beyond their content: species told apart by line and mark as well as by
// colour, high contrast, and a dark background. The look is data that the caller puts in place for
// the drawing it asks for; every drawing step of the plot library reads it from there, so no picture
// needs its own parameter for it.
#pragma once

#include <QColor>
#include <QList>

#include <cstddef>

struct TPlotLook {
    // Each species its own dash pattern, a mark every few samples and a sample of both in the legend.
    bool Marks = false;
    // Darker species colours, curves twice as thick, every text at 4.5 : 1 or better.
    bool HighContrast = false;
    // Light lines and texts on a dark picture, for a desktop in its dark colour scheme.
    bool Dark = false;

    friend bool operator==(const TPlotLook& A, const TPlotLook& B) {
        return A.Marks == B.Marks && A.HighContrast == B.HighContrast && A.Dark == B.Dark;
    }
    friend bool operator!=(const TPlotLook& A, const TPlotLook& B) { return !(A == B); }
};

// The look of the drawing under way on this thread: the innermost scope's, the default outside any.
const TPlotLook& CurrentLook();

// Puts Look in place for the drawing done while it lives, and the one before back at its end.
class TLookScope {
public:
    explicit TLookScope(const TPlotLook& Look);
    ~TLookScope();
    TLookScope(const TLookScope&) = delete;
    TLookScope& operator=(const TLookScope&) = delete;

private:
    TPlotLook Look;
    const TPlotLook* Before;
};

// The shape a species' marks take.
enum class TMarkShape { None, Circle, Square, Triangle };

// How a curve is drawn: its colour and width, a dash pattern (in pen widths, as QPen takes it;
// empty for a solid line) and the mark set along it.
struct TCurveStyle {
    QColor Colour;
    int Width = 1;
    QList<qreal> Dashes;
    TMarkShape Mark = TMarkShape::None;
    // How far along the curve its first mark lies, in logical pixels.
    double FirstMark = 0;
};

// A line of Width pixels in the current look: twice as wide in high contrast.
int LineWidth(int Width);

// A plain line, the same in every look.
TCurveStyle PlainCurve(const QColor& Colour, int Width);

// Species Species' curve (0, 1 or 2) in the current look, in Colour (its own colour, or a tint of
// it): the curve width, twice as wide in high contrast, and with marks on its dash pattern and mark.
TCurveStyle SpeciesCurve(std::size_t Species, const QColor& Colour);

// Where the marks of a curve go: one every MarkSpacing logical pixels along it, each species'
// first one further along than the one before, so that marks of curves that run together alternate.
constexpr double MarkSpacing = 60;
constexpr double FirstMarkAt(std::size_t Species) {
    return 10 + 20 * static_cast<double>(Species);
}
// A mark's width and height in logical pixels.
constexpr int MarkSize = 9;
