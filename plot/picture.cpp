// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include "plot_colours.h"

#include <QFont>

#include <algorithm>
#include <cmath>

namespace {

// As the graph and the phase plane place them: two lines 26 pixels high and 40 apart in the title
// lines' font, the picture 86 pixels below the first line's top.
constexpr int LineHeight = 26;
constexpr int LineSpacing = 40;
constexpr int PictureTop = 86;

void DrawLine(QPainter& Painter, int Top, int Width, const QString& Text, bool Bold) {
    QFont Font;
    Font.setPixelSize(TitleLinePixelSize);
    Font.setBold(Bold);
    Painter.setFont(Font);
    // A line longer than the picture is cut at its edge, as the window's label cuts it.
    Painter.drawText(QRect(0, Top, Width, LineHeight), Qt::AlignLeft | Qt::AlignVCenter, Text);
}

} // namespace

QImage PictureImage(const QSize& Size, qreal DevicePixelRatio) {
    // Whole device pixels that cover the logical size, also at fractional ratios.
    const QSize DeviceSize(static_cast<int>(std::ceil(Size.width() * DevicePixelRatio)),
                           static_cast<int>(std::ceil(Size.height() * DevicePixelRatio)));
    QImage Image(DeviceSize, QImage::Format_RGB32);
    Image.setDevicePixelRatio(DevicePixelRatio);
    Image.fill(Paper());
    return Image;
}

void DrawTitledPicture(QPainter& Painter, const QRectF& Page, const TTitledPicture& Picture) {
    const QSizeF Sheet(Picture.Size.width(), PictureTop + Picture.Size.height());
    const qreal Scale = std::min(Page.width() / Sheet.width(), Page.height() / Sheet.height());
    Painter.save();
    Painter.translate(Page.left() + (Page.width() - Sheet.width() * Scale) / 2, Page.top());
    Painter.scale(Scale, Scale);
    Painter.setPen(Ink());
    DrawLine(Painter, 0, Picture.Size.width(), Picture.Title, true);
    DrawLine(Painter, LineSpacing, Picture.Size.width(), Picture.Subtitle, false);
    Painter.translate(0, PictureTop);
    // The picture keeps to its own area, as it does in the window.
    Painter.setClipRect(QRect(QPoint(0, 0), Picture.Size));
    Picture.Draw(Painter);
    Painter.restore();
}

TTitledPicture WithItsLines(const TTitledPicture& Picture) {
    const QSize Sheet(Picture.Size.width(), PictureTop + Picture.Size.height());
    TTitledPicture Whole = Picture;
    Whole.Size = Sheet;
    Whole.Draw = [Picture, Sheet](QPainter& Painter) {
        Painter.fillRect(QRect(QPoint(0, 0), Sheet), Paper());
        DrawTitledPicture(Painter, QRectF(QPointF(0, 0), Sheet), Picture);
    };
    return Whole;
}
