// A drawable container: background colour, background picture, a persistent
// drawing surface that repaints itself, and the lightweight controls
// (labels, images, shapes, lines) painted on it beneath any child widgets.
#pragma once

#include "ui/Colour.h"
#include "ui/Events.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <vector>

namespace ui {

class LightControl;
class Form;

enum class DrawMode { CopyPen, MaskPen };
enum class BoxStyle { Line, Box, FilledBox };

class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent = nullptr);
    ~Surface() override;

    void setBackColor(Colour c);
    Colour backColor() const { return backColor_; }
    void setForeColor(Colour c) { foreColor_ = c; }
    Colour foreColor() const { return foreColor_; }

    // The background picture; with autoSize the surface takes its size (plus
    // its border, if it has one).
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    void setAutoSize(bool on) { autoSize_ = on; }

    // The border's width on each side: the drawing surface, the picture and
    // the lightweight controls lie inside it, and their coordinates start at
    // its inner corner. Child widgets are placed from the outer corner.
    int inset() const { return inset_; }

    // The persistent drawing surface ("Image"): what has been drawn so far.
    QImage& canvas();
    const QImage& canvas() const;
    // Clears the drawing surface to the background colour and picture.
    void cls();

    // Drawing in the current fore colour, pen width and draw mode.
    void setDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    int drawWidth() const { return drawWidth_; }
    void setDrawMode(DrawMode m) { drawMode_ = m; }
    DrawMode drawMode() const { return drawMode_; }
    void line(int x1, int y1, int x2, int y2, Colour c, BoxStyle style = BoxStyle::Line);
    void line(int x1, int y1, int x2, int y2, BoxStyle style = BoxStyle::Line)
    {
        line(x1, y1, x2, y2, foreColor_, style);
    }
    // Prints text at (currentX, currentY) and moves to the next line.
    void print(const QString& text);
    int currentX = 0;
    int currentY = 0;
    void setDrawFont(const QFont& f) { drawFont_ = f; }
    const QFont& drawFont() const { return drawFont_; }

    // Paints now, so the change reaches the screen even inside a pause.
    void refresh();
    // Marks the drawing surface changed (after drawing into canvas() directly).
    void canvasChanged() { update(); }

    void move(int left, int top) { QWidget::move(left, top); }
    void move(int left, int top, int width, int height);

    // Lightweight controls, in painting order.
    void addLight(LightControl* c);
    void removeLight(LightControl* c);
    void lightChanged(const QRect& area);

    // The window this surface belongs to.
    Form* form() const;

    // Mouse handlers of the surface itself (not of its lightweight controls).
    ClickHandler onClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void ensureCanvas();
    void setInset(int inset);

private:
    LightControl* lightAt(const QPoint& p) const;

    Colour backColor_ = 0x8000000F & 0xFFFFFF;
    Colour foreColor_ = 0;
    QImage picture_;
    QImage canvas_;
    bool autoSize_ = false;
    int inset_ = 0;
    int drawWidth_ = 1;
    DrawMode drawMode_ = DrawMode::CopyPen;
    QFont drawFont_;
    std::vector<LightControl*> lights_;
    LightControl* pressed_ = nullptr;
    LightControl* hovered_ = nullptr;
};

} // namespace ui
