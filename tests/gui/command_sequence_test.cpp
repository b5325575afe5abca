// SPDX-License-Identifier: GPL-3.0-or-later
// Long random sequences of what a user can do, on the real windows, from fixed seeds. After every
// step the run control, the pictures, the status fields and the boxes shown must agree with what
// the step can lead to. The steps of each window are in command_sequence_*_steps.cpp.
#include "command_sequence.h"

namespace command_sequence {

void CommandSequence::SetUp() {
    TGuiTest::SetUp();
    Comma = GetParam() % 2 == 0;
    QLocale::setDefault(Comma ? QLocale(QLocale::German, QLocale::Germany)
                              : QLocale(QLocale::English, QLocale::UnitedStates));
    for (const char* Name : {"samples.ini", "zrv.txt", "lv3.txt", "help.txt"}) {
        QFile Source(QStringLiteral(ZRV_DATA_DIR "/") + Name);
        ASSERT_TRUE(Source.open(QIODevice::ReadOnly)) << Name;
        WriteFile(Name, Source.readAll());
    }
    for (std::size_t File = 0; File < 3; ++File) {
        QFile Help(WorkDir.filePath(HelpFiles[File]));
        ASSERT_TRUE(Help.open(QIODevice::ReadOnly));
        ShippedHelp[File] = Help.readAll();
    }
    Samples = TIniReader::FromFile(WorkDir.filePath("samples.ini").toStdString());
    Random.seed(GetParam());
    // Each seed starts in a language of its own, in turn; the sequence switches to others on the way.
    const QStringList Languages = ProgramLanguages();
    ApplyLanguage(Languages[static_cast<qsizetype>(GetParam() % static_cast<unsigned>(Languages.size()))]);
    LanguagesSeen.insert(CurrentLanguage().toStdString());
    StartWindows();
    QObject::connect(fZRV->tiLV, &QTimer::timeout, [this] { ++RealTicks; });
    WidgetsAtStart = LiveWidgets();
    ExpectedInputs = InputTexts();
}

void CommandSequence::TearDown() {
    ApplyLanguage(QStringLiteral("en"));
    TGuiTest::TearDown();
}

std::vector<TRecordedMessage> CommandSequence::NewMessages() const {
    return {Dialogs.Messages.begin() + static_cast<std::ptrdiff_t>(FirstMessage), Dialogs.Messages.end()};
}

void CommandSequence::ExpectNoBox(const char* Step) {
    for (const TRecordedMessage& Message : NewMessages()) {
        ADD_FAILURE() << Step << " showed the box \"" << Message.Caption.toStdString()
                      << "\": " << Message.Text.toStdString();
    }
}

const char* CommandSequence::Step() {
    const std::size_t Roll = Draw(126);
    if (Roll < 28) {
        Tick();
        return "tick";
    }
    if (Roll < 30) {
        LetTheEventLoopRun();
        return "event loop";
    }
    if (Roll < 33) {
        TicksToTheEnd();
        return "ticks to the end";
    }
    if (Roll < 45) {
        StartOrStop();
        return "Start/Stop";
    }
    if (Roll < 53) {
        PauseOrResume();
        return "Pause/Resume";
    }
    if (Roll < 58) {
        New();
        return "File > New";
    }
    if (Roll < 78) {
        TypeIntoAField();
        return "typing";
    }
    if (Roll < 84) {
        ChooseSample();
        return "File > Samples";
    }
    if (Roll < 87) {
        SetInterval();
        return "interval";
    }
    if (Roll < 89) {
        TogglePictureSet();
        return "alternate pictures";
    }
    if (Roll < 91) {
        ToggleCheckItem(fZRV->mSettingsNoWarnings);
        return "warnings";
    }
    if (Roll < 94) {
        Help();
        return "help";
    }
    if (Roll < 97) {
        Graph();
        return "Graph";
    }
    if (Roll < 100) {
        GraphWindow();
        return "the graph window";
    }
    if (Roll < 104) {
        SweepWindow();
        return "the sweep window";
    }
    if (Roll < 108) {
        Explore();
        return "the exploration window";
    }
    if (Roll < 110) {
        LessonFile();
        return "lesson file";
    }
    if (Roll < 113) {
        ChanceWindow();
        return "the chance window";
    }
    if (Roll < 116) {
        AccuracyWindow();
        return "the accuracy window";
    }
    if (Roll < 118) {
        SwitchLanguage();
        return "Settings > Language";
    }
    if (Roll < 121) {
        Observations();
        return "observations";
    }
    FitWindow();
    return "the fit window";
}

void CommandSequence::CheckInvariants() {
    CheckNoComputationInClosedWindows();
    const TRunControl State = ShownState();
    ASSERT_NE(State, TRunControl::None) << "buttons and timer form none of the four states";
    ASSERT_EQ(State, Expected) << "shows " << StateName(State) << ", expected " << StateName(Expected);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window stayed open";
    // The windows' own widgets and the pictures of the last run, nothing else.
    const std::size_t Pictures =
        fZRV->PicturesOf(0).size() + fZRV->PicturesOf(1).size() + fZRV->PicturesOf(2).size();
    const int Fitted = FittedToTheScreen();
    if (Fitted > FittedWindows) {
        // A window fitted to a small screen keeps the scroll area it got when it was first shown.
        FittedWindows = Fitted;
        WidgetsAtStart = LiveWidgets() - static_cast<qsizetype>(Pictures);
    }
    EXPECT_EQ(LiveWidgets(), WidgetsAtStart + static_cast<qsizetype>(Pictures)) << "live widgets";
    EXPECT_EQ(InputTexts().join(QStringLiteral(" | ")).toStdString(),
              ExpectedInputs.join(QStringLiteral(" | ")).toStdString())
        << "the main window's inputs";
    CheckKeptRuns();
    CheckExploration();
    if (!fSweepWindow->isVisible()) {
        EXPECT_FALSE(fSweepWindow->Busy()) << "a hidden sweep window computes";
    }
    if (State == TRunControl::Ready) {
        CheckReadyDisplay();
    } else {
        CheckRunDisplay();
    }
}

int CommandSequence::FittedToTheScreen() {
    int Fitted = 0;
    for (QWidget* Window : QApplication::topLevelWidgets()) {
        Fitted += static_cast<int>(Window->findChildren<QScrollArea*>(QStringLiteral("ScreenFit")).size());
    }
    return Fitted;
}

void CommandSequence::RunSequence(int Steps) {
    std::vector<std::string> Recent;
    for (int i = 0; i < Steps; ++i) {
        FirstMessage = Dialogs.Messages.size();
        const char* Name = Step();
        // Any step that lets the event loop run (a mouse move, a window shown, a wait for a worker)
        // may see a tick of the run's real timer.
        TakeRealTicks();
        ++StepCounts[Name];
        Recent.push_back(Name);
        if (Recent.size() > 12) {
            Recent.erase(Recent.begin());
        }
        CheckInvariants();
        if (HasFailure()) {
            std::string Trail;
            for (const std::string& Done : Recent) {
                Trail += Done + "; ";
            }
            FAIL() << "seed " << GetParam() << ", step " << i << " (" << Name
                   << "), the last steps: " << Trail;
        }
    }
    // Whatever the sequence left, File > New brings the window back to Ready.
    FirstMessage = Dialogs.Messages.size();
    New();
    CheckInvariants();
    std::string Languages;
    for (const std::string& Code : LanguagesSeen) {
        Languages += (Languages.empty() ? "" : " ") + Code;
    }
    const QStringList Codes = ProgramLanguages();
    std::cout << "seed " << GetParam() << (Comma ? " (\",\" locale" : " (\".\" locale") << ", starting in "
              << Codes[static_cast<qsizetype>(GetParam() % static_cast<unsigned>(Codes.size()))].toStdString()
              << ", languages " << Languages << "): " << Steps << " steps, " << RunsStarted
              << " runs started, " << RunsEnded << " ran to their end, " << RunsStopped << " stopped, "
              << Graphs << " graphs drawn, " << fZRVG->KeptRuns().size() << " runs kept at the end, "
              << Dialogs.Messages.size() << " boxes;";
    for (const auto& [Name, Times] : StepCounts) {
        std::cout << " " << Name << " " << Times << ",";
    }
    std::cout << "\n";
}

TEST_P(CommandSequence, EveryStepLeavesTheWindowsConsistent) {
    RunSequence(StepsPerSeed());
}

// Odd seeds run under a "." locale, even ones under ",".
INSTANTIATE_TEST_SUITE_P(Seeds, CommandSequence, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));
// The same sequences on a small screen, where the windows scroll, and at a screen scale of 2; the
// test command runs these on their screens (tests/CMakeLists.txt).
INSTANTIATE_TEST_SUITE_P(SmallScreenSeeds, CommandSequence, ::testing::Values(1u));
INSTANTIATE_TEST_SUITE_P(Scale2Seeds, CommandSequence, ::testing::Values(2u));

} // namespace command_sequence
