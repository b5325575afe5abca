// SPDX-License-Identifier: GPL-3.0-or-later
// The fit's residual panel, read from the texts it draws: round numbers in the locale's format on
// the value axis, and the years along the bottom, below every marker.
#include "plot/observation_plot.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct TDrawnText {
    QString Text;
    QPointF At;
};

// A paint device that keeps each text drawn on it with its place, and draws nothing else.
class TTextRecorder : public QPaintDevice {
public:
    explicit TTextRecorder(const QSize& Size) : Size(Size), Engine(this) {}
    QPaintEngine* paintEngine() const override { return &Engine; }
    std::vector<TDrawnText> Texts;

protected:
    int metric(PaintDeviceMetric Metric) const override {
        switch (Metric) {
        case PdmWidth:
            return Size.width();
        case PdmHeight:
            return Size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    class TEngine : public QPaintEngine {
    public:
        explicit TEngine(TTextRecorder* Device) : QPaintEngine(AllFeatures), Device(Device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& At, const QTextItem& Item) override {
            Device->Texts.push_back({Item.text(), state->transform().map(At)});
        }
        Type type() const override { return User; }

    private:
        TTextRecorder* Device;
    };
    QSize Size;
    mutable TEngine Engine;
};

// The numbers drawn left of the plot, top to bottom, and those drawn below it, left to right.
struct TAxisTexts {
    QStringList Values, Times;
};

TAxisTexts DrawnAxisTexts(const std::vector<TPlottedResidual>& Residuals, char Separator) {
    const QSize Size(620, 200);
    const TPlotRect Rect{70, 590, 30, 170};
    TTextRecorder Recorder(Size);
    {
        QPainter Painter(&Recorder);
        DrawResidualPlot(Painter, Size, Rect, 20, Residuals, QStringLiteral("Residuals"), Separator);
    }
    TAxisTexts Axes;
    for (const TDrawnText& Drawn : Recorder.Texts) {
        // A text's place is its baseline's start.
        if (Drawn.At.y() > Rect.Bottom + 4) {
            Axes.Times << Drawn.Text;
        } else if (Drawn.At.x() < Rect.Left) {
            Axes.Values << Drawn.Text;
        }
    }
    return Axes;
}

} // namespace

TEST(ResidualPlot, TicksRoundValuesInTheLocalesNumbersAndTheYearsBelowThePlot) {
    // The misfit's residuals of a fit reach ±0.566: the scale is symmetric about 0.
    const std::vector<TPlottedResidual> Residuals = {
        {0, 0, 0.566}, {5, 1, -0.3}, {10, 0, -0.566}, {15, 1, 0.2}, {20, 0, 0.1}};
    const TAxisTexts Point = DrawnAxisTexts(Residuals, '.');
    ASSERT_FALSE(Point.Values.isEmpty());
    EXPECT_FALSE(Point.Values.contains(QStringLiteral("0.566")));
    EXPECT_TRUE(Point.Values.contains(QStringLiteral("0.5"))) << Point.Values.join(' ').toStdString();
    EXPECT_TRUE(Point.Values.contains(QStringLiteral("0"))) << Point.Values.join(' ').toStdString();
    for (const QString& Value : Point.Values) {
        bool Number = false;
        const double Tick = Value.toDouble(&Number);
        EXPECT_TRUE(Number) << Value.toStdString();
        // Steps of 1, 2 or 5 times a power of ten: here tenths.
        EXPECT_NEAR(Tick * 10, std::round(Tick * 10), 1e-9) << Value.toStdString();
    }
    // The years stand under the plot, not along the line at 0 in its middle.
    EXPECT_TRUE(Point.Times.contains(QStringLiteral("0"))) << Point.Times.join(' ').toStdString();
    EXPECT_TRUE(Point.Times.contains(QStringLiteral("20"))) << Point.Times.join(' ').toStdString();

    const TAxisTexts Comma = DrawnAxisTexts(Residuals, ',');
    EXPECT_TRUE(Comma.Values.contains(QStringLiteral("0,5"))) << Comma.Values.join(' ').toStdString();
    for (const QString& Value : Comma.Values) {
        EXPECT_FALSE(Value.contains(QLatin1Char('.'))) << Value.toStdString();
    }
}
