// The information page.
#include "board/FormInfo.h"

#include "board/FormQuabel.h"
#include "board/ModelloDialogo.h"
#include "board/Puntatore.h"
#include "board/Splash.h"
#include "state/mod_Quabel.h"
#include "ui/Resources.h"
#include "ui/Services.h"

namespace {

constexpr ui::Colour Blu = 0x800000;
constexpr ui::Colour Nero = 0x000000;
constexpr ui::Colour Bianco = 0xFFFFFF;

QFont times(double punti, bool grassetto = false)
{
    return ui::designFont(QStringLiteral("Times New Roman"), punti, grassetto);
}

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
    setBackColor(Bianco);
    setPicture(ui::designPicture(QStringLiteral("common/logo370x134")));

    ui::Label& marchio = PrBar[0];
    marchio.move(280, 2);
    marchio.setFont(times(9.75, true));
    marchio.setForeColor(Blu);
    marchio.setTransparent(true);
    marchio.setAutoSize(true);
    marchio.setCaption(QStringLiteral("Copia omaggio"));

    const QFont info = ui::designFont(QStringLiteral("Courier New"), 36, true);
    Label2.move(250, 108, 116, 54);
    Label2.setFont(info);
    Label2.setForeColor(Nero);
    Label2.setTransparent(true);
    Label2.setCaption(QStringLiteral("info"));
    Label1.move(248, 106);
    Label1.setFont(info);
    Label1.setForeColor(Blu);
    Label1.setTransparent(true);
    Label1.setAutoSize(true);
    Label1.setCaption(QStringLiteral("info"));

    ui::Label& data = lblGiornale[4];
    data.move(8, 136);
    data.setFont(times(9.75, true));
    data.setForeColor(Blu);
    data.setTransparent(true);
    data.setAutoSize(true);

    ui::Label& titolo = lblGiornale[0];
    titolo.move(0, 160, 377, 65);
    titolo.setFont(times(20.25, true));
    titolo.setForeColor(Nero);
    titolo.setTransparent(true);
    titolo.setBorder(true);
    titolo.setAlignment(ui::Align::Centre);
    titolo.setWordWrap(true);
    titolo.setCaption(QStringLiteral("UN VIAGGIO ALLA SCOPERTA DELL'EUROPA"));

    Line1.setPoints(184, 232, 184, 408);
    Line1.setColour(Nero);
    Line1.setWidth(1);

    // Three pixels taller than the second column, so that the last of the
    // start texts' ten lines shows whole above the page's frame.
    ui::Label& prima = lblGiornale[1];
    prima.move(8, 232, 169, 180);
    prima.setFont(times(12));
    prima.setForeColor(Nero);
    prima.setTransparent(true);
    prima.setWordWrap(true);
    ui::Label& seconda = lblGiornale[2];
    seconda.move(200, 232, 169, 177);
    seconda.setFont(times(12));
    seconda.setForeColor(Nero);
    seconda.setBackColor(Bianco);
    seconda.setWordWrap(true);

    Shape1.setKind(ui::ShapeKind::Rectangle);
    Shape1.move(-1, -1, 377, 417);
    Shape1.setBorderColor(Nero);
    Shape1.setBorderWidth(3);

    cmdRisposta.move(320, 360, 54, 54);
    cmdRisposta.setPicture(ui::designPicture(QStringLiteral("FormInfo/cmdRisposta")));
    cmdRisposta.onClick = [this] { cmdRisposta_Click(); };
    puntatore::installa(cmdRisposta, true);

    Timer1.onTimer = [this] { Timer1_Timer(); };
}

QString FormInfo::rigaDataOra(const QDateTime& quando, const QLocale& lingua)
{
    QString giorno = lingua.toString(quando.date(), QStringLiteral("dddd, d MMMM yyyy"));
    if (!giorno.isEmpty())
        giorno = giorno.left(1).toUpper() + giorno.mid(1);
    return giorno + QStringLiteral(". Sono le ") + lingua.toString(quando.time(), QStringLiteral("hh,mm"))
        + QStringLiteral(".");
}

void FormInfo::Form_Load()
{
    centreOnScreen();
    lblGiornale[4].setCaption(rigaDataOra(ui::clock().wallClock(), QLocale()));

    const int sw = width();
    const int sh = height();
    line(0, 0, 0, sh - 1, Nero);
    line(0, sh - 1, sw - 1, sh - 1, Nero);
    line(sw - 1, sh - 1, sw - 1, 0, Nero);
    line(sw - 1, 0, 0, 0, Nero);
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
    puntatore::pulsa(cmdRisposta, 318, 358, 54, 58);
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
