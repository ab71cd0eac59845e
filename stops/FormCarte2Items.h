// The true/false card quiz: the photo of the city the mover has reached and
// a statement about it; the player answers "vero", "falso" or "non lo so"
// while the prize steps down from 10 euro to 1 cent. The window does not
// judge: it leaves the button pressed in Risposta and the expected answer in
// RispostaEsatta for the move engine.
#pragma once

#include "stops/FinestraProva.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/LightControls.h"
#include "ui/Timer.h"

class FormCarte2Items : public FinestraProva<FormCarte2Items> {
public:
    FormCarte2Items();
    void Form_Load() override;

    void RitagliaForm();
    void cmdRisposta_Click(int Index);
    void Timer1_Timer();

    ui::Label LblDomanda{this};
    ui::PictureBox PicBonus{this};
    // 0 "non lo so", 1 "vero", 2 "falso".
    ui::ControlArray<ui::Button> cmdRisposta;
    ui::Label LblInfo{this};
    ui::Timer Timer1{this, 1000};

    // Seconds since the window became active.
    int ContaScatti = 0;

protected:
    void AvviaProva() override;
};
