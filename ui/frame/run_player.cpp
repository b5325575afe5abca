// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/run_player.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#ifdef ZRV_HAVE_SOUND
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#endif

namespace {

// Turns the run generator's single stream of float samples into the bytes a sound device reads,
// and keeps at most one such playback alive. Play ends the earlier run, settles a format, then
// builds a sink with a TSoundSource as its child; from there the sink pulls, and each pull reaches
// readData. The sink's state changes come back to the player, where the end of the run or a device
// error leads to Finish. Without ZRV_HAVE_SOUND the source still compiles, but the player only
// reports that it cannot play.
qint64 BytesPerSample(TSoundSampleFormat Format) {
    switch (Format) {
    case TSoundSampleFormat::UInt8:
        return 1;
    case TSoundSampleFormat::Int16:
        return 2;
    case TSoundSampleFormat::Int32:
    case TSoundSampleFormat::Float:
        return 4;
    }
    return 2;
}

// The model's sample, -1 to 1, in the device's format (the model keeps it below full scale).
void WriteSample(float Value, TSoundSampleFormat Format, char* Out) {
    // Clamping comes before scaling, so a stray 1.2 becomes 32767 in Int16 instead of overflowing
    // it.
    const double Clamped = std::clamp(static_cast<double>(Value), -1.0, 1.0);
    switch (Format) {
    case TSoundSampleFormat::UInt8: {
        // Unsigned samples have their silence at 128: -1 gives 1, 0 gives 128 and 1 gives 255.
        const auto Byte = static_cast<quint8>(std::lround(128 + Clamped * 127));
        // Copied bytewise, here and below, because Out need not be aligned for the sample's type.
        std::memcpy(Out, &Byte, 1);
        return;
    }
    case TSoundSampleFormat::Int16: {
        const auto Word = static_cast<qint16>(std::lround(Clamped * 32767));
        std::memcpy(Out, &Word, 2);
        return;
    }
    case TSoundSampleFormat::Int32: {
        // The scaling is done in double: a float cannot hold 2147483647 and would round it up, out
        // of qint32's range.
        const auto Long = static_cast<qint32>(std::llround(Clamped * 2147483647.0));
        std::memcpy(Out, &Long, 4);
        return;
    }
    case TSoundSampleFormat::Float: {
        const auto Single = static_cast<float>(Clamped);
        std::memcpy(Out, &Single, 4);
        return;
    }
    }
}

} // namespace

// At least one channel is kept, so FrameBytes, by which readData divides, is never zero. A null
// generator is accepted and makes a source that is at its end from the start.
TSoundSource::TSoundSource(std::unique_ptr<TRunSoundGenerator> Given, int ChannelCount,
                           TSoundSampleFormat SampleFormat, QObject* Parent)
    : QIODevice(Parent), Generator(std::move(Given)), Channels(std::max(1, ChannelCount)),
      Format(SampleFormat) {}

qint64 TSoundSource::FrameBytes() const {
    return BytesPerSample(Format) * Channels;
}

bool TSoundSource::open(OpenMode Mode) {
    return QIODevice::open(Mode | QIODevice::Unbuffered);
}

// Only raises a flag that nothing lowers again: a stopped source stays stopped, and another run
// needs a new one.
void TSoundSource::Stop() {
    StopAsked = true;
}

bool TSoundSource::atEnd() const {
    return StopAsked || !Generator || Generator->Finished();
}

// What is still to be generated, in bytes: with 1000 samples in all, 400 played and stereo Int16,
// 600 * 4 = 2400. At the end only the base class's own count is left.
qint64 TSoundSource::bytesAvailable() const {
    if (atEnd()) {
        return QIODevice::bytesAvailable();
    }
    const TRunSoundMapping& Mapping = Generator->SoundMapping();
    return static_cast<qint64>(Mapping.TotalSamples - Generator->PlayedSamples()) * FrameBytes() +
           QIODevice::bytesAvailable();
}

qint64 TSoundSource::readData(char* Data, qint64 MaxSize) {
    if (atEnd()) {
        return 0;
    }
    // Only whole frames are given: 1023 bytes asked at 4 bytes a frame yield 255 frames, or 1020
    // bytes. Room for less than one frame yields 0 without touching the generator.
    const qint64 Frames = MaxSize / FrameBytes();
    if (Frames <= 0) {
        return 0;
    }
    std::vector<float> Samples(static_cast<std::size_t>(Frames));
    // The generator may make fewer samples than asked, so the loop and the returned size go by
    // Written.
    const std::size_t Written = Generator->Generate(Samples.data(), Samples.size());
    const qint64 SampleBytes = BytesPerSample(Format);
    char* Out = Data;
    for (std::size_t i = 0; i < Written; ++i) {
        // One sample fills every channel of its frame: in stereo the output runs s0 s0 s1 s1.
        for (int c = 0; c < Channels; ++c, Out += SampleBytes) {
            WriteSample(Samples[i], Format, Out);
        }
    }
    ++Blocks;
    return static_cast<qint64>(Written) * FrameBytes();
}

qint64 TSoundSource::writeData(const char*, qint64) {
    return -1;
}

#ifdef ZRV_HAVE_SOUND

// The source is the sink's child: it goes after the sink has stopped reading it.
struct TRunPlayer::TSink {
    // Plain pointers: destroying a TSink frees neither object. Deleting Output frees both, as
    // Source is its child.
    QAudioSink* Output = nullptr;
    TSoundSource* Source = nullptr;
};

namespace {

std::optional<TSoundSampleFormat> SampleFormatOf(QAudioFormat::SampleFormat Format) {
    switch (Format) {
    case QAudioFormat::UInt8:
        return TSoundSampleFormat::UInt8;
    case QAudioFormat::Int16:
        return TSoundSampleFormat::Int16;
    case QAudioFormat::Int32:
        return TSoundSampleFormat::Int32;
    case QAudioFormat::Float:
        return TSoundSampleFormat::Float;
    default:
        return std::nullopt;
    }
}

} // namespace

TRunPlayer::TRunPlayer(QObject* Parent) : QObject(Parent) {}

// Goes through the steps of Stop and Finish without emitting PlayingChanged. The disconnect comes
// before reset(), so no state change reaches the handler of a player being destroyed.
TRunPlayer::~TRunPlayer() {
    if (Sink) {
        Sink->Source->Stop();
        Sink->Output->disconnect(this);
        Sink->Output->reset();
        Sink->Output->stop();
        delete Sink->Output;
    }
}

bool TRunPlayer::Play(const TModelParameters& Parameters, const TTrajectory& Run) {
    // A run in progress ends first, with its PlayingChanged(false), even if the new one then
    // cannot start.
    Stop();
    const QAudioDevice Device = QMediaDevices::defaultAudioOutput();
    if (Device.isNull()) {
        emit Message(tr("No sound device: the run cannot be heard on this computer."));
        return false;
    }
    QAudioFormat Format;
    Format.setSampleRate(RunSoundSampleRate);
    Format.setChannelCount(1);
    Format.setSampleFormat(QAudioFormat::Int16);
    // Mono Int16 at the model's rate is tried first. Otherwise the device's preferred format is
    // taken, and generator and source are built from that format's rate and channels, so the
    // samples fit whatever was settled.
    if (!Device.isFormatSupported(Format)) {
        Format = Device.preferredFormat();
    }
    const std::optional<TSoundSampleFormat> SampleFormat = SampleFormatOf(Format.sampleFormat());
    if (!SampleFormat || Format.sampleRate() <= 0) {
        emit Message(tr("The sound device could not be opened: the run cannot be heard."));
        return false;
    }
    Sink = std::make_unique<TSink>();
    Sink->Output = new QAudioSink(Device, Format);
    Sink->Source = new TSoundSource(
        std::make_unique<TRunSoundGenerator>(Parameters, Run, RunSoundSeconds, Format.sampleRate()),
        Format.channelCount(), *SampleFormat, Sink->Output);
    // The source must be open before the sink starts to read it.
    Sink->Source->open(QIODevice::ReadOnly);
    // Never louder than the system sets it: the device's own volume, scaled by nothing above 1.
    Sink->Output->setVolume(1.0);
    // The device's buffer keeps the size Qt chooses (about 150 ms with PulseAudio): a shorter one,
    // tried on a PulseAudio null sink, was no longer pulled after its first blocks. Stop drops
    // the buffer instead of playing it out.
    connect(Sink->Output, &QAudioSink::stateChanged, this, [this](QAudio::State State) {
        if (!Sink) {
            return;
        }
        // Idle alone does not mean the run is over, since a sink also goes idle when it is short
        // of data; the source must be at its end as well.
        const bool Ended = State == QAudio::IdleState && Sink->Source->atEnd();
        if (State == QAudio::StoppedState && Sink->Output->error() != QAudio::NoError) {
            emit Message(tr("The sound device could not be opened: the run cannot be heard."));
            Finish(true);
        } else if (Ended) {
            Finish(true);
        }
    });
    Sink->Output->start(Sink->Source);
    if (Sink->Output->error() != QAudio::NoError || Sink->Output->state() == QAudio::StoppedState) {
        Sink->Output->disconnect(this);
        Sink->Output->stop();
        delete Sink->Output;
        Sink.reset();
        emit Message(tr("The sound device could not be opened: the run cannot be heard."));
        return false;
    }
    // Set only after the start has succeeded, so Source() stays null through a failed Play.
    CurrentSource = Sink->Source;
    emit Message(tr("Listening: each species' pitch follows its population, the whole run in %1 seconds.")
                     .arg(static_cast<int>(RunSoundSeconds)));
    emit PlayingChanged(true);
    return true;
}

void TRunPlayer::Stop() {
    if (!Sink) {
        return;
    }
    // Nothing more is made, and what the device holds is dropped before it is heard.
    Sink->Source->Stop();
    Sink->Output->reset();
    // Should the reset's state change already have led to Finish through the handler, this call
    // finds no Sink and returns, so PlayingChanged(false) is sent once.
    Finish(false);
}

void TRunPlayer::Finish(bool FromSinkSignal) {
    if (!Sink) {
        return;
    }
    // Its last state changes, from within stop(), are no longer ours.
    Sink->Output->disconnect(this);
    Sink->Output->stop();
    if (FromSinkSignal) {
        // Not deleted inside its own signal.
        Sink->Output->deleteLater();
    } else {
        delete Sink->Output;
    }
    // Cleared before the signal, so that whoever receives it already sees Playing() false and
    // Source() null.
    Sink.reset();
    CurrentSource = nullptr;
    emit PlayingChanged(false);
}

bool TRunPlayer::Playing() const {
    return Sink != nullptr;
}

#else

// Empty, yet it must be defined before the destructor below, where the unique_ptr needs the
// complete type.
struct TRunPlayer::TSink {};

TRunPlayer::TRunPlayer(QObject* Parent) : QObject(Parent) {}

TRunPlayer::~TRunPlayer() = default;

// Sink is never filled in this build, so there is nothing for Stop and Finish to end.
bool TRunPlayer::Play(const TModelParameters&, const TTrajectory&) {
    emit Message(tr("This build of Zorvane plays no sound: it was built without Qt Multimedia."));
    return false;
}

void TRunPlayer::Stop() {}

void TRunPlayer::Finish(bool) {}

bool TRunPlayer::Playing() const {
    return false;
}

#endif
