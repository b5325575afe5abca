// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_windows.h"

#include "analysis/zrv_accuracy.h"
#include "analysis/zrv_chance.h"
#include "analysis/zrv_explore.h"
#include "analysis/zrv_fit.h"
#include "analysis/zrv_phase.h"
#include "analysis/zrv_sweep.h"
#include "analysis/zrv_table.h"
#include "frame/error_report.h"
#include "model/number_text.h"
#include "plot/locale_number_text.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"
#include "windows/zrv_main.h"
#include "windows/zrv_samples.h"

#include "frame/error_report.h"

#include "plot/picture.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLineEdit>
#include <QTimer>

#include <memory>

TfZRV* fZRV = nullptr;
TfZRVG* fZRVG = nullptr;
TfZRVS* fZRVS = nullptr;
TfZRVH* fZRVH = nullptr;
TfZRVP* fZRVP = nullptr;
TfZRVE* fZRVE = nullptr;
TfZRVSW* fZRVSW = nullptr;
TfZRVC* fZRVC = nullptr;
TfZRVA* fZRVA = nullptr;
TfZRVF* fZRVF = nullptr;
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
    std::unique_ptr<TfZRVC> Chance = std::make_unique<TfZRVC>();
    std::unique_ptr<TfZRVA> Accuracy = std::make_unique<TfZRVA>();
    std::unique_ptr<TfZRVF> Fit = std::make_unique<TfZRVF>();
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
    TfZRVC* Chance = W.Chance.get();
    TfZRVA* Accuracy = W.Accuracy.get();

    // The main window's commands that end in another window.
    QObject::connect(Main, &TfZRV::GraphRequested, Graph, &TfZRVG::ShowRun);
    QObject::connect(Main, &TfZRV::SweepRequested, Sweep, &TfZRVSW::ShowSweep);
    QObject::connect(Main, &TfZRV::ExplorationRequested, Explore, &TfZRVE::ShowParameters);
    QObject::connect(Main, &TfZRV::HelpRequested, W.Help.get(), &TfZRVH::ShowText);
    QObject::connect(Main, &TfZRV::TableRequested, W.Table.get(), &TfZRVT::ShowRun);
    // The chooser is modal; the main window reads its result once it has closed.
    Main->SetSampleChooser(
        [Samples](const std::vector<TLessonSample>& Offered) -> std::optional<std::int32_t> {
            Samples->ShowChoices(Offered);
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
    QObject::connect(Graph, &TfZRVG::AccuracyRequested, Main->mAnalysisAccuracy, &QAction::trigger);

    // The analysis windows read the main window's inputs as Graph reads them, and what they choose
    // goes into its input fields only; nothing starts.
    Sweep->SetInputsReader([Main] { return Main->CheckedParameters(); });
    Accuracy->SetInputsReader([Main] { return Main->CheckedParameters(); });
    // Reading the inputs can end in the general error report (a text that is not a number).
    QObject::connect(Main->mAnalysisAccuracy, &QAction::triggered, Accuracy,
                     [Accuracy] { RunCommand([Accuracy] { Accuracy->ShowAccuracy(); }); });
    const auto IntoInputField = [Main](TInputField Field, const QString& Text) {
        Main->InputEdit(Field)->setText(Text);
    };
    QObject::connect(Sweep, &TfZRVSW::InputChosen, Main, IntoInputField);
    QObject::connect(Explore, &TfZRVE::InputChosen, Main, IntoInputField);

    // The chance window: the inputs as Graph reads them with the run of the equations, refused as
    // Graph refuses an overflowing run; a chance run played in the habitat as Start plays a run.
    QObject::connect(Main->mAnalysisChance, &QAction::triggered, Chance, &TfZRVC::ShowChance);
    QObject::connect(Graph, &TfZRVG::ChanceRequested, Main->mAnalysisChance, &QAction::trigger);
    Chance->ReadInputs = [Main]() -> std::optional<TfZRVC::TInputs> {
        std::optional<TfZRV::TCheckedRun> Checked = Main->CheckedRun();
        if (!Checked) {
            return std::nullopt;
        }
        return TfZRVC::TInputs{std::move(Checked->Parameters), std::move(Checked->Run)};
    };
    Chance->PlayInHabitat = [Main](const TModelParameters& Parameters, TTrajectory Run) {
        return Main->PlayRun(Parameters, std::move(Run));
    };
    // The observations live in the graph window, which draws them; the main window's menu, the
    // phase plane and the fit window reach them through what is connected here.
    TfZRVF* Fit = W.Fit.get();
    Graph->SetSpeciesNamesSource([Main] {
        std::array<std::string, SpeciesCount> Names;
        const TInputField Fields[SpeciesCount] = {TInputField::Name1, TInputField::Name2, TInputField::Name3};
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            Names[s] = Main->InputEdit(Fields[s])->text().trimmed().toStdString();
        }
        return Names;
    });
    Graph->SetFitCommand([Fit] { Fit->ShowFit(); });
    QObject::connect(Graph, &TfZRVG::ObservationsChanged, Fit, [Graph, Phase, Fit] {
        Fit->SetObservations(Graph->ShownObservations(), Graph->ObservationsName());
        Phase->SetObservations(Graph->ShownObservations());
    });
    // From the main window, the observations are drawn at once over a Graph of its inputs.
    QObject::connect(Main->mAnalysisOpenObservations, &QAction::triggered, Graph, [Main, Graph] {
        RunCommand([Main, Graph] {
            if (Graph->OpenObservations()) {
                Main->btGraph->click();
            }
        });
    });
    // A lesson names the observations open when it was saved, and opens them with its sample.
    Main->SetObservationsPathSource([Graph] { return Graph->ObservationsFilePath(); });
    QObject::connect(Main, &TfZRV::LessonObservationsNamed, Graph, [Main, Graph](const QString& Path) {
        RunCommand([Main, Graph, Path] {
            if (Graph->OpenObservationsFile(Path)) {
                Main->btGraph->click();
            }
        });
    });
    QObject::connect(Main->mAnalysisCloseObservations, &QAction::triggered, Graph,
                     [Graph] { RunCommand([Graph] { Graph->CloseObservations(); }); });
    QObject::connect(Main->mAnalysisFit, &QAction::triggered, Fit,
                     [Fit] { RunCommand([Fit] { Fit->ShowFit(); }); });
    Fit->SetInputsSource([Main] { return Main->CheckedParameters(); });
    // Into the input fields only, nothing starts; each value as the fit window shows it.
    Fit->SetUseValues([Main](const TfZRVF::TInputTexts& Texts) {
        const TInputField Fields[FitInputCount] = {
            TInputField::N0, TInputField::P0, TInputField::Q0, TInputField::A, TInputField::B,
            TInputField::C,  TInputField::D,  TInputField::E,  TInputField::F, TInputField::G};
        for (std::size_t i = 0; i < FitInputCount; ++i) {
            Main->InputEdit(Fields[i])->setText(Texts[i]);
        }
    });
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
    Font.setPixelSize(WindowFontPixelSize);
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
    fZRVC = Windows->Chance.get();
    fZRVA = Windows->Accuracy.get();
    fZRVF = Windows->Fit.get();
    fZRVT = Windows->Table.get();
    ConnectWindows(*Windows);
}

void OpenLessonFileAtStart(const QString& Path) {
    if (!fZRV) {
        return;
    }
    // Over the shown window, with sample 7 already in place: a file that cannot be read leaves it
    // there after its message, and a lesson of several samples opens the chooser above the window.
    TfZRV* Main = fZRV;
    QTimer::singleShot(0, Main, [Main, Path] { RunCommand([Main, &Path] { Main->OpenLessonFile(Path); }); });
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
    fZRVC = nullptr;
    fZRVA = nullptr;
    fZRVF = nullptr;
    fZRVT = nullptr;
    // The members go in reverse order: first the windows whose computations report to them.
    Windows.reset();
}
