// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/zrv_graph.h"

#include "frame/button_keys.h"
#include "frame/error_report.h"
#include "frame/screen_fit.h"
#include "model/graph_texts.h"
#include "model/run_export.h"
#include "plot/comparison_plot.h"
#include "plot/locale_number_text.h"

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
    connect(imGraph, &TPictureFrame::CursorMoved, this, &TfZRVG::ReadCursor);
    connect(imGraph, &TPictureFrame::CursorLeft, this, &TfZRVG::ClearCursor);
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
    imGraph->SetPictureSize(QSize(ImageWidth, ImageHeight));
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
    imGraph->DrawPicture([this](QPainter& Painter) { DrawPlot(Painter); });
    // What the cursor read belongs to the run drawn before.
    ClearCursor();
    QString Description = QString::fromStdString(RunSummary(RunParameters, Run, Separator));
    for (const TKeptRun& Kept : Comparison.Runs) {
        Description += QStringLiteral(" Kept %1.")
                           .arg(QString::fromStdString(
                               DifferenceText(Kept.Number, Kept.Parameters, RunParameters, Separator)));
    }
    imGraph->setAccessibleDescription(Description);
    emit RunDrawn(RunParameters, Run, Comparison.Runs);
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
    imGraph->CursorMark().ShowLine(QLine(x, PlotTop, x, PlotBottom));
    stCursor->setText(CursorRichText(RunParameters, Run, Sample));
}

void TfZRVG::ClearCursor() {
    imGraph->CursorMark().Clear();
    stCursor->clear();
}

void TfZRVG::CreatePlotCommands() {
    mCopyPicture = imGraph->AddCopyCommand();
    mSavePicture = imGraph->AddPngCommand(QStringLiteral("graph"));
    mExportData = imGraph->AddCsvCommand(
        [this] { return std::optional<std::string>(RunsAsCsv(RunParameters, Run, Comparison.Runs)); },
        QStringLiteral("run.csv"));
    mPhasePlane =
        imGraph->AddCommand(QStringLiteral("Phase plane..."), QKeySequence(), [this] { mPhasePlaneClick(); });
    mSaveSvg = imGraph->AddSvgCommand(QStringLiteral("graph"));
    mSavePdf = imGraph->AddPdfCommand(QStringLiteral("graph"));
    mPrint = imGraph->AddPrintCommand();
    mKeepRun = imGraph->AddCommand(QStringLiteral("Keep for comparison"), QKeySequence(Qt::CTRL | Qt::Key_K),
                                   [this] { mKeepRunClick(); });
    mClearComparison = imGraph->AddCommand(QStringLiteral("Clear comparison"),
                                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K),
                                           [this] { mClearComparisonClick(); });
    mSweep = imGraph->AddCommand(QStringLiteral("Sweep a parameter..."), QKeySequence(),
                                 [this] { mSweepClick(); });
    mExplore = imGraph->AddCommand(QStringLiteral("Explore with sliders..."), QKeySequence(),
                                   [this] { mExploreClick(); });
    mTable = imGraph->AddCommand(QStringLiteral("Table of the run"), QKeySequence(),
                                 [this] { emit TableRequested(RunParameters, Run); });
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
    emit PhasePlaneRequested(RunParameters, Run, Comparison.Runs);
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

void TfZRVG::DrawPlot(QPainter& Painter) const {
    DrawComparisonPlot(Painter, QSize(ImageWidth, ImageHeight), {PlotLeft, PlotRight, PlotTop, PlotBottom},
                       RunParameters, Run, Comparison.Runs, LocaleDecimalSeparator());
}

TTitledPicture TfZRVG::TitledPicture() const {
    return {stTitle->text(), stLV->text(), QSize(ImageWidth, ImageHeight),
            [this](QPainter& Painter) { DrawPlot(Painter); }};
}
