// The hundred squares of the path: names, places on the board, the
// European Union star, where each name label goes; and the geometry drawn
// from them: label placement, the road and the two players' trails.
#pragma once

#include <QLine>
#include <QPoint>
#include <QString>

#include <array>

namespace Caselle {

inline constexpr int NumeroCaselle = 100;
inline constexpr int LatoCasella = 15;      // a square at rest
inline constexpr int LatoIngrandito = 19;   // a square pulsing or marked
inline constexpr int AltezzaEtichetta = 13;
inline constexpr int LarghezzaStrada = 6;
inline constexpr int LarghezzaScia = 6;

// Where a name label sits beside its square.
enum class Posto {
    NE, SE, SW, NW,   // diagonally
    W, E,             // same row, left or right
    N, S,             // above or below, left edges aligned
    RA, RB,           // above or below, right edges flush
    CA, CB,           // above or below, centred
};

struct Casella {
    const char* nome;   // UTF-8
    int x;              // left edge of the 15 x 15 button
    int y;              // top edge
    bool stella;        // a city of the European Union
    Posto posto;
};

const std::array<Casella, NumeroCaselle>& tabella();
const Casella& casella(int i);
QString nome(int i);

// Top-left corner of a name label of width w beside a square at (x, y).
// Centred labels of odd width keep the extra pixel on the right.
QPoint posizioneEtichetta(Posto posto, int x, int y, int w);

// Centre of square i, as the road uses it.
QPoint centro(int i);
// Road stroke i, from square i to square i + 1 (i = 0 .. 98).
QLine strada(int i);

// The class of trail segment k (k = 1 .. 99), from square k - 1 to square k.
enum class Classe { Salita, Discesa, Orizzontale, Verticale };
Classe classe(int k);
// Whether segment k has hand-set offsets instead of its class's.
bool segmentoFissato(int k);
// The trail line of player 1 or 2 that leads into square k (k = 1 .. 99).
QLine segmento(int giocatore, int k);

} // namespace Caselle
