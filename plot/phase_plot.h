// SPDX-License-Identifier: GPL-3.0-or-later
// The phase plane of a run: species 2 against species 1 and, when species 3 takes part, species 3
// against species 2 beside it, with the model's equilibrium marked. Plain functions on the image
// they are given, in the conventions of the run plot: no antialiasing, the species' colours.
#pragma once

#include "model/observations.h"
#include "model/phase_analysis.h"
#include "model/population_model.h"
#include "model/run_comparison.h"
#include "plot/picture_view.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// One panel: the plot rectangle and the values that map to its right and top edges, and to its
// left and bottom edges (0 but in a zoomed view).
struct TPhasePanel {
    QRect Plot;
    double XMaximum = 1, YMaximum = 1;
    double XMinimum = 0, YMinimum = 0;
};

// The panels the run needs on an image of the given size, left to right. The axes reach over the
// run, the kept runs and the observed counts (when given) as far as the run's period shows them.
std::vector<TPhasePanel> PhasePanels(const TModelParameters& Parameters, const TTrajectory& Run,
                                     int ImageWidth, int ImageHeight, const std::vector<TKeptRun>& Kept = {},
                                     const TObservations* Observations = nullptr);

// How far out a phase plane zooms: to this many times its whole ranges, beyond the run's largest
// values (never below 0), so that what lies beyond them comes into view.
constexpr double PhaseZoomReach = 4;

// The panels limited to their views, the first view for the first panel: each axis shows the part
// of its whole range its view gives. A panel without a view, or with the whole one, stays as it is.
std::vector<TPhasePanel> PhasePanelsInView(std::vector<TPhasePanel> Panels,
                                           const std::vector<TPictureView>& Views);

// How far from the picture a pixel can lie: many times its size, far from the ends of int.
constexpr double PhasePixelLimit = 1 << 24;

// The pixel of a value pair in a panel, rounded halves to even, each coordinate within
// PhasePixelLimit of 0.
QPoint PhasePixel(const TPhasePanel& Panel, double X, double Y);

// The inverse of PhasePixel before its rounding: the value pair at Pixel, and the pixels one unit of
// each value spans, which tell how near two points look.
struct TPhaseValue {
    double X = 0, Y = 0;
    double XUnit = 1, YUnit = 1;
};
TPhaseValue PhaseValueAt(const TPhasePanel& Panel, const QPoint& Pixel);

// A round step that divides Maximum into at most about six parts; Maximum > 0.
double PhaseTickStep(double Maximum);

// The colour of the dashed lines where a population stops changing.
inline const QColor NullclineColour(96, 96, 96);

// Arrowheads along each orbit of the run, spread evenly over its samples, show its direction.
constexpr std::size_t OrbitArrowCount = 6;

// The phase plane on Image, in logical pixels: an image with a device pixel ratio gets the same
// picture at its finer resolution. The kept runs' orbits are drawn under the run's, in the tints and
// line styles of the run plot, cut at the run's period, and only where both species of a panel take
// part in them. The panel of species 2 against species 1 shows, dashed and labelled, where each
// stops changing: P = a/b for the prey (the line of equilibria of a balanced chain) and, for two
// species, N = c/d for the predator.
// The labels of those lines stand beside them where they meet no orbit, mark or other text; only
// where no such place exists, on a white backing.
struct TPhaseLineLabel {
    QString Text;
    QRect Box;
    bool Backing = false;
};
void DrawPhasePlane(QImage& Image, const TModelParameters& Parameters, const TTrajectory& Run,
                    const TPhaseReadout& Readout, const std::vector<TKeptRun>& Kept = {},
                    std::vector<TPhaseLineLabel>* Labels = nullptr);
// The same on any painter whose picture is Size logical pixels: a vector file, a printed page.
void DrawPhasePlane(QPainter& Painter, const QSize& Size, const TModelParameters& Parameters,
                    const TTrajectory& Run, const TPhaseReadout& Readout,
                    const std::vector<TKeptRun>& Kept = {}, std::vector<TPhaseLineLabel>* Labels = nullptr);
// The phase plane with each panel zoomed to its view (PhasePanelsInView): round ticks of the
// values shown, the orbits, marks and dashed lines cut at the plot rectangles, the lines' labels
// beside the parts of them shown. With whole views, DrawPhasePlane's picture.
// Observations, when given, widen the panels' whole ranges as PhasePanels does; drawing them is
// DrawObservedOrbitsInView's.
void DrawPhasePlaneInView(QPainter& Painter, const QSize& Size, const TModelParameters& Parameters,
                          const TTrajectory& Run, const TPhaseReadout& Readout,
                          const std::vector<TKeptRun>& Kept, const std::vector<TPictureView>& Views,
                          std::vector<TPhaseLineLabel>* Labels = nullptr,
                          const TObservations* Observations = nullptr);
