// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/sweep_plot.h"

#include "model/number_text.h"
#include "plot/locale_number_text.h"
#include "plot/nice_ticks.h"
#include "plot/plot_colours.h"

#include <QCoreApplication>

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Draws two charts with a QPainter: populations over the values of a swept input, and bars for the
// change of mean populations when a rate changes. For a sweep, SweepAxes fixes the rectangle and
// the whole scales, a view picks the part shown, and SweepX and SweepY place ticks, runs,
// threshold and marker alike. For the bars, TornadoPanels lays out the panels, TornadoPanelsInView
// narrows their axes and TornadoX places the changes. Whole and zoomed pictures share one drawing
// routine per chart. Nothing is kept between calls, so axes or panels must come from the same size
// and picture as the drawing.
constexpr int MarginRight = SweepMarginRight;
constexpr int DotSize = SweepDotSize;
constexpr int SpeciesSpacing = SweepSpeciesSpacing;

// The value at fraction Fraction of a scale from Low to High, the ends themselves at 0 and 1.
double AtFraction(double Low, double High, bool Logarithmic, double Fraction) {
    // The ends are returned untouched because a trip through log10 and pow can miss them by a
    // rounding error, and DrawThreshold and DrawCurrentMarker compare values with these ends.
    if (Fraction == 0) {
        return Low;
    }
    if (Fraction == 1) {
        return High;
    }
    // Halfway along a logarithmic scale is the geometric mean: from 1 to 100, fraction 0.5 gives
    // 10, where the linear scale gives 50.5. Low and High must be above 0 here.
    if (Logarithmic) {
        const double From = std::log10(Low), To = std::log10(High);
        return std::pow(10.0, From + Fraction * (To - From));
    }
    return Low + Fraction * (High - Low);
}

// A fraction of the whole scale as a fraction of the part View shows of it.
double InView(double Fraction, double ViewLow, double ViewHigh) {
    // With 0.25 to 0.75 shown, 0.5 stays 0.5 while 0.9 becomes 1.3: places outside the view fall
    // below 0 or above 1 and are not clamped. The two ends of the view must differ.
    return (Fraction - ViewLow) / (ViewHigh - ViewLow);
}

// Four digits are enough to read a value, in plain digits or as a power of ten.
QString ValueText(double Value) {
    return QString::fromStdString(SignificantText(Value, 4, LocaleDecimalSeparator()));
}

// The model's scale, which the page's picture shares.
TSweepScale WholeScale(const TSweepAxes& Axes) {
    // Axes.View is left out on purpose: the model's fractions are of the whole scale, and SweepX
    // and SweepY apply the zoom to them afterwards. A field added to the scale has to be copied
    // here and in SweepAxes, or the two directions disagree.
    TSweepScale Scale;
    Scale.Left = Axes.Rect.Left;
    Scale.Right = Axes.Rect.Right;
    Scale.Top = Axes.Rect.Top;
    Scale.Bottom = Axes.Rect.Bottom;
    Scale.XMinimum = Axes.XMinimum;
    Scale.XMaximum = Axes.XMaximum;
    Scale.YMinimum = Axes.YMinimum;
    Scale.YMaximum = Axes.YMaximum;
    Scale.LogarithmicX = Axes.LogarithmicX;
    Scale.LogarithmicY = Axes.LogarithmicY;
    return Scale;
}

} // namespace

// View keeps its default, so these axes show the whole scales; SweepAxesInView sets it afterwards.
// The scales therefore depend on the size and the data, not on the zoom.
TSweepAxes SweepAxes(QSize Size, const TSweepPicture& Picture) {
    const TSweepScale Scale =
        SweepScale(Size.width(), Size.height(), Picture.Values, Picture.Summaries, Picture.Present,
                   Picture.LogarithmicValues, Picture.LogarithmicPopulations);
    TSweepAxes Axes;
    Axes.Rect = {Scale.Left, Scale.Right, Scale.Top, Scale.Bottom};
    Axes.LogarithmicX = Scale.LogarithmicX;
    Axes.LogarithmicY = Scale.LogarithmicY;
    Axes.XMinimum = Scale.XMinimum;
    Axes.XMaximum = Scale.XMaximum;
    Axes.YMinimum = Scale.YMinimum;
    Axes.YMaximum = Scale.YMaximum;
    return Axes;
}

TSweepAxes SweepAxesInView(QSize Size, const TSweepPicture& Picture, const TPictureView& View) {
    TSweepAxes Axes = SweepAxes(Size, Picture);
    Axes.View = View;
    return Axes;
}

// On a logarithmic axis the view's fractions count along the decades: an axis from 1 to 10000 seen
// from 0.25 to 0.75 shows 10 to 1000.
TShownRange ShownValues(const TSweepAxes& Axes) {
    return {AtFraction(Axes.XMinimum, Axes.XMaximum, Axes.LogarithmicX, Axes.View.Left),
            AtFraction(Axes.XMinimum, Axes.XMaximum, Axes.LogarithmicX, Axes.View.Right)};
}

// The view's Bottom gives the lower population and Top the higher one, since its fractions grow
// upwards, against the direction of pixel rows.
TShownRange ShownPopulations(const TSweepAxes& Axes) {
    return {AtFraction(Axes.YMinimum, Axes.YMaximum, Axes.LogarithmicY, Axes.View.Bottom),
            AtFraction(Axes.YMinimum, Axes.YMaximum, Axes.LogarithmicY, Axes.View.Top)};
}

// The fraction of the whole scale is stretched to the view before it becomes a pixel. With a
// rectangle from 60 to 460 and 0.25 to 0.75 shown, fraction 0.5 lands on column 260 and 0.9 on 60
// + 1.3 * 400 = 580, right of the plot, so callers have to skip or clip what lies outside.
int SweepX(const TSweepAxes& Axes, double Value) {
    double Fraction = SweepXFraction(WholeScale(Axes), Value);
    if (!Axes.View.IsWhole()) {
        Fraction = InView(Fraction, Axes.View.Left, Axes.View.Right);
    }
    return Axes.Rect.Left + static_cast<int>(std::lround(Fraction * (Axes.Rect.Right - Axes.Rect.Left)));
}

int SweepY(const TSweepAxes& Axes, double Population) {
    double Fraction = SweepYFraction(WholeScale(Axes), Population);
    if (!Axes.View.IsWhole()) {
        Fraction = InView(Fraction, Axes.View.Bottom, Axes.View.Top);
    }
    // Rows grow downwards, so the distance is taken off Bottom: fraction 0 is the bottom row and
    // fraction 1 the top one.
    return Axes.Rect.Bottom - static_cast<int>(std::lround(Fraction * (Axes.Rect.Bottom - Axes.Rect.Top)));
}

int SpeciesColumn(const TSweepAxes& Axes, double Value, std::size_t Species) {
    // Species 0 stands one spacing to the left of the value's column, species 1 on it and species
    // 2 one spacing to the right. The cast comes before the subtraction because 0 - 1 in the
    // unsigned type would wrap round.
    return SweepX(Axes, Value) + SpeciesSpacing * (static_cast<int>(Species) - 1);
}

std::optional<std::size_t> SweepValueAt(const TSweepAxes& Axes, const TSweepPicture& Picture, int X) {
    // Five pixels of grace on either side let a pointer just off the plot still find the first or
    // last value.
    if (Picture.Values.empty() || X < Axes.Rect.Left - 5 || X > Axes.Rect.Right + 5) {
        return std::nullopt;
    }
    std::size_t Best = 0;
    for (std::size_t i = 1; i < Picture.Values.size(); ++i) {
        // Distances are measured between pixel columns, so on a logarithmic axis the nearest value
        // is the one nearest on the screen. The strict comparison leaves a tie with the earlier
        // value: with columns 100 and 110, X = 105 gives the first.
        if (std::abs(SweepX(Axes, Picture.Values[i]) - X) <
            std::abs(SweepX(Axes, Picture.Values[Best]) - X)) {
            Best = i;
        }
    }
    return Best;
}

namespace {

void DrawScales(QPainter& Painter, const TSweepAxes& Axes, const TSweepPicture& Picture) {
    const TPlotRect& r = Axes.Rect;
    Line(Painter, r.Left, r.Bottom, r.Right, r.Bottom, Ink(), AxisPenWidth);
    Line(Painter, r.Left, r.Top, r.Left, r.Bottom, Ink(), AxisPenWidth);
    // Measured for the painter's own device, so that the widths fit the text as it is drawn there.
    const QFontMetrics Metrics(PlotFont(), Painter.device());
    const char Separator = LocaleDecimalSeparator();
    // The tick routines ask how much room a label takes along its axis: its width on the
    // horizontal axis, the font's height on the vertical one whatever the text.
    const TLabelExtent Wide = [&](const QString& Text) { return Metrics.horizontalAdvance(Text); };
    const TLabelExtent High = [&](const QString&) { return Metrics.height(); };
    const int PictureRight = r.Right + MarginRight;
    // Ticks are chosen from the values shown and then placed by SweepX and SweepY, which use the
    // same view; that agreement keeps them within the axes.
    const TShownRange X = ShownValues(Axes), Y = ShownPopulations(Axes);
    const TAxisTicks XTicks = Axes.LogarithmicX
                                  ? LogarithmicTicks(X.Low, X.High, r.Right - r.Left, Wide, Separator)
                                  : LinearTicks(X.Low, X.High, r.Right - r.Left, Wide, Separator);
    for (std::size_t i = 0; i < XTicks.Values.size(); ++i) {
        const int x = SweepX(Axes, XTicks.Values[i]);
        Line(Painter, x, r.Bottom, x, r.Bottom + 10, Ink(), AxisPenWidth);
        const QString& Text = XTicks.Labels[i];
        const int Width = Metrics.horizontalAdvance(Text);
        // Centred under the tick but pushed back into the picture at its ends: a label 40 wide at
        // column 5 would start at -15 and starts at 0 instead. The label has to be narrower than
        // the picture for the clamp's bounds to be in order.
        TextOut(Painter, std::clamp(x - Width / 2, 0, PictureRight - Width), r.Bottom + 12, Text, Ink());
    }
    const TAxisTicks YTicks = Axes.LogarithmicY
                                  ? LogarithmicTicks(Y.Low, Y.High, r.Bottom - r.Top, High, Separator)
                                  : LinearTicks(Y.Low, Y.High, r.Bottom - r.Top, High, Separator);
    for (std::size_t i = 0; i < YTicks.Values.size(); ++i) {
        const int y = SweepY(Axes, YTicks.Values[i]);
        Line(Painter, r.Left - 5, y, r.Left, y, Ink(), AxisPenWidth);
        const QString& Text = YTicks.Labels[i];
        TextOut(Painter, r.Left - 8 - Metrics.horizontalAdvance(Text), y - Metrics.height() / 2, Text, Ink());
    }
    const QString Caption = Axes.LogarithmicX ? QCoreApplication::translate("Plot", "%1 (logarithmic)")
                                                    .arg(QString::fromStdString(Picture.InputName))
                                              : QString::fromStdString(Picture.InputName);
    TextOut(Painter, (r.Left + r.Right - Metrics.horizontalAdvance(Caption)) / 2, r.Bottom + 31, Caption,
            Ink());
    TextOut(Painter, 8, r.Top - 56,
            Axes.LogarithmicY ? QCoreApplication::translate("Plot", "population (logarithmic)")
                              : QCoreApplication::translate("Plot", "population"),
            Ink());
}

void DrawRuns(QPainter& Painter, const TSweepAxes& Axes, const TSweepPicture& Picture) {
    // The shorter list decides, so a value without a summary, or a summary without a value, is not
    // drawn.
    const std::size_t Count = std::min(Picture.Values.size(), Picture.Summaries.size());
    for (std::size_t i = 0; i < Count; ++i) {
        // Zoomed, the runs of the values shown, all their species beside each other.
        if (!Axes.View.IsWhole()) {
            const int x = SweepX(Axes, Picture.Values[i]);
            // The test uses the value's own column, not those of its species, so a run at the very
            // edge keeps all its species or loses them all. DrawSweepOn widens its clip to leave
            // room for them.
            if (x < Axes.Rect.Left || x > Axes.Rect.Right) {
                continue;
            }
        }
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            const TSpeciesSummary& s = Picture.Summaries[i].Species[k];
            // A run that left the range of a double has nothing to show.
            if (!Picture.Present[k] || !std::isfinite(s.LateMinimum) || !std::isfinite(s.LateMaximum)) {
                continue;
            }
            const int x = SpeciesColumn(Axes, Picture.Values[i], k);
            const QColor Colour = SpeciesColour(k);
            Line(Painter, x, SweepY(Axes, s.LateMaximum), x, SweepY(Axes, s.LateMinimum), Colour,
                 LineWidth(AxisPenWidth));
            // A final population that is not finite costs the run only its dot or mark; the
            // segment drawn above stays.
            if (std::isfinite(s.Final)) {
                const int y = SweepY(Axes, s.Final);
                const TCurveStyle Style = SpeciesCurve(k, Colour);
                // With marks, the final population in the species' mark rather than a dot.
                if (Style.Mark != TMarkShape::None) {
                    DrawMark(Painter, QPointF(x, y), Style);
                } else {
                    // The half size is a whole-number division: were DotSize 5, the corners would
                    // lie at x - 2 and x + 3.
                    FillRect(Painter, x - DotSize / 2, y - DotSize / 2, x + DotSize / 2 + 1,
                             y + DotSize / 2 + 1, Colour);
                }
            }
        }
    }
}

void DrawThreshold(QPainter& Painter, const TSweepAxes& Axes, const TSweepPicture& Picture) {
    // The caller must have checked that Threshold holds a value, as DrawSweepOn does; reading an
    // empty optional is undefined.
    const double t = *Picture.Threshold;
    const TShownRange Shown = ShownValues(Axes);
    // Written as a negated test so that a NaN, which fails both comparisons, is turned away as
    // well as a value outside the part shown. The ends themselves count as shown.
    if (!(t >= Shown.Low && t <= Shown.High)) {
        return;
    }
    const TPlotRect& r = Axes.Rect;
    const int x = SweepX(Axes, t);
    Line(Painter, x, r.Top - 38, x, r.Bottom, ThresholdColour(), CurvePenWidth);
    const QFontMetrics Metrics(PlotFont(), Painter.device());
    const QString Label = QStringLiteral("a\u00b7g = b\u00b7f = %1").arg(ValueText(t));
    const QString Who = QString::fromStdString(PictureName(Picture.Names[2], 2, [](const char* English) {
        return QCoreApplication::translate(ModelTextContext, English).toStdString();
    }));
    const QString Side = Picture.SurvivesAbove
                             ? QCoreApplication::translate("Plot", "%1 survives →").arg(Who)
                             : QCoreApplication::translate("Plot", "← %1 survives").arg(Who);
    // Both lines stand on the side of the line the arrow points to, unless the picture ends there.
    const int PictureRight = r.Right + MarginRight;
    const int Widest = std::max(Metrics.horizontalAdvance(Label), Metrics.horizontalAdvance(Side));
    // The wider text decides for both, so they never stand on different sides. With x = 400,
    // Widest = 120 and the picture ending at 500, the right side would need 526, so both go left
    // although the species survives above the threshold.
    const bool Right = Picture.SurvivesAbove ? x + 6 + Widest <= PictureRight : x - 6 - Widest < 0;
    const auto Left = [&](const QString& Text) {
        // To the left of the line each text is moved by its own width, which makes both end 6
        // pixels short of it; to the right both start 6 pixels past it.
        return Right ? x + 6 : x - 6 - Metrics.horizontalAdvance(Text);
    };
    TextOut(Painter, Left(Label), r.Top - 38, Label, ThresholdColour());
    TextOut(Painter, Left(Side), r.Top - 20, Side, ThresholdColour());
}

void DrawCurrentMarker(QPainter& Painter, const TSweepAxes& Axes, double Value) {
    const TShownRange Shown = ShownValues(Axes);
    // As for the threshold, a NaN or a value outside the part shown draws nothing.
    if (!(Value >= Shown.Low && Value <= Shown.High)) {
        return;
    }
    const int x = SweepX(Axes, Value);
    const int y = Axes.Rect.Bottom;
    // A small upward triangle under the axis: the value the main window holds now.
    for (int Row = 0; Row < 7; ++Row) {
        // Row / 2 drops the remainder, so the half widths run 0, 0, 1, 1, 2, 2, 3 from the tip
        // down, and the triangle widens by a pixel on both sides every second row.
        Line(Painter, x - Row / 2, y + 2 + Row, x + Row / 2, y + 2 + Row, Ink(), AxisPenWidth);
    }
}

// Later steps paint over earlier ones: paper, axes, runs, then the threshold, the marker and the
// names. Axes must have been made for this same Size and Picture.
void DrawSweepOn(QPainter& Painter, QSize Size, const TSweepPicture& Picture, const TSweepAxes& Axes) {
    FillRect(Painter, 0, 0, Size.width(), Size.height(), Paper());
    DrawScales(Painter, Axes, Picture);
    if (Axes.View.IsWhole()) {
        DrawRuns(Painter, Axes, Picture);
    } else {
        // The species' columns beside a value at the plot's edge and the dots at its ends show whole.
        const TPlotRect& r = Axes.Rect;
        const int Beside = SpeciesSpacing + DotSize / 2, Over = DotSize / 2;
        // The clip holds for the runs alone. Without the restore it would also cut the threshold's
        // texts, the marker and the names, which lie outside the plot rectangle.
        Painter.save();
        Painter.setClipRect(
            QRect(QPoint(r.Left - Beside, r.Top - Over), QPoint(r.Right + Beside, r.Bottom + Over)));
        DrawRuns(Painter, Axes, Picture);
        Painter.restore();
    }
    if (Picture.Threshold) {
        DrawThreshold(Painter, Axes, Picture);
    }
    if (Picture.Current) {
        DrawCurrentMarker(Painter, Axes, *Picture.Current);
    }
    // The names in one row above the plot's right end, clear of the runs.
    const QFontMetrics Metrics(PlotFont());
    int LegendX = Axes.Rect.Right;
    // The row is laid out from the right end towards the left, so the species are taken last to
    // first to read in their usual order. The index is unsigned; testing it before the decrement
    // ends the loop after species 0 without wrapping.
    for (std::size_t k = SpeciesCount; k-- > 0;) {
        if (Picture.Present[k]) {
            const QString Name = QString::fromStdString(Picture.Names[k]);
            LegendX -= Metrics.horizontalAdvance(Name);
            TextOut(Painter, LegendX, Axes.Rect.Top - 56, Name, SpeciesColour(k));
            const TCurveStyle Style = SpeciesCurve(k, SpeciesColour(k));
            if (Style.Mark != TMarkShape::None) {
                // LegendX is the left end of what has been placed so far. The mark goes 4 pixels
                // before its name, and a further 12 pixels part it from the next species to the
                // left.
                LegendX -= MarkSize + 4;
                DrawMark(Painter,
                         QPointF(LegendX + MarkSize / 2.0, Axes.Rect.Top - 56 + Metrics.height() / 2.0),
                         Style);
            }
            LegendX -= 12;
        }
    }
}

} // namespace

void DrawSweep(QPainter& Painter, QSize Size, const TSweepPicture& Picture) {
    DrawSweepOn(Painter, Size, Picture, SweepAxes(Size, Picture));
}

void DrawSweepInView(QPainter& Painter, QSize Size, const TSweepPicture& Picture, const TPictureView& View) {
    DrawSweepOn(Painter, Size, Picture, SweepAxesInView(Size, Picture, View));
}

// The array has an entry for every species, also those that take no part, so an index is always
// the species itself and whoever draws has to look at Present.
std::array<TTornadoPanel, SpeciesCount> TornadoPanels(QSize Size, const TTornadoPicture& Picture) {
    // The model's layout, which the page's picture shares.
    const auto Layout = TornadoLayout(Size.width(), Size.height(), Picture.Present, Picture.Sensitivity);
    std::array<TTornadoPanel, SpeciesCount> Panels;
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        const TTornadoRect& Rect = Layout[k].Rect;
        Panels[k].Rect = {Rect.Left, Rect.Right, Rect.Top, Rect.Bottom};
        Panels[k].Reach = Layout[k].Reach;
    }
    return Panels;
}

int TornadoRowTop(const TTornadoPanel& Panel, std::size_t Bar) {
    // Building a TTornadoRect selects the overload of the same name that takes one, so this hands
    // the work on and does not call itself.
    return TornadoRowTop(TTornadoRect{Panel.Rect.Left, Panel.Rect.Right, Panel.Rect.Top, Panel.Rect.Bottom},
                         Bar);
}

std::array<TTornadoPanel, SpeciesCount> TornadoPanelsInView(QSize Size, const TTornadoPicture& Picture,
                                                            const std::vector<TPictureView>& Views) {
    std::array<TTornadoPanel, SpeciesCount> Panels = TornadoPanels(Size, Picture);
    // Shown counts the species that take part, not all of them: with Present true, false, true,
    // species 0 gets the first view and species 2 the second. Panels for which no view is left
    // keep the whole axis.
    std::size_t Shown = 0;
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        if (Picture.Present[k] && Shown < Views.size()) {
            Panels[k].ViewLeft = Views[Shown].Left;
            Panels[k].ViewRight = Views[Shown].Right;
        }
        Shown += Picture.Present[k] ? 1 : 0;
    }
    return Panels;
}

namespace {

bool Zoomed(const TTornadoPanel& Panel) {
    // Exact comparison is enough, as a whole axis has precisely the ends 0 and 1 that a new panel
    // starts with.
    return Panel.ViewLeft != 0 || Panel.ViewRight != 1;
}

} // namespace

int TornadoX(const TTornadoPanel& Panel, double Change) {
    if (Zoomed(Panel)) {
        // The change becomes a fraction of the axis from -Reach to Reach, then of the view. With
        // Reach 20 and the view from 0.5 to 1, a change of 10 gives 0.75 and lands mid-panel,
        // while -10 gives 0.25 and lands half a width left of the panel. Reach must not be 0.
        const double Fraction = std::clamp(Change / Panel.Reach, -1.0, 1.0);
        const double Shown = InView((Fraction + 1) / 2, Panel.ViewLeft, Panel.ViewRight);
        return static_cast<int>(std::lround(Panel.Rect.Left + Shown * (Panel.Rect.Right - Panel.Rect.Left)));
    }
    TTornadoLayout Whole;
    Whole.Rect = {Panel.Rect.Left, Panel.Rect.Right, Panel.Rect.Top, Panel.Rect.Bottom};
    Whole.Reach = Panel.Reach;
    return TornadoWholeX(Whole, Change);
}

namespace {

void DrawTornadoOn(QPainter& Painter, QSize Size, const TTornadoPicture& Picture,
                   const std::array<TTornadoPanel, SpeciesCount>& Panels) {
    FillRect(Painter, 0, 0, Size.width(), Size.height(), Paper());
    TextOut(Painter, 10, 8,
            QCoreApplication::translate(
                "Plot", "Change of the mean population when a rate is %1 % lower (light) or higher (full)")
                .arg(ValueText(Picture.Sensitivity.Percent)),
            Ink());
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        if (!Picture.Present[k]) {
            continue;
        }
        const TTornadoPanel& Panel = Panels[k];
        const QColor Colour = SpeciesColour(k);
        const int Zero = TornadoX(Panel, 0);
        TextOut(
            Painter, Panel.Rect.Left, 32,
            QCoreApplication::translate("Plot", "%1 (mean %2)")
                .arg(QString::fromStdString(Picture.Names[k]), ValueText(Picture.Sensitivity.BaseMean[k])),
            Colour);
        // Zoomed, the zero line can lie outside the panel and is then left out, but Zero is still
        // where the bars start: with 0.6 to 1 shown it lies a quarter of the panel's width to the
        // left.
        if (Zero >= Panel.Rect.Left && Zero <= Panel.Rect.Right) {
            Line(Painter, Zero, Panel.Rect.Top - 6, Zero, Panel.Rect.Bottom, Ink(), AxisPenWidth);
        }
        const std::vector<TSensitivityBar>& Bars = Picture.Sensitivity.Bars[k];
        for (std::size_t i = 0; i < Bars.size(); ++i) {
            const int Top = TornadoRowTop(Panel, i);
            // Drawn before the clip is set, since the name stands left of the panel and would be
            // cut away.
            TextOut(Painter, Panel.Rect.Left - 24, Top + 4, QString::fromLatin1(InputName(Bars[i].Rate)),
                    Ink());
            // Zoomed, a bar ends at the panel's edges.
            Painter.save();
            if (Zoomed(Panel)) {
                Painter.setClipRect(
                    QRect(QPoint(Panel.Rect.Left, Top), QPoint(Panel.Rect.Right, Top + TornadoRowHeight)));
            }
            const auto Bar = [&](double Change, const QColor& Fill, int Offset) {
                // Checked before TornadoX, because rounding a NaN or an infinity to a whole number
                // has no defined result.
                if (!std::isfinite(Change)) {
                    return;
                }
                const int x = TornadoX(Panel, Change);
                // The smaller column comes first, so a fall extends left of Zero and a rise right
                // of it. The added 1 keeps the rectangle from collapsing when the change is 0.
                FillRect(Painter, std::min(x, Zero), Top + Offset, std::max(x, Zero) + 1,
                         Top + Offset + TornadoBarHeight, Fill);
            };
            Bar(Bars[i].Lowered, KeptRunTint(Colour), 0);
            Bar(Bars[i].Raised, Colour, TornadoBarHeight + 2);
            Painter.restore();
        }
        // Round changes along the panel's foot, each under its tick.
        const QFontMetrics Metrics(PlotFont(), Painter.device());
        // The panel's view is turned back into changes for the tick search: with Reach 20 and 0.5
        // to 1 shown, the ticks are sought between 0 and 20.
        const TAxisTicks Ticks = LinearTicks(
            AtFraction(-Panel.Reach, Panel.Reach, false, Panel.ViewLeft),
            AtFraction(-Panel.Reach, Panel.Reach, false, Panel.ViewRight), Panel.Rect.Right - Panel.Rect.Left,
            [&](const QString& Text) { return Metrics.horizontalAdvance(Text); }, LocaleDecimalSeparator());
        for (std::size_t i = 0; i < Ticks.Values.size(); ++i) {
            const int x = TornadoX(Panel, Ticks.Values[i]);
            Line(Painter, x, Panel.Rect.Bottom, x, Panel.Rect.Bottom + 4, Ink(), AxisPenWidth);
            TextOut(Painter, x - Metrics.horizontalAdvance(Ticks.Labels[i]) / 2, Panel.Rect.Bottom + 6,
                    Ticks.Labels[i], Ink());
        }
    }
}

} // namespace

void DrawTornado(QPainter& Painter, QSize Size, const TTornadoPicture& Picture) {
    DrawTornadoOn(Painter, Size, Picture, TornadoPanels(Size, Picture));
}

void DrawTornadoInView(QPainter& Painter, QSize Size, const TTornadoPicture& Picture,
                       const std::vector<TPictureView>& Views) {
    DrawTornadoOn(Painter, Size, Picture, TornadoPanelsInView(Size, Picture, Views));
}
