// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tornado_layout.h"

#include <algorithm>
#include <cmath>

// Divides a picture into one panel per species present and maps sensitivity changes to pixels in
// it. TornadoLayout fixes each panel's rectangle and its own Reach, so bar lengths compare within
// a panel, not between panels; TornadoWholeX and TornadoRowTop then place the bars from that
// result.
std::array<TTornadoLayout, SpeciesCount> TornadoLayout(int Width, int Height,
                                                       const std::array<bool, SpeciesCount>& Present,
                                                       const TSensitivity& Sensitivity) {
    std::array<TTornadoLayout, SpeciesCount> Panels;
    const int Count = static_cast<int>(std::count(Present.begin(), Present.end(), true));
    // Ten pixels stay free at either side. A width of 620 with three species gives panels 200
    // wide, the first with its Rect from 40 to 190.
    const int PanelWidth = Count > 0 ? (Width - 20) / Count : Width;
    int Left = 10;
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        if (!Present[k]) {
            continue;
        }
        TTornadoLayout& Panel = Panels[k];
        Panel.Rect = {Left + 30, Left + PanelWidth - 20, 60, Height - 40};
        double Reach = 0;
        for (const TSensitivityBar& Bar : Sensitivity.Bars[k]) {
            for (double Change : {Bar.Lowered, Bar.Raised}) {
                if (std::isfinite(Change)) {
                    Reach = std::max(Reach, std::abs(Change));
                }
            }
        }
        // TornadoWholeX divides by Reach, so it must not be 0 when no bar has a finite change.
        Panel.Reach = Reach > 0 ? Reach : 1;
        Left += PanelWidth;
    }
    return Panels;
}

int TornadoRowTop(const TTornadoRect& Rect, std::size_t Bar) {
    return Rect.Top + static_cast<int>(Bar) * TornadoRowHeight;
}

int TornadoWholeX(const TTornadoLayout& Panel, double Change) {
    const double Middle = (Panel.Rect.Left + Panel.Rect.Right) / 2.0;
    const double Half = (Panel.Rect.Right - Panel.Rect.Left) / 2.0;
    const double Fraction = std::clamp(Change / Panel.Reach, -1.0, 1.0);
    return static_cast<int>(std::lround(Middle + Fraction * Half));
}
