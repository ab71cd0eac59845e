// The rules of the city card that need no window: how a card opens (caption
// or surprise parcel) and the parcel's nine events.
#pragma once

#include "state/Money.h"

#include <QString>

#include <array>

namespace CartaCitta {

// The card's two ways of opening.
enum class Modo { Didascalia, Sorpresa };

// What the card's load decides: the player it reads (1 if nobody was
// current), its mode, and Sorpresa afterwards.
struct Apertura {
    int giocatore = 1;
    Modo modo = Modo::Didascalia;
    int sorpresa = 0;
    friend bool operator==(const Apertura&, const Apertura&) = default;
};

// giocatoreDiTurno 0 to 2; posizioni indexed by player (element 0 unused).
// A card of another square loses a surprise that waits; the own square's
// card opens it, which consumes it.
Apertura apertura(int giocatoreDiTurno, int cittaCliccata, const std::array<int, 3>& posizioni, int sorpresa);

inline constexpr int NumeroEventi = 9;

// One event of the parcel: the message shown and the change of money.
struct Evento {
    QString messaggio;
    Money importo;
};
// Event k (0 to 8).
Evento evento(int k);
// The event drawn from a uniform number in [0, 1): 0 to 8.
int estraiEvento(double u);

// The invitation shown above the parcel.
QString invitoSorpresa();

} // namespace CartaCitta
