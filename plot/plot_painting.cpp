// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_painting.h"

#include "model/number_text.h"

#include <QPen>

#include <vector>

namespace {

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

} // namespace

void PreparePainter(QPainter& Painter) {
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, false);
}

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

double PlotXValue(const TPlotRect& Rect, int X, double Maximum) {
    return double(X - Rect.Left) / (Rect.Right - Rect.Left) * Maximum;
}

int PlotY(const TPlotRect& Rect, double Value, double Maximum) {
    return Rect.Bottom - RoundToInt32(static_cast<double>(Rect.Bottom - Rect.Top) * (Value / Maximum));
}
