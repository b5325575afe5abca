// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/chance_window.h"

#include "frame/announcer.h"
#include "frame/button_keys.h"
#include "frame/dialogs.h"
#include "frame/error_report.h"
#include "frame/model_texts.h"
#include "frame/plot_commands.h"
#include "frame/screen_fit.h"
#include "model/graph_texts.h"
#include "model/number_text.h"
#include "model/picture_description.h"
#include "plot/locale_number_text.h"
#include "plot/picture.h"
#include "plot/zoomed_plot.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <limits>

namespace {

// The frame, the drawing, the titled picture and the panel's width take the picture's size from
// these two, so a change here reaches them together.
constexpr int PictureWidth = 900, PictureHeight = 600;
constexpr std::int32_t DefaultRuns = 200;

QString InvalidCaption() {
    return TChanceWindow::tr("Invalid chance runs");
}

// A count of events as the window's status writes its counts: with the locale's group separators.
std::string LocaleCount(std::int64_t Count) {
    return QLocale().toString(static_cast<qlonglong>(Count)).toStdString();
}

// Whether Text is a number at all, whole or not, as the inputs are read.
bool ReadsAsReal(const QString& Text) {
    // The parse is run for its exception alone and its value is dropped; ReadRunsAndSeed uses the
    // answer to tell a number with a fraction from text that is no number.
    try {
        ParseReal(Text.toStdString(), LocaleDecimalSeparator());
        return true;
    } catch (const TConversionError&) {
        return false;
    }
}

// Parent owns the edit, so the caller keeps a plain pointer. The width limit leaves the rest of
// the input row to the progress bar, which is added with a stretch.
QLineEdit* NumberEdit(QWidget* Parent) {
    auto* Edit = new QLineEdit(Parent);
    Edit->setMaximumWidth(180);
    return Edit;
}

// The chance picture as View shows it: the whole picture as it always was when not zoomed.
void DrawChanceView(QPainter& Painter, const TChancePicture& Picture, const TPictureView& View) {
    // Both branches get the same Size, so the zoom changes what is drawn and not how large the
    // picture is.
    const QSize Size(PictureWidth, PictureHeight);
    if (View.IsWhole()) {
        DrawChance(Painter, Size, Picture);
    } else {
        DrawChanceInView(Painter, Size, Picture, View, LocaleDecimalSeparator());
    }
}

} // namespace

// The order matters: the controls and their labels exist before RetranslateUi writes their texts
// through the pointers, and the texts are in place before UseContent takes the panel. Commands and
// the zoom are joined to the frame after that, and the first drawing comes last, with Shown still
// empty.
TChanceWindow::TChanceWindow(QWidget* Parent) : TAnalysisWindow("fChanceWindow", Parent) {
    move(140, 50);

    edRuns = NumberEdit(this);
    edRuns->setText(QString::number(DefaultRuns));
    edSeed = NumberEdit(this);
    edSeed->setText(QStringLiteral("1"));
    btRun = new QPushButton(this);
    btCancel = new QPushButton(this);
    btClose = new QPushButton(this);
    MakeProgressBar();
    MakeStatusLine()->setWordWrap(true);
    imChance = new TPictureFrame(this);
    imChance->SetPictureSize(QSize(PictureWidth, PictureHeight));
    stExtinction = new QLabel(this);
    // The line names the species as typed: a name that looks like markup is shown as text.
    stExtinction->setTextFormat(Qt::PlainText);
    stExtinction->setWordWrap(true);
    seShowRun = new QSpinBox(this);
    // There is no run to choose yet: RunsFinished widens the range to the count computed and
    // enables the button.
    seShowRun->setRange(1, 1);
    btShowRun = new QPushButton(this);
    btShowRun->setEnabled(false);

    auto* Inputs = new QHBoxLayout;
    lbRuns = AddLabelled(Inputs, edRuns);
    lbSeed = AddLabelled(Inputs, edSeed);
    Inputs->addWidget(btRun);
    Inputs->addWidget(btCancel);
    Inputs->addWidget(pbProgress, 1);
    Inputs->addWidget(btClose);
    auto* Habitat = new QHBoxLayout;
    lbRunNumber = AddLabelled(Habitat, seShowRun);
    Habitat->addWidget(btShowRun);
    Habitat->addStretch();
    // The controls sit on one panel, as in the other windows, so a small screen can scroll it.
    auto* Panel = new QWidget(this);
    auto* Layout = new QVBoxLayout(Panel);
    Layout->addLayout(Inputs);
    Layout->addWidget(stStatus);
    Layout->addWidget(imChance);
    Layout->addWidget(stExtinction);
    Layout->addLayout(Habitat);
    // Room for two lines in each text, so that the panel's size, fixed here, holds them later.
    for (QLabel* Text : {stStatus, stExtinction}) {
        // With a line spacing of 16 pixels this keeps 2 * 16 + 2 = 34. The alignment to the top
        // holds the first line still when the text goes from one line to two.
        Text->setMinimumHeight(2 * Text->fontMetrics().lineSpacing() + 2);
        Text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // 900 + 24 = 924 pixels: the picture and some room for the layout's margins on both sides.
    Panel->setFixedWidth(PictureWidth + 24);
    RetranslateUi();
    UseContent(Panel);

    ConnectCommand(btRun, &QPushButton::clicked, this, &TChanceWindow::btRunClick);
    UseJob(Job);
    UseCancelAndClose(btCancel, btClose, QT_TR_NOOP("Cancelled."));
    ConnectCommand(btShowRun, &QPushButton::clicked, this, &TChanceWindow::btShowRunClick);
    connect(seShowRun, &QSpinBox::valueChanged, this, &TChanceWindow::UpdateShowRunCaption);
    for (QLineEdit* Edit : {edRuns, edSeed}) {
        // Return in either edit goes through the button, so it does nothing while the button is
        // disabled.
        connect(Edit, &QLineEdit::returnPressed, btRun, &QPushButton::click);
    }
    for (QPushButton* Button : {btRun, btCancel, btClose, btShowRun}) {
        PressOnReturn(Button);
    }

    mCopyPicture = imChance->AddCopyCommand();
    mSavePicture = imChance->AddPngCommand(QStringLiteral("chance"));
    mSaveSvg = imChance->AddSvgCommand(QStringLiteral("chance"));
    mSavePdf = imChance->AddPdfCommand(QStringLiteral("chance"));
    mPrint = imChance->AddPrintCommand();
    mExportData = imChance->AddCsvCommand(
        [this]() -> std::optional<std::string> {
            // ShownCsv dereferences Shown.Runs, which is null until the first runs have finished;
            // both CSV commands test it first.
            if (!Shown.Runs) {
                return std::nullopt;
            }
            return ShownCsv(false);
        },
        QStringLiteral("chance.csv"));
    // The text is only marked here, under the context PictureCommands and not this window's, so it
    // has to be looked up in that context.
    mExportRuns = imChance->AddCommand(
        QT_TRANSLATE_NOOP("PictureCommands", "Export every run as CSV..."), QKeySequence(), [this] {
            if (Shown.Runs) {
                ExportTextAsCsv(ShownCsv(true), QStringLiteral("chance-runs.csv"));
            }
        });
    imChance->SetTitledPicture([this] { return TitledPicture(); });
    // The zoom reaches the upper panel's scale; the period it shows is that of both panels.
    mResetZoom = imChance->EnableZoom(ZoomAreaOf(ChanceRunsRect(imChance->PictureSize())));
    // A change of zoom draws the picture again and, through DrawShown, also renews the
    // description, which names the years in view.
    connect(imChance, &TPictureFrame::ViewChanged, this, &TChanceWindow::DrawShown);
    imChance->AddDescribeCommand();

    UpdateShowRunCaption();
    DrawShown();
    ShowIdle(QT_TR_NOOP("Choose how many runs and a seed, then press Run."));
    KeepOnScreen(this);
}

TChanceWindow::~TChanceWindow() = default;

// Nothing is read or computed on showing: the main window's inputs are read when Run is pressed,
// and an earlier result stays as it was.
void TChanceWindow::ShowWindow() {
    ShowInFront();
}

// Checks the runs before the seed and stops at the first fault. Runs may already hold a number out
// of range when this returns false, so neither output may be used without testing the return
// value.
bool TChanceWindow::ReadRunsAndSeed(std::int32_t& Runs, std::uint64_t& Seed) {
    try {
        Runs = ParseInteger32(edRuns->text().toStdString());
    } catch (const TConversionError&) {
        edRuns->setFocus();
        // A number with a fraction is readable, only not a count of runs: say what is needed.
        const QString Message = ReadsAsReal(edRuns->text())
                                    ? tr("\"%1\" is not a whole number: the number of runs must be a whole "
                                         "number between 1 and %2.")
                                          .arg(edRuns->text())
                                          .arg(MaximumChanceRuns)
                                    : tr("\"%1\" is not a valid number.").arg(edRuns->text());
        ShowMessage(InvalidCaption(), Message, TMessageKind::Error);
        return false;
    }
    if (Runs < 1 || Runs > MaximumChanceRuns) {
        edRuns->setFocus();
        ShowMessage(InvalidCaption(),
                    tr("The number of runs must be between 1 and %1.").arg(MaximumChanceRuns),
                    TMessageKind::Error);
        return false;
    }
    // The seed has the whole unsigned 64-bit range, up to 18446744073709551615, and a fault comes
    // back as an empty optional, not as an exception as for the runs.
    const std::optional<std::uint64_t> Read = ParseChanceSeed(edSeed->text().toStdString());
    if (!Read) {
        edSeed->setFocus();
        ShowMessage(InvalidCaption(),
                    tr("The seed must be a whole number from 0 to %1.")
                        .arg(QString::number(std::numeric_limits<std::uint64_t>::max())),
                    TMessageKind::Error);
        return false;
    }
    Seed = *Read;
    return true;
}

// Three gates in turn: this window's two fields, the main window's inputs, then the limits of the
// chance model. The former computation is cancelled in StartRuns, so a refusal here does not stop
// runs already under way.
void TChanceWindow::btRunClick() {
    std::int32_t Runs = 0;
    std::uint64_t Seed = 0;
    if (!ReadRunsAndSeed(Runs, Seed)) {
        return;
    }
    const std::optional<TCheckedRun> Inputs = ReadInputsWithRun();
    if (!Inputs) {
        return;
    }
    if (const std::optional<std::string> Refusal =
            CheckChanceInputs(Inputs->Parameters, ModelTranslation(), LocaleCount)) {
        ShowMessage(InvalidCaption(), QString::fromStdString(*Refusal), TMessageKind::Error);
        return;
    }
    StartRuns(*Inputs, Runs, Seed);
}

void TChanceWindow::StartRuns(const TCheckedRun& Inputs, std::int32_t Runs, std::uint64_t Seed) {
    // RunsFinished pairs the result that arrives with Pending and PendingRuns, so the earlier job
    // is cancelled before they are overwritten. Shown and ShownRuns stay untouched until the new
    // runs are done, and the old picture can still be zoomed and exported meanwhile.
    Job.Cancel();
    PendingRuns = TChanceRequest();
    PendingRuns.Parameters = Inputs.Parameters;
    PendingRuns.Seed = Seed;
    PendingRuns.Runs = Runs;
    PendingRuns.PictureStride = ChancePictureStride(Inputs.Parameters.Years);
    Pending = TChancePicture();
    Pending.Parameters = Inputs.Parameters;
    Pending.Deterministic = Inputs.Run;
    // The request and the picture must hold the same stride, or the runs' samples would be drawn
    // at the wrong times.
    Pending.PictureStride = PendingRuns.PictureStride;

    pbProgress->setValue(0);
    SetStatus([Runs] { return tr("Computing %1 chance runs...").arg(Runs); });
    // The work takes its own copy of the request, as it runs off the window's thread while
    // PendingRuns belongs to the window.
    Job.Start([Request = PendingRuns](TProgressJob<TChanceResult>::TWork& Work) {
        TChanceControl Control;
        Control.Cancel = &Work.CancelFlag();
        Control.Progress = [&Work](std::int32_t Done, std::int32_t Total) {
            PostProgress(Work, Done, Total);
        };
        TChanceResult Result;
        // The outcome is returned and the summaries are filled in place. Runs stopped for too many
        // events are posted too, so that the window can say so.
        Result.Outcome = ComputeChanceRuns(Request, Result.Runs, Control);
        // Cancelled runs hand over nothing: whoever cancelled them has moved on.
        if (Result.Outcome != TChanceOutcome::Cancelled) {
            PostResult(Work, std::move(Result));
        }
    });
}

void TChanceWindow::TakeMail(TProgressMail<TChanceResult>&& Mail) {
    // Progress comes first: a mail may also carry the result, and what RunsFinished then writes
    // has to be the last word.
    ShowProgressOf(Mail);
    if (Mail.Result) {
        RunsFinished(Mail.Result->Outcome, std::move(Mail.Result->Runs));
    }
}

void TChanceWindow::RunsFinished(TChanceOutcome Outcome, std::vector<TChanceRunSummary> Results) {
    // Shown is not replaced here, so the picture and the line of extinctions remain those of the
    // earlier runs.
    if (Outcome == TChanceOutcome::TooManyEvents) {
        ShowIdle("");
        ShowMessage(InvalidCaption(),
                    QString::fromStdString(TooManyEventsMessage(ModelTranslation(), LocaleCount)),
                    TMessageKind::Error);
        return;
    }
    ShowProgressComplete();
    // Pending is spent by the move; StartRuns builds it anew. Shown and ShownRuns change together
    // because the statistics, texts and exports read them as a pair.
    Shown = std::move(Pending);
    ShownRuns = PendingRuns;
    // Shared and constant, so the copy of Shown that TitledPicture takes shares the summaries
    // instead of duplicating them.
    Shown.Runs = std::make_shared<const std::vector<TChanceRunSummary>>(std::move(Results));
    Shown.Statistics = ExtinctionStatistics(ShownRuns.Parameters, *Shown.Runs);
    // Summed in 64 bits: 200 runs of 20,000,000 events would make 4,000,000,000, beyond a 32-bit
    // integer.
    std::int64_t Events = 0;
    for (const TChanceRunSummary& Run : *Shown.Runs) {
        Events += Run.Events;
    }
    ShownEvents = Events;
    ShowResultStatus();
    stExtinction->setText(ExtinctionText());
    DescribeShown();
    // A smaller count pulls the chosen number down: with 150 chosen and 100 new runs the box goes
    // to 100.
    seShowRun->setRange(1, ShownRuns.Runs);
    // Enabled even if the inputs have changed meanwhile: FollowInputs, called at the end, acts
    // only when this state differs from what it finds, and so would otherwise leave the result's
    // status standing.
    btShowRun->setEnabled(true);
    UpdateShowRunCaption();
    imChance->ResetView(false);
    DrawShown();
    // Inputs changed while the runs were computed.
    FollowInputs();
}

void TChanceWindow::FollowLesson(TLessonState& Given) {
    connect(&Given, &TLessonState::InputsEdited, this, &TChanceWindow::FollowInputs);
}

void TChanceWindow::FollowInputs() {
    if (!Shown.Runs) {
        return;
    }
    const bool Current = InputsStillThose(ShownRuns.Parameters);
    // The button's state remembers the last answer, so the status is rewritten only when the
    // answer flips. A first differing edit disables the button, a second changes nothing, and
    // returning to the old values brings the result's status back.
    if (Current == btShowRun->isEnabled()) {
        return;
    }
    btShowRun->setEnabled(Current);
    if (Current) {
        ShowResultStatus();
    } else {
        SetStatus([] {
            return tr("The main window's inputs have changed since these runs: Run computes runs of the "
                      "inputs as they are now.");
        });
    }
}

void TChanceWindow::ShowResultStatus() {
    // The figures are captured by value, so the sentence keeps to these runs even after the
    // members change.
    SetStatus([Runs = ShownRuns.Runs, Seed = ShownRuns.Seed, Years = ShownRuns.Parameters.Years,
               Events = ShownEvents] {
        return tr("%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. "
                  "A prey whose predators have died out grows on by chance alone.")
            .arg(Runs)
            .arg(QString::number(Seed))
            .arg(Years)
            .arg(QLocale().toString(static_cast<qlonglong>(Events)));
    });
}

void TChanceWindow::RetranslateUi() {
    setWindowTitle(tr("Chance"));
    edRuns->setAccessibleName(tr("Number of runs"));
    edRuns->setAccessibleDescription(tr("From 1 to 10000"));
    edSeed->setAccessibleName(tr("Seed"));
    edSeed->setAccessibleDescription(tr("The same seed gives the same runs; another seed other runs"));
    btRun->setText(tr("Run"));
    btCancel->setText(tr("Cancel"));
    btClose->setText(tr("Close"));
    // btShowRun is absent because UpdateShowRunCaption sets its text and accessible name, which
    // contain the chosen number.
    for (QPushButton* Button : {btRun, btCancel, btClose}) {
        Button->setAccessibleName(Button->text());
    }
    pbProgress->setAccessibleName(tr("Progress of the chance runs"));
    imChance->setAccessibleName(tr("Picture of the chance runs"));
    DescribeShown();
    stExtinction->setAccessibleName(tr("Extinctions"));
    seShowRun->setAccessibleName(tr("Run to show in the habitat"));
    lbRuns->setText(tr("R&uns"));
    lbSeed->setText(tr("&Seed"));
    lbRunNumber->setText(tr("Run &number"));
    UpdateShowRunCaption();
}

// The line of extinctions and the zoomed picture carry the locale's decimal separator, so they are
// composed again; before the first result there is nothing to renew.
void TChanceWindow::ShowAgain() {
    if (Shown.Runs) {
        stExtinction->setText(ExtinctionText());
        DrawShown();
    }
}

void TChanceWindow::DescribeShown() {
    QString Description = tr("Above, every chance run faintly and the run of the equations in full "
                             "colour; below, the fraction of runs in which each species had died "
                             "out by each year.");
    if (Shown.Runs) {
        Description +=
            QLatin1Char(' ') +
            QString::fromStdString(ChanceDescription(ShownRuns.Runs, ShownRuns.Parameters.Years,
                                                     ExtinctionText().toStdString(), ModelTranslation()));
        if (!imChance->View().IsWhole()) {
            // The years the picture shows, and what the runs say of them.
            const double Years = ShownRuns.Parameters.Years;
            // The view's edges are fractions of the period: over 50 years, a Left of 0.2 and a
            // Right of 0.6 describe years 10 to 30.
            Description += QLatin1Char(' ') +
                           QString::fromStdString(ChanceShownDescription(
                               ShownRuns.Parameters, Shown.Statistics, imChance->View().Left * Years,
                               imChance->View().Right * Years, LocaleDecimalSeparator(), ModelTranslation()));
        }
    }
    UpdateDescription(imChance, Description);
}

QString TChanceWindow::ExtinctionText() const {
    return QString::fromStdString(
        ExtinctionLine(ShownRuns.Parameters, Shown.Statistics, LocaleDecimalSeparator(), ModelTranslation()));
}

void TChanceWindow::UpdateShowRunCaption() {
    btShowRun->setText(tr("Show run %1 in the habitat").arg(seShowRun->value()));
    btShowRun->setAccessibleName(btShowRun->text());
}

TTitledPicture TChanceWindow::TitledPicture() const {
    TTitledPicture Titled;
    Titled.Size = QSize(PictureWidth, PictureHeight);
    if (Shown.Runs) {
        Titled.Title = tr("%1 chance runs of seed %2 and the run of the equations")
                           .arg(ShownRuns.Runs)
                           .arg(QString::number(ShownRuns.Seed));
        Titled.Subtitle = QString::fromStdString(
            RatesLine(ShownRuns.Parameters, LocaleDecimalSeparator(), ModelTranslation()));
    }
    // Copies of the picture and the view are captured, so what is drawn later is what was shown
    // when this was called, even if new runs finish or the zoom moves. With no runs the titles
    // stay empty.
    Titled.Draw = [Picture = Shown, View = imChance->View()](QPainter& Painter) {
        DrawChanceView(Painter, Picture, View);
    };
    return Titled;
}

void TChanceWindow::DrawShown() {
    imChance->DrawPicture([this](QPainter& Painter) { DrawChanceView(Painter, Shown, imChance->View()); });
    DescribeShown();
}

// Shown.Runs must not be null; the two export commands see to that. The zoom limits the export as
// it does the picture.
std::string TChanceWindow::ShownCsv(bool EveryRun) const {
    // The years of the period the picture shows.
    const double Years = ShownRuns.Parameters.Years;
    return ChanceRunsAsCsvBetween(ShownRuns, *Shown.Runs, EveryRun, imChance->View().Left * Years,
                                  imChance->View().Right * Years);
}

void TChanceWindow::btShowRunClick() {
    // Runs of other inputs would show animals the main window no longer has.
    if (!Shown.Runs || !InputsStillThose(ShownRuns.Parameters)) {
        return;
    }
    const std::int32_t k = seShowRun->value();
    // The run is computed again from the same parameters, seed and index. The box counts from 1
    // and the model from 0, so run 1 is index 0.
    std::optional<TTrajectory> Run = ComputeChanceRun(ShownRuns.Parameters, ShownRuns.Seed, k - 1);
    if (!Run) {
        ShowMessage(InvalidCaption(),
                    QString::fromStdString(TooManyEventsMessage(ModelTranslation(), LocaleCount)),
                    TMessageKind::Error);
        return;
    }
    // The habitat starts from the whole animals the run started from.
    TModelParameters Played = ShownRuns.Parameters;
    // The three starting numbers come in the order N0, P0, Q0 and replace those of a copy;
    // ShownRuns must keep the inputs as entered, since InputsStillThose compares against them.
    const std::array<double, SpeciesCount> Start = ChanceStart(Played);
    Played.N0 = Start[0];
    Played.P0 = Start[1];
    Played.Q0 = Start[2];
    emit HabitatRunRequested(Played, *Run);
}
