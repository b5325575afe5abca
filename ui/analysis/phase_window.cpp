// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/phase_window.h"

#include "plot/observation_plot.h"

#include "frame/announcer.h"
#include "frame/button_keys.h"
#include "frame/error_report.h"
#include "frame/mirror.h"
#include "frame/model_texts.h"
#include "frame/screen_fit.h"
#include "model/graph_texts.h"
#include "model/parameter_input.h"
#include "model/picture_description.h"
#include "model/run_reading.h"
#include "plot/locale_number_text.h"
#include "plot/plot_colours.h"

#include <QLocale>

// Shows one run as orbits in a picture with text lines about it, and measures on a background job
// how far the run is from an accurate solution. DrawRun stores copies of the run and sets the zoom
// areas, then ShowHeldRun draws and describes the stored copy, so that zooming, a change of
// language and the export commands work without being given the run again. An empty Run.T means
// that no run is held. The drift line decides whether there is a comparison, so it has to be set
// before CompareWithAccurate runs; the result comes back through TakeMail.
TPhaseWindow::TPhaseWindow(QWidget* Parent) : TAnalysisWindow("fPhaseWindow", Parent) {
    setupUi(this);
    // Beside the graph window, offset so that both title bars stay in reach.
    move(151, 40);
    resize(1162, 712);
    for (QLabel* Line : {stReadout, stDrift, stAccuracy}) {
        // The lines name the species as typed: a name that looks like markup is shown as text.
        Line->setTextFormat(Qt::PlainText);
        QFont Font = Line->font();
        Font.setPixelSize(TitleLinePixelSize);
        Line->setFont(Font);
    }
    UseJob(Job);
    // There is no Cancel button and no text for a cancelled job here: Cancelled() empties the
    // accuracy line instead.
    UseCancelAndClose(nullptr, btClose, nullptr);
    KeepOnScreen(this);
    connect(imPhase, &TPictureFrame::CursorMoved, this, &TPhaseWindow::ReadCursor);
    connect(imPhase, &TPictureFrame::CursorLeft, this, &TPhaseWindow::ClearCursor);
    // Before FormCreate, which adds the zoom reset: the reset then comes after the copy, save and
    // print commands.
    CreatePictureCommands();
    RetranslateUi();
    FormCreate();
    PlaceForDirection(this, imPhase->parentWidget());
}

void TPhaseWindow::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LayoutDirectionChange) {
        PlaceForDirection(this, imPhase->parentWidget());
    }
    TAnalysisWindow::changeEvent(Event);
}

void TPhaseWindow::RetranslateUi() {
    retranslateUi(this);
    imPhase->setAccessibleName(tr("Phase plane of the run"));
    stCursor->setAccessibleName(tr("Values under the cursor"));
}

// Showing the held run again renews its texts and also starts its comparison anew. Without a run
// there is nothing to renew.
void TPhaseWindow::ShowAgain() {
    if (!Run.T.empty()) {
        ShowHeldRun();
    }
}

void TPhaseWindow::FormCreate() {
    // The size is taken once; the panels, the drawing and the exported picture are all laid out
    // from it.
    ImageWidth = imPhase->width();
    ImageHeight = imPhase->height();
    imPhase->SetPictureSize(QSize(ImageWidth, ImageHeight));
    // The rectangle is empty for now: the panels depend on the run, so DrawRun sets the real
    // areas.
    mResetZoom = imPhase->EnableZoom(QRect());
    imPhase->SetZoomReach(PhaseZoomReach);
    imPhase->AddDescribeCommand();
    // The ring and the cursor text belong to the view before the change, so they are cleared once
    // the picture is redrawn.
    connect(imPhase, &TPictureFrame::ViewChanged, this, [this] {
        imPhase->DrawPicture([this](QPainter& Painter) { DrawPicture(Painter); });
        ClearCursor();
        DescribeShown();
    });
}

namespace {

// The part of a panel that zooms: from its left to its right edge and from its top to its bottom
// edge, as the values map onto it.
QRect ZoomAreaOf(const QRect& Plot) {
    // QRect::right() is left + width - 1, so this is one less than the plot's width and height: a
    // plot from 10 with width 100 has its right edge at 109 and gives 99, the distance between the
    // edge pixels.
    return QRect(Plot.topLeft(), QSize(Plot.right() - Plot.left(), Plot.bottom() - Plot.top()));
}

} // namespace

void TPhaseWindow::DrawRun(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                           const std::vector<TKeptRun>& Kept) {
    RunParameters = Parameters;
    Run = Trajectory;
    KeptRuns = Kept;
    // A new run is shown whole, each of its panels zooming on its own.
    std::vector<QRect> Areas;
    // The areas are added in the order of the panels. ReadCursor and DescribeShown rely on it when
    // they pair View(i) with Panels[i].
    for (const TPhasePanel& Panel : PhasePanels(RunParameters, Run, ImageWidth, ImageHeight, KeptRuns)) {
        Areas.push_back(ZoomAreaOf(Panel.Plot));
    }
    imPhase->SetZoomAreas(Areas);
    ShowHeldRun();
}

void TPhaseWindow::ShowHeldRun() {
    // Before the drawing, because DrawPicture hands Readout to the phase plot.
    Readout = AnalyseRun(RunParameters);
    imPhase->DrawPicture([this](QPainter& Painter) { DrawPicture(Painter); });
    ClearCursor();
    const TTranslate Translate = ModelTranslation();
    stReadout->setText(
        QString::fromStdString(PhaseReadoutLine(RunParameters, Run, LocaleDecimalSeparator(), Translate)));
    stDrift->setText(DriftText(RunParameters, Run));
    // Reads the text of stDrift to see whether a comparison is wanted, so the drift line must
    // already be that of this run.
    CompareWithAccurate();
    DescribeShown();
}

void TPhaseWindow::DescribeShown() {
    // Each panel's orbit, as far as the panel shows it, then what the equations predict. The left
    // panel is species 2 against species 1, the right one species 3 against 2.
    const std::vector<TPhasePanel> Panels = ShownPanels();
    QString Description;
    // Panel i shows species i + 1 against species i, counted from 0: panel 0 takes 0 and 1, panel
    // 1 takes 1 and 2. The limit of two keeps Up within the three species.
    for (std::size_t i = 0; i < Panels.size() && i < 2; ++i) {
        const std::size_t Across = i, Up = i + 1;
        if (!TakesPart(RunParameters, Across) || !TakesPart(RunParameters, Up)) {
            continue;
        }
        const TPhasePanel& P = Panels[i];
        const TValueBox Box{P.XMinimum, P.XMaximum, P.YMinimum, P.YMaximum};
        Description += QString::fromStdString(PhaseDescription(RunParameters, Run, Across, Up,
                                                               LocaleDecimalSeparator(), ModelTranslation(),
                                                               imPhase->View(i).IsWhole() ? nullptr : &Box)) +
                       QLatin1Char(' ');
    }
    UpdateDescription(imPhase, Description + stReadout->text());
}

void TPhaseWindow::ReadCursor(const QPoint& Position) {
    const std::vector<TPhasePanel> Panels = ShownPanels();
    // With no run held the loop does not start, and the cursor is cleared below.
    for (std::size_t i = 0; i < Panels.size() && !Run.T.empty(); ++i) {
        const QRect& R = Panels[i].Plot;
        // A panel one pixel wide has its left and right edge on the same pixel, so there is no
        // distance to map a position onto.
        if (!R.contains(Position) || R.width() < 2 || R.height() < 2) {
            continue;
        }
        // The left panel is species 2 against species 1, the right one species 3 against 2.
        const TSimulationValues& X = i == 0 ? Run.N : Run.P;
        const TSimulationValues& Y = i == 0 ? Run.P : Run.Q;
        const TPhaseValue At = PhaseValueAt(Panels[i], Position);
        std::optional<std::size_t> Sample;
        if (imPhase->View(i).IsWhole()) {
            Sample = NearestOrbitPoint(X, Y, At.X, At.Y, At.XUnit, At.YUnit);
        } else {
            // Zoomed, only the points the panel shows can be pointed at.
            const TPhasePanel& P = Panels[i];
            Sample = NearestOrbitPointWithin(X, Y, At.X, At.Y, At.XUnit, At.YUnit,
                                             {P.XMinimum, P.XMaximum, P.YMinimum, P.YMaximum});
        }
        if (!Sample) {
            break;
        }
        // The ring goes to the sample found, not to the cursor, and the text reads the same
        // sample, so the two agree.
        imPhase->CursorMark().ShowRing(PhasePixel(Panels[i], X[*Sample], Y[*Sample]));
        stCursor->setText(CursorRichText(RunParameters, Run, *Sample));
        return;
    }
    ClearCursor();
}

void TPhaseWindow::ClearCursor() {
    imPhase->CursorMark().Clear();
    stCursor->clear();
}

// The observations take part in the panels' ranges, and the views then narrow them. Cursor and
// description both start from here, so they must be given the same run, counts and views as
// DrawPicture.
std::vector<TPhasePanel> TPhaseWindow::ShownPanels() const {
    return PhasePanelsInView(PhasePanels(RunParameters, Run, ImageWidth, ImageHeight, KeptRuns,
                                         Observations ? &*Observations : nullptr),
                             imPhase->AreaViews());
}

void TPhaseWindow::DrawPicture(QPainter& Painter) const {
    const QSize Size(ImageWidth, ImageHeight);
    DrawPhasePlaneInView(Painter, Size, RunParameters, Run, Readout, KeptRuns, imPhase->AreaViews(), nullptr,
                         Observations ? &*Observations : nullptr);
    if (Observations) {
        DrawObservedOrbitsInView(Painter, Size, RunParameters, Run, KeptRuns, *Observations,
                                 imPhase->AreaViews());
    }
}

void TPhaseWindow::SetObservations(const std::optional<TObservations>& Given) {
    Observations = Given;
    // Without a run the counts are only stored; the next run drawn takes them up.
    if (!Run.T.empty()) {
        // The counts change the panels' whole ranges: they are shown whole again.
        imPhase->ResetView(false);
        imPhase->DrawPicture([this](QPainter& Painter) { DrawPicture(Painter); });
        DescribeShown();
    }
}

TTitledPicture TPhaseWindow::TitledPicture() const {
    return {stReadout->text(), stDrift->text(), QSize(ImageWidth, ImageHeight),
            [this](QPainter& Painter) { DrawPicture(Painter); }};
}

void TPhaseWindow::CreatePictureCommands() {
    mCopyPicture = imPhase->AddCopyCommand();
    mSavePicture = imPhase->AddPngCommand(QStringLiteral("phase-plane"));
    mSaveSvg = imPhase->AddSvgCommand(QStringLiteral("phase-plane"));
    mSavePdf = imPhase->AddPdfCommand(QStringLiteral("phase-plane"));
    mPrint = imPhase->AddPrintCommand();
    imPhase->SetTitledPicture([this] { return TitledPicture(); });
}

void TPhaseWindow::ShowRun(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                           const std::vector<TKeptRun>& Kept) {
    DrawRun(Parameters, Trajectory, Kept);
    ShowInFront();
}

void TPhaseWindow::FollowRun(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                             const std::vector<TKeptRun>& Kept) {
    // A hidden window skips the drawing and also the accurate solution, which DrawRun would start.
    if (isVisible()) {
        DrawRun(Parameters, Trajectory, Kept);
    }
}

QString DriftText(const TModelParameters& Parameters, const TTrajectory& Run) {
    const TRunDrift Drift = RunDrift(Parameters, Run);
    switch (Drift.Kind) {
    // The value is a difference of two products: with a·g = 6 and b·f = 4 the sum changes by 2 per
    // year, and with equal products it stays constant.
    case TDriftKind::ChainRate:
        // The chain keeps no quantity constant unless it is balanced; its rate of change says why.
        return QCoreApplication::translate("TPhaseWindow",
                                           "In the exact equations g·ln N + b·ln Q changes at the rate "
                                           "a·g − b·f = %1 per year.")
            .arg(QString::fromStdString(PlainNumber(Drift.Value, LocaleDecimalSeparator())));
    case TDriftKind::CycleUndefined:
        return QCoreApplication::translate("TPhaseWindow",
                                           "A species has died out, so the quantity V = d·N − c·ln N + b·P "
                                           "− a·ln P is not defined at the end of the run.");
    case TDriftKind::CycleDrift: {
        // The number brings its own minus sign, so only a rise needs one added: 1.234 is shown as
        // +1.23 %, with three significant digits.
        const QString Sign = Drift.Value > 0 ? QStringLiteral("+") : QString();
        return QCoreApplication::translate("TPhaseWindow",
                                           "The Euler method has moved the orbit: V = d·N − c·ln N + b·P "
                                           "− a·ln P changed by %1% from the first sample to the last.")
            .arg(Sign + QLocale().toString(Drift.Value, 'g', 3));
    }
    case TDriftKind::None:
        break;
    }
    // An empty text also tells CompareWithAccurate that this run gets no accuracy line.
    return {};
}

void TPhaseWindow::CompareWithAccurate() {
    if (stDrift->text().isEmpty() || Run.T.empty()) {
        // A comparison of the run shown before may still be computing; it must not fill the line
        // of this one.
        Job.Cancel();
        stAccuracy->clear();
        return;
    }
    stAccuracy->setText(tr("Comparing the run with an accurate solution..."));
    // The worker gets its own copies, because the window may take another run while it computes.
    Job.Start([Parameters = RunParameters, Euler = Run](TProgressJob<TComparison>::TWork& Work) {
        TAccuracyControl Control;
        Control.Cancel = &Work.CancelFlag();
        TTrajectory Accurate;
        const TAccuracyOutcome Outcome = ComputeAccurateRun(Parameters, Accurate, Control);
        // A cancelled solution posts nothing. One that left the range of numbers is still
        // compared, and its outcome goes along so that AccuracyText can limit the claim.
        if (Outcome != TAccuracyOutcome::Cancelled) {
            TRunDifference Difference = CompareRuns(Euler, Accurate);
            // The line needs only the largest differences, not the series.
            for (TSpeciesDifference& Species : Difference.Species) {
                Species.Relative.clear();
            }
            Difference.T.clear();
            PostResult(Work, TComparison{std::move(Difference), Outcome});
        }
    });
}

void TPhaseWindow::TakeMail(TProgressMail<TComparison>&& Mail) {
    // Mail without a result changes nothing. RunParameters fits the result because each run shown
    // starts the comparison afresh or cancels it.
    if (Mail.Result) {
        stAccuracy->setText(AccuracyText(RunParameters, Mail.Result->Difference, Mail.Result->Outcome));
    }
}

void TPhaseWindow::Cancelled() {
    // Otherwise the line would go on saying that the run is being compared.
    stAccuracy->clear();
}

QString AccuracyText(const TModelParameters& Parameters, const TRunDifference& Difference,
                     TAccuracyOutcome Outcome) {
    std::optional<std::size_t> Worst;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        // Only a larger difference replaces the one found, so the first species wins a tie: 2, 5
        // and 5 per cent give the second. With no species present the text stays empty.
        if (Difference.Species[s].Present &&
            (!Worst || Difference.Species[s].Percent > Difference.Species[*Worst].Percent)) {
            Worst = s;
        }
    }
    if (!Worst) {
        return {};
    }
    const TSpeciesDifference& Species = Difference.Species[*Worst];
    const char* const Levels[] = {DefaultName1, DefaultName2, DefaultName3};
    const std::string& Name = NameOf(Parameters, *Worst);
    const QString Percent = QLocale().toString(Species.Percent, 'g', 3);
    // A species without a typed name is shown by the default name for its level, translated.
    const QString Shown = Name.empty() ? ModelText(Levels[*Worst]) : QString::fromStdString(Name);
    const QString Year = QLocale().toString(Species.Time, 'f', 2);
    if (Outcome == TAccuracyOutcome::OutOfRange) {
        return TPhaseWindow::tr(
                   "Beside an accurate solution the run differs by at most %1 % of a species' largest "
                   "population (%2, at year %3), as far as the accurate solution stays within the "
                   "computer's numbers.")
            .arg(Percent, Shown, Year);
    }
    // The three texts go in with one call: a species name that itself contains %1 or %3 is then
    // not taken for a place to fill.
    return TPhaseWindow::tr(
               "Beside an accurate solution the run differs by at most %1 % of a species' largest "
               "population (%2, at year %3).")
        .arg(Percent, Shown, Year);
}
