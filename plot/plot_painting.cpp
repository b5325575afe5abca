// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_painting.h"

#include "model/number_text.h"
#include "plot_look.h"

#include <QPen>

#include <cmath>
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

QPen CurvePen(const TCurveStyle& Style) {
    QPen Pen = PenOf(Style.Colour, Style.Width);
    if (!Style.Dashes.isEmpty()) {
        Pen.setCapStyle(Qt::FlatCap);
        Pen.setDashPattern(Style.Dashes);
    }
    return Pen;
}

void Polyline(QPainter& Painter, const std::vector<QPoint>& Points, const TCurveStyle& Style) {
    if (Style.Dashes.isEmpty()) {
        Polyline(Painter, Points, Style.Colour, Style.Width);
    } else if (Points.size() >= 2) {
        // One stroke, so that the dashes run on along the curve instead of starting afresh.
        PreparePainter(Painter);
        Painter.setPen(CurvePen(Style));
        const std::vector<QPoint> Path = Simplified(Points);
        Painter.drawPolyline(Path.data(), static_cast<int>(Path.size()));
    }
    if (Style.Mark != TMarkShape::None) {
        DrawMarksAlong(Painter, std::vector<QPointF>(Points.begin(), Points.end()), Style);
    }
}

void DrawMarksAlong(QPainter& Painter, const std::vector<QPointF>& Points, const TCurveStyle& Style) {
    if (Style.Mark == TMarkShape::None || Points.empty()) {
        return;
    }
    const QRectF Inside = Painter.hasClipping() ? Painter.clipBoundingRect() : QRectF();
    double Travelled = 0;
    double NextMark = Style.FirstMark;
    for (std::size_t i = 1; i < Points.size(); ++i) {
        const QPointF Step = Points[i] - Points[i - 1];
        const double Length = std::hypot(Step.x(), Step.y());
        while (Length > 0 && Travelled + Length >= NextMark) {
            const QPointF At = Points[i - 1] + Step * ((NextMark - Travelled) / Length);
            if (Inside.isNull() || Inside.contains(At)) {
                DrawMark(Painter, At, Style);
            }
            NextMark += MarkSpacing;
        }
        Travelled += Length;
    }
}

void DrawMark(QPainter& Painter, const QPointF& Centre, const TCurveStyle& Style) {
    const TPainterSettings Keep(Painter);
    PreparePainter(Painter);
    // On whole pixels, so that every mark of a shape has the same pixels: MarkSize across, centred.
    const QPoint At = Centre.toPoint();
    constexpr int Half = MarkSize / 2;
    const QRect Box(At.x() - Half, At.y() - Half, MarkSize - 1, MarkSize - 1);
    QPen Outline(Style.Colour);
    Outline.setWidth(Style.Width > 2 ? 2 : 1);
    Outline.setJoinStyle(Qt::MiterJoin);
    Painter.setPen(Outline);
    switch (Style.Mark) {
    case TMarkShape::None:
        return;
    case TMarkShape::Circle:
        Painter.setBrush(Style.Colour);
        Painter.drawEllipse(At, Half, Half);
        return;
    case TMarkShape::Square:
        // Hollow, so that it reads apart from the filled shapes also where colours are not seen.
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(Box);
        return;
    case TMarkShape::Triangle: {
        Painter.setBrush(Style.Colour);
        const QPoint Corners[] = {
            {At.x(), Box.top()}, {Box.right(), Box.bottom()}, {Box.left(), Box.bottom()}};
        Painter.drawPolygon(Corners, 3);
        return;
    }
    }
}

void DrawCurveSample(QPainter& Painter, int Left, int Y, int Length, const TCurveStyle& Style) {
    const TPainterSettings Keep(Painter);
    PreparePainter(Painter);
    Painter.setPen(CurvePen(Style));
    Painter.drawLine(Left, Y, Left + Length, Y);
    DrawMark(Painter, QPointF(Left + Length / 2.0, Y), Style);
}
