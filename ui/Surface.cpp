// Drawing surfaces: background, picture, persistent drawing, lightweight
// controls.
#include "ui/Surface.h"

#include "ui/Blit.h"
#include "ui/Form.h"
#include "ui/LightControls.h"
#include "ui/Resources.h"
#include "ui/Stage.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

int buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

int buttonsOf(Qt::MouseButtons b)
{
    int r = 0;
    if (b & Qt::LeftButton) r |= LeftButton;
    if (b & Qt::RightButton) r |= RightButton;
    if (b & Qt::MiddleButton) r |= MiddleButton;
    return r;
}

int shiftOf(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0)
        | ((m & Qt::AltModifier) ? 4 : 0);
}

} // namespace

Surface::Surface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    drawFont_ = designFont(QStringLiteral("MS Sans Serif"), 8);
    setFont(drawFont_);
}

Surface::~Surface()
{
    for (LightControl* c : lights_)
        c->parent_ = nullptr;
}

void Surface::setBackColor(Colour c)
{
    backColor_ = c;
    cls();
}

void Surface::setPicture(const QImage& picture)
{
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size() + QSize(2 * inset_, 2 * inset_));
    cls();
}

void Surface::setInset(int inset)
{
    inset_ = std::max(inset, 0);
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size() + QSize(2 * inset_, 2 * inset_));
    ensureCanvas();
    update();
}

void Surface::ensureCanvas()
{
    const QSize want = (size() - QSize(2 * inset_, 2 * inset_)).expandedTo(QSize(1, 1));
    if (canvas_.size() == want)
        return;
    QImage grown(want, QImage::Format_RGB32);
    grown.fill(toQColor(backColor_));
    QPainter p(&grown);
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
    if (!canvas_.isNull())
        p.drawImage(0, 0, canvas_);
    canvas_ = std::move(grown);
}

QImage& Surface::canvas()
{
    ensureCanvas();
    return canvas_;
}

const QImage& Surface::canvas() const
{
    const_cast<Surface*>(this)->ensureCanvas();
    return canvas_;
}

void Surface::cls()
{
    canvas_ = QImage();
    ensureCanvas();
    currentX = 0;
    currentY = 0;
    update();
}

void Surface::line(int x1, int y1, int x2, int y2, Colour c, BoxStyle style)
{
    ensureCanvas();
    if (drawMode_ == DrawMode::MaskPen && style == BoxStyle::FilledBox) {
        maskFill(canvas_, QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                                QPoint(std::max(x1, x2), std::max(y1, y2))),
                 c);
        update();
        return;
    }
    QPainter p(&canvas_);
    if (drawMode_ == DrawMode::MaskPen)
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const QColor colour = toQColor(c);
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    if (style == BoxStyle::FilledBox) {
        p.fillRect(QRect(QPoint(l, t), QPoint(r, b)), colour);
    } else if (style == BoxStyle::Box) {
        // Square corners, the pen centred on each edge as the window system
        // lays a wide pen.
        const int before = drawWidth_ / 2, after = (drawWidth_ - 1) / 2;
        const auto band = [&](int left, int right, int top, int bottom) {
            p.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), colour);
        };
        band(l - before, r + after, t - before, t + after);
        band(l - before, r + after, b - before, b + after);
        band(l - before, l + after, t - before, b + after);
        band(r - before, r + after, t - before, b + after);
    } else {
        QPen pen(colour, drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (drawWidth_ == 1)
            pen.setCosmetic(true);
        p.setPen(pen);
        p.drawLine(x1, y1, x2, y2);
    }
    currentX = x2;
    currentY = y2;
    update();
}

void Surface::print(const QString& text)
{
    ensureCanvas();
    QPainter p(&canvas_);
    p.setFont(drawFont_);
    p.setPen(toQColor(foreColor_));
    const QFontMetrics fm(drawFont_);
    p.drawText(QPoint(currentX, currentY + fm.ascent()), text);
    currentY += fm.height();
    update();
}

void Surface::refresh()
{
    if (isVisible())
        repaint();
}

void Surface::move(int left, int top, int width, int height)
{
    setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

void Surface::addLight(LightControl* c)
{
    // Called from the control's constructor: nothing to paint yet.
    lights_.push_back(c);
}

void Surface::removeLight(LightControl* c)
{
    lights_.erase(std::remove(lights_.begin(), lights_.end(), c), lights_.end());
    if (pressed_ == c)
        pressed_ = nullptr;
    if (hovered_ == c)
        hovered_ = nullptr;
    // Called from the control's destructor: repaint the whole surface.
    update();
}

void Surface::lightChanged(const QRect& area)
{
    update(area.translated(inset_, inset_).adjusted(-4, -4, 4, 4));
}

Form* Surface::form() const
{
    return formOf(const_cast<Surface*>(this));
}

void Surface::paintEvent(QPaintEvent* e)
{
    ensureCanvas();
    QPainter p(this);
    p.setClipRegion(e->region());
    if (inset_) {
        p.setClipRect(rect().adjusted(inset_, inset_, -inset_, -inset_), Qt::IntersectClip);
        p.translate(inset_, inset_);
    }
    p.drawImage(0, 0, canvas_);
    for (const LightControl* c : lights_) {
        if (c->isVisible())
            c->paint(p);
    }
}

void Surface::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ensureCanvas();
}

LightControl* Surface::lightAt(const QPoint& p) const
{
    for (auto it = lights_.rbegin(); it != lights_.rend(); ++it) {
        // A control that shows a pointer is a mouse target too, handlers or not.
        if (((*it)->hasMouseHandlers() || (*it)->mouseIcon()) && (*it)->hit(p))
            return *it;
    }
    return nullptr;
}

void Surface::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint() - QPoint(inset_, inset_);
    const int b = buttonOf(e->button());
    const int s = shiftOf(e->modifiers());
    if (LightControl* c = lightAt(p)) {
        pressed_ = c;
        const QPoint o = c->bounds().topLeft();
        if (c->onMouseDown)
            dispatch([&] { c->onMouseDown(b, s, p.x() - o.x(), p.y() - o.y()); });
        return;
    }
    pressed_ = nullptr;
    if (onMouseDown)
        dispatch([&] { onMouseDown(b, s, p.x(), p.y()); });
}

void Surface::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint() - QPoint(inset_, inset_);
    const int b = buttonsOf(e->buttons());
    const int s = shiftOf(e->modifiers());
    LightControl* c = pressed_ ? pressed_ : lightAt(p);
    if (c != hovered_) {
        hovered_ = c;
        setCursor(c && c->mouseIcon() ? loadResCursor(c->mouseIcon()) : QCursor());
    }
    if (c) {
        const QPoint o = c->bounds().topLeft();
        if (c->onMouseMove)
            dispatch([&] { c->onMouseMove(b, s, p.x() - o.x(), p.y() - o.y()); });
        if (c->mouseIcon())
            setCursor(loadResCursor(c->mouseIcon()));
        return;
    }
    if (onMouseMove)
        dispatch([&] { onMouseMove(b, s, p.x(), p.y()); });
}

void Surface::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint() - QPoint(inset_, inset_);
    const int b = buttonOf(e->button());
    const int s = shiftOf(e->modifiers());
    QPointer<Surface> self(this);
    if (Stage::get().releasingDrag) {
        // The end of a window drag lets go of the press; it is no click.
        pressed_ = nullptr;
        return;
    }
    if (LightControl* c = pressed_) {
        pressed_ = nullptr;
        const QPoint o = c->bounds().topLeft();
        const bool inside = c->hit(p);
        if (c->onMouseUp)
            dispatch([&] { c->onMouseUp(b, s, p.x() - o.x(), p.y() - o.y()); });
        if (self && inside && b == LeftButton && c->onClick)
            dispatch(c->onClick);
        return;
    }
    if (onMouseUp)
        dispatch([&] { onMouseUp(b, s, p.x(), p.y()); });
    if (self && b == LeftButton && rect().contains(p + QPoint(inset_, inset_)) && onClick)
        dispatch(onClick);
}

void Surface::leaveEvent(QEvent* e)
{
    hovered_ = nullptr;
    QWidget::leaveEvent(e);
}

} // namespace ui
