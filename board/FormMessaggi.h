// The yes/no message dialog: asks the question in Messaggio and leaves the
// answer in Risposta (1 yes, 2 no); as it closes it puts back the window it
// was opened from, the registration screen or the board.
#pragma once

#include "board/ModelloDialogo.h"
#include "ui/ControlArray.h"
#include "ui/LightControls.h"

class FormMessaggi : public ModelloDialogo<FormMessaggi> {
public:
    FormMessaggi();
    void Form_Load() override;

    void cmdRisposta_Click(int Index);
    void cmdRisposta_MouseMove(int Index);
    void cmdRisposta_MouseDown(int Index);

    ui::Label LblMessaggio{this};
    // 1 yes, 2 no.
    ui::ControlArray<ui::Button> cmdRisposta;
};
