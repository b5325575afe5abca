// SPDX-License-Identifier: GPL-3.0-or-later
// The command sequences' steps in the graph window and its phase plane: Graph, the picture and file commands,
// the cursor, the kept runs.
#include "command_sequence.h"
#include "common/window_probe.h"

namespace command_sequence {

// Presses Graph after noting the window's visibility and title, because a refused command must
// leave both unchanged. An accepted one is counted, marks the picture as redrawn and must show a
// curve whose length fits the run's years.
void CommandSequence::Graph() {
    const bool Converts = BadFields.empty();
    const bool WasOpen = fZRVG->isVisible();
    const QString Title = fZRVG->stTitle->text();
    Click(fZRV->btGraph);
    InputsReadByACommand();
    const bool Refused = CheckCommandBoxes("Graph", Converts, false);
    if (Refused) {
        EXPECT_EQ(fZRVG->isVisible(), WasOpen) << "a refused Graph changed the graph window";
        EXPECT_EQ(fZRVG->stTitle->text(), Title);
        return;
    }
    ++Graphs;
    GraphRedrawn = true;
    EXPECT_TRUE(fZRVG->isVisible());
    EXPECT_FALSE(fZRVG->stTitle->text().isEmpty());
    EXPECT_EQ(fZRVG->ShownTrajectory().N.size(),
              static_cast<std::size_t>(RunPoints(fZRVG->ShownParameters().Years)) + 1);
}

// Runs a command that asks for a file, and either answers with a path or queues no answer, which
// stands for a cancelled dialog. An answer still queued afterwards shows that no file was asked
// for. Without a queued answer, a command that did not ask looks the same as a cancelled one, and
// both must leave the folder's list of files unchanged.
void CommandSequence::FileCommand(QAction* Command, TFileKind Kind, const std::string& What) {
    const bool Save = Draw(2) == 0;
    const QString Path = WorkDir.filePath(QStringLiteral("saved-%1").arg(++SavedFiles));
    const QStringList Before = QDir(WorkDir.path()).entryList(QDir::Files);
    // Print takes its answers from a queue of its own; the file dialogs share the other.
    std::deque<QString>& Answers = Kind == TFileKind::Print ? Dialogs.PrintAnswers : Dialogs.FileAnswers;
    if (Save) {
        Answers.push_back(Path);
    }
    Command->trigger();
    // The unused answer has to be cleared, or the next command would take it for its own.
    if (!Answers.empty()) {
        // The command had nothing to save and asked for no file.
        Answers.clear();
        EXPECT_EQ(QDir(WorkDir.path()).entryList(QDir::Files), Before) << What << " without a dialog";
        ++StepCounts[What + " not asked"];
        return;
    }
    ExpectNoBox(What.c_str());
    ++StepCounts[What + (Save ? " saved" : " cancelled")];
    if (!Save) {
        EXPECT_EQ(QDir(WorkDir.path()).entryList(QDir::Files), Before) << "a cancelled " << What;
        return;
    }
    QFile Saved(Path);
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly)) << What << " wrote no file";
    const QByteArray Content = Saved.readAll();
    Saved.close();
    // The content is already in memory, so the file can go before the checks. They may end the
    // method early, as the Csv case does when its assertion fails.
    QFile::remove(Path);
    switch (Kind) {
    case TFileKind::Png:
        EXPECT_TRUE(Content.startsWith("\x89PNG\r\n\x1a\n")) << What;
        break;
    case TFileKind::Svg:
        EXPECT_TRUE(Content.contains("<svg")) << What;
        EXPECT_TRUE(Content.trimmed().endsWith("</svg>")) << What;
        break;
    case TFileKind::Pdf:
    case TFileKind::Print:
        EXPECT_TRUE(Content.startsWith("%PDF-")) << What;
        // Trimmed first, as a line end may follow the marker.
        EXPECT_TRUE(Content.trimmed().endsWith("%%EOF")) << What;
        break;
    case TFileKind::Csv:
        ASSERT_TRUE(Content.endsWith('\n')) << What;
        // Spreadsheets can take a cell that begins with =, + or @ as a formula. With a minus, "-5"
        // passes and "-x" fails, while "-" alone passes because of the size test. The text ends in
        // a line break, so the split yields a last empty line, whose empty cell passes too.
        for (const QByteArray& Line : Content.split('\n')) {
            for (const QByteArray& Cell : Line.split(',')) {
                // A "-" may begin a number, never a name.
                const bool Text = Cell.startsWith('-') && Cell.size() > 1 && !std::isdigit(Cell[1]);
                EXPECT_FALSE(Cell.startsWith('=') || Cell.startsWith('+') || Cell.startsWith('@') || Text)
                    << What << " wrote the cell " << Cell.toStdString();
            }
        }
        break;
    }
}

// The clipboard is cleared first, so a picture left from an earlier copy cannot pass for this one.
// Both images are brought to one pixel format because images of different formats do not compare
// as equal.
void CommandSequence::CopyPicture(QAction* Command, const QImage& Shown, const char* What) {
    QGuiApplication::clipboard()->clear();
    Command->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              Shown.convertToFormat(QImage::Format_RGB32))
        << What;
    ExpectNoBox(What);
}

// Does nothing while the graph window is hidden. Otherwise 0 closes it, 1 and 2 open the phase
// plane and 3 closes that, 4 copies, 5 and 11 to 14 write files or print, 6 to 8 keep the run, 9
// clears the kept ones, 10 moves the mouse, and 15 to 17 go to the phase plane's own commands.
void CommandSequence::GraphWindow() {
    if (!fZRVG->isVisible()) {
        return;
    }
    // Keeping comes more often than clearing, so the list also fills up and drops its oldest.
    const std::size_t Which = Draw(18);
    if (Which == 10) {
        ReadTheGraphUnderTheCursor();
        ++StepCounts["the mouse over the graph"];
        return;
    }
    if (Which >= 15) {
        PhasePlaneCommand();
        return;
    }
    // Set for the commands that remain, even for those that should leave the picture alone, such
    // as copying and saving, so CheckKeptRuns looks at it after them as well.
    GraphRedrawn = true;
    if (Which >= 6 && Which <= 8) {
        KeepTheShownRun();
        ++StepCounts["graph keep"];
    } else if (Which == 9) {
        fZRVG->mClearComparison->trigger();
        ExpectedKept.clear();
        ++StepCounts["graph clear"];
    } else if (Which == 0) {
        Click(fZRVG->btClose);
        EXPECT_FALSE(fZRVG->isVisible());
    } else if (Which <= 2) {
        fZRVG->mPhasePlane->trigger();
        EXPECT_TRUE(fPhaseWindow->isVisible());
        EXPECT_FALSE(fPhaseWindow->stReadout->text().isEmpty());
    } else if (Which == 3) {
        Click(fPhaseWindow->btClose);
        EXPECT_FALSE(fPhaseWindow->isVisible());
    } else if (Which == 4) {
        CopyPicture(fZRVG->mCopyPicture, fZRVG->ShownPicture(), "the graph's copy");
    } else if (Which == 5) {
        FileCommand(fZRVG->mSavePicture, TFileKind::Png, "graph PNG");
    } else if (Which == 13) {
        FileCommand(fZRVG->mExportData, TFileKind::Csv, "graph CSV");
    } else if (Which == 11) {
        FileCommand(fZRVG->mSaveSvg, TFileKind::Svg, "graph SVG");
    } else if (Which == 12) {
        FileCommand(fZRVG->mSavePdf, TFileKind::Pdf, "graph PDF");
    } else {
        FileCommand(fZRVG->mPrint, TFileKind::Print, "graph Print");
    }
    ExpectNoBox("a command of the graph window");
}

// Opens the phase plane if it is hidden and then still carries out a command in it, all in one
// step.
void CommandSequence::PhasePlaneCommand() {
    if (!fPhaseWindow->isVisible()) {
        fZRVG->mPhasePlane->trigger();
        ASSERT_TRUE(fPhaseWindow->isVisible());
    }
    const std::size_t Which = Draw(6);
    if (Which == 5) {
        ReadThePhasePlaneUnderTheCursor();
    } else if (Which == 0) {
        CopyPicture(fPhaseWindow->mCopyPicture, TWindowProbe::ShownPicture(fPhaseWindow),
                    "the phase plane's copy");
        ++StepCounts["phase plane copy"];
    } else if (Which == 1) {
        FileCommand(fPhaseWindow->mSavePicture, TFileKind::Png, "phase plane PNG");
    } else if (Which == 2) {
        FileCommand(fPhaseWindow->mSaveSvg, TFileKind::Svg, "phase plane SVG");
    } else if (Which == 3) {
        FileCommand(fPhaseWindow->mSavePdf, TFileKind::Pdf, "phase plane PDF");
    } else {
        FileCommand(fPhaseWindow->mPrint, TFileKind::Print, "phase plane Print");
    }
}

// Moves the mouse to a random point of the picture and checks that the ring and the text of the
// reading appear together or not at all. The picture itself must stay the same, since the ring is
// not part of it.
void CommandSequence::ReadThePhasePlaneUnderTheCursor() {
    const QImage Before = TWindowProbe::ShownPicture(fPhaseWindow);
    const QSize Size = fPhaseWindow->imPhase->size();
    const QPoint At(static_cast<int>(Draw(static_cast<std::size_t>(Size.width()))),
                    static_cast<int>(Draw(static_cast<std::size_t>(Size.height()))));
    // mouseMove is given the top-level window here, so the point is mapped from the picture to
    // that window's coordinates.
    QTest::mouseMove(fPhaseWindow->windowHandle(), fPhaseWindow->imPhase->mapTo(fPhaseWindow, At));
    // The move goes through the event loop, where the run's timer may tick on a slow machine.
    TakeRealTicks();
    ++StepCounts["the mouse over the phase plane"];
    const std::optional<QPoint>& Ring = TWindowProbe::CursorMark(fPhaseWindow).ShownRing();
    EXPECT_EQ(Ring.has_value(), !fPhaseWindow->stCursor->text().isEmpty());
    if (Ring) {
        EXPECT_TRUE(fPhaseWindow->imPhase->rect().contains(*Ring));
        ++StepCounts["the mouse over the phase plane: a point read"];
    }
    EXPECT_EQ(TWindowProbe::ShownPicture(fPhaseWindow), Before);
    ExpectNoBox("the mouse over the phase plane");
}

// Works out the expected reading from the shown run and the mouse position, then compares it with
// the label and the cursor line. Off the plot, or without a curve, both must be absent.
void CommandSequence::ReadTheGraphUnderTheCursor() {
    const QImage Before = fZRVG->ShownPicture();
    // The range is wider than the plot, so points in the margins are drawn too and reach the
    // branch without a reading.
    const QPoint At(static_cast<int>(Draw(1140)), static_cast<int>(Draw(600)));
    QTest::mouseMove(fZRVG->windowHandle(), fZRVG->imGraph->mapTo(fZRVG, At));
    TakeRealTicks();
    const TTrajectory& Run = fZRVG->ShownTrajectory();
    const std::int32_t Years = fZRVG->ShownParameters().Years;
    // The plot rectangle of the graph's bitmap.
    const int Left = GraphPlot.Left, Right = GraphPlot.Right, Top = GraphPlot.Top, Bottom = GraphPlot.Bottom;
    const bool OnPlot = At.x() >= Left && At.x() <= Right && At.y() >= Top && At.y() <= Bottom;
    if (OnPlot && !Run.T.empty()) {
        // Maps the pixel linearly to a time: the left edge gives 0, the right edge gives Years,
        // and the middle of a run of 40 years gives 20. The cast to double matters, as integer
        // division would give 0 everywhere short of the right edge.
        const std::size_t Sample = NearestSample(Run.T, double(At.x() - Left) / (Right - Left) * Years);
        // In the language in place, as the model's texts are.
        const TCursorReading Reading = CursorReading(fZRVG->ShownParameters(), Run, Sample,
                                                     LocaleDecimalSeparator(), ModelTranslation());
        // The label's text is HTML, so it is reduced to plain text before the comparison.
        EXPECT_EQ(QTextDocumentFragment::fromHtml(fZRVG->stCursor->text()).toPlainText().toStdString(),
                  Reading.Time + ": " + Reading.Species[0] + ", " + Reading.Species[1] + ", " +
                      Reading.Species[2]);
        ASSERT_TRUE(fZRVG->CursorMark().ShownLine());
        // The line marks the nearest sample and not the mouse itself, so one pixel of difference
        // is allowed.
        EXPECT_LE(std::abs(fZRVG->CursorMark().ShownLine()->x1() - At.x()), 1);
    } else {
        EXPECT_TRUE(fZRVG->stCursor->text().isEmpty());
        EXPECT_FALSE(fZRVG->CursorMark().ShownLine());
    }
    EXPECT_EQ(fZRVG->ShownPicture(), Before);
    ExpectNoBox("the mouse over the graph");
}

// Compares the three names, the ten numbers and the years, with exact equality for the numbers. A
// parameter added to the model has to be added here as well, or two runs that differ just in it
// would count as the same, both among the kept runs and in the exploration window.
bool CommandSequence::SameFields(const TModelParameters& a, const TModelParameters& b) {
    return a.Name1 == b.Name1 && a.Name2 == b.Name2 && a.Name3 == b.Name3 && a.N0 == b.N0 && a.P0 == b.P0 &&
           a.Q0 == b.Q0 && a.A == b.A && a.B == b.B && a.C == b.C && a.D == b.D && a.E == b.E && a.F == b.F &&
           a.G == b.G && a.Years == b.Years;
}

// Repeats in ExpectedKept what the window should do with its own list: a run already kept is not
// added again, and beyond five the oldest goes. A sixth different run makes the list six long for
// a moment, then the first entry is erased.
void CommandSequence::KeepTheShownRun() {
    const TModelParameters Shown = fZRVG->ShownParameters();
    fZRVG->mKeepRun->trigger();
    const auto Same = [&Shown](const TModelParameters& Kept) { return SameFields(Kept, Shown); };
    if (std::none_of(ExpectedKept.begin(), ExpectedKept.end(), Same)) {
        ExpectedKept.push_back(Shown);
        if (ExpectedKept.size() > 5) {
            ExpectedKept.erase(ExpectedKept.begin());
        }
    }
}

// Compares the window's kept runs with ExpectedKept, in order, and after a redraw also checks the
// graph's picture. The sizes are asserted first because the loop indexes both lists with the same
// number.
void CommandSequence::CheckKeptRuns() {
    const std::vector<TKeptRun>& Kept = fZRVG->KeptRuns();
    ASSERT_LE(Kept.size(), 5u);
    ASSERT_EQ(Kept.size(), ExpectedKept.size());
    for (std::size_t i = 0; i < Kept.size(); ++i) {
        EXPECT_TRUE(SameFields(Kept[i].Parameters, ExpectedKept[i])) << "kept run " << i;
        EXPECT_EQ(Kept[i].Trajectory.N.size(),
                  static_cast<std::size_t>(RunPoints(Kept[i].Parameters.Years)) + 1);
        // The numbers must rise strictly, but they need not be consecutive or start at a fixed
        // value, since older runs drop out.
        if (i > 0) {
            EXPECT_GT(Kept[i].Number, Kept[i - 1].Number);
        }
    }
    // With no curve shown, the method leaves before the flag is reset, so the picture is checked
    // once there is one.
    if (!GraphRedrawn || fZRVG->ShownTrajectory().T.empty()) {
        return;
    }
    GraphRedrawn = false;
    // Draws the shown run alone over a copy of the picture; QImage detaches on painting, so the
    // window's own picture is not touched. If nothing else was plotted, the copy stays identical.
    // Kept runs are missing from the new plot, so the copy must then differ.
    QImage Alone = fZRVG->ShownPicture();
    // The plot's rectangle in logical pixels, whatever the screen's scale.
    const QSize Logical = Alone.deviceIndependentSize().toSize();
    DrawRunPlot(Alone, GraphPlotRect(Logical.width(), Logical.height()), fZRVG->ShownParameters(),
                fZRVG->ShownTrajectory());
    if (Kept.empty()) {
        // Observations are drawn over the run's plot.
        if (!fZRVG->ShownObservations()) {
            EXPECT_EQ(fZRVG->ShownPicture(), Alone) << "the graph with nothing kept";
        }
    } else {
        EXPECT_NE(fZRVG->ShownPicture(), Alone) << "the graph with " << Kept.size() << " kept runs";
    }
}

} // namespace command_sequence
