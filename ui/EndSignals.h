// Ending the program from outside: SIGTERM (a logout, a service manager),
// SIGINT (Ctrl+C in a terminal) and SIGHUP (its terminal closed) take the
// game's own way out instead of killing it or being swallowed.
#pragma once

#include <functional>

namespace ui {

// Routes the three signals into the event loop, where `ending` runs as a
// handler; it is expected to end the program (ui::endProgram). Install it
// before the first sound, so that no library takes the signals first.
void installEndSignals(std::function<void()> ending);

// Whether a signal has arrived that the event loop has not handled yet.
bool endRequested();

// Runs the waiting ending at once (it throws ProgramEnding): for code that
// keeps the event loop from running, such as a waited sound. Does nothing
// when no signal is waiting.
void honourEndRequest();

// Back to the default handling of the three signals (tests).
void removeEndSignals();

} // namespace ui
