// The newspaper of unexpected events.
#include "stops/FormImprevisti.h"

#include "board/Caselle.h"
#include "board/FormQuabel.h"
#include "board/Imprevisti.h"
#include "board/ModelloDialogo.h"
#include "board/PaginaGiornale.h"
#include "board/Puntatore.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Resources.h"
#include "ui/Services.h"

using namespace mod_Quabel;

namespace {

constexpr ui::Colour Nero = 0x000000;
constexpr ui::Colour Rosso = 0x0000FF;
constexpr int PassoColonne = 10;
constexpr int IntervalloPulsazione = 400;

using paginaGiornale::times;

ui::ControlArray<ui::Label> giornale(ui::Surface* pagina)
{
    ui::ControlArray<ui::Label> a;
    for (int i : {3, 4, 0, 1, 2})
        a.add(i, std::make_unique<ui::Label>(pagina));
    return a;
}

// The caption of the board's name label of square i.
QString citta(int i)
{
    if (i < 0 || i >= Caselle::NumeroCaselle)
        return QString();
    if (FormQuabel::loaded() && FormQuabel::get().Label1.contains(i))
        return FormQuabel::get().Label1[i].caption();
    return Caselle::nome(i);
}

} // namespace

FormImprevisti::FormImprevisti() : FormOf(379, 419), lblGiornale(giornale(this))
{
    paginaGiornale::componi(*this, {Label1, Label2, lblGiornale[0], lblGiornale[1], lblGiornale[2], Line1, Shape1, cmdRisposta},
                      {QStringLiteral("news"), Rosso, 104, 168, InizioColonne, 177, 15.75});

    // Sized to its text about the centre of its design box.
    ui::Label& testata = lblGiornale[3];
    testata.move(146, 2, 223, 15);
    testata.setFont(times(9.75));
    testata.setForeColor(Nero);
    testata.setTransparent(true);
    testata.setAlignment(ui::Align::Centre);
    testata.setAutoSize(true);
    testata.setCaption(QStringLiteral("Giornale europeo indipendente. Costa 1 €."));

    ui::Label& data = lblGiornale[4];
    data.move(8, 130);
    data.setFont(times(9.75));
    data.setForeColor(Nero);
    data.setTransparent(true);
    data.setAutoSize(true);

    ImgAereo.setPicture(ui::designPicture(QStringLiteral("FormImprevisti/ImgAereo")));
    ImgAereo.move(280, 360, 32, 32);
    ImgAereo.hide();

    cmdRisposta.onClick = [this] { cmdRisposta_Click(); };
    puntatore::installa(cmdRisposta, true);

    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void FormImprevisti::Form_Load()
{
    centreOnScreen();
    const int cur = GiocatoreDiTurno == 2 ? 2 : 1;
    const int k = mod_Messaggi::NumeroImprevisto;

    paginaGiornale::filetto(*this);

    cmdRisposta.setPicture(ui::loadResBitmap(Ritratto[cur]));
    lblGiornale[0].setCaption(ui::loadResString(Imprevisti::idTitolo(k)).toUpper());

    Imprevisti::DatiPagina dati;
    dati.pezzo1 = ui::loadResString(Imprevisti::idPrimaColonna(k));
    dati.pezzo2 = ui::loadResString(Imprevisti::idSecondaColonna(k));
    dati.nomi = Nome;
    dati.cur = cur;
    dati.gruzzoli = Gruzzolo;

    if (Imprevisti::eSolidarieta(k))
        Gruzzolo = Imprevisti::solidarieta(Gruzzolo);

    if (Imprevisti::eVolo(k)) {
        ImgAereo.show();
        dati.direzione = Imprevisti::direzioneVolo(Posizione[cur], ui::rnd());
        Posizione[cur] = Imprevisti::arrivoVolo(Posizione[cur], Posizione[3 - cur], dati.direzione);
        dati.cittaVolo = citta(Posizione[cur]);
    }

    const Imprevisti::Colonne testi = Imprevisti::colonne(k, dati);
    lblGiornale[1].setCaption(testi.prima);
    lblGiornale[2].setCaption(testi.seconda);

    lblGiornale[4].setCaption(Imprevisti::rigaData(ui::clock().wallClock(), QLocale()));
    refresh();
    Timer1.start();
}

void FormImprevisti::Form_Activate()
{
    if (FormQuabel::loaded())
        dialogo::NascondiEsciTabellone();
}

void FormImprevisti::Timer1_Timer()
{
    ui::Label& prima = lblGiornale[1];
    if (prima.top() > FineColonne) {
        const int alto = prima.top() - PassoColonne;
        prima.move(prima.left(), alto);
        lblGiornale[2].move(lblGiornale[2].left(), alto);
        return;
    }
    Timer1.setInterval(IntervalloPulsazione);
    paginaGiornale::pulsaChiudi(cmdRisposta);
}

void FormImprevisti::cmdRisposta_Click()
{
    // A second click queued behind the first finds the page already closed.
    if (chiusa_)
        return;
    chiusa_ = true;
    Suona(QStringLiteral("105"));
    ImgAereo.hide();
    Timer1.stop();
    dialogo::ChiusuraComune(*this);
}
