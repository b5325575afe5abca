// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_windows.h"

#include "analysis/zrv_accuracy.h"
#include "analysis/zrv_explore.h"
#include "analysis/zrv_phase.h"
#include "analysis/zrv_sweep.h"
#include "frame/error_report.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"
#include "windows/zrv_main.h"
#include "windows/zrv_samples.h"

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

// The accuracy window reads the main window's inputs as Graph does, and opens from the Analysis
// menu and from the graph's context menu.
void ConnectAccuracyWindow() {
    fZRVA->SetInputReader([]() -> std::optional<TModelParameters> {
        if (!fZRV->ReadParameters().isEmpty()) {
            return std::nullopt;
        }
        return fZRV->CurrentParameters();
    });
    const auto Open = [] { RunCommand([] { fZRVA->ShowAccuracy(); }); };
    QObject::connect(fZRV->mAnalysisAccuracy, &QAction::triggered, fZRVA, Open);
    QObject::connect(fZRVG, &TfZRVG::AccuracyRequested, fZRVA, Open);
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
    fZRVA = new TfZRVA();
    ConnectAccuracyWindow();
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
    delete fZRVA;
    fZRVA = nullptr;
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
