// The four-card quiz: a question, four city photos with their names, three
// of which fit the question; the player clicks those three while the prize
// steps down from 20 euro to 1 cent, one step every 4 seconds.
#pragma once

#include "stops/FinestraProva.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/LightControls.h"
#include "ui/Timer.h"

class FormCarte4Items : public FinestraProva<FormCarte4Items> {
public:
    FormCarte4Items();
    void Form_Load() override;

    void RitagliaForm();
    void cmdRisposta_Click(int Index);
    void Timer1_Timer();

    ui::Label LblDomanda{this};
    ui::ControlArray<ui::Image> ImgCitta;
    // 0 is "non lo so", 1 to 4 the city names across the photos.
    ui::ControlArray<ui::Button> cmdRisposta;
    ui::PictureBox PicBonus{this};
    ui::Label LblInfo{this};
    ui::Timer Timer1{this, 1000};

    // Seconds since the window became active, right cards clicked so far,
    // and the card (1 to 4) that does not fit.
    int ContaScatti = 0;
    int Trovate = 0;
    int CartaIntrusa = 0;

protected:
    void AvviaProva() override;
};
