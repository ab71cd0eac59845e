// What the six test windows share (the two card quizzes, the two map tests,
// the ordering test and the photo puzzle): the give-up and answer buttons
// with their pointer feedback and pulse, the mover's portrait, the penalty
// line, the countdown prize of the card quizzes, the time bar of the map
// tests and the puzzle, the photo loader, and the common exit
// `Uscita` with its hand-back to the board.
//
// How a test window uses it:
//   class FormX : public FinestraProva<FormX> {
//       FormX() : FinestraProva(800, 600) {
//           ... the design ...
//           prova::preparaRinuncia(cmdExit, QStringLiteral("ci rinuncio"), false);
//           prova::preparaRigaPenalita(LblInfo, QRect(347, 584, 18, 16), 0xFFFFFF,
//                                      ui::designFont(QStringLiteral("Verdana"), 9.75));
//           usaOrologio(TimerCitta);   // started on activation, stopped by Uscita
//       }
//       void Form_Load() override {
//           dialogo::NascondiEsciTabellone();       // windows that cover the board
//           prova::ritrattoDelGiocatore(cmdExit);
//           LblInfo.setCaption(mod_Messaggi::Messaggio);
//           ImgCitta.setPicture(CaricaFoto(400 + i)); // a failure closes it as a give-up
//           // anything else that makes the test unplayable: Guasto(cause)
//       }
//       // Form_Activate (inherited) clears SaltaAttivazione and starts the clock;
//       // override AvviaProva() for what the window adds at that moment.
//       // Every ending sets Risposta and calls Uscita() once; a second call does nothing.
//   };
// A sound that the window waits for goes through SuonaEAttendi() here: the
// clock holds still meanwhile, so no tick (no time-out) runs under it.
#pragma once

#include "state/Money.h"
#include "state/cLoadResPicture.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LightControls.h"
#include "ui/Services.h"
#include "ui/Timer.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>
#include <span>

namespace prova {

// --- Buttons ----------------------------------------------------------------

// The give-up buttons ("ci rinuncio", "non lo so") and the true/false
// answers: 54 x 82 at rest, 56 x 84 while pulsing.
inline constexpr QSize BottonePiccolo{54, 82};
inline constexpr QSize BottoneGrande{56, 84};

// A graphical button with a caption under its picture, in Verdana of the
// given size, with the pointer feedback (cursor 101 over it, taking the
// focus if prendeFuoco; 102 while pressed).
void preparaBottone(ui::Button& b, const QString& didascalia, double punti, bool prendeFuoco);
// The give-up button: preparaBottone with the caption in Verdana 8.25.
void preparaRinuncia(ui::Button& b, const QString& didascalia, bool prendeFuoco);
// The mover's portrait, Ritratto(GiocatoreDiTurno), as the button's picture.
void ritrattoDelGiocatore(ui::Button& b);
// One tick of the give-up button's pulse: 54 x 82 at (sinistra, alto) and
// 56 x 84 one pixel up and left.
void pulsaRinuncia(ui::Button& b, int sinistra, int alto);

// --- The penalty line -----------------------------------------------------------

// The label that shows Messaggio: transparent, centred on its design box
// and sized to its text, so it grows around the design centre.
void preparaRigaPenalita(ui::Label& l, const QRect& design, ui::Colour colore, const QFont& font);

// --- The countdown prize of the card quizzes ------------------------------------

// One picture of the prize: the bitmap, the prize it stands for, and whether
// the picture box keeps its border (the notes do, the coins do not).
struct Gradino {
    int bitmap;
    Money premio;
    bool bordo;
    friend bool operator==(const Gradino&, const Gradino&) = default;
};

// The prize steps down every PassoPremio ticks: step 0 is shown at load,
// step k at tick k * PassoPremio; one step after the last one, time is up.
inline constexpr int PassoPremio = 4;
// The four-card quiz: 20 euro down to 1 cent, time-out at tick 44.
std::span<const Gradino> scalaCarte4Items();
// The true/false quiz: 10 euro down to 1 cent, time-out at tick 40.
std::span<const Gradino> scalaCarte2Items();

// What a tick of the countdown does; every tick but Niente plays the tick
// sound "215".
struct Scatto {
    enum Cosa { Niente, NuovoPremio, TempoScaduto };
    Cosa cosa = Niente;
    Gradino gradino{};  // the new picture, with NuovoPremio
};
Scatto scattoPremio(std::span<const Gradino> scala, int scatto);

// Step 0 as the window loads: its picture in the box, refreshed, and Premio.
void mostraPrimoGradino(ui::PictureBox& box, std::span<const Gradino> scala);
// One tick of the countdown on the prize box: the tick sound, then a new
// prize picture (the border taken off for good when the step has none, the
// box centred in the prize area, Premio set). Returns whether the time is up.
bool avanzaPremio(ui::PictureBox& box, std::span<const Gradino> scala, int scatto);

// --- The time bar of the map tests and the puzzle ------------------------------

// One tick of the bar: it loses `taglio` pixels at each end (keeping its
// centre); below 200 pixels it is red and blinks, below 5 the time is up.
struct PassoBarra {
    int sinistra;
    int larghezza;
    bool rossa;
    bool tempoScaduto;
    friend bool operator==(const PassoBarra&, const PassoBarra&) = default;
};
PassoBarra passoBarra(int sinistra, int larghezza, int taglio);
// The tick on the bar itself: shrinks it, turns it red and toggles it while
// short. Returns whether the time is up.
bool scattoBarra(ui::PictureBox& linea, int taglio);

// --- Photos and other faults ------------------------------------------------------

// What the player reads when a test cannot go on (a photo that does not
// load, a broken item): the cause, then that the test is called off.
QString testoGuasto(const QString& causa);
QString causaFotoMancante(const QString& errore);

// --- Leaving -----------------------------------------------------------------------

// What the common exit does with the board.
enum class Tabellone {
    EsciVisibile,             // the board's exit button shown again
    EsciVisibileEAggiornato,  // the same, and the board refreshed first
    EsciComeSta,              // the caller has decided about the exit button
};

// The common exit: SaltaAttivazione set, the clock stopped, the window
// unloaded, the exit button as asked, the board shown. The board is
// activated once at most, and the skip-once flag never outlives the close.
void uscita(ui::Form& finestra, ui::Timer* orologio, Tabellone tabellone);
// A waited sound: the window's clock (if running) holds still while it
// plays and goes on afterwards unless the window has closed meanwhile.
void suonaEAttendi(const QString& nome, ui::Form& finestra, ui::Timer* orologio);

} // namespace prova

// The base of a test window. F is the window's own class (ui::FormOf's
// global instance).
template <class F>
class FinestraProva : public ui::FormOf<F> {
public:
    // Clears SaltaAttivazione and starts the clock; a window that could
    // not be built (Guasto) closes at once as a give-up (Risposta 0).
    void Form_Activate() override
    {
        if (guasto_) {
            mod_Messaggi::Risposta = mod_Messaggi::EsitoRinuncia;
            Uscita();
            return;
        }
        AvviaProva();
        if (chiusa_)
            return;
        mod_Quabel::SaltaAttivazione = false;
        if (orologio_)
            orologio_->start();
    }

    // The common exit (see prova::uscita); only the first call acts.
    void Uscita(prova::Tabellone tabellone = prova::Tabellone::EsciVisibile)
    {
        if (chiusa_)
            return;
        chiusa_ = true;
        prova::uscita(*this, orologio_, tabellone);
    }

protected:
    FinestraProva(int larghezza, int altezza) : ui::FormOf<F>(larghezza, altezza) {}

    // The window's clock: started at activation, stopped by Uscita and held
    // still while a waited sound plays.
    void usaOrologio(ui::Timer& t) { orologio_ = &t; }
    // What the window does as it becomes active, before the clock starts.
    virtual void AvviaProva() {}

    // A "CUSTOM" photo; a null picture when it fails, which is a Guasto.
    QImage CaricaFoto(int id)
    {
        try {
            return cLoadResPicture().LoadResPicture(id, QStringLiteral("CUSTOM"));
        } catch (const PictureLoadError& e) {
            Guasto(prova::causaFotoMancante(QString::fromStdString(e.what())));
            return {};
        }
    }
    // The window cannot be played: the first cause is reported to the player
    // at once, and the window closes as a give-up when it becomes active.
    void Guasto(const QString& causa)
    {
        if (guasto_)
            return;
        guasto_ = causa;
        ui::reportError(prova::testoGuasto(causa));
    }

    // Plays a sound and returns when it ends; the clock misses those ticks.
    void SuonaEAttendi(const QString& nome) { prova::suonaEAttendi(nome, *this, orologio_); }

private:
    ui::Timer* orologio_ = nullptr;
    std::optional<QString> guasto_;
    bool chiusa_ = false;
};
