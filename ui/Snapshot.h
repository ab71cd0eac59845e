// What lies under a window, taken from the program's own windows rather
// than from the screen.
#pragma once

#include <QImage>
#include <QRect>

namespace ui {

class Form;

// The picture of the screen area `area` (screen pixels) as the windows
// below `form` draw it: the screen's background and every window under it.
QImage screenUnder(const Form& form, const QRect& area);

} // namespace ui
