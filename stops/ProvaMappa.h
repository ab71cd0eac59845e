// The design both map tests share: the political map with the hundred city
// buttons (eight hidden, four moved, 74 starred), the give-up button, the
// time bar, the question and penalty lines and the 200 ms clock; the
// answer, giving up and the time-out. Each test adds its question and its
// right square (FormProvaCitta, FormProvaCapitali).
#pragma once

#include "board/Puntatore.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/FinestraProva.h"
#include "ui/Colour.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/LightControls.h"
#include "ui/Timer.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

namespace provaMappa {

enum class Tipo { Citta, Capitali };

inline constexpr int NumeroBottoni = 100;
inline constexpr int LatoBottone = 15;
// Cities off the political map: never shown, never asked.
inline constexpr std::array<int, 8> Nascosti{0, 20, 36, 54, 77, 78, 79, 80};
// The buttons on a red background; all others are dark blue.
inline constexpr std::array<int, 6> Rossi{13, 19, 27, 39, 49, 63};
inline constexpr ui::Colour SfondoBlu = 0x800000;
inline constexpr ui::Colour SfondoRosso = 0xFF;
// The star (13 x 13) of the European Union's cities.
inline constexpr int BitmapStella = 104;

// One city button as the design places it.
struct Bottone {
    QPoint posto;        // top-left corner; the button is 15 x 15
    bool visibile;
    bool stella;
    ui::Colour sfondo;
};
Bottone bottone(Tipo tipo, int i);
// Whether button i shows the star: the board's starred squares and 36.
bool stellata(int i);

// The give-up button at rest, the time bar, the question and penalty lines.
inline constexpr QPoint PostoRinuncia{744, 516};
inline constexpr QRect DesignLinea{72, 572, 569, 6};
inline constexpr QRect DesignDomanda{280, 548, 147, 18};
inline constexpr QRect DesignInfo{347, 584, 18, 16};
inline constexpr ui::Colour VerdeLinea = 0xFF00;
inline constexpr int IntervalloOrologio = 200;
// Pixels the bar loses at each end per tick.
inline constexpr int TaglioBarra = 2;

// The question lines: "<name>, clicca la città di <city>" and
// "<name>, clicca la capitale <phrase>".
QString rigaCitta(const QString& nome, const QString& citta);
QString rigaCapitale(const QString& nome, const QString& frase);

// A capital question as the string table holds it ("della Spagna*17"): the
// phrase before the last three characters and the square in the last two.
struct DomandaCapitale {
    QString frase;
    int casella;
};
DomandaCapitale domandaCapitale(const QString& testo);

// The design's controls, for the builders below.
struct Controlli {
    ui::Form& finestra;
    ui::ControlArray<ui::Button>& cmdcitta;
    ui::Button& cmdExit;
    ui::PictureBox& Linea;
    ui::Label& LblDomanda;
    ui::Label& LblInfo;
};
// Builds the design (the window's picture, buttons, bar and lines).
void costruisci(const Controlli& c, Tipo tipo);
// The load: the board's exit button hidden, the stars, the question line,
// the penalty line, the mover's portrait; then the window refreshed and
// sound "105".
void carica(const Controlli& c, const QString& domanda);

} // namespace provaMappa

// The base of both map tests. F is the window's own class.
template <class F>
class ProvaMappa : public FinestraProva<F> {
public:
    // Made in back-to-front order.
    ui::ControlArray<ui::Button> cmdcitta;
    ui::Button cmdExit{this};
    ui::PictureBox Linea{this};
    ui::Label LblDomanda{this};
    ui::Label LblInfo{this};
    ui::Timer TimerCitta{this, provaMappa::IntervalloOrologio};

    void Form_Load() override { provaMappa::carica(controlli(), Domanda()); }

    // The square whose button is the right answer.
    virtual int CasellaGiusta() const = 0;

    void cmdcitta_Click(int Index)
    {
        using namespace mod_Messaggi;
        if (Index != CasellaGiusta()) {
            Risposta = EsitoSbagliato;
            this->Uscita(prova::Tabellone::EsciVisibileEAggiornato);
            return;
        }
        // The bonus window that follows gives the board its exit back.
        Risposta = EsitoGiusto;
        this->Uscita(prova::Tabellone::EsciComeSta);
    }
    void cmdcitta_MouseDown(int Index) { puntatore::premuto(cmdcitta[Index]); }
    virtual void cmdcitta_MouseMove(int Index) { puntatore::sopra(cmdcitta[Index], false); }

    void cmdExit_Click()
    {
        mod_Quabel::Suona(QStringLiteral("102"));
        mod_Messaggi::Risposta = mod_Messaggi::EsitoRinuncia;
        this->Uscita(prova::Tabellone::EsciVisibileEAggiornato);
    }

    void TimerCitta_Timer()
    {
        if (prova::scattoBarra(Linea, provaMappa::TaglioBarra)) {
            mod_Messaggi::Risposta = mod_Messaggi::EsitoSbagliato;
            this->Uscita(prova::Tabellone::EsciVisibileEAggiornato);
            return;
        }
        prova::pulsaRinuncia(cmdExit, provaMappa::PostoRinuncia.x(), provaMappa::PostoRinuncia.y());
    }

protected:
    explicit ProvaMappa(provaMappa::Tipo tipo) : FinestraProva<F>(800, 600)
    {
        for (int i = 0; i < provaMappa::NumeroBottoni; ++i) {
            ui::Button& b = cmdcitta.add(i, std::make_unique<ui::Button>(this));
            b.onClick = [this, i] { cmdcitta_Click(i); };
            b.onMouseDown = [this, i](int, int, int, int) { cmdcitta_MouseDown(i); };
            b.onMouseMove = [this, i](int, int, int, int) { cmdcitta_MouseMove(i); };
        }
        provaMappa::costruisci(controlli(), tipo);
        cmdExit.onClick = [this] { cmdExit_Click(); };
        TimerCitta.onTimer = [this] { TimerCitta_Timer(); };
        this->usaOrologio(TimerCitta);
    }

    // The question line; the capital test also stores its right square here.
    virtual QString Domanda() = 0;

private:
    provaMappa::Controlli controlli()
    {
        return {*this, cmdcitta, cmdExit, Linea, LblDomanda, LblInfo};
    }
};
