// Sound backends: SDL2 audio on its own thread, and a recorder for tests.
#pragma once

#include "ui/Services.h"

#include <QStringList>

#include <memory>

namespace ui {

// Plays WAV files through SDL2's audio device. Without a device the game
// stays silent, but a waited sound still lasts its length.
class SdlSoundBackend : public SoundBackend {
public:
    SdlSoundBackend();
    ~SdlSoundBackend() override;
    void play(const QString& path, bool wait) override;
    // Whether an audio device is open.
    bool hasDevice() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Records what would be played (tests).
class RecordingSoundBackend : public SoundBackend {
public:
    struct Call {
        QString path;
        bool wait;
    };
    void play(const QString& path, bool wait) override { calls.push_back({path, wait}); }
    std::vector<Call> calls;
};

} // namespace ui
