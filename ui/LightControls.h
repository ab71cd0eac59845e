// Lightweight controls: drawn on their container's surface, beneath the
// windowed controls, in the order they were made.
#pragma once

#include "ui/Colour.h"
#include "ui/Events.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace ui {

class Surface;

class LightControl {
public:
    explicit LightControl(Surface* parent);
    virtual ~LightControl();
    LightControl(const LightControl&) = delete;
    LightControl& operator=(const LightControl&) = delete;

    Surface* parent() const { return parent_; }
    void setVisible(bool v);
    bool isVisible() const { return visible_; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    virtual QRect bounds() const = 0;
    virtual void paint(QPainter& p) const = 0;
    // Whether a press at p (container pixels) belongs to this control.
    virtual bool hit(const QPoint& p) const { return visible_ && bounds().contains(p); }
    bool hasMouseHandlers() const { return onClick || onMouseDown || onMouseMove || onMouseUp; }

    void setMouseIcon(int cursorId) { mouseIcon_ = cursorId; }
    int mouseIcon() const { return mouseIcon_; }

    ClickHandler onClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

protected:
    // Repaints the area the control covered and now covers.
    void changed(const QRect& before);

private:
    friend class Surface;
    Surface* parent_;
    bool visible_ = true;
    int mouseIcon_ = 0;
};

enum class Align { Left, Right, Centre };

// Plain text, never markup. A label of fixed size wraps its text at word
// boundaries; one sized to its text wraps only with word wrap set.
class Label : public LightControl {
public:
    explicit Label(Surface* parent) : LightControl(parent) {}

    void setCaption(const QString& text);
    const QString& caption() const { return caption_; }
    void setFont(const QFont& f);
    const QFont& font() const { return font_; }
    void setForeColor(Colour c);
    Colour foreColor() const { return fore_; }
    void setBackColor(Colour c);
    Colour backColor() const { return back_; }
    void setTransparent(bool t);      // BackStyle: transparent
    void setBorder(bool b);           // fixed single border
    void setAlignment(Align a);
    // Width (and height with word wrap) fit the caption; right-aligned, the
    // right edge stays put; centred, the centre stays put.
    void setAutoSize(bool a);
    void setWordWrap(bool w);
    void move(int left, int top);
    void move(int left, int top, int width, int height);
    int left() const { return rect_.x(); }
    int top() const { return rect_.y(); }
    int width() const { return rect_.width(); }
    int height() const { return rect_.height(); }

    QRect bounds() const override { return rect_; }
    void paint(QPainter& p) const override;

private:
    void fit();
    QString caption_;
    QFont font_;
    Colour fore_ = 0;
    Colour back_ = 0xFFFFFF;
    bool transparent_ = false;
    bool border_ = false;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    Align align_ = Align::Left;
    QRect rect_;
    // Twice the centre's x, as last placed: a centred autosized label grows
    // around it without drifting.
    int centro2_ = 0;
};

class Image : public LightControl {
public:
    explicit Image(Surface* parent) : LightControl(parent) {}
    // Without stretch the control takes the picture's size.
    void setPicture(const QImage& img);
    const QImage& picture() const { return picture_; }
    void setStretch(bool s);
    void move(int left, int top);
    void move(int left, int top, int width, int height);
    QRect bounds() const override { return rect_; }
    void paint(QPainter& p) const override;

private:
    QImage picture_;
    bool stretch_ = false;
    QRect rect_;
};

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

class Shape : public LightControl {
public:
    explicit Shape(Surface* parent) : LightControl(parent) {}
    void setKind(ShapeKind k);
    void setBorderColor(Colour c);
    void setBorderWidth(int w);
    int borderWidth() const { return borderWidth_; }
    void setBorderVisible(bool v);
    void setFillColor(Colour c);
    void setFilled(bool f);           // opaque fill in the fill colour
    void setBackColor(Colour c);
    void setBackOpaque(bool o);       // opaque background in the back colour
    void move(int left, int top);
    void move(int left, int top, int width, int height);
    int left() const { return rect_.x(); }
    int top() const { return rect_.y(); }
    int width() const { return rect_.width(); }
    int height() const { return rect_.height(); }
    QRect bounds() const override;
    void paint(QPainter& p) const override;
    bool hit(const QPoint&) const override { return false; }

private:
    ShapeKind kind_ = ShapeKind::Rectangle;
    Colour border_ = 0;
    int borderWidth_ = 1;
    bool borderVisible_ = true;
    Colour fill_ = 0;
    bool filled_ = false;
    Colour back_ = 0xFFFFFF;
    bool backOpaque_ = false;
    QRect rect_;
};

class Line : public LightControl {
public:
    explicit Line(Surface* parent) : LightControl(parent) {}
    void setPoints(int x1, int y1, int x2, int y2);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setColour(Colour c);
    Colour colour() const { return colour_; }
    void setWidth(int w);
    int width() const { return width_; }
    QRect bounds() const override;
    void paint(QPainter& p) const override;
    bool hit(const QPoint&) const override { return false; }

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Colour colour_ = 0;
    int width_ = 1;
};

} // namespace ui
