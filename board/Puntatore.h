// The pointer convention of the clickable controls: the pointing hand while
// the mouse moves over one (some also take the keyboard focus), the closed
// hand while it is pressed; and the pulse of the answer buttons.
#pragma once

#include "ui/Controls.h"

namespace puntatore {

inline constexpr int Mano = 101;
inline constexpr int Presa = 102;

// The mouse-move feedback.
void sopra(ui::Button& b, bool prendeFuoco = true);
// The mouse-down feedback.
void premuto(ui::Button& b);
// Both, as the button's mouse handlers.
void installa(ui::Button& b, bool prendeFuoco);

// One tick of a pulsing button: from its small square (left, top, side) to
// the large one of side `latoGrande` with the same centre, and back.
void pulsa(ui::Button& b, int sinistra, int alto, int lato, int latoGrande);
// The same for a button of any shape: from the rectangle `piccolo` to the
// size `grande` around the same centre (an odd difference puts the extra
// pixel right and below), and back.
void pulsa(ui::Button& b, const QRect& piccolo, const QSize& grande);

} // namespace puntatore
