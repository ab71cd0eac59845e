// Pauses that sleep on a monotonic clock while taking no input.
#include "ui/Pause.h"

#include "ui/Events.h"
#include "ui/Services.h"
#include "ui/Stage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace ui {

void pause(double seconds)
{
    recordPause(seconds);
    const double scaled = seconds * pauseScale();
    if (scaled <= 0)
        return;
    Stage& stage = Stage::get();
    if (stage.ending)
        throw ProgramEnding();
    ++stage.pauseDepth;
    using namespace std::chrono;
    const auto deadline = clock().now() + duration_cast<steady_clock::duration>(duration<double>(scaled));
    for (;;) {
        const auto left = deadline - clock().now();
        if (left <= steady_clock::duration::zero())
            break;
        const int ms = int(std::clamp<long long>(duration_cast<milliseconds>(left).count() + 1, 1, 100));
        // Sleep in the event loop so refreshed windows reach the screen;
        // input and timer ticks that arrive meanwhile are dropped.
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        // Ended meanwhile (a signal): the layer's count is already reset,
        // and no game code after the pause may run.
        if (stage.ending)
            throw ProgramEnding();
    }
    --stage.pauseDepth;
}

bool inPause()
{
    return Stage::get().pauseDepth > 0;
}

void doEvents()
{
    QCoreApplication::processEvents();
}

BlockingScope::BlockingScope()
{
    ++Stage::get().pauseDepth;
}

BlockingScope::~BlockingScope()
{
    --Stage::get().pauseDepth;
}

} // namespace ui
