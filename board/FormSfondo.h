// The startup backdrop: dark grey over the whole screen, the play area
// framed in dark blue, the anthem, then the registration screen.
#pragma once

#include "ui/Form.h"
#include "ui/LightControls.h"

class FormSfondo : public ui::FormOf<FormSfondo> {
public:
    FormSfondo();
    void Form_Load() override;

    ui::Shape Shape1{this};
};
