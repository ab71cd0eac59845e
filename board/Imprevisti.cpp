// The unexpected events' rules.
#include "board/Imprevisti.h"

#include "board/PaginaGiornale.h"

namespace Imprevisti {

namespace {

// Used only by solidarieta: the amount the richer player hands to the other.
constexpr Money Trasferimento = 5_euro;
// Squares a flight covers in arrivoVolo before the one-square step past the other player.
constexpr int PassoVolo = 6;

// One euro from every city of the country on the board.
constexpr std::array<FestaTurismo, 7> Feste{{
    {22, "Francia", 9},
    {23, "Spagna", 8},
    {24, "Regno Unito", 8},
    {25, "Germania", 9},
    {26, "Ucraina", 6},
    {27, "Polonia", 5},
    {28, "Italia", 7},
}};

// A share of an amount, through a double.
Money quota(Money m, int divisore)
{
    // The share is taken of the amount passed in, e.g. 40 euro with divisore 20 gives 2 euro, and
    // rounding is left to Money::fromDouble.
    return Money::fromDouble(m.toDouble() / divisore);
}

} // namespace

int piuRicco(const Gruzzoli& g)
{
    return g[1] > g[2] ? 1 : 2;
}

Gruzzoli solidarieta(const Gruzzoli& g)
{
    const int ricco = piuRicco(g);
    Gruzzoli r = g;
    r[ricco] -= Trasferimento;
    // piuRicco returns only 1 or 2, so 3 - ricco is always the other player: with 20 and 8 euro
    // the result is 15 and 13. No floor is applied, so a player can go below zero.
    r[3 - ricco] += Trasferimento;
    return r;
}

std::span<const FestaTurismo> festeTurismo()
{
    return Feste;
}

Effetto effetto(int k, int cur, const Gruzzoli& g)
{
    // The copy is edited through r while every case reads the untouched g, which is why event 4
    // swaps without a temporary and events 5 and 6 take their share of the money before the
    // change.
    Effetto e;
    e.gruzzoli = g;
    Gruzzoli& r = e.gruzzoli;
    // Guards every write to r[cur]: with any other mover those events pay nothing, though event 10
    // to 13 still sets tiraAncora.
    const bool moverValido = cur == 1 || cur == 2;
    switch (k) {
    case 0:
        r[1] += 5_euro;
        r[2] -= 5_euro;
        break;
    case 1:
        r[1] -= 5_euro;
        r[2] += 5_euro;
        break;
    case 2:
    case 3:
        // The average of both amounts, e.g. 13 and 8 euro become 10.50 each.
        r[1] = Money::fromDouble((g[1] + g[2]).toDouble() / 2);
        r[2] = r[1];
        break;
    case 4:
        r[1] = g[2];
        r[2] = g[1];
        e.scambio = true;
        break;
    case 5:
        for (int p = 1; p <= 2; ++p)
            r[p] += quota(g[p], 20);
        break;
    case 6:
        for (int p = 1; p <= 2; ++p)
            r[p] -= quota(g[p], 10);
        break;
    case 7:
        for (int p = 1; p <= 2; ++p)
            r[p] -= Money::fromCents(450);
        break;
    case 10:
    case 11:
    case 12:
    case 13:
        if (moverValido)
            r[cur] += 5_euro;
        e.tiraAncora = true;
        break;
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
        // Only the flag is set; the money stays as copied.
        e.volo = true;
        break;
    case 20:
        r[1] -= 10_euro;
        break;
    case 21:
        r[2] -= 10_euro;
        break;
    case 29:
        if (moverValido)
            r[cur] += 10_euro;
        break;
    case 30:
        for (int p = 1; p <= 2; ++p)
            r[p] -= 10_euro;
        break;
    default:
        // Reached by events 8, 9, 22 to 28 and any other k. Only a k found in Feste pays the
        // mover, e.g. k = 25 adds 9 euro; the rest leave the money unchanged.
        for (const FestaTurismo& f : Feste) {
            if (f.k == k && moverValido)
                r[cur] += Money::fromEuros(f.euro);
        }
        break;
    }
    return e;
}

Direzione direzioneVolo(int posizione, double estratto)
{
    // A draw below 0.5 truncates to 0 and goes back, e.g. 0.49 back and 0.5 forward.
    Direzione d = int(2 * estratto) == 0 ? Direzione::Indietro : Direzione::Avanti;
    // The two bounds override the draw and cannot both hold, so their order does not matter.
    if (posizione > 91)
        d = Direzione::Indietro;
    if (posizione < 8)
        d = Direzione::Avanti;
    return d;
}

int arrivoVolo(int posizione, int altro, Direzione direzione)
{
    const int verso = direzione == Direzione::Avanti ? 1 : -1;
    int q = posizione + verso * PassoVolo;
    // Only the sixth square is checked: from 40 with the other player on 46, forward lands on 47.
    if (q == altro)
        q += verso;
    return q;
}

std::vector<PassoScia> sciaVolo(int partenza, int arrivo)
{
    std::vector<PassoScia> passi;
    if (arrivo > partenza) {
        for (int i = partenza + 1; i <= arrivo; ++i)
            passi.push_back({i, true});
    } else {
        for (int i = partenza; i >= arrivo + 1; --i)
            passi.push_back({i, false});
    }
    return passi;
}

Colonne colonne(int k, const DatiPagina& d)
{
    const QString punto = QStringLiteral(".");
    const auto& n = d.nomi;
    // Any mover other than 1 or 2 falls back to player 1, so n[cur] stays inside the names.
    const int cur = d.cur == 1 || d.cur == 2 ? d.cur : 1;
    // Taken from the money given to the page, so on events 8 and 9 the names follow who was richer
    // before the transfer.
    const int ricco = piuRicco(d.gruzzoli);
    const int altro = 3 - ricco;
    switch (k) {
    case 0:
        return {d.pezzo1 + n[1] + punto, n[2] + d.pezzo2};
    case 1:
        return {d.pezzo1 + n[2] + punto, n[1] + d.pezzo2};
    case 2:
    case 3:
        return {n[ricco] + d.pezzo1, d.pezzo2 + n[altro] + punto};
    case 8:
    case 9:
        return {d.pezzo1, n[ricco] + d.pezzo2 + n[altro] + punto};
    case 10:
    case 11:
    case 12:
    case 13:
        return {n[cur] + d.pezzo1, d.pezzo2};
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19: {
        const QString verso = d.direzione == Direzione::Indietro ? QStringLiteral(" tornare a ")
                                                                 : QStringLiteral(" andare a ");
        return {d.pezzo1, n[cur] + d.pezzo2 + verso + d.cittaVolo + punto};
    }
    case 20:
        return {n[1] + d.pezzo1, d.pezzo2};
    case 21:
        return {n[2] + d.pezzo1, d.pezzo2};
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
        return {d.pezzo1, n[cur] + d.pezzo2};
    case 29:
        return {d.pezzo1, d.pezzo2 + n[cur] + punto};
    // Events without names, such as 4 to 7 and 30, use the pieces as stored.
    default:
        return {d.pezzo1, d.pezzo2};
    }
}

QString rigaData(const QDateTime& quando, const QLocale& lingua)
{
    return paginaGiornale::rigaData(quando, lingua, QStringLiteral("\r\nsono le "));
}

} // namespace Imprevisti
