// The dice-gain display.
#include "stops/FormBanconote.h"

#include "board/FormQuabel.h"
#include "board/Puntatore.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/DisposizioneBanconote.h"

namespace {

// Both text lines end here.
constexpr int DestraTesti = 279;

} // namespace

FormBanconote::FormBanconote() : ModelloDialogo(237, QRect(5, 5, 345, 63), 0xFF0000)
{
    const struct {
        ui::PictureBox* box;
        QRect design;
    } scatole[] = {
        {&PicBanconota1, QRect(16, 85, 131, 67)},
        {&PicBanconota2, QRect(136, 64, 100, 100)},
        {&PicBanconota3, QRect(236, 64, 100, 100)},
    };
    for (const auto& s : scatole) {
        s.box->move(s.design.x(), s.design.y(), s.design.width(), s.design.height());
        s.box->setAutoSize(true);
    }

    cmdRisposta.move(293, 175, 54, 54);
    cmdRisposta.setBackColor(0xC0FFC0);
    cmdRisposta.onClick = [this] { cmdRisposta_Click(); };
    cmdRisposta.onMouseMove = [this](int, int, int, int) { cmdRisposta_MouseMove(); };
    cmdRisposta.onMouseDown = [this](int, int, int, int) { cmdRisposta_MouseDown(); };

    preparaRigheCassa(LblMessaggio, Label1, DestraTesti, 176);

    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void FormBanconote::preparaRigheCassa(ui::Label& messaggio, ui::Label& cassa, int x, int y)
{
    const QFont verdana = ui::designFont(QStringLiteral("Verdana"), 14.25);
    for (ui::Label* l : {&messaggio, &cassa}) {
        l->setTransparent(true);
        l->setForeColor(0x000000);
        l->setFont(verdana);
        l->setAlignment(ui::Align::Right);
        l->setAutoSize(true);
    }
    // Right-aligned and sized to their text, both keep their right edge.
    messaggio.move(x, y);
    cassa.move(x, y + 24);
    cassa.setCaption(QStringLiteral("passa alla cassa"));
}

void FormBanconote::Form_Load()
{
    using namespace mod_Quabel;
    Suona(QStringLiteral("112"));
    // The player's colour band under the texts and the portrait.
    setForeColor(ui::colourFromText(Colore[GiocatoreDiTurno]));
    setDrawWidth(62);
    line(0, 200, 352, 200);
    setDrawWidth(3);
    DisegnaBordo();
    cmdRisposta.setPicture(ui::loadResBitmap(Ritratto[GiocatoreDiTurno]));
    cmdRisposta.repaint();
    PicBanconota1.hide();
    PicBanconota2.hide();
    PicBanconota3.hide();
    TimerTitolo.start();
    LblMessaggio.setCaption(mod_Messaggi::Messaggio);

    ui::PictureBox* const scatole[] = {&PicBanconota1, &PicBanconota2, &PicBanconota3};
    const std::vector<DisposizioneBanconote::Posto> posti = DisposizioneBanconote::disposizione(TotaleDadi);
    for (std::size_t i = 0; i < posti.size() && i < std::size(scatole); ++i) {
        const DisposizioneBanconote::Posto& p = posti[i];
        ui::PictureBox& box = *scatole[i];
        box.setPicture(ui::loadResBitmap(p.bitmap));
        box.move(p.centrato ? DisposizioneBanconote::sinistraCentrata(box.width()) : p.left, p.top);
        box.show();
    }
    refresh();
    PreparaLogo();
    Timer1.start();
}

void FormBanconote::Timer1_Timer()
{
    puntatore::pulsa(cmdRisposta, 293, 175, 54, 58);
}

void FormBanconote::cmdRisposta_Click()
{
    TimerTitolo.stop();
    FormQuabel& tabellone = FormQuabel::get();
    tabellone.PicDado1.hide();
    tabellone.PicDadoOmbra1.hide();
    tabellone.PicDado2.hide();
    tabellone.PicDadoOmbra2.hide();
    dialogo::ChiusuraComune(*this);
}

void FormBanconote::cmdRisposta_MouseMove()
{
    puntatore::sopra(cmdRisposta);
}

void FormBanconote::cmdRisposta_MouseDown()
{
    puntatore::premuto(cmdRisposta);
}
