// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/zrv_sweep.h"

#include "frame/button_keys.h"
#include "frame/dialogs.h"
#include "frame/error_report.h"
#include "frame/screen_fit.h"
#include "frame/window_flags.h"
#include "model/number_text.h"
#include "model/sweep_texts.h"
#include "plot/locale_number_text.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Turns the boxes of one window into a batch of model runs, computes them on a background job and
// draws the result as a sweep or as a tornado chart. The Run and Sensitivity handlers check the
// input, cancel the earlier job, describe the coming picture in the Pending fields and pass the
// runs to StartWorker. The results come back as mail through TakeMail, and SweepFinished then
// copies the Pending fields over the shown ones. Drawing, clicks and the CSV export read only the
// shown fields, so the old picture stays usable while a new one is computed.
constexpr int PictureWidth = 900, PictureHeight = 520;

// Parent owns the box. The accessible name is given separately because the visible captions are
// shorter: the box captioned Values is announced as Number of values.
QLineEdit* NumberEdit(QWidget* Parent, const QString& Name, const QString& Description) {
    auto* Edit = new QLineEdit(Parent);
    Edit->setAccessibleName(Name);
    Edit->setAccessibleDescription(Description);
    Edit->setMaximumWidth(110);
    return Edit;
}

} // namespace

TfZRVSW::TfZRVSW(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setObjectName(QStringLiteral("fZRVSW"));
    setWindowTitle(QStringLiteral("Sweep a parameter"));
    MakeCompanionWindow(this);
    move(120, 60);

    cbInput = new QComboBox(this);
    cbInput->setObjectName(QStringLiteral("cbInput"));
    // Items are added in enum order, so an item's index is its TSweptInput value. ChosenInput and
    // the preselection of G below both cast on that basis; sorting or inserting items would select
    // the wrong input.
    for (std::size_t i = 0; i < SweptInputCount; ++i) {
        cbInput->addItem(QString::fromLatin1(SweptInputName(static_cast<TSweptInput>(i))));
    }
    cbInput->setCurrentIndex(static_cast<int>(TSweptInput::G));
    cbInput->setAccessibleName(QStringLiteral("Input to sweep"));
    edFrom = NumberEdit(this, QStringLiteral("From"), QStringLiteral("The first value of the sweep"));
    edTo = NumberEdit(this, QStringLiteral("To"), QStringLiteral("The last value of the sweep"));
    edCount = NumberEdit(this, QStringLiteral("Number of values"), QStringLiteral("From 2 to 1000"));
    // The defaults are written in the locale's number format because the handlers read these boxes
    // back with LocaleDecimalSeparator.
    edFrom->setText(LocaleNumberText(0.01));
    edTo->setText(LocaleNumberText(0.03));
    edCount->setText(QString::number(DefaultSweepCount));
    rbLinear = new QRadioButton(QStringLiteral("Linear steps"), this);
    rbLogarithmic = new QRadioButton(QStringLiteral("Logarithmic steps"), this);
    rbLinear->setChecked(true);
    cbLogPopulation = new QCheckBox(QStringLiteral("Lo&garithmic populations"), this);
    edPercent = NumberEdit(this, QStringLiteral("Change of the rates in percent"),
                           QStringLiteral("Sensitivity runs each rate this many percent lower and higher"));
    edPercent->setText(LocaleNumberText(DefaultSensitivityPercent));
    btSensitivity = new QPushButton(QStringLiteral("Sensitivity"), this);
    btRun = new QPushButton(QStringLiteral("Run"), this);
    btCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btClose = new QPushButton(QStringLiteral("Close"), this);
    pbProgress = new QProgressBar(this);
    // The bar counts thousandths of the work, whatever the number of runs; SweepProgress scales to
    // the same 1000.
    pbProgress->setRange(0, 1000);
    pbProgress->setAccessibleName(QStringLiteral("Progress of the sweep"));
    stStatus = new QLabel(this);
    imSweep = new TPictureFrame(this);
    imSweep->SetPictureSize(QSize(PictureWidth, PictureHeight));
    imSweep->setAccessibleName(QStringLiteral("Picture of the sweep"));
    imSweep->setAccessibleDescription(QStringLiteral("Click a value to put it into the main window."));
    connect(imSweep, &TPictureFrame::Pressed, this,
            [this](const QPoint& Position) { RunCommand([this, Position] { imSweepPressed(Position); }); });
    for (QAbstractButton* Button :
         {static_cast<QAbstractButton*>(btRun), static_cast<QAbstractButton*>(btCancel),
          static_cast<QAbstractButton*>(btClose), static_cast<QAbstractButton*>(btSensitivity)}) {
        Button->setAccessibleName(Button->text());
    }
    rbLinear->setAccessibleName(rbLinear->text());
    rbLogarithmic->setAccessibleName(rbLogarithmic->text());
    // This caption contains a mnemonic marker, which must not be part of the spoken name; the
    // captions used as names above have none.
    cbLogPopulation->setAccessibleName(cbLogPopulation->text().remove(QLatin1Char('&')));

    auto* Inputs = new QHBoxLayout;
    // The buddy link makes the caption's Alt key move the focus to its field.
    const auto Labelled = [&](const QString& Caption, QWidget* Field) {
        auto* Label = new QLabel(Caption, this);
        Label->setBuddy(Field);
        Inputs->addWidget(Label);
        Inputs->addWidget(Field);
    };
    Labelled(QStringLiteral("&Input"), cbInput);
    Labelled(QStringLiteral("&From"), edFrom);
    Labelled(QStringLiteral("&To"), edTo);
    Labelled(QStringLiteral("&Values"), edCount);
    Inputs->addWidget(rbLinear);
    Inputs->addWidget(rbLogarithmic);
    Inputs->addStretch();
    auto* Commands = new QHBoxLayout;
    Commands->addWidget(btRun);
    Commands->addWidget(btCancel);
    Commands->addWidget(pbProgress, 1);
    auto* Label = new QLabel(QStringLiteral("&\u00b1 %"), this);
    Label->setBuddy(edPercent);
    Commands->addWidget(Label);
    Commands->addWidget(edPercent);
    Commands->addWidget(btSensitivity);
    Commands->addWidget(cbLogPopulation);
    Commands->addWidget(btClose);
    // The controls sit on one panel of the window, as the designed windows' controls do, so that a
    // small screen can put the panel into a scroll area.
    auto* Panel = new QWidget(this);
    // Adding the two rows to the panel's layout also moves their widgets from the window to the
    // panel, though they were created with the window as parent.
    auto* Layout = new QVBoxLayout(Panel);
    Layout->addLayout(Inputs);
    Layout->addLayout(Commands);
    Layout->addWidget(stStatus);
    Layout->addWidget(imSweep);
    // The window itself has no layout here, so the panel must first take its natural size and the
    // window is then fitted to it.
    Panel->adjustSize();
    resize(Panel->size());

    ConnectCommand(btRun, &QPushButton::clicked, this, &TfZRVSW::btRunClick);
    ConnectCommand(btCancel, &QPushButton::clicked, this, &TfZRVSW::btCancelClick);
    ConnectCommand(btSensitivity, &QPushButton::clicked, this, &TfZRVSW::btSensitivityClick);
    ConnectCommand(btClose, &QPushButton::clicked, this, &TfZRVSW::btCloseClick);
    ConnectCommand(cbLogPopulation, &QCheckBox::toggled, this, &TfZRVSW::cbLogPopulationClick);
    // Return in a range box clicks Run, so it takes the same path as the mouse. The percent box is
    // left out because it belongs to Sensitivity, not to Run.
    for (QLineEdit* Edit : {edFrom, edTo, edCount}) {
        connect(Edit, &QLineEdit::returnPressed, btRun, &QPushButton::click);
    }
    PressOnReturn(btRun);
    PressOnReturn(btCancel);
    PressOnReturn(btSensitivity);
    PressOnReturn(btClose);
    CloseOnEscape(this, btClose);

    mCopyPicture = imSweep->AddCopyCommand();
    mSavePicture = imSweep->AddPngCommand(QStringLiteral("sweep"));
    mExportData = imSweep->AddCsvCommand(
        [this]() -> std::optional<std::string> {
            // A tornado chart has no rows of values.
            if (Kind != TShownKind::Sweep) {
                return std::nullopt;
            }
            // The rows come from the shown sweep, not from the Pending one or the boxes, so an
            // export during a new computation still matches the picture on view.
            return SweepAsCsv(ShownParameters, Shown.InputName, Shown.Values, Shown.Summaries, Shown.Names,
                              Shown.Present);
        },
        QStringLiteral("sweep.csv"));

    ShowIdle(QStringLiteral("Choose an input and a range, then press Run."));
    KeepOnScreen(this);
}

// Members are destroyed before QWidget deletes the child widgets, so Job is gone while the label
// and the progress bar its mail writes to still exist.
TfZRVSW::~TfZRVSW() = default;

void TfZRVSW::ShowSweep() {
    show();
    raise();
    activateWindow();
}

TSweptInput TfZRVSW::ChosenInput() const {
    return static_cast<TSweptInput>(cbInput->currentIndex());
}

// Both handlers call this before they cancel anything and leave when it returns true, so a
// mistyped box neither stops a running computation nor changes the picture.
bool TfZRVSW::ShowFault(const std::optional<TSweepFault>& Fault) {
    if (!Fault) {
        return false;
    }
    QLineEdit* const Boxes[] = {edFrom, edTo, edCount, edPercent};
    // The fault's Focus value is used as an index, so the order of Boxes must match the order of
    // that enum.
    Boxes[static_cast<std::size_t>(Fault->Focus)]->setFocus();
    ShowMessage(QStringLiteral("Invalid sweep"), QString::fromStdString(Fault->Message), TMessageKind::Error);
    return true;
}

void TfZRVSW::btRunClick() {
    // The other inputs are read, checked and reduced as Graph reads them, with the same messages.
    const std::optional<TModelParameters> Parameters = ReadInputs();
    if (!Parameters) {
        return;
    }
    const TSweepTexts Texts{edFrom->text().toStdString(), edTo->text().toStdString(),
                            edCount->text().toStdString(), rbLogarithmic->isChecked()};
    TSweepRange Range;
    if (ShowFault(ReadSweepRange(*Parameters, ChosenInput(), Texts, LocaleDecimalSeparator(), Range))) {
        return;
    }
    StartSweep(*Parameters, ChosenInput(), SweepValues(Range));
}

void TfZRVSW::StartSweep(const TModelParameters& Parameters, TSweptInput Input,
                         const std::vector<double>& Values) {
    // The cancel comes before Pending is touched: SweepFinished pairs the summaries it receives
    // with whatever Pending holds at that moment.
    Job.Cancel();
    Pending = TSweepPicture{};
    Pending.Values = Values;
    Pending.InputName = SweptInputName(Input);
    // The spacing is fixed when the sweep starts, so switching the radio buttons later does not
    // alter the axis of this picture. The population scale, by contrast, is read anew at each
    // drawing.
    Pending.LogarithmicValues = rbLogarithmic->isChecked();
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        Pending.Present[k] = TakesPart(Parameters, k);
        Pending.Names[k] = NameOf(Parameters, k);
    }
    Pending.Current = ValueOf(Parameters, FieldOf(Input));
    Pending.Threshold = CoexistenceThreshold(Parameters, Input);
    Pending.SurvivesAbove = TopPredatorSurvivesAbove(Input);
    PendingParameters = Parameters;
    PendingInput = Input;
    StartWorker(SweepMembers(Parameters, Input, Values), TShownKind::Sweep);
}

void TfZRVSW::btSensitivityClick() {
    const std::optional<TModelParameters> Read = ReadInputs();
    if (!Read) {
        return;
    }
    const TModelParameters& Parameters = *Read;
    double Percent = 0;
    if (ShowFault(
            ReadSensitivityPercent(edPercent->text().toStdString(), LocaleDecimalSeparator(), Percent))) {
        return;
    }
    Job.Cancel();
    PendingTornado = TTornadoPicture{};
    // The percentage is kept with the pending chart because SweepFinished needs it again to work
    // out the sensitivities from the summaries.
    PendingTornado.Sensitivity.Percent = Percent;
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        PendingTornado.Present[k] = TakesPart(Parameters, k);
        PendingTornado.Names[k] = NameOf(Parameters, k);
    }
    PendingParameters = Parameters;
    StartWorker(SensitivityMembers(Parameters, Percent), TShownKind::Sensitivity);
}

void TfZRVSW::StartWorker(std::vector<TEnsembleMember> Members, TShownKind What) {
    PendingKind = What;
    pbProgress->setValue(0);
    // The count must be read before the next statement, which moves Members into the worker's
    // closure.
    stStatus->setText(QString::fromStdString(SweepComputingText(Members.size())));
    Job.Start([Members = std::move(Members)](TBackgroundJob<TSweepMail>::TWork& Work) {
        TEnsembleControl Control;
        // The engine gets the job's own flag, so Job.Cancel can reach a computation that is
        // already under way.
        Control.Cancel = &Work.CancelFlag();
        Control.Progress = [&Work](std::int64_t Done, std::int64_t Total) {
            Work.Post([Done, Total](TSweepMail& Mail) {
                Mail.HasProgress = true;
                Mail.Done = Done;
                Mail.Total = Total;
            });
        };
        std::vector<TRunSummary> Summaries;
        // A cancelled sweep hands over nothing: whoever cancelled it has moved on.
        const TEnsembleOutcome Outcome = ComputeEnsemble(Members, Summaries, Control);
        if (Outcome == TEnsembleOutcome::Complete) {
            Work.PostLast([&Summaries](TSweepMail& Mail) {
                Mail.HasResult = true;
                Mail.Result = std::move(Summaries);
            });
        } else if (Outcome == TEnsembleOutcome::ThreadStartFailed) {
            Work.PostLast([](TSweepMail& Mail) { Mail.ThreadsRefused = true; });
        }
    });
}

void TfZRVSW::TakeMail(TSweepMail&& Mail) {
    // One mail can carry both progress and a result. Progress goes first, so that the full bar set
    // by SweepFinished is not overwritten by an older count.
    if (Mail.HasProgress) {
        SweepProgress(Mail.Done, Mail.Total);
    }
    if (Mail.HasResult) {
        SweepFinished(std::move(Mail.Result));
    } else if (Mail.ThreadsRefused) {
        ShowIdle(QStringLiteral("Not computed."));
        ShowMessage(QStringLiteral("Sweep not computed"),
                    QStringLiteral("The system refused to start the threads of the runs."),
                    TMessageKind::Error);
    }
}

void TfZRVSW::SweepProgress(std::int64_t Done, std::int64_t Total) {
    if (Total <= 0) {
        return;
    }
    // The product is formed in double, so large counts cannot overflow, and the fraction is cut
    // off: 3 of 8 runs give 375, 1 of 3 gives 333.
    pbProgress->setValue(static_cast<int>(1000.0 * static_cast<double>(Done) / static_cast<double>(Total)));
}

void TfZRVSW::SweepFinished(std::vector<TRunSummary> Summaries) {
    pbProgress->setValue(pbProgress->maximum());
    if (PendingKind == TShownKind::Sensitivity) {
        // Shown keeps the earlier sweep while a tornado chart is on view, which is why the click,
        // export and check box handlers test Kind first.
        Kind = TShownKind::Sensitivity;
        Tornado = PendingTornado;
        Tornado.Sensitivity = SensitivityOf(PendingTornado.Sensitivity.Percent, Summaries);
        stStatus->setText(QString::fromStdString(SensitivityShownText(
            Tornado.Sensitivity.Percent, PendingParameters.Years, LocaleDecimalSeparator())));
        DrawShown();
        return;
    }
    Kind = TShownKind::Sweep;
    // Shown, its parameters and its input change together, since a click or an export combines
    // them.
    Shown = Pending;
    Shown.Summaries = std::move(Summaries);
    ShownParameters = PendingParameters;
    ShownInput = PendingInput;
    // Runs that grew past any habitat show where the equations lead, not animals: say so.
    stStatus->setText(QString::fromStdString(
        SweepShownText(Shown.Values.size(), Shown.InputName, Shown.Values.front(), Shown.Values.back(),
                       ShownParameters.Years, LocaleDecimalSeparator()) +
        SweepBeyondHabitatText(RunsBeyondRealisticSize(Shown.Summaries, Shown.Present))));
    DrawShown();
}

// Only the bar and the status line are reset; Kind and the picture stay, so an earlier result can
// still be clicked and exported after a cancelled run.
void TfZRVSW::ShowIdle(const QString& Status) {
    pbProgress->setValue(0);
    stStatus->setText(Status);
}

void TfZRVSW::DrawShown() {
    // The check box is read here, so toggling it redraws the stored summaries without computing
    // them again.
    Shown.LogarithmicPopulations = cbLogPopulation->isChecked();
    imSweep->DrawPicture([this](QPainter& Painter) {
        if (Kind == TShownKind::Sensitivity) {
            DrawTornado(Painter, imSweep->PictureSize(), Tornado);
        } else {
            DrawSweep(Painter, imSweep->PictureSize(), Shown);
        }
    });
}

void TfZRVSW::cbLogPopulationClick() {
    if (Kind == TShownKind::Sweep) {
        DrawShown();
    }
}

void TfZRVSW::btCancelClick() {
    // Without this test, pressing Cancel after a finished run would empty the bar and replace the
    // result's status text with Cancelled.
    if (Job.Busy()) {
        Job.Cancel();
        ShowIdle(QStringLiteral("Cancelled."));
    }
}

void TfZRVSW::btCloseClick() {
    // Goes through closeEvent, where the running job is cancelled, just as closing by the window
    // frame does.
    close();
}

void TfZRVSW::closeEvent(QCloseEvent* Event) {
    // A closed window computes nothing: its sweep ends with it.
    if (Job.Busy()) {
        Job.Cancel();
        ShowIdle(QStringLiteral("Cancelled."));
    }
    Event->accept();
}

void TfZRVSW::imSweepPressed(const QPoint& Position) {
    if (Kind != TShownKind::Sweep) {
        return;
    }
    // The axes are rebuilt from the same picture size and data as DrawShown uses, so the click is
    // measured against the plot as drawn.
    const TSweepAxes Axes = SweepAxes(imSweep->PictureSize(), Shown);
    // Only the horizontal position counts, and a click that yields no index changes nothing. The
    // field is taken from ShownInput, because the combo box may have been changed since this sweep
    // was started.
    if (const auto Index = SweepValueAt(Axes, Shown, Position.x())) {
        // Into the input field only; nothing starts.
        emit InputChosen(FieldOf(ShownInput), LocaleNumberText(Shown.Values[*Index]));
        // The marker shows the value the main window now holds.
        Shown.Current = Shown.Values[*Index];
        DrawShown();
    }
}
