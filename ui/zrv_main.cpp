#include "zrv_main.h"

#include "dialogs.h"
#include "error_report.h"
#include "model/number_text.h"

#include <QCloseEvent>
#include <QLocale>

TfZRV* fZRV = nullptr;

namespace {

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

char LocaleDecimalSeparator() {
    const QString Separator = QLocale().decimalPoint();
    return Separator == QStringLiteral(",") ? ',' : '.';
}

QString LocaleNumberText(double Value) {
    return QString::fromStdString(FormatGeneral(Value, LocaleDecimalSeparator()));
}

TfZRV::TfZRV(QWidget* Parent) : QMainWindow(Parent) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    tiLV = new QTimer(this);
    tiLV->setObjectName(QStringLiteral("tiLV"));
    tiLV->setInterval(10);
    ApplyDesignFonts();
    ApplyTabOrder();
    move(-3, 5);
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
    for (QLabel* Heading : {Label1, Label4, Label5}) {
        QFont Underlined = Font15;
        Underlined.setUnderline(true);
        Heading->setFont(Underlined);
    }
    for (QLabel* Heading : {Label6, Label8, Label14}) {
        QFont BoldUnderlined = Base;
        BoldUnderlined.setBold(true);
        BoldUnderlined.setUnderline(true);
        Heading->setFont(BoldUnderlined);
    }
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
    for (QWidget* Control : centralwidget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (Control->focusPolicy() != Qt::NoFocus) {
            Control->setFocusPolicy(Qt::ClickFocus);
        }
    }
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

QLineEdit* TfZRV::InputEdit(TInputField Field) const {
    QLineEdit* const Edits[InputFieldCount] = {edName1, edName2, edName3, edN0, edP0, edQ0, edA,
                                               edB,     edC,     edD,     edE,  edF,  edG,  edEndTime};
    return Edits[static_cast<std::size_t>(Field)];
}

void TfZRV::FormCreate() {
    SampleFile = std::make_unique<TIniReader>(TIniReader::FromFile(SampleFileName));
    TakeCellSizes(false);
    TimeInterval = 1000;
    // A value of sample 7 that does not convert is reported; the window is made all the same.
    RunCommand([this] { LoadSample(7); });
}

QString TfZRV::ReadParameters() {
    TParameterTexts Texts;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Texts[i] = InputEdit(static_cast<TInputField>(i))->text().toStdString();
    }
    ReadParameterTexts(Texts, LocaleDecimalSeparator(), Parameters);

    if (const auto Failure = CheckParameters(Parameters)) {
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
        ApplyReduction(*Reduction, Parameters);
        for (TInputField Field : Reduction->ClearedFields) {
            InputEdit(Field)->clear();
        }
    }
    return QString();
}

bool TfZRV::RefuseNonFiniteRun(const TTrajectory& Run) {
    if (!HasNonFiniteValue(Run)) {
        return false;
    }
    ShowMessage(QStringLiteral("Invalid parameters"),
                QStringLiteral("The populations grow beyond what the program can compute. "
                               "Choose a shorter time period or smaller rates."),
                TMessageKind::Error);
    return true;
}

void TfZRV::ApplyRunControl(TRunControl State) {
    struct TLook {
        const char* StartCaption;
        bool StartEnabled;
        const char* PauseCaption;
        bool PauseEnabled;
        bool TimerOn;
    };
    // The order of TRunControl: Ready, Running, Paused, Ended.
    static constexpr TLook Looks[] = {
        {"Start", true, "Pause", false, false},
        {"Stop", true, "Pause", true, true},
        {"Stop", true, "Resume", true, false},
        {"Start", false, "Pause", false, false},
    };
    const TLook& Look = Looks[static_cast<std::size_t>(State)];
    Control = State;
    btStart->setText(QString::fromLatin1(Look.StartCaption));
    btStart->setEnabled(Look.StartEnabled);
    btPause->setText(QString::fromLatin1(Look.PauseCaption));
    btPause->setEnabled(Look.PauseEnabled);
    if (!Look.TimerOn) {
        tiLV->stop();
    } else if (!tiLV->isActive()) {
        tiLV->start();
    }
}

void TfZRV::mFileNewClick() {
    ApplyRunControl(TRunControl::Ready);
    for (QLineEdit* Field : {edSimT, edSimN, edSimP, edSimQ}) {
        Field->clear();
    }
    for (QLineEdit* Field : {edSimND, edSimPD, edSimQD}) {
        Field->clear();
        Field->setPalette(QPalette());
    }
    HideRunPictures();
}

void TfZRV::mFileExitClick() {
    SampleFile.reset();
    close();
}

void TfZRV::btStartClick() {
    if (Control == TRunControl::Ready) {
        PrepareRun();
    } else {
        ApplyRunControl(TRunControl::Ended);
    }
}

void TfZRV::btPauseClick() {
    ApplyRunControl(Control == TRunControl::Running ? TRunControl::Paused : TRunControl::Running);
}

void TfZRV::closeEvent(QCloseEvent* Event) {
    Event->accept();
    QApplication::quit();
}
