// SIGTERM, SIGINT and SIGHUP through a self-pipe: the signal handler only writes a
// byte, and a socket notifier runs the ending inside the event loop.
#include "ui/EndSignals.h"

#include "ui/Events.h"
#include "ui/Program.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace ui {

namespace {

int pipeEnds[2] = {-1, -1};
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");
std::function<void()> theEnding;

extern "C" void onEndSignal(int)
{
    const int saved = errno;
    requested.store(true);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

// Clears the request and empties the pipe; true if a signal was waiting.
bool takeRequest()
{
    const bool was = requested.exchange(false);
    char buffer[64];
    while (pipeEnds[0] >= 0 && ::read(pipeEnds[0], buffer, sizeof buffer) > 0) {
    }
    return was;
}

void runEnding()
{
    if (theEnding)
        theEnding();
    else
        endProgram();
}

void setHandler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        // A signal ignored by whoever started the game (a job started in the
        // background of a script, nohup) stays ignored.
        if (handler == onEndSignal && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

} // namespace

void installEndSignals(std::function<void()> ending)
{
    theEnding = std::move(ending);
    if (pipeEnds[0] < 0) {
        if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
            pipeEnds[0] = pipeEnds[1] = -1;
            return;
        }
        auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, [] {
            if (takeRequest())
                dispatch(runEnding);
        });
    }
    setHandler(onEndSignal);
}

bool endRequested()
{
    return requested.load();
}

void honourEndRequest()
{
    if (takeRequest())
        runEnding();
}

void removeEndSignals()
{
    setHandler(SIG_DFL);
    takeRequest();
    theEnding = nullptr;
}

} // namespace ui
