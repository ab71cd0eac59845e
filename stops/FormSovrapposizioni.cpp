// The occupied-square choice.
#include "stops/FormSovrapposizioni.h"

#include "board/Puntatore.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Events.h"

#include <memory>

FormSovrapposizioni::FormSovrapposizioni() : ModelloDialogo(201, QRect(5, 4, 345, 64), 0x0000FF)
{
    LblMessaggio.move(5, 68, 346, 128);
    LblMessaggio.setBackColor(0xFFFFFF);
    LblMessaggio.setForeColor(0x000000);
    LblMessaggio.setFont(ui::designFont(QStringLiteral("Verdana"), 14.25));
    LblMessaggio.setAlignment(ui::Align::Centre);
    LblMessaggio.setWordWrap(true);
    // With a handler the panel takes the presses on it and on the option
    // captions, so they do not drag the window.
    LblMessaggio.onMouseMove = [this](int, int, int, int) { LblMessaggio_MouseMove(); };

    const QFont opzione = ui::designFont(QStringLiteral("Verdana"), 9.75);
    Label2.move(72, 136, 101, 53);
    Label3.move(232, 136, 109, 53);
    for (ui::Label* l : {&Label2, &Label3}) {
        l->setTransparent(true);
        l->setForeColor(0x000000);
        l->setFont(opzione);
        l->setAlignment(ui::Align::Left);
        l->setWordWrap(true);
    }

    const struct {
        int index;
        int left;
        ui::Colour back;
    } pulsanti[] = {{1, 16, 0xC0FFC0}, {2, 176, 0xFFFFFF}};
    for (const auto& p : pulsanti) {
        ui::Button& b = cmdRisposta.add(p.index, std::make_unique<ui::Button>(this));
        b.move(p.left, 131, 54, 54);
        b.setBackColor(p.back);
        const int i = p.index;
        b.onClick = [this, i] { cmdRisposta_Click(i); };
        b.onMouseMove = [this, i](int, int, int, int) { cmdRisposta_MouseMove(i); };
        b.onMouseDown = [this, i](int, int, int, int) { cmdRisposta_MouseDown(i); };
    }

    onMouseDown = [this](int button, int, int, int) { Form_MouseDown(button); };
    onMouseMove = [this](int, int, int, int) { Form_MouseMove(); };
    PicCornice.onMouseDown = [this](int button, int, int, int) { PicCornice_MouseDown(button); };
    PicCornice.onMouseMove = [this](int, int, int, int) { PicCornice_MouseMove(); };
}

void FormSovrapposizioni::Form_Load()
{
    // The window and its strip in the mover's colour, the strip's blank copy
    // too, so the colour stays while the logo scrolls.
    const ui::Colour c = ui::colourFromText(mod_Messaggi::ColoreGiocatore.value_or(QString()));
    setBackColor(c);
    PicCornice.setBackColor(c);
    PicBackUpTitolo.setBackColor(c);
    DisegnaBordo();
    PreparaLogo();
    const QImage ritratto = ui::loadResBitmap(mod_Quabel::Ritratto[mod_Quabel::GiocatoreDiTurno]);
    cmdRisposta[1].setPicture(ritratto);
    cmdRisposta[2].setPicture(ritratto);
    LblMessaggio.setCaption(mod_Messaggi::Messaggio);
    refresh();
    mod_Quabel::Suona(QStringLiteral("122"));
    TimerTitolo.start();
}

void FormSovrapposizioni::cmdRisposta_Click(int Index)
{
    TimerTitolo.stop();
    mod_Messaggi::Risposta = Index;
    dialogo::ChiusuraComune(*this);
}

void FormSovrapposizioni::cmdRisposta_MouseMove(int Index)
{
    puntatore::sopra(cmdRisposta[Index]);
}

void FormSovrapposizioni::cmdRisposta_MouseDown(int Index)
{
    puntatore::premuto(cmdRisposta[Index]);
}

void FormSovrapposizioni::trascina(int button)
{
    if (button == ui::LeftButton)
        beginDrag();
}

void FormSovrapposizioni::Form_MouseDown(int Button)
{
    trascina(Button);
}

void FormSovrapposizioni::PicCornice_MouseDown(int Button)
{
    trascina(Button);
}

void FormSovrapposizioni::Form_MouseMove()
{
    setCursor(Qt::SizeAllCursor);
}

void FormSovrapposizioni::PicCornice_MouseMove()
{
    setCursor(Qt::SizeAllCursor);
}

void FormSovrapposizioni::LblMessaggio_MouseMove()
{
    unsetCursor();
}
