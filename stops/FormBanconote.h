// The dice-gain display: what the dice have just earned, in words and as
// euro notes and coins, with the player's colour band and portrait button.
// It returns no answer; as it closes it clears the dice from the board.
#pragma once

#include "board/ModelloDialogo.h"
#include "ui/LightControls.h"

class FormBanconote : public ModelloDialogo<FormBanconote> {
public:
    // The two right-aligned lines of a prize ("Vinci ...", "passa alla
    // cassa"), their right edge at x, the first line's top at y.
    static void preparaRigheCassa(ui::Label& messaggio, ui::Label& cassa, int x, int y);

    FormBanconote();
    void Form_Load() override;

    void Timer1_Timer();
    void cmdRisposta_Click();
    void cmdRisposta_MouseMove();
    void cmdRisposta_MouseDown();

    // Made in back-to-front order: PicBanconota1 lies in front.
    ui::PictureBox PicBanconota3{this};
    ui::PictureBox PicBanconota2{this};
    ui::PictureBox PicBanconota1{this};
    ui::Button cmdRisposta{this};
    ui::Label LblMessaggio{this};
    ui::Label Label1{this};
    // Pulses the portrait button.
    ui::Timer Timer1{this, 400};
};
