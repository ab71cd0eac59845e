// The newspaper of unexpected events: a one-page daily paper bought for
// 1 euro, with the event's headline, two columns naming the players, the
// date and the time. The page itself moves the solidarity day's 5 euro and
// decides the plane ticket's flight; the board applies the rest once the
// page has closed.
#pragma once

#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LightControls.h"
#include "ui/Timer.h"

class FormImprevisti : public ui::FormOf<FormImprevisti> {
public:
    FormImprevisti();
    void Form_Load() override;
    void Form_Activate() override;

    void Timer1_Timer();
    void cmdRisposta_Click();

    // Painted in this order: the frame Shape1 and the plane lie over the
    // columns. 3 the masthead, 4 the date line, 0 the headline, 1 and 2
    // the columns.
    ui::ControlArray<ui::Label> lblGiornale;
    ui::Label Label2{this};
    ui::Label Label1{this};
    ui::Line Line1{this};
    ui::Shape Shape1{this};
    ui::Image ImgAereo{this};
    ui::Button cmdRisposta{this};
    // Scrolls the columns up, then pulses the close button.
    ui::Timer Timer1{this, 120};

    // Where the columns start and where they stop scrolling.
    static constexpr int InizioColonne = 400;
    static constexpr int FineColonne = 240;

private:
    bool chiusa_ = false;
};
