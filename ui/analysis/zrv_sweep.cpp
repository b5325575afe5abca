// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/zrv_sweep.h"

#include "frame/button_keys.h"
#include "frame/dialogs.h"
#include "frame/error_report.h"
#include "frame/plot_commands.h"
#include "frame/screen_fit.h"
#include "model/number_text.h"
#include "plot/locale_number_text.h"
#include "plot/picture.h"
#include "windows/zrv_main.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

TfZRVSW* fZRVSW = nullptr;

namespace {

constexpr int PictureWidth = 900, PictureHeight = 520;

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
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(this, &TfZRVSW::WorkerReported, this, &TfZRVSW::TakeReports, Qt::QueuedConnection);
    move(120, 60);

    cbInput = new QComboBox(this);
    cbInput->setObjectName(QStringLiteral("cbInput"));
    for (std::size_t i = 0; i < SweptInputCount; ++i) {
        cbInput->addItem(QString::fromLatin1(SweptInputName(static_cast<TSweptInput>(i))));
    }
    cbInput->setCurrentIndex(static_cast<int>(TSweptInput::G));
    cbInput->setAccessibleName(QStringLiteral("Input to sweep"));
    edFrom = NumberEdit(this, QStringLiteral("From"), QStringLiteral("The first value of the sweep"));
    edTo = NumberEdit(this, QStringLiteral("To"), QStringLiteral("The last value of the sweep"));
    edCount = NumberEdit(this, QStringLiteral("Number of values"), QStringLiteral("From 2 to 1000"));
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
    pbProgress->setRange(0, 1000);
    pbProgress->setAccessibleName(QStringLiteral("Progress of the sweep"));
    stStatus = new QLabel(this);
    imSweep = new QLabel(this);
    imSweep->setFixedSize(PictureWidth, PictureHeight);
    imSweep->setAccessibleName(QStringLiteral("Picture of the sweep"));
    imSweep->setAccessibleDescription(QStringLiteral("Click a value to put it into the main window."));
    imSweep->installEventFilter(this);
    for (QAbstractButton* Button :
         {static_cast<QAbstractButton*>(btRun), static_cast<QAbstractButton*>(btCancel),
          static_cast<QAbstractButton*>(btClose), static_cast<QAbstractButton*>(btSensitivity)}) {
        Button->setAccessibleName(Button->text());
    }
    rbLinear->setAccessibleName(rbLinear->text());
    rbLogarithmic->setAccessibleName(rbLogarithmic->text());
    cbLogPopulation->setAccessibleName(cbLogPopulation->text().remove(QLatin1Char('&')));

    auto* Inputs = new QHBoxLayout;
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
    auto* Layout = new QVBoxLayout(Panel);
    Layout->addLayout(Inputs);
    Layout->addLayout(Commands);
    Layout->addWidget(stStatus);
    Layout->addWidget(imSweep);
    Panel->adjustSize();
    resize(Panel->size());

    ConnectCommand(btRun, &QPushButton::clicked, this, &TfZRVSW::btRunClick);
    ConnectCommand(btCancel, &QPushButton::clicked, this, &TfZRVSW::btCancelClick);
    ConnectCommand(btSensitivity, &QPushButton::clicked, this, &TfZRVSW::btSensitivityClick);
    ConnectCommand(btClose, &QPushButton::clicked, this, &TfZRVSW::btCloseClick);
    ConnectCommand(cbLogPopulation, &QCheckBox::toggled, this, &TfZRVSW::cbLogPopulationClick);
    for (QLineEdit* Edit : {edFrom, edTo, edCount}) {
        connect(Edit, &QLineEdit::returnPressed, btRun, &QPushButton::click);
    }
    PressOnReturn(btRun);
    PressOnReturn(btCancel);
    PressOnReturn(btSensitivity);
    PressOnReturn(btClose);
    CloseOnEscape(this, btClose);

    const auto Command = [this](const QString& Caption, const QKeySequence& Shortcut,
                                void (TfZRVSW::*Handler)()) {
        return AddContextCommand(this, imSweep, Caption, Shortcut, Handler);
    };
    mCopyPicture = Command(QStringLiteral("Copy picture"), QKeySequence(Qt::CTRL | Qt::Key_C),
                           &TfZRVSW::mCopyPictureClick);
    mSavePicture = Command(QStringLiteral("Save picture as PNG..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                           &TfZRVSW::mSavePictureClick);
    mExportData =
        Command(QStringLiteral("Export data as CSV..."), QKeySequence(), &TfZRVSW::mExportDataClick);

    ImageWidth = PictureWidth;
    ImageHeight = PictureHeight;
    Picture = PictureImage(QSize(ImageWidth, ImageHeight), devicePixelRatioF());
    imSweep->setPixmap(QPixmap::fromImage(Picture));
    ShowIdle(QStringLiteral("Choose an input and a range, then press Run."));
    KeepOnScreen(this);
}

TfZRVSW::~TfZRVSW() {
    StopSweep();
}

void TfZRVSW::ShowSweep() {
    show();
    raise();
    activateWindow();
}

// The field is named as its label names it, and the cursor waits in it, as the main window's input
// check does.
void TfZRVSW::RefuseNumber(QLineEdit* Field, const QString& Name) {
    Field->setFocus();
    Field->selectAll();
    ShowMessage(QStringLiteral("Invalid sweep"),
                QStringLiteral("\"%1\": \"%2\" is not a valid number.").arg(Name, Field->text()),
                TMessageKind::Error);
}

TSweptInput TfZRVSW::ChosenInput() const {
    return static_cast<TSweptInput>(cbInput->currentIndex());
}

bool TfZRVSW::ReadRange(const TModelParameters& Parameters, TSweepRange& Range) {
    const char Separator = LocaleDecimalSeparator();
    QLineEdit* Field = edFrom;
    QString FieldName = QStringLiteral("From");
    try {
        Range.From = ParseReal(edFrom->text().toStdString(), Separator);
        Field = edTo;
        FieldName = QStringLiteral("To");
        Range.To = ParseReal(edTo->text().toStdString(), Separator);
        Field = edCount;
        FieldName = QStringLiteral("Values");
        Range.Count = ParseInteger32(edCount->text().toStdString());
    } catch (const TConversionError&) {
        RefuseNumber(Field, FieldName);
        return false;
    }
    Range.Logarithmic = rbLogarithmic->isChecked();
    if (const auto Fault = CheckSweep(Parameters, ChosenInput(), Range)) {
        (Range.Count < MinimumSweepCount || Range.Count > MaximumSweepCount ? edCount : edFrom)->setFocus();
        ShowMessage(QStringLiteral("Invalid sweep"), QString::fromStdString(*Fault), TMessageKind::Error);
        return false;
    }
    return true;
}

void TfZRVSW::btRunClick() {
    // The other inputs are read, checked and reduced as Graph reads them, with the same messages.
    if (!fZRV->ReadParameters().isEmpty()) {
        return;
    }
    const TModelParameters Parameters = fZRV->CurrentParameters();
    TSweepRange Range;
    if (!ReadRange(Parameters, Range)) {
        return;
    }
    StartSweep(Parameters, ChosenInput(), SweepValues(Range));
}

void TfZRVSW::StartSweep(const TModelParameters& Parameters, TSweptInput Input,
                         const std::vector<double>& Values) {
    StopSweep();
    Pending = TSweepPicture{};
    Pending.Values = Values;
    Pending.InputName = SweptInputName(Input);
    Pending.LogarithmicValues = rbLogarithmic->isChecked();
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        Pending.Present[k] = TakesPart(Parameters, k);
        Pending.Names[k] = NameOf(Parameters, k);
    }
    Pending.Current = ValueOf(Parameters, Input);
    Pending.Threshold = CoexistenceThreshold(Parameters, Input);
    Pending.SurvivesAbove = TopPredatorSurvivesAbove(Input);
    PendingParameters = Parameters;
    PendingInput = Input;
    StartWorker(SweepMembers(Parameters, Input, Values), TShownKind::Sweep);
}

void TfZRVSW::btSensitivityClick() {
    if (!fZRV->ReadParameters().isEmpty()) {
        return;
    }
    const TModelParameters Parameters = fZRV->CurrentParameters();
    double Percent = 0;
    try {
        Percent = ParseReal(edPercent->text().toStdString(), LocaleDecimalSeparator());
    } catch (const TConversionError&) {
        RefuseNumber(edPercent, QStringLiteral("\u00b1 %"));
        return;
    }
    if (const auto Fault = CheckSensitivity(Percent)) {
        edPercent->setFocus();
        ShowMessage(QStringLiteral("Invalid sweep"), QString::fromStdString(*Fault), TMessageKind::Error);
        return;
    }
    StopSweep();
    PendingTornado = TTornadoPicture{};
    PendingTornado.Sensitivity.Percent = Percent;
    for (std::size_t k = 0; k < SpeciesCount; ++k) {
        PendingTornado.Present[k] = TakesPart(Parameters, k);
        PendingTornado.Names[k] = NameOf(Parameters, k);
    }
    PendingParameters = Parameters;
    StartWorker(SensitivityMembers(Parameters, Percent), TShownKind::Sensitivity);
}

void TfZRVSW::StartWorker(std::vector<TEnsembleMember> Members, TShownKind What) {
    StopSweep();
    const std::uint64_t Id = ++Request;
    PendingKind = What;
    Cancel = std::make_shared<std::atomic<bool>>(false);
    Running = true;
    pbProgress->setValue(0);
    stStatus->setText(QStringLiteral("Computing %1 runs...").arg(Members.size()));
    Worker = std::thread([this, Id, Flag = Cancel, Members = std::move(Members)] {
        TEnsembleControl Control;
        Control.Cancel = Flag.get();
        Control.Progress = [this, Id](std::int64_t Done, std::int64_t Total) {
            {
                const std::lock_guard<std::mutex> Lock(MailboxMutex);
                Mailbox.HasProgress = true;
                Mailbox.ProgressRequest = Id;
                Mailbox.Done = Done;
                Mailbox.Total = Total;
            }
            emit WorkerReported();
        };
        std::vector<TRunSummary> Summaries;
        const bool Complete = ComputeEnsemble(Members, Summaries, Control);
        {
            const std::lock_guard<std::mutex> Lock(MailboxMutex);
            Mailbox.HasResult = true;
            Mailbox.ResultRequest = Id;
            Mailbox.Complete = Complete;
            Mailbox.Result = std::move(Summaries);
        }
        emit WorkerReported();
    });
}

void TfZRVSW::TakeReports() {
    TMailbox Taken;
    {
        const std::lock_guard<std::mutex> Lock(MailboxMutex);
        Taken = std::move(Mailbox);
        Mailbox = TMailbox();
    }
    // Reports of a superseded sweep carry an old number and are dropped there.
    if (Taken.HasProgress) {
        SweepProgress(Taken.ProgressRequest, Taken.Done, Taken.Total);
    }
    if (Taken.HasResult) {
        SweepFinished(Taken.ResultRequest, Taken.Complete, std::move(Taken.Result));
    }
}

void TfZRVSW::StopSweep() {
    if (Cancel) {
        *Cancel = true;
    }
    if (Worker.joinable()) {
        Worker.join();
    }
    // Whatever the stopped worker posted carries an old number now.
    ++Request;
    Running = false;
}

void TfZRVSW::SweepProgress(std::uint64_t Id, std::int64_t Done, std::int64_t Total) {
    if (Id != Request || Total <= 0) {
        return;
    }
    pbProgress->setValue(static_cast<int>(1000.0 * static_cast<double>(Done) / static_cast<double>(Total)));
}

void TfZRVSW::SweepFinished(std::uint64_t Id, bool Complete, std::vector<TRunSummary> Summaries) {
    if (Id != Request) {
        return;
    }
    if (Worker.joinable()) {
        Worker.join();
    }
    Running = false;
    if (!Complete) {
        ShowIdle(QStringLiteral("Cancelled."));
        return;
    }
    pbProgress->setValue(pbProgress->maximum());
    if (PendingKind == TShownKind::Sensitivity) {
        Kind = TShownKind::Sensitivity;
        Tornado = PendingTornado;
        Tornado.Sensitivity = SensitivityOf(PendingTornado.Sensitivity.Percent, Summaries);
        stStatus->setText(QStringLiteral("Each of the seven rates %1 % lower and higher, over %2 years.")
                              .arg(LocaleNumberText(Tornado.Sensitivity.Percent))
                              .arg(PendingParameters.Years));
        DrawShown();
        return;
    }
    Kind = TShownKind::Sweep;
    Shown = Pending;
    Shown.Summaries = std::move(Summaries);
    ShownParameters = PendingParameters;
    ShownInput = PendingInput;
    QString Status = QStringLiteral("%1 runs of %2 from %3 to %4 over %5 years. Click a value to use it.")
                         .arg(Shown.Values.size())
                         .arg(QString::fromStdString(Shown.InputName), LocaleNumberText(Shown.Values.front()),
                              LocaleNumberText(Shown.Values.back()))
                         .arg(ShownParameters.Years);
    // Runs that grew past any habitat show where the equations lead, not animals: say so.
    if (const std::size_t Beyond = RunsBeyondRealisticSize(Shown.Summaries, Shown.Present); Beyond > 0) {
        Status += QStringLiteral(" %1 of them grew beyond %2 animals, more than any habitat holds.")
                      .arg(Beyond)
                      .arg(QString::fromStdString(SignificantText(RealisticPopulationLimit, 4, '.')));
    }
    stStatus->setText(Status);
    DrawShown();
}

void TfZRVSW::ShowIdle(const QString& Status) {
    pbProgress->setValue(0);
    stStatus->setText(Status);
}

void TfZRVSW::DrawShown() {
    Shown.LogarithmicPopulations = cbLogPopulation->isChecked();
    Picture = PictureImage(QSize(ImageWidth, ImageHeight), devicePixelRatioF());
    {
        QPainter Painter(&Picture);
        if (Kind == TShownKind::Sensitivity) {
            DrawTornado(Painter, QSize(ImageWidth, ImageHeight), Tornado);
        } else {
            DrawSweep(Painter, QSize(ImageWidth, ImageHeight), Shown);
        }
    }
    imSweep->setPixmap(QPixmap::fromImage(Picture));
}

void TfZRVSW::cbLogPopulationClick() {
    if (Kind == TShownKind::Sweep) {
        DrawShown();
    }
}

void TfZRVSW::btCancelClick() {
    if (Running) {
        StopSweep();
        ShowIdle(QStringLiteral("Cancelled."));
    }
}

void TfZRVSW::btCloseClick() {
    close();
}

void TfZRVSW::closeEvent(QCloseEvent* Event) {
    // A closed window computes nothing: its sweep ends with it.
    if (Running) {
        StopSweep();
        ShowIdle(QStringLiteral("Cancelled."));
    }
    Event->accept();
}

bool TfZRVSW::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == imSweep && Event->type() == QEvent::MouseButtonPress) {
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() == Qt::LeftButton && Kind == TShownKind::Sweep) {
            const TSweepAxes Axes = SweepAxes(QSize(ImageWidth, ImageHeight), Shown);
            if (const auto Index = SweepValueAt(Axes, Shown, static_cast<int>(Mouse->position().x()))) {
                // Into the input field only; nothing starts.
                fZRV->InputEdit(FieldOf(ShownInput))->setText(LocaleNumberText(Shown.Values[*Index]));
                // The marker shows the value the main window now holds.
                Shown.Current = Shown.Values[*Index];
                DrawShown();
            }
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TfZRVSW::WaitForSweep() {
    QElapsedTimer Clock;
    Clock.start();
    while (Running && Clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

void TfZRVSW::mCopyPictureClick() {
    CopyPicture(Picture);
}

void TfZRVSW::mSavePictureClick() {
    SavePictureAsPng(Picture, QStringLiteral("sweep"));
}

void TfZRVSW::mExportDataClick() {
    if (Kind == TShownKind::Sweep) {
        ExportTextAsCsv(
            SweepAsCsv(Shown.InputName, Shown.Values, Shown.Summaries, Shown.Names, Shown.Present),
            QStringLiteral("sweep.csv"));
    }
}
