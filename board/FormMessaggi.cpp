// The yes/no message dialog.
#include "board/FormMessaggi.h"

#include "board/Puntatore.h"
#include "board/Splash.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"

#include <memory>

FormMessaggi::FormMessaggi() : ModelloDialogo(167, QRect(5, 5, 345, 63), 0xFF0000)
{
    LblMessaggio.move(5, 72, 345, 89);
    LblMessaggio.setBackColor(0xFFFFFF);
    LblMessaggio.setForeColor(0x000000);
    LblMessaggio.setFont(ui::designFont(QStringLiteral("Verdana"), 14.25));
    LblMessaggio.setAlignment(ui::Align::Centre);
    LblMessaggio.setWordWrap(true);

    const struct {
        int index;
        int left;
    } pulsanti[] = {{1, 292}, {2, 233}};
    for (const auto& p : pulsanti) {
        ui::Button& b = cmdRisposta.add(p.index, std::make_unique<ui::Button>(this));
        b.move(p.left, 101, 54, 54);
        b.setBackColor(0xC0FFC0);
        b.setPicture(ui::designPicture(QStringLiteral("FormMessaggi/cmdRisposta%1").arg(p.index)));
        const int i = p.index;
        b.onClick = [this, i] { cmdRisposta_Click(i); };
        b.onMouseMove = [this, i](int, int, int, int) { cmdRisposta_MouseMove(i); };
        b.onMouseDown = [this, i](int, int, int, int) { cmdRisposta_MouseDown(i); };
    }
}

void FormMessaggi::Form_Load()
{
    DisegnaBordo();
    PreparaLogo();
    TimerTitolo.start();
    LblMessaggio.setCaption(mod_Messaggi::Messaggio);
    mod_Quabel::Suona(QStringLiteral("122"));
    refresh();
}

void FormMessaggi::cmdRisposta_Click(int Index)
{
    TimerTitolo.stop();
    mod_Quabel::Suona(QStringLiteral("102"));
    mod_Messaggi::Risposta = Index;
    if (mod_Quabel::DaSplash) {
        // The flag is set here too; the board's first activation clears it.
        mod_Quabel::SaltaAttivazione = true;
        mod_Quabel::DaSplash = false;
        unload();
        Splash::get().Riprendi();
    } else {
        dialogo::ChiusuraComune(*this);
    }
}

void FormMessaggi::cmdRisposta_MouseMove(int Index)
{
    puntatore::sopra(cmdRisposta[Index]);
}

void FormMessaggi::cmdRisposta_MouseDown(int Index)
{
    puntatore::premuto(cmdRisposta[Index]);
}
