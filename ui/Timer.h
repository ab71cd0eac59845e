// An interval timer owned by its window: it stops when the window unloads,
// and no tick runs during a pause or a waited sound.
#pragma once

#include "ui/Events.h"

#include <QObject>
#include <QTimer>

namespace ui {

class Form;

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(Form* owner, int intervalMs = 0);
    ~Timer() override;

    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    ClickHandler onTimer;

    // Runs one tick now, as the event loop would (tests).
    void tick();

private:
    void apply();
    Form* owner_;
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

} // namespace ui
