// The windowed controls: graphical button, picture box, frame, text box and
// option button. Each is a child widget of its window or container.
#pragma once

#include "ui/Colour.h"
#include "ui/Events.h"
#include "ui/Surface.h"

#include <QAbstractButton>
#include <QFont>
#include <QImage>
#include <QLineEdit>

namespace ui {

// Moves a widget to (left, top) with the given size, in pixels.
void place(QWidget* w, int left, int top, int width, int height);
// Shows cursor id (101, 102) over the widget; 0 gives the default arrow.
void setMouseIcon(QWidget* w, int cursorId);

// A graphical command button: a picture on a background colour, a raised
// border that sinks while pressed, and an optional caption in the button's
// font (wrapped at word breaks): along the bottom edge with the picture
// centred in the space above it, or centred when there is no picture.
class Button : public QAbstractButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent);
    void setPicture(const QImage& img);
    const QImage& picture() const { return picture_; }
    void setBackColor(Colour c);
    Colour backColor() const { return back_; }
    void setCaption(const QString& c);
    const QString& caption() const { return caption_; }
    void setForeColor(Colour c);
    Colour foreColor() const { return fore_; }
    // Where the picture and the caption are drawn, in button pixels (at rest).
    QRect pictureArea() const;
    QRect captionArea() const;
    void move(int left, int top) { QWidget::move(left, top); }
    void move(int left, int top, int width, int height) { place(this, left, top, width, height); }
    void setMouseIcon(int cursorId) { ui::setMouseIcon(this, cursorId); }
    void setTag(const QString& t) { tag_ = t; }
    const QString& tag() const { return tag_; }

    ClickHandler onClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    QSize sizeHint() const override { return size(); }

private:
    QImage picture_;
    Colour back_ = 0xC0C0C0;
    Colour fore_ = 0;
    QString caption_;
    QString tag_;
};

// A windowed drawing surface that can hold a picture and other controls;
// optionally a flat one-pixel black border around it.
class PictureBox : public Surface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    void setBorder(bool b);
    bool border() const { return border_; }
    void setMouseIcon(int cursorId) { ui::setMouseIcon(this, cursorId); }
    void setTag(const QString& t) { tag_ = t; }
    const QString& tag() const { return tag_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool border_ = false;
    QString tag_;
};

// A container with an optional caption and etched border.
class Frame : public Surface {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);
    void setCaption(const QString& c) { caption_ = c; update(); }
    void setBorder(bool b) { border_ = b; update(); }
    void setFont(const QFont& f) { QWidget::setFont(f); update(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
    bool border_ = true;
};

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    void setBackColor(Colour c);
    void setForeColor(Colour c);
    void move(int left, int top, int width, int height) { place(this, left, top, width, height); }
    ClickHandler onChange;
};

class OptionButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);
    void setCaption(const QString& c) { caption_ = c; update(); }
    const QString& caption() const { return caption_; }
    void setValue(bool v);
    bool value() const { return isChecked(); }
    void setBackColor(Colour c) { back_ = c; update(); }
    void setForeColor(Colour c) { fore_ = c; update(); }
    void move(int left, int top, int width, int height) { place(this, left, top, width, height); }
    void setMouseIcon(int cursorId) { ui::setMouseIcon(this, cursorId); }
    ClickHandler onClick;

protected:
    void paintEvent(QPaintEvent*) override;
    QSize sizeHint() const override { return size(); }

private:
    QString caption_;
    Colour back_ = 0xC0C0C0;
    Colour fore_ = 0;
};

} // namespace ui
