// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_windows.h"

#include "analysis/zrv_chance.h"
#include "analysis/zrv_explore.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"
#include "windows/zrv_main.h"
#include "analysis/zrv_phase.h"
#include "windows/zrv_samples.h"
#include "analysis/zrv_sweep.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

void PrepareDisplay() {
    // Positions and sizes are design pixels in logical units: the desktop's scale applies to them,
    // fractional factors included, so a window keeps its proportions on every screen.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void ApplyApplicationFont() {
    // The layout's fixed sizes were made for a font of Arial's widths; Liberation Sans has them.
    QFont Font(QStringLiteral("Liberation Sans"));
    Font.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    Font.setPixelSize(15);
    QApplication::setFont(Font);
}

void ApplyApplicationIdentity() {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zorvane-256.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZRV_APP_ID));
}

namespace {

// The chance window reads the inputs as Graph does, with Graph's refusals, and plays a run in the
// main window's habitat; it opens from the Analysis menu and from the graph's context menu.
void ConnectChanceWindow() {
    fZRVC->ReadInputs = []() -> std::optional<TfZRVC::TInputs> {
        if (!fZRV->ReadParameters().isEmpty()) {
            return std::nullopt;
        }
        TfZRVC::TInputs Inputs;
        Inputs.Parameters = fZRV->CurrentParameters();
        Inputs.Deterministic = ComputeRun(Inputs.Parameters);
        if (fZRV->RefuseNonFiniteRun(Inputs.Deterministic)) {
            return std::nullopt;
        }
        return Inputs;
    };
    fZRVC->PlayInHabitat = [](const TModelParameters& Parameters, TTrajectory Run) {
        return fZRV->PlayRun(Parameters, std::move(Run));
    };
    QObject::connect(fZRV->mAnalysisChance, &QAction::triggered, fZRVC, &TfZRVC::ShowChance);
    QObject::connect(fZRVG, &TfZRVG::ChanceRequested, fZRV->mAnalysisChance, &QAction::trigger);
}

} // namespace

void CreateApplicationWindows() {
    fZRV = new TfZRV();
    fZRVG = new TfZRVG();
    fZRVS = new TfZRVS();
    fZRVH = new TfZRVH();
    fZRVP = new TfZRVP();
    fZRVE = new TfZRVE();
    fZRVSW = new TfZRVSW();
    fZRVC = new TfZRVC();
    ConnectChanceWindow();
}

bool ShowMainWindow() {
    if (!fZRV) {
        return false;
    }
    fZRV->show();
    return true;
}

void DestroyApplicationWindows() {
    // First: their computations report to the windows and read nothing of the others.
    delete fZRVC;
    fZRVC = nullptr;
    delete fZRVSW;
    fZRVSW = nullptr;
    delete fZRVE;
    fZRVE = nullptr;
    delete fZRVP;
    fZRVP = nullptr;
    delete fZRVH;
    fZRVH = nullptr;
    delete fZRVS;
    fZRVS = nullptr;
    delete fZRVG;
    fZRVG = nullptr;
    delete fZRV;
    fZRV = nullptr;
}
