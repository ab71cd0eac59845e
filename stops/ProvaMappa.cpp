// The map tests' shared design and load.
#include "stops/ProvaMappa.h"

#include "board/Caselle.h"
#include "board/ModelloDialogo.h"
#include "ui/Resources.h"

#include <algorithm>
#include <span>

namespace provaMappa {

namespace {

bool tra(int i, std::span<const int> elenco)
{
    return std::ranges::find(elenco, i) != elenco.end();
}

} // namespace

Bottone bottone(Tipo tipo, int i)
{
    const Caselle::Casella& c = Caselle::casella(i);
    QPoint posto(c.x, c.y);
    // Where the board's square would cover the city badly on this map.
    if (i == 26)
        posto = {152, 344};
    else if (i == 44)
        posto = {368, 112};
    else if (i == 85)
        posto = {580, 468};
    else if (i == 13 && tipo == Tipo::Capitali)
        posto = {288, 388};
    return {posto, !tra(i, Nascosti), stellata(i), tra(i, Rossi) ? SfondoRosso : SfondoBlu};
}

bool stellata(int i)
{
    // Reykyavik has the star here, though it stays hidden.
    return Caselle::casella(i).stella || i == 36;
}

QString rigaCitta(const QString& nome, const QString& citta)
{
    return nome + QStringLiteral(", clicca la città di ") + citta;
}

QString rigaCapitale(const QString& nome, const QString& frase)
{
    return nome + QStringLiteral(", clicca la capitale ") + frase;
}

DomandaCapitale domandaCapitale(const QString& testo)
{
    return {testo.left(std::max<qsizetype>(testo.size() - 3, 0)), testo.right(2).toInt()};
}

void costruisci(const Controlli& c, Tipo tipo)
{
    c.finestra.setPicture(ui::designPicture(QStringLiteral("FormProvaCitta/mappa")));

    for (int i = 0; i < NumeroBottoni; ++i) {
        const Bottone b = bottone(tipo, i);
        ui::Button& citta = c.cmdcitta[i];
        citta.move(b.posto.x(), b.posto.y(), LatoBottone, LatoBottone);
        citta.setBackColor(b.sfondo);
        // The buttons change only the pointer: no focus, no focus mark.
        citta.setFocusPolicy(Qt::NoFocus);
        citta.setVisible(b.visibile);
    }

    c.cmdExit.move(PostoRinuncia.x(), PostoRinuncia.y(), prova::BottonePiccolo.width(),
                   prova::BottonePiccolo.height());
    prova::preparaRinuncia(c.cmdExit, QStringLiteral("ci rinuncio"), false);
    c.cmdExit.raise();

    c.Linea.move(DesignLinea.x(), DesignLinea.y(), DesignLinea.width(), DesignLinea.height());
    c.Linea.setBackColor(VerdeLinea);

    const ui::Colour bianco = 0xFFFFFF;
    prova::preparaRigaPenalita(c.LblDomanda, DesignDomanda, bianco,
                               ui::designFont(QStringLiteral("Verdana"), 12));
    prova::preparaRigaPenalita(c.LblInfo, DesignInfo, bianco,
                               ui::designFont(QStringLiteral("Verdana"), 9.75));
}

void carica(const Controlli& c, const QString& domanda)
{
    dialogo::NascondiEsciTabellone();
    const QImage stella = ui::loadResBitmap(BitmapStella);
    for (int i = 0; i < NumeroBottoni; ++i)
        if (stellata(i))
            c.cmdcitta[i].setPicture(stella);
    c.LblDomanda.setCaption(domanda);
    c.LblInfo.setCaption(mod_Messaggi::Messaggio);
    prova::ritrattoDelGiocatore(c.cmdExit);
    c.finestra.refresh();
    mod_Quabel::Suona(QStringLiteral("105"));
}

} // namespace provaMappa
