// What the two card quizzes read and draw without a window: the four-card
// question sets, the true/false statements and the draw of their block, and
// the two-colour rounded rim both quizzes cut themselves to.
#pragma once

#include "ui/Colour.h"

#include <QString>

#include <array>
#include <optional>

namespace ui {
class Form;
}

namespace carte {

// A four-card question: its text, the four squares (cards 1 to 4) and the
// card that does not fit the question.
struct Domanda4 {
    QString domanda;
    std::array<int, 4> caselle{};
    int intrusa = 0; // 1 to 4
    friend bool operator==(const Domanda4&, const Domanda4&) = default;
};
// Question set q (0 to 40) of the string table: the text at 600 + 5q and the
// items after it. Nothing when the set is broken: an item that is not a
// square of the board, or not exactly one item marked "x".
std::optional<Domanda4> domanda4(int q);
// The same from the five strings themselves.
std::optional<Domanda4> domanda4(const QString& testo, const std::array<QString, 4>& voci);

// A true/false statement: the text shown (with its full stop) and the
// expected answer, 1 (true) or 2 (false).
struct Affermazione {
    QString testo;
    int esatta = 0;
    friend bool operator==(const Affermazione&, const Affermazione&) = default;
};
// "Roma è la capitale d'Italia*1" gives "Roma è la capitale d'Italia." and 1.
// Nothing for a statement without "*" and an answer digit 1 or 2.
std::optional<Affermazione> affermazione(const QString& s);
// The statement block 0 to 3 from a uniform draw u in [0, 1): u times 3
// rounded to the nearest integer, halves to even (odds 1/6, 1/3, 1/3, 1/6).
int bloccoAffermazione(double u);
// The string id of statement block k about square i.
constexpr int idAffermazione(int k, int casella) { return 100 * k + casella; }

// Two corners of a rounded rectangle, as the window system takes them.
struct Angoli {
    int x1, y1, x2, y2;
};
// The rounded corners' ellipse and the rims' width.
inline constexpr int AngoloCornice = 90;
inline constexpr int SpessoreCornice = 24;
// Cuts the window to the rounded rectangle `fine` and draws two rims
// centred on their outlines, so only their inner halves show: first a black
// one along `ombra` (a strip of it stays visible inside the other, like a
// shadow), then one in `colore` along `fine`.
void ritaglia(ui::Form& finestra, Angoli ombra, Angoli fine, ui::Colour colore);

} // namespace carte
