// Starting and ending the program.
#pragma once

#include <QWidget>

namespace ui {

// The one real top-level window, made on first use; every game window is a
// child of it.
QWidget& screen();

// Unloads every window and ends the program; any game code waiting after a
// modal show does not go on.
void endProgram();
bool ending();

// Tests: unloads every window and clears the layer's state.
void resetForTests();

} // namespace ui
