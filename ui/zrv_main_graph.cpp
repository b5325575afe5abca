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
    const std::int32_t GraphPoints = Read.Years * SamplesPerYear;
    TTrajectory Computed;
    ComputeTrajectory(Read.N0, Read.P0, Read.Q0, Read.A, Read.B, Read.C, Read.D, Read.E, Read.F, Read.G,
                      GraphPoints, Read.Years, Computed);
    // An overflowed run has no curves: refused before anything changes, the window keeps its picture.
    if (RefuseNonFiniteRun(Computed)) {
        return;
    }
    Points = GraphPoints;
    Trajectory = std::move(Computed);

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
