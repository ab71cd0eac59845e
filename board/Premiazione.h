// The rules of the award ceremony that need no window: the winner, the draw
// of the special prize, the dialog's texts and its place over the board.
#pragma once

#include "state/Money.h"

#include <QPoint>
#include <QString>

namespace Premiazione {

// More money wins; on equal money the farther square; on equal squares too,
// player 2.
int vincitore(Money gruzzolo1, Money gruzzolo2, int posizione1, int posizione2);

// Number of special prizes (bitmaps 346 + 2k, masks 347 + 2k).
inline constexpr int NumeroPremiSpeciali = 14;
// The special prize for a draw u in [0, 1): uniform over the prizes other
// than `ultimo`, so two prizes in a row always differ and one draw is enough
// whatever the random source gives.
int premioSpeciale(double u, int ultimo);

// The dialog's title: the winner's name, a line break, the question.
QString titolo(const QString& nomeVincitore);

// Where the dialog opens on the screen: centred across the board, 3500
// twips below its top.
QPoint postoDialogo(QPoint tabellone, int larghezzaTabellone, int larghezzaDialogo);

} // namespace Premiazione
