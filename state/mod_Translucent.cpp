// Tinted snapshot of the screen under a window.
#include "state/mod_Translucent.h"

#include "ui/Blit.h"
#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Program.h"

#include <QPixmap>

namespace mod_Translucent {

namespace {

// Runs one step; a failure is skipped, but the program's end goes through.
template <class Step>
void ignoraErrori(Step&& step)
{
    try {
        step();
    } catch (const ui::ProgramEnding&) {
        throw;
    } catch (...) {
    }
}

} // namespace

void RendiTraslucido(ui::Form& finestra, ui::Colour tinta)
{
    const QRect area(finestra.left(), finestra.top(), finestra.width(), finestra.height());
    // Everything the screen shows at the window's place, the window itself
    // included: the board becomes a still of itself.
    QImage sotto;
    ignoraErrori([&] { sotto = ui::screen().grab(area).toImage(); });
    ignoraErrori([&] {
        ui::bitBlt(finestra.canvas(), 0, 0, area.width(), area.height(), sotto, 0, 0,
                   ui::Rop::SrcCopy);
    });
    ignoraErrori([&] { finestra.setPicture(finestra.canvas().copy()); });
    ignoraErrori([&] { finestra.show(); });
    ignoraErrori([&] {
        finestra.setDrawMode(ui::DrawMode::MaskPen);
        finestra.setForeColor(tinta);
        ui::maskFill(finestra.canvas(), QRect(0, 0, area.width(), area.height()), tinta);
        finestra.canvasChanged();
    });
}

} // namespace mod_Translucent
