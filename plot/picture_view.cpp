// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/picture_view.h"

#include <algorithm>
#include <cmath>

namespace {

// One axis from Low to High, at least MinimumViewSpan wide and inside 0 .. Reach, kept where it is
// as far as those allow; the whole range exactly when it is as wide.
void Fit(double& Low, double& High, double Reach) {
    // Reach must be at least MinimumViewSpan, or the bounds of this clamp cross.
    double Span = std::clamp(High - Low, MinimumViewSpan, Reach);
    const double Middle = (Low + High) / 2;
    // The span is settled first, so an edge that is hit shifts the range instead of cutting it:
    // 0.9 .. 1.1 with Reach 1 becomes 0.8 .. 1.
    Low = std::clamp(Middle - Span / 2, 0.0, Reach - Span);
    High = Low + Span;
    // IsWhole compares exactly, so the whole range has to be exactly 0 and 1.
    if (Span == 1.0 && Reach == 1.0) {
        Low = 0;
        High = 1;
    }
}

TPictureView Fitted(TPictureView View, double Reach) {
    Fit(View.Left, View.Right, Reach);
    Fit(View.Bottom, View.Top, Reach);
    return View;
}

} // namespace

TPictureView ZoomedAbout(const TPictureView& View, double Factor, double X, double Y, double Reach) {
    // Written as a negation so that NaN is turned away along with zero and negative factors,
    // before the divisions below.
    if (!(Factor > 0)) {
        return View;
    }
    const double AtX = View.Left + X * (View.Right - View.Left);
    const double AtY = View.Bottom + Y * (View.Top - View.Bottom);
    TPictureView Result;
    // The point keeps its fraction X of the new width: from 0 .. 1 with X = 0.25 and Factor = 2,
    // AtX is 0.25 and the result 0.125 .. 0.625. The point moves only where Fitted has to shift or
    // widen the view.
    Result.Left = AtX - X * (View.Right - View.Left) / Factor;
    Result.Right = Result.Left + (View.Right - View.Left) / Factor;
    Result.Bottom = AtY - Y * (View.Top - View.Bottom) / Factor;
    Result.Top = Result.Bottom + (View.Top - View.Bottom) / Factor;
    return Fitted(Result, Reach);
}

TPictureView Panned(const TPictureView& View, double DX, double DY, double Reach) {
    const double Width = View.Right - View.Left, Height = View.Top - View.Bottom;
    TPictureView Result = View;
    // Both edges get the same move, so the width stays: 0.2 .. 0.6 with DX = 2 and Reach 1 asks
    // for 0.8, gets 0.4 and ends at 0.6 .. 1. The 0.0 in each bound keeps them in order for a view
    // already past an edge.
    const double MoveX = std::clamp(DX * Width, std::min(0.0, -View.Left), std::max(0.0, Reach - View.Right));
    const double MoveY =
        std::clamp(DY * Height, std::min(0.0, -View.Bottom), std::max(0.0, Reach - View.Top));
    Result.Left += MoveX;
    Result.Right += MoveX;
    Result.Bottom += MoveY;
    Result.Top += MoveY;
    return Result;
}

TPictureView ZoomedTo(const TPictureView& View, double X1, double Y1, double X2, double Y2, double Reach) {
    const double Width = View.Right - View.Left, Height = View.Top - View.Bottom;
    TPictureView Result;
    // Equal fractions give an empty range here, which Fitted widens to MinimumViewSpan about that
    // point.
    Result.Left = View.Left + std::min(X1, X2) * Width;
    Result.Right = View.Left + std::max(X1, X2) * Width;
    Result.Bottom = View.Bottom + std::min(Y1, Y2) * Height;
    Result.Top = View.Bottom + std::max(Y1, Y2) * Height;
    return Fitted(Result, Reach);
}

TPictureView WithPeriodOf(const TPictureView& From, TPictureView Over) {
    Over.Left = From.Left;
    Over.Right = From.Right;
    return Over;
}
