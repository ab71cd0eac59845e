// Block transfers between drawing surfaces, with the raster operations the
// sprites use, and the halftone stretched copy.
#pragma once

#include "ui/Colour.h"

#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QRegion>

namespace ui {

enum class Rop {
    SrcCopy,    // destination = source
    MergePaint, // destination = destination OR (NOT source)
    SrcAnd,     // destination = destination AND source
};

// Copies w x h pixels from src at (sx, sy) to dst at (dx, dy); pixels that
// fall outside either image are skipped.
void bitBlt(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy, Rop rop);

// Stretches the source rectangle onto the destination rectangle with
// smooth (halftone) filtering.
void stretchBlt(QImage& dst, const QRect& to, const QImage& src, const QRect& from);

// ANDs every pixel of the image with the colour (mask-pen fill).
void maskFill(QImage& img, const QRect& area, Colour c);

// A rounded-rectangle region as the window system builds it from two
// corners and the ellipse's width and height.
QRegion roundRectRegion(int x1, int y1, int x2, int y2, int w, int h);
// A polygon region (winding fill).
QRegion polygonRegion(const QPolygon& points);

// The rim of a shaped window: a solid line of the given width centred on the
// outline (the same corners as roundRectRegion, or the polygon, closed),
// hard-edged as the window system draws a wide pen.
void drawRoundRectRim(QImage& canvas, int x1, int y1, int x2, int y2, int w, int h, Colour c, int width);
void drawPolygonRim(QImage& canvas, const QPolygon& points, Colour c, int width);

} // namespace ui
