// The dialog exchange: the text handed to the next dialog, the result code
// of the last one, the item each picker drew; the no-repeat pickers that
// draw a test's item and open its window, and the modal-show helpers.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace ui {
class Form;
}

namespace mod_Messaggi {

// The code families carried by Risposta.
enum EsitoProva : int { EsitoRinuncia = 0, EsitoGiusto = 1, EsitoSbagliato = 2 };
enum RispostaVeroFalso : int { RispostaNonLoSo = 0, RispostaVero = 1, RispostaFalso = 2 };
enum RispostaSiNo : int { RispostaSi = 1, RispostaNo = 2 };
enum SceltaSovrapposizione : int { SceltaPagoEVado = 1, SceltaTornoIndietro = 2 };
enum SceltaPremiazione : int {
    SceltaTrofeo = 1,
    SceltaPremio500 = 2,
    SceltaRegalo50 = 3,
    SceltaPremioSpeciale = 4,
    SceltaCongratulazioni = 5,
    SceltaEsci = 6,
};

// A copy of the mover's Colore; no value until the first move.
inline std::optional<QString> ColoreGiocatore;
inline QString Messaggio;
inline int Risposta = 0;
inline int RispostaEsatta = RispostaNonLoSo;
inline int CittaCarte2Items = 0;
inline int DomandaCarte4Items = 0;
inline int CittaProvaCitta = 0;
inline int DomandaProvaCapitali = 0;
inline int NumeroImprevisto = 0;
inline int SerieOrdinamento = 0;

// Picker bookkeeping: the items drawn (or barred) in the current cycle and
// the number of accepted draws. Only the pickers touch these.
inline std::array<bool, 21> UsatiOrdinamento{};
inline int ContaOrdinamento = 0;
inline std::array<bool, 41> UsatiCarte4Items{};
inline int ContaCarte4Items = 0;
inline std::array<bool, 100> UsatiProvaCitta{};
inline int ContaProvaCitta = 0;
inline std::array<bool, 35> UsatiProvaCapitali{};
inline int ContaProvaCapitali = 0;
inline std::array<bool, 31> UsatiImprevisti{};
inline int ContaImprevisti = 0;

// Cycle sizes: a picker draws from 0 to N - 1; its R-th accepted draw of a
// cycle restarts the cycle and is not shown, so a cycle shows R - 1 items.
inline constexpr int NImprevisti = 30, RImprevisti = 29;
inline constexpr int NOrdinamento = 9, ROrdinamento = 9;
inline constexpr int NCarte4Items = 41, RCarte4Items = 40;
inline constexpr int NProvaCitta = 100, RProvaCitta = 90;
inline constexpr int NProvaCapitali = 35, RProvaCapitali = 34;

// Squares the click-the-city test never asks.
inline constexpr std::array<int, 8> CittaEscluseProvaCitta{0, 20, 36, 54, 77, 78, 79, 80};
// Events barred while both players have the same money.
inline constexpr std::array<int, 3> ImprevistiConParita{2, 3, 4};

// One no-repeat draw of 0 to n - 1 from ui::rnd(). segnaEsclusi marks the
// barred items in the flags; it runs before the draw and at every restart.
// A draw that hits a flagged item is followed by one draw among the items
// still free, so every source of numbers, a constant one too, ends.
// The r-th accepted item restarts the cycle and the draw goes on; so does a
// cycle in which every item is flagged before r is reached.
int estraiSenzaRipetere(std::span<bool> usati, int& conta, int n, int r,
                        const std::function<void(std::span<bool>)>& segnaEsclusi = {});

// The draw steps of the pickers: each stores its item and returns it.
int estraiNumeroImprevisto();
int estraiSerieOrdinamento();
int estraiDomandaCarte4Items();
int estraiCittaProvaCitta();
int estraiDomandaProvaCapitali();
// CittaCarte2Items = the mover's square.
void preparaCarte2Items();

// Show the window modally: return when it is hidden or unloaded.
void MostraModale(ui::Form& finestra);
// The colour is not used.
void MostraModaleColore(ui::Form& finestra, const QString& colore);

// Draw the item, then show the window class F (ui::FormOf) modally. The draw
// comes first, so the window loads with its item already stored.
template <class F> void EstraiImprevisto() { estraiNumeroImprevisto(); MostraModale(F::get()); }
template <class F> void EstraiOrdinamento() { estraiSerieOrdinamento(); MostraModale(F::get()); }
template <class F> void EstraiCarte4Items() { estraiDomandaCarte4Items(); MostraModale(F::get()); }
template <class F> void EstraiProvaCitta() { estraiCittaProvaCitta(); MostraModale(F::get()); }
template <class F> void EstraiProvaCapitali() { estraiDomandaProvaCapitali(); MostraModale(F::get()); }
template <class F> void MostraCarte2Items() { preparaCarte2Items(); MostraModale(F::get()); }

// Back to the start values of a new run.
void resetToStart();

} // namespace mod_Messaggi
