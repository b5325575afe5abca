// SPDX-License-Identifier: GPL-3.0-or-later
// The command sequences' steps in the chance, accuracy and fit windows, the observations and the
// language: open, Run or another step, Cancel, close and waiting; none computes once closed, and only
// a run shown in the habitat and "Use these values" change the main window.
#include "command_sequence.h"
#include "common/window_probe.h"

namespace command_sequence {

// One draw of seven picks the step, but a closed window overrides it: whatever the number, the
// step then opens the window and ends. With the window open, 0 triggers the menu action again, 1
// and 2 press Run, 3 Cancel, 4 Close, 5 waits and 6 goes to ShowAChanceRun. The opening, Run and
// show-run branches return before the closing ExpectNoBox; the last two judge their message boxes
// themselves, because a refusal is a valid outcome there.
void CommandSequence::ChanceWindow() {
    const std::size_t Which = Draw(7);
    if (!fChanceWindow->isVisible() || Which == 0) {
        fZRV->mAnalysisChance->trigger();
        EXPECT_TRUE(fChanceWindow->isVisible());
        ++StepCounts["chance open"];
        return;
    }
    if (Which == 6) {
        ShowAChanceRun();
        return;
    }
    if (Which <= 2) {
        // Both values are taken before the click. BadFields holds the main window's fields that
        // are expected not to convert, so an empty set means that reading them should succeed.
        const bool Converts = BadFields.empty();
        const bool WasComputing = fChanceWindow->Busy();
        // Between 1 and 20 runs, with a seed from 0 to 99999.
        Type(fChanceWindow->edRuns, QString::number(1 + Draw(20)));
        Type(fChanceWindow->edSeed, QString::number(Draw(100000)));
        Click(fChanceWindow->btRun);
        InputsReadByACommand();
        // True means that the command was refused. An accepted Run must leave the window
        // computing, whether or not it computed before.
        if (CheckCommandBoxes("Chance Run", Converts, false, "Invalid chance runs")) {
            // A refused Run leaves what was computing as it was.
            EXPECT_EQ(fChanceWindow->Busy(), WasComputing);
            ++StepCounts["chance Run refused"];
        } else {
            EXPECT_TRUE(fChanceWindow->Busy());
            ++StepCounts["chance Run"];
        }
        return;
    }
    if (Which == 3) {
        Click(fChanceWindow->btCancel);
        EXPECT_FALSE(fChanceWindow->Busy());
        ++StepCounts["chance Cancel"];
    } else if (Which == 4) {
        Click(fChanceWindow->btClose);
        EXPECT_FALSE(fChanceWindow->isVisible());
        ++StepCounts["chance close"];
    } else {
        // A while for the runs to end; what cannot end in that while is cancelled.
        const bool WasComputing = fChanceWindow->Busy();
        QElapsedTimer Clock;
        Clock.start();
        // QTest::qWait runs the event loop, so the window can take in its results while the step
        // waits; a plain sleep would hold them back. The loop gives up after about two seconds.
        while (fChanceWindow->Busy() && Clock.elapsed() < 2000) {
            QTest::qWait(5);
        }
        // Counts only runs that were going at the start and ended by themselves. The Cancel below
        // comes after this check, so a cancelled computation is not taken for an ended one. Ended
        // runs must leave either results or a message.
        if (WasComputing && !fChanceWindow->Busy()) {
            EXPECT_TRUE(TWindowProbe::ShownResults(fChanceWindow) != nullptr || !NewMessages().empty());
            ++StepCounts["chance runs ended"];
        }
        Click(fChanceWindow->btCancel);
    }
    ExpectNoBox("a command of the chance window");
}

// Puts one run of the chance results into the main window. Three outcomes are accepted: no run to
// show, a refusal with a single box, or the run started in the habitat. Only the last one changes
// what the sequence expects of the main window.
void CommandSequence::ShowAChanceRun() {
    const std::vector<TChanceRunSummary>* Runs = TWindowProbe::ShownResults(fChanceWindow);
    // The null test must come first, as the results are a pointer that may be missing. The button
    // is clicked even so, to check that it raises no box in this state.
    if (Runs == nullptr || Runs->empty() || !fChanceWindow->btShowRun->isEnabled()) {
        Click(fChanceWindow->btShowRun);
        ExpectNoBox("the chance window's Show run without runs");
        ++StepCounts["chance show run: none to show"];
        return;
    }
    // The field counts runs from 1 while Draw starts at 0: with 8 runs, a draw of 0 selects run 1
    // and a draw of 7 selects run 8.
    fChanceWindow->seShowRun->setValue(1 + static_cast<int>(Draw(Runs->size())));
    const std::int32_t Years = TWindowProbe::ShownRequest(fChanceWindow).Parameters.Years;
    Click(fChanceWindow->btShowRun);
    const std::vector<TRecordedMessage> Boxes = NewMessages();
    if (!Boxes.empty()) {
        // Too many animals for the habitat's pictures: the main window stays as it was.
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Boxes[0].Caption, BoxCaption("Graphics problem"));
        ++StepCounts["chance show run refused"];
        return;
    }
    // The main window now has another run, so the expected state follows it: running, with the
    // years of the chance request. A request of 10 years leaves 12 ticks to go. Without this,
    // later steps would compare the main window with the run it had before.
    Expected = TRunControl::Running;
    RunYears = Years;
    TicksLeft = Years + 2;
    ++RunsStarted;
    EXPECT_EQ(fZRV->CurrentRun().Years, Years);
    ++StepCounts["chance run shown in the habitat"];
}

// Draws any of the program's languages, the one in place included, so a switch may also change
// nothing. The menu item is found by its object name, a fixed prefix followed by the language
// code.
void CommandSequence::SwitchLanguage() {
    const QStringList Codes = ProgramLanguages();
    const QString Code = Codes[static_cast<qsizetype>(Draw(static_cast<std::size_t>(Codes.size())))];
    QAction* Item = fZRV->mSettingsLanguage->findChild<QAction*>(QStringLiteral("mSettingsLanguage_") + Code,
                                                                 Qt::FindDirectChildrenOnly);
    // Stops the step here, since the next line dereferences the item.
    ASSERT_NE(Item, nullptr) << Code.toStdString();
    Item->trigger();
    // Events still queued by the switch are delivered before the texts are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(CurrentLanguage(), Code);
    // Exactly the chosen item may be checked; this also catches a former language that keeps its
    // mark.
    for (const QString& Other : Codes) {
        const QAction* OtherItem = fZRV->mSettingsLanguage->findChild<QAction*>(
            QStringLiteral("mSettingsLanguage_") + Other, Qt::FindDirectChildrenOnly);
        EXPECT_EQ(OtherItem->isChecked(), Other == Code) << Other.toStdString();
    }
    // Every window speaks it at once, those that compute among them.
    EXPECT_EQ(fAccuracyWindow->windowTitle(), Tr("TAccuracyWindow", "Accuracy of the run"));
    EXPECT_EQ(fAccuracyWindow->btCancel->text(), Tr("TAccuracyWindow", "Cancel"));
    EXPECT_EQ(fZRV->btGraph->text(), Tr("TfZRV", "Graph"));
    LanguagesSeen.insert(Code.toStdString());
    ++StepCounts["language " + Code.toStdString()];
    ExpectNoBox("Settings > Language");
}

// The commands used here belong to the graph window, so while it is hidden the step is a Graph
// command instead. Otherwise draws 0, 1 and 5 open a good file, 2 opens one that must be refused,
// and 3 and 4 close the observations.
void CommandSequence::Observations() {
    if (!fZRVG->isVisible()) {
        Graph();
        ++StepCounts["observations: Graph first"];
        return;
    }
    // The state before the command: a refused file must leave both the observations and their name
    // as they were.
    const bool WasOpen = fZRVG->ShownObservations().has_value();
    const QString WasName = fZRVG->ObservationsName();
    const std::size_t Which = Draw(6);
    if (Which <= 1 || Which == 5) {
        // The counter rises before use, so each file gets a new name, and the name check below
        // shows that this file was opened and not an earlier one.
        const QString Name = QStringLiteral("counts-%1.csv").arg(++SavedFiles);
        // Counts of the first two species, or of the first alone, every year or every half year.
        const QByteArray Counts = Which == 0
                                      ? "Year,first,second\n2000,20,5\n2001,25,6\n2002,30,5\n2003,22,4\n"
                                      : "t,first\n0,50\n0.5,60\n1,80\n1.5,70\n2,40\n";
        WriteFile(Name, Counts);
        // The answer is queued before the trigger because the dialog takes it while the command
        // runs. A queue that is empty afterwards proves that the command asked for a file.
        Dialogs.OpenAnswers.push_back(WorkDir.filePath(Name));
        fZRVG->mOpenObservations->trigger();
        ExpectNoBox("Open observations");
        EXPECT_TRUE(Dialogs.OpenAnswers.empty());
        ASSERT_TRUE(fZRVG->ShownObservations().has_value());
        EXPECT_EQ(fZRVG->ObservationsName(), Name);
        EXPECT_TRUE(fZRVG->mCloseObservations->isVisible());
        // Tells CheckKeptRuns to look at the graph's picture again.
        GraphRedrawn = true;
        ++StepCounts["observations opened"];
    } else if (Which == 2) {
        const QString Name = QStringLiteral("counts-%1.csv").arg(++SavedFiles);
        // The time 2000 stands twice, with the counts 20 and 25, which the command must refuse.
        WriteFile(Name, "Year,first\n2000,20\n2000,25\n");
        Dialogs.OpenAnswers.push_back(WorkDir.filePath(Name));
        fZRVG->mOpenObservations->trigger();
        QFile::remove(WorkDir.filePath(Name));
        const std::vector<TRecordedMessage> Boxes = NewMessages();
        ASSERT_EQ(Boxes.size(), 1u) << "a file whose times repeat";
        EXPECT_EQ(Boxes[0].Kind, TMessageKind::Error);
        EXPECT_EQ(fZRVG->ShownObservations().has_value(), WasOpen);
        EXPECT_EQ(fZRVG->ObservationsName(), WasName);
        ++StepCounts["observations refused"];
    } else if (Which <= 4) {
        fZRVG->mCloseObservations->trigger();
        ExpectNoBox("Close observations");
        EXPECT_FALSE(fZRVG->ShownObservations().has_value());
        EXPECT_FALSE(fZRVG->mCloseObservations->isVisible());
        // A fit of observations that are gone ends with them.
        EXPECT_FALSE(fFitWindow->Busy());
        // Closing alters the picture only if observations were shown; with none open there is
        // nothing new to compare.
        GraphRedrawn = WasOpen;
        ++StepCounts["observations closed"];
    }
}

// A closed window or a draw of 0 triggers the menu action; 1 and 2 press Run, 3 Cancel, 4 Close, 5
// waits and 6 uses the fitted values. Whether observations are shown is read first, because it
// decides what both the menu action and Run are expected to do.
void CommandSequence::FitWindow() {
    const std::size_t Which = Draw(7);
    const bool HaveObservations = fZRVG->ShownObservations().has_value();
    if (!fFitWindow->isVisible() || Which == 0) {
        fZRV->mAnalysisFit->trigger();
        if (HaveObservations) {
            EXPECT_TRUE(fFitWindow->isVisible());
            ExpectNoBox("Analysis > Fit");
            ++StepCounts["fit open"];
        } else {
            // Nothing to fit: the window says where observations come from.
            const std::vector<TRecordedMessage> Boxes = NewMessages();
            ASSERT_EQ(Boxes.size(), 1u);
            EXPECT_EQ(Boxes[0].Kind, TMessageKind::Information);
            ++StepCounts["fit without observations"];
        }
        return;
    }
    if (Which <= 2) {
        const bool WasRunning = fFitWindow->Busy();
        const bool Converts = BadFields.empty();
        // Half of the runs started from an idle window fit a single input. The loop sets each box,
        // not just the chosen one, so that choices left from earlier steps are cleared. The other
        // half keep the boxes as they stand.
        if (!WasRunning && Draw(2) == 0) {
            // One of the inputs chosen, for a fit that often ends within the step's while.
            const std::size_t Kept = Draw(NumericInputCount);
            for (std::size_t i = 0; i < NumericInputCount; ++i) {
                fFitWindow->cbInputs[i]->setChecked(i == Kept);
            }
        }
        Click(fFitWindow->btRun);
        if (WasRunning || !HaveObservations) {
            // Run is not there while a fit runs, and does nothing without observations.
            ExpectNoBox("the fit window's Run");
            EXPECT_EQ(fFitWindow->Busy(), WasRunning);
            return;
        }
        InputsReadByACommand();
        // The fit's own refusal, a warning, comes after whatever reading the inputs showed.
        const auto Own = std::find_if(Dialogs.Messages.begin() + static_cast<std::ptrdiff_t>(FirstMessage),
                                      Dialogs.Messages.end(), [](const TRecordedMessage& Box) {
                                          return Box.Caption == Tr("TFitWindow", "Fit to observations");
                                      });
        const bool FitRefused = Own != Dialogs.Messages.end();
        // The refusal is taken out of the list so that CheckCommandBoxes judges just the boxes
        // that came from reading the inputs. Its kind and position are checked before the erase,
        // which invalidates the iterator.
        if (FitRefused) {
            EXPECT_EQ(Own->Kind, TMessageKind::Warning);
            EXPECT_EQ(Own + 1, Dialogs.Messages.end()) << "a box after the fit's refusal";
            Dialogs.Messages.erase(Own);
        }
        // CheckCommandBoxes stands on the left of the || so that it runs even when the fit
        // refused; with the operands swapped, its checks would be skipped in that case.
        const bool Refused = CheckCommandBoxes("Fit Run", Converts, false) || FitRefused;
        EXPECT_EQ(fFitWindow->Busy(), !Refused);
        ++StepCounts[Refused ? "fit Run refused" : "fit Run"];
        return;
    }
    if (Which == 3) {
        Click(fFitWindow->btCancel);
        EXPECT_FALSE(fFitWindow->Busy());
        ++StepCounts["fit Cancel"];
    } else if (Which == 4) {
        const bool WasRunning = fFitWindow->Busy();
        Click(fFitWindow->btClose);
        EXPECT_FALSE(fFitWindow->isVisible());
        ++StepCounts[WasRunning ? "fit closed during a fit" : "fit close"];
    } else if (Which == 5) {
        // A while for the fit to end; what cannot end in that while is cancelled.
        const bool WasRunning = fFitWindow->Busy();
        QElapsedTimer Clock;
        Clock.start();
        while (fFitWindow->Busy() && Clock.elapsed() < 2000) {
            QTest::qWait(5);
        }
        // A fit that ended by itself must leave a result and an enabled button to use it. This is
        // checked ahead of the Cancel below, as in the chance window's wait.
        if (WasRunning && !fFitWindow->Busy()) {
            EXPECT_TRUE(TWindowProbe::LastFit(fFitWindow).has_value());
            EXPECT_TRUE(fFitWindow->btUse->isEnabled());
            ++StepCounts["fit ended"];
        }
        Click(fFitWindow->btCancel);
    } else {
        UseTheFittedValues();
    }
    ExpectNoBox("a command of the fit window");
}

// Works out the texts that the main window's fields should hold after the click and stores them in
// ExpectedInputs; the fields themselves are not read here. With the button disabled, the click
// must change nothing, so the expectations stay as they are.
void CommandSequence::UseTheFittedValues() {
    if (!fFitWindow->btUse->isEnabled()) {
        Click(fFitWindow->btUse);
        ++StepCounts["fit Use not there"];
        return;
    }
    ASSERT_TRUE(TWindowProbe::LastFit(fFitWindow).has_value());
    // A copy made before the click, so the expected values do not depend on what the click does to
    // the window's own result.
    const TFitResult Fit = *TWindowProbe::LastFit(fFitWindow);
    Click(fFitWindow->btUse);
    // The ten numbers of the model take the fit's values, each fitted one to the precision of its
    // standard error, the others as the fit started from them; the names and the period stay.
    const char Separator = LocaleDecimalSeparator();
    for (const TNumericInput& Input : NumericInputs) {
        const auto Field = static_cast<std::size_t>(Input.Field);
        const double Value = ValueOf(Fit.Fitted, Input.Field);
        // This text uses a point, which is replaced by the locale's separator: 0.25 becomes 0,25
        // where that is a comma. RoundToError gets the separator directly.
        std::string Written = ExactNumberText(Value);
        std::replace(Written.begin(), Written.end(), '.', Separator);
        // A null pointer means that the input was not fitted, and the exact text stays.
        if (const TFittedInput* const Fitted = FittedInputOf(Fit, Input.Field)) {
            Written = RoundToError(Value, Fitted->StandardError, Separator).Value;
        }
        ExpectedInputs[static_cast<int>(Field)] = QString::fromStdString(Written);
        // The field now holds a number that converts, whatever was typed there before.
        BadFields.erase(Field);
    }
    ++StepCounts["fit Use these values"];
}

// A closed window or a draw of 0 triggers the menu action, 1 chooses a step, 2 cancels, and 3 and
// 4 both close. Unlike the chance window, this one reads the main window's inputs as it opens, so
// opening can be refused.
void CommandSequence::AccuracyWindow() {
    const std::size_t Which = Draw(5);
    if (!fAccuracyWindow->isVisible() || Which == 0) {
        const bool Converts = BadFields.empty();
        fZRV->mAnalysisAccuracy->trigger();
        InputsReadByACommand();
        // After a refusal the window's visibility is not checked: with a draw of 0 it was already
        // open.
        if (CheckCommandBoxes("Accuracy of the run", Converts, false)) {
            ++StepCounts["accuracy refused"];
        } else {
            EXPECT_TRUE(fAccuracyWindow->isVisible());
            ++StepCounts["accuracy open"];
        }
        return;
    }
    if (Which == 1) {
        fAccuracyWindow->coStep->setCurrentIndex(
            static_cast<int>(Draw(static_cast<std::size_t>(fAccuracyWindow->coStep->count()))));
        ++StepCounts["accuracy step"];
    } else if (Which == 2) {
        Click(fAccuracyWindow->btCancel);
        EXPECT_FALSE(fAccuracyWindow->Busy());
        ++StepCounts["accuracy Cancel"];
    } else {
        Click(fAccuracyWindow->btClose);
        EXPECT_FALSE(fAccuracyWindow->isVisible());
        ++StepCounts["accuracy close"];
    }
    ExpectNoBox("a command of the accuracy window");
}

// Each line reads as "if closed, then idle": the condition fails just for a window that is hidden
// and busy at once. An open window may compute or not.
void CommandSequence::CheckNoComputationInClosedWindows() {
    EXPECT_TRUE(fChanceWindow->isVisible() || !fChanceWindow->Busy())
        << "the chance window computes while closed";
    EXPECT_TRUE(fAccuracyWindow->isVisible() || !fAccuracyWindow->Busy())
        << "the accuracy window computes while closed";
    EXPECT_TRUE(fFitWindow->isVisible() || !fFitWindow->Busy()) << "the fit window fits while closed";
    EXPECT_TRUE(fSweepWindow->isVisible() || !fSweepWindow->Busy())
        << "the sweep window computes while closed";
    EXPECT_TRUE(fExploreWindow->isVisible() || !fExploreWindow->Busy())
        << "the exploration computes while closed";
}

} // namespace command_sequence
