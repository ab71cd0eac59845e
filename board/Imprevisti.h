// The rules of the newspaper's unexpected events that need no window: what
// each event does to the money and the turn, the tourism days' amounts,
// the solidarity transfer, the plane flight and its trail, the page's
// texts and its date line.
#pragma once

#include "state/Money.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <span>
#include <vector>

namespace Imprevisti {

// String ids of event k: the headline and the two column pieces.
constexpr int idTitolo(int k) { return 1000 + 3 * k; }
constexpr int idPrimaColonna(int k) { return 1001 + 3 * k; }
constexpr int idSecondaColonna(int k) { return 1002 + 3 * k; }

// Events 14 to 19: the free plane ticket.
constexpr bool eVolo(int k) { return k >= 14 && k <= 19; }
// Events 8 and 9: the solidarity day, whose 5 euro the page moves.
constexpr bool eSolidarieta(int k) { return k == 8 || k == 9; }

// Both players' money: [1] and [2]; element 0 is not used.
using Gruzzoli = std::array<Money, 3>;

// The richer player of events 2, 3, 8 and 9: player 1 only with strictly
// more money, so on equal money player 2.
int piuRicco(const Gruzzoli& g);

// The money after the solidarity transfer: the richer player gives 5 euro
// to the other, whatever either holds.
Gruzzoli solidarieta(const Gruzzoli& g);

// A tourism day: the event, the country counted and the euro it pays.
struct FestaTurismo {
    int k;
    const char* paese;   // as the board's city list names it
    int euro;
};
std::span<const FestaTurismo> festeTurismo();

// What the board applies once the page has closed.
struct Effetto {
    Gruzzoli gruzzoli;        // the money afterwards
    bool scambio = false;     // event 4: the money display counts the mover up
    bool tiraAncora = false;  // events 10 to 13: the mover rolls again
    bool volo = false;        // events 14 to 19: the flight is animated
};
// Event k for the mover cur (1 or 2) on the money g. Shares and the
// average go through a double and back to money at the nearest
// ten-thousandth, halves to even; everything else is exact. Events 8 and 9
// and unknown events change nothing here.
Effetto effetto(int k, int cur, const Gruzzoli& g);

// The flight: back (0) or forward (1), from the draw in [0, 1); always back
// beyond square 91, always forward before square 8.
enum class Direzione { Indietro, Avanti };
Direzione direzioneVolo(int posizione, double estratto);
// The square reached: six squares that way, seven when the sixth is the
// other player's.
int arrivoVolo(int posizione, int altro, Direzione direzione);

// One trail line of the flight, in the order the board changes them.
struct PassoScia {
    int linea;
    bool visibile;
    friend bool operator==(const PassoScia&, const PassoScia&) = default;
};
// Forward: lines P + 1 up to Q shown; back: lines P down to Q + 1 hidden.
std::vector<PassoScia> sciaVolo(int partenza, int arrivo);

// The page's two columns.
struct Colonne {
    QString prima;
    QString seconda;
};
// What the page needs to fill them: the two stored pieces, the names, the
// mover, the money before the page's transfer, and for a flight the city
// reached and the direction.
struct DatiPagina {
    QString pezzo1;
    QString pezzo2;
    std::array<QString, 3> nomi;
    int cur = 1;
    Gruzzoli gruzzoli{};
    QString cittaVolo;
    Direzione direzione = Direzione::Avanti;
};
// The pieces joined with the names exactly as stored, blanks included.
Colonne colonne(int k, const DatiPagina& d);

// "Lunedì, 6 maggio 2024" and on the next line "sono le 09,05.".
QString rigaData(const QDateTime& quando, const QLocale& lingua);

} // namespace Imprevisti
