// Labels, images, shapes and lines drawn on their container.
#include "ui/LightControls.h"

#include "ui/Resources.h"
#include "ui/Surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace ui {

LightControl::LightControl(Surface* parent) : parent_(parent)
{
    if (parent_)
        parent_->addLight(this);
}

LightControl::~LightControl()
{
    if (parent_)
        parent_->removeLight(this);
}

void LightControl::setVisible(bool v)
{
    if (v == visible_)
        return;
    visible_ = v;
    if (parent_)
        parent_->lightChanged(bounds());
}

void LightControl::changed(const QRect& before)
{
    if (!parent_)
        return;
    parent_->lightChanged(before);
    parent_->lightChanged(bounds());
}

// --- Label -----------------------------------------------------------------

namespace {

// Wrapped text laid out line after line at the font's height, with no extra
// leading; returns the height used.
int layWrapped(const QString& text, const QFont& font, int width, QPainter* p, const QPoint& at, int flags)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setAlignment(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    qreal y = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        if (p)
            layout.draw(p, at);
    }
    return int(std::ceil(y));
}

} // namespace

void Label::setCaption(const QString& text)
{
    const QRect before = rect_;
    caption_ = text;
    fit();
    changed(before);
}

void Label::setFont(const QFont& f)
{
    const QRect before = rect_;
    font_ = f;
    fit();
    changed(before);
}

void Label::setForeColor(Colour c) { fore_ = c; changed(rect_); }
void Label::setBackColor(Colour c) { back_ = c; changed(rect_); }
void Label::setTransparent(bool t) { transparent_ = t; changed(rect_); }
void Label::setBorder(bool b) { border_ = b; changed(rect_); }
void Label::setAlignment(Align a)
{
    const QRect before = rect_;
    align_ = a;
    fit();
    changed(before);
}

void Label::setAutoSize(bool a)
{
    const QRect before = rect_;
    autoSize_ = a;
    fit();
    changed(before);
}

void Label::setWordWrap(bool w)
{
    const QRect before = rect_;
    wordWrap_ = w;
    fit();
    changed(before);
}

void Label::move(int left, int top)
{
    const QRect before = rect_;
    rect_.moveTo(left, top);
    centro2_ = 2 * rect_.x() + rect_.width();
    changed(before);
}

void Label::move(int left, int top, int width, int height)
{
    const QRect before = rect_;
    rect_ = QRect(left, top, std::max(width, 0), std::max(height, 0));
    centro2_ = 2 * rect_.x() + rect_.width();
    fit();
    changed(before);
}

void Label::fit()
{
    if (!autoSize_)
        return;
    const QFontMetrics fm(font_);
    const int extra = border_ ? 4 : 0;
    if (wordWrap_) {
        QString text = caption_;
        text.remove(QLatin1Char('\r'));
        rect_.setHeight(layWrapped(text, font_, std::max(rect_.width() - extra, 1), nullptr, QPoint(), 0) + extra);
    } else {
        const QStringList lines = caption_.split(QLatin1Char('\n'));
        int w = 0;
        for (const QString& l : lines)
            w = std::max(w, fm.horizontalAdvance(QString(l).remove(QLatin1Char('\r'))));
        // A right-aligned label grows and shrinks to the left, a centred one
        // to both sides.
        const int right = rect_.x() + rect_.width();
        rect_.setWidth(w + extra);
        if (align_ == Align::Right)
            rect_.moveLeft(right - rect_.width());
        else if (align_ == Align::Centre)
            rect_.moveLeft(static_cast<int>(std::floor((centro2_ - rect_.width()) / 2.0)));
        rect_.setHeight(fm.height() * int(lines.size()) + extra);
    }
}

void Label::paint(QPainter& p) const
{
    if (!transparent_)
        p.fillRect(rect_, toQColor(back_));
    QRect inner = rect_;
    if (border_) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(rect_.adjusted(0, 0, -1, -1));
        inner = rect_.adjusted(2, 2, -2, -2);
    }
    p.setFont(font_);
    p.setPen(toQColor(fore_));
    int flags = Qt::AlignTop;
    flags |= align_ == Align::Right ? Qt::AlignRight : align_ == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    // A label of fixed size wraps at word boundaries too; only one sized to
    // its text without word wrap keeps each line whole.
    const bool aCapo = wordWrap_ || !autoSize_;
    if (aCapo)
        flags |= Qt::TextWordWrap;
    QString text = caption_;
    text.remove(QLatin1Char('\r'));
    p.save();
    p.setClipRect(inner, Qt::IntersectClip);
    if (aCapo)
        layWrapped(text, font_, inner.width(), &p, inner.topLeft(), flags);
    else
        p.drawText(inner, flags, text); // with a rectangle: plain text, never markup
    p.restore();
}

// --- Image -----------------------------------------------------------------

void Image::setPicture(const QImage& img)
{
    const QRect before = rect_;
    picture_ = img;
    if (!stretch_ && !img.isNull())
        rect_.setSize(img.size());
    changed(before);
}

void Image::setStretch(bool s) { stretch_ = s; changed(rect_); }

void Image::move(int left, int top)
{
    const QRect before = rect_;
    rect_.moveTo(left, top);
    changed(before);
}

void Image::move(int left, int top, int width, int height)
{
    const QRect before = rect_;
    rect_ = QRect(left, top, std::max(width, 0), std::max(height, 0));
    changed(before);
}

void Image::paint(QPainter& p) const
{
    if (picture_.isNull())
        return;
    if (stretch_)
        p.drawImage(rect_, picture_);
    else
        p.drawImage(rect_.topLeft(), picture_);
}

// --- Shape -----------------------------------------------------------------

void Shape::setKind(ShapeKind k) { kind_ = k; changed(bounds()); }
void Shape::setBorderColor(Colour c) { border_ = c; changed(bounds()); }
void Shape::setBorderWidth(int w)
{
    const QRect before = bounds();
    borderWidth_ = std::max(w, 1);
    changed(before);
}
void Shape::setBorderVisible(bool v) { borderVisible_ = v; changed(bounds()); }
void Shape::setFillColor(Colour c) { fill_ = c; changed(bounds()); }
void Shape::setFilled(bool f) { filled_ = f; changed(bounds()); }
void Shape::setBackColor(Colour c) { back_ = c; changed(bounds()); }
void Shape::setBackOpaque(bool o) { backOpaque_ = o; changed(bounds()); }

void Shape::move(int left, int top)
{
    const QRect before = bounds();
    rect_.moveTo(left, top);
    changed(before);
}

void Shape::move(int left, int top, int width, int height)
{
    const QRect before = bounds();
    rect_ = QRect(left, top, std::max(width, 0), std::max(height, 0));
    changed(before);
}

QRect Shape::bounds() const
{
    // A wide border is centred on the edge: half of it lies outside.
    const int out = borderWidth_ / 2 + 1;
    return rect_.adjusted(-out, -out, out, out);
}

void Shape::paint(QPainter& p) const
{
    QRectF r = QRectF(rect_);
    if (kind_ == ShapeKind::Square || kind_ == ShapeKind::Circle || kind_ == ShapeKind::RoundedSquare) {
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, kind_ != ShapeKind::Rectangle && kind_ != ShapeKind::Square);
    QBrush brush = Qt::NoBrush;
    if (filled_)
        brush = QBrush(toQColor(fill_));
    else if (backOpaque_)
        brush = QBrush(toQColor(back_));
    QPen pen = borderVisible_ ? QPen(toQColor(border_), borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                              : QPen(Qt::NoPen);
    p.setPen(pen);
    p.setBrush(brush);
    // The outline is centred on the shape's edge.
    const QRectF edge = borderWidth_ > 1 ? r : r.adjusted(0.5, 0.5, -0.5, -0.5);
    switch (kind_) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square: p.drawRect(edge); break;
    case ShapeKind::Oval:
    case ShapeKind::Circle: p.drawEllipse(edge); break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
        const qreal rad = std::min(edge.width(), edge.height()) / 6;
        p.drawRoundedRect(edge, rad, rad);
        break;
    }
    }
    p.restore();
}

// --- Line ------------------------------------------------------------------

void Line::setPoints(int x1, int y1, int x2, int y2)
{
    const QRect before = bounds();
    x1_ = x1; y1_ = y1; x2_ = x2; y2_ = y2;
    changed(before);
}

void Line::setColour(Colour c) { colour_ = c; changed(bounds()); }

void Line::setWidth(int w)
{
    const QRect before = bounds();
    width_ = std::max(w, 1);
    changed(before);
}

QRect Line::bounds() const
{
    const int m = width_ / 2 + 2;
    return QRect(QPoint(std::min(x1_, x2_), std::min(y1_, y2_)), QPoint(std::max(x1_, x2_), std::max(y1_, y2_)))
        .adjusted(-m, -m, m, m);
}

void Line::paint(QPainter& p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, width_ > 1);
    p.setPen(QPen(toQColor(colour_), width_, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(x1_, y1_, x2_, y2_);
    p.restore();
}

} // namespace ui
