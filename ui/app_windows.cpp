// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_windows.h"

#include "analysis/accuracy_window.h"
#include "analysis/chance_window.h"
#include "analysis/explore_window.h"
#include "analysis/fit_window.h"
#include "analysis/phase_window.h"
#include "analysis/sweep_window.h"
#include "analysis/table_window.h"
#include "frame/error_report.h"
#include "frame/program_look.h"
#include "frame/run_player.h"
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
TPhaseWindow* fPhaseWindow = nullptr;
TExploreWindow* fExploreWindow = nullptr;
TSweepWindow* fSweepWindow = nullptr;
TChanceWindow* fChanceWindow = nullptr;
TAccuracyWindow* fAccuracyWindow = nullptr;
TFitWindow* fFitWindow = nullptr;
TTableWindow* fTableWindow = nullptr;
TLessonState* LessonState = nullptr;
TRunPlayer* RunPlayer = nullptr;

namespace {

// The lesson the windows share, then the windows in the order they are made; destroyed in the
// reverse order, the lesson last.
struct TApplicationWindows {
    TLessonState Lesson;
    std::unique_ptr<TfZRV> Main = std::make_unique<TfZRV>();
    std::unique_ptr<TfZRVG> Graph = std::make_unique<TfZRVG>(Lesson);
    std::unique_ptr<TfZRVS> Samples = std::make_unique<TfZRVS>();
    std::unique_ptr<TfZRVH> Help = std::make_unique<TfZRVH>();
    std::unique_ptr<TPhaseWindow> Phase = std::make_unique<TPhaseWindow>();
    std::unique_ptr<TExploreWindow> Explore = std::make_unique<TExploreWindow>();
    std::unique_ptr<TSweepWindow> Sweep = std::make_unique<TSweepWindow>();
    std::unique_ptr<TChanceWindow> Chance = std::make_unique<TChanceWindow>();
    std::unique_ptr<TAccuracyWindow> Accuracy = std::make_unique<TAccuracyWindow>();
    std::unique_ptr<TFitWindow> Fit = std::make_unique<TFitWindow>();
    std::unique_ptr<TTableWindow> Table = std::make_unique<TTableWindow>();
    // Last, so that the sound ends before any window goes.
    std::unique_ptr<TRunPlayer> Player = std::make_unique<TRunPlayer>();
};

std::unique_ptr<TApplicationWindows> Windows;

void ConnectWindows(TApplicationWindows& W) {
    TLessonState& Lesson = W.Lesson;
    TfZRV* Main = W.Main.get();
    TfZRVG* Graph = W.Graph.get();
    TfZRVS* Samples = W.Samples.get();
    TPhaseWindow* Phase = W.Phase.get();
    TExploreWindow* Explore = W.Explore.get();
    TSweepWindow* Sweep = W.Sweep.get();
    TChanceWindow* Chance = W.Chance.get();
    TAccuracyWindow* Accuracy = W.Accuracy.get();

    // The main window's commands that end in another window.
    QObject::connect(Main, &TfZRV::GraphRequested, Graph, &TfZRVG::ShowRun);
    QObject::connect(Main, &TfZRV::SweepRequested, Sweep, &TSweepWindow::ShowWindow);
    QObject::connect(Main, &TfZRV::ExplorationRequested, Explore, &TExploreWindow::ShowParameters);
    QObject::connect(Main, &TfZRV::HelpRequested, W.Help.get(), &TfZRVH::ShowText);
    QObject::connect(Main, &TfZRV::TableRequested, W.Table.get(), &TTableWindow::ShowRun);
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
    QObject::connect(Graph, &TfZRVG::RunDrawn, Phase, &TPhaseWindow::FollowRun);
    QObject::connect(Graph, &TfZRVG::PhasePlaneRequested, Phase, &TPhaseWindow::ShowRun);
    QObject::connect(Graph, &TfZRVG::SweepRequested, Sweep, &TSweepWindow::ShowWindow);
    QObject::connect(Graph, &TfZRVG::TableRequested, W.Table.get(), &TTableWindow::ShowRun);
    // The main window's own command: it reads and checks the inputs as Graph does.
    QObject::connect(Graph, &TfZRVG::ExplorationRequested, Main->mAnalysisExplore, &QAction::trigger);
    QObject::connect(Graph, &TfZRVG::AccuracyRequested, Main->mAnalysisAccuracy, &QAction::trigger);

    // The analysis windows read the main window's inputs through the lesson, as Graph reads them,
    // and what they choose goes into its input fields only; nothing starts.
    Lesson.SetInputsReaders([Main] { return Main->CheckedParameters(); },
                            [Main]() -> std::optional<TCheckedRun> {
                                std::optional<TfZRV::TCheckedRun> Checked = Main->CheckedRun();
                                if (!Checked) {
                                    return std::nullopt;
                                }
                                return TCheckedRun{std::move(Checked->Parameters), std::move(Checked->Run)};
                            });
    Lesson.SetStandingInputsReader([Main] { return Main->InputsAsTheyStand(); });
    Lesson.SetKeptRunReader(
        [Main](const TModelParameters& Parameters) { return Main->KeptRunOf(Parameters); });
    QObject::connect(Main, &TfZRV::InputsEdited, &Lesson, &TLessonState::NoteInputsEdited);
    // Whatever command read them, the inputs the check accepted are the lesson's.
    QObject::connect(Main, &TfZRV::InputsChecked, &Lesson, &TLessonState::NoteCheckedInputs);
    for (TAnalysisWindow* Window :
         {static_cast<TAnalysisWindow*>(W.Sweep.get()), static_cast<TAnalysisWindow*>(W.Accuracy.get()),
          static_cast<TAnalysisWindow*>(W.Chance.get()), static_cast<TAnalysisWindow*>(W.Fit.get())}) {
        Window->SetLesson(Lesson);
    }
    // Reading the inputs can end in the general error report (a text that is not a number).
    QObject::connect(Main->mAnalysisAccuracy, &QAction::triggered, Accuracy,
                     [Accuracy] { RunCommand([Accuracy] { Accuracy->ShowWindow(); }); });
    // The text is made here, where the field shows it, as the window showed the value.
    const auto IntoInputField = [Main](const TChosenValue& Chosen) {
        Main->InputEdit(Chosen.Field)->setText(ChosenValueText(Chosen));
    };
    QObject::connect(Sweep, &TSweepWindow::InputChosen, Main, IntoInputField);
    QObject::connect(Explore, &TExploreWindow::InputChosen, Main, IntoInputField);

    // The chance window: the inputs as Graph reads them with the run of the equations, refused as
    // Graph refuses an overflowing run; a chance run played in the habitat as Start plays a run.
    QObject::connect(Main->mAnalysisChance, &QAction::triggered, Chance, &TChanceWindow::ShowWindow);
    QObject::connect(Graph, &TfZRVG::ChanceRequested, Main->mAnalysisChance, &QAction::trigger);
    QObject::connect(Chance, &TChanceWindow::HabitatRunRequested, Main,
                     [Main](const TModelParameters& Parameters, const TTrajectory& Run) {
                         Main->PlayRun(Parameters, Run);
                     });
    // The observations live in the lesson; the graph window opens them there and draws them, and
    // the phase plane and the fit window follow them.
    TFitWindow* Fit = W.Fit.get();
    Graph->SetSpeciesNamesSource([Main] {
        std::array<std::string, SpeciesCount> Names;
        const TInputField Fields[SpeciesCount] = {TInputField::Name1, TInputField::Name2, TInputField::Name3};
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            Names[s] = Main->InputEdit(Fields[s])->text().trimmed().toStdString();
        }
        return Names;
    });
    Graph->SetFitCommand([Fit] { Fit->ShowWindow(); });
    QObject::connect(&Lesson, &TLessonState::ObservationsChanged, Fit, [&Lesson, Phase, Fit] {
        Fit->SetObservations(Lesson.Observations(), Lesson.ObservationsName());
        Phase->SetObservations(Lesson.Observations());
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
    Main->SetObservationsPathSource([&Lesson] { return Lesson.ObservationsPath(); });
    // The observations of the lesson before go with it, even when the ones named cannot be read.
    QObject::connect(Main, &TfZRV::LessonObservationsNamed, Graph, [Main, Graph](const QString& Path) {
        RunCommand([Main, Graph, Path] {
            Graph->CloseObservations();
            if (Graph->OpenObservationsFile(Path)) {
                Main->btGraph->click();
            }
        });
    });
    QObject::connect(Main, &TfZRV::LessonNamesNoObservations, Graph,
                     [Graph] { RunCommand([Graph] { Graph->CloseObservationsOfLastLesson(); }); });
    QObject::connect(Main->mAnalysisCloseObservations, &QAction::triggered, Graph,
                     [Graph] { RunCommand([Graph] { Graph->CloseObservations(); }); });
    QObject::connect(Main->mAnalysisFit, &QAction::triggered, Fit,
                     [Fit] { RunCommand([Fit] { Fit->ShowWindow(); }); });
    QObject::connect(Fit, &TFitWindow::InputChosen, Main, IntoInputField);

    // Listening: one player, so one run sounds at a time. The main window's command draws the run it
    // plays, so that what is heard is seen, and the player's words stand under that graph.
    TRunPlayer* Player = W.Player.get();
    QObject::connect(Graph, &TfZRVG::ListenRequested, Player,
                     [Player](const TModelParameters& Parameters, const TTrajectory& Run) {
                         Player->Play(Parameters, Run);
                     });
    QObject::connect(Main, &TfZRV::ListenRequested, Player,
                     [Graph, Player](const TModelParameters& Parameters, const TTrajectory& Run) {
                         Graph->ShowRun(Parameters, Run);
                         Player->Play(Parameters, Run);
                     });
    QObject::connect(Graph, &TfZRVG::StopListeningRequested, Player, &TRunPlayer::Stop);
    QObject::connect(Main, &TfZRV::StopListeningRequested, Player, &TRunPlayer::Stop);
    QObject::connect(Player, &TRunPlayer::PlayingChanged, Graph, &TfZRVG::ShowListening);
    QObject::connect(Player, &TRunPlayer::PlayingChanged, Main, &TfZRV::ShowListening);
    QObject::connect(Player, &TRunPlayer::Message, Graph, &TfZRVG::ShowSoundMessage);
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
    ResetProgramLook();
    Windows = std::make_unique<TApplicationWindows>();
    fZRV = Windows->Main.get();
    fZRVG = Windows->Graph.get();
    fZRVS = Windows->Samples.get();
    fZRVH = Windows->Help.get();
    fPhaseWindow = Windows->Phase.get();
    fExploreWindow = Windows->Explore.get();
    fSweepWindow = Windows->Sweep.get();
    fChanceWindow = Windows->Chance.get();
    fAccuracyWindow = Windows->Accuracy.get();
    fFitWindow = Windows->Fit.get();
    fTableWindow = Windows->Table.get();
    LessonState = &Windows->Lesson;
    RunPlayer = Windows->Player.get();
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
    ResetProgramLook();
    fZRV = nullptr;
    fZRVG = nullptr;
    fZRVS = nullptr;
    fZRVH = nullptr;
    fPhaseWindow = nullptr;
    fExploreWindow = nullptr;
    fSweepWindow = nullptr;
    fChanceWindow = nullptr;
    fAccuracyWindow = nullptr;
    fFitWindow = nullptr;
    fTableWindow = nullptr;
    LessonState = nullptr;
    RunPlayer = nullptr;
    // The members go in reverse order: first the windows whose computations report to them.
    Windows.reset();
}
