// Pointer feedback and the answer buttons' pulse.
#include "board/Puntatore.h"

namespace puntatore {

void sopra(ui::Button& b, bool prendeFuoco)
{
    b.setMouseIcon(Mano);
    if (prendeFuoco)
        b.setFocus();
}

void premuto(ui::Button& b)
{
    b.setMouseIcon(Presa);
}

void installa(ui::Button& b, bool prendeFuoco)
{
    b.onMouseMove = [&b, prendeFuoco](int, int, int, int) { sopra(b, prendeFuoco); };
    b.onMouseDown = [&b](int, int, int, int) { premuto(b); };
}

void pulsa(ui::Button& b, int sinistra, int alto, int lato, int latoGrande)
{
    if (b.width() == latoGrande) {
        b.move(sinistra, alto, lato, lato);
    } else {
        const int margine = (latoGrande - lato) / 2;
        b.move(sinistra - margine, alto - margine, latoGrande, latoGrande);
    }
}

} // namespace puntatore
