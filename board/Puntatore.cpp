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
    pulsa(b, QRect(sinistra, alto, lato, lato), QSize(latoGrande, latoGrande));
}

void pulsa(ui::Button& b, const QRect& piccolo, const QSize& grande)
{
    if (b.size() == grande) {
        b.move(piccolo.x(), piccolo.y(), piccolo.width(), piccolo.height());
    } else {
        const int margineX = (grande.width() - piccolo.width()) / 2;
        const int margineY = (grande.height() - piccolo.height()) / 2;
        b.move(piccolo.x() - margineX, piccolo.y() - margineY, grande.width(), grande.height());
    }
}

} // namespace puntatore
