// Colours as the game stores them: 24-bit values in blue-green-red order
// (0xFF0000 is blue, 0x00FF00 green, 0x0000FF red, 0x00FFFF yellow).
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

namespace ui {

using Colour = std::uint32_t;

inline constexpr Colour bgr(int r, int g, int b)
{
    return (Colour(b & 0xFF) << 16) | (Colour(g & 0xFF) << 8) | Colour(r & 0xFF);
}

inline QColor toQColor(Colour c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline Colour fromQColor(const QColor& c)
{
    return bgr(c.red(), c.green(), c.blue());
}

// A colour written as decimal text ("65535"); anything else reads as black.
inline Colour colourFromText(const QString& text)
{
    bool ok = false;
    const qulonglong v = text.trimmed().toULongLong(&ok);
    return ok ? Colour(v & 0xFFFFFF) : 0;
}

} // namespace ui
