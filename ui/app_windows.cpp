// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_windows.h"

#include "analysis/zrv_explore.h"
#include "analysis/zrv_fit.h"
#include "analysis/zrv_phase.h"
#include "analysis/zrv_sweep.h"
#include "frame/error_report.h"
#include "model/run_export.h"
#include "plot/locale_number_text.h"
#include "windows/zrv_graph.h"
#include "windows/zrv_help.h"
#include "windows/zrv_main.h"
#include "windows/zrv_samples.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLineEdit>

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

// The observations live in the graph window, which draws them; the main window's menu and the fit
// window reach them through what is connected here.
void ConnectObservations() {
    fZRVG->SetSpeciesNamesSource([] {
        std::array<std::string, SpeciesCount> Names;
        const TInputField Fields[SpeciesCount] = {TInputField::Name1, TInputField::Name2, TInputField::Name3};
        for (std::size_t s = 0; s < SpeciesCount; ++s) {
            Names[s] = fZRV->InputEdit(Fields[s])->text().trimmed().toStdString();
        }
        return Names;
    });
    fZRVG->SetFitCommand([] { fZRVF->ShowFit(); });
    QObject::connect(fZRVG, &TfZRVG::ObservationsChanged, fZRVF, [] {
        fZRVF->SetObservations(fZRVG->ShownObservations(), fZRVG->ObservationsName());
        fZRVP->SetObservations(fZRVG->ShownObservations());
    });
    // From the main window, the observations are drawn at once over a Graph of its inputs.
    QObject::connect(fZRV->mAnalysisOpenObservations, &QAction::triggered, fZRVG, [] {
        RunCommand([] {
            if (fZRVG->OpenObservations()) {
                fZRV->btGraph->click();
            }
        });
    });
    QObject::connect(fZRV->mAnalysisCloseObservations, &QAction::triggered, fZRVG,
                     [] { RunCommand([] { fZRVG->CloseObservations(); }); });
    QObject::connect(fZRV->mAnalysisFit, &QAction::triggered, fZRVF,
                     [] { RunCommand([] { fZRVF->ShowFit(); }); });
    fZRVF->SetInputsSource([]() -> std::optional<TModelParameters> {
        if (!fZRV->ReadParameters().isEmpty()) {
            return std::nullopt;
        }
        return fZRV->CurrentParameters();
    });
    // Into the input fields only, nothing starts; each value in the shortest text that reads back
    // as the same number, so Graph then draws the very run the fit found.
    fZRVF->SetUseValues([](const TModelParameters& Fitted) {
        const TInputField Fields[FitInputCount] = {
            TInputField::N0, TInputField::P0, TInputField::Q0, TInputField::A, TInputField::B,
            TInputField::C,  TInputField::D,  TInputField::E,  TInputField::F, TInputField::G};
        for (std::size_t i = 0; i < FitInputCount; ++i) {
            QString Text = QString::fromStdString(ExactNumberText(FitInputValue(Fitted, i)));
            fZRV->InputEdit(Fields[i])->setText(
                Text.replace(QLatin1Char('.'), QLatin1Char(LocaleDecimalSeparator())));
        }
    });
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
    fZRVF = new TfZRVF();
    ConnectObservations();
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
    delete fZRVF;
    fZRVF = nullptr;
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
