// The four-card quiz.
#include "stops/FormCarte4Items.h"

#include "board/FormQuabel.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/Carte.h"
#include "ui/Resources.h"

#include <memory>

using namespace mod_Quabel;
using namespace mod_Messaggi;

namespace {

struct Posto {
    int x, y;
};
// The photos, and the name buttons lying across their lower edges.
constexpr Posto PostiFoto[] = {{32, 64}, {256, 64}, {32, 232}, {256, 232}};
constexpr Posto PostiNomi[] = {{56, 192}, {280, 192}, {56, 368}, {280, 368}};

} // namespace

FormCarte4Items::FormCarte4Items() : FinestraProva(480, 532)
{
    setBackColor(0xFFFFFF);

    LblDomanda.move(32, 16, 408, 48);
    LblDomanda.setBackColor(0xFFFFFF);
    LblDomanda.setForeColor(0x000000);
    LblDomanda.setFont(ui::designFont(QStringLiteral("Verdana"), 12));
    LblDomanda.setAlignment(ui::Align::Centre);
    LblDomanda.setWordWrap(true);

    for (int i = 1; i <= 4; ++i) {
        ui::Image& img = ImgCitta.add(i, std::make_unique<ui::Image>(this));
        img.setStretch(true);
        img.move(PostiFoto[i - 1].x, PostiFoto[i - 1].y, 192, 144);
    }

    ui::Button& nonLoSo = cmdRisposta.add(0, std::make_unique<ui::Button>(this));
    nonLoSo.move(392, 408, prova::BottonePiccolo.width(), prova::BottonePiccolo.height());
    prova::preparaRinuncia(nonLoSo, QStringLiteral("non lo so"), true);
    for (int i = 1; i <= 4; ++i) {
        ui::Button& nome = cmdRisposta.add(i, std::make_unique<ui::Button>(this));
        nome.move(PostiNomi[i - 1].x, PostiNomi[i - 1].y, 142, 30);
        prova::preparaBottone(nome, QString(), 12, true);
    }
    for (int i = 0; i <= 4; ++i)
        cmdRisposta[i].onClick = [this, i] { cmdRisposta_Click(i); };

    PicBonus.move(47, 406, 148, 80);
    PicBonus.setBackColor(0xFFFFFF);
    PicBonus.setBorder(true);
    PicBonus.setAutoSize(true);

    prova::preparaRigaPenalita(LblInfo, QRect(232, 496, 16, 13), 0x0000FF,
                               ui::designFont(QStringLiteral("Verdana"), 8.25, true));

    Timer1.onTimer = [this] { Timer1_Timer(); };
    usaOrologio(Timer1);
}

void FormCarte4Items::Form_Load()
{
    const std::optional<carte::Domanda4> d = carte::domanda4(DomandaCarte4Items);
    if (!d) {
        Guasto(QStringLiteral("La domanda %1 delle quattro carte è incompleta.").arg(DomandaCarte4Items));
    } else {
        FormQuabel& tabellone = FormQuabel::get();
        for (int i = 1; i <= 4; ++i) {
            const int s = d->caselle[i - 1];
            ImgCitta[i].setPicture(CaricaFoto(400 + s));
            cmdRisposta[i].setCaption(tabellone.Label1[s].caption());
        }
        CartaIntrusa = d->intrusa;
        LblDomanda.setCaption(d->domanda);
    }
    prova::ritrattoDelGiocatore(cmdRisposta[0]);
    LblInfo.setCaption(Messaggio);
    prova::mostraPrimoGradino(PicBonus, prova::scalaCarte4Items());
    refresh();
    RitagliaForm();
}

void FormCarte4Items::RitagliaForm()
{
    // The black rim shows as a shadow along the right and bottom sides.
    carte::ritaglia(*this, {-2, -2, 470, 522}, {-2, -2, 475, 527},
                    ui::colourFromText(Colore[GiocatoreDiTurno]));
}

void FormCarte4Items::AvviaProva()
{
    ContaScatti = 0;
    Trovate = 0;
}

void FormCarte4Items::cmdRisposta_Click(int Index)
{
    Suona(QStringLiteral("102"));
    if (Index == 0) {
        Risposta = EsitoRinuncia;
        Uscita();
        return;
    }
    if (Index == CartaIntrusa) {
        Risposta = EsitoSbagliato;
        Uscita();
        return;
    }
    // A right card counts once: its name goes, its photo stays.
    ++Trovate;
    cmdRisposta[Index].hide();
    if (Trovate == 3) {
        refresh();
        Risposta = EsitoGiusto;
        SuonaEAttendi(QStringLiteral("106"));
        Uscita();
    }
}

void FormCarte4Items::Timer1_Timer()
{
    if (prova::avanzaPremio(PicBonus, prova::scalaCarte4Items(), ++ContaScatti)) {
        Risposta = EsitoRinuncia;
        Uscita();
    }
}
