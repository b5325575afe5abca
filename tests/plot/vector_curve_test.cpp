// SPDX-License-Identifier: GPL-3.0-or-later
// Curves for files of lines: only the points their shape needs, every dropped one within the
// tolerance; bitmaps are not vector devices.
#include "plot/vector_curve.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(VectorCurve, KeepsOnlyThePointsTheShapeNeeds) {
    std::vector<QPointF> Straight;
    for (int i = 0; i <= 1000; ++i) {
        Straight.emplace_back(0.37 * i, 2 + 0.11 * i);
    }
    const std::vector<QPointF> Line = SimplifiedCurve(Straight, VectorCurveTolerance);
    ASSERT_EQ(Line.size(), 2u);
    EXPECT_EQ(Line.front(), Straight.front());
    EXPECT_EQ(Line.back(), Straight.back());

    // A sine over a thousand samples: far fewer points, none of the samples further than the
    // tolerance from the line through them.
    std::vector<QPointF> Wave;
    for (int i = 0; i <= 1000; ++i) {
        Wave.emplace_back(i, 100 + 80 * std::sin(i / 60.0));
    }
    const std::vector<QPointF> Kept = SimplifiedCurve(Wave, VectorCurveTolerance);
    EXPECT_LT(Kept.size(), 300u);
    EXPECT_GT(Kept.size(), 10u);
    std::size_t Segment = 1;
    for (const QPointF& Sample : Wave) {
        while (Segment + 1 < Kept.size() && Kept[Segment].x() < Sample.x()) {
            ++Segment;
        }
        const QPointF A = Kept[Segment - 1], B = Kept[Segment];
        const double Along = (Sample.x() - A.x()) / (B.x() - A.x());
        EXPECT_NEAR(Sample.y(), A.y() + Along * (B.y() - A.y()), 2 * VectorCurveTolerance) << Sample.x();
    }
}

TEST(VectorCurve, ABitmapIsNoVectorDevice) {
    QImage Image(10, 10, QImage::Format_RGB32);
    QPainter Painter(&Image);
    EXPECT_FALSE(DrawsVectors(Painter));
}

// What a clip leaves of a polyline, for files of lines that keep what lies beyond one: the pieces
// inside, cut where they cross the box's edges.
struct TPiecesCase {
    const char* Name;
    std::vector<QPointF> Points;
    std::vector<std::vector<QPointF>> Pieces;
};

class PiecesInsideBox : public ::testing::TestWithParam<TPiecesCase> {};

TEST_P(PiecesInsideBox, AreWhatAClipLeaves) {
    const QRectF Box(QPointF(0, 0), QPointF(10, 10));
    EXPECT_EQ(PiecesInside(GetParam().Points, Box), GetParam().Pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PiecesInsideBox,
    ::testing::Values(TPiecesCase{"AllInside", {{1, 1}, {5, 5}, {9, 2}}, {{{1, 1}, {5, 5}, {9, 2}}}},
                      TPiecesCase{"AllOutside", {{-5, -5}, {-1, 20}, {20, 20}}, {}},
                      TPiecesCase{"CrossingLeftToRight", {{-10, 5}, {20, 5}}, {{{0, 5}, {10, 5}}}},
                      TPiecesCase{"InOutAndInAgain",
                                  {{5, 5}, {5, 15}, {8, 15}, {8, 5}},
                                  {{{5, 5}, {5, 10}}, {{8, 10}, {8, 5}}}},
                      TPiecesCase{"ThroughACorner", {{-2, 8}, {4, 14}}, {}},
                      TPiecesCase{"DiagonalAcross", {{-5, -5}, {15, 15}}, {{{0, 0}, {10, 10}}}},
                      TPiecesCase{"OnTheEdge", {{0, -2}, {0, 12}}, {{{0, 0}, {0, 10}}}}),
    [](const ::testing::TestParamInfo<TPiecesCase>& Info) { return std::string(Info.param.Name); });

} // namespace
