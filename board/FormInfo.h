// The information page, laid out like a newspaper's front page. Opened from
// the registration screen (DaSplash) it explains the path and how to
// register; opened from the board (InfoDaTabellone) it tells where the
// players stand and how to roll.
#pragma once

#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LightControls.h"
#include "ui/Timer.h"

#include <QDateTime>
#include <QLocale>

#include <initializer_list>

class FormInfo : public ui::FormOf<FormInfo> {
public:
    FormInfo();
    void Form_Load() override;

    // The one-line date and time: "Lunedì, 6 maggio 2024. Sono le 09,05."
    static QString rigaDataOra(const QDateTime& quando, const QLocale& lingua);

    // Painted in this order: the frame Shape1 lies over everything.
    ui::ControlArray<ui::Label> PrBar{etichette(this, {0})};
    ui::Label Label2{this};
    ui::Label Label1{this};
    // 4 the date line, 0 the title, 1 and 2 the columns.
    ui::ControlArray<ui::Label> lblGiornale{giornale(this)};
    ui::Line Line1{this};
    ui::Shape Shape1{this};
    ui::Button cmdRisposta{this};
    ui::Timer Timer1{this, 400};

private:
    static ui::ControlArray<ui::Label> etichette(ui::Surface* pagina, std::initializer_list<int> indici);
    static ui::ControlArray<ui::Label> giornale(ui::Surface* pagina);
    void Timer1_Timer();
    void cmdRisposta_Click();
};
