// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/fit_window.h"

#include "frame/announcer.h"
#include "frame/button_keys.h"
#include "frame/dialogs.h"
#include "frame/error_report.h"
#include "frame/model_texts.h"
#include "frame/screen_fit.h"
#include "model/input_table.h"
#include "model/number_text.h"
#include "model/parameter_input.h"
#include "model/picture_description.h"
#include "model/run_reading.h"
#include "plot/locale_number_text.h"
#include "plot/observation_plot.h"
#include "plot/zoomed_plot.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The frames are given these sizes and the drawing methods pass the same ones to the plots, so the
// two must change together. With them the fit's plot spans 70 to 560 across and 60 to 260 down.
constexpr int PictureWidth = 620, PictureHeight = 300;
constexpr int ResidualHeight = 200;
// Room on the right for the time axis' caption in the longest language ("[Années]"); the residuals'
// panel keeps the same years under the same columns.
const TPlotRect FitRect{70, PictureWidth - 60, 60, PictureHeight - 40};
const TPlotRect ResidualRect{70, PictureWidth - 60, 30, ResidualHeight - 30};

// Text for a number that may have no finite value. Infinity is tested first because isfinite is
// false for it as well as for NaN: an infinite standard error then reads as "not determined", and
// NaN as a dash.
QString Number(double Value) {
    if (std::isinf(Value)) {
        return TFitWindow::tr("not determined");
    }
    return std::isfinite(Value) ? LocaleNumberText(Value) : QStringLiteral("-");
}

// Six significant digits: what a table of fitted values shows.
QString Short(double Value) {
    // Left to Number, so that infinity and NaN read the same in each column of the table.
    if (!std::isfinite(Value)) {
        return Number(Value);
    }
    // QString::number writes a point whatever the locale, hence the replacement after it. The 'g'
    // format drops trailing zeros and turns to an exponent for large values: 0.5 stays "0.5",
    // while 1234567 becomes "1.23457e+06".
    QString Text = QString::number(Value, 'g', 6);
    return Text.replace(QLatin1Char('.'), QLatin1Char(LocaleDecimalSeparator()));
}

} // namespace

// Builds the controls without most of their texts, which RetranslateUi sets, then lays them out.
// The order matters: RetranslateUi and ApplyRunning reach through the widget pointers, so they can
// run once the controls they touch exist.
TFitWindow::TFitWindow(QWidget* Parent) : TAnalysisWindow("fFitWindow", Parent) {
    move(100, 40);

    stObservations = new QLabel(this);
    stObservations->setWordWrap(true);
    // Hidden while the main window's inputs are the fit's, so the window keeps its size.
    stInputsChanged = new QLabel(this);
    stInputsChanged->setWordWrap(true);
    // Hidden explicitly, before RetranslateUi runs: NameInputsChanged asks isHidden() and would
    // otherwise give the label its text at once.
    stInputsChanged->setVisible(false);

    gbInputs = new QGroupBox(this);
    QGroupBox* const Inputs = gbInputs;
    auto* InputGrid = new QGridLayout(Inputs);
    for (std::size_t i = 0; i < NumericInputCount; ++i) {
        // The name from the input table is not translated, so it is set once here and
        // RetranslateUi renews just the accessible name.
        cbInputs[i] = new QCheckBox(QString::fromLatin1(NumericInputs[i].Name), Inputs);
        // Populations in the first column, the rates in two more.
        const int Row = i < SpeciesCount ? static_cast<int>(i) : static_cast<int>(i - SpeciesCount) % 4;
        // This relies on NumericInputs listing the populations before the rates. Rates fill a
        // column of four before the next begins: the sixth rate, at offset 5, goes to row 5 % 4 =
        // 1 and column 1 + 5 / 4 = 2.
        const int Column = i < SpeciesCount ? 0 : 1 + static_cast<int>(i - SpeciesCount) / 4;
        InputGrid->addWidget(cbInputs[i], Row, Column);
    }

    gbMeasure = new QGroupBox(this);
    QGroupBox* const Measure = gbMeasure;
    auto* MeasureLayout = new QVBoxLayout(Measure);
    rbLogCounts = new QRadioButton(Measure);
    rbCounts = new QRadioButton(Measure);
    // Radio buttons with the same parent exclude each other, so one of the two is checked from
    // here on. ChosenMeasure depends on that and asks rbCounts alone.
    rbLogCounts->setChecked(true);
    MeasureLayout->addWidget(rbLogCounts);
    MeasureLayout->addWidget(rbCounts);

    btRun = new QPushButton(this);
    btCancel = new QPushButton(this);
    btUse = new QPushButton(this);
    btClose = new QPushButton(this);
    for (QPushButton* Button : {btRun, btCancel, btUse, btClose}) {
        // In a dialog, Qt makes push buttons auto-default, and Return typed in another control
        // could then press one of them, such as Run.
        Button->setAutoDefault(false);
        PressOnReturn(Button);
    }
    ConnectCommand(btRun, &QPushButton::clicked, this, &TFitWindow::btRunClick);
    ConnectCommand(btUse, &QPushButton::clicked, this, &TFitWindow::btUseClick);
    UseJob(Job);
    UseCancelAndClose(btCancel, btClose, nullptr);
    MakeProgressBar();

    tbResult = new QTableWidget(0, 4, this);
    tbResult->verticalHeader()->setVisible(false);
    tbResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbResult->setMinimumWidth(420);
    // Room for the six inputs of a two-species fit without scrolling.
    tbResult->setMinimumHeight(230);
    tbResult->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    meNotes = new QPlainTextEdit(this);
    meNotes->setReadOnly(true);

    imFit = new TPictureFrame(this);
    imFit->SetPictureSize(QSize(PictureWidth, PictureHeight));
    imFit->AddCopyCommand();
    imFit->AddPngCommand(QStringLiteral("fit"));
    imFit->AddSvgCommand(QStringLiteral("fit"));
    imFit->AddPdfCommand(QStringLiteral("fit"));
    imFit->AddPrintCommand();
    // The title, the observations' line and the drawing are fetched when the picture is asked for,
    // not now, so they follow the current language, observations and zoom.
    imFit->SetTitledPicture([this] {
        return TTitledPicture{tr("Fitted run and observations"), stObservations->text(),
                              QSize(PictureWidth, PictureHeight),
                              [this](QPainter& Painter) { DrawFitPicture(Painter); }};
    });
    imResiduals = new TPictureFrame(this);
    imResiduals->SetPictureSize(QSize(PictureWidth, ResidualHeight));
    imResiduals->AddCopyCommand();
    imResiduals->AddPngCommand(QStringLiteral("residuals"));
    // The zoom areas are derived from the rectangles the drawing methods use. If a plot were drawn
    // in another rectangle, the mouse would select other years and values than those under it.
    mResetFitZoom = imFit->EnableZoom(ZoomAreaOf(FitRect));
    mResetResidualZoom = imResiduals->EnableZoom(ZoomAreaOf(ResidualRect));
    imFit->AddDescribeCommand();
    connect(imFit, &TPictureFrame::ViewChanged, this, [this] { FollowPeriod(imFit, imResiduals); });
    connect(imResiduals, &TPictureFrame::ViewChanged, this, [this] { FollowPeriod(imResiduals, imFit); });

    // Comes after the last widget is made, since it sets texts on nearly all of them without
    // testing the pointers.
    RetranslateUi();

    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(btRun);
    Buttons->addWidget(btCancel);
    Buttons->addWidget(pbProgress);
    auto* Bottom = new QHBoxLayout;
    Bottom->addWidget(btUse);
    Bottom->addStretch();
    Bottom->addWidget(btClose);
    auto* Left = new QVBoxLayout;
    Left->addWidget(stObservations);
    Left->addWidget(Inputs);
    Left->addWidget(Measure);
    Left->addLayout(Buttons);
    Left->addWidget(tbResult);
    Left->addWidget(meNotes);
    Left->addWidget(stInputsChanged);
    Left->addLayout(Bottom);
    auto* Right = new QVBoxLayout;
    Right->addWidget(imFit);
    Right->addWidget(imResiduals);
    Right->addStretch();
    auto* Body = new QWidget(this);
    auto* Whole = new QHBoxLayout(Body);
    Whole->addLayout(Left);
    Whole->addLayout(Right);
    UseContent(Body);
    KeepOnScreen(this);
    // No fit exists yet, so this leaves Run and the inputs enabled, and Cancel and "Use these
    // values" disabled.
    ApplyRunning(false);
    // Starts with an empty picture. DrawFirstGuess would draw nothing here, as it returns while
    // the window is not visible.
    imFit->DrawPicture([](QPainter&) {});
}

// Sets the texts that stay the same from fit to fit, and may be run any number of times. The
// table's rows, the notes and the pictures' contents come from ShowAgain instead, because they
// depend on the result.
void TFitWindow::RetranslateUi() {
    setWindowTitle(tr("Fit to observations"));
    stObservations->setText(ObservationsText());
    gbInputs->setTitle(tr("Inputs to fit"));
    for (std::size_t i = 0; i < NumericInputCount; ++i) {
        cbInputs[i]->setAccessibleName(tr("Fit %1").arg(QString::fromLatin1(NumericInputs[i].Name)));
    }
    gbMeasure->setTitle(tr("Misfit"));
    rbLogCounts->setText(tr("Squared differences of the logarithms of the counts"));
    rbCounts->setText(tr("Squared differences of the counts"));
    btRun->setText(tr("&Run"));
    btCancel->setText(tr("Cancel"));
    btUse->setText(tr("Use these values"));
    // "Use these values" writes every input the fit held, so the main window then has the fit's own.
    NameInputsChanged();
    // The values are written as shown, each rounded to its standard error, not to every digit fitted.
    const QString UseTip =
        tr("Writes the fitted values, as the table shows them, into the main window's inputs");
    btUse->setToolTip(UseTip);
    btUse->setAccessibleDescription(UseTip);
    btClose->setText(tr("Close"));
    pbProgress->setAccessibleName(tr("Progress of the fit"));
    ShowCancelledInProgressBar();
    // The order of these headers is that of the Cells array in ShowResult; a column moved in one
    // has to move in the other.
    tbResult->setHorizontalHeaderLabels({tr("Input"), tr("Start"), tr("Fitted"), tr("Standard error")});
    tbResult->setAccessibleName(tr("Fitted values"));
    meNotes->setAccessibleName(tr("What the fit shows"));
    imFit->setAccessibleName(tr("The fitted run with the observations"));
    imResiduals->setAccessibleName(tr("The residuals over time"));
}

// Rebuilds what depends on the result. The two cases exclude each other: DrawFirstGuess does
// nothing once a fit is held.
void TFitWindow::ShowAgain() {
    if (Fitted) {
        ShowResult();
    } else {
        DrawFirstGuess();
    }
}

QString TFitWindow::ObservationsText() const {
    if (!Observations) {
        return tr("No observations are open.");
    }
    QStringList Species;
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        // A species without counts has no part in the list, so a file with counts of one species
        // names one column.
        if (!Observations->HasCounts[s]) {
            continue;
        }
        const QString Column = QString::fromStdString(Observations->ColumnNames[s]);
        // A column that names no species went to one by its place: say to which.
        Species << (Observations->ByPosition[s]
                        ? tr("%1 as %2")
                              .arg(Column, QString::fromStdString(PictureName(Observations->SpeciesNames[s],
                                                                              s, ModelTranslation())))
                        : Column);
    }
    // Times are counted from the first observation, so the last one's date is a sum: a first time
    // of 1900 and a last entry of 20 give "from 1900 to 1920". There must be at least one row,
    // since back() of an empty vector is undefined.
    return tr("%1: %2 rows from %3 to %4, counts of %5")
        .arg(ObservationsFile)
        .arg(Observations->Times.size())
        .arg(Number(Observations->FirstTime))
        .arg(Number(Observations->FirstTime + Observations->Times.back()))
        .arg(Species.join(QStringLiteral(", ")));
}

// Replaces the observations, or removes them when Given is empty. The running fit is cancelled
// before they change, because TakeMail pairs an arriving result with whatever Observations then
// holds.
void TFitWindow::SetObservations(const std::optional<TObservations>& Given, const QString& Name) {
    // A fit of observations that are gone shows nothing of them any more.
    Job.Cancel();
    ApplyRunning(false);
    Observations = Given;
    ObservationsFile = Name;
    stObservations->setText(ObservationsText());
    if (!Observations) {
        DrawFirstGuess();
        return;
    }
    const TFitChoice Choice = DefaultFitChoice(*Observations);
    for (std::size_t i = 0; i < NumericInputCount; ++i) {
        // New observations bring their own default choice, which replaces the marks the user had
        // set. When observations are removed, the marks stay as they were.
        cbInputs[i]->setChecked(Chooses(Choice, NumericInputs[i].Field));
    }
    DrawFirstGuess();
}

// Without observations the window does not open; a message says where to open some.
void TFitWindow::ShowWindow() {
    if (!Observations) {
        ShowMessage(tr("Fit to observations"),
                    tr("Open observations first: the graph window's context menu or Analysis > "
                       "\"Open observations...\"."),
                    TMessageKind::Information);
        return;
    }
    ShowInFront();
    // Has to follow ShowInFront: DrawFirstGuess returns at once while the window is hidden. Edits
    // made while it was hidden were not followed either, so the guess is computed anew here.
    DrawFirstGuess();
}

void TFitWindow::FollowLesson(TLessonState& Given) {
    // Once for a burst of edits (a text typed, a sample loaded), after it.
    connect(&Given, &TLessonState::InputsEdited, this, [this] {
        // GuessPending lets one timer stand for a whole burst: ten inputs set in one go send ten
        // signals but compute one run, when control is back in the event loop. The flag is cleared
        // before drawing, so that a later edit can queue the next one. A fit may arrive or the
        // window close in between, which is why DrawFirstGuess tests both again.
        if (!GuessPending && !Fitted && Observations && isVisible()) {
            GuessPending = true;
            QTimer::singleShot(0, this, [this] {
                GuessPending = false;
                DrawFirstGuess();
            });
        }
    });
}

void TFitWindow::DrawFirstGuess() {
    // Until the first fit, the picture shows where the fit starts: the run of the main window's
    // inputs as they stand over the observations' years, without a box for inputs being typed.
    if (Fitted || !isVisible()) {
        return;
    }
    // Dropped before the inputs are read: if they are unusable or their run fails, the picture
    // becomes empty and does not keep the curve of earlier inputs.
    Guess.reset();
    const std::optional<TModelParameters> Standing =
        Lesson != nullptr ? Lesson->StandingInputs() : std::nullopt;
    if (Standing && Observations) {
        // The period of the main window's inputs is replaced by that of the observations, on this
        // copy alone, so the curve covers the counts it is compared with.
        TCheckedRun Run{*Standing, {}};
        Run.Parameters.Years = FitYears(*Observations);
        Run.Run = ComputeRun(Run.Parameters);
        // A run that overflowed to infinity or NaN has no curve to draw. Guess then stays empty
        // and DrawFitPicture paints nothing.
        if (!HasNonFiniteValue(Run.Run)) {
            Guess = std::move(Run);
        }
    }
    imFit->DrawPicture([this](QPainter& Painter) { DrawFitPicture(Painter); });
}

TMisfitMeasure TFitWindow::ChosenMeasure() const {
    return rbCounts->isChecked() ? TMisfitMeasure::Counts : TMisfitMeasure::LogCounts;
}

// The one place that enables and disables controls for a run, called after each start, end and
// cancellation. The choice of inputs and measure is locked meanwhile, so what the window shows is
// what is being fitted.
void TFitWindow::ApplyRunning(bool Running) {
    btRun->setEnabled(!Running);
    btCancel->setEnabled(Running);
    // An earlier fit stays in Fitted while a new one runs, so the button comes back after a
    // cancelled run and still writes the earlier values.
    btUse->setEnabled(!Running && Fitted.has_value());
    for (QCheckBox* Box : cbInputs) {
        Box->setEnabled(!Running);
    }
    rbLogCounts->setEnabled(!Running);
    rbCounts->setEnabled(!Running);
}

// Collects the inputs, the choice and the measure, has them checked, and hands copies to the job.
// Until the check has passed nothing of the window's state changes, so a refused Run leaves an
// earlier result as it was.
void TFitWindow::btRunClick() {
    if (!Observations) {
        return;
    }
    const std::optional<TModelParameters> Inputs = ReadInputs();
    if (!Inputs) {
        return; // the main window has said why
    }
    TFitChoice Choice;
    for (std::size_t i = 0; i < NumericInputCount; ++i) {
        if (cbInputs[i]->isChecked()) {
            Choice.push_back(NumericInputs[i].Field);
        }
    }
    const TMisfitMeasure Measure = ChosenMeasure();
    if (const auto Refusal = CheckFit(*Observations, *Inputs, Choice, Measure, ModelTranslation())) {
        ShowMessage(tr("Fit to observations"), QString::fromStdString(*Refusal), TMessageKind::Warning);
        return;
    }
    // Kept apart from Start and FittedMeasure, which describe the result on show. That result
    // stays while the new fit runs, and after it if it is cancelled; overwriting them here would
    // pair the old fit with the new start values.
    RunningStart = *Inputs;
    RunningMeasure = Measure;
    ShowsCancelled = false;
    ShowCancelledInProgressBar();
    pbProgress->setValue(0);
    // Everything the fit needs is captured by value, and the window itself is not captured.
    // Observations can therefore be replaced while the work is still winding down, without the
    // computation seeing it.
    Job.Start([Observed = *Observations, Inputs = *Inputs, Choice,
               Measure](TProgressJob<TFitResult>::TWork& Work) {
        TFitControl Control;
        // The fit is stopped through this flag, which belongs to the work. Control holds a pointer
        // and a reference to Work, so it must not be kept beyond this call.
        Control.Cancel = &Work.CancelFlag();
        Control.Progress = [&Work](std::int64_t Done, std::int64_t Total) {
            PostProgress(Work, Done, Total);
        };
        TFitResult Result;
        // A cancelled fit hands over nothing: whoever cancelled it has moved on.
        if (FitObservations(Observed, Inputs, Choice, Measure, Result, Control) == TFitOutcome::Complete) {
            PostResult(Work, std::move(Result));
        }
    });
    ApplyRunning(true);
}

// A flag is kept besides the bar's text, so that RetranslateUi can write "Cancelled" again in a
// new language. The next Run clears it.
void TFitWindow::Cancelled() {
    ApplyRunning(false);
    ShowsCancelled = true;
    ShowCancelledInProgressBar();
}

void TFitWindow::ShowCancelledInProgressBar() {
    if (ShowsCancelled) {
        pbProgress->setFormat(tr("Cancelled"));
    } else {
        // Brings back Qt's own format, the percentage.
        pbProgress->resetFormat();
    }
}

// Receives both progress and the result; mail without a result just moves the bar. For a result,
// the state that ShowResult and the drawing methods read is filled in first, and they are called
// last.
void TFitWindow::TakeMail(TProgressMail<TFitResult>&& Mail) {
    ShowProgressOf(Mail);
    if (Mail.Result) {
        // From here on the window is in its fitted state for good: nothing in these methods
        // empties Fitted again, so the first guess is no longer drawn.
        Fitted = std::move(Mail.Result);
        // Only the latest Run posts a result: a new one cancels the one before.
        Start = RunningStart;
        FittedMeasure = RunningMeasure;
        FittedRun = Fitted->Fitted;
        // The observations change only with the fit cancelled: these are the ones fitted.
        FittedObservations = *Observations;
        // The fitted parameters are given the observations' period before the run is computed.
        // Both pictures take their years from FittedRun, which keeps their time axes alike.
        FittedRun.Years = FitYears(FittedObservations);
        // Twenty years of a fit take a few milliseconds; the run drawn is the one Graph draws.
        FittedTrajectory = ComputeRun(FittedRun);
        // A new fit is shown whole.
        imFit->ResetView(false);
        imResiduals->ResetView(false);
        ShowProgressComplete();
        // The fit belongs to the inputs it started from, and to the values "Use these values" writes.
        HoldResultOf([this](const TModelParameters& Standing) {
            // Two sets of inputs count as the fit's own: those it started from, and those "Use
            // these values" leaves behind. If a rate started at 0.5 and the table shows 0.42, then
            // 0.5 and 0.42 both keep the result current, provided the other inputs match too,
            // while 0.43 does not.
            return SameNumericInputs(Standing, Start) || SameNumericInputs(Standing, ShownInputs());
        });
        ShowResult();
    }
    // Asks the job and not the mail, since progress arrives while the fit is still running and the
    // controls must then stay locked.
    ApplyRunning(Job.Busy());
}

// Writes the table, notes, pictures and description from the stored result. It runs again whenever
// ShowAgain does, so it starts from an empty table and computes no new fit. The loop fills
// ShownValues, which ShownInputs reads further down; that order must be kept.
void TFitWindow::ShowResult() {
    const TFitResult& r = *Fitted;
    tbResult->setRowCount(0);
    QStringList Notes;
    for (std::size_t i = 0; i < NumericInputCount; ++i) {
        const TInputField Field = NumericInputs[i].Field;
        const TFittedInput* const Fit = FittedInputOf(r, Field);
        if (Fit == nullptr) {
            // An input the fit held gets no row, but its starting value is still recorded, to be
            // written exactly. "Use these values" thereby restores it if it was edited since.
            ShownValues[i] = {Field, ValueOf(Start, Field), TChosenValue::TWriting::Exact};
            continue;
        }
        // The row is counted separately from i, because held inputs are skipped: if the first
        // input is held, the second one is in row 0.
        const int Row = tbResult->rowCount();
        tbResult->insertRow(Row);
        const TValueWithError Rounded =
            RoundToError(ValueOf(r.Fitted, Field), Fit->StandardError, LocaleDecimalSeparator());
        ShownValues[i] = {Field, ValueOf(r.Fitted, Field), TChosenValue::TWriting::RoundedToError,
                          Fit->StandardError};
        // When the rounding gives no text for the error, Number supplies one: "not determined" for
        // an infinite error.
        const QString Error =
            Rounded.Error.empty() ? Number(Fit->StandardError) : QString::fromStdString(Rounded.Error);
        const QString Cells[] = {QString::fromLatin1(NumericInputs[i].Name), Short(ValueOf(Start, Field)),
                                 ChosenValueText(ShownValues[i]), Error};
        for (int c = 0; c < 4; ++c) {
            // The table takes ownership of the item, and setRowCount(0) deletes it at the next
            // showing.
            tbResult->setItem(Row, c, new QTableWidgetItem(Cells[c]));
        }
        if (Fit->PoorlyDetermined) {
            Notes << tr("%1 is poorly determined: its standard error is larger than its value.")
                         .arg(QString::fromLatin1(NumericInputs[i].Name));
        }
    }
    const QString MeasureName = FittedMeasure == TMisfitMeasure::LogCounts
                                    ? tr("squared differences of the logarithms")
                                    : tr("squared differences of the counts");
    QStringList Lines;
    // This line must remain the first of Lines and the phase readout the second, because the
    // picture's description picks the readout by its index.
    Lines << tr("Misfit (%1, %2 counts): %3 before, %4 after.")
                 .arg(MeasureName)
                 .arg(r.Residuals)
                 .arg(Short(r.MisfitBefore), Short(r.MisfitAfter));
    // What the phase plane says of the values as shown, which "Use these values" writes: the
    // equilibrium to their precision and the period of their run, with how it was measured.
    const TModelParameters Shown = ShownInputs();
    // The run is computed anew from the values as shown. FittedTrajectory belongs to the unrounded
    // values, and its period could differ slightly from the one these rounded values give.
    Lines << QString::fromStdString(
        PhaseReadoutLine(Shown, ComputeRun(Shown), LocaleDecimalSeparator(), ModelTranslation()));
    if (!r.Converged) {
        Notes << tr("The fit did not converge: the values are the best it found.");
    }
    Lines << tr("%1 starting points tried, %2 local fits, %3 runs of the model.")
                 .arg(r.StartingPoints)
                 .arg(r.LocalFitsRun)
                 .arg(r.ModelRuns);
    // The warnings gathered on the way go last, after the lines that appear for every fit.
    Lines << Notes;
    meNotes->setPlainText(Lines.join(QLatin1Char('\n')));
    // The pictures show the fit at full precision, with the run from FittedRun, unlike the readout
    // above.
    imFit->DrawPicture([this](QPainter& Painter) { DrawFitPicture(Painter); });
    imResiduals->DrawPicture([this](QPainter& Painter) { DrawResidualPicture(Painter); });
    // Lines.value(1) is the phase readout. value() gives an empty string for a missing index,
    // where operator[] would be out of range.
    UpdateDescription(
        imFit, QString::fromStdString(FitDescription(r, LocaleDecimalSeparator(), ModelTranslation())) +
                   QLatin1Char(' ') + Lines.value(1));
}

TModelParameters TFitWindow::ShownInputs() const {
    TModelParameters Shown = FittedRun;
    for (std::size_t i = 0; i < NumericInputCount; ++i) {
        ValueOf(Shown, NumericInputs[i].Field) =
            ParseReal(ChosenValueText(ShownValues[i]).toStdString(), LocaleDecimalSeparator());
    }
    return Shown;
}

// Passes the years of a zoomed or moved picture on to the other one. The vertical range is not
// shared, as one axis has populations and the other residuals. Only From is redrawn here.
void TFitWindow::FollowPeriod(TPictureFrame* From, TPictureFrame* Other) {
    Other->SetView(WithPeriodOf(From->View(), Other->View()));
    if (From == imFit) {
        imFit->DrawPicture([this](QPainter& Painter) { DrawFitPicture(Painter); });
    } else {
        imResiduals->DrawPicture([this](QPainter& Painter) { DrawResidualPicture(Painter); });
    }
}

// Paints one of three things: the fitted run, the first guess while there is no fit, or nothing. A
// zoomed view takes a different plot function from the whole one. It changes no state, so the
// frame can use it for the screen and for the titled picture alike.
void TFitWindow::DrawFitPicture(QPainter& Painter) const {
    if (!Fitted && Guess && Observations) {
        if (!imFit->View().IsWhole()) {
            DrawRunPlotInView(Painter, QSize(PictureWidth, PictureHeight), FitRect, Guess->Parameters,
                              Guess->Run, {}, LocaleDecimalSeparator(), imFit->View(), &*Observations);
            return;
        }
        DrawRunPlotWithObservations(Painter, QSize(PictureWidth, PictureHeight), FitRect, Guess->Parameters,
                                    Guess->Run, {}, *Observations, LocaleDecimalSeparator());
        return;
    }
    // Reached without a fit when there is no guess or no observations; the picture is then left
    // empty.
    if (!Fitted || FittedTrajectory.T.empty()) {
        return;
    }
    if (!imFit->View().IsWhole()) {
        DrawRunPlotInView(Painter, QSize(PictureWidth, PictureHeight), FitRect, FittedRun, FittedTrajectory,
                          {}, LocaleDecimalSeparator(), imFit->View(), &FittedObservations);
        return;
    }
    DrawRunPlotWithObservations(Painter, QSize(PictureWidth, PictureHeight), FitRect, FittedRun,
                                FittedTrajectory, {}, FittedObservations, LocaleDecimalSeparator());
}

void TFitWindow::DrawResidualPicture(QPainter& Painter) const {
    if (!Fitted) {
        return;
    }
    std::vector<TPlottedResidual> Residuals;
    for (const TFitResult::TResidual& r : Fitted->ResidualValues) {
        Residuals.push_back({r.Time, r.Species, r.Value});
    }
    // Follows the measure of the finished fit, not the radio buttons, which can be changed
    // afterwards. In both measures a positive residual means the model lies above the count: 20
    // against 10 gives 10 for counts, and ln 2, about 0.69, for logarithms.
    const QString Caption = FittedMeasure == TMisfitMeasure::LogCounts
                                ? tr("Residuals: ln(model) - ln(count)")
                                : tr("Residuals: model - count");
    const QSize Size(PictureWidth, ResidualHeight);
    if (imResiduals->View().IsWhole()) {
        DrawResidualPlot(Painter, Size, ResidualRect, FittedRun.Years, Residuals, Caption,
                         LocaleDecimalSeparator());
    } else {
        DrawResidualPlotInView(Painter, Size, ResidualRect, FittedRun.Years, Residuals, Caption,
                               imResiduals->View(), LocaleDecimalSeparator());
    }
}

// Visibility is set first, because NameInputsChanged chooses between the message and an empty text
// by it.
void TFitWindow::ResultCurrencyChanged(bool Current) {
    stInputsChanged->setVisible(!Current);
    NameInputsChanged();
}

// Called for a change of language as well as of currency. isHidden() tells whether the label
// itself was hidden; isVisible() would also be false while the window is closed, and the message
// would be lost.
void TFitWindow::NameInputsChanged() {
    // Empty while hidden, so that it asks for no room. "Use these values" writes every input the fit
    // held, so the main window then has the fit's own.
    stInputsChanged->setText(
        stInputsChanged->isHidden()
            ? QString()
            : tr("The main window's inputs have changed since this fit: \"Use these values\" "
                 "writes all the fit's inputs back, and Run fits the inputs as they are now."));
}

void TFitWindow::btUseClick() {
    if (Fitted) {
        // A copy: each value written is an edit of the inputs, which the window follows.
        const auto Values = ShownValues;
        // Held inputs are sent along with the fitted ones. After the last of them the main window
        // has the values of ShownInputs, which the test given to HoldResultOf accepts as the fit's
        // own.
        for (const TChosenValue& Chosen : Values) {
            emit InputChosen(Chosen);
        }
    }
}
