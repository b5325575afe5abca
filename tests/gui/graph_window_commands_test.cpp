// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's context menu on the real graph window: its commands, their shortcuts, and the run
// they work on.
#include "common/window_probe.h"
#include "gui_fixture.h"

#include "analysis/phase_window.h"
#include "model/run_export.h"
#include "plot/run_plot.h"
#include "windows/zrv_graph.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Each test here starts from a graph window that already shows the run of the three-species
// inputs. A test queues the answers for the file or print dialog, triggers a menu action or its
// key, and then inspects what came out: pixels, clipboard, CSV, SVG, PNG or PDF. Expected results
// are mostly computed separately, from a fresh run, a second phase window or a plain redraw of the
// plot, and then compared with what the window shows or writes. The answers must be queued before
// the command, because the results are read directly after it.
class GraphCommands : public TGuiTest {
protected:
    // The window has to be exposed and active before a test body runs, since Qt delivers a
    // window's shortcuts only while that window is active. If the exposure wait fails, the fatal
    // assertion ends the set-up and googletest skips the body.
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        FillInputs(ThreeSpeciesInputs());
        Click(fZRV->btGraph);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fZRVG));
        fZRVG->activateWindow();
        QApplication::setActiveWindow(fZRVG);
    }

    // Graphs the three-species inputs with g typed as given.
    void GraphWithG(const QString& G) {
        // Entry 12 is the field of g. The other entries keep their values, so two graphs made this
        // way differ in g alone, and G stays text so that a test can also vary how the same number
        // is typed.
        QStringList Inputs = ThreeSpeciesInputs();
        Inputs[12] = G;
        FillInputs(Inputs);
        Click(fZRV->btGraph);
    }

    // A file that cannot be opened reads as empty, so a missing file shows up as a failed
    // comparison, or in ReadSvg as a document that is not well formed.
    static QByteArray FileContent(const QString& Path) {
        QFile File(Path);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
};

// What an SVG file holds: whether it reads as XML to its end, its view box, the points of its lines
// by stroke colour and width, and its texts.
struct TSvgContent {
    bool WellFormed = false;
    QString ViewBox;
    // The key holds the two attributes as written, such as "#0000ff" and "2". Shapes with the same
    // stroke share one list in document order, so the breaks between separate lines are not kept.
    std::map<std::pair<QString, QString>, std::vector<QPointF>> LinePoints;
    QStringList Texts;

    // A stroke that does not occur gives an empty list, which lets the callers' size checks report
    // it.
    std::vector<QPointF> Lines(const QString& Colour, const QString& Width) const {
        const auto Found = LinePoints.find({Colour, Width});
        return Found == LinePoints.end() ? std::vector<QPointF>() : Found->second;
    }
};

// Reads the document in one forward pass. A syntax error also ends the loop, and what was gathered
// up to there is returned with WellFormed false, so callers assert that flag before they trust the
// rest.
TSvgContent ReadSvg(const QByteArray& Svg) {
    TSvgContent Content;
    QXmlStreamReader Reader(Svg);
    // The generator puts each stroke's colour and width on the group around its shapes.
    std::vector<std::pair<QString, QString>> Strokes{{}};
    // Strokes is a stack that mirrors the open groups: a start tag pushes, an end tag pops, and
    // the last entry belongs to the innermost group. The empty pair at the bottom keeps back()
    // valid for shapes outside any group. A group without stroke attributes pushes empty strings;
    // it does not inherit from its parent.
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (Reader.isEndElement() && Reader.name() == QLatin1String("g")) {
            Strokes.pop_back();
        }
        if (!Reader.isStartElement()) {
            continue;
        }
        const QXmlStreamAttributes Attributes = Reader.attributes();
        if (Reader.name() == QLatin1String("svg")) {
            Content.ViewBox = Attributes.value(QLatin1String("viewBox")).toString();
        } else if (Reader.name() == QLatin1String("g")) {
            Strokes.emplace_back(Attributes.value(QLatin1String("stroke")).toString(),
                                 Attributes.value(QLatin1String("stroke-width")).toString());
        } else if (Reader.name() == QLatin1String("polyline") || Reader.name() == QLatin1String("path")) {
            // Points of a polyline, or the numbers of a path's commands taken in pairs.
            const QString Data = Attributes.hasAttribute(QLatin1String("points"))
                                     ? Attributes.value(QLatin1String("points")).toString()
                                     : Attributes.value(QLatin1String("d")).toString();
            // Everything that cannot be part of a number separates, including command letters and
            // commas: "M70,560 L80,540" gives 70, 560, 80, 540 and so the points (70, 560) and
            // (80, 540). The letter e stays in for exponents.
            const QStringList Numbers =
                Data.split(QRegularExpression(QStringLiteral("[^-0-9.eE]+")), Qt::SkipEmptyParts);
            std::vector<QPointF>& Points = Content.LinePoints[Strokes.back()];
            // The bound i + 1 drops a last number that has no partner and also covers an empty
            // list.
            for (qsizetype i = 0; i + 1 < Numbers.size(); i += 2) {
                Points.emplace_back(Numbers[i].toDouble(), Numbers[i + 1].toDouble());
            }
        } else if (Reader.name() == QLatin1String("text")) {
            // This call moves the reader on to the end tag of the text element. A child element
            // inside the text would raise a reader error, and WellFormed would then be false.
            Content.Texts << Reader.readElementText().trimmed();
        }
    }
    Content.WellFormed = !Reader.hasError();
    return Content;
}

// A PDF file through poppler's tools: its text as words and its number of pages.
QString PopplerOutput(const QString& Tool, const QStringList& Arguments) {
    // The checks in this function are the non-fatal kind because googletest's fatal ones need a
    // void function. After a failure it still returns whatever text it has, and the caller's own
    // checks fail as well.
    const QString Program = QStandardPaths::findExecutable(Tool);
    EXPECT_FALSE(Program.isEmpty()) << Tool.toStdString() << " (poppler-utils) is not installed";
    QProcess Process;
    Process.start(Program, Arguments);
    // The exit code and the output are complete only once the process has ended; the wait is
    // limited to 30 seconds.
    EXPECT_TRUE(Process.waitForFinished(30000));
    EXPECT_EQ(Process.exitCode(), 0) << Process.readAllStandardError().toStdString();
    return QString::fromUtf8(Process.readAllStandardOutput());
}

// The argument "-" makes pdftotext write to standard output. Splitting at any white space removes
// the page layout, so a text of several words has to be looked up in the words joined again by
// single spaces.
QStringList PdfWords(const QString& Path) {
    return PopplerOutput(QStringLiteral("pdftotext"), {Path, QStringLiteral("-")})
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Finds the line that starts with the field's name and a colon, and returns the rest of it:
// "Pages:   1" gives "1". The multiline option lets ^ and $ match at every line. A missing field
// gives an empty string. Field goes into the pattern unescaped, so it must not contain characters
// special to regular expressions.
QString PdfInfo(const QString& Path, const QString& Field) {
    const QRegularExpressionMatch Match =
        QRegularExpression(QStringLiteral("^") + Field + QStringLiteral(":\\s*(.*)$"),
                           QRegularExpression::MultilineOption)
            .match(PopplerOutput(QStringLiteral("pdfinfo"), {Path}));
    return Match.captured(1).trimmed();
}

// The numbers of the graph of ThreeSpeciesInputs: the years 1 to 4 and the populations 10 to 170,
// and the three names.
QStringList GraphWords() {
    // The list has 24 entries: four words, four years and 17 populations. Callers look for whole
    // entries, so "1" is not satisfied by "10". It is tied to ThreeSpeciesInputs and has to change
    // with those inputs.
    QStringList Words = {QStringLiteral("mouse"), QStringLiteral("snake"), QStringLiteral("falcon"),
                         QStringLiteral("[Years]")};
    for (int Year = 1; Year <= 4; ++Year) {
        Words << QString::number(Year);
    }
    for (int Value = 10; Value <= 170; Value += 10) {
        Words << QString::number(Value);
    }
    return Words;
}

} // namespace

// The graph's four first commands keep their places; the picture commands follow, in the same
// order on the phase plane.
TEST_F(GraphCommands, RightClickOffersTheCommandsInOrder) {
    fZRVG->mPhasePlane->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fPhaseWindow));
    // Each entry is the action's text, a bar and its shortcut; nothing after the bar means that
    // the action has no shortcut.
    const QStringList PictureCommands = {QStringLiteral("Save picture as SVG...|"),
                                         QStringLiteral("Save picture as PDF...|"),
                                         QStringLiteral("Print...|Ctrl+P")};
    const QStringList CopyAndSave = {QStringLiteral("Copy picture|Ctrl+C"),
                                     QStringLiteral("Save picture as PNG...|Ctrl+S")};
    const std::pair<QWidget*, QStringList> Cases[] = {
        {fZRVG->imGraph,
         CopyAndSave +
             QStringList{QStringLiteral("Export data as CSV...|"), QStringLiteral("Phase plane...|")} +
             PictureCommands +
             QStringList{QStringLiteral("Keep for comparison|Ctrl+K"),
                         QStringLiteral("Clear comparison|Ctrl+Shift+K"),
                         QStringLiteral("Sweep a parameter...|"), QStringLiteral("Explore with sliders...|"),
                         QStringLiteral("Table of the run|"), QStringLiteral("Chance...|"),
                         QStringLiteral("Accuracy of the run...|"),
                         // The next two are hidden until observations are open.
                         QStringLiteral("Open observations...|"), QStringLiteral("Close observations|"),
                         QStringLiteral("Fit to observations...|"),
                         // Stop listening takes Listen's place while a run sounds.
                         QStringLiteral("Listen|Ctrl+L"), QStringLiteral("Stop listening|Ctrl+L"),
                         QStringLiteral("Files with title and rates|"), QStringLiteral("Reset zoom|Home"),
                         QStringLiteral("Describe...|")}},
        {fPhaseWindow->imPhase,
         CopyAndSave + PictureCommands +
             QStringList{QStringLiteral("Files with title and rates|"), QStringLiteral("Reset zoom|Home"),
                         QStringLiteral("Describe...|")}},
    };
    for (const auto& [Image, Expected] : Cases) {
        SCOPED_TRACE(Image->objectName().toStdString());
        QStringList Offered;
        // The menu runs its own event loop; it is read and closed from inside it.
        QTimer::singleShot(0, [&Offered] {
            auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (Menu) {
                // QMenu::actions() also returns hidden actions, which is why the expected list can
                // name Listen and Stop listening side by side.
                for (QAction* Action : Menu->actions()) {
                    Offered << Action->text() + QLatin1Char('|') + Action->shortcut().toString();
                }
                Menu->close();
            }
        });
        const QPoint At(300, 200);
        QContextMenuEvent Event(QContextMenuEvent::Mouse, At, Image->mapToGlobal(At));
        // The event is sent, not posted, so the call returns only after the menu has closed. The
        // timer must therefore be set before it, and Offered is filled by the time it is compared.
        // If no menu opens, the list stays empty and the comparison fails.
        QApplication::sendEvent(Image, &Event);
        EXPECT_EQ(Offered, Expected);
    }
}

TEST_F(GraphCommands, CtrlCPutsTheShownBitmapOnTheClipboard) {
    // Clearing first makes sure that an image left from earlier cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(fZRVG, Qt::Key_C, Qt::ControlModifier);
    // QImage treats images of different formats as unequal, so both sides are brought to the same
    // one and only the pixels decide.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              ShownPixels(fZRVG->imGraph).convertToFormat(QImage::Format_RGB32));
}

TEST_F(GraphCommands, CtrlSSavesTheShownBitmap) {
    const QString Path = WorkDir.filePath(QStringLiteral("plot.png"));
    Dialogs.FileAnswers.push_back(Path);
    QTest::keyClick(fZRVG, Qt::Key_S, Qt::ControlModifier);
    const QImage Saved(Path);
    ASSERT_FALSE(Saved.isNull());
    EXPECT_EQ(Saved.convertToFormat(QImage::Format_RGB32),
              ShownPixels(fZRVG->imGraph).convertToFormat(QImage::Format_RGB32));
}

TEST_F(GraphCommands, ExportAndPhasePlaneUseTheGraphedRunNotLaterInputs) {
    // The parameters are copied and the run computed before the inputs change; read later, they
    // would describe the second run and the test would prove nothing.
    const TModelParameters Graphed = fZRV->CurrentParameters();
    const TTrajectory GraphedRun = ComputeRun(Graphed);
    // A later Start with other inputs rewrites the main window's run, not the graph's.
    QStringList Other = ThreeSpeciesInputs(QStringLiteral("7"));
    Other[3] = QStringLiteral("150");
    FillInputs(Other);
    Click(fZRV->btStart);
    // Shows that entry 3 is N0 and that the main window really holds another run now. Without this
    // check the comparisons below could pass merely because nothing had changed.
    ASSERT_EQ(fZRV->CurrentParameters().N0, 150);

    const QString Path = WorkDir.filePath(QStringLiteral("run.csv"));
    Dialogs.FileAnswers.push_back(Path);
    fZRVG->mExportData->trigger();
    EXPECT_EQ(FileContent(Path), QByteArray::fromStdString(RunAsCsv(Graphed, GraphedRun)));

    fZRVG->mPhasePlane->trigger();
    ASSERT_TRUE(fPhaseWindow->isVisible());
    // A second phase window, given the graphed run directly, supplies the expected picture and
    // readout.
    TPhaseWindow Expected;
    Expected.DrawRun(Graphed, GraphedRun);
    EXPECT_EQ(ShownPixels(fPhaseWindow->imPhase), ShownPixels(Expected.imPhase));
    EXPECT_EQ(fPhaseWindow->stReadout->text(), Expected.stReadout->text());
}

TEST_F(GraphCommands, AnOpenPhasePlaneFollowsTheNextGraph) {
    fZRVG->mPhasePlane->trigger();
    const QImage First = ShownPixels(fPhaseWindow->imPhase);
    QStringList Other = ThreeSpeciesInputs();
    Other[5] = QStringLiteral("0"); // no top predator: one panel
    FillInputs(Other);
    Click(fZRV->btGraph);
    // The first comparison rules out a picture that simply stayed as it was; the one against
    // Expected then shows that it is the right new one.
    EXPECT_NE(ShownPixels(fPhaseWindow->imPhase), First);
    TPhaseWindow Expected;
    Expected.DrawRun(fZRVG->ShownParameters(), fZRVG->ShownTrajectory());
    EXPECT_EQ(ShownPixels(fPhaseWindow->imPhase), ShownPixels(Expected.imPhase));
    EXPECT_EQ(fZRVG->ShownParameters().Q0, 0);
}

TEST_F(GraphCommands, SvgIsWellFormedWithTheCurvesAsPathsAndTheNumbersAsText) {
    const QString Path = WorkDir.filePath(QStringLiteral("plot.svg"));
    Dialogs.FileAnswers.push_back(Path);
    fZRVG->mSaveSvg->trigger();
    EXPECT_TRUE(Dialogs.Messages.empty());
    const TSvgContent Svg = ReadSvg(FileContent(Path));
    ASSERT_TRUE(Svg.WellFormed);
    // The view box is in the picture's own units. The plot rectangle inside it spans x from 70 to
    // 1100 and y from 60 to 560, the limits checked for each curve below.
    EXPECT_EQ(Svg.ViewBox, QStringLiteral("0 0 1140 600"));
    // Each curve, in its colour two units wide, runs across the whole plot rectangle.
    for (const QString& Colour :
         {QStringLiteral("#0000ff"), QStringLiteral("#ff00ff"), QStringLiteral("#ff0000")}) {
        SCOPED_TRACE(Colour.toStdString());
        const std::vector<QPointF> Points = Svg.Lines(Colour, QStringLiteral("2"));
        ASSERT_GE(Points.size(), 2u);
        const auto [Leftmost, Rightmost] = std::minmax_element(
            Points.begin(), Points.end(), [](const QPointF& A, const QPointF& B) { return A.x() < B.x(); });
        EXPECT_EQ(Leftmost->x(), 70);
        EXPECT_EQ(Rightmost->x(), 1100);
        for (const QPointF& Point : Points) {
            EXPECT_TRUE(Point.y() >= 60 && Point.y() <= 560) << Point.y();
        }
    }
    // Two axes, four ticks of the years and 17 of the populations: lines of two points, one unit
    // wide and black.
    EXPECT_EQ(Svg.Lines(QStringLiteral("#000000"), QStringLiteral("1")).size(), 2u * (2 + 4 + 17));
    for (const QString& Word : GraphWords()) {
        EXPECT_TRUE(Svg.Texts.contains(Word)) << Word.toStdString();
    }
}

// The curves of the SVG file lie at the samples' own places, not on the bitmap's whole pixels, and
// need far fewer points than there are samples or pixel steps: every sample lies on the line
// within a twentieth of a pixel.
TEST_F(GraphCommands, SvgCurvesRunThroughTheSamplesAtRealCoordinates) {
    const QString Path = WorkDir.filePath(QStringLiteral("plot.svg"));
    Dialogs.FileAnswers.push_back(Path);
    fZRVG->mSaveSvg->trigger();
    const TSvgContent Svg = ReadSvg(FileContent(Path));
    ASSERT_TRUE(Svg.WellFormed);
    const TTrajectory& Run = fZRVG->ShownTrajectory();
    const TModelParameters& p = fZRVG->ShownParameters();
    // One maximum over all three series, because the curves share a single population axis.
    const double Maximum = ScaleMaximumOf(Run.N, Run.P, Run.Q);
    const TSimulationValues* Series[] = {&Run.N, &Run.P, &Run.Q};
    const QString Colours[] = {QStringLiteral("#0000ff"), QStringLiteral("#ff00ff"),
                               QStringLiteral("#ff0000")};
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        SCOPED_TRACE(Colours[s].toStdString());
        const std::vector<QPointF> Points = Svg.Lines(Colours[s], QStringLiteral("2"));
        ASSERT_GE(Points.size(), 2u);
        EXPECT_LT(Points.size(), Run.T.size() / 4);
        // Distance to the nearest whole number: 70.98 gives 0.02 and 560 gives 0. Coordinates
        // rounded to pixels would give 0 throughout, so more than half of the points must be off
        // by over 0.01 in x or y.
        const auto Fraction = [](double v) { return std::abs(v - std::round(v)); };
        EXPECT_GT(
            std::count_if(Points.begin(), Points.end(),
                          [&](const QPointF& P) { return Fraction(P.x()) > 0.01 || Fraction(P.y()) > 0.01; }),
            static_cast<std::ptrdiff_t>(Points.size() / 2));
        // The generator writes six significant digits: a few thousandths of a pixel.
        double Worst = 0;
        // Every sample taken is compared with every segment of the curve; a step of seven keeps
        // that work small.
        for (std::size_t i = 0; i < Run.T.size(); i += 7) {
            // Maps time and value to the plot rectangle: time 0 to x = 70 and p.Years to 1100,
            // value 0 to y = 560 and Maximum to 60, since y grows downwards. With 4 years, a
            // sample at time 2 lies at 70 + 1030 × 0.5 = 585.
            const QPointF Sample(70 + 1030 * (Run.T[i] / p.Years), 560 - 500 * ((*Series[s])[i] / Maximum));
            double Nearest = HUGE_VAL;
            for (std::size_t k = 1; k < Points.size(); ++k) {
                const QPointF A = Points[k - 1], B = Points[k], AB = B - A, AP = Sample - A;
                const double Length2 = QPointF::dotProduct(AB, AB);
                // t is the place along A to B closest to the sample. Clamping to 0 to 1 keeps it
                // on the segment rather than on its extension, and a segment of zero length uses A
                // itself, which avoids a division by zero.
                const double t =
                    Length2 > 0 ? std::clamp(QPointF::dotProduct(AP, AB) / Length2, 0.0, 1.0) : 0;
                const QPointF Off = Sample - (A + t * AB);
                Nearest = std::min(Nearest, std::hypot(Off.x(), Off.y()));
            }
            Worst = std::max(Worst, Nearest);
        }
        // The limit is the twentieth of a pixel allowed to the simplified curve, 0.05, plus 0.01
        // for the rounding of the written digits.
        EXPECT_LE(Worst, 0.06);
    }
}

// With the check mark set, the files carry the title and the rates line above the picture, as a
// printed page does; the picture below them is the one the window shows.
TEST_F(GraphCommands, FilesCanCarryTheTitleAndTheRates) {
    QAction* WithLines = fZRVG->PictureFrame()->FilesWithLines();
    ASSERT_NE(WithLines, nullptr);
    EXPECT_TRUE(WithLines->isCheckable());
    EXPECT_FALSE(WithLines->isChecked());
    WithLines->setChecked(true);
    const QString SvgPath = WorkDir.filePath(QStringLiteral("titled.svg"));
    Dialogs.FileAnswers.push_back(SvgPath);
    fZRVG->mSaveSvg->trigger();
    const TSvgContent Svg = ReadSvg(FileContent(SvgPath));
    ASSERT_TRUE(Svg.WellFormed);
    // The two lines add a band of 86 units above the picture: 600 + 86 = 686. The width does not
    // change.
    EXPECT_EQ(Svg.ViewBox, QStringLiteral("0 0 1140 686"));
    EXPECT_TRUE(Svg.Texts.contains(fZRVG->stTitle->text())) << Svg.Texts.join(QLatin1Char('|')).toStdString();

    const QString PngPath = WorkDir.filePath(QStringLiteral("titled.png"));
    Dialogs.FileAnswers.push_back(PngPath);
    fZRVG->mSavePicture->trigger();
    const QImage Png = QImage(PngPath).convertToFormat(QImage::Format_RGB32);
    const QImage Shown = fZRVG->ShownPicture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Png.width(), Shown.width());
    // The band is measured in logical units, so it grows with the screen's pixel ratio: at ratio 2
    // the PNG is 172 pixels taller than the shown bitmap.
    const int Ratio = static_cast<int>(Shown.devicePixelRatio());
    ASSERT_EQ(Png.height(), Shown.height() + 86 * Ratio);
    int Written = 0;
    // Counts the pixels that are not white in the top 26 units of the band. More than 100 of them
    // show that something is written there, without depending on the exact shape of the font.
    for (int y = 0; y < 26 * Ratio; ++y) {
        for (int x = 0; x < Png.width(); ++x) {
            Written += Png.pixel(x, y) != qRgb(255, 255, 255);
        }
    }
    EXPECT_GT(Written, 100);
    EXPECT_EQ(Png.copy(0, 86 * Ratio, Shown.width(), Shown.height()), Shown);

    // Saving to the same path again replaces the titled file; the old view box shows that the
    // check mark is consulted at each save.
    WithLines->setChecked(false);
    Dialogs.FileAnswers.push_back(SvgPath);
    fZRVG->mSaveSvg->trigger();
    EXPECT_EQ(ReadSvg(FileContent(SvgPath)).ViewBox, QStringLiteral("0 0 1140 600"));
}

TEST_F(GraphCommands, PdfHasOnePageOfThePictureWithTheNumbersAndNamesAsText) {
    const QString Path = WorkDir.filePath(QStringLiteral("plot.pdf"));
    Dialogs.FileAnswers.push_back(Path);
    fZRVG->mSavePdf->trigger();
    EXPECT_TRUE(Dialogs.Messages.empty());
    EXPECT_EQ(PdfInfo(Path, QStringLiteral("Pages")), QStringLiteral("1"));
    // 1140 × 600 pixels at 96 to the inch.
    EXPECT_EQ(PdfInfo(Path, QStringLiteral("Page size")), QStringLiteral("855 x 450 pts"));
    // The title is expected in the document's properties even though the check mark for the two
    // lines is not set here.
    EXPECT_EQ(PdfInfo(Path, QStringLiteral("Title")), fZRVG->stTitle->text());
    const QStringList Words = PdfWords(Path);
    for (const QString& Word : GraphWords()) {
        EXPECT_TRUE(Words.contains(Word)) << Word.toStdString();
    }
}

// Printed through the dialog's printer (here a PDF file): one page, the two lines above the plot.
TEST_F(GraphCommands, CtrlPPrintsThePictureWithItsTwoLinesThroughThePrintDialog) {
    const QString Path = WorkDir.filePath(QStringLiteral("printed.pdf"));
    Dialogs.PrintAnswers.push_back(Path);
    QTest::keyClick(fZRVG, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(Dialogs.Messages.empty());
    ASSERT_EQ(Dialogs.PrintOrientations.size(), 1u);
    EXPECT_EQ(Dialogs.PrintOrientations[0], QPageLayout::Landscape);
    EXPECT_EQ(PdfInfo(Path, QStringLiteral("Pages")), QStringLiteral("1"));
    const QStringList Words = PdfWords(Path);
    // Joining with single spaces removes line breaks and columns; the rates text is simplified to
    // the same form so that the two can be compared. A match at the very start shows that both
    // lines come before the plot.
    const QString Text = Words.join(QLatin1Char(' '));
    EXPECT_TRUE(Text.startsWith(fZRVG->stTitle->text() + QLatin1Char(' ') + fZRVG->stLV->text().simplified()))
        << Text.left(200).toStdString();
    for (const QString& Word : GraphWords()) {
        EXPECT_TRUE(Words.contains(Word)) << Word.toStdString();
    }
}

TEST_F(GraphCommands, PrintCancelledOrRefusedPrintsNothing) {
    // Cancel in the dialog: nothing happens.
    fZRVG->mPrint->trigger();
    EXPECT_EQ(Dialogs.PrintOrientations.size(), 1u);
    EXPECT_TRUE(Dialogs.Messages.empty());
    // A printer that cannot start: one box, and nothing printed.
    const QString Path = WorkDir.filePath(QStringLiteral("vanished/printed.pdf"));
    Dialogs.PrintAnswers.push_back(Path);
    fZRVG->mPrint->trigger();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Caption, QStringLiteral("Not printed"));
    EXPECT_EQ(Dialogs.Messages[0].Kind, TMessageKind::Error);
    EXPECT_TRUE(Dialogs.Messages[0].Text.contains(QDir::toNativeSeparators(Path)));
    EXPECT_TRUE(QDir(WorkDir.path()).entryList(QDir::Files).isEmpty());
}

// The phase plane's own picture goes to the same files and printer, with its two lines.
TEST_F(GraphCommands, PhasePlaneSavesAndPrintsItsOwnPicture) {
    fZRVG->mPhasePlane->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fPhaseWindow));
    const QString SvgPath = WorkDir.filePath(QStringLiteral("phase.svg"));
    const QString PdfPath = WorkDir.filePath(QStringLiteral("phase.pdf"));
    const QString PngPath = WorkDir.filePath(QStringLiteral("phase.png"));
    const QString PrintPath = WorkDir.filePath(QStringLiteral("phase-printed.pdf"));
    // The three paths stand in the order in which the save commands are triggered below; changing
    // one order without the other would put a format under the wrong name.
    Dialogs.FileAnswers = {SvgPath, PdfPath, PngPath};
    Dialogs.PrintAnswers = {PrintPath};
    fPhaseWindow->mSaveSvg->trigger();
    fPhaseWindow->mSavePdf->trigger();
    fPhaseWindow->mSavePicture->trigger();
    fPhaseWindow->mPrint->trigger();
    EXPECT_TRUE(Dialogs.Messages.empty());

    const TSvgContent Svg = ReadSvg(FileContent(SvgPath));
    ASSERT_TRUE(Svg.WellFormed);
    EXPECT_EQ(Svg.ViewBox, QStringLiteral("0 0 1140 560"));
    // Species 2 against species 1 in fuchsia, species 3 against species 2 in red.
    EXPECT_GT(Svg.Lines(QStringLiteral("#ff00ff"), QStringLiteral("1")).size(), 10u);
    EXPECT_GT(Svg.Lines(QStringLiteral("#ff0000"), QStringLiteral("1")).size(), 10u);
    const QStringList Names = {QStringLiteral("mouse"), QStringLiteral("snake"), QStringLiteral("falcon")};
    for (const QString& Name : Names) {
        EXPECT_TRUE(Svg.Texts.contains(Name)) << Name.toStdString();
    }
    EXPECT_TRUE(Svg.Texts.contains(QStringLiteral("0")));

    EXPECT_EQ(PdfInfo(PdfPath, QStringLiteral("Pages")), QStringLiteral("1"));
    // The phase picture is 560 units high, and 560 × 72 / 96 = 420.
    EXPECT_EQ(PdfInfo(PdfPath, QStringLiteral("Page size")), QStringLiteral("855 x 420 pts"));
    for (const QString& Name : Names) {
        EXPECT_TRUE(PdfWords(PdfPath).contains(Name)) << Name.toStdString();
    }
    EXPECT_EQ(QImage(PngPath).convertToFormat(QImage::Format_RGB32),
              TWindowProbe::ShownPicture(fPhaseWindow));

    EXPECT_EQ(PdfInfo(PrintPath, QStringLiteral("Pages")), QStringLiteral("1"));
    const QString Printed = PdfWords(PrintPath).join(QLatin1Char(' '));
    EXPECT_TRUE(Printed.startsWith(fPhaseWindow->stReadout->text() + QLatin1Char(' ') +
                                   fPhaseWindow->stDrift->text()))
        << Printed.left(300).toStdString();
}

namespace {

// The graph of the shown run alone, as drawn before any run was kept.
QImage PlotAlone() {
    // Draws straight into an image of the shown picture's size, without passing any kept runs.
    // Equality with it therefore means that the window shows no trace of a comparison. The
    // parameters are read at each call, so the result follows the current graph.
    QImage Alone(fZRVG->ShownPicture().size(), QImage::Format_RGB32);
    DrawRunPlot(Alone, GraphPlotRect(Alone.width(), Alone.height()), fZRVG->ShownParameters(),
                fZRVG->ShownTrajectory());
    return Alone;
}

} // namespace

TEST_F(GraphCommands, CtrlKKeepsTheShownRunOnceAndCtrlShiftKClearsEveryKeptRun) {
    const QImage First = fZRVG->ShownPicture();
    QTest::keyClick(fZRVG, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(fZRVG->KeptRuns().size(), 1u);
    EXPECT_TRUE(SameInputs(fZRVG->KeptRuns()[0].Parameters, fZRVG->ShownParameters()));
    EXPECT_EQ(fZRVG->KeptRuns()[0].Trajectory.N, fZRVG->ShownTrajectory().N);
    // The legend now names the kept run, also in the plot's description.
    EXPECT_NE(fZRVG->ShownPicture(), First);
    EXPECT_TRUE(fZRVG->imGraph->accessibleDescription().contains(QStringLiteral("run 1: same inputs")));
    // The same run again, even with g typed otherwise, is not kept twice.
    GraphWithG(QStringLiteral("0.020"));
    QTest::keyClick(fZRVG, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(fZRVG->KeptRuns().size(), 1u);

    GraphWithG(QStringLiteral("0.03"));
    EXPECT_TRUE(
        fZRVG->imGraph->accessibleDescription().contains(QStringLiteral("run 1: g = 0.02 (now 0.03)")));
    QTest::keyClick(fZRVG, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(fZRVG->KeptRuns().size(), 2u);
    EXPECT_EQ(fZRVG->KeptRuns()[1].Number, 2);
    EXPECT_NE(fZRVG->ShownPicture(), PlotAlone());
    // The main window's New does not drop them; only Clear comparison does.
    fZRV->mFileNew->trigger();
    EXPECT_EQ(fZRVG->KeptRuns().size(), 2u);

    QTest::keyClick(fZRVG, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(fZRVG->KeptRuns().empty());
    // Both the window's stored picture and the pixels on the widget are checked, so a clear
    // without a repaint would be noticed.
    EXPECT_EQ(fZRVG->ShownPicture(), PlotAlone());
    EXPECT_EQ(ShownPixels(fZRVG->imGraph), PlotAlone());
    EXPECT_TRUE(Dialogs.Messages.empty());
}

TEST_F(GraphCommands, ExportAndPhasePlaneTakeTheKeptRunsAlong) {
    // Leaves three different runs: g = 0.02 kept as run 1, 0.03 kept as run 2, and 0.01 as the
    // current graph. A mix-up between them would change the export or the pictures.
    fZRVG->mKeepRun->trigger();
    GraphWithG(QStringLiteral("0.03"));
    fZRVG->mKeepRun->trigger();
    GraphWithG(QStringLiteral("0.01"));
    const std::vector<TKeptRun>& Kept = fZRVG->KeptRuns();
    ASSERT_EQ(Kept.size(), 2u);
    for (const TKeptRun& Run : Kept) {
        // Computing again from the stored parameters shows that each kept trajectory still belongs
        // to its own inputs after later graphs.
        EXPECT_EQ(Run.Trajectory.N, ComputeRun(Run.Parameters).N);
    }

    const QString Path = WorkDir.filePath(QStringLiteral("runs.csv"));
    Dialogs.FileAnswers.push_back(Path);
    fZRVG->mExportData->trigger();
    const QByteArray Written = FileContent(Path);
    EXPECT_EQ(Written,
              QByteArray::fromStdString(RunsAsCsv(fZRVG->ShownParameters(), fZRVG->ShownTrajectory(), Kept)));
    // The current run's columns come first under plain names; those of the kept runs follow, each
    // name with its run number.
    EXPECT_TRUE(
        Written.contains("t,mouse,snake,falcon,mouse (run 1),snake (run 1),falcon (run 1),mouse (run 2)"));

    fZRVG->mPhasePlane->trigger();
    ASSERT_TRUE(fPhaseWindow->isVisible());
    // Two reference windows, one with the kept runs and one without. The open phase plane must
    // match the first now and the second after the clear.
    TPhaseWindow WithKept, Alone;
    WithKept.DrawRun(fZRVG->ShownParameters(), fZRVG->ShownTrajectory(), Kept);
    Alone.DrawRun(fZRVG->ShownParameters(), fZRVG->ShownTrajectory());
    EXPECT_EQ(ShownPixels(fPhaseWindow->imPhase), ShownPixels(WithKept.imPhase));
    EXPECT_NE(ShownPixels(fPhaseWindow->imPhase), ShownPixels(Alone.imPhase));
    // The readout stays about the current run.
    EXPECT_EQ(fPhaseWindow->stReadout->text(), Alone.stReadout->text());
    EXPECT_EQ(fPhaseWindow->stDrift->text(), Alone.stDrift->text());

    // An open phase plane follows a clear at once.
    fZRVG->mClearComparison->trigger();
    EXPECT_EQ(ShownPixels(fPhaseWindow->imPhase), ShownPixels(Alone.imPhase));
}
