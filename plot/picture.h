// SPDX-License-Identifier: GPL-3.0-or-later
// The plots beyond the window's own bitmap at a scale of 1: a bitmap at the screen's resolution,
// and the picture with the window's two text lines above it, scaled to a printed page.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

// The windows' font, and that of the two lines above a picture, in pixels.
constexpr int WindowFontPixelSize = 15;
constexpr int TitleLinePixelSize = 17;

// A white bitmap of Size logical pixels with DevicePixelRatio device pixels to each: drawn on in
// logical pixels, it holds the picture at the screen's own resolution. At 1, a plain image of Size.
QImage PictureImage(const QSize& Size, qreal DevicePixelRatio);

// A window's picture as it can be drawn on any painter: the two lines the window shows above it
// (the first in bold), its size in logical pixels, and how to draw it there.
struct TTitledPicture {
    QString Title, Subtitle;
    QSize Size;
    std::function<void(QPainter&)> Draw;
};

// The two lines as the windows lay them out above their pictures, then the picture, the whole
// scaled to fit Page with its proportions kept, at Page's top and centred across it. Leaves the
// painter's settings as it found them.
void DrawTitledPicture(QPainter& Painter, const QRectF& Page, const TTitledPicture& Picture);

// The picture with its two lines above it as one picture of that sheet's size, unscaled: what a
// file gets when it is to carry the window's title and rates.
TTitledPicture WithItsLines(const TTitledPicture& Picture);
