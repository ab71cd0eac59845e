// The rules of a move that need no window: the challenge deal, what each
// challenge's answer leads to, the penalty line, the occupied-square texts,
// the change of turn, the money label colours; and the table of "open
// challenge" seams through which the move engine reaches the challenge
// windows and the city card (the game fills it, tests fill it with scripted
// stand-ins).
#pragma once

#include "state/Money.h"
#include "state/mod_Quabel.h"
#include "ui/Colour.h"

#include <QString>

#include <functional>
#include <vector>

namespace Mossa {

// One challenge window, opened modally; its answer is left in Risposta.
// An empty entry means the window is not part of the game yet: the move
// then passes the turn as a give-up would.
using ApriFinestra = std::function<void()>;

struct Prove {
    ApriFinestra ordinamento;     // draw the set, then the ordering test
    ApriFinestra puzzle;          // the photo puzzle (final puzzle too)
    ApriFinestra imprevisto;      // draw the event, then the newspaper
    ApriFinestra provaCitta;      // draw the city, then the click-the-city test
    ApriFinestra provaCapitali;   // draw the question, then the capitals test
    ApriFinestra carte4Items;     // draw the question, then the four-card quiz
    ApriFinestra carte2Items;     // the mover's square, then the true/false quiz
    ApriFinestra rotazioneCarta;  // the card-turn animation before both quizzes
    ApriFinestra bonus;           // the bonus after a right map test
    ApriFinestra citta;           // the city card of CittaCliccata
    // Applies the newspaper's event once the page has closed.
    std::function<void()> gestioneImprevisti;
    // The award ceremony after the final puzzle is passed.
    std::function<void()> cerimoniaDiPremiazione;
};

// The windows the game has so far (filled in ProveDelGioco.cpp).
Prove proveDelGioco();

// The challenge dealt after a move: a draw of 0 to 8, the puzzle whenever
// the final flag is set.
int estraiProva(int estratto, bool provaFinale);

// What the move does after the challenge's window has closed.
enum class Esito {
    Premio,             // prize, then a pause, then the normal end
    PremioSenzaPausa,   // prize, normal end (puzzle)
    BonusEPremio,       // the bonus window, prize, pause, normal end (map tests)
    PremioVeroFalso,    // sound "106", two pauses, prize, pause, normal end
    Perdita,            // loss, normal end
    PerditaFinale,      // the final flag cleared, loss, normal end
    PerditaFinaleERinuncia, // the final flag cleared, loss, give-up exit
    Rinuncia,           // give-up exit
    FineNormale,        // neither prize nor loss, normal end
};
// r: the challenge 0 to 8 (not the newspaper, 2); risposta: Risposta after
// the window; rispostaEsatta: the true/false quiz's expected answer.
Esito esitoProva(int r, int risposta, int rispostaEsatta, bool provaFinale);

// The penalty line read by the test windows: opening (510 or 502), the dice
// total, then the amount's word and the city. A city starting with "A"
// takes "ad"; the word "euro" is kept in both forms.
QString rigaPenalita(int apertura, int totaleDadi, const QString& citta);
// Which opening the challenge's penalty line takes: 510 or 502.
int aperturaPenalita(int r);

// "a" or "ad" before a city in the status lines and the surprise notice.
bool vuoleAd(const QString& citta);
QString rigaStato(const QString& nome, const QString& citta);
QString avvisoSorpresa(const QString& nome, const QString& citta);

// The occupied-square question and its two options.
QString domandaSovrapposizione(const QString& citta);
QString opzionePago(const QString& cittaSeguente);
QString opzioneTorno(const QString& cittaPrecedente);

// The next player: 1 after 2.
int prossimoGiocatore(int giocatore);

// Money label colours: [player 1, player 2].
struct ColoriGruzzolo {
    ui::Colour uno;
    ui::Colour due;
};
ColoriGruzzolo coloriGruzzolo(Money g1, Money g2);

// The amounts the money label shows while it counts up from da to a, cent
// by cent, ending on a itself; only a when a is below da.
std::vector<Money> conteggio(Money da, Money a);

} // namespace Mossa
