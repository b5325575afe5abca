// SPDX-License-Identifier: GPL-3.0-or-later
// Listening to a run on the real windows: the source the sound device pulls, Stop ending it at once,
// the commands of the graph and of the Analysis menu, and a machine without sound.
#include "gui_fixture.h"

#include "frame/run_player.h"
#include "windows/zrv_graph.h"

#include <QElapsedTimer>
#include <QTest>
#ifdef ZRV_HAVE_SOUND
#include <QAudioDevice>
#include <QMediaDevices>
#endif

#include <cstring>

namespace {

class Listen : public TGuiTest {
protected:
    void SetUp() override {
        TGuiTest::SetUp();
        StartWindows();
        FillInputs(ThreeSpeciesInputs(QStringLiteral("12")));
    }
    static bool SoundDeviceThere() {
#ifdef ZRV_HAVE_SOUND
        return !QMediaDevices::audioOutputs().isEmpty();
#else
        return false;
#endif
    }
};

struct TGraphRun {
    TModelParameters Parameters;
    TTrajectory Run;
};

TGraphRun ShownRun() {
    return {fZRVG->ShownParameters(), fZRVG->ShownTrajectory()};
}

} // namespace

// The bytes the device reads are the model's samples in its format, on every channel; after Stop
// it is given no further block, however often it asks.
TEST_F(Listen, SourceGivesTheModelsSamplesUntilStopped) {
    Click(fZRV->btGraph);
    const TGraphRun Shown = ShownRun();
    const std::vector<float> Expected = RenderRunSound(Shown.Parameters, Shown.Run);
    TSoundSource Source(std::make_unique<TRunSoundGenerator>(Shown.Parameters, Shown.Run), 2,
                        TSoundSampleFormat::Int16);
    ASSERT_TRUE(Source.open(QIODevice::ReadOnly));
    EXPECT_EQ(Source.bytesAvailable(), static_cast<qint64>(Expected.size()) * 4);
    // Ten blocks of 10 ms, as a device's pull asks for them.
    constexpr qint64 Frames = RunSoundSampleRate / 100;
    QByteArray Pulled;
    for (int Block = 0; Block < 10; ++Block) {
        const QByteArray Bytes = Source.read(Frames * 4);
        ASSERT_EQ(Bytes.size(), Frames * 4);
        Pulled += Bytes;
    }
    for (qint64 Frame = 0; Frame < Frames * 10; Frame += 997) {
        qint16 Left = 0;
        qint16 Right = 0;
        std::memcpy(&Left, Pulled.constData() + Frame * 4, 2);
        std::memcpy(&Right, Pulled.constData() + Frame * 4 + 2, 2);
        EXPECT_EQ(Left, static_cast<qint16>(std::lround(Expected[static_cast<std::size_t>(Frame)] * 32767)));
        EXPECT_EQ(Right, Left);
    }
    EXPECT_EQ(Source.BlocksRead(), 10);
    EXPECT_FALSE(Source.atEnd());

    QElapsedTimer Clock;
    Clock.start();
    Source.Stop();
    EXPECT_TRUE(Source.read(Frames * 4).isEmpty());
    EXPECT_LT(Clock.elapsed(), 100);
    EXPECT_TRUE(Source.atEnd());
    EXPECT_EQ(Source.bytesAvailable(), 0);
    for (int Ask = 0; Ask < 5; ++Ask) {
        EXPECT_TRUE(Source.read(Frames * 4).isEmpty());
    }
    EXPECT_EQ(Source.BlocksRead(), 10);
}

// A whole run read to its end: exactly its samples, then nothing.
TEST_F(Listen, SourceEndsWithTheRun) {
    Click(fZRV->btGraph);
    const TGraphRun Shown = ShownRun();
    TSoundSource Source(std::make_unique<TRunSoundGenerator>(Shown.Parameters, Shown.Run, 0.5, 8000), 1,
                        TSoundSampleFormat::Float);
    ASSERT_TRUE(Source.open(QIODevice::ReadOnly));
    const QByteArray All = Source.readAll();
    EXPECT_EQ(All.size(), 4000 * 4);
    EXPECT_TRUE(Source.atEnd());
    EXPECT_TRUE(Source.read(1024).isEmpty());
}

// Listen from the graph's menu: with a sound device the run plays and Stop ends it within 100 ms;
// without one (as on a test machine) the line under the plot says so and nothing else changes.
TEST_F(Listen, GraphsListenPlaysOrSaysWhyNot) {
    Click(fZRV->btGraph);
    ASSERT_TRUE(fZRVG->mListen->isVisible());
    ASSERT_FALSE(fZRVG->mStopListening->isVisible());
    fZRVG->mListen->trigger();
    if (!SoundDeviceThere()) {
        EXPECT_FALSE(RunPlayer->Playing());
        EXPECT_EQ(RunPlayer->Source(), nullptr);
#ifdef ZRV_HAVE_SOUND
        EXPECT_EQ(fZRVG->stCursor->text(),
                  QStringLiteral("No sound device: the run cannot be heard on this computer."));
#else
        EXPECT_FALSE(fZRVG->stCursor->text().isEmpty());
#endif
        EXPECT_TRUE(fZRVG->mListen->isVisible());
        EXPECT_FALSE(fZRVG->mStopListening->isVisible());
        EXPECT_EQ(fZRV->mAnalysisListen->text(), QStringLiteral("Listen to the &run"));
        return;
    }
    ASSERT_TRUE(RunPlayer->Playing());
    EXPECT_TRUE(fZRVG->mStopListening->isVisible());
    EXPECT_FALSE(fZRVG->mListen->isVisible());
    EXPECT_EQ(fZRV->mAnalysisListen->text(), QStringLiteral("Stop listening to the &run"));
    const TSoundSource* Source = RunPlayer->Source();
    ASSERT_NE(Source, nullptr);
    // The device pulls the sound as it plays.
    QTest::qWait(200);
    EXPECT_GT(Source->BlocksRead(), 0);
    QElapsedTimer Clock;
    Clock.start();
    fZRVG->mStopListening->trigger();
    EXPECT_LT(Clock.elapsed(), 100);
    EXPECT_FALSE(RunPlayer->Playing());
    EXPECT_TRUE(fZRVG->mListen->isVisible());
    EXPECT_EQ(fZRV->mAnalysisListen->text(), QStringLiteral("Listen to the &run"));
}

// The Analysis menu's Listen hears the run Graph would draw, and draws it, so that the words and
// the Stop stand beside what is heard.
TEST_F(Listen, AnalysisMenuListensToTheRunGraphDraws) {
    Type(fZRV->edEndTime, QStringLiteral("9"));
    ASSERT_FALSE(fZRVG->isVisible());
    fZRV->mAnalysisListen->trigger();
    EXPECT_TRUE(fZRVG->isVisible());
    EXPECT_EQ(fZRVG->ShownParameters().Years, 9);
    EXPECT_EQ(fZRVG->ShownTrajectory().T.size(), static_cast<std::size_t>(9 * SamplesPerYear) + 1);
    if (!SoundDeviceThere()) {
        EXPECT_FALSE(RunPlayer->Playing());
        EXPECT_FALSE(fZRVG->stCursor->text().isEmpty());
        return;
    }
    EXPECT_TRUE(RunPlayer->Playing());
    // Closing the graph ends the sound of its run.
    fZRVG->close();
    EXPECT_FALSE(RunPlayer->Playing());
}

// A refused input is refused as Graph refuses it, and nothing plays.
TEST_F(Listen, RefusedInputsPlayNothing) {
    Type(fZRV->edEndTime, QStringLiteral("2"));
    fZRV->mAnalysisListen->trigger();
    EXPECT_FALSE(RunPlayer->Playing());
    EXPECT_FALSE(fZRVG->isVisible());
    ASSERT_EQ(Dialogs.Messages.size(), 1U);
    EXPECT_EQ(Dialogs.Messages.front().Caption, QStringLiteral("Invalid parameters"));
}
