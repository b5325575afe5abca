// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/sweep_window.h"

#include "frame/announcer.h"
#include "frame/button_keys.h"
#include "frame/dialogs.h"
#include "frame/error_report.h"
#include "frame/model_texts.h"
#include "frame/screen_fit.h"
#include "model/input_table.h"
#include "model/number_text.h"
#include "model/picture_description.h"
#include "model/sweep_texts.h"
#include "plot/locale_number_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Runs the model for many values of one input, or with each rate lowered and raised by a
// percentage, and draws the outcome in a picture of fixed size. Both commands read the inputs,
// fill the pending members and pass their runs to StartWorker; the result returns through TakeMail
// to SweepFinished, which only then moves the pending state into the shown one. Kind tells which
// of Shown and Tornado the picture holds, and must be set before the zoom areas and the drawing,
// which depend on it. A click on a sweep offers its value to the main window as long as the sweep
// still belongs to the inputs there.
constexpr int PictureWidth = 900, PictureHeight = 520;

// The part of the picture that zooms: a plot rectangle from its left to its right and from its top
// to its bottom edge.
QRect PlotArea(const TPlotRect& Rect) {
    // QRect wants a width and a height, so edges at 60 and 860 give a width of 800.
    return QRect(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
}

// The parent given owns the box; the width is capped so that several fit into one row.
QLineEdit* NumberEdit(QWidget* Parent) {
    auto* Edit = new QLineEdit(Parent);
    Edit->setMaximumWidth(110);
    return Edit;
}

} // namespace

TSweepWindow::TSweepWindow(QWidget* Parent) : TAnalysisWindow("fSweepWindow", Parent) {
    move(120, 60);

    coInput = new QComboBox(this);
    coInput->setObjectName(QStringLiteral("coInput"));
    // Each item carries its field.
    for (const TInputField Input : SweptInputs) {
        coInput->addItem(QString::fromLatin1(InputName(Input)), static_cast<int>(Input));
    }
    // Found by the field stored with the item, so the first choice does not depend on the order of
    // SweptInputs.
    coInput->setCurrentIndex(coInput->findData(static_cast<int>(TInputField::G)));
    edFrom = NumberEdit(this);
    edTo = NumberEdit(this);
    edCount = NumberEdit(this);
    // Written in the locale's form, because the boxes are read back with the locale's decimal
    // separator.
    edFrom->setText(LocaleNumberText(0.01));
    edTo->setText(LocaleNumberText(0.03));
    edCount->setText(QString::number(DefaultSweepCount));
    rbLinear = new QRadioButton(this);
    rbLogarithmic = new QRadioButton(this);
    // Radio buttons with the same parent exclude one another, so the sweep needs to ask only
    // rbLogarithmic.
    rbLinear->setChecked(true);
    cbLogPopulation = new QCheckBox(this);
    edPercent = NumberEdit(this);
    edPercent->setText(LocaleNumberText(DefaultSensitivityPercent));
    btSensitivity = new QPushButton(this);
    btRun = new QPushButton(this);
    btCancel = new QPushButton(this);
    btClose = new QPushButton(this);
    MakeProgressBar();
    MakeStatusLine();
    imSweep = new TPictureFrame(this);
    imSweep->SetPictureSize(QSize(PictureWidth, PictureHeight));
    // A click, not a press: a press may begin a drag that pans the picture.
    connect(imSweep, &TPictureFrame::Clicked, this,
            [this](const QPoint& Position) { RunCommand([this, Position] { imSweepClicked(Position); }); });

    auto* Inputs = new QHBoxLayout;
    lbInput = AddLabelled(Inputs, coInput);
    lbFrom = AddLabelled(Inputs, edFrom);
    lbTo = AddLabelled(Inputs, edTo);
    lbCount = AddLabelled(Inputs, edCount);
    Inputs->addWidget(rbLinear);
    Inputs->addWidget(rbLogarithmic);
    Inputs->addStretch();
    auto* Commands = new QHBoxLayout;
    Commands->addWidget(btRun);
    Commands->addWidget(btCancel);
    Commands->addWidget(pbProgress, 1);
    // This label holds only a sign and no words, so it needs no member and RetranslateUi leaves it
    // alone. The buddy sends its shortcut to the percentage box.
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
    auto* Layout = new QVBoxLayout(Panel);
    Layout->addLayout(Inputs);
    Layout->addLayout(Commands);
    Layout->addWidget(stStatus);
    Layout->addWidget(imSweep);
    // Sets texts on the controls, the four labels, the progress bar and the picture, so all of
    // them must exist by now.
    RetranslateUi();
    UseContent(Panel);

    ConnectCommand(btRun, &QPushButton::clicked, this, &TSweepWindow::btRunClick);
    ConnectCommand(btSensitivity, &QPushButton::clicked, this, &TSweepWindow::btSensitivityClick);
    UseJob(Job);
    // QT_TR_NOOP only marks the text for translation and leaves it in the source language.
    UseCancelAndClose(btCancel, btClose, QT_TR_NOOP("Cancelled."));
    ConnectCommand(cbLogPopulation, &QCheckBox::toggled, this, &TSweepWindow::cbLogPopulationClick);
    // The percentage box is left out, since it belongs to Sensitivity and not to Run. A click sent
    // to a disabled button does nothing, so Return cannot start what the button would refuse.
    for (QLineEdit* Edit : {edFrom, edTo, edCount}) {
        connect(Edit, &QLineEdit::returnPressed, btRun, &QPushButton::click);
    }
    PressOnReturn(btRun);
    PressOnReturn(btCancel);
    PressOnReturn(btSensitivity);
    PressOnReturn(btClose);

    mCopyPicture = imSweep->AddCopyCommand();
    mSavePicture = imSweep->AddPngCommand(QStringLiteral("sweep"));
    // The rows are asked for through a function, so that an export gives the sweep and the view as
    // they are at that moment.
    mExportData = imSweep->AddCsvCommand([this] { return ShownCsv(); }, QStringLiteral("sweep.csv"));
    // A first area from the axes of a sweep still without values; ResetZoomAreas replaces it with
    // each result.
    mResetZoom = imSweep->EnableZoom(PlotArea(SweepAxes(imSweep->PictureSize(), Shown).Rect));
    connect(imSweep, &TPictureFrame::ViewChanged, this, [this] {
        if (Kind != TShownKind::None) {
            DrawShown();
            DescribeShown();
        }
    });
    imSweep->AddDescribeCommand();

    ShowIdle(QT_TR_NOOP("Choose an input and a range, then press Run."));
    KeepOnScreen(this);
}

TSweepWindow::~TSweepWindow() = default;

void TSweepWindow::ShowWindow() {
    ShowInFront();
}

TInputField TSweepWindow::ChosenInput() const {
    return static_cast<TInputField>(coInput->currentData().toInt());
}

// Returns true when there was a fault and it has been shown, so that the callers can simply stop.
bool TSweepWindow::ShowFault(const std::optional<TSweepFault>& Fault) {
    if (!Fault) {
        return false;
    }
    // The order must follow the numbers of Fault->Focus: 0 is From, 1 is To, 2 the number of
    // values and 3 the percentage.
    QLineEdit* const Boxes[] = {edFrom, edTo, edCount, edPercent};
    Boxes[static_cast<std::size_t>(Fault->Focus)]->setFocus();
    ShowMessage(tr("Invalid sweep"), QString::fromStdString(Fault->Message), TMessageKind::Error);
    return true;
}

void TSweepWindow::btRunClick() {
    // The other inputs are read, checked and reduced as Graph reads them, with the same messages.
    const std::optional<TModelParameters> Parameters = ReadInputs();
    if (!Parameters) {
        return;
    }
    // The texts go on as typed: ReadSweepRange turns them into numbers and reports the fault.
    // Until it succeeds, a sweep already computing is left to go on.
    const TSweepTexts Texts{edFrom->text().toStdString(), edTo->text().toStdString(),
                            edCount->text().toStdString(), rbLogarithmic->isChecked()};
    TSweepRange Range;
    if (ShowFault(ReadSweepRange(*Parameters, ChosenInput(), Texts, LocaleDecimalSeparator(), Range,
                                 ModelTranslation()))) {
        return;
    }
    StartSweep(*Parameters, ChosenInput(), SweepValues(Range));
}

void TSweepWindow::StartSweep(const TModelParameters& Parameters, TInputField Input,
                              const std::vector<double>& Values) {
    // First of all, because SweepFinished joins the pending state with whatever result arrives: an
    // earlier job must not deliver its runs to the values set below.
    Job.Cancel();
    Pending = TSweepPicture{};
    Pending.Values = Values;
    Pending.InputName = InputName(Input);
    Pending.LogarithmicValues = rbLogarithmic->isChecked();
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        // Presence and names are copied from the inputs of this sweep, so the picture keeps them
        // when the main window changes.
        Pending.Present[k] = TakesPart(Parameters, k);
        Pending.Names[k] = NameOf(Parameters, k);
    }
    // The picture marks this value as the one the main window holds; a click on the sweep moves
    // the mark later.
    Pending.Current = ValueOf(Parameters, Input);
    Pending.Threshold = CoexistenceThreshold(Parameters, Input);
    Pending.SurvivesAbove = TopPredatorSurvivesAbove(Input);
    PendingParameters = Parameters;
    PendingInput = Input;
    // One run for each value, in the same order: the description and the export pair Values[i]
    // with Summaries[i].
    StartWorker(SweepMembers(Parameters, Input, Values), TShownKind::Sweep);
}

void TSweepWindow::btSensitivityClick() {
    const std::optional<TModelParameters> Read = ReadInputs();
    if (!Read) {
        return;
    }
    const TModelParameters& Parameters = *Read;
    double Percent = 0;
    if (ShowFault(ReadSensitivityPercent(edPercent->text().toStdString(), LocaleDecimalSeparator(), Percent,
                                         ModelTranslation()))) {
        return;
    }
    // As in StartSweep, the running job goes before the pending state is replaced. Everything that
    // can fail on the user's typing has been read by now.
    Job.Cancel();
    PendingTornado = TTornadoPicture{};
    // The percentage is kept with the pending chart, since SensitivityOf needs it again when the
    // runs are back.
    PendingTornado.Sensitivity.Percent = Percent;
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        PendingTornado.Present[k] = TakesPart(Parameters, k);
        PendingTornado.Names[k] = NameOf(Parameters, k);
    }
    PendingParameters = Parameters;
    StartWorker(SensitivityMembers(Parameters, Percent), TShownKind::Sensitivity);
}

void TSweepWindow::StartWorker(std::vector<TEnsembleMember> Members, TShownKind What) {
    // Only the pending kind changes: the picture on show keeps its own Kind, and with it its
    // clicks and its export, until the new result is there.
    PendingKind = What;
    pbProgress->setValue(0);
    // The count is taken here, before Members is moved into the worker below. The status is a
    // function and not a finished text, so it can be put into words again in another language.
    SetStatus([Count = Members.size()] {
        return QString::fromStdString(SweepComputingText(Count, ModelTranslation()));
    });
    // The worker owns the members and reaches the window only through the mail it posts.
    Job.Start([Members = std::move(Members)](TProgressJob<TSweepResult>::TWork& Work) {
        TEnsembleControl Control;
        Control.Cancel = &Work.CancelFlag();
        Control.Progress = [&Work](std::int64_t Done, std::int64_t Total) {
            PostProgress(Work, Done, Total);
        };
        TSweepResult Result;
        // A cancelled sweep hands over nothing: whoever cancelled it has moved on.
        const TEnsembleOutcome Outcome = ComputeEnsemble(Members, Result.Summaries, Control);
        if (Outcome == TEnsembleOutcome::Complete) {
            PostResult(Work, std::move(Result));
        } else if (Outcome == TEnsembleOutcome::ThreadStartFailed) {
            Result.ThreadsRefused = true;
            PostResult(Work, std::move(Result));
        }
    });
}

void TSweepWindow::TakeMail(TProgressMail<TSweepResult>&& Mail) {
    ShowProgressOf(Mail);
    // Mail may bring progress alone; the rest is for the one with a result.
    if (!Mail.Result) {
        return;
    }
    if (!Mail.Result->ThreadsRefused) {
        SweepFinished(std::move(Mail.Result->Summaries));
    } else {
        ShowIdle(QT_TR_NOOP("Not computed."));
        ShowMessage(tr("Sweep not computed"), tr("The system refused to start the threads of the runs."),
                    TMessageKind::Error);
    }
}

void TSweepWindow::SweepFinished(std::vector<TRunSummary> Summaries) {
    ShowProgressComplete();
    if (PendingKind == TShownKind::Sensitivity) {
        Kind = TShownKind::Sensitivity;
        // Nothing of a tornado goes into the inputs.
        DropResult();
        Tornado = PendingTornado;
        // The pending chart has only its percentage, presence and names; the summaries, in the
        // order SensitivityMembers gave the runs, supply the rest.
        Tornado.Sensitivity = SensitivityOf(PendingTornado.Sensitivity.Percent, Summaries);
        ResetZoomAreas();
        // Percentage and years are captured by value, so the line stays true to this chart when
        // another computation replaces the pending state.
        SetStatus([Percent = Tornado.Sensitivity.Percent, Years = PendingParameters.Years] {
            return QString::fromStdString(
                SensitivityShownText(Percent, Years, LocaleDecimalSeparator(), ModelTranslation()));
        });
        DrawShown();
        return;
    }
    Kind = TShownKind::Sweep;
    Shown = Pending;
    // Moved in after the copy of Pending, which has no summaries of its own.
    Shown.Summaries = std::move(Summaries);
    ShownParameters = PendingParameters;
    ShownInput = PendingInput;
    // Reads Kind and the axes of Shown, so it has to wait for both; the drawing then uses the new
    // areas.
    ResetZoomAreas();
    ShowSweepStatus();
    // The sweep belongs to its inputs whatever value of the swept one its click has written.
    HoldResultOf([this](const TModelParameters& Standing) {
        return Standing.Years == ShownParameters.Years &&
               SameNumericInputs(Standing, ShownParameters, ShownInput);
    });
    DrawShown();
    DescribeShown();
}

void TSweepWindow::ShowSweepStatus() {
    // Runs that grew past any habitat show where the equations lead, not animals: say so.
    SetStatus([Count = Shown.Values.size(), Name = Shown.InputName, From = Shown.Values.front(),
               To = Shown.Values.back(), Years = ShownParameters.Years,
               Beyond = RunsBeyondRealisticSize(Shown.Summaries, Shown.Present)] {
        return QString::fromStdString(
            SweepShownText(Count, Name, From, To, Years, LocaleDecimalSeparator(), ModelTranslation()) +
            SweepBeyondHabitatText(Beyond, ModelTranslation()));
    });
}

void TSweepWindow::DescribeShown() {
    // The hint stands alone until there is a sweep; then the description of the values goes before
    // it.
    QString Description = tr("Click a value to put it into the main window.");
    if (Kind == TShownKind::Sweep && !Shown.Values.empty()) {
        // The values the picture shows, zoomed or whole.
        const TShownRange Range =
            ShownValues(SweepAxesInView(imSweep->PictureSize(), Shown, imSweep->View()));
        std::vector<double> Values;
        std::vector<TRunSummary> Summaries;
        for (std::size_t i = 0; i < Shown.Values.size() && i < Shown.Summaries.size(); ++i) {
            // A range may run downwards, so its ends are put in order first: with Low 0.03 and
            // High 0.01 the value 0.02 is still kept. Both ends belong to the range.
            if (Shown.Values[i] >= std::min(Range.Low, Range.High) &&
                Shown.Values[i] <= std::max(Range.Low, Range.High)) {
                Values.push_back(Shown.Values[i]);
                Summaries.push_back(Shown.Summaries[i]);
            }
        }
        Description = QString::fromStdString(SweepDescription(Values, Summaries, Shown.InputName,
                                                              Shown.Present, Shown.Names,
                                                              LocaleDecimalSeparator(), ModelTranslation())) +
                      QLatin1Char(' ') + Description;
    }
    UpdateDescription(imSweep, Description);
}

void TSweepWindow::ResultCurrencyChanged(bool Current) {
    // The status of a sensitivity chart does not depend on the inputs standing in the main window.
    if (Kind != TShownKind::Sweep) {
        return;
    }
    // The inputs have come back to those of the sweep, so its own status replaces the warning and
    // clicks write values again.
    if (Current) {
        ShowSweepStatus();
    } else {
        SetStatus([] {
            return tr("The main window's inputs have changed since this sweep: a click writes no value; Run "
                      "sweeps the inputs as they are now.");
        });
    }
}

void TSweepWindow::RetranslateUi() {
    setWindowTitle(tr("Sweep a parameter"));
    coInput->setAccessibleName(tr("Input to sweep"));
    const std::pair<QLineEdit*, std::pair<QString, QString>> Edits[] = {
        {edFrom, {tr("From"), tr("The first value of the sweep")}},
        {edTo, {tr("To"), tr("The last value of the sweep")}},
        {edCount, {tr("Number of values"), tr("From 2 to 1000")}},
        {edPercent,
         {tr("Change of the rates in percent"),
          tr("Sensitivity runs each rate this many percent lower and higher")}},
    };
    for (const auto& [Edit, Texts] : Edits) {
        Edit->setAccessibleName(Texts.first);
        Edit->setAccessibleDescription(Texts.second);
    }
    rbLinear->setText(tr("Linear steps"));
    rbLogarithmic->setText(tr("Logarithmic steps"));
    cbLogPopulation->setText(tr("Lo&garithmic populations"));
    btSensitivity->setText(tr("Sensitivity"));
    btRun->setText(tr("Run"));
    btCancel->setText(tr("Cancel"));
    btClose->setText(tr("Close"));
    pbProgress->setAccessibleName(tr("Progress of the sweep"));
    imSweep->setAccessibleName(tr("Picture of the sweep"));
    // The picture's description is made of translated sentences too, so it is built again with the
    // other texts.
    DescribeShown();
    for (QAbstractButton* Button :
         {static_cast<QAbstractButton*>(btRun), static_cast<QAbstractButton*>(btCancel),
          static_cast<QAbstractButton*>(btClose), static_cast<QAbstractButton*>(btSensitivity)}) {
        Button->setAccessibleName(Button->text());
    }
    rbLinear->setAccessibleName(rbLinear->text());
    rbLogarithmic->setAccessibleName(rbLogarithmic->text());
    // The ampersand marks the shortcut letter inside the word; without it the name is read as one
    // word, "Logarithmic" and not "Lo&garithmic".
    cbLogPopulation->setAccessibleName(cbLogPopulation->text().remove(QLatin1Char('&')));
    lbInput->setText(tr("&Input"));
    lbFrom->setText(tr("&From"));
    lbTo->setText(tr("&To"));
    lbCount->setText(tr("&Values"));
}

void TSweepWindow::ShowAgain() {
    if (Kind != TShownKind::None) {
        DrawShown();
    }
}

void TSweepWindow::DrawShown() {
    // Read from the box at each drawing, because a new sweep is copied from Pending, which does
    // not carry this choice.
    Shown.LogarithmicPopulations = cbLogPopulation->isChecked();
    imSweep->DrawPicture([this](QPainter& Painter) {
        if (Kind == TShownKind::Sensitivity) {
            // A chart has a panel and a view for each species taking part, a sweep only one of
            // each.
            DrawTornadoInView(Painter, imSweep->PictureSize(), Tornado, imSweep->AreaViews());
        } else {
            DrawSweepInView(Painter, imSweep->PictureSize(), Shown, imSweep->View());
        }
    });
}

void TSweepWindow::ResetZoomAreas() {
    if (Kind == TShownKind::Sensitivity) {
        std::vector<QRect> Areas;
        const auto Panels = TornadoPanels(imSweep->PictureSize(), Tornado);
        for (std::size_t k = 0; k < SpeciesCount; ++k) {
            // Only species that take part get an area: with the third absent there are two areas,
            // in the order of the species.
            if (Tornado.Present[k]) {
                Areas.push_back(PlotArea(Panels[k].Rect));
            }
        }
        imSweep->SetZoomAreas(Areas, false);
    } else {
        imSweep->SetZoomAreas({PlotArea(SweepAxes(imSweep->PictureSize(), Shown).Rect)});
    }
}

std::optional<std::string> TSweepWindow::ShownCsv() const {
    // A tornado chart has no rows of values.
    if (Kind != TShownKind::Sweep) {
        return std::nullopt;
    }
    // The whole view exports every value of the sweep; a zoomed one only the values between the
    // ends of the part shown.
    if (imSweep->View().IsWhole()) {
        return SweepAsCsv(ShownParameters, Shown.InputName, Shown.Values, Shown.Summaries, Shown.Names,
                          Shown.Present);
    }
    const TShownRange Values = ShownValues(SweepAxesInView(imSweep->PictureSize(), Shown, imSweep->View()));
    return SweepAsCsvBetween(ShownParameters, Shown.InputName, Shown.Values, Shown.Summaries, Shown.Names,
                             Shown.Present, Values.Low, Values.High);
}

void TSweepWindow::cbLogPopulationClick() {
    // A sensitivity chart is drawn without this choice, so nothing changes for it; the next sweep
    // picks the box up when it is drawn.
    if (Kind == TShownKind::Sweep) {
        // Another scale: the part of the old one shown means nothing on it.
        imSweep->ResetView(false);
        DrawShown();
    }
}

void TSweepWindow::imSweepClicked(const QPoint& Position) {
    // A value of a sweep of other inputs would not mean what the picture shows; the status says so.
    if (Kind != TShownKind::Sweep || !ResultIsCurrent()) {
        return;
    }
    // The axes of the present view, zoomed or whole, so that the position is read on the scale the
    // user sees.
    const TSweepAxes Axes = SweepAxesInView(imSweep->PictureSize(), Shown, imSweep->View());
    // Only the horizontal position counts, at whatever height the click falls. Where no value
    // belongs to it, nothing is written.
    if (const auto Index = SweepValueAt(Axes, Shown, Position.x())) {
        // Into the input field only; nothing starts.
        emit InputChosen({ShownInput, Shown.Values[*Index], TChosenValue::TWriting::General});
        // The marker shows the value the main window now holds.
        Shown.Current = Shown.Values[*Index];
        DrawShown();
    }
}
