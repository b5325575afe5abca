#include "plot_colours.h"

QColor SpeciesColour(std::size_t Species) {
    constexpr QColor Colours[] = {clBlue, clFuchsia, clRed};
    return Colours[Species];
}
