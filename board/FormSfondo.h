// The startup backdrop: dark grey over the whole screen, the play area
// framed in dark blue, the anthem, then the registration screen.
#pragma once

#include "ui/Form.h"
#include "ui/LightControls.h"

#include <QPoint>

// Top-left corner, in pixels, of the 800 x 600 play area centred on a screen
// of the given size (negative on a smaller screen).
QPoint angoloAreaDiGioco(int larghezzaSchermo, int altezzaSchermo);

class FormSfondo : public ui::FormOf<FormSfondo> {
public:
    FormSfondo();
    void Form_Load() override;

    ui::Shape Shape1{this};
};
