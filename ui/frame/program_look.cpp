// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/program_look.h"

#include "plot/plot_colours.h"

#include <QApplication>
#include <QWidget>

#include <optional>

namespace {

TPlotLook Look;
// The desktop's own palette, taken as the windows start: every look starts from it.
std::optional<QPalette> DesktopPalette;

void PutInPlace() {
    if (!DesktopPalette) {
        DesktopPalette = QApplication::palette();
    }
    QApplication::setPalette(PaletteForLook(*DesktopPalette, Look));
    // Qt hands the new palette to the widgets by posted events; at once, so that a window asked to
    // draw again below already reads it, and a caller finds it in place on return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PaletteChange);
    for (QWidget* Window : QApplication::topLevelWidgets()) {
        QEvent Changed(LookChanged());
        QCoreApplication::sendEvent(Window, &Changed);
    }
}

// A colour of the hue of Colour at its lightness moved towards black (or white on dark) until it
// stands at Ratio : 1 or better on Background.
QColor Readable(QColor Colour, const QColor& Background, double Ratio) {
    const bool Darken = Background.lightnessF() >= 0.5;
    for (int Step = 0; Step < 40 && ContrastRatio(Colour, Background) < Ratio; ++Step) {
        Colour = Darken ? Colour.darker(110) : Colour.lighter(115);
        if (!Darken && Colour.lightness() >= 250) {
            return clWhite;
        }
    }
    return ContrastRatio(Colour, Background) >= Ratio ? Colour : (Darken ? clBlack : clWhite);
}

} // namespace

const TPlotLook& ProgramLook() {
    return Look;
}

void SetSpeciesMarks(bool On) {
    Look.Marks = On;
    PutInPlace();
}

void SetHighContrast(bool On) {
    Look.HighContrast = On;
    PutInPlace();
}

void ResetProgramLook() {
    if (Look.Marks || Look.HighContrast) {
        Look.Marks = Look.HighContrast = false;
        PutInPlace();
    }
    // With both settings off the palette in place is the desktop's own: taken anew, so that the
    // look follows the desktop from one start of the windows to the next. Qt 6.4 names no colour
    // scheme; a desktop in its dark one gives a dark window palette.
    DesktopPalette = QApplication::palette();
    const bool Dark = DesktopPalette->color(QPalette::Window).lightnessF() < 0.5;
    if (Dark != Look.Dark) {
        Look.Dark = Dark;
        PutInPlace();
    }
}

QPalette PaletteOnBase(const QColor& Base) {
    QPalette Palette;
    Palette.setColor(QPalette::Base, Base);
    if (Look.HighContrast) {
        for (const QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            Palette.setColor(Group, QPalette::Text,
                             Readable(Palette.color(Group, QPalette::Text), Base, 4.5));
        }
    }
    return Palette;
}

QEvent::Type LookChanged() {
    static const auto Type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return Type;
}

QPalette PaletteForLook(const QPalette& Desktop, const TPlotLook& Given) {
    if (!Given.HighContrast) {
        return Desktop;
    }
    QPalette Palette = Desktop;
    constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    // Each text on the backgrounds it is drawn on.
    const struct {
        QPalette::ColorRole Text, Background;
    } Pairs[] = {{QPalette::WindowText, QPalette::Window},
                 {QPalette::Text, QPalette::Base},
                 {QPalette::ButtonText, QPalette::Button},
                 {QPalette::PlaceholderText, QPalette::Base},
                 {QPalette::ToolTipText, QPalette::ToolTipBase},
                 {QPalette::HighlightedText, QPalette::Highlight},
                 {QPalette::Link, QPalette::Base},
                 {QPalette::LinkVisited, QPalette::Base}};
    for (const QPalette::ColorGroup Group : Groups) {
        // The focus ring and the selection: against the window and the fields, the nearer of the two
        // in lightness the harder; at 4.5 : 1 so that the selected text on it can be read too.
        const QColor Window = Palette.color(Group, QPalette::Window);
        const QColor Base = Palette.color(Group, QPalette::Base);
        const QColor Darker = Window.lightnessF() < Base.lightnessF() ? Window : Base;
        const QColor Lighter = Window.lightnessF() < Base.lightnessF() ? Base : Window;
        const bool DarkScheme = Window.lightnessF() < 0.5;
        Palette.setColor(
            Group, QPalette::Highlight,
            Readable(Palette.color(Group, QPalette::Highlight), DarkScheme ? Lighter : Darker, 4.5));
        for (const auto& Pair : Pairs) {
            const QColor Background = Palette.color(Group, Pair.Background);
            Palette.setColor(Group, Pair.Text, Readable(Palette.color(Group, Pair.Text), Background, 4.5));
        }
    }
    return Palette;
}
