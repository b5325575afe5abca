// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/vector_curve.h"

#include <QPaintEngine>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>

// Draws polylines as true lines for vector devices and cuts them to a box. A curve is first
// thinned to the samples its shape needs, then stroked with antialiasing in the caller's pen.
// DrawsVectors tells a caller whether the painter's device calls for this, and PiecesInside runs
// each segment through ClipSegment so that what lies in the box can be drawn piece by piece. No
// state is kept between calls, and drawing leaves the painter's settings as they were.
bool DrawsVectors(QPainter& Painter) {
    const QPaintEngine* Engine = Painter.paintEngine();
    if (!Engine) {
        return false;
    }
    switch (Engine->type()) {
    case QPaintEngine::SVG:
    case QPaintEngine::Pdf:
    case QPaintEngine::Picture:
    case QPaintEngine::Windows:
    case QPaintEngine::MacPrinter:
        return true;
    default:
        return false;
    }
}

namespace {

// Distance of P from the line through A and B (from A where they coincide).
double DistanceFromLine(const QPointF& P, const QPointF& A, const QPointF& B) {
    const QPointF Along = B - A;
    const double Length = std::hypot(Along.x(), Along.y());
    // A closed curve can begin and end at the same point; dividing by the zero length below would
    // give no usable distance.
    if (Length == 0) {
        return std::hypot(P.x() - A.x(), P.y() - A.y());
    }
    // The cross product is the area of the parallelogram on AB and AP, so dividing by the base
    // leaves the height. A (0,0), B (4,0), P (1,3) give 12 / 4 = 3.
    return std::abs(Along.x() * (A.y() - P.y()) - Along.y() * (A.x() - P.x())) / Length;
}

} // namespace

// Tolerance must not be negative: a span without a farther point would then be pushed again
// without end. With 0.05, the points (0,0), (1,0.52), (2,1), (3,0) first keep (2,1), at distance
// 1; (1,0.52) then lies about 0.018 from the line (0,0) to (2,1) and is dropped.
std::vector<QPointF> SimplifiedCurve(const std::vector<QPointF>& Points, double Tolerance) {
    if (Points.size() <= 2) {
        return Points;
    }
    // Douglas-Peucker without recursion: a long run must not run out of stack.
    std::vector<bool> Keep(Points.size(), false);
    Keep.front() = Keep.back() = true;
    // Index pairs still to be examined; both ends of each are already kept.
    std::vector<std::pair<std::size_t, std::size_t>> Spans{{0, Points.size() - 1}};
    while (!Spans.empty()) {
        const auto [First, Last] = Spans.back();
        Spans.pop_back();
        double Farthest = 0;
        std::size_t At = First;
        for (std::size_t i = First + 1; i < Last; ++i) {
            const double Distance = DistanceFromLine(Points[i], Points[First], Points[Last]);
            if (Distance > Farthest) {
                Farthest = Distance;
                At = i;
            }
        }
        if (Farthest > Tolerance) {
            Keep[At] = true;
            // At lies strictly between First and Last, so both halves are shorter and the loop
            // ends.
            Spans.emplace_back(First, At);
            Spans.emplace_back(At, Last);
        }
    }
    std::vector<QPointF> Result;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        if (Keep[i]) {
            Result.push_back(Points[i]);
        }
    }
    return Result;
}

void DrawVectorCurve(QPainter& Painter, const std::vector<QPointF>& Points, const QPen& Pen) {
    const std::vector<QPointF> Path = SimplifiedCurve(Points, VectorCurveTolerance);
    if (Path.empty()) {
        return;
    }
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setPen(Pen);
    Painter.setBrush(Qt::NoBrush);
    if (Path.size() == 1) {
        Painter.drawPoint(Path.front());
    } else {
        Painter.drawPolyline(Path.data(), static_cast<int>(Path.size()));
    }
    Painter.restore();
}

void DrawVectorCurve(QPainter& Painter, const std::vector<QPointF>& Points, const QColor& Colour,
                     qreal Width) {
    QPen Pen(Colour);
    Pen.setWidthF(Width);
    Pen.setCapStyle(Qt::RoundCap);
    Pen.setJoinStyle(Qt::RoundJoin);
    DrawVectorCurve(Painter, Points, Pen);
}

// Points on the segment are A + t·(B - A), and each edge narrows the range of t from 0..1. From
// (-10,5) to (30,5) in a box 20 wide and 10 high at the origin, t runs from 0.25 to 0.75, giving
// (0,5) and (20,5). On false, A and B are left unchanged.
bool ClipSegment(QPointF& A, QPointF& B, const QRectF& Box, bool* FromMoved) {
    const double dx = B.x() - A.x(), dy = B.y() - A.y();
    double Enter = 0, Leave = 1;
    const double Edges[4][2] = {{-dx, A.x() - Box.left()},
                                {dx, Box.right() - A.x()},
                                {-dy, A.y() - Box.top()},
                                {dy, Box.bottom() - A.y()}};
    for (const auto& Edge : Edges) {
        const double p = Edge[0], q = Edge[1];
        if (p == 0) {
            // Parallel to this edge: inside its side or not at all.
            if (q < 0) {
                return false;
            }
            continue;
        }
        const double r = q / p;
        // Negative p means the segment heads inward across this edge, so it bounds the start;
        // positive p bounds the end.
        if (p < 0) {
            Enter = std::max(Enter, r);
        } else {
            Leave = std::min(Leave, r);
        }
        if (Enter > Leave) {
            return false;
        }
    }
    // A is overwritten before B is worked out, so the old start is needed as a copy.
    const QPointF From = A, Along(dx, dy);
    A = From + Enter * Along;
    B = From + Leave * Along;
    if (FromMoved) {
        *FromMoved = Enter > 0;
    }
    return true;
}

// In a box from 0 to 10 both ways, (-5,5), (5,5), (15,5), (5,8) give two pieces: (0,5), (5,5),
// (10,5) and (10,6.5), (5,8).
std::vector<std::vector<QPointF>> PiecesInside(const std::vector<QPointF>& Points, const QRectF& Box) {
    std::vector<std::vector<QPointF>> Pieces;
    if (Points.size() == 1 && Box.contains(Points.front())) {
        Pieces.push_back(Points);
    }
    for (std::size_t i = 1; i < Points.size(); ++i) {
        QPointF A = Points[i - 1], B = Points[i];
        bool Moved = false;
        // A segment that only touches the box leaves nothing of it.
        if (!ClipSegment(A, B, Box, &Moved) || A == B) {
            continue;
        }
        // A piece goes on while its segments join; one that entered the box afresh starts another.
        if (Pieces.empty() || Moved || Pieces.back().back() != A) {
            Pieces.push_back({A});
        }
        Pieces.back().push_back(B);
    }
    return Pieces;
}
