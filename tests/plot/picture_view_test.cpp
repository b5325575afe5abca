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

TEST(PictureView, AReachBeyondTheWholeLetsTheViewZoomOutPastItButNeverBelowZero) {
    const TPictureView Whole;
    // Zoomed out about the middle: the view grows towards the reach, from 0.
    const TPictureView Out = ZoomedAbout(Whole, 0.5, 0.5, 0.5, 4);
    EXPECT_DOUBLE_EQ(Out.Right - Out.Left, 2);
    EXPECT_DOUBLE_EQ(Out.Left, 0);
    EXPECT_DOUBLE_EQ(Out.Top - Out.Bottom, 2);
    EXPECT_DOUBLE_EQ(Out.Bottom, 0);
    // No further than the reach however far out.
    TPictureView Far = Whole;
    for (int i = 0; i < 20; ++i) {
        Far = ZoomedAbout(Far, 0.5, 0.9, 0.9, 4);
    }
    EXPECT_DOUBLE_EQ(Far.Left, 0);
    EXPECT_DOUBLE_EQ(Far.Right, 4);
    // Panned and zoomed into beyond the whole range.
    const TPictureView Moved = Panned(Whole, 1.5, 2, 4);
    EXPECT_DOUBLE_EQ(Moved.Left, 1.5);
    EXPECT_DOUBLE_EQ(Moved.Top, 3);
    EXPECT_DOUBLE_EQ(Panned(Moved, 0, -10, 4).Bottom, 0);
    const TPictureView Beyond = ZoomedTo(Out, 0.5, 0.5, 1, 1, 4);
    EXPECT_DOUBLE_EQ(Beyond.Left, 1);
    EXPECT_DOUBLE_EQ(Beyond.Right, 2);
    // The reach of the whole range: out beyond it is the whole, as without a reach.
    EXPECT_TRUE(ZoomedAbout(Whole, 0.5, 0.5, 0.5).IsWhole());
    EXPECT_TRUE(Panned(Whole, 1, 1).IsWhole());
}

} // namespace
