// The true/false card quiz.
#include "stops/FormCarte2Items.h"

#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/Carte.h"
#include "ui/Resources.h"
#include "ui/Services.h"

#include <memory>

using namespace mod_Quabel;
using namespace mod_Messaggi;

FormCarte2Items::FormCarte2Items() : FinestraProva(480, 532)
{
    setBackColor(0xFFFFFF);

    LblDomanda.move(16, 360, 441, 43);
    LblDomanda.setBackColor(0xFFFFFF);
    LblDomanda.setForeColor(0x000000);
    LblDomanda.setFont(ui::designFont(QStringLiteral("Verdana"), 12));
    LblDomanda.setAlignment(ui::Align::Centre);
    LblDomanda.setWordWrap(true);

    PicBonus.move(51, 409, 140, 75);
    PicBonus.setBackColor(0xFFFFFF);
    PicBonus.setBorder(true);
    PicBonus.setAutoSize(true);

    const struct {
        int index;
        int left;
        const char16_t* didascalia;
        double punti;
    } bottoni[] = {{1, 248, u"vero", 14.25}, {2, 320, u"falso", 14.25}, {0, 392, u"non lo so", 8.25}};
    for (const auto& b : bottoni) {
        ui::Button& bottone = cmdRisposta.add(b.index, std::make_unique<ui::Button>(this));
        bottone.move(b.left, 408, prova::BottonePiccolo.width(), prova::BottonePiccolo.height());
        prova::preparaBottone(bottone, QString::fromUtf16(b.didascalia), b.punti, true);
        const int i = b.index;
        bottone.onClick = [this, i] { cmdRisposta_Click(i); };
    }

    prova::preparaRigaPenalita(LblInfo, QRect(232, 496, 16, 13), 0x0000FF,
                               ui::designFont(QStringLiteral("Verdana"), 8.25, true));

    Timer1.onTimer = [this] { Timer1_Timer(); };
    usaOrologio(Timer1);
}

void FormCarte2Items::Form_Load()
{
    const int casella = CittaCarte2Items;
    const int blocco = carte::bloccoAffermazione(ui::rnd());
    // The photo, unscaled from the top-left corner.
    setPicture(CaricaFoto(400 + casella));
    const std::optional<carte::Affermazione> a =
        carte::affermazione(ui::loadResString(carte::idAffermazione(blocco, casella)));
    if (a) {
        RispostaEsatta = a->esatta;
        LblDomanda.setCaption(a->testo);
    } else {
        Guasto(QStringLiteral("L'affermazione %1 su questa città è incompleta.")
                   .arg(carte::idAffermazione(blocco, casella)));
    }
    LblInfo.setCaption(Messaggio);
    prova::mostraPrimoGradino(PicBonus, prova::scalaCarte2Items());
    const ui::Colour colore = ui::colourFromText(Colore[GiocatoreDiTurno]);
    for (int i = 0; i <= 2; ++i) {
        prova::ritrattoDelGiocatore(cmdRisposta[i]);
        cmdRisposta[i].setBackColor(colore);
    }
    refresh();
    RitagliaForm();
}

void FormCarte2Items::RitagliaForm()
{
    // The black rim shows as a thin strip inside the coloured one all round.
    carte::ritaglia(*this, {0, 0, 472, 524}, {-2, -2, 475, 527}, ui::colourFromText(Colore[GiocatoreDiTurno]));
}

void FormCarte2Items::AvviaProva()
{
    ContaScatti = 0;
}

void FormCarte2Items::cmdRisposta_Click(int Index)
{
    Suona(QStringLiteral("102"));
    Risposta = Index;
    Uscita();
}

void FormCarte2Items::Timer1_Timer()
{
    if (prova::avanzaPremio(PicBonus, prova::scalaCarte2Items(), ++ContaScatti)) {
        Risposta = RispostaNonLoSo;
        Uscita();
    }
}
