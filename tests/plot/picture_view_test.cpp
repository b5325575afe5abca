// SPDX-License-Identifier: GPL-3.0-or-later
// The zoomed view's arithmetic: the point under the cursor stays, nothing leaves the whole range,
// and no axis narrows below its least span.
#include "plot/picture_view.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureView, ZoomKeepsThePointUnderTheCursorAndStaysInsideTheWhole) {
    const TPictureView Whole;
    const TPictureView In = ZoomedAbout(Whole, 2, 0.3, 0.6);
    EXPECT_DOUBLE_EQ(In.Right - In.Left, 0.5);
    EXPECT_DOUBLE_EQ(In.Left + 0.3 * (In.Right - In.Left), 0.3);
    EXPECT_DOUBLE_EQ(In.Bottom + 0.6 * (In.Top - In.Bottom), 0.6);
    // Out beyond the whole: the whole, exactly.
    EXPECT_TRUE(ZoomedAbout(In, 0.1, 0.9, 0.1).IsWhole());
    // Near an edge the view slides inside rather than past it.
    const TPictureView Edge = ZoomedAbout(ZoomedAbout(Whole, 4, 1, 1), 0.5, 0, 0);
    EXPECT_GE(Edge.Left, 0);
    EXPECT_LE(Edge.Right, 1);
    EXPECT_DOUBLE_EQ(Edge.Right - Edge.Left, 0.5);
    // Deep zooms stop at the least span.
    TPictureView Deep = Whole;
    for (int i = 0; i < 100; ++i) {
        Deep = ZoomedAbout(Deep, 2, 0.5, 0.5);
    }
    EXPECT_NEAR(Deep.Right - Deep.Left, MinimumViewSpan, 1e-15);
}

TEST(PictureView, PanStopsAtTheWholeAndARectangleIsTakenInAnyOrder) {
    const TPictureView Half = ZoomedTo(TPictureView{}, 0.5, 0.25, 0, 0.75);
    EXPECT_DOUBLE_EQ(Half.Left, 0);
    EXPECT_DOUBLE_EQ(Half.Right, 0.5);
    EXPECT_DOUBLE_EQ(Half.Bottom, 0.25);
    EXPECT_DOUBLE_EQ(Half.Top, 0.75);
    const TPictureView Moved = Panned(Half, 0.5, 0);
    EXPECT_DOUBLE_EQ(Moved.Left, 0.25);
    EXPECT_DOUBLE_EQ(Moved.Right, 0.75);
    const TPictureView Stopped = Panned(Half, -1, 10);
    EXPECT_DOUBLE_EQ(Stopped.Left, 0);
    EXPECT_DOUBLE_EQ(Stopped.Top, 1);
    EXPECT_DOUBLE_EQ(Stopped.Top - Stopped.Bottom, 0.5);
    // A rectangle inside a zoomed view is a part of that view.
    const TPictureView Inner = ZoomedTo(Half, 0, 0, 0.5, 0.5);
    EXPECT_DOUBLE_EQ(Inner.Right, 0.25);
    EXPECT_DOUBLE_EQ(Inner.Top, 0.5);
}

} // namespace
