// The platform services the game reaches through the window layer, each
// replaceable by tests: clock, random source, pause length, sound backend,
// the yes/no message box and the end of the program.
#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace ui {

class Form;

// Monotonic time for pauses and the wall clock for dates shown to players.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::steady_clock::time_point now() = 0;
    virtual QDateTime wallClock() = 0;
};

// A source of uniform numbers in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// Plays one WAV file at a time; a new request stops the one playing.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Starts the file and returns at once, or returns when it has ended.
    // A file that cannot be played gives the default sound instead.
    virtual void play(const QString& path, bool wait) = 0;
};

// Message-box answers, as the platform numbers them.
inline constexpr int MsgBoxYes = 6;
inline constexpr int MsgBoxNo = 7;

using YesNoBox = std::function<int(const QString& text, const QString& title)>;
using ProgramEnd = std::function<void()>;
using ErrorReport = std::function<void(const QString& text)>;

void setClock(std::unique_ptr<Clock> clock);
Clock& clock();

void setRandomSource(std::unique_ptr<RandomSource> source);
// One draw in [0, 1) from the program's single generator.
double rnd();

// Scales every pause; 0 makes pauses instant (tests).
void setPauseScale(double scale);
double pauseScale();

// Hears every pause asked for, in seconds before scaling (timing checks).
using PauseRecorder = std::function<void(double seconds)>;
void setPauseRecorder(PauseRecorder recorder);
void recordPause(double seconds);

// Hears every activation of a window, just before its Form_Activate runs
// (tools that watch the hand-back between windows).
using ActivationObserver = std::function<void(Form& activated)>;
void setActivationObserver(ActivationObserver observer);
void notifyActivation(Form& activated);

void setSoundBackend(std::unique_ptr<SoundBackend> backend);
SoundBackend& soundBackend();

// The platform's Yes/No box; returns MsgBoxYes or MsgBoxNo.
void setYesNoBox(YesNoBox box);
int yesNoBox(const QString& text, const QString& title);

// What ending the program finally does once every window is gone
// (by default: leave the application's event loop).
void setProgramEnd(ProgramEnd end);

// How a failure that stopped an event handler reaches the player (by default
// a message box); the game then goes on with the next event.
void setErrorReport(ErrorReport report);
void reportError(const QString& text);

// Back to the built-in services (tests call this between cases).
void resetServices();

} // namespace ui
