// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_plot.h"

#include "model/number_text.h"
#include "vector_curve.h"

#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Pixels are written whole, in the colours asked for: no blending at the edges of lines or glyphs.
void PreparePainter(QPainter& Painter) {
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, false);
}

// A drawing step sets its own pen, font and hints and gives the caller's back when it ends.
class TPainterSettings {
public:
    explicit TPainterSettings(QPainter& Painter) : Painter(Painter) { Painter.save(); }
    ~TPainterSettings() { Painter.restore(); }
    TPainterSettings(const TPainterSettings&) = delete;
    TPainterSettings& operator=(const TPainterSettings&) = delete;

private:
    QPainter& Painter;
};

// Round ends and joins, the usual look of wide pens: with them a curve drawn point by point and the
// same points drawn in longer strokes cover the same pixels.
QPen PenOf(const QColor& Colour, int Width) {
    QPen Pen(Colour);
    Pen.setWidth(Width);
    Pen.setCapStyle(Qt::RoundCap);
    Pen.setJoinStyle(Qt::RoundJoin);
    return Pen;
}

bool SameDirection(const QPoint& First, const QPoint& Second) {
    const qint64 Cross = qint64(First.x()) * Second.y() - qint64(First.y()) * Second.x();
    const qint64 Dot = qint64(First.x()) * Second.x() + qint64(First.y()) * Second.y();
    return Cross == 0 && Dot > 0;
}

// Drops repeated points and joins straight runs: the union of the strokes stays the same.
std::vector<QPoint> Simplified(const std::vector<QPoint>& Points) {
    std::vector<QPoint> Result;
    Result.reserve(Points.size());
    for (const QPoint& Point : Points) {
        if (!Result.empty() && Result.back() == Point) {
            continue;
        }
        const std::size_t Count = Result.size();
        if (Count >= 2 && SameDirection(Result[Count - 1] - Result[Count - 2], Point - Result[Count - 1])) {
            Result.back() = Point;
            continue;
        }
        Result.push_back(Point);
    }
    return Result;
}

// A stroke is filled as one outline; short strokes keep each outline local and the fill cheap.
constexpr std::size_t SegmentsPerStroke = 32;

// Where the numbers of the vertical axis start, and the row the ticks must lie below, both fixed on
// the bitmap: a tick less than 20 pixels above the plot rectangle is still drawn.
constexpr int ValueLabelLeft = 20;
constexpr int HighestTickRow = 40;

// The legend's corner.
constexpr int LegendLeft = 6;
constexpr int LegendTop = 2;

// "[Years]" starts this far left of the right end of the plot rectangle, on the row of the numbers.
constexpr int YearsCaptionInset = 15;

// A number of the time axis starts this far left of its tick: a little more for wider numbers.
int TimeLabelOffset(std::int32_t Value) {
    return Value < 10 ? 3 : 6;
}

int TimeTickX(const TPlotRect& Rect, std::int32_t Value, std::int32_t Years) {
    // The product is whole; only the division is real.
    const qint64 Width = Rect.Right - Rect.Left;
    return Rect.Left + RoundToInt32(static_cast<double>(Width * Value) / Years);
}

// The step after Step in 1, 2, 5, 10, 20, 50, ...
std::int32_t NextTimeStep(std::int32_t Step) {
    std::int32_t Decade = 1;
    while (Decade * 10 <= Step) {
        Decade *= 10;
    }
    return Step == 2 * Decade ? 5 * Decade : 2 * Step;
}

// Whether the numbers of a time axis of Step years stay TimeLabelClearance apart, and as far from
// "[Years]", however the ticks' columns round. Judged on bounds rather than on the columns of this
// one period: the bounds only tighten as the period grows, so the step changes once at a switch
// point instead of going back and forth from one period to the next.
bool TimeNumbersKeepClear(std::int32_t Years, std::int32_t Step, const TPlotRect& Rect,
                          const QFontMetrics& Metrics) {
    if (2 * Step > Years) {
        return true; // no number to crowd
    }
    const qint64 Width = Rect.Right - Rect.Left;
    // Rounding brings two neighbouring ticks at most one pixel closer than their exact distance.
    const int Spacing = static_cast<int>(std::ceil(static_cast<double>(Width * Step) / Years)) - 1;
    // The last tick lies at most one step before the end of the period.
    const int LastTickX = TimeTickX(Rect, Years - Step, Years);
    const int CaptionLeft = Rect.Right - YearsCaptionInset;
    for (std::int32_t i = Step; i <= Years - Step; i += Step) {
        // Where the number ends, from its own tick.
        const int End = Metrics.horizontalAdvance(QString::number(i)) - TimeLabelOffset(i);
        const bool Last = i + Step > Years - Step;
        const int Gap = Last ? CaptionLeft - (LastTickX + End) : Spacing - TimeLabelOffset(i + Step) - End;
        if (Gap < TimeLabelClearance) {
            return false;
        }
    }
    return true;
}

// Beyond this the vertical axis carries no ticks.
constexpr double LargestTickedMaximum = 10000;

} // namespace

QFont PlotFont() {
    QFont Font;
    Font.setStyleStrategy(QFont::NoAntialias);
    return Font;
}

void FillRect(QPainter& Painter, int Left, int Top, int Right, int Bottom, const QColor& Colour) {
    PreparePainter(Painter);
    Painter.fillRect(QRect(Left, Top, Right - Left, Bottom - Top), Colour);
}

void Line(QPainter& Painter, int X1, int Y1, int X2, int Y2, const QColor& Colour, int PenWidth) {
    PreparePainter(Painter);
    Painter.setPen(PenOf(Colour, PenWidth));
    Painter.drawLine(X1, Y1, X2, Y2);
}

void Polyline(QPainter& Painter, const std::vector<QPoint>& Points, const QColor& Colour, int PenWidth) {
    if (Points.size() < 2) {
        return;
    }
    PreparePainter(Painter);
    Painter.setPen(PenOf(Colour, PenWidth));
    // Thin lines are stepped pixel by pixel from their own ends, so they are drawn one by one.
    if (PenWidth <= 1) {
        for (std::size_t i = 1; i < Points.size(); ++i) {
            Painter.drawLine(Points[i - 1], Points[i]);
        }
        return;
    }
    const std::vector<QPoint> Path = Simplified(Points);
    if (Path.size() == 1) {
        Painter.drawLine(Path.front(), Path.front());
        return;
    }
    for (std::size_t First = 0; First + 1 < Path.size(); First += SegmentsPerStroke) {
        const std::size_t Count = std::min(SegmentsPerStroke + 1, Path.size() - First);
        Painter.drawPolyline(Path.data() + First, static_cast<int>(Count));
    }
}

void TextOut(QPainter& Painter, int X, int Y, const QString& Text, const QColor& Colour) {
    PreparePainter(Painter);
    Painter.setFont(PlotFont());
    Painter.setPen(Colour);
    Painter.drawText(X, Y + Painter.fontMetrics().ascent(), Text);
}

int PlotX(const TPlotRect& Rect, double Value, double Maximum) {
    return Rect.Left + RoundToInt32(static_cast<double>(Rect.Right - Rect.Left) * (Value / Maximum));
}

int PlotY(const TPlotRect& Rect, double Value, double Maximum) {
    return Rect.Bottom - RoundToInt32(static_cast<double>(Rect.Bottom - Rect.Top) * (Value / Maximum));
}

void DrawCurve(QPainter& Painter, const TPlotRect& Rect, const TSimulationValues& X, double XMaximum,
               const TSimulationValues& Y, double YMaximum, std::size_t Last, const QColor& Colour,
               int PenWidth) {
    const std::size_t End = std::min({Last + 1, X.size(), Y.size()});
    // A file of lines gets the samples' own places; whole pixels are for bitmaps.
    if (DrawsVectors(Painter)) {
        std::vector<QPointF> Exact;
        Exact.reserve(End);
        for (std::size_t i = 0; i < End; ++i) {
            Exact.emplace_back(Rect.Left + (Rect.Right - Rect.Left) * (X[i] / XMaximum),
                               Rect.Bottom - (Rect.Bottom - Rect.Top) * (Y[i] / YMaximum));
        }
        DrawVectorCurve(Painter, Exact, Colour, PenWidth);
        return;
    }
    std::vector<QPoint> Points;
    Points.reserve(End);
    for (std::size_t i = 0; i < End; ++i) {
        Points.emplace_back(PlotX(Rect, X[i], XMaximum), PlotY(Rect, Y[i], YMaximum));
    }
    Polyline(Painter, Points, Colour, PenWidth);
}

std::int32_t TimeTickStep(std::int32_t Years) {
    const std::int32_t Step = Years / 25 + 1;
    if (Step == 3) {
        return 2;
    }
    if (Step == 4) {
        return 5;
    }
    if (Step >= 6 && Step <= 10) {
        return 10;
    }
    if (Step > 10) {
        return 20;
    }
    return Step;
}

std::int32_t TimeAxisStep(std::int32_t Years, const TPlotRect& Rect, const QFontMetrics& Metrics) {
    std::int32_t Step = TimeTickStep(Years);
    // The table's shorter steps are drawn as they always were; only its last one, which it gives to
    // every period from 250 years on however long, gives way to longer steps.
    if (Step < TimeTickStep(std::numeric_limits<std::int32_t>::max())) {
        return Step;
    }
    while (!TimeNumbersKeepClear(Years, Step, Rect, Metrics) && 2 * NextTimeStep(Step) <= Years) {
        Step = NextTimeStep(Step);
    }
    return Step;
}

void DrawTimeTicks(QPainter& Painter, const TPlotRect& Rect, std::int32_t Years) {
    const std::int32_t Step = TimeAxisStep(Years, Rect, QFontMetrics(PlotFont(), Painter.device()));
    for (std::int32_t i = Step; i <= Years - Step; i += Step) {
        const int x = TimeTickX(Rect, i, Years);
        Line(Painter, x, Rect.Bottom - 5, x, Rect.Bottom + 5, clBlack, AxisPenWidth);
        TextOut(Painter, x - TimeLabelOffset(i), Rect.Bottom + 7, QString::number(i), clBlack);
    }
}

double ValueTickStep(double ScaleMaximum) {
    double Step = 10;
    bool NextIsFive = true;
    while (20 * Step < ScaleMaximum) {
        Step *= NextIsFive ? 5 : 2;
        NextIsFive = !NextIsFive;
    }
    return Step;
}

void DrawValueTicks(QPainter& Painter, const TPlotRect& Rect, double ScaleMaximum, int LabelLeft,
                    int HighestRow) {
    // At 0.5 or less the rounded maximum is 0 and no tick has a place.
    if (!(ScaleMaximum > 0.5) || ScaleMaximum > LargestTickedMaximum) {
        return;
    }
    const auto Step = static_cast<std::int32_t>(ValueTickStep(ScaleMaximum));
    const std::int32_t Count = RoundToInt32(Step + ScaleMaximum);
    // The ticks divide by the rounded maximum, the curves by the exact one.
    const double RoundedMaximum = RoundHalfEven(ScaleMaximum);
    const qint64 Height = Rect.Bottom - Rect.Top;
    for (std::int32_t i = Step; i <= Count; i += Step) {
        const int y = Rect.Bottom - RoundToInt32(static_cast<double>(Height * i) / RoundedMaximum);
        if (y > HighestRow) {
            Line(Painter, Rect.Left - 5, y, Rect.Left + 5, y, clBlack, AxisPenWidth);
            TextOut(Painter, LabelLeft, y - 8, AxisLabel(i), clBlack);
        }
    }
}

double ScaleMaximumOf(const TSimulationValues& N, const TSimulationValues& P, const TSimulationValues& Q) {
    double Maximum = SeriesMaximum(N);
    for (const TSimulationValues* Series : {&P, &Q}) {
        const double SeriesMax = SeriesMaximum(*Series);
        if (SeriesMax > Maximum) {
            Maximum = SeriesMax;
        }
    }
    return Maximum;
}

QString AxisLabel(double Value) {
    const QString Digits = QString::number(RoundToInt32(Value));
    const qsizetype Missing = std::max<qsizetype>(0, 6 - Digits.size());
    return QString(2 * Missing, QLatin1Char(' ')) + Digits;
}

void DrawAxes(QPainter& Painter, const TPlotRect& Rect) {
    Line(Painter, Rect.Left - 20, Rect.Bottom, Rect.Right + 20, Rect.Bottom, clBlack, AxisPenWidth);
    Line(Painter, Rect.Left, Rect.Top - 40, Rect.Left, Rect.Bottom + 20, clBlack, AxisPenWidth);
}

void DrawLegend(QPainter& Painter, int X, int Y, const std::string& Name1, const std::string& Name2,
                const std::string& Name3) {
    int Row = Y;
    const std::string* Names[] = {&Name1, &Name2, &Name3};
    for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
        if (Names[Species]->empty()) {
            continue;
        }
        TextOut(Painter, X, Row, QString::fromStdString(*Names[Species]), SpeciesColour(Species));
        Row += 15;
    }
}

void ClearPlot(QPainter& Painter, std::int32_t Width, std::int32_t Height) {
    const TPainterSettings Keep(Painter);
    FillRect(Painter, 0, 0, Width, Height, clWhite);
}

void DrawAxesAndLegend(QPainter& Painter, std::int32_t Left, std::int32_t Right, std::int32_t Top,
                       std::int32_t Bottom, const std::string& Name1, const std::string& Name2,
                       const std::string& Name3) {
    const TPainterSettings Keep(Painter);
    DrawAxes(Painter, {Left, Right, Top, Bottom});
    TextOut(Painter, Right - YearsCaptionInset, Bottom + 7, QStringLiteral("[Years]"), clBlack);
    DrawLegend(Painter, LegendLeft, LegendTop, Name1, Name2, Name3);
}

void DrawCurvesAndTicks(QPainter& Painter, std::int32_t Points, std::int32_t Years, std::int32_t Left,
                        std::int32_t Right, std::int32_t Top, std::int32_t Bottom, const TSimulationValues& T,
                        const TSimulationValues& N, const TSimulationValues& P, const TSimulationValues& Q) {
    DrawCurvesAndTicksOnScale(Painter, Points, Years, {Left, Right, Top, Bottom}, T, N, P, Q,
                              ScaleMaximumOf(N, P, Q));
}

void DrawCurvesAndTicksOnScale(QPainter& Painter, std::int32_t Points, std::int32_t Years,
                               const TPlotRect& Rect, const TSimulationValues& T, const TSimulationValues& N,
                               const TSimulationValues& P, const TSimulationValues& Q, double ScaleMaximum) {
    const TPainterSettings Keep(Painter);
    const std::size_t Last = Points > 0 ? static_cast<std::size_t>(Points) : 0;

    const TSimulationValues* Series[] = {&N, &P, &Q};
    for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
        // An absent species has no curve, not even one along the bottom edge.
        if (Series[Species]->front() == 0) {
            continue;
        }
        DrawCurve(Painter, Rect, T, Years, *Series[Species], ScaleMaximum, Last, SpeciesColour(Species),
                  CurvePenWidth);
    }

    DrawTimeTicks(Painter, Rect, Years);
    DrawValueTicks(Painter, Rect, ScaleMaximum, ValueLabelLeft, HighestTickRow);
}

void DrawRunPlot(QImage& Image, const TPlotRect& Rect, const TModelParameters& Parameters,
                 const TTrajectory& Trajectory) {
    QPainter Painter(&Image);
    DrawRunPlot(Painter, Image.deviceIndependentSize().toSize(), Rect, Parameters, Trajectory);
}

void DrawRunPlot(QPainter& Painter, const QSize& Size, const TPlotRect& Rect,
                 const TModelParameters& Parameters, const TTrajectory& Trajectory) {
    ClearPlot(Painter, Size.width(), Size.height());
    DrawAxesAndLegend(Painter, Rect.Left, Rect.Right, Rect.Top, Rect.Bottom, Parameters.Name1,
                      Parameters.Name2, Parameters.Name3);
    DrawCurvesAndTicks(Painter, Parameters.Years * SamplesPerYear, Parameters.Years, Rect.Left, Rect.Right,
                       Rect.Top, Rect.Bottom, Trajectory.T, Trajectory.N, Trajectory.P, Trajectory.Q);
}
