// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/accuracy_window.h"

#include "frame/button_keys.h"
#include "frame/error_report.h"
#include "frame/model_texts.h"
#include "frame/screen_fit.h"
#include "model/parameter_input.h"
#include "model/run_export.h"
#include "plot/accuracy_plot.h"
#include "plot/locale_number_text.h"
#include "plot/zoomed_plot.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The picture's size in pixels. The constructor hands it to imAccuracy, and the panels and the
// drawing take it back from PictureSize(), so a change here reaches them too.
constexpr int PictureWidth = 1000, PictureHeight = 560;

// The caption of EulerSteps[Index], its numbers in the locale's digits as every other count.
QString StepCaption(std::size_t Index) {
    // The combo box's rows stand in the order of EulerSteps, with index 0 as the program's own
    // step. The factor in the other captions is an integer quotient: if the program took 1000
    // steps a year and this step 100, it would read 10 times.
    const QLocale Locale;
    const std::int32_t Steps = StepsPerYear(EulerSteps[Index]);
    if (Index == 0) {
        return TAccuracyWindow::tr("The program's own: %1 steps a year").arg(Locale.toString(Steps));
    }
    return TAccuracyWindow::tr("%1 times coarser: %2 steps a year")
        .arg(Locale.toString(StepsPerYear(EulerSteps[0]) / Steps), Locale.toString(Steps));
}

// The runs of two parameter sets are the same when their numbers are.
bool SameRun(const TModelParameters& x, const TModelParameters& y) {
    // Exact comparison, without a tolerance: the smallest change of an input makes another run.
    // The species' names are left out, so renaming a species still lets Start reuse the accurate
    // solution. Years counts, as a longer run needs more samples than the one at hand.
    return x.N0 == y.N0 && x.P0 == y.P0 && x.Q0 == y.Q0 && x.A == y.A && x.B == y.B && x.C == y.C &&
           x.D == y.D && x.E == y.E && x.F == y.F && x.G == y.G && x.Years == y.Years;
}

// Takes the user's name for the species as typed; an empty one falls back to the default name of
// that level, passed through ModelText.
QString SpeciesName(const TModelParameters& Parameters, std::size_t Species) {
    const std::string& Name = NameOf(Parameters, Species);
    if (!Name.empty()) {
        return QString::fromStdString(Name);
    }
    const char* const Levels[] = {DefaultName1, DefaultName2, DefaultName3};
    return ModelText(Levels[Species]);
}

// Three significant digits in the locale's style, so 0.012345 becomes 0.0123 where the decimal
// separator is a point.
QString Number(double Value) {
    return QLocale().toString(Value, 'g', 3);
}

// The first sample at which a run holds a population that is no longer a number, if any.
std::optional<double> LeavesRangeAt(const TTrajectory& Run) {
    for (std::size_t k = 0; k < Run.T.size(); ++k) {
        if (!std::isfinite(Run.N[k]) || !std::isfinite(Run.P[k]) || !std::isfinite(Run.Q[k])) {
            return Run.T[k];
        }
    }
    return std::nullopt;
}

} // namespace

// Builds the widgets first, then the layout, the texts and last the commands and signals.
// RetranslateUi reaches every label and button, lbStep included, so it has to come after
// AddLabelled has made that label.
TAccuracyWindow::TAccuracyWindow(QWidget* Parent) : TAnalysisWindow("fAccuracyWindow", Parent) {
    move(140, 50);

    coStep = new QComboBox(this);
    coStep->setObjectName(QStringLiteral("coStep"));
    // As wide as the longest step in the language in place, not only in that of the opening.
    coStep->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (std::size_t i = 0; i < EulerStepCount; ++i) {
        coStep->addItem(StepCaption(i));
    }
    btCancel = new QPushButton(this);
    btClose = new QPushButton(this);
    MakeProgressBar();
    MakeStatusLine();
    stOrder = new QLabel(this);
    stOrder->setWordWrap(true);
    imAccuracy = new TPictureFrame(this);
    imAccuracy->SetPictureSize(QSize(PictureWidth, PictureHeight));
    tbLargest = new QTableWidget(0, 4, this);
    tbLargest->setObjectName(QStringLiteral("tbLargest"));
    tbLargest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbLargest->verticalHeader()->hide();
    tbLargest->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Room for the header and one row for each possible species, with 4 pixels to spare. The
    // vertical header is hidden, but its default section size is still the height of a row.
    tbLargest->setFixedHeight(
        tbLargest->horizontalHeader()->sizeHint().height() +
        static_cast<int>(SpeciesCount) * tbLargest->verticalHeader()->defaultSectionSize() + 4);

    auto* Commands = new QHBoxLayout;
    lbStep = AddLabelled(Commands, coStep);
    Commands->addWidget(btCancel);
    Commands->addWidget(pbProgress, 1);
    Commands->addWidget(btClose);
    // On one panel of the window, as the other windows' controls are, so that a small screen can put
    // the panel into a scroll area.
    auto* Panel = new QWidget(this);
    auto* Layout = new QVBoxLayout(Panel);
    Layout->addLayout(Commands);
    Layout->addWidget(stStatus);
    Layout->addWidget(imAccuracy);
    Layout->addWidget(stOrder);
    Layout->addWidget(tbLargest);
    RetranslateUi();
    UseContent(Panel);

    mCopyPicture = imAccuracy->AddCopyCommand();
    mSavePicture = imAccuracy->AddPngCommand(QStringLiteral("accuracy"));
    mExportData = imAccuracy->AddCsvCommand(
        [this]() -> std::optional<std::string> {
            // Without a result there is nothing to export, and nullopt says so.
            if (!Shown) {
                return std::nullopt;
            }
            // The rows of the period the picture shows.
            const double Years = ShownInputs.Years;
            // The view's Left and Right are fractions of the run, so they are multiplied by its
            // years: 0.25 and 0.5 of a 40-year run export the years 10 to 20.
            return AccuracyAsCsvBetween(ShownInputs, StepsPerYear(Shown->Step), Shown->Euler, Shown->Accurate,
                                        imAccuracy->View().Left * Years, imAccuracy->View().Right * Years);
        },
        QStringLiteral("accuracy.csv"));
    mSaveSvg = imAccuracy->AddSvgCommand(QStringLiteral("accuracy"));
    mSavePdf = imAccuracy->AddPdfCommand(QStringLiteral("accuracy"));
    mPrint = imAccuracy->AddPrintCommand();
    imAccuracy->SetTitledPicture([this] { return TitledPicture(); });
    // The zoom reaches the curves' scale; the period it shows is that of both panels, and the lower
    // panel zooms and pans it too.
    const TAccuracyPanels Panels = AccuracyPanels(imAccuracy->PictureSize(), TAccuracyResult());
    // These areas are laid out for an empty result, as none has been computed yet; TakeMail
    // replaces them with those of each result that arrives.
    mResetZoom = imAccuracy->EnableZoom(ZoomAreaOf(Panels.Curves));
    imAccuracy->SetPeriodAreas({ZoomAreaOf(Panels.Difference)});
    connect(imAccuracy, &TPictureFrame::ViewChanged, this, [this] {
        if (Shown) {
            DrawResult();
        }
    });

    // Connected after the steps were added, because the first addItem moves the current index from
    // -1 to 0 and would otherwise already call coStepChange.
    connect(coStep, &QComboBox::currentIndexChanged, this,
            [this] { RunCommand([this] { coStepChange(); }); });
    UseJob(Job);
    UseCancelAndClose(btCancel, btClose, QT_TR_NOOP("Cancelled."));
    PressOnReturn(btCancel);
    PressOnReturn(btClose);
    ShowIdle("");
    KeepOnScreen(this);
}

TEulerStep TAccuracyWindow::ChosenStep() const {
    // An index of -1, which a combo box has when nothing is chosen, is taken as 0, the program's
    // own step.
    return EulerSteps[static_cast<std::size_t>(std::max(coStep->currentIndex(), 0))];
}

// Inputs that cannot be read leave the window as it was: it is neither brought to the front nor
// given a new run.
void TAccuracyWindow::ShowWindow() {
    const std::optional<TModelParameters> Parameters = ReadInputs();
    if (!Parameters) {
        return;
    }
    ShowInFront();
    Start(*Parameters, ChosenStep());
}

void TAccuracyWindow::coStepChange() {
    // A step chosen before the first run waits for it.
    if (Job.Busy() || Shown) {
        Start(Inputs, ChosenStep());
    }
}

// Begins a computation, after looking for parts of it that are already at hand. The accurate
// solution does not depend on Euler's step, so choosing another step for the same inputs needs
// only Euler's run anew. A result that ended out of range is not reused.
void TAccuracyWindow::Start(const TModelParameters& Parameters, TEulerStep Step) {
    std::optional<TTrajectory> Accurate;
    if (Shown && Shown->Outcome == TAccuracyOutcome::Complete && SameRun(ShownInputs, Parameters)) {
        // Copied rather than moved: Shown stays on the screen, and can be exported, until the next
        // result replaces it.
        Accurate = Shown->Accurate;
    }
    // The main window's run of these inputs, where it keeps one, is Euler's run at the program's step.
    std::optional<TTrajectory> Euler;
    if (Step == TEulerStep::Program && Lesson != nullptr) {
        if (const TTrajectory* Kept = Lesson->KeptRunOf(Parameters)) {
            // A copy as well, so that the job does not depend on how long the main window keeps
            // its run.
            Euler = *Kept;
        }
    }
    Inputs = Parameters;
    pbProgress->setValue(0);
    // Whether the solution is reused is captured as a value here, before Accurate is moved into
    // the job below.
    SetStatus([Reused = Accurate.has_value(), Years = Parameters.Years] {
        return (Reused ? tr("Computing Euler's run over %1 years...")
                       : tr("Computing the accurate solution and Euler's run over %1 years..."))
            .arg(Years);
    });
    // The work owns copies of all it needs and does not touch the window; progress and result come
    // back as mail, which TakeMail receives.
    Job.Start([Parameters, Step, Accurate = std::move(Accurate),
               Euler = std::move(Euler)](TProgressJob<TAccuracyResult>::TWork& Work) {
        TAccuracyControl Control;
        Control.Cancel = &Work.CancelFlag();
        Control.Progress = [&Work](std::int64_t Done, std::int64_t Total) {
            PostProgress(Work, Done, Total);
        };
        TAccuracyResult Result;
        // A cancelled computation hands over nothing: whoever cancelled it has moved on.
        if (ComputeAccuracy(Parameters, Step, Result, Control, Accurate ? &*Accurate : nullptr,
                            Euler ? &*Euler : nullptr) != TAccuracyOutcome::Cancelled) {
            PostResult(Work, std::move(Result));
        }
    });
}

// Mail may bring progress alone; the picture, the table and ShownInputs change when it carries a
// result.
void TAccuracyWindow::TakeMail(TProgressMail<TAccuracyResult>&& Mail) {
    ShowProgressOf(Mail);
    if (Mail.Result) {
        Shown = std::move(Mail.Result);
        // A new result is shown whole; its panels are as wide as its scales' numbers need.
        const TAccuracyPanels Panels = AccuracyPanels(imAccuracy->PictureSize(), *Shown);
        imAccuracy->SetZoomAreas({ZoomAreaOf(Panels.Curves)});
        imAccuracy->SetPeriodAreas({ZoomAreaOf(Panels.Difference)});
        // Inputs belongs to the latest Start, ShownInputs to the result on the screen. They differ
        // while a run with new inputs is in progress, so drawing, export and the table read
        // ShownInputs.
        ShownInputs = Inputs;
        ShowResult();
    }
}

// Needs a result in Shown. Both TakeMail and ShowAgain come here, the latter to write the same
// result in a new language.
void TAccuracyWindow::ShowResult() {
    ShowProgressComplete();
    const TAccuracyResult& Result = *Shown;
    // The last sample of the accurate solution tells how far the comparison reaches. If it has no
    // samples there is no year to name, and the sentence is left out.
    const std::optional<double> OutOfRangeAfter =
        Result.Outcome == TAccuracyOutcome::OutOfRange && !Result.Accurate.T.empty()
            ? std::optional<double>(Result.Accurate.T.back())
            : std::nullopt;
    // Captures numbers instead of a reference to Result, as Shown may be replaced while the status
    // text is still in use. The two remarks are independent: Euler's run can leave the range
    // though the accurate solution is complete, and both may appear.
    SetStatus([Steps = StepsPerYear(Result.Step), Years = ShownInputs.Years, OutOfRangeAfter,
               EulerLeavesAt = LeavesRangeAt(Result.Euler)] {
        QString Status = tr("Euler's method at %1 steps a year beside the accurate solution, over %2 years.")
                             .arg(QLocale().toString(Steps))
                             .arg(Years);
        if (OutOfRangeAfter) {
            Status += QLatin1Char(' ') +
                      tr("The populations grow beyond what the program can compute after year %1; the "
                         "comparison ends there.")
                          .arg(QLocale().toString(*OutOfRangeAfter, 'f', 2));
        }
        if (EulerLeavesAt) {
            Status += QLatin1Char(' ') +
                      tr("At this step Euler's method leaves the range of the computer's numbers at year %1.")
                          .arg(QLocale().toString(*EulerLeavesAt, 'f', 2));
        }
        return Status;
    });
    DrawResult();
    FillTable();
}

// Redraws the picture alone. A change of the view ends here, so the table keeps the figures of the
// whole run whatever period is zoomed.
void TAccuracyWindow::DrawResult() {
    imAccuracy->DrawPicture([this](QPainter& Painter) { DrawShown(Painter); });
}

// Shared by the window's picture and TitledPicture, so both show the same view of the same result.
void TAccuracyWindow::DrawShown(QPainter& Painter) const {
    if (!Shown) {
        return;
    }
    // Not zoomed, the picture as it always was.
    if (imAccuracy->View().IsWhole()) {
        DrawAccuracyPlot(Painter, imAccuracy->PictureSize(), ShownInputs, *Shown);
    } else {
        DrawAccuracyPlotInView(Painter, imAccuracy->PictureSize(), ShownInputs, *Shown, imAccuracy->View(),
                               LocaleDecimalSeparator());
    }
}

void TAccuracyWindow::FillTable() {
    // Emptied first, since the rows are appended below and a second call would otherwise double
    // them.
    tbLargest->setRowCount(0);
    const TRunDifference& Difference = Shown->Difference;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TSpeciesDifference& Species = Difference.Species[s];
        if (!Species.Present) {
            continue;
        }
        // The row is counted separately from the species, because absent ones are skipped: with
        // species 0 and 2 present, species 2 stands in row 1.
        const int Row = tbLargest->rowCount();
        tbLargest->insertRow(Row);
        // A largest difference that is not finite has no meaningful percentage either, so both
        // cells say so; the year is still given.
        const bool InRange = std::isfinite(Species.Largest);
        const QString Cells[] = {
            SpeciesName(ShownInputs, s),
            InRange ? Number(Species.Largest) : tr("out of range"),
            InRange ? Number(Species.Percent) + QStringLiteral(" %") : tr("out of range"),
            QLocale().toString(Species.Time, 'f', 2),
        };
        for (int Column = 0; Column < 4; ++Column) {
            auto* Item = new QTableWidgetItem(Cells[Column]);
            if (Column > 0) {
                Item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // The table takes ownership of the item, and setRowCount(0) deletes it at the next
            // filling.
            tbLargest->setItem(Row, Column, Item);
        }
    }
}

void TAccuracyWindow::RetranslateUi() {
    setWindowTitle(tr("Accuracy of the run"));
    coStep->setAccessibleName(tr("Euler's step"));
    btCancel->setText(tr("Cancel"));
    btClose->setText(tr("Close"));
    for (QPushButton* Button : {btCancel, btClose}) {
        // Reads the text back from the button, so it must follow the setText calls above.
        Button->setAccessibleName(Button->text());
    }
    pbProgress->setAccessibleName(tr("Progress of the computation"));
    stOrder->setText(
        tr("Euler's error grows in proportion to its step: a step ten times as long gives about ten "
           "times the difference (a method of the first order)."));
    imAccuracy->setAccessibleName(tr("Picture of the run beside the accurate solution"));
    tbLargest->setHorizontalHeaderLabels(
        {tr("Species"), tr("Largest difference"), tr("In per cent of its maximum"), tr("At year")});
    tbLargest->setAccessibleName(tr("Largest difference of each species"));
    lbStep->setText(tr("Euler's &step"));
    for (int i = 0; i < coStep->count(); ++i) {
        // Replaces the captions in place instead of refilling the box: the chosen index stays, and
        // no new computation starts.
        coStep->setItemText(i, StepCaption(static_cast<std::size_t>(i)));
    }
}

void TAccuracyWindow::ShowAgain() {
    // A result shown is drawn anew; a computation in progress keeps its status, in the new language.
    if (Shown && !Job.Busy()) {
        ShowResult();
    }
}

// The drawing function reads Shown and the view when it is called, while the title and the status
// are taken now.
TTitledPicture TAccuracyWindow::TitledPicture() const {
    return {windowTitle(), stStatus->text(), imAccuracy->PictureSize(),
            [this](QPainter& Painter) { DrawShown(Painter); }};
}
