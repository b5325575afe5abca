// SPDX-License-Identifier: GPL-3.0-or-later
// The command sequences' steps in the main window: the run control, the inputs, the samples, the settings and
// the help texts.
#include "command_sequence.h"

namespace command_sequence {

// Empties RealTicks into the model, one CountTick for each. Steps that may have let the window's
// own timer fire call this before they judge the display or change Expected, because otherwise
// TicksLeft would lag behind the window. With a counter of zero it does nothing.
void CommandSequence::TakeRealTicks() {
    for (; RealTicks > 0; --RealTicks) {
        CountTick();
    }
}

// Moves the model on by one tick, whether the tick was made by Tick or came from the timer itself.
// A tick is legal only in Running; in another state it is a test failure and leaves TicksLeft
// alone. The tick that brings TicksLeft to zero ends the run.
void CommandSequence::CountTick() {
    if (Expected != TRunControl::Running) {
        ADD_FAILURE() << "a tick came in state " << StateName(Expected);
        return;
    }
    // TicksLeft still has its starting value only at a run's first tick. The period is noted here
    // and not at Start, so an interval set between Start and the first tick counts for this run,
    // while one set later does not change what CheckRunDisplay expects.
    if (TicksLeft == RunYears + 2) {
        TimerPeriodOfRun = fZRV->TimeIntervalMilliseconds();
    }
    if (--TicksLeft == 0) {
        Expected = TRunControl::Ended;
        ++RunsEnded;
    }
}

// Calls the timer's handler directly, so a run advances without waiting for real time. An inactive
// timer means no tick, neither in the window nor in the model. An exception becomes a test failure
// instead of ending the sequence, and the tick is still counted.
void CommandSequence::Tick() {
    if (!fZRV->tiLV->isActive()) {
        return;
    }
    try {
        fZRV->tiLVTimer();
    } catch (const std::exception& Failure) {
        ADD_FAILURE() << "a tick threw: " << Failure.what();
    }
    CountTick();
    ExpectNoBox("a tick");
}

void CommandSequence::LetTheEventLoopRun() {
    QApplication::processEvents();
    // Deferred deletions are sent explicitly, because processEvents called outside a running event
    // loop can leave them pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TakeRealTicks();
    ExpectNoBox("the event loop");
}

void CommandSequence::TicksToTheEnd() {
    // The bound keeps a timer that never stops from hanging the test; the loop then ends with the
    // timer still active.
    for (int i = 0; i < 1100 && fZRV->tiLV->isActive(); ++i) {
        Tick();
    }
}

// Sorts the boxes a command has shown into refusals and warnings and returns whether the command
// was refused. At most one refusal may appear, and a box of neither group is a failure. Callers
// work out WarningDue first, with InputsReadByACommand, and use the result to decide whether the
// model changes state.
bool CommandSequence::CheckCommandBoxes(const char* Command, bool Converts, bool MayHaveTooManyAnimals,
                                        bool WarningDue, const char* OwnRefusal) {
    const std::vector<TRecordedMessage> Boxes = NewMessages();
    std::set<QString> Refusals = {BoxCaption("Invalid parameters"), BoxCaption("Error")};
    if (OwnRefusal != nullptr) {
        Refusals.insert(BoxCaption(OwnRefusal));
    }
    if (MayHaveTooManyAnimals) {
        Refusals.insert(BoxCaption("Graphics problem"));
    }
    const std::set<QString> Warnings = {BoxCaption("Single species model"), BoxCaption("Two species model")};
    bool Refused = false;
    int WarningsShown = 0;
    for (const TRecordedMessage& Box : Boxes) {
        if (Refusals.count(Box.Caption)) {
            EXPECT_EQ(Box.Kind, TMessageKind::Error) << Box.Caption.toStdString();
            EXPECT_FALSE(Refused) << "a second refusal: " << Box.Caption.toStdString();
            Refused = true;
        } else if (Warnings.count(Box.Caption)) {
            EXPECT_EQ(Box.Kind, TMessageKind::Warning);
            EXPECT_FALSE(fZRV->mSettingsNoWarnings->isChecked()) << "a warning while warnings are off";
            ++WarningsShown;
        } else {
            ADD_FAILURE() << Command << " showed the box \"" << Box.Caption.toStdString() << "\"";
        }
        EXPECT_FALSE(Box.Text.isEmpty()) << Box.Caption.toStdString();
    }
    EXPECT_EQ(WarningsShown, WarningDue ? 1 : 0) << Command << ": the reduction's warning";
    // The report of a field that does not convert has to be the last box. The comparison works
    // both ways: with Converts false a missing report fails, and with Converts true an "Error" box
    // at the end fails, although that caption is among the refusals accepted above.
    const bool ErrorReport = !Boxes.empty() && Boxes.back().Caption == BoxCaption("Error");
    EXPECT_EQ(ErrorReport, !Converts)
        << Command << ": a field that does not convert and the error report"
        << (ErrorReport ? ": " + Boxes.back().Text.toStdString() : std::string());
    return Refused;
}

// Does to ExpectedInputs what a command does to the fields when it reads them: the fields that the
// reduction names are cleared. Returns whether the reduction's warning is due. Refused inputs,
// inputs without a reduction and a reading window change nothing and give false. It alters the
// model, so call it once for each command.
bool CommandSequence::InputsReadByACommand(TReader Reader) {
    TParameterTexts Texts;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Texts[i] = ExpectedInputs[static_cast<int>(i)].toStdString();
    }
    const TInputCheck Check = CheckInputTexts(Texts, LocaleDecimalSeparator());
    if (Check.Refusal || !Check.Reduction || Reader == TReader::ReadingWindow) {
        return false;
    }
    // Due is settled before the fields are cleared, but AnnouncedInputs is stored after it.
    // Repeating the command with the inputs untouched then finds both equal and expects no second
    // warning. While warnings are off nothing is stored, so inputs not yet announced are still due
    // once warnings are on again.
    const bool Due = !fZRV->mSettingsNoWarnings->isChecked() && AnnouncedInputs != ExpectedInputs;
    for (TInputField Field : Check.Reduction->ClearedFields) {
        ExpectedInputs[static_cast<int>(Field)].clear();
    }
    if (Due) {
        AnnouncedInputs = ExpectedInputs;
    }
    return Due;
}

// Gives 0 for a period that is not a whole number; a caller that divides by the result has to
// raise it first, as RunASweep does.
std::int32_t CommandSequence::ExpectedYears() const {
    bool Converts = false;
    const int Years = ExpectedInputs[static_cast<int>(TInputField::EndTime)].trimmed().toInt(&Converts);
    return Converts ? Years : 0;
}

// One button both starts and stops, so the state before the click decides what is expected:
// Running or Paused ends the run, Ended changes nothing, and Ready either starts a run or is
// refused with a box.
void CommandSequence::StartOrStop() {
    const TRunControl Before = Expected;
    // The period and the state of the fields are taken before the click, so that they describe
    // what the command was given.
    const std::int32_t Years = fZRV->edEndTime->text().trimmed().toInt();
    const bool Converts = BadFields.empty();
    Click(fZRV->btStart);
    // Ticks that came in by now must be counted while Expected still has its old value; after the
    // change to Ended below, CountTick would report them as failures.
    TakeRealTicks();
    const std::vector<TRecordedMessage> Boxes = NewMessages();
    if (Before == TRunControl::Running || Before == TRunControl::Paused) {
        Expected = TRunControl::Ended;
        ++RunsStopped;
        ExpectNoBox("Stop");
        return;
    }
    if (Before == TRunControl::Ended) {
        ExpectNoBox("the disabled Start");
        return;
    }
    const bool WarningDue = InputsReadByACommand(TReader::StartOrGraph);
    const bool Refused = CheckCommandBoxes("Start", Converts, true, WarningDue);
    if (!Refused) {
        Expected = TRunControl::Running;
        RunYears = Years;
        // A run takes two ticks more than its years: one for year 0 and a last one that only ends
        // it. With 3 years, ticks 1 to 4 show the years 0 to 3 and tick 5 brings TicksLeft to
        // zero.
        TicksLeft = Years + 2;
        ++RunsStarted;
        EXPECT_EQ(fZRV->CurrentRun().Years, Years);
    }
}

// In Ready and Ended the click is made as well, and is expected to show no box and leave the state
// alone.
void CommandSequence::PauseOrResume() {
    Click(fZRV->btPause);
    ExpectNoBox("Pause");
    if (Expected == TRunControl::Running) {
        Expected = TRunControl::Paused;
    } else if (Expected == TRunControl::Paused) {
        Expected = TRunControl::Running;
    }
}

void CommandSequence::New() {
    fZRV->mFileNew->trigger();
    ExpectNoBox("File > New");
    // New leads to Ready from whichever state the run was in. ExpectedInputs and BadFields stay as
    // they are, since the command is not expected to touch the fields.
    Expected = TRunControl::Ready;
}

// Types a drawn text into a drawn field and keeps two records in step: ExpectedInputs holds the
// field's text, and BadFields holds the fields whose text does not convert. Later commands take
// from BadFields whether an error report is due, so a step that changes a field must update both.
void CommandSequence::TypeIntoAField() {
    const std::size_t Field = Draw(InputFieldCount);
    QLineEdit* Edit = fZRV->InputEdit(static_cast<TInputField>(Field));
    TTypedText Typed{};
    // Two of the three drawn values choose a usual text, so that many sequences get as far as a
    // run instead of being refused at Start.
    const bool Usual = Draw(3) != 0;
    const bool Population = Field >= static_cast<std::size_t>(TInputField::N0) &&
                            Field <= static_cast<std::size_t>(TInputField::Q0);
    if (Field <= static_cast<std::size_t>(TInputField::Name3)) {
        Typed = NameTexts[Draw(Count(NameTexts))];
    } else if (Field == static_cast<std::size_t>(TInputField::EndTime)) {
        Typed =
            Usual ? UsualPeriodTexts[Draw(Count(UsualPeriodTexts))] : PeriodTexts[Draw(Count(PeriodTexts))];
    } else if (Usual) {
        Typed =
            Population ? PopulationTexts[Draw(Count(PopulationTexts))] : RateTexts[Draw(Count(RateTexts))];
    } else if (Draw(8) == 0) {
        Typed = CommaRealTexts[Draw(Count(CommaRealTexts))];
        // Whether a number with a comma converts depends on the locale's decimal separator, so the
        // flag is set here from Comma instead of coming from the table.
        Typed.Converts = Comma;
    } else {
        Typed = RealTexts[Draw(Count(RealTexts))];
    }
    Type(Edit, QString::fromLatin1(Typed.Text));
    // The edit must take the text unchanged. If it did not, the Converts flag of the table would
    // no longer describe what the field holds, so the step stops before it records anything.
    ASSERT_EQ(Edit->text(), QString::fromLatin1(Typed.Text));
    ExpectedInputs[static_cast<int>(Field)] = Edit->text();
    if (Typed.Converts) {
        BadFields.erase(Field);
    } else {
        BadFields.insert(Field);
    }
    ExpectNoBox("typing");
}

// Opens the sample chooser and runs WhileOpen while it is up. The trigger does not return until
// the chooser closes, so the work is queued beforehand on a zero timer that fires inside the
// dialog's event loop. The captures by reference hold because this method is still waiting in the
// trigger at that time.
void CommandSequence::Chooser(const std::function<void()>& WhileOpen) {
    bool Opened = false;
    QTimer::singleShot(0, fZRVS, [&] {
        Opened = fZRVS->isVisible();
        WhileOpen();
        if (fZRVS->isVisible()) {
            ADD_FAILURE() << "the chooser stayed open";
            // A chooser left open would keep the trigger below from returning, so it is closed
            // here after the failure is noted.
            fZRVS->done(QDialog::Rejected);
        }
    });
    fZRV->mFileSample->trigger();
    EXPECT_TRUE(Opened);
    EXPECT_FALSE(fZRVS->isVisible());
    TakeRealTicks();
    ExpectNoBox("the sample chooser");
}

QStringList CommandSequence::InputTexts() const {
    QStringList Texts;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Texts << fZRV->InputEdit(static_cast<TInputField>(i))->text();
    }
    return Texts;
}

void CommandSequence::ChooseSample() {
    // Samples are numbered from 1, both in SampleButtons and in the section names that
    // ExpectSampleShown reads.
    const int n = static_cast<int>(Draw(TfZRVS::SampleCount)) + 1;
    // Cancel, Escape, the window's close; or Return on the sample clicked (which presses Select), or Select.
    const std::size_t How = Draw(8);
    const QStringList Before = InputTexts();
    Chooser([&] {
        // The sample is clicked even when the chooser is then cancelled, which tests that a
        // selection alone does not reach the inputs.
        QTest::mouseClick(fZRVS->SampleButtons[n], Qt::LeftButton);
        if (How == 0) {
            Click(fZRVS->btCancel);
        } else if (How == 1) {
            QTest::keyClick(fZRVS, Qt::Key_Escape);
        } else if (How == 2) {
            fZRVS->close();
        } else if (How == 3) {
            QTest::keyClick(fZRVS->SampleButtons[n], Qt::Key_Return);
            EXPECT_FALSE(fZRVS->isVisible()) << "Return left the chooser open";
        } else {
            Click(fZRVS->btSelect);
        }
    });
    if (How <= 2) {
        EXPECT_EQ(fZRVS->SampleResult, "cancel");
        EXPECT_EQ(InputTexts(), Before) << "a cancelled chooser changed the inputs";
        return;
    }
    EXPECT_EQ(fZRVS->SampleResult, "select");
    EXPECT_EQ(fZRVS->SampleNumber, n);
    Expected = TRunControl::Ready;
    // The sample replaces the text of each field, so no earlier bad text remains. ExpectedInputs
    // is taken from the window only after ExpectSampleShown has compared the fields with the
    // stored sample.
    BadFields.clear();
    ExpectSampleShown(n);
    ExpectedInputs = InputTexts();
}

// Saves the inputs as a lesson, opens the file again and checks that the numbers survive the round
// trip. Two shorter ways out come first: fields that do not convert are refused, and a save
// without a queued file name is cancelled; neither may leave a new file in the folder.
void CommandSequence::LessonFile() {
    const QString Path = WorkDir.filePath(QStringLiteral("lesson-%1.zorvane").arg(++SavedFiles));
    const QStringList Before = QDir(WorkDir.path()).entryList(QDir::Files);
    const bool Save = Draw(3) != 0;
    if (Save) {
        Dialogs.FileAnswers.push_back(Path);
    }
    fZRV->mFileSaveLesson->trigger();
    if (!BadFields.empty()) {
        const std::vector<TRecordedMessage> Boxes = NewMessages();
        ASSERT_EQ(Boxes.size(), 1u) << "inputs that do not convert were saved";
        EXPECT_EQ(Boxes[0].Caption, BoxCaption("File not saved"));
        // The refusal has to come before the file dialog, so a queued answer must still be there.
        // It is then removed, or a later file command would take it.
        EXPECT_EQ(Dialogs.FileAnswers.size(), Save ? 1u : 0u) << "the file dialog was asked";
        Dialogs.FileAnswers.clear();
        EXPECT_EQ(QDir(WorkDir.path()).entryList(QDir::Files), Before);
        ++StepCounts["lesson refused"];
        return;
    }
    ExpectNoBox("Save inputs as");
    EXPECT_TRUE(Dialogs.FileAnswers.empty());
    if (!Save) {
        EXPECT_EQ(QDir(WorkDir.path()).entryList(QDir::Files), Before) << "a cancelled save";
        ++StepCounts["lesson cancelled"];
        return;
    }
    // A lesson saved beside open observations opens them again over a Graph of its inputs, which
    // reads them as Graph does.
    const bool WithObservations = fZRVG->ShownObservations().has_value();
    Dialogs.OpenAnswers.push_back(Path);
    fZRV->mFileOpenLesson->trigger();
    // With observations open, the boxes are left unread here, because the Graph may show some of
    // its own and CheckCommandBoxes judges them further down.
    if (!WithObservations) {
        ExpectNoBox("Open lesson file");
    }
    QFile::remove(Path);
    Expected = TRunControl::Ready;
    TParameterTexts Typed;
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        Typed[i] = ExpectedInputs[static_cast<int>(i)].toStdString();
    }
    const char Separator = QLocale().decimalPoint().front().toLatin1();
    TModelParameters Values;
    ReadParameterTexts(Typed, Separator, Values);
    const TModelParameters& Loaded = fZRV->CurrentParameters();
    // Builds the texts the window should show after the lesson is opened: names lose their outer
    // spaces and numbers come back in FormatGeneral's form, whatever way they were typed.
    QStringList Lesson = ExpectedInputs;
    for (std::size_t i = 0; i <= static_cast<std::size_t>(TInputField::Name3); ++i) {
        Lesson[static_cast<int>(i)] = ExpectedInputs[static_cast<int>(i)].trimmed();
    }
    const std::array<double, 10> Wanted = {Values.N0, Values.P0, Values.Q0, Values.A, Values.B,
                                           Values.C,  Values.D,  Values.E,  Values.F, Values.G};
    const std::array<double, 10> Got = {Loaded.N0, Loaded.P0, Loaded.Q0, Loaded.A, Loaded.B,
                                        Loaded.C,  Loaded.D,  Loaded.E,  Loaded.F, Loaded.G};
    for (std::size_t k = 0; k < Wanted.size(); ++k) {
        // The ten numbers follow the three names in the field order, so number k belongs to field
        // k + 3: N0 is field 3 and G is field 12.
        Lesson[static_cast<int>(k + 3)] = QString::fromStdString(FormatGeneral(Wanted[k], Separator));
    }
    const int Period = static_cast<int>(TInputField::EndTime);
    // The period's text is taken from the window, so the comparison of texts below cannot fail on
    // it; its value is tested through Loaded.Years.
    Lesson[Period] = InputTexts()[Period];
    ExpectedInputs = Lesson;
    // The lesson's inputs, read by the Graph over its observations.
    if (WithObservations &&
        !CheckCommandBoxes("Open lesson file", true, false, InputsReadByACommand(TReader::StartOrGraph))) {
        ++Graphs;
        GraphRedrawn = true;
        EXPECT_TRUE(fZRVG->ShownObservations().has_value());
    }
    EXPECT_EQ(InputTexts(), ExpectedInputs);
    for (std::size_t k = 0; k < Wanted.size(); ++k) {
        const QString& Shown = ExpectedInputs[static_cast<int>(k + 3)];
        // The Graph of the observations reads the edits, which show at most 15 digits of a number.
        const double Read = WithObservations && !Shown.isEmpty() ? QLocale().toDouble(Shown) : Wanted[k];
        // An empty field, such as one the reduction has cleared, shows no number to compare.
        if (!Shown.isEmpty()) {
            EXPECT_EQ(Got[k], Read) << "number " << k << " of the lesson, typed \"" << Typed[k + 3] << "\"";
        }
    }
    EXPECT_EQ(Loaded.Years, Values.Years);
    ExpectedInputs = InputTexts();
    ++StepCounts["lesson saved and opened"];
}

// Names and the period are compared as text. The numbers are compared by value, because the sample
// file stores them with a decimal point while the window shows them in the locale's form. Keys
// must stay in the order of the input fields.
void CommandSequence::ExpectSampleShown(int n) {
    const std::string Section = "Sample" + std::to_string(n);
    const char* const Keys[InputFieldCount] = {"Species1", "Species2", "Species3", "n0", "p0", "q0", "a",
                                               "b",        "c",        "d",        "e",  "f",  "g",  "time"};
    for (std::size_t i = 0; i < InputFieldCount; ++i) {
        const QString Shown = fZRV->InputEdit(static_cast<TInputField>(i))->text();
        const QString Stored = QString::fromStdString(Samples.ReadString(Section, Keys[i], ""));
        if (i <= static_cast<std::size_t>(TInputField::Name3) || i == InputFieldCount - 1) {
            EXPECT_EQ(Shown, Stored) << Section << " " << Keys[i];
        } else {
            EXPECT_EQ(QLocale().toDouble(Shown), QLocale::c().toDouble(Stored)) << Section << " " << Keys[i];
        }
    }
}

void CommandSequence::SetInterval() {
    const TIntervalAnswer Answer = Comma ? CommaIntervalAnswers[Draw(Count(CommaIntervalAnswers))]
                                         : PointIntervalAnswers[Draw(Count(PointIntervalAnswers))];
    const std::int32_t Before = fZRV->TimeIntervalMilliseconds();
    Dialogs.InputAnswers.push_back(QString::fromLatin1(Answer.Text));
    fZRV->mSettingsTime->trigger();
    EXPECT_TRUE(Dialogs.InputAnswers.empty()) << "the interval box was not asked";
    // An answer with Milliseconds 0 is one the window must reject, and then the interval from
    // before the command has to stand.
    EXPECT_EQ(fZRV->TimeIntervalMilliseconds(), Answer.Milliseconds ? Answer.Milliseconds : Before)
        << Answer.Text;
    const std::vector<TRecordedMessage> Boxes = NewMessages();
    if (!Answer.Box) {
        ExpectNoBox("a good interval");
        return;
    }
    ASSERT_EQ(Boxes.size(), 1u) << Answer.Text;
    EXPECT_EQ(Boxes[0].Caption, BoxCaption(Answer.Box)) << Answer.Text;
    EXPECT_EQ(Boxes[0].Kind, TMessageKind::Error);
}

// Switching the picture set can rename the species, so the expected names go through
// NameForPictureSet too. This follows the toggle, because the function needs the new state of the
// check item.
void CommandSequence::TogglePictureSet() {
    ToggleCheckItem(fZRV->mSettingsPics);
    for (std::size_t Species = 0; Species < SpeciesCount; ++Species) {
        QString& Name = ExpectedInputs[static_cast<int>(Species)];
        Name = QString::fromStdString(
            NameForPictureSet(Species, Name.toStdString(), fZRV->mSettingsPics->isChecked()));
    }
}

void CommandSequence::ToggleCheckItem(QAction* Item) {
    const bool Before = Item->isChecked();
    Item->trigger();
    EXPECT_EQ(Item->isChecked(), !Before) << Item->objectName().toStdString();
    ExpectNoBox("a check item");
}

void CommandSequence::SpoilOrMendAHelpFile() {
    const std::size_t File = Draw(3);
    const QString Path = WorkDir.filePath(HelpFiles[File]);
    // The file is removed in both directions. When it is being spoilt and How is 0, nothing is
    // written afterwards, so the missing file is itself the damage; the other two ways are bytes
    // that are not valid UTF-8 and a file of 2 MiB.
    QFile::remove(Path);
    HelpSpoilt[File] = !HelpSpoilt[File];
    if (!HelpSpoilt[File]) {
        WriteFile(HelpFiles[File], ShippedHelp[File]);
        return;
    }
    const std::size_t How = Draw(3);
    if (How == 1) {
        WriteFile(HelpFiles[File], "not \xff UTF-8\n");
    } else if (How == 2) {
        WriteFile(HelpFiles[File], QByteArray(2 * 1024 * 1024, 'x'));
    }
}

void CommandSequence::Help() {
    QAction* const Commands[] = {fZRV->mHelpLV, fZRV->mHelpLV3, fZRV->mHelpHelp};
    const std::size_t Which = Draw(6);
    // Which doubles as the index of the command, its file and its HelpSpoilt flag, so the three
    // lists must keep the same order. A command whose file is spoilt must show one error box and
    // leave the viewer's visibility and text as they were.
    if (Which < 3) {
        const bool WasOpen = fZRVH->isVisible();
        const QString Text = fZRVH->memoHelp->toPlainText();
        Commands[Which]->trigger();
        if (!HelpSpoilt[Which]) {
            EXPECT_TRUE(fZRVH->isVisible());
            EXPECT_FALSE(fZRVH->memoHelp->toPlainText().isEmpty());
            ExpectNoBox("a help command");
            return;
        }
        const std::vector<TRecordedMessage> Boxes = NewMessages();
        ASSERT_EQ(Boxes.size(), 1u) << "a spoilt " << HelpFiles[Which];
        EXPECT_EQ(Boxes[0].Caption, BoxCaption("Error"));
        EXPECT_EQ(fZRVH->isVisible(), WasOpen);
        EXPECT_EQ(fZRVH->memoHelp->toPlainText(), Text);
    } else if (Which == 3) {
        SpoilOrMendAHelpFile();
    } else if (Which == 4) {
        fZRV->mHelpAbout->trigger();
        const std::vector<TRecordedMessage> Boxes = NewMessages();
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Boxes[0].Caption, BoxCaption("About \"Zorvane\""));
        EXPECT_EQ(Boxes[0].Kind, TMessageKind::Information);
    } else {
        Click(fZRVH->btClose);
        EXPECT_FALSE(fZRVH->isVisible());
        ExpectNoBox("the viewer's Close");
    }
}

void CommandSequence::CheckReadyDisplay() {
    for (QLineEdit* Field : {fZRV->edSimT, fZRV->edSimN, fZRV->edSimP, fZRV->edSimQ, fZRV->edSimND,
                             fZRV->edSimPD, fZRV->edSimQD}) {
        EXPECT_TRUE(Field->text().isEmpty()) << Field->objectName().toStdString() << " in Ready";
    }
    for (QLineEdit* Field : {fZRV->edSimND, fZRV->edSimPD, fZRV->edSimQD}) {
        // The change fields must have their default background again, so a colour left over from a
        // run is noticed here.
        EXPECT_EQ(Field->palette().color(QPalette::Base), DefaultBase(Field));
    }
    for (const TAnimalImages* List : {&fZRV->PicturesOf(0), &fZRV->PicturesOf(1), &fZRV->PicturesOf(2)}) {
        for (QLabel* Picture : *List) {
            ASSERT_FALSE(Picture->isVisible()) << "a picture visible in Ready";
        }
    }
}

// Turns a population into whole animals. Halves go to the even number, so 2.5 gives 2. A value
// above 0.05 never becomes zero: 0.3 gives 1, while 0.04 gives 0.
std::int64_t CommandSequence::Animals(double Value) {
    const double Rounded = std::nearbyint(Value);
    // The constant is 2 to the power 63, the first value too large for the result type. Converting
    // it would be undefined, so the largest integer is returned instead.
    if (Rounded >= 9223372036854775808.0) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return Rounded == 0 && Value > 0.05 ? 1 : static_cast<std::int64_t>(Rounded);
}

void CommandSequence::CheckRunDisplay() {
    const TRunState& Run = fZRV->CurrentRun();
    // The ticks taken so far, capped because the last tick shows no new year. For 10 years
    // TicksLeft starts at 12, giving Shown 0 and Year -1; the first tick gives Year 0; at the end
    // TicksLeft is 0 and the cap turns 12 into 11, so Year stays 10.
    const std::int32_t Shown = std::min(RunYears + 2 - TicksLeft, RunYears + 1);
    EXPECT_EQ(Run.CurrentIndex, Shown * SamplesPerYear);
    // TimerPeriodOfRun is noted at the first tick, so before it there is nothing valid to compare
    // with.
    if (Shown > 0 && Expected == TRunControl::Running) {
        EXPECT_EQ(fZRV->tiLV->interval(), TimerPeriodOfRun);
    }
    const std::int32_t Year = Shown - 1;
    EXPECT_EQ(fZRV->edSimT->text(), Year > 0 ? QString::number(Year) : QString());
    QLineEdit* const Populations[SpeciesCount] = {fZRV->edSimN, fZRV->edSimP, fZRV->edSimQ};
    QLineEdit* const Changes[SpeciesCount] = {fZRV->edSimND, fZRV->edSimPD, fZRV->edSimQD};
    const TAnimalImages* const Lists[SpeciesCount] = {&fZRV->PicturesOf(0), &fZRV->PicturesOf(1),
                                                      &fZRV->PicturesOf(2)};
    for (std::size_t s = 0; s < SpeciesCount; ++s) {
        SCOPED_TRACE("species " + std::to_string(s + 1));
        const TAnimalImages& List = *Lists[s];
        ASSERT_EQ(static_cast<std::int32_t>(List.size()), Run.PictureCount[s]);
        ASSERT_LE(Run.ShownCount[s], static_cast<std::int32_t>(List.size()));
        ASSERT_GE(Run.ShownCount[s], 0);
        for (std::size_t j = 0; j < List.size(); ++j) {
            ASSERT_EQ(List[j]->isVisible(), static_cast<std::int32_t>(j) < Run.ShownCount[s])
                << "picture " << j << " of " << List.size() << ", shown " << Run.ShownCount[s];
        }
        const bool Present = Run.Maximum[s] > 0;
        // Before the first tick no year is shown yet: the fields are empty and no picture is
        // visible. Leaving here also keeps the index -1 away from Value.
        if (Year < 0) {
            EXPECT_TRUE(Populations[s]->text().isEmpty());
            EXPECT_TRUE(Changes[s]->text().isEmpty());
            EXPECT_EQ(Run.ShownCount[s], 0);
            continue;
        }
        const std::int64_t Now = Animals(Value(Run, s, Year));
        EXPECT_EQ(Populations[s]->text().toStdString(), Present ? std::to_string(Now) : "-----");
        CheckTarget(Run, s, Now, Value(Run, s, Year));
        if (Year > 0) {
            // The change is worked out from the two rounded counts, not from the raw values, so it
            // agrees with the populations displayed.
            CheckChange(Changes[s], Present, Now, Animals(Value(Run, s, Year - 1)), Year == RunYears);
        } else {
            EXPECT_TRUE(Changes[s]->text().isEmpty());
        }
    }
}

// The series hold SamplesPerYear values for each year, so a year's value is found at Year times
// that number. Year must not be negative; at() throws for a year beyond the series.
double CommandSequence::Value(const TRunState& Run, std::size_t Species, std::int32_t Year) {
    const TSimulationValues* const Series[SpeciesCount] = {&Run.Trajectory.N, &Run.Trajectory.P,
                                                           &Run.Trajectory.Q};
    return Series[Species]->at(static_cast<std::size_t>(Year) * SamplesPerYear);
}

// Works out how many pictures should be visible, in proportion to the species' maximum. With 20
// pictures and a maximum of 200, 50 animals give 5; 2 animals give 0.2, which rounds to 0 but is
// raised to 1 since the species is still alive. A maximum of zero gives no pictures, and the
// result is capped at the pictures there are.
void CommandSequence::CheckTarget(const TRunState& Run, std::size_t s, std::int64_t Animals, double Value) {
    std::int64_t Target = 0;
    if (Run.Maximum[s] > 0) {
        Target = static_cast<std::int64_t>(
            std::nearbyint(Run.PictureCount[s] * (static_cast<double>(Animals) / Run.Maximum[s])));
        if (Target == 0 && Value > 0.05) {
            Target = 1;
        }
    }
    EXPECT_EQ(Run.ShownCount[s], std::min<std::int64_t>(Target, Run.PictureCount[s]));
}

} // namespace command_sequence
