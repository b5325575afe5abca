// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_look.h"

#include "plot_painting.h"

namespace {

const TPlotLook DefaultLook;
// Per thread: a picture drawn off the user-interface thread takes the look its own caller gives.
thread_local const TPlotLook* Innermost = nullptr;

} // namespace

const TPlotLook& CurrentLook() {
    return Innermost ? *Innermost : DefaultLook;
}

TLookScope::TLookScope(const TPlotLook& Given) : Look(Given), Before(Innermost) {
    Innermost = &Look;
}

TLookScope::~TLookScope() {
    Innermost = Before;
}

int LineWidth(int Width) {
    return CurrentLook().HighContrast ? 2 * Width : Width;
}

TCurveStyle PlainCurve(const QColor& Colour, int Width) {
    TCurveStyle Style;
    Style.Colour = Colour;
    Style.Width = Width;
    return Style;
}

TCurveStyle SpeciesCurve(std::size_t Species, const QColor& Colour) {
    const TPlotLook& Look = CurrentLook();
    TCurveStyle Style = PlainCurve(Colour, LineWidth(CurvePenWidth));
    if (Look.Marks) {
        // The prey solid, the mid-level species dashed, the top predator dash-dotted: told apart
        // in grey print and by every eye. Lengths in pen widths, as QPen counts them.
        static const QList<qreal> Patterns[] = {{}, {5, 3}, {6, 2, 1, 2}};
        static const TMarkShape Shapes[] = {TMarkShape::Circle, TMarkShape::Square, TMarkShape::Triangle};
        Style.Dashes = Patterns[Species];
        Style.Mark = Shapes[Species];
        Style.FirstMark = FirstMarkAt(Species);
    }
    return Style;
}
