// Rules of a move that need no window.
#include "board/Mossa.h"

#include "state/mod_Messaggi.h"
#include "ui/Resources.h"

namespace Mossa {

using namespace mod_Messaggi;

int estraiProva(int estratto, bool provaFinale)
{
    return provaFinale ? int(mod_Quabel::TipoPuzzle) : estratto;
}

Esito esitoProva(int r, int risposta, int rispostaEsatta, bool provaFinale)
{
    switch (r) {
    case 0: // ordering test
    case 5: // four-card quiz
    case 6:
        if (risposta == EsitoGiusto)
            return Esito::Premio;
        if (risposta == EsitoSbagliato)
            return Esito::Perdita;
        if (risposta == EsitoRinuncia)
            return Esito::Rinuncia;
        return Esito::FineNormale;
    case 1: // puzzle, the final one when the flag is set
        if (risposta == EsitoGiusto)
            return Esito::PremioSenzaPausa;
        if (risposta == EsitoSbagliato)
            return Esito::PerditaFinale;
        if (risposta == EsitoRinuncia)
            return provaFinale ? Esito::PerditaFinaleERinuncia : Esito::Rinuncia;
        return Esito::FineNormale;
    case 3: // map tests: the bonus sets the prize
    case 4:
        if (risposta == EsitoGiusto)
            return Esito::BonusEPremio;
        if (risposta == EsitoSbagliato)
            return Esito::Perdita;
        if (risposta == EsitoRinuncia)
            return Esito::Rinuncia;
        return Esito::FineNormale;
    case 7: // true/false quiz: the button pressed, judged here
    case 8:
        if (risposta == RispostaNonLoSo)
            return Esito::Rinuncia;
        return risposta == rispostaEsatta ? Esito::PremioVeroFalso : Esito::Perdita;
    default: // the newspaper always ends normally
        return Esito::FineNormale;
    }
}

int aperturaPenalita(int r)
{
    return r <= 2 ? 510 : 502;
}

QString rigaPenalita(int apertura, int totaleDadi, const QString& citta)
{
    QString riga = ui::loadResString(apertura) + QString::number(totaleDadi);
    // Before "A" the connector is "ad"; the amount keeps its "euro".
    if (citta.startsWith(QLatin1Char('A')))
        riga += ui::loadResString(505) + ui::loadResString(507);
    else
        riga += ui::loadResString(503);
    return riga + citta;
}

bool vuoleAd(const QString& citta)
{
    if (citta.isEmpty())
        return false;
    const QChar c = citta.front();
    return c == QLatin1Char('A') || c == QLatin1Char('O') || c == QLatin1Char('I');
}

QString rigaStato(const QString& nome, const QString& citta)
{
    return nome + (vuoleAd(citta) ? QStringLiteral(" è ad ") : QStringLiteral(" è a ")) + citta;
}

QString avvisoSorpresa(const QString& nome, const QString& citta)
{
    return nome + QStringLiteral(",\r\n")
           + (vuoleAd(citta) ? QStringLiteral("c'è una sorpresa per te ad ")
                             : QStringLiteral("c'è una sorpresa per te a "))
           + citta;
}

QString domandaSovrapposizione(const QString& citta)
{
    return citta + QStringLiteral(" è già occupata.\r\nCosa vuoi fare?");
}

QString opzionePago(const QString& cittaSeguente)
{
    return QStringLiteral("Pago 5 euro e vado a ") + cittaSeguente;
}

QString opzioneTorno(const QString& cittaPrecedente)
{
    return QStringLiteral("Non pago niente e torno a ") + cittaPrecedente;
}

int prossimoGiocatore(int giocatore)
{
    return giocatore + 1 > 2 ? 1 : giocatore + 1;
}

ColoriGruzzolo coloriGruzzolo(Money g1, Money g2)
{
    constexpr ui::Colour giallo = 0xFFFF, verde = 0xFF00, rosso = 0xFF;
    if (g1 == g2)
        return {giallo, giallo};
    return g1 > g2 ? ColoriGruzzolo{verde, rosso} : ColoriGruzzolo{rosso, verde};
}

std::vector<Money> conteggio(Money da, Money a)
{
    std::vector<Money> passi;
    for (Money v = da; v <= a; v += Money::fromCents(1))
        passi.push_back(v);
    if (passi.empty() || passi.back() != a)
        passi.push_back(a);
    return passi;
}

} // namespace Mossa
