// Turns a window into a tinted still picture of what lies under it.
#pragma once

#include "ui/Colour.h"

namespace ui {
class Form;
}

namespace mod_Translucent {

// Copies what the screen shows at the window's place (the window itself
// included) into it, makes the copy its background picture, shows the
// window (not modal) and ANDs every pixel of its drawing surface with the
// tint. A step that fails is skipped.
void RendiTraslucido(ui::Form& finestra, ui::Colour tinta);

} // namespace mod_Translucent
