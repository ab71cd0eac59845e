// autoplay: plays whole games through the real windows, headless, with
// instant pauses, a seeded random source and recorded sounds. It clicks what
// a player would click, answers right or wrong at random, and after every
// move checks the board against the rules of the game.
#pragma once

#include "Conteggi.h"

#include "state/Money.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <chrono>
#include <deque>
#include <random>

class FormQuabel;
class QTimer;

namespace ui {
class Form;
}

class Autoplay : public QObject {
public:
    // Games are numbered from primaPartita + 1; each game's chances depend
    // only on the seed and its number.
    Autoplay(unsigned seme, int primaPartita);
    ~Autoplay() override;

    void giocaPartite(int quante);
    const Conteggi& conteggi() const { return conteggi_; }

private:
    // The challenge a move opened, for the money check.
    enum class Prova {
        Nessuna, Ordinamento, Puzzle, Imprevisto, ProvaCitta, ProvaCapitali, Carte4Items, Carte2Items
    };
    using Soldi = std::array<Money, 3>;

    void giocaPartita();
    void registrazione();
    void preparaTabellone(FormQuabel& t);
    void unaMossa(FormQuabel& t);
    void cartaDellaCitta(FormQuabel& t, int casella);
    void controllaTraMosse(FormQuabel& t);
    void controllaSoldiMossa(const Soldi& prima, int giocatore);
    void violazione(const QString& cosa);

    // The player: each tick of the pilot acts on the window on top.
    void pilota();
    // Acts on a window as a player would; false when autoplay has no
    // driver for it (the window is then closed as a give-up).
    bool agisci(ui::Form& finestra);
    void chiudiComeRinuncia(ui::Form& finestra);
    void pianoCerimonia();

    // The player's own chances: half the answers right.
    bool rispondeGiusto() { return std::bernoulli_distribution(0.5)(scelte_); }
    int scegli(int n) { return std::uniform_int_distribution<int>(0, n - 1)(scelte_); }
    bool aCaso(double p) { return std::bernoulli_distribution(p)(scelte_); }

    Conteggi conteggi_;
    unsigned seme_;
    std::mt19937_64 scelte_;
    QTimer* pilota_ = nullptr;
    int partita_ = 0;

    // What the running game has done so far.
    bool fine_ = false;              // the program ended (the ceremony's yes)
    bool interrotta_ = false;        // stuck or failed: the game is given up
    bool inCerimonia_ = false;
    int mosseDellaPartita_ = 0;

    // What the running move or card has done.
    int avviiMossa_ = 0;             // activations of the board that start a move
    int banconote_ = 0;              // gain displays seen
    bool pagato_ = false;            // paid to move on from an occupied square
    Prova prova_ = Prova::Nessuna;
    bool provaFinale_ = false;
    int rispostaProva_ = 0;
    Money premioProva_;
    bool conBonus_ = false;
    Money premioBonus_;
    Soldi primaDellaPagina_{};
    Soldi dopoLaPagina_{};
    int imprevisto_ = -1;
    bool pacco_ = false;
    QPointer<ui::Form> ultimaBanconote_;
    // The test window being answered, and how.
    QPointer<ui::Form> inCorso_;
    bool giusta_ = false;
    bool rinuncia_ = false;

    // The ceremony's choices still to make, and the answers to the exit.
    std::deque<int> sceltePremiazione_;
    std::deque<int> risposteUscita_;

    // A window that stays on top too long is stuck.
    QPointer<ui::Form> inCima_;
    std::chrono::steady_clock::time_point daQuando_{};
    QString ultimaIgnota_;
};
