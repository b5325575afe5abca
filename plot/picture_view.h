// SPDX-License-Identifier: GPL-3.0-or-later
// The part of a picture's whole ranges that a zoomed picture shows: each axis as fractions of its
// whole range, 0 .. 1 when not zoomed. Zooming and panning stay within 0 .. Reach of each axis (the
// whole range where Reach is 1, as it is but where a picture says otherwise), and never narrow an
// axis below MinimumViewSpan of it.
#pragma once

struct TPictureView {
    double Left = 0, Right = 1, Bottom = 0, Top = 1;
    bool IsWhole() const { return Left == 0 && Right == 1 && Bottom == 0 && Top == 1; }
    bool operator==(const TPictureView& Other) const {
        return Left == Other.Left && Right == Other.Right && Bottom == Other.Bottom && Top == Other.Top;
    }
    bool operator!=(const TPictureView& Other) const { return !(*this == Other); }
};

constexpr double MinimumViewSpan = 1e-3;

// The view Factor times as narrow (Factor > 1 zooms in), about the point at fractions (X, Y) of the
// view shown, which stays where it is.
TPictureView ZoomedAbout(const TPictureView& View, double Factor, double X, double Y, double Reach = 1);
// The view moved by fractions (DX, DY) of its own width and height, stopped at 0 and Reach.
TPictureView Panned(const TPictureView& View, double DX, double DY, double Reach = 1);
// The part of the view between fractions X1 .. X2 and Y1 .. Y2 of it (in any order).
TPictureView ZoomedTo(const TPictureView& View, double X1, double Y1, double X2, double Y2, double Reach = 1);
// The period of From (its horizontal part) over the vertical part of Over: a panel that shares the
// time axis of a zoomed one keeps its own scale.
TPictureView WithPeriodOf(const TPictureView& From, TPictureView Over = {});
