// SPDX-License-Identifier: GPL-3.0-or-later
#include "phase_plot.h"

#include "comparison_plot.h"
#include "locale_number_text.h"
#include "model/number_text.h"
#include "model/parameter_input.h"
#include "plot_colours.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MarginLeft = 80, MarginRight = 30, MarginTop = 30, MarginBottom = 60;
constexpr int TickLength = 5;
constexpr int MarkerRadius = 6;

// The largest value of species Species in the run and in the kept runs up to the run's period.
double LargestShown(const TTrajectory& Run, std::size_t Species, std::int32_t Years,
                    const std::vector<TKeptRun>& Kept) {
    const TSimulationValues& Values = SeriesOf(Run, Species);
    double Largest = Values.empty() ? 0 : SeriesMaximum(Values);
    for (const TKeptRun& Other : Kept) {
        const TSimulationValues& Series = SeriesOf(Other.Trajectory, Species);
        const std::size_t End = Series.empty() ? 0 : LastShownSample(Other.Trajectory, Years) + 1;
        Largest = std::max(Largest, LargestValueUpTo(Series, End));
    }
    return Largest;
}

// The axis end: the largest value rounded up to a whole tick, at least one tick.
double AxisMaximum(double Largest) {
    if (!(Largest > 0)) {
        return 1;
    }
    const double Step = PhaseTickStep(Largest);
    return std::ceil(Largest / Step) * Step;
}

// An absent species has no name; it is called by its level, as in the graph's legend.
QString SpeciesCaption(const std::string& Name, std::size_t Species) {
    return QString::fromStdString(PictureName(Name, Species));
}

void DrawAxes(QPainter& Painter, const TPhasePanel& Panel, const QString& XName, const QString& YName,
              std::size_t XSpecies, std::size_t YSpecies) {
    const QRect& R = Panel.Plot;
    Painter.setPen(QPen(clBlack, 1));
    Painter.drawLine(R.left(), R.bottom(), R.right(), R.bottom());
    Painter.drawLine(R.left(), R.top(), R.left(), R.bottom());
    const QFontMetrics Metrics = Painter.fontMetrics();

    const double XStep = PhaseTickStep(Panel.XMaximum);
    for (int k = 0; k * XStep <= Panel.XMaximum * (1 + 1e-12); ++k) {
        const int x = PhasePixel(Panel, k * XStep, 0).x();
        Painter.drawLine(x, R.bottom(), x, R.bottom() + TickLength);
        const QString Text = LocaleNumberText(k * XStep);
        Painter.drawText(x - Metrics.horizontalAdvance(Text) / 2,
                         R.bottom() + TickLength + 2 + Metrics.ascent(), Text);
    }
    const double YStep = PhaseTickStep(Panel.YMaximum);
    for (int k = 0; k * YStep <= Panel.YMaximum * (1 + 1e-12); ++k) {
        const int y = PhasePixel(Panel, 0, k * YStep).y();
        Painter.drawLine(R.left() - TickLength, y, R.left(), y);
        const QString Text = LocaleNumberText(k * YStep);
        Painter.drawText(R.left() - TickLength - 3 - Metrics.horizontalAdvance(Text),
                         y - Metrics.height() / 2 + Metrics.ascent(), Text);
    }

    Painter.setPen(SpeciesColour(XSpecies));
    Painter.drawText(R.center().x() - Metrics.horizontalAdvance(XName) / 2,
                     R.bottom() + TickLength + 2 + Metrics.height() + 4 + Metrics.ascent(), XName);
    Painter.setPen(SpeciesColour(YSpecies));
    Painter.drawText(R.left() + 8, R.top() + Metrics.ascent(), YName);
}

void DrawOrbit(QPainter& Painter, const TPhasePanel& Panel, const TSimulationValues& X,
               const TSimulationValues& Y, const QColor& Colour) {
    // Neighbouring samples often land on the same pixel; drawing each pixel once keeps long runs fast.
    QPolygon Orbit;
    Orbit.reserve(static_cast<int>(X.size()));
    for (std::size_t k = 0; k < X.size() && k < Y.size(); ++k) {
        const QPoint Pixel = PhasePixel(Panel, X[k], Y[k]);
        if (Orbit.isEmpty() || Orbit.back() != Pixel) {
            Orbit.append(Pixel);
        }
    }
    if (Orbit.isEmpty()) {
        return; // a run with no samples has no orbit
    }
    Painter.setPen(QPen(Colour, 1));
    if (Orbit.size() == 1) {
        Painter.drawPoint(Orbit.front());
    } else {
        Painter.drawPolyline(Orbit);
    }
    Painter.setPen(QPen(clBlack, 1));
    Painter.setBrush(clBlack);
    Painter.drawEllipse(Orbit.front(), 3, 3);
    Painter.setBrush(Qt::NoBrush);
}

// Species XSpecies against YSpecies (0, 1, 2) of each kept run that has both, in the colour of
// YSpecies as the run's own orbit.
void DrawKeptOrbits(QPainter& Painter, const TPhasePanel& Panel, std::size_t XSpecies, std::size_t YSpecies,
                    std::int32_t Years, const std::vector<TKeptRun>& Kept) {
    for (const TKeptRun& Other : Kept) {
        if (!TakesPart(Other.Parameters, XSpecies) || !TakesPart(Other.Parameters, YSpecies) ||
            Other.Trajectory.T.empty()) {
            continue;
        }
        const TSimulationValues& X = SeriesOf(Other.Trajectory, XSpecies);
        const TSimulationValues& Y = SeriesOf(Other.Trajectory, YSpecies);
        const std::size_t End = LastShownSample(Other.Trajectory, Years) + 1;
        QPolygon Orbit;
        for (std::size_t k = 0; k < End && k < X.size() && k < Y.size(); ++k) {
            const QPoint Pixel = PhasePixel(Panel, X[k], Y[k]);
            if (Orbit.isEmpty() || Orbit.back() != Pixel) {
                Orbit.append(Pixel);
            }
        }
        if (Orbit.size() < 2) {
            continue;
        }
        QPen Pen(KeptRunTint(SpeciesColour(YSpecies)), KeptRunPenWidth);
        Pen.setCapStyle(Qt::FlatCap);
        Pen.setDashPattern(KeptRunDashPattern(Other.Number));
        Painter.setPen(Pen);
        Painter.drawPolyline(Orbit);
    }
}

void DrawEquilibriumPoint(QPainter& Painter, const TPhasePanel& Panel, double X, double Y) {
    const QPoint Centre = PhasePixel(Panel, X, Y);
    Painter.setPen(QPen(clBlack, 2));
    Painter.drawLine(Centre.x() - MarkerRadius, Centre.y(), Centre.x() + MarkerRadius, Centre.y());
    Painter.drawLine(Centre.x(), Centre.y() - MarkerRadius, Centre.x(), Centre.y() + MarkerRadius);
}

void DrawEquilibriumLine(QPainter& Painter, const TPhasePanel& Panel, double Level, bool Horizontal,
                         const QString& Caption) {
    const QRect& R = Panel.Plot;
    const QPoint At = Horizontal ? PhasePixel(Panel, 0, Level) : PhasePixel(Panel, Level, 0);
    Painter.setPen(QPen(clBlack, 1, Qt::DashLine));
    if (Horizontal) {
        Painter.drawLine(R.left(), At.y(), R.right(), At.y());
        Painter.setPen(clBlack);
        Painter.drawText(R.right() - Painter.fontMetrics().horizontalAdvance(Caption), At.y() - 4, Caption);
    } else {
        Painter.drawLine(At.x(), R.top(), At.x(), R.bottom());
        Painter.setPen(clBlack);
        Painter.drawText(At.x() + 4, R.top() + Painter.fontMetrics().height() * 2, Caption);
    }
}

// Top right of the panel: what the dot and the cross stand for.
void DrawMarkerLegend(QPainter& Painter, const TPhasePanel& Panel, bool WithEquilibrium) {
    const QFontMetrics Metrics = Painter.fontMetrics();
    const QString Start = QStringLiteral("start of the run"), Equilibrium = QStringLiteral("equilibrium");
    const int TextLeft = Panel.Plot.right() -
                         std::max(Metrics.horizontalAdvance(Start), Metrics.horizontalAdvance(Equilibrium));
    const int MarkerX = TextLeft - 2 * MarkerRadius;
    int Baseline = Panel.Plot.top() + Metrics.ascent();
    Painter.setPen(QPen(clBlack, 1));
    Painter.setBrush(clBlack);
    Painter.drawEllipse(QPoint(MarkerX, Baseline - Metrics.ascent() / 2), 3, 3);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawText(TextLeft, Baseline, Start);
    if (WithEquilibrium) {
        Baseline += Metrics.height();
        const QPoint Centre(MarkerX, Baseline - Metrics.ascent() / 2);
        Painter.setPen(QPen(clBlack, 2));
        Painter.drawLine(Centre.x() - MarkerRadius, Centre.y(), Centre.x() + MarkerRadius, Centre.y());
        Painter.drawLine(Centre.x(), Centre.y() - MarkerRadius, Centre.x(), Centre.y() + MarkerRadius);
        Painter.setPen(QPen(clBlack, 1));
        Painter.drawText(TextLeft, Baseline, Equilibrium);
    }
}

// A small filled arrowhead at each of OrbitArrowCount places spread over the run, pointing the way
// the orbit goes there.
void DrawOrbitArrows(QPainter& Painter, const TPhasePanel& Panel, const TSimulationValues& X,
                     const TSimulationValues& Y, const QColor& Colour) {
    const std::size_t Count = std::min(X.size(), Y.size());
    // The direction comes from a stretch of the orbit long enough to span several pixels.
    const std::size_t Reach = SamplesPerYear / 8;
    if (Count <= Reach) {
        return;
    }
    Painter.setPen(QPen(Colour, 1));
    Painter.setBrush(Colour);
    for (std::size_t i = 1; i <= OrbitArrowCount; ++i) {
        const std::size_t k = (Count - Reach - 1) * i / (OrbitArrowCount + 1);
        const QPointF From = PhasePixel(Panel, X[k], Y[k]),
                      To = PhasePixel(Panel, X[k + Reach], Y[k + Reach]);
        const QPointF Along = To - From;
        const double Length = std::hypot(Along.x(), Along.y());
        if (!(Length >= 2)) {
            continue; // standing nearly still here: no direction worth showing
        }
        const QPointF Unit = Along / Length, Across(-Unit.y(), Unit.x());
        const QPointF Tip = From + Unit * 5.0;
        const QPointF Base = From - Unit * 4.0;
        Painter.drawPolygon(QPolygonF({Tip, Base + Across * 4.0, Base - Across * 4.0}));
    }
    Painter.setBrush(Qt::NoBrush);
}

// The lines of the panel of species 2 against species 1 where a population stops changing, dashed
// in grey, apart from the black axes and the coloured orbits: the prey where P = a/b; for two
// species the predator where N = c/d.
// With the top predator, where the mid-level species stops changing depends on it, so no line.
void DrawNullclines(QPainter& Painter, const TPhasePanel& Panel, const TModelParameters& p) {
    const QRect& R = Panel.Plot;
    const QFontMetrics Metrics = Painter.fontMetrics();
    if (p.B > 0) {
        const int y = PhasePixel(Panel, 0, p.A / p.B).y();
        Painter.setPen(QPen(NullclineColour, 1, Qt::DashLine));
        Painter.drawLine(R.left() + 1, y, R.right(), y);
        Painter.drawText(R.left() + 8, y - 4, QStringLiteral("P = a/b"));
    }
    if (!TakesPart(p, 2) && p.D > 0) {
        const int x = PhasePixel(Panel, p.C / p.D, 0).x();
        Painter.setPen(QPen(NullclineColour, 1, Qt::DashLine));
        Painter.drawLine(x, R.top(), x, R.bottom() - 1);
        Painter.drawText(x + 4, R.bottom() - 8 - Metrics.descent(), QStringLiteral("N = c/d"));
    }
}

} // namespace

TPhaseValue PhaseValueAt(const TPhasePanel& Panel, const QPoint& Pixel) {
    const QRect& R = Panel.Plot;
    TPhaseValue Value;
    Value.XUnit = (R.right() - R.left()) / Panel.XMaximum;
    Value.YUnit = (R.bottom() - R.top()) / Panel.YMaximum;
    Value.X = (Pixel.x() - R.left()) / Value.XUnit;
    Value.Y = (R.bottom() - Pixel.y()) / Value.YUnit;
    return Value;
}

double PhaseTickStep(double Maximum) {
    const double Rough = Maximum / 6;
    const double Decade = std::pow(10.0, std::floor(std::log10(Rough)));
    for (double Factor : {1.0, 2.0, 5.0}) {
        if (Factor * Decade >= Rough) {
            return Factor * Decade;
        }
    }
    return 10 * Decade;
}

std::vector<TPhasePanel> PhasePanels(const TModelParameters& Parameters, const TTrajectory& Run,
                                     int ImageWidth, int ImageHeight, const std::vector<TKeptRun>& Kept) {
    const bool Beside = TakesPart(Parameters, 2);
    const int PanelWidth = ImageWidth / 2;
    const QRect Plot(QPoint(MarginLeft, MarginTop),
                     QPoint(PanelWidth - MarginRight, ImageHeight - MarginBottom));
    std::vector<TPhasePanel> Panels;
    // A lone panel stands in the middle, so both layouts share one panel size.
    const int FirstLeft = Beside ? 0 : PanelWidth / 2;
    const auto Axis = [&](std::size_t Species) {
        return AxisMaximum(LargestShown(Run, Species, Parameters.Years, Kept));
    };
    Panels.push_back({Plot.translated(FirstLeft, 0), Axis(0), Axis(1)});
    if (Beside) {
        Panels.push_back({Plot.translated(PanelWidth, 0), Axis(1), Axis(2)});
    }
    return Panels;
}

QPoint PhasePixel(const TPhasePanel& Panel, double X, double Y) {
    const QRect& R = Panel.Plot;
    const double x = R.left() + X / Panel.XMaximum * (R.right() - R.left());
    const double y = R.bottom() - Y / Panel.YMaximum * (R.bottom() - R.top());
    // An equilibrium of extreme rates (c/d with a tiny d) lies any distance beyond the axis, even
    // at infinity. Far outside the picture every place is clipped alike, and a bounded one leaves
    // room for the marks drawn around it without overflowing.
    const auto Bounded = [](double Pixel) { return std::clamp(Pixel, -PhasePixelLimit, PhasePixelLimit); };
    return {RoundToInt32(Bounded(x)), RoundToInt32(Bounded(y))};
}

void DrawPhasePlane(QImage& Image, const TModelParameters& Parameters, const TTrajectory& Run,
                    const TPhaseReadout& Readout, const std::vector<TKeptRun>& Kept) {
    QPainter Painter(&Image);
    DrawPhasePlane(Painter, Image.deviceIndependentSize().toSize(), Parameters, Run, Readout, Kept);
}

void DrawPhasePlane(QPainter& Painter, const QSize& Size, const TModelParameters& Parameters,
                    const TTrajectory& Run, const TPhaseReadout& Readout, const std::vector<TKeptRun>& Kept) {
    Painter.save();
    Painter.fillRect(QRect(QPoint(0, 0), Size), clWhite);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont Font = Painter.font();
    Font.setPixelSize(15);
    Painter.setFont(Font);

    const QString Name1 = SpeciesCaption(Parameters.Name1, 0);
    const QString Name2 = SpeciesCaption(Parameters.Name2, 1);
    const QString Name3 = SpeciesCaption(Parameters.Name3, 2);
    const std::vector<TPhasePanel> Panels = PhasePanels(Parameters, Run, Size.width(), Size.height(), Kept);

    const TPhasePanel& Left = Panels.front();
    DrawAxes(Painter, Left, Name1, Name2, 0, 1);
    Painter.setClipRect(Left.Plot.adjusted(0, 0, 1, 1));
    DrawKeptOrbits(Painter, Left, 0, 1, Parameters.Years, Kept);
    // A balanced chain's line of equilibria is the prey's line already, drawn with its caption below.
    const bool LineOfEquilibria = Readout.PStar && !Readout.NStar;
    if (TakesPart(Parameters, 0) && TakesPart(Parameters, 1) && !LineOfEquilibria) {
        DrawNullclines(Painter, Left, Parameters);
    }
    DrawOrbit(Painter, Left, Run.N, Run.P, SpeciesColour(1));
    DrawOrbitArrows(Painter, Left, Run.N, Run.P, SpeciesColour(1));
    DrawMarkerLegend(Painter, Left, Readout.NStar && Readout.PStar);
    if (Readout.NStar && Readout.PStar) {
        DrawEquilibriumPoint(Painter, Left, *Readout.NStar, *Readout.PStar);
    } else if (Readout.PStar) {
        DrawEquilibriumLine(Painter, Left, *Readout.PStar, true, QStringLiteral("P* = a/b"));
    }
    Painter.setClipping(false);

    if (Panels.size() > 1) {
        const TPhasePanel& Right = Panels.back();
        DrawAxes(Painter, Right, Name2, Name3, 1, 2);
        Painter.setClipRect(Right.Plot.adjusted(0, 0, 1, 1));
        DrawKeptOrbits(Painter, Right, 1, 2, Parameters.Years, Kept);
        DrawOrbit(Painter, Right, Run.P, Run.Q, SpeciesColour(2));
        DrawOrbitArrows(Painter, Right, Run.P, Run.Q, SpeciesColour(2));
        DrawMarkerLegend(Painter, Right, false);
        if (Readout.PStar && !Readout.NStar) {
            DrawEquilibriumLine(Painter, Right, *Readout.PStar, false, QStringLiteral("P* = a/b"));
        }
        Painter.setClipping(false);
    }
    Painter.restore();
}
