// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/zrv_chance.h"

#include "frame/button_keys.h"
#include "frame/dialogs.h"
#include "frame/error_report.h"
#include "frame/model_texts.h"
#include "frame/plot_commands.h"
#include "frame/screen_fit.h"
#include "model/graph_texts.h"
#include "model/number_text.h"
#include "plot/locale_number_text.h"
#include "plot/picture.h"
#include "plot/zoomed_plot.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <limits>

namespace {

// Computes many random runs of the model in the background, then draws them with the run of the
// equations, exports them and replays one in the habitat. Run checks the typed fields and the
// model's inputs, StartRuns fills Pending and PendingRuns and starts Job, and the reports come
// back through TakeMail to RunsFinished. Only there does Pending become Shown and PendingRuns
// become ShownRuns. Drawing, export, titles and replay read just the shown pair, so a refused,
// cancelled or failed computation leaves the previous result usable.
constexpr int PictureWidth = 900, PictureHeight = 600;
constexpr std::int32_t DefaultRuns = 200;

QString InvalidCaption() {
    return TfZRVC::tr("Invalid chance runs");
}

QLineEdit* NumberEdit(QWidget* Parent) {
    auto* Edit = new QLineEdit(Parent);
    Edit->setMaximumWidth(180);
    return Edit;
}

// The chance picture as View shows it: the whole picture as it always was when not zoomed.
void DrawChanceView(QPainter& Painter, const TChancePicture& Picture, const TPictureView& View) {
    const QSize Size(PictureWidth, PictureHeight);
    if (View.IsWhole()) {
        DrawChance(Painter, Size, Picture);
    } else {
        DrawChanceInView(Painter, Size, Picture, View, LocaleDecimalSeparator());
    }
}

} // namespace

TfZRVC::TfZRVC(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setObjectName(QStringLiteral("fZRVC"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Qt leaves this window out when it decides whether the last window has closed, so closing it
    // does not end the application and leaving it open does not keep the application running.
    setAttribute(Qt::WA_QuitOnClose, false);
    move(140, 50);

    edRuns = NumberEdit(this);
    edRuns->setText(QString::number(DefaultRuns));
    edSeed = NumberEdit(this);
    edSeed->setText(QStringLiteral("1"));
    btRun = new QPushButton(this);
    btCancel = new QPushButton(this);
    btClose = new QPushButton(this);
    pbProgress = new QProgressBar(this);
    // The bar counts thousandths whatever the number of runs; TakeMail scales its reports to this
    // range.
    pbProgress->setRange(0, 1000);
    stStatus = new QLabel(this);
    stStatus->setWordWrap(true);
    imChance = new TPictureFrame(this);
    imChance->SetPictureSize(QSize(PictureWidth, PictureHeight));
    stExtinction = new QLabel(this);
    // The line names the species as typed: a name that looks like markup is shown as text.
    stExtinction->setTextFormat(Qt::PlainText);
    stExtinction->setWordWrap(true);
    edShowRun = new QSpinBox(this);
    // Only a placeholder until runs exist: RunsFinished widens the range to the number of runs
    // computed and enables the button.
    edShowRun->setRange(1, 1);
    btShowRun = new QPushButton(this);
    btShowRun->setEnabled(false);

    auto* Inputs = new QHBoxLayout;
    const auto Labelled = [&](QWidget* Field) {
        auto* Label = new QLabel(this);
        // The buddy makes the letter marked with & in the label's text, set in RetranslateUi, move
        // the focus to this field.
        Label->setBuddy(Field);
        Inputs->addWidget(Label);
        Inputs->addWidget(Field);
        return Label;
    };
    lbRuns = Labelled(edRuns);
    lbSeed = Labelled(edSeed);
    Inputs->addWidget(btRun);
    Inputs->addWidget(btCancel);
    Inputs->addWidget(pbProgress, 1);
    Inputs->addWidget(btClose);
    auto* Habitat = new QHBoxLayout;
    lbRunNumber = new QLabel(this);
    lbRunNumber->setBuddy(edShowRun);
    Habitat->addWidget(lbRunNumber);
    Habitat->addWidget(edShowRun);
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
        Text->setMinimumHeight(2 * Text->fontMetrics().lineSpacing() + 2);
        Text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    Panel->setFixedWidth(PictureWidth + 24);
    // The texts must be in place before adjustSize, which measures the panel by them. All labels
    // and buttons must exist by now, because RetranslateUi writes to each of them.
    RetranslateUi();
    Panel->adjustSize();
    resize(Panel->size());

    ConnectCommand(btRun, &QPushButton::clicked, this, &TfZRVC::btRunClick);
    ConnectCommand(btCancel, &QPushButton::clicked, this, &TfZRVC::btCancelClick);
    ConnectCommand(btClose, &QPushButton::clicked, this, &TfZRVC::btCloseClick);
    ConnectCommand(btShowRun, &QPushButton::clicked, this, &TfZRVC::btShowRunClick);
    connect(edShowRun, &QSpinBox::valueChanged, this, &TfZRVC::UpdateShowRunCaption);
    // Return in either field goes through the button's click, so it takes the same path as
    // pressing Run.
    for (QLineEdit* Edit : {edRuns, edSeed}) {
        connect(Edit, &QLineEdit::returnPressed, btRun, &QPushButton::click);
    }
    for (QPushButton* Button : {btRun, btCancel, btClose, btShowRun}) {
        PressOnReturn(Button);
    }
    CloseOnEscape(this, btClose);

    mCopyPicture = imChance->AddCopyCommand();
    mSavePicture = imChance->AddPngCommand(QStringLiteral("chance"));
    mSaveSvg = imChance->AddSvgCommand(QStringLiteral("chance"));
    mSavePdf = imChance->AddPdfCommand(QStringLiteral("chance"));
    mPrint = imChance->AddPrintCommand();
    mExportData = imChance->AddCsvCommand(
        [this]() -> std::optional<std::string> {
            // Before the first finished computation there is nothing to write, and ShownCsv would
            // dereference a null pointer.
            if (!Shown.Runs) {
                return std::nullopt;
            }
            return ShownCsv(false);
        },
        QStringLiteral("chance.csv"));
    mExportRuns = imChance->AddCommand(
        QT_TRANSLATE_NOOP("PictureCommands", "Export every run as CSV..."), QKeySequence(), [this] {
            if (Shown.Runs) {
                ExportTextAsCsv(ShownCsv(true), QStringLiteral("chance-runs.csv"));
            }
        });
    // Handed over as a function, so each call takes the runs and the zoom of that moment instead
    // of those at construction.
    imChance->SetTitledPicture([this] { return TitledPicture(); });
    // The zoom reaches the upper panel's scale; the period it shows is that of both panels.
    mResetZoom = imChance->EnableZoom(ZoomAreaOf(ChanceRunsRect(imChance->PictureSize())));
    connect(imChance, &TPictureFrame::ViewChanged, this, &TfZRVC::DrawShown);

    UpdateShowRunCaption();
    DrawShown();
    ShowIdle(QT_TR_NOOP("Choose how many runs and a seed, then press Run."));
    KeepOnScreen(this);
}

TfZRVC::~TfZRVC() = default;

// Starts no computation: the window comes back with whatever it last showed. Raising and
// activating matter when it is already open behind another window.
void TfZRVC::ShowChance() {
    show();
    raise();
    activateWindow();
}

// Checks the number of runs first and the seed second, and stops at the first fault. Runs may
// already be overwritten when false is returned, so a caller may use both values only after true.
bool TfZRVC::ReadRunsAndSeed(std::int32_t& Runs, std::uint64_t& Seed) {
    try {
        Runs = ParseInteger32(edRuns->text().toStdString());
    } catch (const TConversionError&) {
        edRuns->setFocus();
        ShowMessage(InvalidCaption(), tr("\"%1\" is not a valid number.").arg(edRuns->text()),
                    TMessageKind::Error);
        return false;
    }
    // Text such as "0" or "-5" parses as a number and is refused only here.
    if (Runs < 1 || Runs > MaximumChanceRuns) {
        edRuns->setFocus();
        ShowMessage(InvalidCaption(),
                    tr("The number of runs must be between 1 and %1.").arg(MaximumChanceRuns),
                    TMessageKind::Error);
        return false;
    }
    // The seed uses the full unsigned 64-bit range, up to 18446744073709551615, so it has a parser
    // of its own instead of the 32-bit one used for the runs.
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

// Each check returns before StartRuns, the only step here that touches the job. A mistyped field
// or refused input therefore neither stops runs already in progress nor changes the picture.
void TfZRVC::btRunClick() {
    std::int32_t Runs = 0;
    std::uint64_t Seed = 0;
    if (!ReadRunsAndSeed(Runs, Seed) || !ReadInputs) {
        return;
    }
    const std::optional<TInputs> Inputs = ReadInputs();
    // Nothing is shown here, because the reader has already shown its refusal; a second message
    // would repeat it.
    if (!Inputs) {
        return;
    }
    if (const std::optional<std::string> Refusal =
            CheckChanceInputs(Inputs->Parameters, ModelTranslation())) {
        ShowMessage(InvalidCaption(), QString::fromStdString(*Refusal), TMessageKind::Error);
        return;
    }
    StartRuns(*Inputs, Runs, Seed);
}

void TfZRVC::StartRuns(const TInputs& Inputs, std::int32_t Runs, std::uint64_t Seed) {
    // The old job is cancelled before Pending and PendingRuns are replaced. RunsFinished joins
    // whatever result arrives to these two members, so a result of the old job would be paired
    // with the new request.
    Job.Cancel();
    PendingRuns = TChanceRequest();
    PendingRuns.Parameters = Inputs.Parameters;
    PendingRuns.Seed = Seed;
    PendingRuns.Runs = Runs;
    PendingRuns.PictureStride = ChancePictureStride(Inputs.Parameters.Years);
    // The picture is prepared with everything but the runs and their statistics, which
    // RunsFinished adds. It takes its stride from the request, so the two cannot differ.
    Pending = TChancePicture();
    Pending.Parameters = Inputs.Parameters;
    Pending.Deterministic = Inputs.Deterministic;
    Pending.PictureStride = PendingRuns.PictureStride;

    pbProgress->setValue(0);
    SetStatus([Runs] { return tr("Computing %1 chance runs...").arg(Runs); });
    // The work holds its own copy of the request and does not read the window's members from its
    // thread, so a later StartRuns can overwrite PendingRuns while this one is still ending.
    Job.Start([Request = PendingRuns](TBackgroundJob<TChanceMail>::TWork& Work) {
        TChanceControl Control;
        Control.Cancel = &Work.CancelFlag();
        Control.Progress = [&Work](std::int32_t Done, std::int32_t Total) {
            // The worker does not touch the progress bar, since widgets belong to the window's
            // thread; it only writes counts into the mail, where a newer report replaces an older
            // one.
            Work.Post([Done, Total](TChanceMail& Mail) {
                Mail.Done = Done;
                Mail.Total = Total;
            });
        };
        std::vector<TChanceRunSummary> Results;
        const TChanceOutcome Outcome = ComputeChanceRuns(Request, Results, Control);
        // Cancelled runs hand over nothing: whoever cancelled them has moved on.
        if (Outcome != TChanceOutcome::Cancelled) {
            // Results is captured by reference and moved, which spares a copy of all summaries.
            // This needs the function to run before the work returns, as Results ends there.
            // TooManyEvents is also delivered here, so that the window can report it.
            Work.PostLast([Outcome, &Results](TChanceMail& Mail) {
                Mail.HasResult = true;
                Mail.Outcome = Outcome;
                Mail.Result = std::move(Results);
            });
        }
    });
}

void TfZRVC::TakeMail(TChanceMail&& Mail) {
    // A total of zero means that the mail carries no progress, and the test also keeps the
    // division valid. With 50 of 200 runs done the bar is set to 1000.0 * 50 / 200 = 250.
    if (Mail.Total > 0) {
        pbProgress->setValue(static_cast<int>(1000.0 * Mail.Done / Mail.Total));
    }
    // Handled after the progress, so when one mail carries both, the bar ends at the value
    // RunsFinished gives it.
    if (Mail.HasResult) {
        RunsFinished(Mail.Outcome, std::move(Mail.Result));
    }
}

void TfZRVC::RunsFinished(TChanceOutcome Outcome, std::vector<TChanceRunSummary> Results) {
    // Returns before Shown is touched, so the earlier runs stay on the picture and can still be
    // exported; only the bar and the status line are cleared.
    if (Outcome == TChanceOutcome::TooManyEvents) {
        ShowIdle("");
        ShowMessage(InvalidCaption(), QString::fromStdString(TooManyEventsMessage(ModelTranslation())),
                    TMessageKind::Error);
        return;
    }
    pbProgress->setValue(pbProgress->maximum());
    Shown = std::move(Pending);
    ShownRuns = PendingRuns;
    // The summaries are held through a shared pointer to constant data, so copying Shown, as
    // TitledPicture does, shares the list instead of duplicating it. The statistics on the next
    // line read both Shown.Runs and ShownRuns, so those must be set first.
    Shown.Runs = std::make_shared<const std::vector<TChanceRunSummary>>(std::move(Results));
    Shown.Statistics = ExtinctionStatistics(ShownRuns.Parameters, *Shown.Runs);
    std::int64_t Events = 0;
    for (const TChanceRunSummary& Run : *Shown.Runs) {
        Events += Run.Events;
    }
    // The numbers are captured by value because this function runs again after a change of
    // language, when the words must be new but the figures the same. The seed is written without
    // digit grouping, as it would be typed, while the events follow the locale.
    SetStatus([Runs = ShownRuns.Runs, Seed = ShownRuns.Seed, Years = ShownRuns.Parameters.Years, Events] {
        return tr("%1 chance runs of seed %2 over %3 years, every event exact: %4 events in all. "
                  "A prey whose predators have died out grows on by chance alone.")
            .arg(Runs)
            .arg(QString::number(Seed))
            .arg(Years)
            .arg(QLocale().toString(static_cast<qlonglong>(Events)));
    });
    stExtinction->setText(ExtinctionText());
    // A smaller computation pulls the chosen number back into range: with run 150 chosen and only
    // 100 new runs, the box changes to 100.
    edShowRun->setRange(1, ShownRuns.Runs);
    btShowRun->setEnabled(true);
    UpdateShowRunCaption();
    // The view is reset before drawing because DrawShown draws by the frame's current view;
    // otherwise the new runs would appear in the zoom chosen for the old ones.
    imChance->ResetView(false);
    DrawShown();
}

// The status function keeps the pointer, not the text, and translates it again at each change of
// language. Callers must therefore pass a string literal marked for translation; an empty one
// gives an empty line.
void TfZRVC::ShowIdle(const char* Status) {
    pbProgress->setValue(0);
    SetStatus([Status] { return *Status ? tr(Status) : QString(); });
}

// Keeps the function that makes the text, so RetranslateUi can make it again in another language.
// It is called at once, so Text must not be an empty std::function.
void TfZRVC::SetStatus(std::function<QString()> Text) {
    StatusText = std::move(Text);
    stStatus->setText(StatusText());
}

void TfZRVC::RetranslateUi() {
    setWindowTitle(tr("Chance"));
    edRuns->setAccessibleName(tr("Number of runs"));
    edRuns->setAccessibleDescription(tr("From 1 to 10000"));
    edSeed->setAccessibleName(tr("Seed"));
    edSeed->setAccessibleDescription(tr("The same seed gives the same runs; another seed other runs"));
    btRun->setText(tr("Run"));
    btCancel->setText(tr("Cancel"));
    btClose->setText(tr("Close"));
    for (QPushButton* Button : {btRun, btCancel, btClose}) {
        Button->setAccessibleName(Button->text());
    }
    pbProgress->setAccessibleName(tr("Progress of the chance runs"));
    imChance->setAccessibleName(tr("Picture of the chance runs"));
    imChance->setAccessibleDescription(
        tr("Above, every chance run faintly and the run of the equations in full "
           "colour; below, the fraction of runs in which each species had died "
           "out by each year."));
    stExtinction->setAccessibleName(tr("Extinctions"));
    edShowRun->setAccessibleName(tr("Run to show in the habitat"));
    lbRuns->setText(tr("R&uns"));
    lbSeed->setText(tr("&Seed"));
    lbRunNumber->setText(tr("Run &number"));
    UpdateShowRunCaption();
    // StatusText is still empty when the constructor calls this method, and calling an empty
    // std::function throws.
    if (StatusText) {
        stStatus->setText(StatusText());
    }
}

void TfZRVC::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // The results are kept, so a change of language only words and draws them again; no run is
        // recomputed.
        if (Shown.Runs) {
            stExtinction->setText(ExtinctionText());
            DrawShown();
        }
    }
    QWidget::changeEvent(Event);
}

QString TfZRVC::ExtinctionText() const {
    return QString::fromStdString(
        ExtinctionLine(ShownRuns.Parameters, Shown.Statistics, LocaleDecimalSeparator(), ModelTranslation()));
}

void TfZRVC::UpdateShowRunCaption() {
    btShowRun->setText(tr("Show run %1 in the habitat").arg(edShowRun->value()));
    btShowRun->setAccessibleName(btShowRun->text());
}

TTitledPicture TfZRVC::TitledPicture() const {
    TTitledPicture Titled;
    Titled.Size = QSize(PictureWidth, PictureHeight);
    if (Shown.Runs) {
        Titled.Title = tr("%1 chance runs of seed %2 and the run of the equations")
                           .arg(ShownRuns.Runs)
                           .arg(QString::number(ShownRuns.Seed));
        Titled.Subtitle = QString::fromStdString(
            RatesLine(ShownRuns.Parameters, LocaleDecimalSeparator(), ModelTranslation()));
    }
    // The picture and the view are captured by value, so drawing later still gives what was shown
    // when this was called, even if new runs or another zoom have come since.
    Titled.Draw = [Picture = Shown, View = imChance->View()](QPainter& Painter) {
        DrawChanceView(Painter, Picture, View);
    };
    return Titled;
}

void TfZRVC::DrawShown() {
    imChance->DrawPicture([this](QPainter& Painter) { DrawChanceView(Painter, Shown, imChance->View()); });
}

// The view's edges are fractions of the whole period. With 40 years and a view from 0.25 to 0.5,
// the export covers years 10 to 20. Shown.Runs must not be null; both export commands test it
// first.
std::string TfZRVC::ShownCsv(bool EveryRun) const {
    // The years of the period the picture shows.
    const double Years = ShownRuns.Parameters.Years;
    return ChanceRunsAsCsvBetween(ShownRuns, *Shown.Runs, EveryRun, imChance->View().Left * Years,
                                  imChance->View().Right * Years);
}

void TfZRVC::btShowRunClick() {
    if (!Shown.Runs || !PlayInHabitat) {
        return;
    }
    // The box counts runs from 1, the computation from 0, so run 1 is index 0. The run is computed
    // again from the shown parameters, seed and index, on the window's thread, because the kept
    // results are summaries and not trajectories.
    const std::int32_t k = edShowRun->value();
    std::optional<TTrajectory> Run = ComputeChanceRun(ShownRuns.Parameters, ShownRuns.Seed, k - 1);
    if (!Run) {
        ShowMessage(InvalidCaption(), QString::fromStdString(TooManyEventsMessage(ModelTranslation())),
                    TMessageKind::Error);
        return;
    }
    // The habitat starts from the whole animals the run started from.
    TModelParameters Played = ShownRuns.Parameters;
    const std::array<double, SpeciesCount> Start = ChanceStart(Played);
    Played.N0 = Start[0];
    Played.P0 = Start[1];
    Played.Q0 = Start[2];
    PlayInHabitat(Played, std::move(*Run));
}

void TfZRVC::btCancelClick() {
    // Without this test, pressing Cancel after a finished computation would replace the status
    // line of its result with "Cancelled."
    if (Job.Busy()) {
        Job.Cancel();
        ShowIdle(QT_TR_NOOP("Cancelled."));
    }
}

void TfZRVC::btCloseClick() {
    close();
}

void TfZRVC::closeEvent(QCloseEvent* Event) {
    // A closed window computes nothing: its runs end with it.
    if (Job.Busy()) {
        Job.Cancel();
        ShowIdle(QT_TR_NOOP("Cancelled."));
    }
    Event->accept();
}
