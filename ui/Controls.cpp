// Buttons, picture boxes, frames, text boxes and option buttons.
#include "ui/Controls.h"

#include "ui/Resources.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

int buttonOf(Qt::MouseButton b)
{
    return b == Qt::LeftButton ? LeftButton : b == Qt::RightButton ? RightButton : b == Qt::MiddleButton ? MiddleButton : 0;
}

int buttonsOf(Qt::MouseButtons b)
{
    return ((b & Qt::LeftButton) ? LeftButton : 0) | ((b & Qt::RightButton) ? RightButton : 0)
        | ((b & Qt::MiddleButton) ? MiddleButton : 0);
}

int shiftOf(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

// A raised (or, pressed, sunken) three-dimensional edge.
void drawEdge(QPainter& p, const QRect& r, bool sunken)
{
    const QColor light = sunken ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = sunken ? QColor(255, 255, 255) : QColor(64, 64, 64);
    const QColor mid = QColor(128, 128, 128);
    p.setPen(light);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(dark);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(mid);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

} // namespace

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

void setMouseIcon(QWidget* w, int cursorId)
{
    if (cursorId)
        w->setCursor(loadResCursor(cursorId));
    else
        w->unsetCursor();
}

// --- Button ----------------------------------------------------------------

Button::Button(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(this, &QAbstractButton::clicked, this, [this] { dispatch(onClick); });
}

void Button::setPicture(const QImage& img)
{
    picture_ = img;
    update();
}

void Button::setBackColor(Colour c)
{
    back_ = c;
    update();
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, toQColor(back_));
    const bool sunken = isDown();
    if (!picture_.isNull()) {
        QPoint at((r.width() - picture_.width()) / 2, (r.height() - picture_.height()) / 2);
        if (sunken)
            at += QPoint(1, 1);
        p.save();
        p.setClipRect(r.adjusted(2, 2, -2, -2));
        p.drawImage(at, picture_);
        p.restore();
    }
    drawEdge(p, r, sunken);
    if (hasFocus()) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void Button::mousePressEvent(QMouseEvent* e)
{
    QPointer<Button> self(this);
    const QPoint pos = e->position().toPoint();
    if (onMouseDown)
        dispatch([&] { onMouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), pos.x(), pos.y()); });
    if (self)
        QAbstractButton::mousePressEvent(e);
}

void Button::mouseMoveEvent(QMouseEvent* e)
{
    QPointer<Button> self(this);
    const QPoint pos = e->position().toPoint();
    if (onMouseMove)
        dispatch([&] { onMouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), pos.x(), pos.y()); });
    if (self)
        QAbstractButton::mouseMoveEvent(e);
}

void Button::mouseReleaseEvent(QMouseEvent* e)
{
    QPointer<Button> self(this);
    const QPoint pos = e->position().toPoint();
    if (onMouseUp)
        dispatch([&] { onMouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), pos.x(), pos.y()); });
    if (self)
        QAbstractButton::mouseReleaseEvent(e);
}

// --- PictureBox --------------------------------------------------------------

PictureBox::PictureBox(QWidget* parent) : Surface(parent) {}

void PictureBox::paintEvent(QPaintEvent* e)
{
    Surface::paintEvent(e);
    if (border_) {
        QPainter p(this);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(Qt::white);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
}

// --- Frame -----------------------------------------------------------------

Frame::Frame(QWidget* parent) : Surface(parent) {}

void Frame::paintEvent(QPaintEvent* e)
{
    Surface::paintEvent(e);
    if (!border_ && caption_.isEmpty())
        return;
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
    if (border_) {
        p.setPen(QColor(128, 128, 128));
        p.drawRect(QRect(0, top, width() - 2, height() - top - 2));
        p.setPen(Qt::white);
        p.drawRect(QRect(1, top + 1, width() - 2, height() - top - 2));
    }
    if (!caption_.isEmpty()) {
        const int w = fm.horizontalAdvance(caption_) + 4;
        p.fillRect(QRect(6, 0, w, fm.height()), toQColor(backColor()));
        p.setPen(toQColor(foreColor()));
        p.setFont(font());
        p.drawText(QRect(8, 0, w, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, caption_);
    }
}

// --- TextBox ---------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { dispatch(onChange); });
}

void TextBox::setBackColor(Colour c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(c));
    setPalette(pal);
}

void TextBox::setForeColor(Colour c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, toQColor(c));
    setPalette(pal);
}

// --- OptionButton ----------------------------------------------------------

OptionButton::OptionButton(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { dispatch(onClick); });
}

void OptionButton::setValue(bool v)
{
    setChecked(v);
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(back_));
    p.setRenderHint(QPainter::Antialiasing);
    const int d = 12;
    const QRect dot(1, (height() - d) / 2, d, d);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawEllipse(dot);
    if (isChecked()) {
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(dot.adjusted(3, 3, -3, -3));
    }
    p.setPen(toQColor(fore_));
    p.setFont(font());
    p.drawText(rect().adjusted(d + 5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

} // namespace ui
