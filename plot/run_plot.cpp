#include "zrv_plot.h"

#include "model/number_text.h"

#include <QPainter>

#include <algorithm>

namespace {

// Pixels are written whole, in the colours asked for: no blending at the edges of lines or glyphs.
void PreparePainter(QPainter& Painter) {
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, false);
}

// Round ends and joins, the usual look of wide pens: with them a curve drawn point by point and the
// same points drawn in longer strokes cover the same pixels.
QPen PenOf(const TPlotCanvas& Canvas) {
    QPen Pen(QColor::fromRgb(RgbOf(Canvas.PenColor)));
    Pen.setWidth(Canvas.PenWidth);
    Pen.setCapStyle(Qt::RoundCap);
    Pen.setJoinStyle(Qt::RoundJoin);
    return Pen;
}

// The default face and size, with glyphs drawn in whole pixels.
QFont PlotFont() {
    QFont Font;
    Font.setStyleStrategy(QFont::NoAntialias);
    return Font;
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

// Beyond this the vertical axis carries no ticks.
constexpr double LargestTickedMaximum = 10000;

} // namespace

QRgb RgbOf(TColor Color) {
    if (Color == clDefault) {
        return qRgb(0, 0, 0);
    }
    return qRgb(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                static_cast<int>((Color >> 16) & 0xFF));
}

TPlotCanvas NewPlotCanvas(std::int32_t Width, std::int32_t Height) {
    TPlotCanvas Canvas;
    Canvas.Bitmap = QImage(Width, Height, QImage::Format_RGB32);
    Canvas.Bitmap.fill(RgbOf(clWhite));
    return Canvas;
}

void FillRect(TPlotCanvas& Canvas, int Left, int Top, int Right, int Bottom) {
    QPainter Painter(&Canvas.Bitmap);
    PreparePainter(Painter);
    Painter.fillRect(QRect(Left, Top, Right - Left, Bottom - Top), QColor::fromRgb(RgbOf(Canvas.BrushColor)));
}

void Line(TPlotCanvas& Canvas, int X1, int Y1, int X2, int Y2) {
    QPainter Painter(&Canvas.Bitmap);
    PreparePainter(Painter);
    Painter.setPen(PenOf(Canvas));
    Painter.drawLine(X1, Y1, X2, Y2);
}

void Polyline(TPlotCanvas& Canvas, const std::vector<QPoint>& Points) {
    if (Points.size() < 2) {
        return;
    }
    QPainter Painter(&Canvas.Bitmap);
    PreparePainter(Painter);
    Painter.setPen(PenOf(Canvas));
    // Thin lines are stepped pixel by pixel from their own ends, so they are drawn one by one.
    if (Canvas.PenWidth <= 1) {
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

void TextOut(TPlotCanvas& Canvas, int X, int Y, const QString& Text) {
    QPainter Painter(&Canvas.Bitmap);
    PreparePainter(Painter);
    Painter.setFont(PlotFont());
    Painter.setPen(QColor::fromRgb(RgbOf(Canvas.FontColor)));
    Painter.drawText(X, Y + Painter.fontMetrics().ascent(), Text);
}

int PlotX(const TPlotRect& Rect, double Value, double Maximum) {
    return Rect.Left + RoundToInt32(static_cast<double>(Rect.Right - Rect.Left) * (Value / Maximum));
}

int PlotY(const TPlotRect& Rect, double Value, double Maximum) {
    return Rect.Bottom - RoundToInt32(static_cast<double>(Rect.Bottom - Rect.Top) * (Value / Maximum));
}

void DrawCurve(TPlotCanvas& Canvas, const TPlotRect& Rect, const TSimulationValues& X, double XMaximum,
               const TSimulationValues& Y, double YMaximum, std::size_t Last, TColor Color) {
    Canvas.PenColor = Color;
    const std::size_t End = std::min({Last + 1, X.size(), Y.size()});
    std::vector<QPoint> Points;
    Points.reserve(End);
    for (std::size_t i = 0; i < End; ++i) {
        Points.emplace_back(PlotX(Rect, X[i], XMaximum), PlotY(Rect, Y[i], YMaximum));
    }
    Polyline(Canvas, Points);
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

void DrawTimeTicks(TPlotCanvas& Canvas, const TPlotRect& Rect, std::int32_t Years) {
    const std::int32_t Step = TimeTickStep(Years);
    const qint64 Width = Rect.Right - Rect.Left;
    for (std::int32_t i = Step; i <= Years - Step; i += Step) {
        // The product is whole; only the division is real.
        const int x = Rect.Left + RoundToInt32(static_cast<double>(Width * i) / Years);
        Line(Canvas, x, Rect.Bottom - 5, x, Rect.Bottom + 5);
        Canvas.FontColor = clBlack;
        TextOut(Canvas, i < 10 ? x - 3 : x - 6, Rect.Bottom + 7, QString::number(i));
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

void DrawValueTicks(TPlotCanvas& Canvas, const TPlotRect& Rect, double ScaleMaximum, int LabelLeft,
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
            Line(Canvas, Rect.Left - 5, y, Rect.Left + 5, y);
            Canvas.FontColor = clBlack;
            TextOut(Canvas, LabelLeft, y - 8, AxisLabel(i));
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

void ClearPlot(TPlotCanvas& Canvas, std::int32_t Width, std::int32_t Height) {
    Canvas.BrushColor = clWhite;
    FillRect(Canvas, 0, 0, Width, Height);
}

void DrawAxes(TPlotCanvas& Canvas, const TPlotRect& Rect) {
    Line(Canvas, Rect.Left - 20, Rect.Bottom, Rect.Right + 20, Rect.Bottom);
    Line(Canvas, Rect.Left, Rect.Top - 40, Rect.Left, Rect.Bottom + 20);
}

void DrawLegend(TPlotCanvas& Canvas, int X, int Y, const std::string& Name1, const std::string& Name2,
                const std::string& Name3) {
    int Row = Y;
    const std::pair<const std::string*, TColor> Legend[] = {
        {&Name1, clBlue}, {&Name2, clFuchsia}, {&Name3, clRed}};
    for (const auto& [Name, Color] : Legend) {
        if (Name->empty()) {
            continue;
        }
        Canvas.FontColor = Color;
        TextOut(Canvas, X, Row, QString::fromStdString(*Name));
        Row += 15;
    }
}

void DrawAxesAndLegend(TPlotCanvas& Canvas, std::int32_t Left, std::int32_t Right, std::int32_t Top,
                       std::int32_t Bottom, const std::string& Name1, const std::string& Name2,
                       const std::string& Name3) {
    Canvas.PenColor = clBlack;
    Canvas.PenWidth = 1;
    DrawAxes(Canvas, {Left, Right, Top, Bottom});
    Canvas.FontColor = clBlack;
    TextOut(Canvas, Right - 15, Bottom + 7, QStringLiteral("[Years]"));
    DrawLegend(Canvas, LegendLeft, LegendTop, Name1, Name2, Name3);
}

void DrawCurvesAndTicks(TPlotCanvas& Canvas, std::int32_t Points, std::int32_t Years, std::int32_t Left,
                        std::int32_t Right, std::int32_t Top, std::int32_t Bottom, const TSimulationValues& T,
                        const TSimulationValues& N, const TSimulationValues& P, const TSimulationValues& Q) {
    const TPlotRect Rect{Left, Right, Top, Bottom};
    const double ScaleMaximum = ScaleMaximumOf(N, P, Q);
    const std::size_t Last = Points > 0 ? static_cast<std::size_t>(Points) : 0;

    Canvas.PenWidth = 2;
    const std::pair<const TSimulationValues*, TColor> Curves[] = {{&N, clBlue}, {&P, clFuchsia}, {&Q, clRed}};
    for (const auto& [Series, Color] : Curves) {
        // An absent species has no curve, not even one along the bottom edge.
        if (Series->front() == 0) {
            continue;
        }
        DrawCurve(Canvas, Rect, T, Years, *Series, ScaleMaximum, Last, Color);
    }

    Canvas.PenWidth = 1;
    Canvas.PenColor = clBlack;
    DrawTimeTicks(Canvas, Rect, Years);
    DrawValueTicks(Canvas, Rect, ScaleMaximum, ValueLabelLeft, HighestTickRow);

    Canvas.PenWidth = 1;
    Canvas.PenColor = clDefault;
    Canvas.FontColor = clDefault;
}
