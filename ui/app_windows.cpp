// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_windows.h"

#include "analysis/zrv_explore.h"
#include "analysis/zrv_phase.h"
#include "analysis/zrv_sweep.h"
#include "analysis/zrv_table.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"
#include "windows/zrv_main.h"
#include "windows/zrv_samples.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

#include <memory>

TfZRV* fZRV = nullptr;
TfZRVG* fZRVG = nullptr;
TfZRVS* fZRVS = nullptr;
TfZRVH* fZRVH = nullptr;
TfZRVP* fZRVP = nullptr;
TfZRVE* fZRVE = nullptr;
TfZRVSW* fZRVSW = nullptr;
TfZRVT* fZRVT = nullptr;

namespace {

// The windows, in the order they are made; destroyed in the reverse order.
struct TApplicationWindows {
    std::unique_ptr<TfZRV> Main = std::make_unique<TfZRV>();
    std::unique_ptr<TfZRVG> Graph = std::make_unique<TfZRVG>();
    std::unique_ptr<TfZRVS> Samples = std::make_unique<TfZRVS>();
    std::unique_ptr<TfZRVH> Help = std::make_unique<TfZRVH>();
    std::unique_ptr<TfZRVP> Phase = std::make_unique<TfZRVP>();
    std::unique_ptr<TfZRVE> Explore = std::make_unique<TfZRVE>();
    std::unique_ptr<TfZRVSW> Sweep = std::make_unique<TfZRVSW>();
    std::unique_ptr<TfZRVT> Table = std::make_unique<TfZRVT>();
};

std::unique_ptr<TApplicationWindows> Windows;

void ConnectWindows(const TApplicationWindows& W) {
    TfZRV* Main = W.Main.get();
    TfZRVG* Graph = W.Graph.get();
    TfZRVS* Samples = W.Samples.get();
    TfZRVP* Phase = W.Phase.get();
    TfZRVE* Explore = W.Explore.get();
    TfZRVSW* Sweep = W.Sweep.get();

    // The main window's commands that end in another window.
    QObject::connect(Main, &TfZRV::GraphRequested, Graph, &TfZRVG::ShowRun);
    QObject::connect(Main, &TfZRV::SweepRequested, Sweep, &TfZRVSW::ShowSweep);
    QObject::connect(Main, &TfZRV::ExplorationRequested, Explore, &TfZRVE::ShowParameters);
    QObject::connect(Main, &TfZRV::HelpRequested, W.Help.get(), &TfZRVH::ShowText);
    QObject::connect(Main, &TfZRV::TableRequested, W.Table.get(), &TfZRVT::ShowRun);
    // The chooser is modal; the main window reads its result once it has closed.
    Main->SetSampleChooser([Samples]() -> std::optional<std::int32_t> {
        Samples->exec();
        if (Samples->SampleResult != QStringLiteral("select")) {
            return std::nullopt;
        }
        return Samples->SampleNumber;
    });

    // The graph's context menu, and the phase plane that follows the graph.
    QObject::connect(Graph, &TfZRVG::RunDrawn, Phase, &TfZRVP::FollowRun);
    QObject::connect(Graph, &TfZRVG::PhasePlaneRequested, Phase, &TfZRVP::ShowRun);
    QObject::connect(Graph, &TfZRVG::SweepRequested, Sweep, &TfZRVSW::ShowSweep);
    QObject::connect(Graph, &TfZRVG::TableRequested, W.Table.get(), &TfZRVT::ShowRun);
    // The main window's own command: it reads and checks the inputs as Graph does.
    QObject::connect(Graph, &TfZRVG::ExplorationRequested, Main->mAnalysisExplore, &QAction::trigger);

    // The analysis windows read the main window's inputs as Graph reads them, and what they choose
    // goes into its input fields only; nothing starts.
    Sweep->SetInputsReader([Main] { return Main->CheckedParameters(); });
    const auto IntoInputField = [Main](TInputField Field, const QString& Text) {
        Main->InputEdit(Field)->setText(Text);
    };
    QObject::connect(Sweep, &TfZRVSW::InputChosen, Main, IntoInputField);
    QObject::connect(Explore, &TfZRVE::InputChosen, Main, IntoInputField);
}

} // namespace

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

void CreateApplicationWindows() {
    Windows = std::make_unique<TApplicationWindows>();
    fZRV = Windows->Main.get();
    fZRVG = Windows->Graph.get();
    fZRVS = Windows->Samples.get();
    fZRVH = Windows->Help.get();
    fZRVP = Windows->Phase.get();
    fZRVE = Windows->Explore.get();
    fZRVSW = Windows->Sweep.get();
    fZRVT = Windows->Table.get();
    ConnectWindows(*Windows);
}

bool ShowMainWindow() {
    if (!fZRV) {
        return false;
    }
    fZRV->show();
    return true;
}

void DestroyApplicationWindows() {
    fZRV = nullptr;
    fZRVG = nullptr;
    fZRVS = nullptr;
    fZRVH = nullptr;
    fZRVP = nullptr;
    fZRVE = nullptr;
    fZRVSW = nullptr;
    fZRVT = nullptr;
    // The members go in reverse order: first the windows whose computations report to them.
    Windows.reset();
}
