// The award dialog.
#include "board/FormPremiazione.h"

#include "board/FormQuabel.h"
#include "board/ModelloDialogo.h"
#include "board/Premiazione.h"
#include "board/Puntatore.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Resources.h"

#include <memory>

using namespace mod_Quabel;
using namespace mod_Messaggi;

namespace {

constexpr int Larghezza = 518;
constexpr int Altezza = 200;

struct Scelta {
    QRect pulsante;
    QRect didascalia;
    const char* testo;
};

const Scelta scelte[] = {
    {{16, 64, 54, 54}, {72, 64, 95, 53}, "Ritiri il trofeo di Quabel Drovelan"},
    {{16, 128, 54, 54}, {72, 128, 95, 50}, "Ritiri il premio di 500 €"},
    {{176, 64, 54, 54}, {232, 72, 96, 48}, "Regali 50 € a "},
    {{176, 128, 54, 54}, {232, 128, 98, 52}, "Ritiri il premio speciale"},
    {{336, 64, 54, 54}, {392, 64, 117, 52}, "Ricevi le congratulazioni degli autori"},
    {{336, 128, 54, 54}, {392, 136, 96, 37}, "Esci da QUABEL"},
};

} // namespace

FormPremiazione::FormPremiazione() : FormOf(Larghezza, Altezza)
{
    setBackColor(0x800000);
    setDrawWidth(3);

    LblTitolo.move(5, 8, 508, 49);
    LblTitolo.setFont(ui::designFont(QStringLiteral("Verdana"), 13.5, true));
    LblTitolo.setForeColor(0xFFFFFF);
    LblTitolo.setTransparent(true);
    LblTitolo.setAlignment(ui::Align::Centre);
    LblTitolo.setWordWrap(true);

    const QFont carattere = ui::designFont(QStringLiteral("Verdana"), 9.75, true);
    for (int i = 1; i <= 6; ++i) {
        const Scelta& s = scelte[i - 1];
        ui::Button& b = cmdRisposta.add(i, std::make_unique<ui::Button>(this));
        b.move(s.pulsante.x(), s.pulsante.y(), s.pulsante.width(), s.pulsante.height());
        b.setBackColor(i == 6 ? 0xC0FFC0 : 0xC0C0C0);
        b.onClick = [this, i] { cmdRisposta_Click(i); };
        b.onMouseMove = [this, i](int, int, int, int) { cmdRisposta_MouseMove(i); };
        b.onMouseDown = [this, i](int, int, int, int) { cmdRisposta_MouseDown(i); };

        ui::Label& l = lblPremiazione.add(i, std::make_unique<ui::Label>(this));
        l.move(s.didascalia.x(), s.didascalia.y(), s.didascalia.width(), s.didascalia.height());
        l.setFont(carattere);
        l.setForeColor(0xFFFFFF);
        l.setTransparent(true);
        l.setWordWrap(true);
        // The caption keeps its width and takes the lines it needs.
        l.setAutoSize(true);
        l.setCaption(QString::fromUtf8(s.testo));
    }
    cmdRisposta[6].setPicture(ui::designPicture(QStringLiteral("FormPremiazione/cmdRisposta6")));
}

void FormPremiazione::Form_Load()
{
    const FormQuabel& tabellone = FormQuabel::get();
    const QPoint posto = Premiazione::postoDialogo(QPoint(tabellone.left(), tabellone.top()),
                                                   tabellone.width(), width());
    moveTo(posto.x(), posto.y());

    const int vincitore = GiocatoreDiTurno == 1 ? 1 : 2;
    const int perdente = vincitore == 1 ? 2 : 1;
    lblPremiazione[3].setCaption(lblPremiazione[3].caption() + Nome[perdente]);
    LblTitolo.setCaption(Premiazione::titolo(Nome[vincitore]));
    const QImage ritratto = ui::loadResBitmap(Ritratto[vincitore]);
    for (int i = 1; i <= 5; ++i)
        cmdRisposta[i].setPicture(ritratto);

    dialogo::DisegnaBordoInRilievo(*this, width(), height());
    refresh();
    Suona(QStringLiteral("inno"));
}

void FormPremiazione::cmdRisposta_Click(int Index)
{
    Risposta = Index;
    if (Index < SceltaEsci) {
        cmdRisposta[Index].hide();
        lblPremiazione[Index].hide();
    }
    if (Index == SceltaPremioSpeciale) {
        cmdRisposta[Index].show();
        lblPremiazione[Index].setCaption(QStringLiteral("Scegli un altro premio"));
        lblPremiazione[Index].show();
    }
    // Every choice, exit included: the board's activation as the dialog
    // hides must not start a move in the middle of the ceremony.
    SaltaAttivazione = true;
    hide();
}

void FormPremiazione::cmdRisposta_MouseMove(int Index)
{
    puntatore::sopra(cmdRisposta[Index]);
}

void FormPremiazione::cmdRisposta_MouseDown(int Index)
{
    puntatore::premuto(cmdRisposta[Index]);
}
