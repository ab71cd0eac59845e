// The information page.
#include "board/FormInfo.h"

#include "board/FormQuabel.h"
#include "board/ModelloDialogo.h"
#include "board/PaginaGiornale.h"
#include "board/Puntatore.h"
#include "board/Splash.h"
#include "state/mod_Quabel.h"
#include "ui/Resources.h"
#include "ui/Services.h"

namespace {

constexpr ui::Colour Blu = 0x800000;

using paginaGiornale::times;

const QString Partenza = QStringLiteral(
    "Si parte da La Valletta (Malta) e si arriva a Bruxelles (Belgio), passando per 100 città europee.");

} // namespace

ui::ControlArray<ui::Label> FormInfo::etichette(ui::Surface* pagina, std::initializer_list<int> indici)
{
    ui::ControlArray<ui::Label> a;
    for (int i : indici)
        a.add(i, std::make_unique<ui::Label>(pagina));
    return a;
}

ui::ControlArray<ui::Label> FormInfo::giornale(ui::Surface* pagina)
{
    ui::ControlArray<ui::Label> a;
    a.add(4, std::make_unique<ui::Label>(pagina));
    a.add(0, std::make_unique<ui::Label>(pagina));
    a.add(1, std::make_unique<ui::Label>(pagina));
    a.add(2, std::make_unique<ui::Label>(pagina));
    return a;
}

FormInfo::FormInfo() : FormOf(379, 419)
{
    // Three pixels taller than the second column, so that the last of the
    // start texts' ten lines shows whole above the page's frame.
    paginaGiornale::componi(*this, {Label1, Label2, lblGiornale[0], lblGiornale[1], lblGiornale[2], Line1, Shape1, cmdRisposta},
                      {QStringLiteral("info"), Blu, 106, 160, 232, 180, 12});

    ui::Label& marchio = PrBar[0];
    marchio.move(280, 2);
    marchio.setFont(times(9.75, true));
    marchio.setForeColor(Blu);
    marchio.setTransparent(true);
    marchio.setAutoSize(true);
    marchio.setCaption(QStringLiteral("Copia omaggio"));

    ui::Label& data = lblGiornale[4];
    data.move(8, 136);
    data.setFont(times(9.75, true));
    data.setForeColor(Blu);
    data.setTransparent(true);
    data.setAutoSize(true);

    ui::Label& titolo = lblGiornale[0];
    titolo.setCaption(QStringLiteral("UN VIAGGIO ALLA SCOPERTA DELL'EUROPA"));

    cmdRisposta.setPicture(ui::designPicture(QStringLiteral("FormInfo/cmdRisposta")));
    cmdRisposta.onClick = [this] { cmdRisposta_Click(); };
    puntatore::installa(cmdRisposta, true);

    Timer1.onTimer = [this] { Timer1_Timer(); };
}

QString FormInfo::rigaDataOra(const QDateTime& quando, const QLocale& lingua)
{
    return paginaGiornale::rigaData(quando, lingua, QStringLiteral(". Sono le "));
}

void FormInfo::Form_Load()
{
    centreOnScreen();
    lblGiornale[4].setCaption(rigaDataOra(ui::clock().wallClock(), QLocale()));

    paginaGiornale::filetto(*this);
    refresh();

    if (mod_Quabel::DaSplash) {
        lblGiornale[1].setFont(times(12));
        lblGiornale[2].setFont(times(12));
        lblGiornale[1].setCaption(Partenza + QStringLiteral("\n")
                                  + QStringLiteral("Prima di iniziare il gioco, ogni giocatore scrive il suo "
                                                   "nome, sceglie il colore e il ritratto preferiti."));
        lblGiornale[2].setCaption(QStringLiteral("Si gioca in due.\n")
                                  + QStringLiteral("Il gioco finisce quando un giocatore arriva all'ultima città. "
                                                   "Non vince chi arriva primo, ma chi ha più euro!"));
    } else if (mod_Quabel::InfoDaTabellone) {
        mod_Quabel::Suona(QStringLiteral("117"));
        lblGiornale[1].setFont(times(12));
        lblGiornale[2].setFont(times(12));
        lblGiornale[1].setCaption(Partenza
                                  + QStringLiteral(" Ora i due giocatori sono alla partenza, a Malta.\n"
                                                   "Ogni giocatore ha in cassa 10 €."));
        lblGiornale[2].setCaption(QStringLiteral(
            "Per iniziare il gioco e per tirare il dado, un giocatore deve fare clic con il mouse sulla sua foto."));
    }
    Timer1.start();
}

void FormInfo::Timer1_Timer()
{
    paginaGiornale::pulsaChiudi(cmdRisposta);
}

void FormInfo::cmdRisposta_Click()
{
    if (!mod_Quabel::DaSplash) {
        mod_Quabel::Suona(QStringLiteral("119"));
        Timer1.stop();
        mod_Quabel::SaltaAttivazione = false;
        unload();
        dialogo::RestituisciAlTabellone();
        return;
    }
    Splash& registrazione = Splash::get();
    if (!registrazione.innoInCorso())
        mod_Quabel::Suona(QStringLiteral("119"));
    mod_Quabel::DaSplash = false;
    unload();
    registrazione.Riprendi();
}
