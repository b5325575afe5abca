// SPDX-License-Identifier: GPL-3.0-or-later
#include "phase_plot.h"

#include "comparison_plot.h"
#include "locale_number_text.h"
#include "model/number_text.h"
#include "model/parameter_input.h"
#include "nice_ticks.h"
#include "plot_colours.h"
#include "vector_curve.h"

#include <QCoreApplication>
#include <QLine>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

constexpr int MarginLeft = 80, MarginRight = 30, MarginTop = 30, MarginBottom = 60;
constexpr int TickLength = 5;
constexpr int MarkerRadius = 6;
// The sample of a kept run's line style in the key above the panels.
constexpr int KeyLineLength = 30;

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

// The largest count of species Species observed within the first Years years; 0 without counts.
double LargestObserved(const TObservations* o, std::size_t Species, std::int32_t Years) {
    double Largest = 0;
    for (std::size_t r = 0;
         o != nullptr && o->HasCounts[Species] && r < o->Times.size() && o->Times[r] <= Years; ++r) {
        const double Count = o->Counts[Species][r];
        if (!IsMissing(Count) && std::isfinite(Count)) {
            Largest = std::max(Largest, Count);
        }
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
    return QString::fromStdString(PictureName(Name, Species, [](const char* English) {
        return QCoreApplication::translate(ModelTextContext, English).toStdString();
    }));
}

// Draws the axes with round ticks and their names; returns the box of the name written inside the
// plot, which the labels of lines keep clear of.
QRect DrawAxes(QPainter& Painter, const TPhasePanel& Panel, const QString& XName, const QString& YName,
               std::size_t XSpecies, std::size_t YSpecies) {
    const QRect& R = Panel.Plot;
    Painter.setPen(QPen(Ink(), 1));
    Painter.drawLine(R.left(), R.bottom(), R.right(), R.bottom());
    Painter.drawLine(R.left(), R.top(), R.left(), R.bottom());
    const QFontMetrics Metrics = Painter.fontMetrics();
    const char Separator = LocaleDecimalSeparator();

    const TAxisTicks XTicks = LinearTicks(
        Panel.XMinimum, Panel.XMaximum, R.right() - R.left(),
        [&](const QString& Text) { return Metrics.horizontalAdvance(Text); }, Separator);
    for (std::size_t i = 0; i < XTicks.Values.size(); ++i) {
        const int x = PhasePixel(Panel, XTicks.Values[i], Panel.YMinimum).x();
        Painter.drawLine(x, R.bottom(), x, R.bottom() + TickLength);
        const QString& Text = XTicks.Labels[i];
        Painter.drawText(x - Metrics.horizontalAdvance(Text) / 2,
                         R.bottom() + TickLength + 2 + Metrics.ascent(), Text);
    }
    const TAxisTicks YTicks = LinearTicks(
        Panel.YMinimum, Panel.YMaximum, R.bottom() - R.top(),
        [&](const QString&) { return Metrics.height(); }, Separator);
    for (std::size_t i = 0; i < YTicks.Values.size(); ++i) {
        const int y = PhasePixel(Panel, Panel.XMinimum, YTicks.Values[i]).y();
        Painter.drawLine(R.left() - TickLength, y, R.left(), y);
        const QString& Text = YTicks.Labels[i];
        Painter.drawText(R.left() - TickLength - 3 - Metrics.horizontalAdvance(Text),
                         y - Metrics.height() / 2 + Metrics.ascent(), Text);
    }

    Painter.setPen(SpeciesColour(XSpecies));
    Painter.drawText(R.center().x() - Metrics.horizontalAdvance(XName) / 2,
                     R.bottom() + TickLength + 2 + Metrics.height() + 4 + Metrics.ascent(), XName);
    Painter.setPen(SpeciesColour(YSpecies));
    Painter.drawText(R.left() + 8, R.top() + Metrics.ascent(), YName);
    return QRect(R.left() + 8, R.top(), Metrics.horizontalAdvance(YName), Metrics.height());
}

// The place of a value pair in a panel at real coordinates, bounded as PhasePixel bounds it.
QPointF PhasePoint(const TPhasePanel& Panel, double X, double Y) {
    const QRect& R = Panel.Plot;
    const auto Bounded = [](double Pixel) { return std::clamp(Pixel, -PhasePixelLimit, PhasePixelLimit); };
    return {
        Bounded(R.left() + (X - Panel.XMinimum) / (Panel.XMaximum - Panel.XMinimum) * (R.right() - R.left())),
        Bounded(R.bottom() -
                (Y - Panel.YMinimum) / (Panel.YMaximum - Panel.YMinimum) * (R.bottom() - R.top()))};
}

std::vector<QPointF> OrbitPoints(const TPhasePanel& Panel, const TSimulationValues& X,
                                 const TSimulationValues& Y, std::size_t End) {
    std::vector<QPointF> Points;
    for (std::size_t k = 0; k < End && k < X.size() && k < Y.size(); ++k) {
        Points.push_back(PhasePoint(Panel, X[k], Y[k]));
    }
    return Points;
}

// The pixels of an orbit's samples up to End, each pixel once where neighbours share it.
QPolygon OrbitPixels(const TPhasePanel& Panel, const TSimulationValues& X, const TSimulationValues& Y,
                     std::size_t End) {
    QPolygon Orbit;
    for (std::size_t k = 0; k < End && k < X.size() && k < Y.size(); ++k) {
        const QPoint Pixel = PhasePixel(Panel, X[k], Y[k]);
        if (Orbit.isEmpty() || Orbit.back() != Pixel) {
            Orbit.append(Pixel);
        }
    }
    return Orbit;
}

void DrawOrbit(QPainter& Painter, const TPhasePanel& Panel, const QPolygon& Orbit, const TSimulationValues& X,
               const TSimulationValues& Y, std::size_t YSpecies) {
    if (Orbit.isEmpty()) {
        return; // a run with no samples has no orbit
    }
    // The orbit is a thin line, twice as thick in high contrast, with the dashes and marks of the
    // species it is coloured for.
    TCurveStyle Style = SpeciesCurve(YSpecies, SpeciesColour(YSpecies));
    Style.Width = LineWidth(1);
    if (DrawsVectors(Painter)) {
        const std::vector<QPointF> Points = OrbitPoints(Panel, X, Y, X.size());
        if (Style.Dashes.isEmpty() && !CurrentLook().HighContrast) {
            DrawVectorCurve(Painter, Points, Style.Colour, 1);
        } else {
            DrawVectorCurve(Painter, Points, CurvePen(Style));
        }
        DrawMarksAlong(Painter, Points, Style);
    } else {
        if (Style.Dashes.isEmpty() && Style.Width == 1) {
            Painter.setPen(QPen(Style.Colour, 1));
        } else {
            Painter.setPen(CurvePen(Style));
        }
        if (Orbit.size() == 1) {
            Painter.drawPoint(Orbit.front());
        } else {
            Painter.drawPolyline(Orbit);
        }
        DrawMarksAlong(Painter, std::vector<QPointF>(Orbit.begin(), Orbit.end()), Style);
    }
    Painter.setPen(QPen(Ink(), 1));
    Painter.setBrush(Ink());
    Painter.drawEllipse(Orbit.front(), 3, 3);
    Painter.setBrush(Qt::NoBrush);
}

// Species XSpecies against YSpecies (0, 1, 2) of each kept run that has both, in the colour of
// YSpecies as the run's own orbit; gives the orbits drawn.
std::vector<QPolygon> DrawKeptOrbits(QPainter& Painter, const TPhasePanel& Panel, std::size_t XSpecies,
                                     std::size_t YSpecies, std::int32_t Years,
                                     const std::vector<TKeptRun>& Kept) {
    std::vector<QPolygon> Drawn;
    for (const TKeptRun& Other : Kept) {
        if (!TakesPart(Other.Parameters, XSpecies) || !TakesPart(Other.Parameters, YSpecies) ||
            Other.Trajectory.T.empty()) {
            continue;
        }
        const QPolygon Orbit =
            OrbitPixels(Panel, SeriesOf(Other.Trajectory, XSpecies), SeriesOf(Other.Trajectory, YSpecies),
                        LastShownSample(Other.Trajectory, Years) + 1);
        if (Orbit.size() < 2) {
            continue;
        }
        QPen Pen(KeptRunTint(SpeciesColour(YSpecies)), LineWidth(KeptRunPenWidth));
        Pen.setCapStyle(Qt::FlatCap);
        Pen.setDashPattern(KeptRunDashPattern(Other.Number));
        if (DrawsVectors(Painter)) {
            DrawVectorCurve(Painter,
                            OrbitPoints(Panel, SeriesOf(Other.Trajectory, XSpecies),
                                        SeriesOf(Other.Trajectory, YSpecies),
                                        LastShownSample(Other.Trajectory, Years) + 1),
                            Pen);
        } else {
            Painter.setPen(Pen);
            Painter.drawPolyline(Orbit);
        }
        Drawn.push_back(Orbit);
    }
    return Drawn;
}

// What the label of a line keeps clear of: the orbits as drawn, the other lines, and the boxes of
// the marks and texts in the panel.
struct TPanelObstacles {
    std::vector<QPolygon> Curves, KeptCurves;
    std::vector<QRect> Boxes;
    // The dashed lines, each with its label's text: a label stands beside its own line.
    std::vector<std::pair<QLine, QString>> Lines;
};

// Whether the segment from A to B meets the box (edges included).
bool SegmentMeetsBox(const QPoint& A, const QPoint& B, const QRect& Box) {
    if (std::max(A.x(), B.x()) < Box.left() || std::min(A.x(), B.x()) > Box.right() ||
        std::max(A.y(), B.y()) < Box.top() || std::min(A.y(), B.y()) > Box.bottom()) {
        return false;
    }
    // Within the bounding boxes, the segment misses only if all four corners lie on one side of it.
    const auto Side = [&](int x, int y) {
        return qint64(B.x() - A.x()) * (y - A.y()) - qint64(B.y() - A.y()) * (x - A.x());
    };
    const qint64 Corners[] = {Side(Box.left(), Box.top()), Side(Box.right(), Box.top()),
                              Side(Box.left(), Box.bottom()), Side(Box.right(), Box.bottom())};
    const bool AllAbove = std::all_of(std::begin(Corners), std::end(Corners), [](qint64 v) { return v > 0; });
    const bool AllBelow = std::all_of(std::begin(Corners), std::end(Corners), [](qint64 v) { return v < 0; });
    return !AllAbove && !AllBelow;
}

// Room kept between a label and a curve: the orbit's arrowheads reach five pixels beside it.
constexpr int LabelClearance = 6;

bool CurveMeetsBox(const QPolygon& Curve, const QRect& Box) {
    if (!Curve.boundingRect().intersects(Box)) {
        return false;
    }
    if (Curve.size() == 1) {
        return Box.contains(Curve.front());
    }
    for (int i = 1; i < Curve.size(); ++i) {
        if (SegmentMeetsBox(Curve[i - 1], Curve[i], Box)) {
            return true;
        }
    }
    return false;
}

bool BoxIsClear(const QRect& Box, const QString& Text, const TPanelObstacles& Obstacles) {
    const QRect Near = Box.adjusted(-2, -2, 2, 2);
    for (const auto& [Line, Owner] : Obstacles.Lines) {
        if (Owner != Text && SegmentMeetsBox(Line.p1(), Line.p2(), Near)) {
            return false;
        }
    }
    for (const QRect& Other : Obstacles.Boxes) {
        if (Other.intersects(Near)) {
            return false;
        }
    }
    const QRect Wide = Box.adjusted(-LabelClearance, -LabelClearance, LabelClearance, LabelClearance);
    // Kept orbits carry no arrowheads: a little room is enough.
    return std::none_of(Obstacles.Curves.begin(), Obstacles.Curves.end(),
                        [&](const QPolygon& Curve) { return CurveMeetsBox(Curve, Wide); }) &&
           std::none_of(Obstacles.KeptCurves.begin(), Obstacles.KeptCurves.end(),
                        [&](const QPolygon& Curve) { return CurveMeetsBox(Curve, Near); });
}

// A label to set beside a dashed line: along the row Level (Horizontal) or the column Level.
struct TLineLabel {
    QString Text;
    bool Horizontal = true;
    int Level = 0;
    bool FromStart = true; // first tried at the line's left (or top) end, else at its other end
    QColor Colour;
};

// The first place beside the line, going along it from the preferred end and trying both sides,
// where the label meets nothing; with no such place, the preferred one on a white backing.
QRect LabelBox(const QFontMetrics& Metrics, const QRect& Plot, const TLineLabel& Label,
               const TPanelObstacles& Obstacles, bool& Backing) {
    const QSize Size(Metrics.horizontalAdvance(Label.Text), Metrics.height());
    const QRect Inside = Plot.adjusted(2, 2, -2, -2);
    std::vector<QRect> Places;
    if (Label.Horizontal) {
        const int First = Inside.left() + 6, Last = Inside.right() - Size.width();
        for (int Step = 0; First + Step <= Last; Step += 4) {
            const int x = Label.FromStart ? First + Step : Last - Step;
            for (int Gap : {3, 9}) {
                Places.emplace_back(QPoint(x, Label.Level - Gap - Size.height()), Size);
                Places.emplace_back(QPoint(x, Label.Level + Gap), Size);
            }
        }
    } else {
        const int First = Inside.top() + 2 * Size.height(), Last = Inside.bottom() - Size.height();
        for (int Step = 0; First + Step <= Last; Step += 4) {
            const int y = Label.FromStart ? First + Step : Last - Step;
            for (int Gap : {4, 10}) {
                Places.emplace_back(QPoint(Label.Level + Gap, y), Size);
                Places.emplace_back(QPoint(Label.Level - Gap - Size.width(), y), Size);
            }
        }
    }
    for (const QRect& Place : Places) {
        if (Inside.contains(Place) && BoxIsClear(Place, Label.Text, Obstacles)) {
            Backing = false;
            return Place;
        }
    }
    Backing = true;
    for (const QRect& Place : Places) {
        if (Inside.contains(Place)) {
            return Place;
        }
    }
    return Places.empty() ? QRect(Inside.topLeft(), Size) : Places.front();
}

void DrawLineLabels(QPainter& Painter, const QRect& Plot, const std::vector<TLineLabel>& Labels,
                    TPanelObstacles& Obstacles, std::vector<TPhaseLineLabel>* Placed) {
    const QFontMetrics Metrics = Painter.fontMetrics();
    for (const TLineLabel& Label : Labels) {
        // A line beyond the panel's edge is not drawn, nor is its label.
        if (Label.Horizontal ? Label.Level < Plot.top() || Label.Level > Plot.bottom()
                             : Label.Level < Plot.left() || Label.Level > Plot.right()) {
            continue;
        }
        bool Backing = false;
        const QRect Box = LabelBox(Metrics, Plot, Label, Obstacles, Backing);
        if (Backing) {
            Painter.fillRect(Box.adjusted(-2, -1, 3, 2), Paper());
        }
        Painter.setPen(Label.Colour);
        Painter.drawText(Box.left(), Box.top() + Metrics.ascent(), Label.Text);
        Obstacles.Boxes.push_back(Box);
        if (Placed) {
            Placed->push_back({Label.Text, Box, Backing});
        }
    }
}

void DrawEquilibriumPoint(QPainter& Painter, const TPhasePanel& Panel, double X, double Y) {
    const QPoint Centre = PhasePixel(Panel, X, Y);
    Painter.setPen(QPen(Ink(), 2));
    Painter.drawLine(Centre.x() - MarkerRadius, Centre.y(), Centre.x() + MarkerRadius, Centre.y());
    Painter.drawLine(Centre.x(), Centre.y() - MarkerRadius, Centre.x(), Centre.y() + MarkerRadius);
}

// The dashed line of equilibria; its label is set with the others once the orbits are drawn.
TLineLabel DrawEquilibriumLine(QPainter& Painter, const TPhasePanel& Panel, double Level, bool Horizontal,
                               const QString& Caption, TPanelObstacles& Obstacles) {
    const QRect& R = Panel.Plot;
    const QPoint At = Horizontal ? PhasePixel(Panel, 0, Level) : PhasePixel(Panel, Level, 0);
    Painter.setPen(QPen(Ink(), 1, Qt::DashLine));
    if (Horizontal) {
        Painter.drawLine(R.left(), At.y(), R.right(), At.y());
        Obstacles.Lines.emplace_back(QLine(R.left(), At.y(), R.right(), At.y()), Caption);
        return {Caption, true, At.y(), false, Ink()};
    }
    Painter.drawLine(At.x(), R.top(), At.x(), R.bottom());
    Obstacles.Lines.emplace_back(QLine(At.x(), R.top(), At.x(), R.bottom()), Caption);
    return {Caption, false, At.x(), true, Ink()};
}

// Top right of the panel: what the dot and the cross stand for.
QRect DrawMarkerLegend(QPainter& Painter, const TPhasePanel& Panel, bool WithEquilibrium) {
    const QFontMetrics Metrics = Painter.fontMetrics();
    const QString Start = QCoreApplication::translate("Plot", "start of the run"),
                  Equilibrium = QCoreApplication::translate("Plot", "equilibrium");
    const int TextLeft = Panel.Plot.right() -
                         std::max(Metrics.horizontalAdvance(Start), Metrics.horizontalAdvance(Equilibrium));
    const int MarkerX = TextLeft - 2 * MarkerRadius;
    int Baseline = Panel.Plot.top() + Metrics.ascent();
    Painter.setPen(QPen(Ink(), 1));
    Painter.setBrush(Ink());
    Painter.drawEllipse(QPoint(MarkerX, Baseline - Metrics.ascent() / 2), 3, 3);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawText(TextLeft, Baseline, Start);
    if (WithEquilibrium) {
        Baseline += Metrics.height();
        const QPoint Centre(MarkerX, Baseline - Metrics.ascent() / 2);
        Painter.setPen(QPen(Ink(), 2));
        Painter.drawLine(Centre.x() - MarkerRadius, Centre.y(), Centre.x() + MarkerRadius, Centre.y());
        Painter.drawLine(Centre.x(), Centre.y() - MarkerRadius, Centre.x(), Centre.y() + MarkerRadius);
        Painter.setPen(QPen(Ink(), 1));
        Painter.drawText(TextLeft, Baseline, Equilibrium);
    }
    return QRect(QPoint(MarkerX - MarkerRadius, Panel.Plot.top()),
                 QPoint(Panel.Plot.right(), Baseline + Metrics.descent()));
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
std::vector<TLineLabel> DrawNullclines(QPainter& Painter, const TPhasePanel& Panel, const TModelParameters& p,
                                       TPanelObstacles& Obstacles) {
    const QRect& R = Panel.Plot;
    std::vector<TLineLabel> Labels;
    if (p.B > 0) {
        const int y = PhasePixel(Panel, 0, p.A / p.B).y();
        Painter.setPen(QPen(GuideColour(), 1, Qt::DashLine));
        Painter.drawLine(R.left() + 1, y, R.right(), y);
        Labels.push_back({QStringLiteral("P = a/b"), true, y, true, GuideColour()});
        Obstacles.Lines.emplace_back(QLine(R.left() + 1, y, R.right(), y), Labels.back().Text);
    }
    if (!TakesPart(p, 2) && p.D > 0) {
        const int x = PhasePixel(Panel, p.C / p.D, 0).x();
        Painter.setPen(QPen(GuideColour(), 1, Qt::DashLine));
        Painter.drawLine(x, R.top(), x, R.bottom() - 1);
        Labels.push_back({QStringLiteral("N = c/d"), false, x, false, GuideColour()});
        Obstacles.Lines.emplace_back(QLine(x, R.top(), x, R.bottom() - 1), Labels.back().Text);
    }
    return Labels;
}

// Above the panels, a short line in each kept run's style and what it differs in first, so the
// kept orbits can be told apart.
void DrawKeptRunsKey(QPainter& Painter, const TModelParameters& Current, const std::vector<TKeptRun>& Kept,
                     int Left, int Right) {
    const QFontMetrics Metrics = Painter.fontMetrics();
    int x = Left;
    const int Middle = (MarginTop - 4) / 2;
    for (const TKeptRun& Other : Kept) {
        const std::vector<TInputDifference> Differences =
            InputDifferences(Other.Parameters, Current, LocaleDecimalSeparator());
        QString Text = QCoreApplication::translate("Plot", "run %1").arg(Other.Number);
        if (!Differences.empty()) {
            Text += QStringLiteral(": %1 = %2")
                        .arg(QString::fromStdString(Differences.front().Input),
                             QString::fromStdString(Differences.front().KeptValue));
            if (Differences.size() > 1) {
                Text += QStringLiteral(", \u2026");
            }
        }
        const int Width = KeyLineLength + 6 + Metrics.horizontalAdvance(Text);
        if (x + Width > Right) {
            break; // the comparison's own legend names them all
        }
        QPen Pen(KeptRunTint(Ink()), LineWidth(KeptRunPenWidth));
        Pen.setCapStyle(Qt::FlatCap);
        Pen.setDashPattern(KeptRunDashPattern(Other.Number));
        Painter.setPen(Pen);
        Painter.drawLine(x, Middle, x + KeyLineLength, Middle);
        Painter.setPen(Ink());
        Painter.drawText(x + KeyLineLength + 6, Middle - Metrics.height() / 2 + Metrics.ascent(), Text);
        x += Width + 24;
    }
}

} // namespace

TPhaseValue PhaseValueAt(const TPhasePanel& Panel, const QPoint& Pixel) {
    const QRect& R = Panel.Plot;
    TPhaseValue Value;
    Value.XUnit = (R.right() - R.left()) / (Panel.XMaximum - Panel.XMinimum);
    Value.YUnit = (R.bottom() - R.top()) / (Panel.YMaximum - Panel.YMinimum);
    Value.X = Panel.XMinimum + (Pixel.x() - R.left()) / Value.XUnit;
    Value.Y = Panel.YMinimum + (R.bottom() - Pixel.y()) / Value.YUnit;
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
                                     int ImageWidth, int ImageHeight, const std::vector<TKeptRun>& Kept,
                                     const TObservations* Observations) {
    const bool Beside = TakesPart(Parameters, 2);
    const int PanelWidth = ImageWidth / 2;
    const QRect Plot(QPoint(MarginLeft, MarginTop),
                     QPoint(PanelWidth - MarginRight, ImageHeight - MarginBottom));
    std::vector<TPhasePanel> Panels;
    // A lone panel stands in the middle, so both layouts share one panel size.
    const int FirstLeft = Beside ? 0 : PanelWidth / 2;
    const auto Axis = [&](std::size_t Species) {
        return AxisMaximum(std::max(LargestShown(Run, Species, Parameters.Years, Kept),
                                    LargestObserved(Observations, Species, Parameters.Years)));
    };
    Panels.push_back({Plot.translated(FirstLeft, 0), Axis(0), Axis(1)});
    if (Beside) {
        Panels.push_back({Plot.translated(PanelWidth, 0), Axis(1), Axis(2)});
    }
    return Panels;
}

QPoint PhasePixel(const TPhasePanel& Panel, double X, double Y) {
    const QRect& R = Panel.Plot;
    // Minus a minimum of 0 leaves every value as it is: the whole panel maps as it always did.
    const double x =
        R.left() + (X - Panel.XMinimum) / (Panel.XMaximum - Panel.XMinimum) * (R.right() - R.left());
    const double y =
        R.bottom() - (Y - Panel.YMinimum) / (Panel.YMaximum - Panel.YMinimum) * (R.bottom() - R.top());
    // An equilibrium of extreme rates (c/d with a tiny d) lies any distance beyond the axis, even
    // at infinity. Far outside the picture every place is clipped alike, and a bounded one leaves
    // room for the marks drawn around it without overflowing.
    const auto Bounded = [](double Pixel) { return std::clamp(Pixel, -PhasePixelLimit, PhasePixelLimit); };
    return {RoundToInt32(Bounded(x)), RoundToInt32(Bounded(y))};
}

void DrawPhasePlane(QImage& Image, const TModelParameters& Parameters, const TTrajectory& Run,
                    const TPhaseReadout& Readout, const std::vector<TKeptRun>& Kept,
                    std::vector<TPhaseLineLabel>* Labels) {
    QPainter Painter(&Image);
    DrawPhasePlane(Painter, Image.deviceIndependentSize().toSize(), Parameters, Run, Readout, Kept, Labels);
}

namespace {

void DrawPhasePanels(QPainter& Painter, const QSize& Size, const TModelParameters& Parameters,
                     const TTrajectory& Run, const TPhaseReadout& Readout, const std::vector<TKeptRun>& Kept,
                     const std::vector<TPhasePanel>& Panels, std::vector<TPhaseLineLabel>* Labels) {
    Painter.save();
    Painter.fillRect(QRect(QPoint(0, 0), Size), Paper());
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont Font = Painter.font();
    Font.setPixelSize(15);
    Painter.setFont(Font);

    const QString Name1 = SpeciesCaption(Parameters.Name1, 0);
    const QString Name2 = SpeciesCaption(Parameters.Name2, 1);
    const QString Name3 = SpeciesCaption(Parameters.Name3, 2);
    const TPhasePanel& Left = Panels.front();
    TPanelObstacles LeftObstacles;
    LeftObstacles.Boxes.push_back(DrawAxes(Painter, Left, Name1, Name2, 0, 1));
    Painter.setClipRect(Left.Plot.adjusted(0, 0, 1, 1));
    LeftObstacles.KeptCurves = DrawKeptOrbits(Painter, Left, 0, 1, Parameters.Years, Kept);
    std::vector<TLineLabel> LeftLabels;
    // A balanced chain's line of equilibria is the prey's line already, drawn with its caption below.
    const bool LineOfEquilibria = Readout.PStar && !Readout.NStar;
    if (TakesPart(Parameters, 0) && TakesPart(Parameters, 1) && !LineOfEquilibria) {
        LeftLabels = DrawNullclines(Painter, Left, Parameters, LeftObstacles);
    }
    const QPolygon LeftOrbit = OrbitPixels(Left, Run.N, Run.P, Run.N.size());
    DrawOrbit(Painter, Left, LeftOrbit, Run.N, Run.P, 1);
    DrawOrbitArrows(Painter, Left, Run.N, Run.P, SpeciesColour(1));
    LeftObstacles.Curves.push_back(LeftOrbit);
    LeftObstacles.Boxes.push_back(DrawMarkerLegend(Painter, Left, Readout.NStar && Readout.PStar));
    if (Readout.NStar && Readout.PStar) {
        DrawEquilibriumPoint(Painter, Left, *Readout.NStar, *Readout.PStar);
        const QPoint Centre = PhasePixel(Left, *Readout.NStar, *Readout.PStar);
        LeftObstacles.Boxes.emplace_back(Centre - QPoint(MarkerRadius, MarkerRadius),
                                         QSize(2 * MarkerRadius + 1, 2 * MarkerRadius + 1));
    } else if (Readout.PStar) {
        LeftLabels.push_back(DrawEquilibriumLine(Painter, Left, *Readout.PStar, true,
                                                 QStringLiteral("P* = a/b"), LeftObstacles));
    }
    DrawLineLabels(Painter, Left.Plot, LeftLabels, LeftObstacles, Labels);
    Painter.setClipping(false);

    if (Panels.size() > 1) {
        const TPhasePanel& Right = Panels.back();
        TPanelObstacles RightObstacles;
        RightObstacles.Boxes.push_back(DrawAxes(Painter, Right, Name2, Name3, 1, 2));
        Painter.setClipRect(Right.Plot.adjusted(0, 0, 1, 1));
        RightObstacles.KeptCurves = DrawKeptOrbits(Painter, Right, 1, 2, Parameters.Years, Kept);
        const QPolygon RightOrbit = OrbitPixels(Right, Run.P, Run.Q, Run.P.size());
        DrawOrbit(Painter, Right, RightOrbit, Run.P, Run.Q, 2);
        DrawOrbitArrows(Painter, Right, Run.P, Run.Q, SpeciesColour(2));
        RightObstacles.Curves.push_back(RightOrbit);
        RightObstacles.Boxes.push_back(DrawMarkerLegend(Painter, Right, false));
        std::vector<TLineLabel> RightLabels;
        if (Readout.PStar && !Readout.NStar) {
            RightLabels.push_back(DrawEquilibriumLine(Painter, Right, *Readout.PStar, false,
                                                      QStringLiteral("P* = a/b"), RightObstacles));
        }
        DrawLineLabels(Painter, Right.Plot, RightLabels, RightObstacles, Labels);
        Painter.setClipping(false);
    }
    if (!Kept.empty()) {
        DrawKeptRunsKey(Painter, Parameters, Kept, Left.Plot.left(), Size.width() - MarginRight);
    }
    Painter.restore();
}

} // namespace

std::vector<TPhasePanel> PhasePanelsInView(std::vector<TPhasePanel> Panels,
                                           const std::vector<TPictureView>& Views) {
    for (std::size_t i = 0; i < Panels.size() && i < Views.size(); ++i) {
        const TPictureView& View = Views[i];
        if (View.IsWhole()) {
            continue;
        }
        TPhasePanel& Panel = Panels[i];
        const double XSpan = Panel.XMaximum - Panel.XMinimum, YSpan = Panel.YMaximum - Panel.YMinimum;
        const double XLow = Panel.XMinimum, YLow = Panel.YMinimum;
        Panel.XMinimum = XLow + View.Left * XSpan;
        Panel.XMaximum = XLow + View.Right * XSpan;
        Panel.YMinimum = YLow + View.Bottom * YSpan;
        Panel.YMaximum = YLow + View.Top * YSpan;
    }
    return Panels;
}

void DrawPhasePlane(QPainter& Painter, const QSize& Size, const TModelParameters& Parameters,
                    const TTrajectory& Run, const TPhaseReadout& Readout, const std::vector<TKeptRun>& Kept,
                    std::vector<TPhaseLineLabel>* Labels) {
    DrawPhasePanels(Painter, Size, Parameters, Run, Readout, Kept,
                    PhasePanels(Parameters, Run, Size.width(), Size.height(), Kept), Labels);
}

void DrawPhasePlaneInView(QPainter& Painter, const QSize& Size, const TModelParameters& Parameters,
                          const TTrajectory& Run, const TPhaseReadout& Readout,
                          const std::vector<TKeptRun>& Kept, const std::vector<TPictureView>& Views,
                          std::vector<TPhaseLineLabel>* Labels, const TObservations* Observations) {
    DrawPhasePanels(Painter, Size, Parameters, Run, Readout, Kept,
                    PhasePanelsInView(
                        PhasePanels(Parameters, Run, Size.width(), Size.height(), Kept, Observations), Views),
                    Labels);
}
