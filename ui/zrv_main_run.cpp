// The habitat animation: preparing a run and showing it year by year.
#include "zrv_main.h"

// Computes the whole trajectory up front, then lets the timer step CurrentIndex through it a year
// at a time until it passes RunPoints. If ReadParameters returns any text, no run starts.
void TfZRV::PrepareRun() {
    if (!ReadParameters().isEmpty()) {
        return;
    }
    Points = Parameters.Years * SamplesPerYear;
    ComputeTrajectory(Parameters.N0, Parameters.P0, Parameters.Q0, Parameters.A, Parameters.B, Parameters.C,
                      Parameters.D, Parameters.E, Parameters.F, Parameters.G, Points, Parameters.Years, Trajectory);
    RunYears = Parameters.Years;
    RunPoints = Points;
    CurrentIndex = 0;
    tiLV->start();
    btStart->setText(QStringLiteral("Stop"));
    btPause->setText(QStringLiteral("Pause"));
    btPause->setEnabled(true);
}

void TfZRV::tiLVTimer() {
    if (CurrentIndex > RunPoints) {
        EnterEnded();
        return;
    }
    if (CurrentIndex == 0) {
        tiLV->setInterval(TimeInterval);
    }
    // RunPoints was set to RunYears * SamplesPerYear, so this step is one year's samples.
    CurrentIndex += RunPoints / RunYears;
}
