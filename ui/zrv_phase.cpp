// SPDX-License-Identifier: GPL-3.0-or-later
#include "zrv_phase.h"

#include "button_keys.h"
#include "error_report.h"
#include "model/graph_texts.h"
#include "plot/locale_number_text.h"
#include "plot/phase_plot.h"
#include "plot/plot_colours.h"
#include "plot_commands.h"
#include "screen_fit.h"

#include <QLocale>

#include <cmath>
#include <optional>

// Shows a run as a phase plane with two lines of text, and copies, saves or prints that picture.
// DrawRun stores the run and its analysis in members, paints them into the bitmap Picture, and
// then fills the text lines. Copy and PNG export reuse that bitmap, while SVG, PDF and printing
// repaint through DrawPicture from the same members. Those members must therefore keep describing
// the run on screen.
TfZRVP* fZRVP = nullptr;

namespace {

// The equilibrium's numbers after the formulas of the readout.
QString EquilibriumValues(const TPhaseReadout& Readout) {
    // Rates near the smallest doubles put the equilibrium beyond any number worth showing.
    const auto Finite = [](const std::optional<double>& Value) { return !Value || std::isfinite(*Value); };
    // An absent value passes this test, so only a present infinity or NaN suppresses the text.
    if (!Finite(Readout.NStar) || !Finite(Readout.PStar)) {
        return {};
    }
    if (Readout.NStar && Readout.PStar) {
        return QStringLiteral(" (N* = %1, P* = %2)")
            .arg(LocaleNumberText(*Readout.NStar), LocaleNumberText(*Readout.PStar));
    }
    // P* can stand alone, but N* without P* falls through to the empty string.
    if (Readout.PStar) {
        return QStringLiteral(" (P* = %1)").arg(LocaleNumberText(*Readout.PStar));
    }
    return {};
}

} // namespace

TfZRVP::TfZRVP(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    // This has to come first, because the lines below use the widgets it creates.
    setupUi(this);
    setObjectName(QStringLiteral("fZRVP"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Qt leaves this window out when it decides whether the last window has closed, so leaving it
    // open does not keep the application running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Beside the graph window, offset so that both title bars stay in reach.
    move(151, 40);
    resize(1162, 712);
    for (QLabel* Line : {stReadout, stDrift}) {
        QFont Font = Line->font();
        Font.setPixelSize(17);
        Line->setFont(Font);
    }
    ConnectCommand(btClose, &QPushButton::clicked, this, &TfZRVP::btCloseClick);
    CloseOnEscape(this, btClose);
    KeepOnScreen(this);
    imPhase->setAccessibleName(QStringLiteral("Phase plane of the run"));
    CreatePictureCommands();
    FormCreate();
}

void TfZRVP::FormCreate() {
    // The size is read once, here; DrawRun, DrawPicture and TitledPicture all reuse it, so the
    // bitmap and the exports share one coordinate area.
    ImageWidth = imPhase->width();
    ImageHeight = imPhase->height();
    Picture = PictureImage(QSize(ImageWidth, ImageHeight), devicePixelRatioF());
    imPhase->setPixmap(QPixmap::fromImage(Picture));
}

void TfZRVP::btCloseClick() {
    close();
}

void TfZRVP::DrawRun(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                     const std::vector<TKeptRun>& Kept) {
    RunParameters = Parameters;
    Run = Trajectory;
    KeptRuns = Kept;
    // DrawPicture and the readout line below both use this result, so it must be refreshed before
    // either.
    Readout = AnalyseRun(RunParameters);
    // At the ratio of the screen the window is on now, so the bitmap stays sharp there.
    Picture = PictureImage(QSize(ImageWidth, ImageHeight), devicePixelRatioF());
    {
        // The inner block destroys the painter, which ends painting before Picture is converted to
        // a pixmap.
        QPainter Painter(&Picture);
        DrawPicture(Painter);
    }
    imPhase->setPixmap(QPixmap::fromImage(Picture));
    // The values go between the analysis text and the full stop, as in "text (P* = 5)."; when
    // EquilibriumValues returns nothing, the full stop follows the text directly.
    stReadout->setText(QString::fromStdString(Readout.Text) + EquilibriumValues(Readout) + QLatin1Char('.'));
    stDrift->setText(DriftText(RunParameters, Run));
    // This reuses the text of stReadout, so it has to follow the setText call above.
    imPhase->setAccessibleDescription(
        QString::fromStdString(RunSummary(RunParameters, Run, LocaleDecimalSeparator())) + QLatin1Char(' ') +
        stReadout->text());
}

void TfZRVP::DrawPicture(QPainter& Painter) const {
    DrawPhasePlane(Painter, QSize(ImageWidth, ImageHeight), RunParameters, Run, Readout, KeptRuns);
}

TTitledPicture TfZRVP::TitledPicture() const {
    // The lambda captures this, not a copy of the run: it must be called while the window exists,
    // and it paints whatever run is stored at that moment.
    return {stReadout->text(), stDrift->text(), QSize(ImageWidth, ImageHeight),
            [this](QPainter& Painter) { DrawPicture(Painter); }};
}

void TfZRVP::CreatePictureCommands() {
    const auto Command = [this](const QString& Caption, const QKeySequence& Shortcut,
                                void (TfZRVP::*Handler)()) {
        return AddContextCommand(this, imPhase, Caption, Shortcut, Handler);
    };
    mCopyPicture = Command(QStringLiteral("Copy picture"), QKeySequence(Qt::CTRL | Qt::Key_C),
                           &TfZRVP::mCopyPictureClick);
    mSavePicture = Command(QStringLiteral("Save picture as PNG..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                           &TfZRVP::mSavePictureClick);
    // An empty key sequence leaves this command without a shortcut.
    mSaveSvg = Command(QStringLiteral("Save picture as SVG..."), QKeySequence(), &TfZRVP::mSaveSvgClick);
    mSavePdf = Command(QStringLiteral("Save picture as PDF..."), QKeySequence(), &TfZRVP::mSavePdfClick);
    mPrint = Command(QStringLiteral("Print..."), QKeySequence(Qt::CTRL | Qt::Key_P), &TfZRVP::mPrintClick);
}

void TfZRVP::mCopyPictureClick() {
    CopyPicture(Picture);
}

void TfZRVP::mSavePictureClick() {
    SavePictureAsPng(Picture, QStringLiteral("phase-plane"));
}

void TfZRVP::mSaveSvgClick() {
    SavePictureAsSvg(TitledPicture(), QStringLiteral("phase-plane"));
}

void TfZRVP::mSavePdfClick() {
    SavePictureAsPdf(TitledPicture(), QStringLiteral("phase-plane"));
}

void TfZRVP::mPrintClick() {
    PrintPicture(TitledPicture());
}

void TfZRVP::ShowRun(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                     const std::vector<TKeptRun>& Kept) {
    // Drawing comes before show, so a hidden window opens with the new run already in place.
    DrawRun(Parameters, Trajectory, Kept);
    show();
    raise();
    activateWindow();
}

QString DriftText(const TModelParameters& Parameters, const TTrajectory& Run) {
    const TRunDrift Drift = RunDrift(Parameters, Run);
    switch (Drift.Kind) {
    case TDriftKind::ChainRate:
        // The chain keeps no quantity constant unless it is balanced; its rate of change says why.
        return QStringLiteral("In the exact equations g\u00b7ln N + b\u00b7ln Q changes at the rate "
                              "a\u00b7g \u2212 b\u00b7f = %1 per year.")
            .arg(LocaleNumberText(Drift.Value));
    case TDriftKind::CycleUndefined:
        return QStringLiteral(
            "A species has died out, so the quantity V = d\u00b7N \u2212 c\u00b7ln N + b\u00b7P "
            "\u2212 a\u00b7ln P is not defined at the end of the run.");
    case TDriftKind::CycleDrift: {
        // Only a positive change needs a sign added, since a negative number brings its own minus:
        // 1.234 gives "+1.23" with a point as decimal separator, and 0 stays "0".
        const QString Sign = Drift.Value > 0 ? QStringLiteral("+") : QString();
        return QStringLiteral(
                   "The Euler method has moved the orbit: V = d\u00b7N \u2212 c\u00b7ln N + b\u00b7P "
                   "\u2212 a\u00b7ln P changed by %1% from the first sample to the last.")
            .arg(Sign + QLocale().toString(Drift.Value, 'g', 3));
    }
    case TDriftKind::None:
        // Leads to the empty string below, which makes DrawRun clear any drift line left from the
        // previous run.
        break;
    }
    return {};
}
