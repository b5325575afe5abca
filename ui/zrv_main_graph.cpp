// The Graph command: the whole run as curves in the graph window.
#include "model/graph_texts.h"
#include "zrv_graph.h"
#include "zrv_main.h"
#include "zrv_phase.h"

#include <utility>

void TfZRV::btGraphClick() {
    if (!ReadParameters().isEmpty()) {
        return;
    }
    const TModelParameters& Read = Parameters;
    const std::int32_t Points = Read.Years * SamplesPerYear;
    TTrajectory Trajectory = ComputeRun(Read);
    // An overflowed run has no curves: refused before anything changes, the window keeps its picture.
    if (RefuseNonFiniteRun(Trajectory)) {
        return;
    }

    TfZRVG& Graph = *fZRVG;
    Graph.stTitle->setText(QString::fromStdString(GraphTitle(Read)));
    Graph.stLV->setText(QString::fromStdString(RatesLine(Read, LocaleDecimalSeparator())));
    ClearPlot(Graph.Canvas, Graph.ImageWidth, Graph.ImageHeight);
    DrawAxesAndLegend(Graph.Canvas, Graph.PlotLeft, Graph.PlotRight, Graph.PlotTop, Graph.PlotBottom,
                      Read.Name1, Read.Name2, Read.Name3);
    DrawCurvesAndTicks(Graph.Canvas, Points, Read.Years, Graph.PlotLeft, Graph.PlotRight, Graph.PlotTop,
                       Graph.PlotBottom, Trajectory.T, Trajectory.N, Trajectory.P, Trajectory.Q);
    Graph.ShownParameters = Read;
    Graph.ShownPoints = Points;
    Graph.ShownTrajectory = Trajectory;
    Graph.ShowPicture();
    // An open phase plane follows the graph, so the two never show different runs.
    if (fZRVP->isVisible()) {
        fZRVP->DrawRun(Graph.ShownParameters, Graph.ShownTrajectory);
    }

    // Modeless: the command returns at once, and the main window stays usable.
    Graph.show();
    Graph.raise();
    Graph.activateWindow();
}
