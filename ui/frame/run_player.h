// SPDX-License-Identifier: GPL-3.0-or-later
// Listening to a run: the model's sound of the run (model/run_sound.h) pulled by the system's sound
// device block by block, so that Stop ends it at once. One player for the program, so that two runs
// never sound together.
#pragma once

#include "model/population_model.h"
#include "model/run_sound.h"

#include <QIODevice>
#include <QObject>
#include <QString>

#include <memory>

// The sample formats a sound device may ask for; the model's samples are converted on the way.
enum class TSoundSampleFormat { UInt8, Int16, Int32, Float };

// What the device reads: the generator's samples in the device's format, each repeated on every
// channel. After Stop it gives nothing more, and says it is at its end.
class TSoundSource : public QIODevice {
    Q_OBJECT
public:
    TSoundSource(std::unique_ptr<TRunSoundGenerator> Generator, int Channels, TSoundSampleFormat Format,
                 QObject* Parent = nullptr);

    // Always unbuffered: a buffer read ahead would go on sounding after Stop.
    bool open(OpenMode Mode) override;
    void Stop();
    bool Stopped() const { return StopAsked; }
    bool isSequential() const override { return true; }
    bool atEnd() const override;
    qint64 bytesAvailable() const override;
    // How many blocks the device has taken, for the tests of Stop.
    qint64 BlocksRead() const { return Blocks; }

protected:
    qint64 readData(char* Data, qint64 MaxSize) override;
    qint64 writeData(const char* Data, qint64 Size) override;

private:
    qint64 FrameBytes() const;

    std::unique_ptr<TRunSoundGenerator> Generator;
    int Channels = 1;
    TSoundSampleFormat Format = TSoundSampleFormat::Int16;
    bool StopAsked = false;
    qint64 Blocks = 0;
};

class TRunPlayer : public QObject {
    Q_OBJECT
public:
    explicit TRunPlayer(QObject* Parent = nullptr);
    ~TRunPlayer() override;

    // Plays the run in RunSoundSeconds, after stopping any other. False, with Message saying why,
    // where there is no sound device or it cannot be opened.
    bool Play(const TModelParameters& Parameters, const TTrajectory& Run);
    // Ends the sound at once: the device's buffer is dropped, and nothing more is generated.
    void Stop();
    bool Playing() const;
    // The source the device reads while a run plays; null otherwise.
    const TSoundSource* Source() const { return CurrentSource; }

signals:
    void PlayingChanged(bool Playing);
    // What the user should know: a run began to play, or could not.
    void Message(const QString& Text);

private:
    // Lets the device go; FromSinkSignal when the device's own signal asked.
    void Finish(bool FromSinkSignal);

    struct TSink;
    std::unique_ptr<TSink> Sink;
    TSoundSource* CurrentSource = nullptr;
};
