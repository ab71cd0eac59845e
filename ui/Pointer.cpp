// Pointer confinement.
#include "ui/Pointer.h"

#include "ui/Stage.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>

namespace ui {

namespace {
QRect clipRect;
}

void clipCursor(const QRect& screenRect)
{
    clipRect = screenRect.normalized();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QWidget& s = Stage::get().screen();
        const QPoint at = s.mapFromGlobal(QCursor::pos());
        const QPoint held(std::clamp(at.x(), clipRect.left(), clipRect.right()),
                          std::clamp(at.y(), clipRect.top(), clipRect.bottom()));
        if (held != at)
            QCursor::setPos(s.mapToGlobal(held));
    }
}

void releaseCursor()
{
    clipRect = QRect();
}

QRect cursorClip()
{
    return clipRect;
}

} // namespace ui
