// SPDX-License-Identifier: GPL-3.0-or-later
// Curves on a device of lines rather than pixels (an SVG or PDF file, a printer): drawn through
// the samples' real coordinates, with only the points the curve's shape needs, so an enlarged
// figure shows a smooth line instead of the bitmap's whole-pixel steps.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <vector>

// Whether the painter draws on a vector device: SVG, PDF (and so a printer), a recorded picture.
bool DrawsVectors(QPainter& Painter);

// How far, in logical pixels, a dropped sample may lie from the line through the kept ones.
constexpr double VectorCurveTolerance = 0.05;

// The points of the curve through Points that keep every dropped one within Tolerance of the
// line between its kept neighbours; the first and the last are always kept.
std::vector<QPointF> SimplifiedCurve(const std::vector<QPointF>& Points, double Tolerance);

// The curve through Points, simplified, in a pen of Colour and Width with round ends and joins.
void DrawVectorCurve(QPainter& Painter, const std::vector<QPointF>& Points, const QColor& Colour,
                     qreal Width);
// The same in any pen (dashed kept runs).
void DrawVectorCurve(QPainter& Painter, const std::vector<QPointF>& Points, const QPen& Pen);

// The part of the segment A .. B inside Box, its edges included (Liang and Barsky): false when none
// is. FromMoved, when given, says whether A had to move onto an edge.
bool ClipSegment(QPointF& A, QPointF& B, const QRectF& Box, bool* FromMoved = nullptr);

// The pieces of the polyline through Points that lie inside Box, each a polyline of its own: what a
// clip would leave of it, for devices that keep the lines beyond a clip (an SVG file).
std::vector<std::vector<QPointF>> PiecesInside(const std::vector<QPointF>& Points, const QRectF& Box);
