// Handler types of the controls, and the boundary through which every
// handler that the event loop starts is run.
#pragma once

#include <exception>
#include <functional>

namespace ui {

enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

using ClickHandler = std::function<void()>;
// button, shift state, x, y (pixels, relative to the control)
using MouseHandler = std::function<void(int button, int shift, int x, int y)>;

// Thrown from a modal show once the program is ending, so that no game code
// after it runs; caught where the event loop called the handler.
struct ProgramEnding : std::exception {
    const char* what() const noexcept override { return "program ending"; }
};

// Runs a handler started by the event loop: nothing while the program is
// ending; an ending raised inside stops here, and any other failure is
// reported to the player (ui::reportError) instead of crossing the loop.
void dispatch(const std::function<void()>& handler);

} // namespace ui
