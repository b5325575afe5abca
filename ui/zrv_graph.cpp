// SPDX-License-Identifier: GPL-3.0-or-later
#include "zrv_graph.h"

#include "button_keys.h"
#include "error_report.h"
#include "model/graph_texts.h"
#include "plot/comparison_plot.h"
#include "plot/locale_number_text.h"
#include "plot_commands.h"
#include "screen_fit.h"
#include "zrv_phase.h"
#include "zrv_sweep.h"

#include <QPixmap>

TfZRVG* fZRVG = nullptr;

// setupUi comes first because the steps after it use the controls it makes. FormCreate measures
// imGraph, so it also has to follow setupUi.
TfZRVG::TfZRVG(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setupUi(this);
    setObjectName(QStringLiteral("fZRVG"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Qt leaves this window out when it decides whether the last window has closed and the program
    // should end.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Biology simulation: 3-species predator\u2013prey model"));
    move(131, 20);
    resize(1162, 752);
    ApplyDesignFonts();
    // The two lines are texts to read, not stops of the Tab key.
    stTitle->setFocusPolicy(Qt::NoFocus);
    stLV->setFocusPolicy(Qt::NoFocus);
    ConnectCommand(btClose, &QPushButton::clicked, this, &TfZRVG::btCloseClick);
    CloseOnEscape(this, btClose);
    KeepOnScreen(this);
    imGraph->setAccessibleName(QStringLiteral("Graph of the run"));
    CreatePlotCommands();
    FormCreate();
}

void TfZRVG::ApplyDesignFonts() {
    // One font object serves both lines: stLV takes its copy before bold is set, so only the title
    // turns bold.
    QFont Font17 = font();
    Font17.setPixelSize(17);
    stLV->setFont(Font17);
    Font17.setBold(true);
    stTitle->setFont(Font17);
}

// Derives the plot rectangle from the size of imGraph by fixed margins that leave room around the
// curves. An image of 1000 by 600 gives x from 70 to 960 and y from 60 to 560; y grows downwards,
// so PlotTop is the smaller value.
void TfZRVG::FormCreate() {
    ImageWidth = imGraph->width();
    ImageHeight = imGraph->height();
    PlotLeft = 70;
    PlotRight = ImageWidth - 40;
    PlotTop = 60;
    PlotBottom = ImageHeight - 40;
    // Gives imGraph and the picture commands an image to work with before the first ShowRun.
    Picture = PictureImage(QSize(ImageWidth, ImageHeight), devicePixelRatioF());
    imGraph->setPixmap(QPixmap::fromImage(Picture));
}

void TfZRVG::btCloseClick() {
    close();
}

// Stores the run before anything else, because the two lines and DrawShownRun read the members and
// not the arguments. Keeping or clearing a comparison can then redraw without the caller.
void TfZRVG::ShowRun(const TModelParameters& Parameters, const TTrajectory& Trajectory) {
    RunParameters = Parameters;
    Run = Trajectory;
    stTitle->setText(QString::fromStdString(GraphTitle(RunParameters)));
    stLV->setText(QString::fromStdString(RatesLine(RunParameters, LocaleDecimalSeparator())));
    DrawShownRun();

    // Modeless: the caller goes on at once, and its window stays usable.
    show();
    // show does nothing for a window that is already visible, so raise and activateWindow bring it
    // forward on a repeated call.
    raise();
    activateWindow();
}

// Rebuilds the picture, its spoken description and an open phase plane from the stored run and
// Comparison. Anything that changes either of them must call this afterwards. ShowRun leaves
// Comparison alone, so kept runs are drawn against each new run.
void TfZRVG::DrawShownRun() {
    const char Separator = LocaleDecimalSeparator();
    // At the ratio of the screen the window is on now, so the bitmap stays sharp there.
    Picture = PictureImage(QSize(ImageWidth, ImageHeight), devicePixelRatioF());
    {
        // The inner block ends the painter before Picture is converted to a pixmap; painting on an
        // image must be finished before it is used elsewhere.
        QPainter Painter(&Picture);
        DrawPlot(Painter);
    }
    imGraph->setPixmap(QPixmap::fromImage(Picture));
    // Screen readers cannot see the curves, so the run is described in words, with one more
    // sentence for each kept run on how it differs from the shown one.
    QString Description = QString::fromStdString(RunSummary(RunParameters, Run, Separator));
    for (const TKeptRun& Kept : Comparison.Runs) {
        Description += QStringLiteral(" Kept %1.")
                           .arg(QString::fromStdString(
                               DifferenceText(Kept.Number, Kept.Parameters, RunParameters, Separator)));
    }
    imGraph->setAccessibleDescription(Description);
    // An open phase plane follows the graph, so the two never show different runs.
    if (fZRVP && fZRVP->isVisible()) {
        // A hidden phase plane is skipped here, since mPhasePlaneClick hands it the current run
        // when it is opened.
        fZRVP->DrawRun(RunParameters, Run, Comparison.Runs);
    }
}

void TfZRVG::CreatePlotCommands() {
    // Fixes the window and imGraph once, so each command below states only its caption, key and
    // handler. An empty QKeySequence means the command has no key.
    const auto Command = [this](const QString& Caption, const QKeySequence& Shortcut,
                                void (TfZRVG::*Handler)()) {
        return AddContextCommand(this, imGraph, Caption, Shortcut, Handler);
    };
    mCopyPicture = Command(QStringLiteral("Copy picture"), QKeySequence(Qt::CTRL | Qt::Key_C),
                           &TfZRVG::mCopyPictureClick);
    mSavePicture = Command(QStringLiteral("Save picture as PNG..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                           &TfZRVG::mSavePictureClick);
    mExportData = Command(QStringLiteral("Export data as CSV..."), QKeySequence(), &TfZRVG::mExportDataClick);
    mPhasePlane = Command(QStringLiteral("Phase plane..."), QKeySequence(), &TfZRVG::mPhasePlaneClick);
    mSaveSvg = Command(QStringLiteral("Save picture as SVG..."), QKeySequence(), &TfZRVG::mSaveSvgClick);
    mSavePdf = Command(QStringLiteral("Save picture as PDF..."), QKeySequence(), &TfZRVG::mSavePdfClick);
    mPrint = Command(QStringLiteral("Print..."), QKeySequence(Qt::CTRL | Qt::Key_P), &TfZRVG::mPrintClick);
    mKeepRun = Command(QStringLiteral("Keep for comparison"), QKeySequence(Qt::CTRL | Qt::Key_K),
                       &TfZRVG::mKeepRunClick);
    mClearComparison =
        Command(QStringLiteral("Clear comparison"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
                &TfZRVG::mClearComparisonClick);
    mSweep = Command(QStringLiteral("Sweep a parameter..."), QKeySequence(), &TfZRVG::mSweepClick);
}

void TfZRVG::mSweepClick() {
    fZRVSW->ShowSweep();
}

// Copies the bitmap alone. The title and rates lines are separate labels, so they reach only the
// outputs that go through TitledPicture.
void TfZRVG::mCopyPictureClick() {
    CopyPicture(Picture);
}

void TfZRVG::mSavePictureClick() {
    SavePictureAsPng(Picture);
}

void TfZRVG::mExportDataClick() {
    ExportDataAsCsv(RunParameters, Run, Comparison.Runs);
}

void TfZRVG::mPhasePlaneClick() {
    fZRVP->ShowRun(RunParameters, Run, Comparison.Runs);
}

void TfZRVG::mKeepRunClick() {
    // Before the first Graph there is no run to keep.
    if (!Run.T.empty() && KeepRun(Comparison, RunParameters, Run)) {
        // Redraws only when KeepRun reports success. The emptiness test stands before it, so
        // KeepRun is not called with an empty run.
        DrawShownRun();
    }
}

void TfZRVG::mClearComparisonClick() {
    // With nothing kept the picture stays as it is. Otherwise the list is emptied before the
    // redraw, which reads it.
    if (!Comparison.Runs.empty()) {
        ClearComparison(Comparison);
        DrawShownRun();
    }
}

void TfZRVG::mSaveSvgClick() {
    // Hands over the drawing routine instead of the bitmap, so the curves are painted anew for the
    // file.
    SavePictureAsSvg(TitledPicture(), QStringLiteral("graph"));
}

void TfZRVG::mSavePdfClick() {
    SavePictureAsPdf(TitledPicture(), QStringLiteral("graph"));
}

void TfZRVG::mPrintClick() {
    PrintPicture(TitledPicture());
}

// The one drawing routine for both the screen and TitledPicture. It works in the coordinates of
// the ImageWidth by ImageHeight picture whatever the painter's target is.
void TfZRVG::DrawPlot(QPainter& Painter) const {
    DrawComparisonPlot(Painter, QSize(ImageWidth, ImageHeight), {PlotLeft, PlotRight, PlotTop, PlotBottom},
                       RunParameters, Run, Comparison.Runs, LocaleDecimalSeparator());
}

TTitledPicture TfZRVG::TitledPicture() const {
    // The two texts are taken now, but the lambda holds this and draws whatever run is stored when
    // it is called. Use the result while the window exists and before the run changes.
    return {stTitle->text(), stLV->text(), QSize(ImageWidth, ImageHeight),
            [this](QPainter& Painter) { DrawPlot(Painter); }};
}
