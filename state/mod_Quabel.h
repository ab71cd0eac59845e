// The game state shared by every window: the players' data, the turn state,
// the prize of the current test and the flags with which the windows over
// the board hand control back to it; and the sound player.
#pragma once

#include "state/Money.h"

#include <QString>

#include <array>

namespace mod_Quabel {

// What Sorpresa holds. The surprise draw may also store 2, which behaves
// exactly like SorpresaNessuna.
enum StatoSorpresa : int {
    SorpresaNessuna = 0,
    SorpresaInAttesa = 1,
    SorpresaTiraAncora = 4,
};

// The challenge dealt after a move. The deal is a draw of 0 to 8, where 6
// also means TipoCarte4Items and 8 also means TipoCarte2Items.
enum TipoProva : int {
    TipoOrdinamento = 0,
    TipoPuzzle = 1,
    TipoImprevisto = 2,
    TipoProvaCitta = 3,
    TipoProvaCapitali = 4,
    TipoCarte4Items = 5,
    TipoCarte2Items = 7,
};
inline constexpr int NumeroEstrazioniProva = 9;
// The challenge of a deal of 0 to 8.
constexpr TipoProva tipoProvaEstratto(int estratto)
{
    if (estratto == 6)
        return TipoCarte4Items;
    if (estratto == 8)
        return TipoCarte2Items;
    return static_cast<TipoProva>(estratto);
}

// Per-player data: index 1 and 2 are the players, element 0 is never used.
template <class T>
using PerGiocatore = std::array<T, 3>;

inline int Sorpresa = SorpresaNessuna;
inline bool DaSplash = false;
inline bool InfoDaTabellone = false;
inline Money Premio;
inline bool SaltaAttivazione = false;
inline bool RitornoDaCitta = false;
inline bool GruzzoloCambiato = false;
inline int TotaleDadi = 0;
inline int GiocatoreDiTurno = 0;
inline PerGiocatore<Money> Gruzzolo{};
inline PerGiocatore<Money> GruzzoloPrecedente{};
inline PerGiocatore<int> Ritratto{};
// Decimal text of a blue-green-red colour ("65280" is green).
inline PerGiocatore<QString> Colore{};
inline PerGiocatore<QString> Nome{};
inline PerGiocatore<int> Posizione{};
inline int CittaCliccata = 0;
inline bool ProvaFinale = false;

// Plays Suoni/<name>.wav beside the program and returns at once; a newer
// sound stops the one playing. Failures are ignored.
void Suona(const QString& name);
// The same, returning when the sound has ended.
void SuonaEAttendi(const QString& name);
// The path that Suona plays for a sound name.
QString percorsoSuono(const QString& name);

// Back to the start values of a new run.
void resetToStart();

} // namespace mod_Quabel
