// The occupied-square choice: pay 5 euro and move one square on, or go back
// one square for free. Painted in the mover's colour and draggable by its
// margins and title strip; the board writes the two option captions and
// reads the choice from Risposta (1 pay and go on, 2 go back).
#pragma once

#include "board/ModelloDialogo.h"
#include "ui/ControlArray.h"
#include "ui/LightControls.h"

class FormSovrapposizioni : public ModelloDialogo<FormSovrapposizioni> {
public:
    FormSovrapposizioni();
    void Form_Load() override;

    void cmdRisposta_Click(int Index);
    void cmdRisposta_MouseMove(int Index);
    void cmdRisposta_MouseDown(int Index);
    void Form_MouseDown(int Button);
    void PicCornice_MouseDown(int Button);
    void Form_MouseMove();
    void PicCornice_MouseMove();
    void LblMessaggio_MouseMove();

    ui::Label LblMessaggio{this};
    // The option captions, written by the board; drawn over the message panel.
    ui::Label Label2{this};
    ui::Label Label3{this};
    // 1 pay and go on, 2 go back.
    ui::ControlArray<ui::Button> cmdRisposta;

private:
    void trascina(int button);
};
