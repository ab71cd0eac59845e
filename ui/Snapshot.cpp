// Snapshots of what lies under a window.
#include "ui/Snapshot.h"

#include "ui/Form.h"
#include "ui/Stage.h"

#include <QPainter>

namespace ui {

QImage screenUnder(const Form& form, const QRect& area)
{
    QImage img(area.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    for (Form* f : Stage::get().shown()) {
        if (f == &form)
            break;
        if (!f->isVisible())
            continue;
        const QRect g = f->geometry();
        if (!g.intersects(area))
            continue;
        p.save();
        if (!f->mask().isEmpty())
            p.setClipRegion(f->mask().translated(g.topLeft() - area.topLeft()));
        f->render(&p, g.topLeft() - area.topLeft(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
        p.restore();
    }
    return img;
}

} // namespace ui
