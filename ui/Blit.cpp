// Raster operations on images.
#include "ui/Blit.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>

namespace ui {

void bitBlt(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy, Rop rop)
{
    if (dst.isNull() || src.isNull() || w <= 0 || h <= 0)
        return;
    if (dst.format() != QImage::Format_RGB32 && dst.format() != QImage::Format_ARGB32)
        dst = dst.convertToFormat(QImage::Format_RGB32);
    const QImage s = (src.format() == QImage::Format_RGB32 || src.format() == QImage::Format_ARGB32)
        ? src
        : src.convertToFormat(QImage::Format_RGB32);
    // Only the pixels inside both images: the rectangle clipped once.
    const int x0 = std::max({0, -dx, -sx});
    const int x1 = std::min({w, dst.width() - dx, s.width() - sx});
    const int y0 = std::max({0, -dy, -sy});
    const int y1 = std::min({h, dst.height() - dy, s.height() - sy});
    if (x1 <= x0)
        return;
    for (int y = y0; y < y1; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(dy + y)) + dx + x0;
        const QRgb* in = reinterpret_cast<const QRgb*>(s.constScanLine(sy + y)) + sx + x0;
        const int n = x1 - x0;
        switch (rop) {
        case Rop::SrcCopy:
            for (int x = 0; x < n; ++x)
                out[x] = 0xFF000000u | in[x];
            break;
        case Rop::MergePaint:
            for (int x = 0; x < n; ++x)
                out[x] = 0xFF000000u | out[x] | ~in[x];
            break;
        case Rop::SrcAnd:
            for (int x = 0; x < n; ++x)
                out[x] = 0xFF000000u | (out[x] & in[x]);
            break;
        }
    }
}

void stretchBlt(QImage& dst, const QRect& to, const QImage& src, const QRect& from)
{
    if (dst.isNull() || src.isNull() || to.isEmpty() || from.isEmpty())
        return;
    const QImage part = src.copy(from).scaled(to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&dst);
    p.drawImage(to.topLeft(), part);
}

void maskFill(QImage& img, const QRect& area, Colour c)
{
    if (img.isNull())
        return;
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_RGB32);
    const QRgb mask = 0xFF000000u | toQColor(c).rgb();
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            line[x] &= mask;
    }
}

QRegion roundRectRegion(int x1, int y1, int x2, int y2, int w, int h)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x1, y1, x2 - x1, y2 - y1), w / 2.0, h / 2.0);
    return QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill);
}

QRegion polygonRegion(const QPolygon& points)
{
    return QRegion(points, Qt::WindingFill);
}

namespace {

void drawRim(QImage& canvas, const QPainterPath& outline, Colour c, int width)
{
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(toQColor(c), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

} // namespace

void drawRoundRectRim(QImage& canvas, int x1, int y1, int x2, int y2, int w, int h, Colour c, int width)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x1, y1, x2 - x1, y2 - y1), w / 2.0, h / 2.0);
    drawRim(canvas, path, c, width);
}

void drawPolygonRim(QImage& canvas, const QPolygon& points, Colour c, int width)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    drawRim(canvas, path, c, width);
}

} // namespace ui
