// Paints into a window the screen that lies under it, so its animations
// play over what was there.
#pragma once

namespace ui {
class Form;
}

namespace mod_FormTrasparente {

// Copies what lies under the window into its persistent drawing surface at
// (0, 0). Call it before the window paints anything of its own.
void RendiTrasparente(ui::Form& finestra);

} // namespace mod_FormTrasparente
