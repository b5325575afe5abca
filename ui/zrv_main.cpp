/*
 * Builds the main window, turns its fourteen inputs into a checked parameter set and moves a run
 * between started, paused and ended. Construction sets up the form, fonts, tab order and signal
 * connections before FormCreate loads the first sample. ReadParameters is the path from the edits
 * to Parameters, including the reductions that also clear edits. The captions of btStart and
 * btPause hold the run state that their handlers test, so the captions, the enabled flags and tiLV
 * have to change together.
 */
#include "zrv_main.h"

#include "dialogs.h"
#include "error_report.h"
#include "plot/locale_number_text.h"

#include <QCloseEvent>

TfZRV* fZRV = nullptr;

namespace {

// Pixel sizes, unlike point sizes, do not vary with the screen's logical resolution, so the text
// keeps its proportion to controls placed in pixels.
QFont PixelFont(const QFont& Base, int PixelSize) {
    QFont Font(Base);
    Font.setPixelSize(PixelSize);
    return Font;
}

// Labels fit their text and are 20 pixels high.
void FitLabel(QLabel* Label) {
    Label->resize(Label->sizeHint().width(), 20);
}

} // namespace

TfZRV::TfZRV(QWidget* Parent) : QMainWindow(Parent) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Must exist before ConnectCommands binds its timeout. It is only configured here, not
    // started.
    tiLV = new QTimer(this);
    tiLV->setObjectName(QStringLiteral("tiLV"));
    tiLV->setInterval(10);
    ApplyDesignFonts();
    ApplyTabOrder();
    move(-3, 5);
    // The window's size includes the menu bar, so its height is added to keep 750 pixels below it:
    // a bar of 22 pixels gives 772.
    resize(1494, 750 + menuBar()->sizeHint().height());
    ConnectCommands();
    FormCreate();
}

TfZRV::~TfZRV() = default;

void TfZRV::ApplyDesignFonts() {
    const QFont Base = font();
    const QFont Font15 = PixelFont(Base, 15);
    for (QWidget* Control : std::initializer_list<QWidget*>{
             Label12, Label1,  Label16, Label17, Label4,  Label18, Label19, Label5,  Label13,
             Label15, edSimT,  edSimN,  edSimND, edSimP,  edSimPD, edSimQ,  edSimQD, edName1,
             edN0,    edName2, edP0,    edName3, edQ0,    Label20, Label21, Label22, Label23,
             Label24, Label25, Label26, Label27, Label28, Label29, Label30, Label31, Label32,
             Label33, edA,     edB,     edC,     edD,     edE,     edF,     edG,     edEndTime}) {
        Control->setFont(Font15);
    }
    // These three were also in the list above, so the underlined font has to be set after that
    // loop or it would be overwritten.
    for (QLabel* Heading : {Label1, Label4, Label5}) {
        QFont Underlined = Font15;
        Underlined.setUnderline(true);
        Heading->setFont(Underlined);
    }
    // These start from the window's own font and so keep its size instead of the 15 pixels.
    for (QLabel* Heading : {Label6, Label8, Label14}) {
        QFont BoldUnderlined = Base;
        BoldUnderlined.setBold(true);
        BoldUnderlined.setUnderline(true);
        Heading->setFont(BoldUnderlined);
    }
    // Runs last because a label's size hint depends on its font. Labels named img... keep their
    // size; FormCreate derives the habitat cells from three of them.
    for (QLabel* Label : centralwidget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!Label->objectName().startsWith(QStringLiteral("img"))) {
            FitLabel(Label);
        }
    }
}

void TfZRV::ApplyTabOrder() {
    // Only these take part in the Tab cycle; the names, the status fields and Pause need the mouse.
    const std::initializer_list<QWidget*> TabStops = {edN0, edP0, edQ0, edA,       edB,     edC,    edD,
                                                      edE,  edF,  edG,  edEndTime, btStart, btGraph};
    // First lowers every focusable control to mouse focus; the loop below then raises the chosen
    // ones again. Controls that take no focus at all stay that way.
    for (QWidget* Control : centralwidget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (Control->focusPolicy() != Qt::NoFocus) {
            Control->setFocusPolicy(Qt::ClickFocus);
        }
    }
    // setTabOrder links one pair at a time, so the thirteen stops need twelve calls: edN0 to edP0,
    // edP0 to edQ0, and on to btGraph. The first stop has no predecessor.
    QWidget* Previous = nullptr;
    for (QWidget* Control : TabStops) {
        Control->setFocusPolicy(Qt::StrongFocus);
        if (Previous) {
            setTabOrder(Previous, Control);
        }
        Previous = Control;
    }
}

void TfZRV::ConnectCommands() {
    // The sender and signal are generic, so menu actions, buttons and the timer all connect
    // through the same helper.
    const auto Bind = [this](auto* Sender, auto Signal, void (TfZRV::*Handler)()) {
        ConnectCommand(Sender, Signal, this, Handler);
    };
    Bind(mFileNew, &QAction::triggered, &TfZRV::mFileNewClick);
    Bind(mFileSample, &QAction::triggered, &TfZRV::mFileSampleClick);
    Bind(mFileExit, &QAction::triggered, &TfZRV::mFileExitClick);
    Bind(btStart, &QPushButton::clicked, &TfZRV::btStartClick);
    Bind(btPause, &QPushButton::clicked, &TfZRV::btPauseClick);
    Bind(btGraph, &QPushButton::clicked, &TfZRV::btGraphClick);
    Bind(tiLV, &QTimer::timeout, &TfZRV::tiLVTimer);
    ConnectSettings();
    Bind(mHelpLV, &QAction::triggered, &TfZRV::mHelpLVClick);
    Bind(mHelpLV3, &QAction::triggered, &TfZRV::mHelpLV3Click);
    Bind(mHelpHelp, &QAction::triggered, &TfZRV::mHelpHelpClick);
    Bind(mHelpAbout, &QAction::triggered, &TfZRV::mHelpAboutClick);
}

// The enum's value is the index, so this list must keep the order of TInputField: value 3 gives
// edN0. A mismatch would compile and silently read or clear the wrong edit.
QLineEdit* TfZRV::InputEdit(TInputField Field) const {
    QLineEdit* const Edits[InputFieldCount] = {edName1, edName2, edName3, edN0, edP0, edQ0, edA,
                                               edB,     edC,     edD,     edE,  edF,  edG,  edEndTime};
    return Edits[static_cast<std::size_t>(Field)];
}

void TfZRV::FormCreate() {
    // Has to come before LoadSample, which copies out of this reader.
    SampleFile = std::make_unique<TIniReader>(TIniReader::FromFile(SampleFileName));
    // A cell is the species' picture plus 10 pixels each way, so a picture 40 wide gets a cell 50
    // wide.
    CellWidth1 = imgSpecies1->width() + 10;
    CellWidth2 = imgSpecies2->width() + 10;
    CellWidth3 = imgSpecies3->width() + 10;
    CellHeight1 = imgSpecies1->height() + 10;
    CellHeight2 = imgSpecies2->height() + 10;
    CellHeight3 = imgSpecies3->height() + 10;
    TimeInterval = 1000;
    // A value of sample 7 that does not convert is reported; the window is made all the same.
    RunCommand([this] { LoadSample(7); });
}

// Parameters is written before it is checked, so after a non-empty result it must not be used for
// a run.
QString TfZRV::ReadParameters() {
    TParameterTexts Texts;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Texts[i] = InputEdit(static_cast<TInputField>(i))->text().toStdString();
    }
    ReadParameterTexts(Texts, LocaleDecimalSeparator(), Parameters);

    if (const auto Failure = CheckParameters(Parameters)) {
        // Focus moves before the message is shown, so the user is back in the offending edit once
        // it is closed.
        InputEdit(Failure->Focus)->setFocus();
        const QString ErrorText = QString::fromStdString(Failure->Message);
        ShowMessage(QStringLiteral("Invalid parameters"), ErrorText, TMessageKind::Error);
        return ErrorText;
    }
    if (const TReduction* Reduction = ReductionFor(Parameters)) {
        if (!mSettingsNoWarnings->isChecked()) {
            ShowMessage(QString::fromUtf8(Reduction->Caption), QString::fromUtf8(Reduction->Text),
                        TMessageKind::Warning);
        }
        // The menu setting silences only the warning; the reduction itself is applied either way.
        // Clearing the edits keeps the inputs on screen in step with the reduced Parameters.
        ApplyReduction(*Reduction, Parameters);
        for (TInputField Field : Reduction->ClearedFields) {
            InputEdit(Field)->clear();
        }
    }
    return QString();
}

bool TfZRV::RefuseNonFiniteRun(const TTrajectory& Run) {
    // Overflow shows only in computed values, so parameters that passed CheckParameters can still
    // fail here.
    if (!HasNonFiniteValue(Run)) {
        return false;
    }
    ShowMessage(QStringLiteral("Invalid parameters"),
                QStringLiteral("The populations grow beyond what the program can compute. "
                               "Choose a shorter time period or smaller rates."),
                TMessageKind::Error);
    return true;
}

// Clears the run's display but leaves the inputs and Parameters alone. The timer stops first, so
// no later tick goes on with the discarded run.
void TfZRV::mFileNewClick() {
    tiLV->stop();
    for (QLineEdit* Field : {edSimT, edSimN, edSimP, edSimQ}) {
        Field->clear();
    }
    for (QLineEdit* Field : {edSimND, edSimPD, edSimQD}) {
        Field->clear();
        // A default palette drops any colour set on the field, which clearing the text would leave
        // behind.
        Field->setPalette(QPalette());
    }
    HideRunPictures();
    btStart->setText(QStringLiteral("Start"));
    // Undoes EnterEnded, which leaves Start disabled.
    btStart->setEnabled(true);
    btPause->setText(QStringLiteral("Pause"));
    btPause->setEnabled(false);
}

void TfZRV::mFileExitClick() {
    // SampleFile is null from here on, so no sample may be loaded after this.
    SampleFile.reset();
    close();
}

void TfZRV::btStartClick() {
    // The caption is the state: exactly "Start" begins a run, and any other text ends the current
    // one. Rewording it in one place only would break the test.
    if (btStart->text() == QStringLiteral("Start")) {
        PrepareRun();
    } else {
        EnterEnded();
    }
}

void TfZRV::btPauseClick() {
    if (btPause->text() == QStringLiteral("Pause")) {
        // Pausing stops only the timer and leaves RunState as it is. Resuming waits a full timer
        // interval before the next tick.
        tiLV->stop();
        btPause->setText(QStringLiteral("Resume"));
    } else {
        tiLV->start();
        btPause->setText(QStringLiteral("Pause"));
    }
}

// Leaves the pictures and status fields showing the final state. Pause gets its caption back
// because a run can be ended while it reads "Resume".
void TfZRV::EnterEnded() {
    tiLV->stop();
    btStart->setText(QStringLiteral("Start"));
    btStart->setEnabled(false);
    btPause->setText(QStringLiteral("Pause"));
    btPause->setEnabled(false);
}

void TfZRV::closeEvent(QCloseEvent* Event) {
    Event->accept();
    // Quits explicitly, so closing by the title bar or by mFileExitClick ends the program even
    // while other windows are open.
    QApplication::quit();
}
