// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/zrv_phase.h"

#include "frame/button_keys.h"
#include "frame/error_report.h"
#include "frame/model_texts.h"
#include "frame/plot_commands.h"
#include "frame/screen_fit.h"
#include "model/graph_texts.h"
#include "model/run_reading.h"
#include "plot/locale_number_text.h"
#include "plot/phase_plot.h"
#include "plot/plot_colours.h"

#include <QLocale>
#include <QMouseEvent>

// Shows a run as orbits in two phase panels, reads out the sample nearest the cursor, and copies,
// saves or prints the picture. ShowRun passes the run to DrawRun, which stores copies of the
// parameters, the trajectory and the kept runs, then renders the bitmap and the text lines from
// them. Cursor reading, redrawing after a change of language and the export commands all work from
// these stored copies, so they describe the run last drawn.
TfZRVP* fZRVP = nullptr;

TfZRVP::TfZRVP(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setupUi(this);
    setObjectName(QStringLiteral("fZRVP"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Beside the graph window, offset so that both title bars stay in reach.
    move(151, 40);
    resize(1162, 712);
    for (QLabel* Line : {stReadout, stDrift}) {
        QFont Font = Line->font();
        Font.setPixelSize(17);
        Line->setFont(Font);
    }
    ConnectCommand(btClose, &QPushButton::clicked, this, &TfZRVP::btCloseClick);
    CloseOnEscape(this, btClose);
    KeepOnScreen(this);
    Overlay = new TCursorOverlay(imPhase);
    // Without tracking, Qt reports mouse moves only while a button is held, and the readout would
    // not follow a plain hover.
    imPhase->setMouseTracking(true);
    imPhase->installEventFilter(this);
    // The commands must exist before RetranslateUi, which also retranslates the context commands
    // of imPhase.
    CreatePictureCommands();
    RetranslateUi();
    FormCreate();
}

void TfZRVP::RetranslateUi() {
    imPhase->setAccessibleName(tr("Phase plane of the run"));
    stCursor->setAccessibleName(tr("Values under the cursor"));
    RetranslateContextCommands(imPhase);
}

void TfZRVP::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange) {
        // Two methods that differ only in their first letter: retranslateUi comes from the form
        // and sets its texts, and RetranslateUi sets those this class adds in code.
        retranslateUi(this);
        RetranslateUi();
        // An empty time list means that no run has been drawn yet. Otherwise DrawRun receives the
        // very members it assigns to, so its first assignments are self-assignments and must leave
        // the values intact.
        if (!Run.T.empty()) {
            DrawRun(RunParameters, Run, KeptRuns);
        }
    }
    QWidget::changeEvent(Event);
}

// Fixes the picture's size from the label, once. Drawing, cursor reading and exports all use this
// size, so a mouse position matches the point drawn under it. A picture without a run is shown
// until DrawRun replaces it.
void TfZRVP::FormCreate() {
    ImageWidth = imPhase->width();
    ImageHeight = imPhase->height();
    Picture = PictureImage(QSize(ImageWidth, ImageHeight), devicePixelRatioF());
    imPhase->setPixmap(QPixmap::fromImage(Picture));
}

void TfZRVP::btCloseClick() {
    close();
}

void TfZRVP::DrawRun(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                     const std::vector<TKeptRun>& Kept) {
    RunParameters = Parameters;
    Run = Trajectory;
    KeptRuns = Kept;
    // Must precede the drawing, because DrawPicture passes Readout on.
    Readout = AnalyseRun(RunParameters);
    // At the ratio of the screen the window is on now, so the bitmap stays sharp there.
    Picture = PictureImage(QSize(ImageWidth, ImageHeight), devicePixelRatioF());
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is turned into a pixmap.
        QPainter Painter(&Picture);
        DrawPicture(Painter);
    }
    imPhase->setPixmap(QPixmap::fromImage(Picture));
    // The ring and the values still belong to the run drawn before.
    ClearCursor();
    const TTranslate Translate = ModelTranslation();
    stReadout->setText(
        QString::fromStdString(PhaseReadoutLine(RunParameters, Run, LocaleDecimalSeparator(), Translate)));
    stDrift->setText(DriftText(RunParameters, Run));
    // Comes after stReadout has its new text, which is read back here as the end of the
    // description.
    imPhase->setAccessibleDescription(
        QString::fromStdString(RunSummary(RunParameters, Run, LocaleDecimalSeparator(), Translate)) +
        QLatin1Char(' ') + stReadout->text());
}

bool TfZRVP::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == imPhase) {
        if (Event->type() == QEvent::MouseMove) {
            // The event was sent to imPhase, so its position already counts from the picture's
            // corner. The event is not consumed, so the label still handles it as usual.
            ReadCursor(static_cast<QMouseEvent*>(Event)->position().toPoint());
        } else if (Event->type() == QEvent::Leave) {
            ClearCursor();
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TfZRVP::ReadCursor(const QPoint& Position) {
    // Built from the same size, run and kept runs as the drawing, so the panels' rectangles and
    // scales fit the picture on screen.
    const std::vector<TPhasePanel> Panels =
        PhasePanels(RunParameters, Run, ImageWidth, ImageHeight, KeptRuns);
    for (std::size_t i = 0; i < Panels.size() && !Run.T.empty(); ++i) {
        const QRect& R = Panels[i].Plot;
        // A panel one pixel wide or high would give a scale of 0 and a division by zero below.
        if (!R.contains(Position) || R.width() < 2 || R.height() < 2) {
            continue;
        }
        // The left panel is species 2 against species 1, the right one species 3 against 2.
        const TSimulationValues& X = i == 0 ? Run.N : Run.P;
        const TSimulationValues& Y = i == 0 ? Run.P : Run.Q;
        // Pixels per unit. QRect::right() is left + width - 1, so a plot at left 50 with width 301
        // ends at 350; with a maximum of 60 that is 300 / 60 = 5 pixels per unit, and a cursor at
        // 200 reads (200 - 50) / 5 = 30. The vertical value counts up from the bottom, since
        // screen rows grow downwards.
        const double XUnit = (R.right() - R.left()) / Panels[i].XMaximum;
        const double YUnit = (R.bottom() - R.top()) / Panels[i].YMaximum;
        const double x = (Position.x() - R.left()) / XUnit, y = (R.bottom() - Position.y()) / YUnit;
        // One index serves both axes and the text, so ring and values describe the same moment.
        // The ring sits on a computed sample, not under the mouse.
        const std::size_t Sample = NearestOrbitPoint(X, Y, x, y, XUnit, YUnit);
        Overlay->ShowRing(PhasePixel(Panels[i], X[Sample], Y[Sample]));
        stCursor->setText(CursorRichText(RunParameters, Run, Sample));
        return;
    }
    // Reached when the cursor is outside both plots or no run is stored.
    ClearCursor();
}

void TfZRVP::ClearCursor() {
    Overlay->Clear();
    stCursor->clear();
}

void TfZRVP::DrawPicture(QPainter& Painter) const {
    DrawPhasePlane(Painter, QSize(ImageWidth, ImageHeight), RunParameters, Run, Readout, KeptRuns);
}

// The titles are copied now, but the drawing reads this window's members when it is called, so the
// window must outlive the returned picture.
TTitledPicture TfZRVP::TitledPicture() const {
    return {stReadout->text(), stDrift->text(), QSize(ImageWidth, ImageHeight),
            [this](QPainter& Painter) { DrawPicture(Painter); }};
}

void TfZRVP::CreatePictureCommands() {
    // QT_TRANSLATE_NOOP only marks a caption and passes on the source text, under the context
    // "PictureCommands" and not this class's name.
    const auto Command = [this](const char* Caption, const QKeySequence& Shortcut,
                                void (TfZRVP::*Handler)()) {
        return AddContextCommand(this, imPhase, Caption, Shortcut, Handler);
    };
    mCopyPicture = Command(QT_TRANSLATE_NOOP("PictureCommands", "Copy picture"), QKeySequence(Qt::CTRL | Qt::Key_C),
                           &TfZRVP::mCopyPictureClick);
    mSavePicture = Command(QT_TRANSLATE_NOOP("PictureCommands", "Save picture as PNG..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                           &TfZRVP::mSavePictureClick);
    mSaveSvg = Command(QT_TRANSLATE_NOOP("PictureCommands", "Save picture as SVG..."), QKeySequence(), &TfZRVP::mSaveSvgClick);
    mSavePdf = Command(QT_TRANSLATE_NOOP("PictureCommands", "Save picture as PDF..."), QKeySequence(), &TfZRVP::mSavePdfClick);
    mPrint = Command(QT_TRANSLATE_NOOP("PictureCommands", "Print..."), QKeySequence(Qt::CTRL | Qt::Key_P), &TfZRVP::mPrintClick);
}

void TfZRVP::mCopyPictureClick() {
    // Copy and PNG take the finished bitmap, without the title lines. The cursor's ring is not in
    // it, because the overlay draws the ring separately.
    CopyPicture(Picture);
}

void TfZRVP::mSavePictureClick() {
    SavePictureAsPng(Picture, QStringLiteral("phase-plane"));
}

void TfZRVP::mSaveSvgClick() {
    // SVG, PDF and print draw the plane again through a painter instead of scaling the bitmap, and
    // take the two text lines along as titles.
    SavePictureAsSvg(TitledPicture(), QStringLiteral("phase-plane"));
}

void TfZRVP::mSavePdfClick() {
    SavePictureAsPdf(TitledPicture(), QStringLiteral("phase-plane"));
}

void TfZRVP::mPrintClick() {
    PrintPicture(TitledPicture());
}

void TfZRVP::ShowRun(const TModelParameters& Parameters, const TTrajectory& Trajectory,
                     const std::vector<TKeptRun>& Kept) {
    // Drawn before the window is shown, so it does not open with the previous run.
    DrawRun(Parameters, Trajectory, Kept);
    show();
    raise();
    activateWindow();
}

QString DriftText(const TModelParameters& Parameters, const TTrajectory& Run) {
    const TRunDrift Drift = RunDrift(Parameters, Run);
    switch (Drift.Kind) {
    case TDriftKind::ChainRate:
        // The chain keeps no quantity constant unless it is balanced; its rate of change says why.
        return QCoreApplication::translate("TfZRVP",
                                           "In the exact equations g·ln N + b·ln Q changes at the rate "
                                           "a·g − b·f = %1 per year.")
            .arg(QString::fromStdString(PlainNumber(Drift.Value, LocaleDecimalSeparator())));
    // With a species at zero its logarithm has no value, so a sentence takes the place of a
    // number.
    case TDriftKind::CycleUndefined:
        return QCoreApplication::translate("TfZRVP",
                                           "A species has died out, so the quantity V = d·N − c·ln N + b·P "
                                           "− a·ln P is not defined at the end of the run.");
    case TDriftKind::CycleDrift: {
        // A plus sign is added only to a rise, since a negative number brings its own sign and
        // zero takes none. With three significant digits, 2.468 becomes "+2.47" where the locale
        // uses a point.
        const QString Sign = Drift.Value > 0 ? QStringLiteral("+") : QString();
        return QCoreApplication::translate("TfZRVP",
                                           "The Euler method has moved the orbit: V = d·N − c·ln N + b·P "
                                           "− a·ln P changed by %1% from the first sample to the last.")
            .arg(Sign + QLocale().toString(Drift.Value, 'g', 3));
    }
    case TDriftKind::None:
        break;
    }
    // With no drift to report the line is left empty.
    return {};
}
