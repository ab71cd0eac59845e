// Pointer confinement: keeps the pointer inside a screen rectangle until
// released. Where the real pointer cannot be moved, pointer positions
// delivered to the windows are held inside the rectangle instead.
#pragma once

#include <QRect>

namespace ui {

void clipCursor(const QRect& screenRect);
void releaseCursor();
// The rectangle in force, or a null rectangle.
QRect cursorClip();

} // namespace ui
