// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zrv_main.h"

#include "frame/button_keys.h"
#include "frame/data_files.h"
#include "frame/dialogs.h"
#include "frame/error_report.h"
#include "frame/language.h"
#include "frame/mirror.h"
#include "frame/model_texts.h"
#include "frame/program_look.h"
#include "frame/screen_fit.h"
#include "frame/wait_cursor.h"
#include "model/graph_texts.h"
#include "model/number_text.h"
#include "plot/locale_number_text.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSvgRenderer>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

// A copy of Base sized in pixels, so the text keeps the pixel measures of the fixed layout
// whatever the screen's dots per inch.
QFont PixelFont(const QFont& Base, int PixelSize) {
    QFont Font(Base);
    Font.setPixelSize(PixelSize);
    return Font;
}

// The picture of an SVG drawing at Size logical pixels on a screen of the given pixel ratio.
QPixmap SharpPicture(const QString& Source, const QSize& Size, qreal Ratio) {
    // The image holds physical pixels: a 100 by 80 label at ratio 1.5 gets 150 by 120.
    QImage Image((QSizeF(Size) * Ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents; without this fill, stray pixels would show through the
    // transparent parts of the drawing.
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    QSvgRenderer(Source).render(&Painter);
    Painter.end();
    // Set only after painting, so that the renderer fills the whole pixel grid. From here on the
    // image counts as Size logical pixels again.
    Image.setDevicePixelRatio(Ratio);
    return QPixmap::fromImage(Image);
}

// Labels fit their text and are 20 pixels high.
void FitLabel(QLabel* Label) {
    // The width hint follows the label's present text and font, so this has to be repeated after
    // either changes.
    Label->resize(Label->sizeHint().width(), 20);
}

// Qt's menu bar places its overflow button, hidden while every title fits, anew when its titles
// change under a right-to-left layout, and leaves it there in a left-to-right one: the place it had
// left to right is noted at the change of direction and given back when that direction returns.
void KeepMenuOverflowPlace(QMenuBar* Bar) {
    auto* Overflow = Bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    if (!Overflow || Overflow->isVisible()) {
        return;
    }
    const char* const Place = "zrvLeftToRightPlace";
    const QVariant Kept = Overflow->property(Place);
    if (Bar->isRightToLeft()) {
        if (!Kept.isValid()) {
            Overflow->setProperty(Place, Overflow->geometry());
        }
    } else if (Kept.isValid()) {
        Overflow->setGeometry(Kept.toRect());
    }
}

} // namespace

TfZRV::TfZRV(QWidget* Parent) : QMainWindow(Parent) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    tiLV = new QTimer(this);
    tiLV->setObjectName(QStringLiteral("tiLV"));
    tiLV->setInterval(10);
    ApplyDesignFonts();
    ApplyTabOrder();
    ApplyKeyboard();
    CreateHabitatDescribe();
    ApplyAccessibleNames();
    ApplyPictureResolution();
    KeepOnScreen(this);
    move(-3, 5);
    resize(1494, 750 + menuBar()->sizeHint().height());
    ConnectCommands();
    CreateLessonNote();
    FormCreate();
    // Numbers read from the left in every language: a change of "-9" stays "-9", not "9-", where
    // the window is mirrored; the names and captions follow the window's direction.
    for (QLineEdit* Number : {edSimT, edSimN, edSimND, edSimP, edSimPD, edSimQ, edSimQD, edN0, edP0, edQ0,
                              edA, edB, edC, edD, edE, edF, edG, edEndTime}) {
        Number->setLayoutDirection(Qt::LeftToRight);
    }
    // Started in a language written from the right: the controls are mirrored within the central
    // widget's width, which its layout gives it only when activated.
    if (isRightToLeft()) {
        layout()->activate();
    }
    PlaceForDirection(this, centralwidget);
}

void TfZRV::CreateLessonNote() {
    frLesson = new QFrame(centralwidget);
    frLesson->setObjectName(QStringLiteral("frLesson"));
    frLesson->setFrameShape(QFrame::Box);
    frLesson->setAutoFillBackground(true);
    QPalette Note = frLesson->palette();
    Note.setColor(QPalette::Window, QColor(255, 255, 225));
    Note.setColor(QPalette::WindowText, Qt::black);
    frLesson->setPalette(Note);
    stLesson = new QLabel(frLesson);
    stLesson->setObjectName(QStringLiteral("stLesson"));
    stLesson->setTextFormat(Qt::RichText);
    stLesson->setWordWrap(true);
    stLesson->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stLesson->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btLessonClose = new QToolButton(frLesson);
    btLessonClose->setObjectName(QStringLiteral("btLessonClose"));
    btLessonClose->setText(QStringLiteral("\u00d7"));
    btLessonClose->setAutoRaise(true);
    connect(btLessonClose, &QToolButton::clicked, frLesson, &QWidget::hide);
    NameLessonNote();
    frLesson->hide();
}

void TfZRV::NameLessonNote() {
    btLessonClose->setToolTip(tr("Close the lesson's note"));
    btLessonClose->setAccessibleName(tr("Close the lesson's note"));
    frLesson->setAccessibleName(tr("The lesson's caption and comment"));
}

void TfZRV::ShowLessonNote(const TLessonSample& Sample) {
    const QString Caption = QString::fromStdString(Sample.Caption).toHtmlEscaped();
    QString Comment = QString::fromStdString(Sample.Comment).toHtmlEscaped();
    Comment.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    stLesson->setText(Comment.isEmpty() ? QStringLiteral("<b>%1</b>").arg(Caption)
                                        : QStringLiteral("<b>%1</b><br>%2").arg(Caption, Comment));
    // Inside the habitat's outline at its top, as tall as the comment's lines need.
    const QRect Habitat = shSimulation->geometry().adjusted(1, 1, -1, -1);
    constexpr int Margin = 6;
    const int Button = 24;
    const int TextWidth = Habitat.width() - 3 * Margin - Button;
    const int TextHeight = std::max(stLesson->heightForWidth(TextWidth), Button);
    frLesson->setGeometry(Habitat.left(), Habitat.top(), Habitat.width(),
                          std::min(TextHeight + 2 * Margin, Habitat.height()));
    stLesson->setGeometry(Margin, Margin, TextWidth, frLesson->height() - 2 * Margin);
    btLessonClose->setGeometry(frLesson->width() - Margin - Button, Margin, Button, Button);
    frLesson->show();
    frLesson->raise();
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
    // These three are also in the list above, so this loop must come second or its underline would
    // be lost.
    for (QLabel* Heading : {Label1, Label4, Label5}) {
        QFont Underlined = Font15;
        Underlined.setUnderline(true);
        Heading->setFont(Underlined);
    }
    // These are not in the first list: they keep the size of the window's own font.
    for (QLabel* Heading : {Label6, Label8, Label14}) {
        QFont BoldUnderlined = Base;
        BoldUnderlined.setBold(true);
        BoldUnderlined.setUnderline(true);
        Heading->setFont(BoldUnderlined);
    }
    FitLabels();
}

// Gives each caption its design font, fits the label to the text and shrinks the font where the
// label would pass the right edge of btStart. It runs at creation and again after each language
// change.
void TfZRV::FitLabels() {
    // The right-hand column's room ends where its buttons do.
    const int Edge = btStart->geometry().right() + 1;
    constexpr int SmallestPixels = 12;
    // Only direct children of the central widget are visited. Labels whose names start with "img"
    // hold pictures and must keep their size, from which ApplyPictureResolution() derives the
    // resolution.
    for (QLabel* Label : centralwidget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (Label->objectName().startsWith(QStringLiteral("img"))) {
            continue;
        }
        // try_emplace stores the font on the first visit only and afterwards returns the stored
        // one. A label shrunk for one language thus starts again from its design font in the next,
        // instead of shrinking further each time.
        const QFont Design = DesignFonts.try_emplace(Label, Label->font()).first->second;
        if (Label->font() != Design) {
            Label->setFont(Design);
        }
        FitLabel(Label);
        // A caption that some language makes too long for the room before the window's edge takes
        // a smaller font, within reason; the design's captions all fit at their own.
        QFont Smaller = Design;
        // right() is the last pixel inside the label. If btStart ends at pixel 700, Edge is 701: a
        // label ending at 700 stays as it is, one ending at 701 shrinks. A 15 pixel font takes at
        // most three steps, to 12, and then stays even if the text is still too wide. A font sized
        // in points reports a pixel size of -1 and is not shrunk.
        while (Label->geometry().right() >= Edge && Smaller.pixelSize() > SmallestPixels) {
            Smaller.setPixelSize(Smaller.pixelSize() - 1);
            Label->setFont(Smaller);
            FitLabel(Label);
        }
    }
}

void TfZRV::NameMenuWindows() {
    // Each menu's own window carries the menu's title, for window managers and for tools that find
    // the program's windows by their names.
    for (QMenu* Menu : menuBar()->findChildren<QMenu*>()) {
        // Drops the mnemonic mark, so "&File" gives "File". The menu's own title keeps it.
        Menu->setWindowTitle(QString(Menu->title()).remove(QLatin1Char('&')));
    }
}

void TfZRV::NameObservationItems() {
    mAnalysisOpenObservations->setText(tr("&Open observations..."));
    mAnalysisCloseObservations->setText(tr("C&lose observations"));
    mAnalysisFit->setText(tr("&Fit to observations..."));
    NameListenItem();
}

void TfZRV::RetranslateUi() {
    ApplyAccessibleNames();
    NameObservationItems();
    NameLessonNote();
    // The run buttons' captions belong to the run control's state.
    ApplyRunControl(Control);
    mSettingsLanguage->setTitle(tr("&Language"));
    for (QAction* Item : mSettingsLanguage->actions()) {
        Item->setChecked(Item->data().toString() == CurrentLanguage());
    }
    NameLookItems();
    NameMenuWindows();
    FitLabels();
}

bool TfZRV::event(QEvent* Event) {
    if (Event->type() == LookChanged()) {
        for (QLineEdit* Field : {edSimND, edSimPD, edSimQD}) {
            // Only a field in a change's colour has a palette of its own.
            if (Field->palette().resolveMask() != 0) {
                Field->setPalette(PaletteOnBase(Field->palette().color(QPalette::Base)));
            }
        }
        return true;
    }
    return QMainWindow::event(Event);
}

void TfZRV::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange) {
        // The captions are fitted by the design's coordinates, then mirrored where the language
        // reads from the right.
        PlaceAsDesigned(this, centralwidget);
        retranslateUi(this);
        RetranslateUi();
        PlaceForDirection(this, centralwidget);
        KeepMenuOverflowPlace(menuBar());
    } else if (Event->type() == QEvent::LayoutDirectionChange) {
        PlaceForDirection(this, centralwidget);
        KeepMenuOverflowPlace(menuBar());
    }
    QMainWindow::changeEvent(Event);
}

void TfZRV::ApplyTabOrder() {
    // Only these take part in the Tab cycle; the names, the status fields and Pause need the mouse.
    const std::initializer_list<QWidget*> TabStops = {edN0, edP0, edQ0, edA,       edB,     edC,    edD,
                                                      edE,  edF,  edG,  edEndTime, btStart, btGraph};
    for (QWidget* Control : centralwidget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Controls that take no focus at all are left so; setting ClickFocus on them would let a
        // click on a label take the focus from a field.
        if (Control->focusPolicy() != Qt::NoFocus) {
            Control->setFocusPolicy(Qt::ClickFocus);
        }
    }
    QWidget* Previous = nullptr;
    // Links each control to the one before it: edN0 to edP0, edP0 to edQ0, and so on to btGraph.
    // The first has no predecessor and gets only its focus policy.
    for (QWidget* Control : TabStops) {
        Control->setFocusPolicy(Qt::StrongFocus);
        if (Previous) {
            setTabOrder(Previous, Control);
        }
        Previous = Control;
    }
}

void TfZRV::ApplyKeyboard() {
    // The desktop's own keys where it has them; function keys for the run, whose buttons change
    // their captions and so carry no mnemonic.
    mFileNew->setShortcut(QKeySequence::New);
    mFileSample->setShortcut(QKeySequence::Open);
    // Open's own key belongs to the samples; Shift added keeps it beside them.
    mFileOpenLesson->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    mFileSaveLesson->setShortcut(QKeySequence::Save);
    // Ctrl+Q by name: the standard Quit key is empty in the Windows keyboard scheme that some
    // platform themes report.
    mFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mHelpHelp->setShortcut(QKeySequence::HelpContents);
    // Window shortcuts rather than the buttons' own: a button's setText() replaces its shortcut
    // with the caption's mnemonic, and the run buttons change their captions.
    const std::pair<QPushButton*, QKeySequence> ButtonKeys[] = {
        {btStart, QKeySequence(Qt::Key_F5)},
        {btPause, QKeySequence(Qt::Key_F6)},
        {btGraph, QKeySequence(Qt::CTRL | Qt::Key_G)},
    };
    for (const auto& [Button, Key] : ButtonKeys) {
        // animateClick does nothing on a disabled button, as a click does nothing.
        connect(new QShortcut(Key, this), &QShortcut::activated, Button,
                [Button = Button] { Button->animateClick(); });
        PressOnReturn(Button);
    }
}

void TfZRV::ApplyAccessibleNames() {
    struct TSpoken {
        QWidget* Control;
        const char* Name;
        QLabel* Label;
    };
    // What a screen reader says for each field; the tooltip, where there is one, is its description.
    const TSpoken Fields[] = {
        {edSimT, QT_TR_NOOP("Year"), Label12},
        {edSimN, QT_TR_NOOP("Population of species 1"), Label16},
        {edSimND, QT_TR_NOOP("Change of species 1"), Label17},
        {edSimP, QT_TR_NOOP("Population of species 2"), Label18},
        {edSimPD, QT_TR_NOOP("Change of species 2"), Label19},
        {edSimQ, QT_TR_NOOP("Population of species 3"), Label13},
        {edSimQD, QT_TR_NOOP("Change of species 3"), Label15},
        {edName1, QT_TR_NOOP("Species 1 name"), Label6},
        {edN0, QT_TR_NOOP("Species 1 initial population"), nullptr},
        {edName2, QT_TR_NOOP("Species 2 name"), nullptr},
        {edP0, QT_TR_NOOP("Species 2 initial population"), nullptr},
        {edName3, QT_TR_NOOP("Species 3 name"), nullptr},
        {edQ0, QT_TR_NOOP("Species 3 initial population"), nullptr},
        {edA, QT_TR_NOOP("Rate a, species 1 natural growth rate"), Label20},
        {edB, QT_TR_NOOP("Rate b, species 1 predation death rate"), Label22},
        {edC, QT_TR_NOOP("Rate c, species 2 natural death rate"), Label24},
        {edD, QT_TR_NOOP("Rate d, species 2 predation growth rate"), Label26},
        {edE, QT_TR_NOOP("Rate e, species 2 predation death rate"), Label28},
        {edF, QT_TR_NOOP("Rate f, species 3 natural death rate"), Label30},
        {edG, QT_TR_NOOP("Rate g, species 3 predation growth rate"), Label32},
        {edEndTime, QT_TR_NOOP("Time period in years"), Label14},
        {shSimulation, QT_TR_NOOP("Habitat"), nullptr},
    };
    for (const TSpoken& Field : Fields) {
        Field.Control->setAccessibleName(tr(Field.Name));
        Field.Control->setAccessibleDescription(Field.Control->toolTip());
        if (Field.Label) {
            Field.Label->setBuddy(Field.Control);
        }
    }
    shSimulation->setAccessibleDescription(tr("The animals of the year shown"));
    DescribeHabitat();
}

// Replaces the six pictures by ones drawn from their SVG sources at the screen's pixel ratio. The
// labels must already have their final size, as the picture is drawn to fit it.
void TfZRV::ApplyPictureResolution() {
    const qreal Ratio = devicePixelRatioF();
    if (Ratio == 1) {
        return; // the shipped pictures are drawn for exactly this
    }
    const std::pair<QLabel*, const char*> Sources[] = {
        {imgSpecies1, "mouse"}, {imgSpecies2, "snake"},  {imgSpecies3, "falcon"},
        {imgSpecies1b, "worm"}, {imgSpecies2b, "robin"}, {imgSpecies3b, "kestrel"},
    };
    for (const auto& [Label, Name] : Sources) {
        Label->setPixmap(
            SharpPicture(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(Name)), Label->size(), Ratio));
    }
}

void TfZRV::ConnectCommands() {
    const auto Bind = [this](auto* Sender, auto Signal, void (TfZRV::*Handler)()) {
        ConnectCommand(Sender, Signal, this, Handler);
    };
    Bind(mFileNew, &QAction::triggered, &TfZRV::mFileNewClick);
    Bind(mFileSample, &QAction::triggered, &TfZRV::mFileSampleClick);
    Bind(mFileOpenLesson, &QAction::triggered, &TfZRV::mFileOpenLessonClick);
    Bind(mFileSaveLesson, &QAction::triggered, &TfZRV::mFileSaveLessonClick);
    Bind(mFileExit, &QAction::triggered, &TfZRV::mFileExitClick);
    Bind(btStart, &QPushButton::clicked, &TfZRV::btStartClick);
    btStart->installEventFilter(this);
    Bind(btPause, &QPushButton::clicked, &TfZRV::btPauseClick);
    Bind(btGraph, &QPushButton::clicked, &TfZRV::btGraphClick);
    Bind(tiLV, &QTimer::timeout, &TfZRV::tiLVTimer);
    ConnectSettings();
    CreateLanguageMenu();
    CreateLookItems();
    NameMenuWindows();
    Bind(mAnalysisSweep, &QAction::triggered, &TfZRV::mAnalysisSweepClick);
    Bind(mHelpLV, &QAction::triggered, &TfZRV::mHelpLVClick);
    Bind(mHelpLV3, &QAction::triggered, &TfZRV::mHelpLV3Click);
    Bind(mHelpHelp, &QAction::triggered, &TfZRV::mHelpHelpClick);
    Bind(mHelpAbout, &QAction::triggered, &TfZRV::mHelpAboutClick);
    Bind(mAnalysisExplore, &QAction::triggered, &TfZRV::mAnalysisExploreClick);
    Bind(mAnalysisTable, &QAction::triggered, &TfZRV::mAnalysisTableClick);
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        connect(InputEdit(static_cast<TInputField>(i)), &QLineEdit::textChanged, this, &TfZRV::InputsEdited);
    }
    mAnalysisOpenObservations = mAnalysis->addAction(QString());
    mAnalysisCloseObservations = mAnalysis->addAction(QString());
    mAnalysisFit = mAnalysis->addAction(QString());
    mAnalysisListen = mAnalysis->addAction(QString());
    Bind(mAnalysisListen, &QAction::triggered, &TfZRV::mAnalysisListenClick);
    NameObservationItems();
    mAnalysisListen->setObjectName(QStringLiteral("mAnalysisListen"));
    mAnalysisOpenObservations->setObjectName(QStringLiteral("mAnalysisOpenObservations"));
    mAnalysisCloseObservations->setObjectName(QStringLiteral("mAnalysisCloseObservations"));
    mAnalysisFit->setObjectName(QStringLiteral("mAnalysisFit"));
}

// The table must list the edits in the order of TInputField, since the enum's value is the index.
// A field added to the enum needs its edit at the same place here, or ReadParameters() would read
// the wrong box.
QLineEdit* TfZRV::InputEdit(TInputField Field) const {
    QLineEdit* const Edits[InputFieldCount] = {edName1, edName2, edName3, edN0, edP0, edQ0, edA,
                                               edB,     edC,     edD,     edE,  edF,  edG,  edEndTime};
    return Edits[static_cast<std::size_t>(Field)];
}

void TfZRV::FormCreate() {
    const QString SamplePath = DataFilePath(QString::fromStdString(SampleFileName));
    // Read once and kept in the member for the window's life; mFileExitClick() lets it go.
    SampleFile = std::make_unique<TIniReader>(TIniReader::FromFile(SamplePath.toStdString()));
    TakeCellSizes(false);
    TimeInterval = 1000;
    // A value of sample 7 that does not convert is reported; the window is made all the same.
    RunCommand([this] { LoadSample(7); });
    // Typing goes to the first field of the Tab cycle from the start.
    edN0->setFocus();
}

QString TfZRV::ReadParameters(TInputsReader Reader) {
    TParameterTexts Texts;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Texts[i] = InputEdit(static_cast<TInputField>(i))->text().toStdString();
    }
    TInputCheck Check = CheckInputTexts(Texts, LocaleDecimalSeparator(), ModelTranslation());
    Parameters = std::move(Check.Parameters);

    if (const auto& Refusal = Check.Refusal) {
        InputEdit(Refusal->Focus)->setFocus();
        const QString ErrorText = QString::fromStdString(Refusal->Message);
        // A text that is not a number gets the box of the general error report, as before the check
        // caught it; a failed check its own.
        if (Refusal->Kind == TRefusalKind::NotANumber) {
            ShowMessage(ErrorReportCaption(), ErrorText, TMessageKind::Error);
        } else {
            ShowMessage(tr("Invalid parameters"), ErrorText, TMessageKind::Error);
        }
        return ErrorText;
    }
    const TReduction* Reduction = Check.Reduction;
    if (Reduction != nullptr && Reader == TInputsReader::StartOrGraph) {
        const bool Announce = !mSettingsNoWarnings->isChecked() && AnnouncedInputs != Texts;
        for (TInputField Field : Reduction->ClearedFields) {
            InputEdit(Field)->clear();
            Texts[static_cast<std::size_t>(Field)].clear();
        }
        if (Announce) {
            AnnouncedInputs = Texts;
            // The fields are emptied rather than set to 0, as the next read takes an empty rate for 0.
            ShowMessage(ModelText(Reduction->Caption),
                        ModelText(Reduction->Text) + QLatin1Char('\n') +
                            tr("Their fields and the names of the species left out are left empty."),
                        TMessageKind::Warning);
        }
    }
    emit InputsChecked(Parameters);
    return QString();
}

std::optional<TModelParameters> TfZRV::InputsAsTheyStand() const {
    TParameterTexts Texts;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Texts[i] = InputEdit(static_cast<TInputField>(i))->text().toStdString();
    }
    TInputCheck Check = CheckInputTexts(Texts, LocaleDecimalSeparator(), ModelTranslation());
    if (Check.Refusal) {
        return std::nullopt;
    }
    return std::move(Check.Parameters);
}

std::optional<TModelParameters> TfZRV::CheckedParameters() {
    if (!ReadParameters(TInputsReader::ReadingWindow).isEmpty()) {
        return std::nullopt;
    }
    return Parameters;
}

const TTrajectory* TfZRV::KeptRunOf(const TModelParameters& Checked) const {
    return LastRun && SameRunInputs(LastRun->Parameters, Checked) ? &LastRun->Run : nullptr;
}

std::optional<TTrajectory> TfZRV::RunOrRefuse(const TModelParameters& Checked) {
    if (!LastRun || !SameRunInputs(LastRun->Parameters, Checked)) {
        TWaitCursor Wait;
        LastRun = TCheckedRun{Checked, ComputeRun(Checked)};
    }
    const TTrajectory& Run = LastRun->Run;
    if (HasNonFiniteValue(Run)) {
        ShowMessage(tr("Invalid parameters"),
                    QString::fromStdString(
                        NonFiniteRunText(Checked, Run, LocaleDecimalSeparator(), ModelTranslation())),
                    TMessageKind::Error);
        return std::nullopt;
    }
    return Run;
}

std::optional<TfZRV::TCheckedRun> TfZRV::CheckedRun(TInputsReader Reader) {
    if (!ReadParameters(Reader).isEmpty()) {
        return std::nullopt;
    }
    std::optional<TTrajectory> Run = RunOrRefuse(Parameters);
    if (!Run) {
        return std::nullopt;
    }
    return TCheckedRun{Parameters, std::move(*Run)};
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
        {QT_TR_NOOP("Start"), true, QT_TR_NOOP("Pause"), false, false},
        {QT_TR_NOOP("Stop"), true, QT_TR_NOOP("Pause"), true, true},
        {QT_TR_NOOP("Stop"), true, QT_TR_NOOP("Resume"), true, false},
        {QT_TR_NOOP("Start"), false, QT_TR_NOOP("Pause"), false, false},
    };
    const TLook& Look = Looks[static_cast<std::size_t>(State)];
    const TRunControl Before = Control;
    Control = State;
    AnnounceRunControl(Before, State);
    btStart->setText(tr(Look.StartCaption));
    btStart->setEnabled(Look.StartEnabled);
    btPause->setText(tr(Look.PauseCaption));
    btPause->setEnabled(Look.PauseEnabled);
    if (!Look.TimerOn) {
        tiLV->stop();
    } else if (!tiLV->isActive()) {
        tiLV->start();
    }
}

void TfZRV::mFileNewClick() {
    // Stops the timer first, so that no later tick fills the fields emptied below. This is also
    // the way out of Ended, where both run buttons are disabled.
    ApplyRunControl(TRunControl::Ready);
    for (QLineEdit* Field : {edSimT, edSimN, edSimP, edSimQ}) {
        Field->clear();
    }
    for (QLineEdit* Field : {edSimND, edSimPD, edSimQD}) {
        Field->clear();
        // An empty palette removes the colours set on the field itself, so that it takes those of
        // its parent again.
        Field->setPalette(QPalette());
    }
    HideRunPictures();
}

void TfZRV::mFileExitClick() {
    SampleFile.reset();
    // Leads to closeEvent(), which ends the program.
    close();
}

void TfZRV::btStartClick() {
    // The button reads "Start" in this state and "Stop" while running or paused. Stopping leads to
    // Ended, not back to Ready, so the run cannot be started again directly.
    if (Control == TRunControl::Ready) {
        PrepareRun();
    } else {
        ApplyRunControl(TRunControl::Ended);
    }
}

bool TfZRV::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type Type = Event->type();
    if (Watched != btStart || (Type != QEvent::MouseButtonPress && Type != QEvent::MouseButtonDblClick)) {
        return QMainWindow::eventFilter(Watched, Event);
    }
    // A double click on Start is one Start: its second press would stop the run its first began. Qt
    // marks that press as the one a double click was made of, and then delivers the double click.
    const bool SecondOfDouble = Type == QEvent::MouseButtonDblClick ||
                                static_cast<QMouseEvent*>(Event)->flags() & Qt::MouseEventCreatedDoubleClick;
    if (!SecondOfDouble) {
        PressStartedRun = Control == TRunControl::Ready;
    } else if (PressStartedRun && Control == TRunControl::Running) {
        return true;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TfZRV::btPauseClick() {
    // The button is enabled only while running or paused, so anything but Running means Paused
    // here, and the run goes on.
    ApplyRunControl(Control == TRunControl::Running ? TRunControl::Paused : TRunControl::Running);
}

void TfZRV::closeEvent(QCloseEvent* Event) {
    Event->accept();
    // Quits explicitly: Qt ends the program by itself only when the last window closes, and an
    // open graph or help window would keep it running.
    QApplication::quit();
}
