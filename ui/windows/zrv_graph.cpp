// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zrv_graph.h"

#include "frame/button_keys.h"
#include "frame/error_report.h"
#include "model/graph_texts.h"
#include "plot/comparison_plot.h"
#include "plot/locale_number_text.h"
#include "frame/plot_commands.h"
#include "frame/screen_fit.h"
#include "windows/zrv_main.h"
#include "analysis/zrv_phase.h"
#include "analysis/zrv_sweep.h"

#include <QMouseEvent>
#include <QPixmap>

TfZRVG* fZRVG = nullptr;

TfZRVG::TfZRVG(QWidget* Parent) : QWidget(Parent, Qt::Window) {
    setupUi(this);
    setObjectName(QStringLiteral("fZRVG"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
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
    stCursor->setAccessibleName(QStringLiteral("Values under the cursor"));
    stCursor->setFocusPolicy(Qt::NoFocus);
    Overlay = new TCursorOverlay(imGraph);
    imGraph->setMouseTracking(true);
    imGraph->installEventFilter(this);
    CreatePlotCommands();
    FormCreate();
}

void TfZRVG::ApplyDesignFonts() {
    QFont Font17 = font();
    Font17.setPixelSize(17);
    stLV->setFont(Font17);
    Font17.setBold(true);
    stTitle->setFont(Font17);
}

void TfZRVG::FormCreate() {
    ImageWidth = imGraph->width();
    ImageHeight = imGraph->height();
    PlotLeft = 70;
    PlotRight = ImageWidth - 40;
    PlotTop = 60;
    PlotBottom = ImageHeight - 40;
    Picture = PictureImage(QSize(ImageWidth, ImageHeight), devicePixelRatioF());
    imGraph->setPixmap(QPixmap::fromImage(Picture));
}

void TfZRVG::btCloseClick() {
    close();
}

void TfZRVG::ShowRun(const TModelParameters& Parameters, const TTrajectory& Trajectory) {
    RunParameters = Parameters;
    Run = Trajectory;
    stTitle->setText(QString::fromStdString(GraphTitle(RunParameters)));
    stLV->setText(QString::fromStdString(RatesLine(RunParameters, LocaleDecimalSeparator())));
    DrawShownRun();

    // Modeless: the caller goes on at once, and its window stays usable.
    show();
    raise();
    activateWindow();
}

void TfZRVG::DrawShownRun() {
    const char Separator = LocaleDecimalSeparator();
    // At the ratio of the screen the window is on now, so the bitmap stays sharp there.
    Picture = PictureImage(QSize(ImageWidth, ImageHeight), devicePixelRatioF());
    {
        QPainter Painter(&Picture);
        DrawPlot(Painter);
    }
    imGraph->setPixmap(QPixmap::fromImage(Picture));
    // What the cursor read belongs to the run drawn before.
    ClearCursor();
    QString Description = QString::fromStdString(RunSummary(RunParameters, Run, Separator));
    for (const TKeptRun& Kept : Comparison.Runs) {
        Description += QStringLiteral(" Kept %1.")
                           .arg(QString::fromStdString(
                               DifferenceText(Kept.Number, Kept.Parameters, RunParameters, Separator)));
    }
    imGraph->setAccessibleDescription(Description);
    // An open phase plane follows the graph, so the two never show different runs.
    if (fZRVP && fZRVP->isVisible()) {
        fZRVP->DrawRun(RunParameters, Run, Comparison.Runs);
    }
}

bool TfZRVG::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == imGraph) {
        if (Event->type() == QEvent::MouseMove) {
            ReadCursor(static_cast<QMouseEvent*>(Event)->position().toPoint());
        } else if (Event->type() == QEvent::Leave) {
            ClearCursor();
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

void TfZRVG::ReadCursor(const QPoint& Position) {
    if (Run.T.empty() || RunParameters.Years <= 0 || Position.x() < PlotLeft || Position.x() > PlotRight ||
        Position.y() < PlotTop || Position.y() > PlotBottom) {
        ClearCursor();
        return;
    }
    const TPlotRect Rect{PlotLeft, PlotRight, PlotTop, PlotBottom};
    const double Time = double(Position.x() - PlotLeft) / (PlotRight - PlotLeft) * RunParameters.Years;
    const std::size_t Sample = NearestSample(Run.T, Time);
    const int x = PlotX(Rect, Run.T[Sample], RunParameters.Years);
    Overlay->ShowLine(QLine(x, PlotTop, x, PlotBottom));
    stCursor->setText(CursorRichText(RunParameters, Run, Sample));
}

void TfZRVG::ClearCursor() {
    Overlay->Clear();
    stCursor->clear();
}

void TfZRVG::CreatePlotCommands() {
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
    mExplore = Command(QStringLiteral("Explore with sliders..."), QKeySequence(), &TfZRVG::mExploreClick);
    mChance = new QAction(QStringLiteral("Chance..."), this);
    imGraph->addAction(mChance);
}

void TfZRVG::mExploreClick() {
    // The main window's command: the inputs are read and checked as they are for Graph.
    fZRV->mAnalysisExplore->trigger();
}

void TfZRVG::mSweepClick() {
    fZRVSW->ShowSweep();
}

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
        DrawShownRun();
    }
}

void TfZRVG::mClearComparisonClick() {
    if (!Comparison.Runs.empty()) {
        ClearComparison(Comparison);
        DrawShownRun();
    }
}

void TfZRVG::mSaveSvgClick() {
    SavePictureAsSvg(TitledPicture(), QStringLiteral("graph"));
}

void TfZRVG::mSavePdfClick() {
    SavePictureAsPdf(TitledPicture(), QStringLiteral("graph"));
}

void TfZRVG::mPrintClick() {
    PrintPicture(TitledPicture());
}

void TfZRVG::DrawPlot(QPainter& Painter) const {
    DrawComparisonPlot(Painter, QSize(ImageWidth, ImageHeight), {PlotLeft, PlotRight, PlotTop, PlotBottom},
                       RunParameters, Run, Comparison.Runs, LocaleDecimalSeparator());
}

TTitledPicture TfZRVG::TitledPicture() const {
    return {stTitle->text(), stLV->text(), QSize(ImageWidth, ImageHeight),
            [this](QPainter& Painter) { DrawPlot(Painter); }};
}
