// The bonus after a right answer in a map test: one euro note and four
// coins drawn at random, their sum as the prize, on a star-shaped window
// with a band in the player's colour. Its portrait button closes it.
#pragma once

#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LightControls.h"
#include "ui/Timer.h"

class FormBonus : public ui::FormOf<FormBonus> {
public:
    FormBonus();
    void Form_Load() override;

    // Cuts the window to the star and draws its red rim.
    void RitagliaForm();

    void Timer1_Timer();
    void cmdRisposta_Click();

    // Coins 0 to 3 on an arc, right to left; the note (4) in front of them.
    ui::ControlArray<ui::PictureBox> PicBanconota;
    ui::Button cmdRisposta{this};
    ui::Label LblMessaggio{this};
    ui::Label Label1{this};
    // Pulses the portrait button.
    ui::Timer Timer1{this, 400};
};
