// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/zrv_accuracy.h"

#include "frame/button_keys.h"
#include "frame/error_report.h"
#include "frame/screen_fit.h"
#include "model/parameter_input.h"
#include "model/run_export.h"
#include "plot/accuracy_plot.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Compares Euler's method at a chosen step with an accurate solution, computed in a background
// job, and shows the difference as a picture, a status line and a table by species. Start hands
// the inputs to the job, and TakeMail receives its progress and its result. A result replaces
// Shown and ShownInputs, from which the picture, the table and the exports are made. Inputs
// belongs to the run started last and ShownInputs to the result on display, so the two can differ
// while a computation is running.
constexpr int PictureWidth = 1000, PictureHeight = 560;

// In the order of EulerSteps.
const char* const StepCaptions[EulerStepCount] = {
    "The program's own: 240,000 steps a year",
    "100 times coarser: 2,400 steps a year",
    "1,000 times coarser: 240 steps a year",
    "10,000 times coarser: 24 steps a year",
};

// The runs of two parameter sets are the same when their numbers are.
bool SameRun(const TModelParameters& x, const TModelParameters& y) {
    // Exact comparison is intended: any changed number needs a new solution. The species' names
    // are left out, so renaming one does not force the accurate solution to be computed again.
    return x.N0 == y.N0 && x.P0 == y.P0 && x.Q0 == y.Q0 && x.A == y.A && x.B == y.B && x.C == y.C &&
           x.D == y.D && x.E == y.E && x.F == y.F && x.G == y.G && x.Years == y.Years;
}

QString SpeciesName(const TModelParameters& Parameters, std::size_t Species) {
    const std::string& Name = NameOf(Parameters, Species);
    if (!Name.empty()) {
        return QString::fromStdString(Name);
    }
    // Used when the species has no name of its own. Species indexes this array directly and must
    // be 0 to 2.
    const char* const Levels[] = {DefaultName1, DefaultName2, DefaultName3};
    return QString::fromUtf8(Levels[Species]);
}

QString Number(double Value) {
    // Three significant digits in the user's locale: 0.012345 becomes 0.0123 where the decimal
    // separator is a point.
    return QLocale().toString(Value, 'g', 3);
}

// The first sample at which a run holds a population that is no longer a number, if any.
std::optional<double> LeavesRangeAt(const TTrajectory& Run) {
    // The index k runs through T, N, P and Q together, so the four must be equally long. Infinity
    // counts as out of range just as NaN does.
    for (std::size_t k = 0; k < Run.T.size(); ++k) {
        if (!std::isfinite(Run.N[k]) || !std::isfinite(Run.P[k]) || !std::isfinite(Run.Q[k])) {
            return Run.T[k];
        }
    }
    return std::nullopt;
}

} // namespace

TfZRVA::TfZRVA(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setObjectName(QStringLiteral("fZRVA"));
    setWindowTitle(QStringLiteral("Accuracy of the run"));
    // CustomizeWindowHint switches off the default title bar buttons, so only those named here are
    // asked for: there is no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Qt leaves this window out when it decides whether the last window has closed, so it does not
    // keep the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    move(140, 50);

    cbStep = new QComboBox(this);
    cbStep->setObjectName(QStringLiteral("cbStep"));
    for (const char* Caption : StepCaptions) {
        cbStep->addItem(QString::fromUtf8(Caption));
    }
    cbStep->setAccessibleName(QStringLiteral("Euler's step"));
    btCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btClose = new QPushButton(QStringLiteral("Close"), this);
    pbProgress = new QProgressBar(this);
    // The bar counts in thousandths; TakeMail scales its fraction by the same 1000.
    pbProgress->setRange(0, 1000);
    pbProgress->setAccessibleName(QStringLiteral("Progress of the computation"));
    stStatus = new QLabel(this);
    stOrder =
        new QLabel(QStringLiteral("Euler's error grows in proportion to its step: a step ten times as long "
                                  "gives about ten times the difference (a method of the first order)."),
                   this);
    stOrder->setWordWrap(true);
    imAccuracy = new TPictureFrame(this);
    imAccuracy->SetPictureSize(QSize(PictureWidth, PictureHeight));
    imAccuracy->setAccessibleName(QStringLiteral("Picture of the run beside the accurate solution"));
    tbLargest = new QTableWidget(0, 4, this);
    tbLargest->setObjectName(QStringLiteral("tbLargest"));
    tbLargest->setHorizontalHeaderLabels({QStringLiteral("Species"), QStringLiteral("Largest difference"),
                                          QStringLiteral("In per cent of its maximum"),
                                          QStringLiteral("At year")});
    tbLargest->setAccessibleName(QStringLiteral("Largest difference of each species"));
    tbLargest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbLargest->verticalHeader()->hide();
    tbLargest->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // High enough for the header and one row for every species, even when FillTable leaves some
    // out.
    tbLargest->setFixedHeight(
        tbLargest->horizontalHeader()->sizeHint().height() +
        static_cast<int>(SpeciesCount) * tbLargest->verticalHeader()->defaultSectionSize() + 4);
    for (QPushButton* Button : {btCancel, btClose}) {
        Button->setAccessibleName(Button->text());
    }

    auto* Commands = new QHBoxLayout;
    auto* StepLabel = new QLabel(QStringLiteral("Euler's &step"), this);
    StepLabel->setBuddy(cbStep);
    Commands->addWidget(StepLabel);
    Commands->addWidget(cbStep);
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
    // The panel needs its final size first, because the window takes its own size from it on the
    // next line.
    Panel->adjustSize();
    resize(Panel->size());

    mCopyPicture = imAccuracy->AddCopyCommand();
    mSavePicture = imAccuracy->AddPngCommand(QStringLiteral("accuracy"));
    mExportData = imAccuracy->AddCsvCommand(
        [this]() -> std::optional<std::string> {
            // Before the first result there is nothing to export, and the command gets no text.
            if (!Shown) {
                return std::nullopt;
            }
            return AccuracyAsCsv(ShownInputs, StepsPerYear(Shown->Step), Shown->Euler, Shown->Accurate);
        },
        QStringLiteral("accuracy.csv"));
    mSaveSvg = imAccuracy->AddSvgCommand(QStringLiteral("accuracy"));
    mSavePdf = imAccuracy->AddPdfCommand(QStringLiteral("accuracy"));
    mPrint = imAccuracy->AddPrintCommand();
    imAccuracy->SetTitledPicture([this] { return TitledPicture(); });

    // Connected only after the captions were added: the first addItem moves the current index from
    // -1 to 0, which would already count as a choice.
    connect(cbStep, &QComboBox::currentIndexChanged, this,
            [this] { RunCommand([this] { cbStepChange(); }); });
    ConnectCommand(btCancel, &QPushButton::clicked, this, &TfZRVA::btCancelClick);
    ConnectCommand(btClose, &QPushButton::clicked, this, &TfZRVA::btCloseClick);
    PressOnReturn(btCancel);
    PressOnReturn(btClose);
    CloseOnEscape(this, btClose);
    ShowIdle(QString());
    KeepOnScreen(this);
}

TEulerStep TfZRVA::ChosenStep() const {
    // The row in the box is the index into EulerSteps, so captions and steps must stay in the same
    // order. An index of -1, meaning no choice, falls back to the first step.
    return EulerSteps[static_cast<std::size_t>(std::max(cbStep->currentIndex(), 0))];
}

void TfZRVA::ShowAccuracy() {
    if (!ReadInputs) {
        return;
    }
    // Without valid inputs the window is neither shown nor brought to the front, and a computation
    // already running is left alone.
    const std::optional<TModelParameters> Parameters = ReadInputs();
    if (!Parameters) {
        return;
    }
    show();
    raise();
    activateWindow();
    // Starts a computation on every call, even for inputs already shown; Start then saves the
    // accurate part where it can.
    Start(*Parameters, ChosenStep());
}

void TfZRVA::cbStepChange() {
    // A step chosen before the first run waits for it.
    if (Job.Busy() || Shown) {
        // Uses the inputs of the last start, not what the main window holds now. After a first run
        // cancelled before its result, neither condition holds, and a new step waits for
        // ShowAccuracy.
        Start(Inputs, ChosenStep());
    }
}

void TfZRVA::Start(const TModelParameters& Parameters, TEulerStep Step) {
    std::optional<TTrajectory> Accurate;
    // The accurate solution does not depend on Euler's step, so a change of step alone can reuse
    // it. One that ended out of range is not reused but computed again.
    if (Shown && Shown->Outcome == TAccuracyOutcome::Complete && SameRun(ShownInputs, Parameters)) {
        // A copy, so that the worker does not read Shown, which TakeMail replaces.
        Accurate = Shown->Accurate;
    }
    // Set before the job starts, because TakeMail takes Inputs as the parameters of the result
    // that arrives.
    Inputs = Parameters;
    pbProgress->setValue(0);
    stStatus->setText(QStringLiteral("Computing %1 over %2 years...")
                          .arg(Accurate ? QStringLiteral("Euler's run")
                                        : QStringLiteral("the accurate solution and Euler's run"))
                          .arg(Parameters.Years));
    // Everything the work needs is captured by value: it runs on after Start has returned and its
    // arguments may be gone.
    Job.Start([Parameters, Step, Accurate = std::move(Accurate)](TBackgroundJob<TAccuracyMail>::TWork& Work) {
        TAccuracyControl Control;
        Control.Cancel = &Work.CancelFlag();
        Control.Progress = [&Work](std::int64_t Done, std::int64_t Total) {
            Work.Post([Done, Total](TAccuracyMail& Mail) {
                // Each report overwrites the counts in the mail, so when several gather before it
                // is read only the latest remains.
                Mail.HasProgress = true;
                Mail.Done = Done;
                Mail.Total = Total;
            });
        };
        TAccuracyResult Result;
        // A cancelled computation hands over nothing: whoever cancelled it has moved on.
        if (ComputeAccuracy(Parameters, Step, Result, Control, Accurate ? &*Accurate : nullptr) !=
            TAccuracyOutcome::Cancelled) {
            // Result is captured by reference to avoid copying the trajectories. It lives only
            // until this function ends, so the lambda has to be run before PostLast returns.
            Work.PostLast([&Result](TAccuracyMail& Mail) { Mail.Result = std::move(Result); });
        }
    });
}

void TfZRVA::TakeMail(TAccuracyMail&& Mail) {
    // A total of zero would divide by zero below, so such a report leaves the bar as it is.
    if (Mail.HasProgress && Mail.Total > 0) {
        // With 30 of 120 steps done the bar stands at 250 of 1000. Calculating in double keeps the
        // product with 1000 from overflowing the integer type.
        pbProgress->setValue(
            static_cast<int>(1000.0 * static_cast<double>(Mail.Done) / static_cast<double>(Mail.Total)));
    }
    if (Mail.Result) {
        Shown = std::move(Mail.Result);
        // ShownInputs must change together with Shown: the drawing, the export and the test for
        // reuse in Start all take the two as a pair.
        ShownInputs = Inputs;
        ShowResult();
    }
}

void TfZRVA::ShowResult() {
    // Fills the bar whatever the last progress report said.
    pbProgress->setValue(pbProgress->maximum());
    const TAccuracyResult& Result = *Shown;
    QString Status =
        QStringLiteral("Euler's method at %1 steps a year beside the accurate solution, over %2 years.")
            .arg(QLocale().toString(StepsPerYear(Result.Step)))
            .arg(ShownInputs.Years);
    // The test for an empty trajectory protects back(), which needs at least one sample.
    if (Result.Outcome == TAccuracyOutcome::OutOfRange && !Result.Accurate.T.empty()) {
        Status +=
            QStringLiteral(" The populations grow beyond what the program can compute after year %1; the "
                           "comparison ends there.")
                .arg(QLocale().toString(Result.Accurate.T.back(), 'f', 2));
    }
    // Checked apart from the outcome above, since a coarse step can make Euler's run overflow
    // while the accurate solution stays finite. Both sentences can appear.
    if (const std::optional<double> Year = LeavesRangeAt(Result.Euler)) {
        Status += QStringLiteral(
                      " At this step Euler's method leaves the range of the computer's numbers at year %1.")
                      .arg(QLocale().toString(*Year, 'f', 2));
    }
    stStatus->setText(Status);
    imAccuracy->DrawPicture([this](QPainter& Painter) {
        DrawAccuracyPlot(Painter, imAccuracy->PictureSize(), ShownInputs, *Shown);
    });
    FillTable();
}

void TfZRVA::FillTable() {
    // Removes the rows of the previous result along with their items, so the loop can append from
    // row 0.
    tbLargest->setRowCount(0);
    const TRunDifference& Difference = Shown->Difference;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        const TSpeciesDifference& Species = Difference.Species[s];
        if (!Species.Present) {
            continue;
        }
        // The row is counted apart from s, because absent species get none: if species 1 is
        // absent, species 2 stands in row 1.
        const int Row = tbLargest->rowCount();
        tbLargest->insertRow(Row);
        // Decides for both the difference and the percentage; the year is shown in either case.
        const bool InRange = std::isfinite(Species.Largest);
        const QString Cells[] = {
            SpeciesName(ShownInputs, s),
            InRange ? Number(Species.Largest) : QStringLiteral("out of range"),
            InRange ? Number(Species.Percent) + QStringLiteral(" %") : QStringLiteral("out of range"),
            QLocale().toString(Species.Time, 'f', 2),
        };
        for (int Column = 0; Column < 4; ++Column) {
            auto* Item = new QTableWidgetItem(Cells[Column]);
            if (Column > 0) {
                Item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            tbLargest->setItem(Row, Column, Item);
        }
    }
}

void TfZRVA::ShowIdle(const QString& Status) {
    // Touches only the bar and the status: the last result, its picture and its table stay.
    pbProgress->setValue(0);
    stStatus->setText(Status);
}

TTitledPicture TfZRVA::TitledPicture() const {
    return {windowTitle(), stStatus->text(), imAccuracy->PictureSize(), [this](QPainter& Painter) {
                if (Shown) {
                    // Draws afresh on whatever painter it is given, from the result held at that
                    // moment. Before the first result it paints nothing.
                    DrawAccuracyPlot(Painter, imAccuracy->PictureSize(), ShownInputs, *Shown);
                }
            }};
}

void TfZRVA::btCancelClick() {
    // When no job is running, the status of the finished result stays in place.
    if (Job.Busy()) {
        Job.Cancel();
        ShowIdle(QStringLiteral("Cancelled."));
    }
}

void TfZRVA::btCloseClick() {
    // Goes through closeEvent, so the button ends a running computation just as the title bar's
    // close button does.
    close();
}

void TfZRVA::closeEvent(QCloseEvent* Event) {
    // A closed window computes nothing: its computation ends with it.
    if (Job.Busy()) {
        // Shown is kept, so opening the window again with the same numbers can still reuse a
        // complete accurate solution.
        Job.Cancel();
        ShowIdle(QStringLiteral("Cancelled."));
    }
    Event->accept();
}
