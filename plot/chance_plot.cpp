// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/chance_plot.h"

#include "plot/comparison_plot.h"
#include "plot/plot_colours.h"
#include "plot/vector_curve.h"
#include "plot/zoomed_plot.h"

#include <QCoreApplication>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

// Draws the runs of a chance simulation as faint lines with the deterministic curves over them,
// and below them the fraction of runs in which each species has died out by each year. The runs
// pass through a TRunLayer: one species' lines are counted into a grid of device pixels, blended
// into an image and cleared before the next species, and the finished image is painted once.
// DrawChance shows the whole period; DrawChanceInView sends both panels through a TViewMapping and
// cuts the lines at the panel before counting them. Both take their rectangles and the scale from
// the same functions.
constexpr int MarginLeft = 80, MarginRight = 30, MarginTop = 60;
constexpr int FractionHeight = 110, PanelGap = 60, MarginBottom = 40;

// The faint runs are not drawn line by line: thousands of translucent polylines take the painter
// seconds. Each species' lines are counted into the pixels they cross, and a pixel crossed n times
// gets the colour that n blends of the run's translucent colour give, 1 − (1 − α)^n of it.
class TRunLayer {
public:
    // The layer begins 30 logical pixels above the panel, so that runs a little over the scale
    // still show. Its size is in device pixels: 101 columns at a ratio of 2 make 202. Height is
    // computed from Origin, and Counts from Width and Height, so the members must stay declared in
    // this order.
    TRunLayer(const TPlotRect& Rect, qreal Ratio)
        : Origin(Rect.Left, Rect.Top - 30), Scale(Ratio),
          Width(static_cast<int>(std::lround((Rect.Right - Rect.Left + 1) * Ratio))),
          Height(static_cast<int>(std::lround((Rect.Bottom - Origin.y() + 1) * Ratio))),
          Counts(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height)) {}

    // The place of a point of the picture's logical pixels on the layer's device pixels, unrounded.
    QPointF Place(const QPointF& Point) const {
        return {(Point.x() - Origin.x()) * Scale, (Point.y() - Origin.y()) * Scale};
    }
    QSize Extent() const { return {Width, Height}; }

    // The device pixel of a point in the picture's logical pixels.
    QPoint Pixel(double x, double y) const {
        return {static_cast<int>(std::lround((x - Origin.x()) * Scale)),
                static_cast<int>(std::lround((y - Origin.y()) * Scale))};
    }

    // Counts the pixels of the line from From to To, To included and From not, so a polyline's
    // joints count once.
    void Count(QPoint From, QPoint To) {
        // Bresenham's line with a single error term; dy is kept negative so that the same sum
        // serves flat and steep lines in every direction. From (0, 0) to (3, 1) the error starts
        // at 2 and the pixels counted are (1, 0), (2, 1) and (3, 1).
        const int dx = std::abs(To.x() - From.x()), dy = -std::abs(To.y() - From.y());
        const int sx = From.x() < To.x() ? 1 : -1, sy = From.y() < To.y() ? 1 : -1;
        int Error = dx + dy;
        QPoint p = From;
        // Equal ends count nothing, so a run that stays within one pixel from one point to the
        // next does not darken it again.
        while (p != To) {
            // Taken once before both tests: the second must see the error as it was before the
            // step in x. When both hold, the step is diagonal.
            const int Twice = 2 * Error;
            if (Twice >= dy) {
                Error += dy;
                p.rx() += sx;
            }
            if (Twice <= dx) {
                Error += dx;
                p.ry() += sy;
            }
            Add(p);
        }
    }
    void Add(QPoint p) {
        // Pixels off the layer are dropped here one by one, but Count still walks through them. A
        // line reaching far outside therefore costs time, which is why both callers limit their
        // points first.
        if (p.x() >= 0 && p.x() < Width && p.y() >= 0 && p.y() < Height) {
            ++Counts[static_cast<std::size_t>(p.y()) * static_cast<std::size_t>(Width) +
                     static_cast<std::size_t>(p.x())];
        }
    }

    // Lays the counted lines in Colour over Image, then clears the counts for the next species.
    void Blend(QImage& Image, const QColor& Colour, double Alpha) {
        std::vector<double> Coverage;
        for (int y = 0; y < Height; ++y) {
            auto* Row = reinterpret_cast<QRgb*>(Image.scanLine(y));
            for (int x = 0; x < Width; ++x) {
                std::uint32_t& n = Counts[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                                          static_cast<std::size_t>(x)];
                if (n == 0) {
                    continue;
                }
                while (Coverage.size() <= n) {
                    Coverage.push_back(1 - std::pow(1 - Alpha / 255.0, static_cast<double>(Coverage.size())));
                }
                const double a = Coverage[n];
                const QRgb Under = Row[x];
                const auto Over = [a](int Below, int Above) {
                    return static_cast<int>(std::lround(Below * (1 - a) + Above * a));
                };
                // Premultiplied: the colour's part of the pixel, then what lay under it.
                Row[x] = qRgba(Over(qRed(Under), Colour.red()), Over(qGreen(Under), Colour.green()),
                               Over(qBlue(Under), Colour.blue()), Over(qAlpha(Under), 255));
                n = 0;
            }
        }
    }

    QImage EmptyImage() const {
        QImage Result(Width, Height, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, and Blend mixes with what it finds, so the image must
        // be cleared first.
        Result.fill(Qt::transparent);
        return Result;
    }
    // The layer's place in logical pixels. Dividing by Scale undoes the multiplication in the
    // constructor, so that one image pixel falls on one device pixel.
    QRectF Target() const { return QRectF(Origin, QSizeF(Width / Scale, Height / Scale)); }

private:
    QPointF Origin;
    // Device pixels per logical pixel.
    qreal Scale;
    int Width, Height;
    // Row by row, Width entries to a row. All are zero between two species, because Blend resets
    // each one it uses.
    std::vector<std::uint32_t> Counts;
};

void DrawChanceRuns(QPainter& Painter, const TPlotRect& Rect, const TChancePicture& Picture, double Maximum) {
    if (!Picture.Runs || Picture.Parameters.Years <= 0) {
        return;
    }
    const std::int32_t Points = RunPoints(Picture.Parameters.Years);
    const double h = static_cast<double>(Picture.Parameters.Years) / static_cast<double>(Points);
    const double Width = Rect.Right - Rect.Left, Height = Rect.Bottom - Rect.Top;
    const qreal Ratio = Painter.device() != nullptr ? Painter.device()->devicePixelRatioF() : 1;
    TRunLayer Layer(Rect, Ratio);
    QImage Image = Layer.EmptyImage();
    QPoint Previous;
    const double Alpha = ChanceRunAlpha(Picture.Runs->size());
    // The columns are those of every run; only the rows differ.
    std::size_t Longest = 0;
    for (const TChanceRunSummary& Run : *Picture.Runs) {
        Longest = std::max(Longest, Run.Picture.size());
    }
    std::vector<int> Columns(Longest);
    for (std::size_t i = 0; i < Longest; ++i) {
        const double t = static_cast<double>(static_cast<std::int64_t>(i) * Picture.PictureStride) * h;
        Columns[i] = Layer.Pixel(Rect.Left + Width * (t / Picture.Parameters.Years), Rect.Bottom).x();
    }
    const int Bottom = Layer.Pixel(Rect.Left, Rect.Bottom).y();
    const double RowsPerAnimal = Height * Ratio / Maximum;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        if (!Picture.Statistics[s].TakesPart) {
            continue;
        }
        for (const TChanceRunSummary& Run : *Picture.Runs) {
            for (std::size_t i = 0; i < Run.Picture.size(); ++i) {
                // Far above the scale a run has left the panel; kept near it, its line stays short.
                const double Value = std::min<double>(Run.Picture[i][s], 2 * Maximum);
                const QPoint p(Columns[i], Bottom - static_cast<int>(std::lround(Value * RowsPerAnimal)));
                if (i == 0) {
                    Layer.Add(p);
                } else {
                    Layer.Count(Previous, p);
                }
                Previous = p;
            }
        }
        Layer.Blend(Image, SpeciesColour(s), Alpha);
    }
    Painter.save();
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painter.drawImage(Layer.Target(), Image);
    Painter.restore();
}

// The lower panel's axes, its scale of 0 .. 100 % and its caption; the time axis is the caller's.
void DrawFractionScale(QPainter& Painter, const TPlotRect& Rect) {
    Line(Painter, Rect.Left, Rect.Bottom, Rect.Right + 20, Rect.Bottom, Ink(), AxisPenWidth);
    Line(Painter, Rect.Left, Rect.Top - 20, Rect.Left, Rect.Bottom, Ink(), AxisPenWidth);
    for (const double Fraction : {0.5, 1.0}) {
        const int y = PlotY(Rect, Fraction, 1);
        Line(Painter, Rect.Left - 5, y, Rect.Left + 5, y, Ink(), AxisPenWidth);
        TextOut(Painter, Rect.Left - 45, y - 8,
                Fraction == 1 ? QStringLiteral("100 %") : QStringLiteral("50 %"), Ink());
    }
    TextOut(Painter, Rect.Left + 10, Rect.Top - 22, QCoreApplication::translate("Plot", "died out by year"),
            Ink());
}

void DrawFractions(QPainter& Painter, const TPlotRect& Rect, const TChancePicture& Picture) {
    const std::int32_t Years = Picture.Parameters.Years;
    DrawFractionScale(Painter, Rect);
    DrawTimeTicks(Painter, Rect, Years);
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TExtinctionStatistics& Statistics = Picture.Statistics[s];
        if (!Statistics.TakesPart || Statistics.FractionByYear.empty()) {
            continue;
        }
        // Straight between the years: the fraction is known at each year's end.
        std::vector<QPoint> Steps;
        for (std::size_t y = 0; y < Statistics.FractionByYear.size(); ++y) {
            Steps.emplace_back(PlotX(Rect, static_cast<double>(y), Years),
                               PlotY(Rect, Statistics.FractionByYear[y], 1));
        }
        Polyline(Painter, Steps, SpeciesCurve(s, SpeciesColour(s)));
    }
}

QPoint Rounded(const QPointF& Point) {
    return {static_cast<int>(std::lround(Point.x())), static_cast<int>(std::lround(Point.y()))};
}

// The faint runs as Map places them, cut at its rectangle: far beyond it, in a view zoomed in, the
// lines are cut before they are counted, so that a long way off costs nothing.
void DrawChanceRunsInView(QPainter& Painter, const TViewMapping& Map, const TChancePicture& Picture) {
    if (!Picture.Runs || Picture.Parameters.Years <= 0) {
        return;
    }
    const TPlotRect& Rect = Map.Rect;
    const std::int32_t Points = RunPoints(Picture.Parameters.Years);
    const double h = static_cast<double>(Picture.Parameters.Years) / static_cast<double>(Points);
    const qreal Ratio = Painter.device() != nullptr ? Painter.device()->devicePixelRatioF() : 1;
    TRunLayer Layer(Rect, Ratio);
    QImage Image = Layer.EmptyImage();
    const double Alpha = ChanceRunAlpha(Picture.Runs->size());
    const auto Bounded = [](double v) { return std::clamp(v, -1e7, 1e7); };
    std::size_t Longest = 0;
    for (const TChanceRunSummary& Run : *Picture.Runs) {
        Longest = std::max(Longest, Run.Picture.size());
    }
    std::vector<double> Columns(Longest);
    for (std::size_t i = 0; i < Longest; ++i) {
        const double t = static_cast<double>(static_cast<std::int64_t>(i) * Picture.PictureStride) * h;
        Columns[i] = Bounded(Layer.Place(Map(t, 0)).x());
    }
    // The plot rectangle on the layer's pixels, where the lines are cut.
    const QPointF TopLeft = Layer.Place(QPointF(Rect.Left, Rect.Top));
    const QRectF Inside(TopLeft, QPointF(Layer.Extent().width() - 1, Layer.Extent().height() - 1));
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        if (!Picture.Statistics[s].TakesPart) {
            continue;
        }
        for (const TChanceRunSummary& Run : *Picture.Runs) {
            QPointF Previous;
            for (std::size_t i = 0; i < Run.Picture.size(); ++i) {
                const QPointF p(Columns[i], Bounded(Layer.Place(Map(0, Run.Picture[i][s])).y()));
                if (i > 0) {
                    QPointF From = Previous, To = p;
                    bool FromMoved = false;
                    if (ClipSegment(From, To, Inside, &FromMoved)) {
                        if (FromMoved) {
                            Layer.Add(Rounded(From));
                        }
                        Layer.Count(Rounded(From), Rounded(To));
                    }
                } else {
                    Layer.Add(Rounded(p));
                }
                Previous = p;
            }
        }
        Layer.Blend(Image, SpeciesColour(s), Alpha);
    }
    Painter.save();
    Painter.setClipRect(QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left + 1, Rect.Bottom - Rect.Top + 1));
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painter.drawImage(Layer.Target(), Image);
    Painter.restore();
}

// The lower panel with the period of Map; its fractions on their whole scale.
void DrawFractionsInView(QPainter& Painter, const TViewMapping& Map, const TChancePicture& Picture,
                         char DecimalSeparator) {
    const TPlotRect& Rect = Map.Rect;
    DrawFractionScale(Painter, Rect);
    DrawTimeTicksInView(Painter, Map, DecimalSeparator, TYearsCaption::None);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // Cut at the ends of the period shown only: a curve along 0 or 100 % keeps its width.
    Painter.setClipRect(QRect(Rect.Left, Rect.Top - CurvePenWidth, Rect.Right - Rect.Left + 1,
                              Rect.Bottom - Rect.Top + 2 * CurvePenWidth + 1));
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TExtinctionStatistics& Statistics = Picture.Statistics[s];
        if (!Statistics.TakesPart || Statistics.FractionByYear.empty()) {
            continue;
        }
        TSimulationValues Years(Statistics.FractionByYear.size());
        for (std::size_t y = 0; y < Years.size(); ++y) {
            Years[y] = static_cast<double>(y);
        }
        DrawCurveInView(Painter, Map, Years, Statistics.FractionByYear, Years.size(), ViewSpeciesCurve(s));
    }
    Painter.restore();
}

} // namespace

// Takes what the lower panel, the gap and the margins leave: a picture 600 pixels high has the
// runs on rows 60 to 390 and the fractions on rows 450 to 560.
TPlotRect ChanceRunsRect(QSize Size) {
    return {MarginLeft, Size.width() - MarginRight, MarginTop,
            Size.height() - MarginBottom - FractionHeight - PanelGap};
}

TPlotRect ChanceFractionRect(QSize Size) {
    return {MarginLeft, Size.width() - MarginRight, Size.height() - MarginBottom - FractionHeight,
            Size.height() - MarginBottom};
}

// Leaves half as much again above the deterministic maximum for runs that rise over it: a maximum
// of 200 gives a scale of 300. No curve, or populations that are all zero, give 1, because the
// callers divide by the result.
double ChanceScaleMaximum(const TChancePicture& Picture) {
    const TTrajectory& d = Picture.Deterministic;
    if (d.N.empty()) {
        return 1;
    }
    const double Maximum = ScaleMaximumOf(d.N, d.P, d.Q);
    return Maximum > 0 ? 1.5 * Maximum : 1;
}

double ChanceRunAlpha(std::size_t Runs) {
    // Inversely to the runs, with no floor: a floor makes every pixel that a few hundred of ten
    // thousand runs cross look the same solid colour, where the shade should tell how many do.
    return std::min(80.0, 4000.0 / static_cast<double>(std::max<std::size_t>(Runs, 1)));
}

void DrawChance(QPainter& Painter, QSize Size, const TChancePicture& Picture) {
    ClearPlot(Painter, Size.width(), Size.height());
    const TPlotRect Runs = ChanceRunsRect(Size);
    const double Maximum = ChanceScaleMaximum(Picture);
    const TModelParameters& p = Picture.Parameters;
    DrawAxesAndLegend(Painter, Runs.Left, Runs.Right, Runs.Top, Runs.Bottom, p.Name1, p.Name2, p.Name3);
    DrawChanceRuns(Painter, Runs, Picture, Maximum);
    const TTrajectory& d = Picture.Deterministic;
    if (!d.T.empty()) {
        DrawCurvesOnRoundScale(Painter, RunPoints(p.Years), p.Years, Runs, d, Maximum);
    }
    DrawFractions(Painter, ChanceFractionRect(Size), Picture);
}

void DrawChanceInView(QPainter& Painter, QSize Size, const TChancePicture& Picture, const TPictureView& View,
                      char DecimalSeparator) {
    ClearPlot(Painter, Size.width(), Size.height());
    const TPlotRect Runs = ChanceRunsRect(Size);
    const TModelParameters& p = Picture.Parameters;
    const double Years = p.Years > 0 ? p.Years : 1;
    const TViewMapping Map = ViewMapping(Runs, Years, 0, ChanceScaleMaximum(Picture), View);
    DrawAxesAndLegend(Painter, Runs.Left, Runs.Right, Runs.Top, Runs.Bottom, p.Name1, p.Name2, p.Name3);
    DrawChanceRunsInView(Painter, Map, Picture);
    const TTrajectory& d = Picture.Deterministic;
    if (!d.T.empty()) {
        Painter.save();
        Painter.setRenderHint(QPainter::Antialiasing, false);
        Painter.setClipRect(
            QRect(Runs.Left, Runs.Top, Runs.Right - Runs.Left + 1, Runs.Bottom - Runs.Top + 1));
        const std::size_t Last = static_cast<std::size_t>(RunPoints(std::max(0, p.Years)));
        for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
            const TSimulationValues& Series = SeriesOf(d, Species);
            if (!Series.empty() && Series.front() != 0) {
                DrawCurveInView(Painter, Map, d.T, Series, Last, ViewSpeciesCurve(Species));
            }
        }
        Painter.restore();
    }
    DrawTimeTicksInView(Painter, Map, DecimalSeparator);
    DrawValueTicksInView(Painter, Map, DecimalSeparator);
    const TPictureView Period = WithPeriodOf(View);
    DrawFractionsInView(Painter, ViewMapping(ChanceFractionRect(Size), Years, 0, 1, Period), Picture,
                        DecimalSeparator);
}
