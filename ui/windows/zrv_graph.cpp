// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zrv_graph.h"

#include "frame/announcer.h"
#include "frame/button_keys.h"
#include "frame/dialogs.h"
#include "frame/error_report.h"
#include "frame/mirror.h"
#include "frame/model_texts.h"
#include "frame/program_look.h"
#include "frame/screen_fit.h"
#include "frame/window_flags.h"
#include "model/graph_texts.h"
#include "model/number_text.h"
#include "model/picture_description.h"
#include "model/run_export.h"
#include "plot/comparison_plot.h"
#include "plot/locale_number_text.h"
#include "plot/observation_plot.h"
#include "plot/zoomed_plot.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Shows one run in a window of its own, with its title, rates, picture and the values under the
// cursor. ShowRun replaces the stored run, and DrawShownRun then paints it, reads it whole and
// announces it with RunDrawn. A new language, look, kept run or set of observations leads back to
// DrawShownRun, while zooming only repaints and describes anew. Kept runs and observations live in
// the shared TLessonState, whose signals the window follows. DrawPlot serves both the screen and
// the titled picture. An empty Run.T means that no run has been shown yet.
const TObservations* ObservedOrNull(const std::optional<TObservations>& Observations) {
    return Observations ? &*Observations : nullptr;
}

} // namespace

// The order matters: setupUi makes the widgets everything else uses, the plot commands come before
// FormCreate so that the zoom reset ends the menu, and FormCreate takes the picture's size before
// the window is first shown and fitted to the screen. Lesson is held by reference and has to
// outlive the window.
TfZRVG::TfZRVG(TLessonState& Given, QWidget* Parent) : QWidget(Parent, Qt::Window), Lesson(Given) {
    setupUi(this);
    setObjectName(QStringLiteral("fZRVG"));
    MakeCompanionWindow(this);
    move(131, 20);
    resize(1162, 752);
    ApplyDesignFonts();
    // The two lines are texts to read, not stops of the Tab key.
    stTitle->setFocusPolicy(Qt::NoFocus);
    stLV->setFocusPolicy(Qt::NoFocus);
    ConnectCommand(btClose, &QPushButton::clicked, this, &TfZRVG::btCloseClick);
    CloseOnEscape(this, btClose);
    KeepOnScreen(this);
    stCursor->setFocusPolicy(Qt::NoFocus);
    connect(imGraph, &TPictureFrame::CursorMoved, this, &TfZRVG::ReadCursor);
    connect(imGraph, &TPictureFrame::CursorLeft, this, &TfZRVG::ClearCursor);
    connect(&Lesson, &TLessonState::ObservationsChanged, this, &TfZRVG::ObservationsChanged);
    // Keeping or clearing a run redraws through this signal, so those two commands only have to
    // change the lesson.
    connect(&Lesson, &TLessonState::KeptRunsChanged, this, &TfZRVG::DrawShownRun);
    CreatePlotCommands();
    RetranslateUi();
    FormCreate();
    PlaceForDirection(this, imGraph->parentWidget());
}

void TfZRVG::RetranslateUi() {
    imGraph->setAccessibleName(tr("Graph of the run"));
    stCursor->setAccessibleName(tr("Values under the cursor"));
}

// A change of look comes as an event of the program's own type. The plot is drawn again only when
// there is a run, but the event ends here either way; all other events go on to QWidget.
bool TfZRVG::event(QEvent* Event) {
    if (Event->type() == LookChanged()) {
        if (!Run.T.empty()) {
            DrawShownRun();
        }
        return true;
    }
    return QWidget::event(Event);
}

// Answers a new language and a new reading direction, then hands each event on to QWidget, these
// two included.
void TfZRVG::changeEvent(QEvent* Event) {
    if (Event->type() == QEvent::LanguageChange) {
        // The form's texts come first: whatever this puts into the title lines, ShowTexts replaces
        // afterwards with the run's own.
        retranslateUi(this);
        RetranslateUi();
        // The run shown speaks the new language too: its two lines, its picture and its description.
        if (!Run.T.empty()) {
            ShowTexts();
            DrawShownRun();
        }
    } else if (Event->type() == QEvent::LayoutDirectionChange) {
        PlaceForDirection(this, imGraph->parentWidget());
    }
    QWidget::changeEvent(Event);
}

// Builds both lines from RunParameters with the translation and decimal separator of the moment,
// so it has to run again after a language change. It does not check that there is a run; its
// callers see to that.
void TfZRVG::ShowTexts() {
    const TTranslate Translate = ModelTranslation();
    stTitle->setText(QString::fromStdString(GraphTitle(RunParameters, Translate)));
    stLV->setText(QString::fromStdString(RatesLine(RunParameters, LocaleDecimalSeparator(), Translate)));
}

// Works on a copy of the window's font, so the window and its other controls keep theirs.
void TfZRVG::ApplyDesignFonts() {
    QFont Font17 = font();
    Font17.setPixelSize(TitleLinePixelSize);
    stLV->setFont(Font17);
    // Bold is set only after stLV has taken the font, which leaves the rates line plain and makes
    // the title alone bold.
    Font17.setBold(true);
    stTitle->setFont(Font17);
}

// Sets the picture's size and the four plot edges that drawing, cursor reading and the titled
// picture share. They have to be in place before the first DrawPlot or ReadCursor.
void TfZRVG::FormCreate() {
    ImageWidth = imGraph->width();
    ImageHeight = imGraph->height();
    const TPlotRect Rect = GraphPlotRect(ImageWidth, ImageHeight);
    PlotLeft = Rect.Left;
    PlotRight = Rect.Right;
    PlotTop = Rect.Top;
    PlotBottom = Rect.Bottom;
    imGraph->SetPictureSize(QSize(ImageWidth, ImageHeight));
    // Last in the context menu, once the plot rectangle is known.
    mResetZoom = imGraph->EnableZoom(QRect(PlotLeft, PlotTop, PlotRight - PlotLeft, PlotBottom - PlotTop));
    // Zooming changes the part shown, not the run: WholeRun stays as DrawShownRun read it, and
    // RunDrawn is not emitted.
    connect(imGraph, &TPictureFrame::ViewChanged, this, [this] {
        imGraph->DrawPicture([this](QPainter& Painter) { DrawPlot(Painter); });
        ClearCursor();
        DescribeShownRun();
    });
    imGraph->AddDescribeCommand();
}

// Closing the window hides it too, so the sound is asked to stop whichever way the graph goes out
// of sight.
void TfZRVG::hideEvent(QHideEvent* Event) {
    if (Listening) {
        emit StopListeningRequested();
    }
    QWidget::hideEvent(Event);
}

// Listening follows what this method is told, not the requests the window emits: asking for sound
// changes neither the flag nor the commands until this is called.
void TfZRVG::ShowListening(bool Now) {
    Listening = Now;
    mListen->setVisible(!Now);
    mStopListening->setVisible(Now);
}

// Borrows the line of cursor values, which otherwise holds rich text, so the message is escaped
// and a less-than sign in it appears as a character. The next cursor reading or ClearCursor
// replaces it.
void TfZRVG::ShowSoundMessage(const QString& Text) {
    stCursor->setText(Text.toHtmlEscaped());
}

void TfZRVG::btCloseClick() {
    close();
}

// Both members are replaced before anything is written or drawn, because the texts, the plot and
// the description read them and not the arguments.
void TfZRVG::ShowRun(const TModelParameters& Parameters, const TTrajectory& Trajectory) {
    // The sound belongs to the run shown before.
    if (Listening) {
        emit StopListeningRequested();
    }
    RunParameters = Parameters;
    Run = Trajectory;
    // A new run is shown whole.
    imGraph->ResetView(false);
    ShowTexts();
    DrawShownRun();

    // Modeless: the caller goes on at once, and its window stays usable.
    show();
    raise();
    activateWindow();
}

// The plot is painted through a callback that reads the members when it is called, so the run, its
// parameters and the lesson must already hold their new state.
void TfZRVG::DrawShownRun() {
    imGraph->DrawPicture([this](QPainter& Painter) { DrawPlot(Painter); });
    // What the cursor read belongs to the run drawn before.
    ClearCursor();
    // A new run, a new language or another comparison: the whole run is read again.
    WholeRun = ReadWholeRun(RunParameters, Run, LocaleDecimalSeparator(), ModelTranslation());
    // Has to follow the reading of WholeRun, which it uses; the other way round it would describe
    // the run before.
    DescribeShownRun();
    // Sent after each full redraw, so a listener can get the same run again, for instance when
    // only the language has changed.
    emit RunDrawn(RunParameters, Run, Lesson.KeptRuns());
}

// Puts the picture into words for assistive technology. It depends on the view as well as on the
// run, so it is called after a zoom too.
void TfZRVG::DescribeShownRun() {
    if (Run.T.empty()) {
        return;
    }
    const char Separator = LocaleDecimalSeparator();
    const TTranslate Translate = ModelTranslation();
    // The part of the period the picture shows.
    const TRunRanges Ranges =
        RunRanges(RunParameters, Run, Lesson.KeptRuns(), ObservedOrNull(Lesson.Observations()));
    // Unzoomed, the description runs from 0 to Ranges.Years; zoomed, from the first to the last
    // time in view. WholeRun goes along in both cases.
    const double From = imGraph->View().IsWhole() ? 0 : FirstTimeShown(Ranges, imGraph->View());
    const double To = imGraph->View().IsWhole() ? Ranges.Years : LastTimeShown(Ranges, imGraph->View());
    QString Description =
        QString::fromStdString(RunDescription(RunParameters, Run, From, To, WholeRun, Separator, Translate));
    // Each kept run adds one sentence comparing its parameters with those of the run shown, so two
    // kept runs add two sentences.
    for (const TKeptRun& Kept : Lesson.KeptRuns()) {
        Description += QLatin1Char(' ') +
                       tr("Kept %1.")
                           .arg(QString::fromStdString(DifferenceText(Kept.Number, Kept.Parameters,
                                                                      RunParameters, Separator, Translate)));
    }
    UpdateDescription(imGraph, Description);
}

// Finds the sample nearest to the cursor, marks its time with a line and writes its values below
// the graph. The plot's edges count as inside: at PlotRight a value is still read, one pixel
// further the reading is cleared.
void TfZRVG::ReadCursor(const QPoint& Position) {
    if (Run.T.empty() || RunParameters.Years <= 0 || Position.x() < PlotLeft || Position.x() > PlotRight ||
        Position.y() < PlotTop || Position.y() > PlotBottom) {
        ClearCursor();
        return;
    }
    const TPlotRect Rect{PlotLeft, PlotRight, PlotTop, PlotBottom};
    double Time = PlotXValue(Rect, Position.x(), RunParameters.Years);
    std::size_t Sample = NearestSample(Run.T, Time);
    // The line goes to the sample's column, not the cursor's, so that it marks the values written.
    // With samples at 1.0 and 2.0 and the cursor at time 1.4, the sample at 1.0 is read and the
    // line stands at 1.0.
    int x = PlotX(Rect, Run.T[Sample], RunParameters.Years);
    if (!imGraph->View().IsWhole()) {
        // The time under the cursor in the part of the period shown.
        const TRunRanges Ranges =
            RunRanges(RunParameters, Run, Lesson.KeptRuns(), ObservedOrNull(Lesson.Observations()));
        // The mapping above spreads the whole period over the plot, so with a zoomed view the
        // time, the sample and the line's column are all worked out again from the view.
        Time = TimeAtColumn(Rect, Ranges, imGraph->View(), Position.x());
        Sample = NearestSample(Run.T, Time);
        x = RoundToInt32(ColumnOfTime(Rect, Ranges, imGraph->View(), Run.T[Sample]));
    }
    imGraph->CursorMark().ShowLine(QLine(x, PlotTop, x, PlotBottom));
    stCursor->setText(CursorRichText(RunParameters, Run, Sample));
}

void TfZRVG::ClearCursor() {
    imGraph->CursorMark().Clear();
    stCursor->clear();
}

// Fills the picture's context menu. The handlers capture the window and read its members when
// chosen, so they act on the run shown then, not on the one at creation. QT_TRANSLATE_NOOP only
// marks a text for translation and passes the source text on.
void TfZRVG::CreatePlotCommands() {
    mCopyPicture = imGraph->AddCopyCommand();
    mSavePicture = imGraph->AddPngCommand(QStringLiteral("graph"));
    mExportData = imGraph->AddCsvCommand([this] { return std::optional<std::string>(ShownCsv()); },
                                         QStringLiteral("run.csv"));
    mPhasePlane = imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Phase plane..."), QKeySequence(),
                                      [this] { mPhasePlaneClick(); });
    mSaveSvg = imGraph->AddSvgCommand(QStringLiteral("graph"));
    mSavePdf = imGraph->AddPdfCommand(QStringLiteral("graph"));
    mPrint = imGraph->AddPrintCommand();
    mKeepRun = imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Keep for comparison"),
                                   QKeySequence(Qt::CTRL | Qt::Key_K), [this] { mKeepRunClick(); });
    mClearComparison = imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Clear comparison"),
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
                                           [this] { mClearComparisonClick(); });
    mSweep = imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Sweep a parameter..."), QKeySequence(),
                                 [this] { mSweepClick(); });
    mExplore = imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Explore with sliders..."),
                                   QKeySequence(), [this] { mExploreClick(); });
    mTable = imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Table of the run"), QKeySequence(),
                                 [this] { emit TableRequested(RunParameters, Run); });
    mChance = imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Chance..."), QKeySequence(),
                                  [this] { emit ChanceRequested(); });
    mAccuracy = imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Accuracy of the run..."),
                                    QKeySequence(), [this] { emit AccuracyRequested(); });
    mOpenObservations = imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Open observations..."),
                                            QKeySequence(), [this] { OpenObservations(); });
    mCloseObservations = imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Close observations"),
                                             QKeySequence(), [this] { CloseObservations(); });
    mFitObservations = imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Fit to observations..."),
                                           QKeySequence(), [this] {
                                               // Calling an empty std::function throws, so the
                                               // command does nothing until SetFitCommand has
                                               // supplied one.
                                               if (FitCommand) {
                                                   FitCommand();
                                               }
                                           });
    mListen = imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Listen"),
                                  QKeySequence(Qt::CTRL | Qt::Key_L), [this] {
                                      if (!Run.T.empty()) {
                                          emit ListenRequested(RunParameters, Run);
                                      }
                                  });
    // Shares Ctrl+L with Listen. ShowListening keeps just one of the two visible, and a hidden
    // QAction does not answer its shortcut, so the same key starts and stops the sound.
    mStopListening =
        imGraph->AddCommand(QT_TRANSLATE_NOOP("PictureCommands", "Stop listening"),
                            QKeySequence(Qt::CTRL | Qt::Key_L), [this] { emit StopListeningRequested(); });
    // Hidden until ShowListening or ObservationsChanged brings them out.
    mStopListening->setVisible(false);
    mCloseObservations->setVisible(false);
    mFitObservations->setVisible(false);
    imGraph->SetTitledPicture([this] { return TitledPicture(); });
}

void TfZRVG::mExploreClick() {
    // The main window's command, which reads and checks the inputs as Graph does.
    emit ExplorationRequested();
}

void TfZRVG::mSweepClick() {
    emit SweepRequested();
}

void TfZRVG::mPhasePlaneClick() {
    emit PhasePlaneRequested(RunParameters, Run, Lesson.KeptRuns());
}

void TfZRVG::mKeepRunClick() {
    // Before the first Graph there is no run to keep.
    if (!Run.T.empty()) {
        Lesson.KeepRun(RunParameters, Run);
    }
}

void TfZRVG::mClearComparisonClick() {
    Lesson.ClearKeptRuns();
}

// The source is asked anew at each opening of a file, so the names are those of that moment.
// Without one, OpenObservationsFile takes the names of the run shown.
void TfZRVG::SetSpeciesNamesSource(std::function<std::array<std::string, SpeciesCount>()> Source) {
    SpeciesNames = std::move(Source);
}

void TfZRVG::SetFitCommand(std::function<void()> Command) {
    FitCommand = std::move(Command);
}

// Returns true only when observations have been read and handed to the lesson; a cancelled dialog
// gives false without a message.
bool TfZRVG::OpenObservations() {
    const QString Path =
        OpenFileName(tr("Open observations"), tr("Observations (*.csv *.txt);;All files (*)"));
    if (Path.isEmpty()) {
        return false;
    }
    return OpenObservationsFile(Path);
}

// Checks, reads and parses the file before touching the lesson, so a refusal at any step leaves
// the observations already open as they are. Each refusal is shown to the user and returns false.
bool TfZRVG::OpenObservationsFile(const QString& Path) {
    const QFileInfo Info(Path);
    const auto Refuse = [this](const QString& Reason) {
        ShowMessage(tr("Observations"), Reason, TMessageKind::Error);
        return false;
    };
    // A pipe would block the program until something writes to it, and a device such as /dev/zero
    // has no end: only a regular file (or a link to one) is opened at all.
    if (Info.isDir()) {
        return Refuse(tr("%1 is a folder, not a file of observations.").arg(Info.fileName()));
    }
    // A path that does not exist passes this check and is refused below, when it cannot be opened.
    if (Info.exists() && !Info.isFile()) {
        return Refuse(tr("%1 is not a file that can be read whole, so not a file of observations.")
                          .arg(Info.fileName()));
    }
    QFile File(Path);
    // Counts of a thousand years at the finest times a run can tell fit well within this.
    constexpr qint64 LargestFile = 64 * 1024 * 1024;
    const QString TooLarge = tr("%1 is too large for a file of observations: it holds more than %2 MB.")
                                 .arg(Info.fileName())
                                 .arg(LargestFile / (1024 * 1024));
    if (!File.open(QIODevice::ReadOnly)) {
        return Refuse(tr("Cannot read %1.").arg(Info.fileName()));
    }
    // A file already beyond the limit is refused before any of it is read into memory.
    if (File.size() > LargestFile) {
        return Refuse(TooLarge);
    }
    // No further than one byte beyond the limit: the file may have grown since it was measured.
    const QByteArray Text = File.read(LargestFile + 1);
    // A file of exactly 67,108,864 bytes passes; with one byte more the read returns 67,108,865
    // and the file is refused.
    if (Text.size() > LargestFile) {
        return Refuse(TooLarge);
    }
    const std::array<std::string, SpeciesCount> Names =
        SpeciesNames ? SpeciesNames()
                     : std::array<std::string, SpeciesCount>{RunParameters.Name1, RunParameters.Name2,
                                                             RunParameters.Name3};
    TObservations Read;
    try {
        // Only TObservationsError is turned into a message here; any other exception goes on to
        // the caller.
        Read = ReadObservations(Text.toStdString(), Names);
    } catch (const TObservationsError& Error) {
        ShowMessage(tr("Observations"),
                    tr("%1: %2").arg(QFileInfo(Path).fileName(),
                                     QString::fromStdString(Error.Text(ModelTranslation()))),
                    TMessageKind::Error);
        return false;
    }
    // Nothing is redrawn here: the menu and the graph follow the lesson's ObservationsChanged
    // signal.
    Lesson.OpenObservations(std::move(Read), Path);
    return true;
}

void TfZRVG::CloseObservations() {
    Lesson.CloseObservations();
}

// Does nothing when no observations are open, so the one explanation is not spent on a lesson
// change that closes none.
void TfZRVG::CloseObservationsOfLastLesson() {
    if (!Lesson.Observations()) {
        return;
    }
    // Taken before closing, because the message below still has to name the observations.
    const QString Name = Lesson.ObservationsName();
    Lesson.CloseObservations();
    // Counts of other animals must not stay over the new lesson's run; once the user knows that a
    // lesson takes its observations with it, the next lessons close them without a word.
    if (!ToldLessonClosesObservations) {
        ToldLessonClosesObservations = true;
        ShowMessage(tr("Observations"),
                    tr("The lesson names no observations, so those of %1 have been closed.").arg(Name),
                    TMessageKind::Information);
    }
}

// Closing and fitting are offered only while observations are open. The graph is drawn again in
// both directions, to add the counts or to take them away.
void TfZRVG::ObservationsChanged() {
    const bool Open = Lesson.Observations().has_value();
    mCloseObservations->setVisible(Open);
    mFitObservations->setVisible(Open);
    if (!Run.T.empty()) {
        DrawShownRun();
    }
}

// Paints the current view at the fixed picture size, whichever painter it is given. It changes no
// state, so the screen and the titled picture can both use it.
void TfZRVG::DrawPlot(QPainter& Painter) const {
    const TPlotRect Rect{PlotLeft, PlotRight, PlotTop, PlotBottom};
    // Not zoomed, the run's own graph, pixel for pixel.
    if (imGraph->View().IsWhole()) {
        // Without a zoom, observations choose the drawing function; the zoomed drawing below takes
        // them as a pointer that is null when none are open.
        if (Lesson.Observations()) {
            DrawRunPlotWithObservations(Painter, QSize(ImageWidth, ImageHeight), Rect, RunParameters, Run,
                                        Lesson.KeptRuns(), *Lesson.Observations(), LocaleDecimalSeparator());
            return;
        }
        DrawComparisonPlot(Painter, QSize(ImageWidth, ImageHeight), Rect, RunParameters, Run,
                           Lesson.KeptRuns(), LocaleDecimalSeparator());
        return;
    }
    DrawRunPlotInView(Painter, QSize(ImageWidth, ImageHeight), Rect, RunParameters, Run, Lesson.KeptRuns(),
                      LocaleDecimalSeparator(), imGraph->View(), ObservedOrNull(Lesson.Observations()));
}

// Exports what the picture shows: all samples in the whole view, otherwise those between the first
// and last time in view, with kept runs and any observations beside them.
std::string TfZRVG::ShownCsv() const {
    if (imGraph->View().IsWhole()) {
        return Lesson.Observations()
                   ? RunsAsCsv(RunParameters, Run, Lesson.KeptRuns(), *Lesson.Observations())
                   : RunsAsCsv(RunParameters, Run, Lesson.KeptRuns());
    }
    // Zoomed, the samples of the period shown.
    const TRunRanges Ranges =
        RunRanges(RunParameters, Run, Lesson.KeptRuns(), ObservedOrNull(Lesson.Observations()));
    return RunsAsCsvBetween(RunParameters, Run, Lesson.KeptRuns(), ObservedOrNull(Lesson.Observations()),
                            FirstTimeShown(Ranges, imGraph->View()), LastTimeShown(Ranges, imGraph->View()));
}

// The texts are taken now, but the drawing is a callback holding this window: it paints the run
// and view of the moment it is called, and the window must still exist then.
TTitledPicture TfZRVG::TitledPicture() const {
    return {stTitle->text(), stLV->text(), QSize(ImageWidth, ImageHeight),
            [this](QPainter& Painter) { DrawPlot(Painter); }};
}
