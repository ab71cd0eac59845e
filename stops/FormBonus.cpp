// The bonus prize window.
#include "stops/FormBonus.h"

#include "board/ModelloDialogo.h"
#include "board/Puntatore.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/FormBanconote.h"
#include "stops/PremioBonus.h"
#include "ui/Blit.h"
#include "ui/Resources.h"
#include "ui/Services.h"

#include <array>
#include <memory>

using namespace mod_Quabel;

namespace {

constexpr int Banconota = 4;
// Both text lines end here.
constexpr int DestraTesti = 426;
constexpr int SpessoreFascia = 180;
constexpr int SpessoreBordo = 20;

} // namespace

FormBonus::FormBonus() : FormOf(640, 400)
{
    setCaption(QStringLiteral("FormBonus"));
    setBackColor(0xFF0000);

    // Made back to front: the note lies over the coins.
    const QRect posti[] = {
        QRect(424, 104, 100, 100), QRect(324, 64, 100, 100), QRect(224, 48, 100, 100),
        QRect(124, 120, 100, 100), QRect(232, 136, 140, 75),
    };
    for (int i = 0; i <= Banconota; ++i) {
        auto box = std::make_unique<ui::PictureBox>(this);
        box->move(posti[i].x(), posti[i].y(), posti[i].width(), posti[i].height());
        box->setBorder(i == Banconota);
        box->setAutoSize(true);
        PicBanconota.add(i, std::move(box));
    }

    cmdRisposta.move(440, 216, 54, 54);
    cmdRisposta.setBackColor(0xC0FFC0);
    cmdRisposta.setMouseIcon(puntatore::Mano);
    cmdRisposta.onClick = [this] { cmdRisposta_Click(); };
    puntatore::installa(cmdRisposta, false);

    FormBanconote::preparaRigheCassa(LblMessaggio, Label1, DestraTesti, 224);

    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void FormBonus::Form_Load()
{
    const int banconota = PremioBonus::banconota(ui::rnd());
    PicBanconota[Banconota].setPicture(ui::loadResBitmap(banconota));
    std::array<int, PremioBonus::NumeroMonete> monete{};
    for (int i = 0; i < PremioBonus::NumeroMonete; ++i) {
        monete[std::size_t(i)] = PremioBonus::moneta(ui::rnd());
        PicBanconota[i].setPicture(ui::loadResBitmap(monete[std::size_t(i)]));
    }
    Premio = PremioBonus::premio(banconota, monete);

    Suona(QStringLiteral("106"));
    mod_Messaggi::Messaggio = PremioBonus::messaggio(Premio);
    LblMessaggio.setCaption(mod_Messaggi::Messaggio);
    cmdRisposta.setPicture(ui::loadResBitmap(Ritratto[GiocatoreDiTurno]));

    // The player's colour over the lower part of the star.
    setForeColor(ui::colourFromText(Colore[GiocatoreDiTurno]));
    setDrawWidth(SpessoreFascia);
    line(24, 312, 624, 312);
    setDrawWidth(1);
    refresh();
    Timer1.start();
    RitagliaForm();
}

void FormBonus::RitagliaForm()
{
    const QPolygon stella = PremioBonus::stella();
    setShape(ui::polygonRegion(stella));
    // Half the rim falls outside the star, so about 10 pixels of it show.
    ui::drawPolygonRim(canvas(), stella, 0x0000FF, SpessoreBordo);
    canvasChanged();
    refresh();
}

void FormBonus::Timer1_Timer()
{
    puntatore::pulsa(cmdRisposta, 440, 216, 54, 58);
}

void FormBonus::cmdRisposta_Click()
{
    dialogo::ChiusuraComune(*this);
}
