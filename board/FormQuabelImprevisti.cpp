// The board's side of the newspaper: once the page has closed, the event's
// money and turn effects, the plane flight along the trail, and both money
// labels shown at their new amounts.
#include "board/FormQuabel.h"

#include "board/Caselle.h"
#include "board/Imprevisti.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"

using namespace mod_Quabel;

void FormQuabel::GestioneImprevisti()
{
    // The mover, taken once: the turn variable is lowered to 0 for player 1's
    // extra roll and must not be used to index anything after that.
    const int cur = GiocatoreDiTurno;
    if (cur != 1 && cur != 2)
        return;
    const int k = mod_Messaggi::NumeroImprevisto;

    const Imprevisti::Effetto e = Imprevisti::effetto(k, cur, Gruzzolo);
    Gruzzolo = e.gruzzoli;
    if (e.scambio)
        RicalcolaGruzzolo();
    if (e.tiraAncora) {
        Sorpresa = SorpresaTiraAncora;
        GiocatoreDiTurno = cur - 1;
    }
    if (e.volo)
        voloAereo(cur);

    // The tail: both labels jump to the final amounts.
    GruzzoloPrecedente[1] = Gruzzolo[1];
    GruzzoloPrecedente[2] = Gruzzolo[2];
    Suona(QStringLiteral("123"));
    mostraGruzzoli();
}

void FormQuabel::voloAereo(int cur)
{
    const int partenza = PosizionePrecedente[cur];
    const int arrivo = Posizione[cur];
    const auto sulPercorso = [](int i) { return i >= 0 && i < Caselle::NumeroCaselle; };
    if (!sulPercorso(partenza) || !sulPercorso(arrivo))
        return;

    placeSquare(partenza, false);
    blueSquare(partenza);
    for (const Imprevisti::PassoScia& passo : Imprevisti::sciaVolo(partenza, arrivo)) {
        ui::Line& l = trail(cur, passo.linea);
        l.setVisible(passo.visibile);
        refreshLight(l);
        Pausa();
    }
    RefreshPrBar();
    colourSquare(arrivo, ui::colourFromText(Colore[cur]));
    placeSquare(arrivo, true);
    refresh();
    PosizionePrecedente[cur] = arrivo;
}
