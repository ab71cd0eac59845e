// The tile engine of the two tile tests (the ordering test and the photo
// puzzle): a press on a cell lifts its tile, which then floats over the board
// at the grab offset with the pointer confined so that it stays on the board;
// a click on the floating tile drops it on the cell under its centre and
// swaps the two; the grid is solved when every cell shows its own piece.
// The arithmetic (cell places, the drop cell, the guards, the shuffle) is
// plain code; MotoreTessere works the controls the window owns.
#pragma once

#include "state/mod_Quabel.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace tessere {

// The numbers in which the two tile tests differ. Cells are numbered row by
// row from 0; board coordinates count from the board's top-left corner.
struct Geometria {
    int colonne;
    int righe;
    int larghezza;   // cell and tile size
    int altezza;
    int origineX;    // cell 0
    int origineY;
    int passoX;      // from a cell to the next one; also the drop boundaries
    int passoY;
    int cellaFissa;  // the cell that cannot be lifted, or -1

    constexpr int celle() const { return colonne * righe; }
};

// Nine photos 216 x 162 in a 3 x 3 grid with a margin of 48 and 36; the
// centre stays put.
inline constexpr Geometria GeometriaOrdinamento{3, 3, 216, 162, 48, 36, 240, 180, 4};
// Twelve squares of 120 in a 4 x 3 grid filling the board.
inline constexpr Geometria GeometriaPuzzle{4, 3, 120, 120, 0, 0, 120, 120, -1};

// Where cell i lies on the board.
constexpr QPoint posizioneCella(const Geometria& g, int i)
{
    return {g.origineX + g.passoX * (i % g.colonne), g.origineY + g.passoY * (i / g.colonne)};
}

// The drop column of a tile whose centre is at x: the boundaries lie at
// whole steps from the board's corner (not from the grid's margin), and a
// centre on a boundary goes left.
constexpr int colonnaDiCaduta(const Geometria& g, int x)
{
    int c = 0;
    for (int k = 1; k < g.colonne; ++k)
        c += x > g.passoX * k ? 1 : 0;
    return c;
}

// The drop row of a tile whose centre is at y: a centre on the first
// boundary goes down, on a later one up.
constexpr int rigaDiCaduta(const Geometria& g, int y)
{
    int r = y >= g.passoY ? 1 : 0;
    for (int k = 2; k < g.righe; ++k)
        r += y > g.passoY * k ? 1 : 0;
    return r;
}

constexpr int cellaDiCaduta(const Geometria& g, int xCentro, int yCentro)
{
    return rigaDiCaduta(g, yCentro) * g.colonne + colonnaDiCaduta(g, xCentro);
}

// The cell under the centre of a tile whose top-left corner is at (x, y).
constexpr int cellaSottoIlTassello(const Geometria& g, int x, int y)
{
    return cellaDiCaduta(g, x + g.larghezza / 2, y + g.altezza / 2);
}

// Whether a press lifts the tile of cell `indice`: the left button, no tile
// already floating, and not the fixed cell.
constexpr bool puoSollevare(const Geometria& g, bool sollevato, int bottone, int indice)
{
    return bottone == 1 && !sollevato && indice != g.cellaFissa && indice >= 0 && indice < g.celle();
}

// The shuffle: the piece each cell shows. The fixed cell keeps its own
// piece; every other cell takes one of the pieces not yet placed, chosen by
// one draw in [0, 1) from `estrai`, so it ends whatever the draws are.
std::vector<int> mescola(const Geometria& g, const std::function<double()>& estrai);

// Whether every cell shows the piece of its reference copy.
bool risolto(std::span<const QString> tagCelle, std::span<const QString> tagRiferimenti);

// The rectangle the pointer is confined to while a tile floats, in the
// screen's pixels: the floating tile (pointer less the grab offset) can
// then reach every edge of the board but never pass it.
QRect rettangoloTrappola(const QRect& tavolaSulloSchermo, QPoint presa, QSize tassello);

// The engine at work on a window's controls: the board, the cells (with
// the hold buffer as the array's design element), the hidden reference
// copies and the floating tile. The window keeps the controls; the engine
// keeps the state and installs the handlers of the cells and the tile.
class MotoreTessere {
public:
    MotoreTessere(const Geometria& g, ui::PictureBox& tavola, ui::ControlArray<ui::PictureBox>& celle,
                  ui::ControlArray<ui::PictureBox>& riferimenti, ui::PictureBox& tassello);

    const Geometria& geometria() const { return g_; }

    // Creates cells 0 to n - 1 and their reference copies at their places,
    // each with the Tag of its own piece; the cells take the colour and show.
    void CreaCelle(ui::Colour sfondoCelle);
    // Fills reference copy i with the board's picture at cell i. Pixels
    // the board has not got (a picture smaller than the grid) stay in
    // `riempimento`, so a moved tile never shows through.
    void CopiaRiferimenti(ui::Colour riempimento);
    // Deals the pieces to the cells from the reference copies.
    void Mescola(const std::function<double()>& estrai);
    // No tile floats; positions and offsets back to 0.
    void Azzera();

    // A press on cell `indice`: the lift.
    void Solleva(int indice, int bottone, int x, int y);
    // A move on the floating tile: it follows the pointer.
    void Segui(int x, int y);
    // A pointer move at (x, y) on the board beside the floating tile (a
    // quick flick) brings the tile back under the pointer.
    void SeguiSullaTavola(int x, int y);
    // A click on the floating tile: the drop; then the solved check.
    void Lascia();
    // Whether every cell shows its own piece.
    bool Risolto() const;

    void EnableTrap();
    void DisableTrap();

    bool TasselloSollevato = false;
    int CellaOrigine = 0;
    int CellaDestinazione = 0;
    int XTassello = 0;
    int YTassello = 0;
    int XPresa = 0;
    int YPresa = 0;

    // The window's own steps: before a lift (the ordering test hides its
    // panel) and on a solved grid (success display, answer, exit).
    std::function<void()> primaDelSollevamento;
    std::function<void()> quandoRisolto;
    // How the drop waits for its sound (the window's own, which holds its
    // clock still meanwhile).
    std::function<void(const QString&)> suonaEAttendi = mod_Quabel::SuonaEAttendi;

private:
    void collegaCella(int i);
    // Board coordinates to where a control is placed on the board (child
    // controls count from the outer corner of a bordered board).
    QPoint suTavola(QPoint p) const;
    // Moves the floating tile to (XTassello, YTassello).
    void posaTassello();
    ui::PictureBox& cella(int i) const { return celle_[i]; }
    ui::PictureBox& buffer() const { return celle_[g_.celle()]; }

    Geometria g_;
    ui::PictureBox& tavola_;
    ui::ControlArray<ui::PictureBox>& celle_;
    ui::ControlArray<ui::PictureBox>& riferimenti_;
    ui::PictureBox& tassello_;
};

// The cloner of the cell arrays: a new element copies the design
// element's size and back colour.
std::unique_ptr<ui::PictureBox> clonaCella(const ui::PictureBox& design);
// A cell array on the board with its hidden design element `indice` (the
// hold buffer, or the spare reference copy) of the cell size. Made where the
// window's member stands, so that the controls made after it (the floating
// tile) lie above every cell.
ui::ControlArray<ui::PictureBox> arrayCelle(ui::PictureBox& tavola, const Geometria& g, int indice);

} // namespace tessere
