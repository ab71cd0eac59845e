// Buttons, picture boxes, frames, text boxes and option buttons.
#include "ui/Controls.h"

#include "ui/Resources.h"
#include "ui/Stage.h"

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

void Button::setCaption(const QString& c)
{
    caption_ = c;
    update();
}

void Button::setForeColor(Colour c)
{
    fore_ = c;
    update();
}

QRect Button::captionArea() const
{
    if (caption_.isEmpty())
        return {};
    const QRect inner = rect().adjusted(3, 2, -3, -3);
    const QRect need = QFontMetrics(font()).boundingRect(inner, Qt::AlignHCenter | Qt::TextWordWrap, caption_);
    const int h = std::min(need.height(), inner.height());
    // Under the picture, or centred on a button without one.
    const int top = picture_.isNull() ? inner.top() + (inner.height() - h) / 2 : inner.bottom() + 1 - h;
    return QRect(inner.left(), top, inner.width(), h);
}

QRect Button::pictureArea() const
{
    // The picture is centred in what the caption leaves free above it.
    const QRect free = caption_.isEmpty() ? rect() : QRect(0, 0, width(), captionArea().top());
    if (picture_.isNull())
        return {};
    return QRect(free.left() + (free.width() - picture_.width()) / 2,
                 free.top() + (free.height() - picture_.height()) / 2, picture_.width(), picture_.height());
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, toQColor(back_));
    const bool sunken = isDown();
    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
    if (!picture_.isNull()) {
        QRect clip = r.adjusted(2, 2, -2, -2);
        if (!caption_.isEmpty())
            clip.setBottom(std::min(clip.bottom(), captionArea().top() - 1));
        p.save();
        p.setClipRect(clip.translated(shift));
        p.drawImage(pictureArea().topLeft() + shift, picture_);
        p.restore();
    }
    if (!caption_.isEmpty()) {
        p.setFont(font());
        p.setPen(toQColor(fore_));
        p.drawText(captionArea().translated(shift), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, caption_);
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
    // The mouse over a button is the button's alone: the base class ignores
    // moves without a press and other buttons' presses, which would reach
    // the window beneath as its own.
    e->accept();
}

void Button::mouseMoveEvent(QMouseEvent* e)
{
    QPointer<Button> self(this);
    const QPoint pos = e->position().toPoint();
    if (onMouseMove)
        dispatch([&] { onMouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), pos.x(), pos.y()); });
    if (self)
        QAbstractButton::mouseMoveEvent(e);
    e->accept();
}

void Button::mouseReleaseEvent(QMouseEvent* e)
{
    if (Stage::get().releasingDrag) {
        // The end of a window drag: the button comes up, with no click.
        QMouseEvent away(e->type(), QPointF(-1, -1), e->globalPosition(), e->button(), e->buttons(),
                         e->modifiers());
        QAbstractButton::mouseReleaseEvent(&away);
        return;
    }
    QPointer<Button> self(this);
    const QPoint pos = e->position().toPoint();
    if (onMouseUp)
        dispatch([&] { onMouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), pos.x(), pos.y()); });
    if (self)
        QAbstractButton::mouseReleaseEvent(e);
    e->accept();
}

// --- PictureBox --------------------------------------------------------------

PictureBox::PictureBox(QWidget* parent) : Surface(parent) {}

void PictureBox::setBorder(bool b)
{
    border_ = b;
    setInset(b ? 1 : 0);
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    Surface::paintEvent(e);
    if (border_) {
        QPainter p(this);
        p.setPen(Qt::black);
        p.drawRect(0, 0, width() - 1, height() - 1);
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
