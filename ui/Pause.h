// Pauses inside animations: the screen keeps what the code refreshed, but no
// input is taken and no timer ticks; the thread sleeps meanwhile.
#pragma once

namespace ui {

// Waits the given seconds (scaled by the pause scale) on a monotonic clock.
void pause(double seconds);

// Whether a pause or a waited sound is running now.
bool inPause();

// Lets pending window events run once (input and timers included).
void doEvents();

// Marks the start and end of a stretch in which the GUI thread blocks
// (a waited sound): timers do not tick meanwhile.
class BlockingScope {
public:
    BlockingScope();
    ~BlockingScope();
    BlockingScope(const BlockingScope&) = delete;
    BlockingScope& operator=(const BlockingScope&) = delete;
};

} // namespace ui
