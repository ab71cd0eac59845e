// The award dialog of the ceremony: the winner's title and six choices
// (trophy, 500 €, a 50 € gift to the other player, a special prize, the
// authors' congratulations, exit). A click leaves the choice in Risposta
// and hides the dialog; it stays loaded, so a choice taken stays hidden.
#pragma once

#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LightControls.h"

class FormPremiazione : public ui::FormOf<FormPremiazione> {
public:
    FormPremiazione();
    void Form_Load() override;

    void cmdRisposta_Click(int Index);
    void cmdRisposta_MouseMove(int Index);
    void cmdRisposta_MouseDown(int Index);

    ui::Label LblTitolo{this};
    // Choice i: its button and, to its right, its caption.
    ui::ControlArray<ui::Button> cmdRisposta;
    ui::ControlArray<ui::Label> lblPremiazione;
};
