// Screen under a window, copied into the window.
#include "state/mod_FormTrasparente.h"

#include "ui/Blit.h"
#include "ui/Form.h"
#include "ui/Snapshot.h"

namespace mod_FormTrasparente {

void RendiTrasparente(ui::Form& finestra)
{
    const QRect area = finestra.geometry();
    const QImage sotto = ui::screenUnder(finestra, area);
    ui::bitBlt(finestra.canvas(), 0, 0, area.width(), area.height(), sotto, 0, 0,
               ui::Rop::SrcCopy);
    finestra.canvasChanged();
}

} // namespace mod_FormTrasparente
