// WAV playback on SDL2's audio thread: one sound at a time, the newer one
// stopping the older; a file that cannot be played gives a short beep.
#include "ui/Audio.h"

#include "ui/EndSignals.h"
#include "ui/Pause.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace ui {

namespace {

constexpr int Rate = 44100;
constexpr int Channels = 2;
// Two channels of 16-bit samples make 4 bytes per frame. loadWav trims to whole frames with this,
// and play turns bytes into time with it.
constexpr int BytesPerFrame = Channels * 2;
// A waited sound looks this often whether the program has been asked to end.
constexpr auto EndCheck = std::chrono::milliseconds(50);

// The stand-in for the platform's default sound: a short soft beep.
std::vector<Uint8> defaultBeep()
{
    // Rate/5 is 8820 frames, a fifth of a second. At 4 bytes per frame that is 35280 bytes.
    const int frames = Rate / 5;
    std::vector<Uint8> out(std::size_t(frames) * BytesPerFrame);
    auto* s = reinterpret_cast<Sint16*>(out.data());
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / Rate;
        // Ramps in and out over 0.01*Rate = 441 frames, 10 ms, at each end so the beep has no hard
        // edges. In between env stays at 1.
        const double env = std::min(1.0, std::min(i, frames - i) / (0.01 * Rate));
        const auto v = Sint16(6000 * env * std::sin(2 * M_PI * 880 * t));
        // The same sample goes to left and right, interleaved frame by frame.
        s[2 * i] = v;
        s[2 * i + 1] = v;
    }
    return out;
}

// The file's samples in the device format, or nothing if it cannot be read.
std::vector<Uint8> loadWav(const QString& path)
{
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    const QByteArray file = path.toUtf8();
    // On a read failure the result is empty, and play then falls back to the beep.
    if (!SDL_LoadWAV(file.constData(), &spec, &buf, &len))
        return {};
    std::vector<Uint8> out;
    SDL_AudioCVT cvt;
    // SDL_BuildAudioCVT returns a negative value on error, 0 when the data already has the device
    // format and 1 when it must be converted.
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, Channels, Rate);
    if (built < 0) {
        SDL_FreeWAV(buf);
        return {};
    }
    if (built == 0) {
        out.assign(buf, buf + len);
    } else {
        cvt.len = int(len);
        // SDL converts in place and needs len * len_mult bytes, because conversion can grow the
        // data; mono to stereo, for example, doubles it.
        std::vector<Uint8> work(std::size_t(len) * std::size_t(cvt.len_mult));
        std::copy(buf, buf + len, work.begin());
        cvt.buf = work.data();
        // If conversion fails, out stays empty and the caller plays the beep.
        if (SDL_ConvertAudio(&cvt) == 0)
            out.assign(work.begin(), work.begin() + cvt.len_cvt);
    }
    SDL_FreeWAV(buf);
    // Drops a trailing partial frame, for example 10 bytes down to 8, so the byte count divides
    // evenly into frames.
    out.resize(out.size() - out.size() % BytesPerFrame);
    return out;
}

} // namespace

// Shared by play on the caller's thread and callback on SDL's audio thread under mutex. serial
// counts sounds started, and finished holds the serial whose end the callback last signalled.
struct SdlSoundBackend::Impl {
    SDL_AudioDeviceID device = 0;
    bool sdlUp = false;
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<Uint8> samples;
    std::size_t position = 0;
    unsigned serial = 0;
    unsigned finished = 0;

    static void callback(void* user, Uint8* stream, int len)
    {
        auto* self = static_cast<Impl*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        const std::size_t left = self->samples.size() - self->position;
        const std::size_t n = std::min<std::size_t>(left, std::size_t(len));
        if (n)
            std::copy_n(self->samples.data() + self->position, n, stream);
        // The rest of the buffer is filled with silence, so the device gets zeros once the sound
        // is over or while none is set.
        std::fill(stream + n, stream + len, Uint8(0));
        self->position += n;
        // Signals once per sound. Later callbacks keep feeding silence but find finished equal to
        // serial and do not notify again.
        if (self->position >= self->samples.size() && self->finished != self->serial) {
            self->finished = self->serial;
            self->ended.notify_all();
        }
    }
};

SdlSoundBackend::SdlSoundBackend() : d(std::make_unique<Impl>())
{
    // The ending signals are the game's to handle (ui::installEndSignals).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    d->sdlUp = true;
    SDL_AudioSpec want{};
    want.freq = Rate;
    want.format = AUDIO_S16SYS;
    want.channels = Channels;
    want.samples = 1024;
    want.callback = &Impl::callback;
    want.userdata = d.get();
    SDL_AudioSpec have{};
    d->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // Unpausing starts the callback. It plays silence until play sets samples.
    if (d->device)
        SDL_PauseAudioDevice(d->device, 0);
}

SdlSoundBackend::~SdlSoundBackend()
{
    // Closing the device first stops the callback before Impl, which it reads, is destroyed.
    if (d->device)
        SDL_CloseAudioDevice(d->device);
    if (d->sdlUp)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundBackend::hasDevice() const
{
    return d->device != 0;
}

void SdlSoundBackend::play(const QString& path, bool wait)
{
    std::vector<Uint8> samples = loadWav(path);
    if (samples.empty())
        samples = defaultBeep();
    // Frames divided by the rate give the duration: 176400 bytes is 44100 frames, which is
    // 1,000,000 µs.
    const auto length = std::chrono::microseconds(
        std::int64_t(double(samples.size() / BytesPerFrame) * 1e6 / Rate));

    using Clock = std::chrono::steady_clock;
    // Without a device, a waited sound just sleeps for its length in EndCheck steps, so an end
    // request is seen within 50 ms.
    if (!d->device) {
        if (wait) {
            {
                BlockingScope blocked;
                const auto until = Clock::now() + length;
                for (auto now = Clock::now(); now < until && !endRequested(); now = Clock::now())
                    std::this_thread::sleep_for(std::min<Clock::duration>(until - now, EndCheck));
            }
            honourEndRequest();
        }
        return;
    }
    unsigned mine = 0;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->samples = std::move(samples);
        d->position = 0;
        // mine identifies this sound. A later play raises serial, which ends this sound's wait.
        mine = ++d->serial;
    }
    if (!wait)
        return;
    {
        BlockingScope blocked;
        std::unique_lock<std::mutex> lock(d->mutex);
        // The device may stall; never wait much longer than the sound itself.
        const auto until = Clock::now() + length + std::chrono::seconds(2);
        // Done when the callback has signalled this sound, or when a newer sound has replaced it.
        const auto over = [&] { return d->finished >= mine || d->serial != mine; };
        while (!over() && !endRequested() && Clock::now() < until)
            d->ended.wait_until(lock, std::min(until, Clock::now() + EndCheck), over);
    }
    // Asked to end meanwhile: the ending goes first.
    honourEndRequest();
}

} // namespace ui
