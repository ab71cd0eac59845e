// Interval timers owned by a window.
#include "ui/Timer.h"

#include "ui/Form.h"
#include "ui/Pause.h"

namespace ui {

Timer::Timer(Form* owner, int intervalMs) : owner_(owner), interval_(intervalMs)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // A tick that falls in a pause is skipped, as the pause takes no events.
        if (!inPause())
            tick();
    });
    if (owner_)
        owner_->adopt(this);
}

Timer::~Timer()
{
    if (owner_)
        owner_->release(this);
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    apply();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    apply();
}

void Timer::apply()
{
    if (enabled_ && interval_ > 0 && !(owner_ && owner_->isUnloaded()))
        timer_.start(interval_);
    else
        timer_.stop();
}

void Timer::tick()
{
    dispatch(onTimer);
}

} // namespace ui
