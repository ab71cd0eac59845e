// The two tile tests: the engine's arithmetic (drop cell, guards, shuffle,
// solved grid, the pointer's rectangle), the ordering test's clock ring and
// panel, the puzzle's texts; and both windows at work: lift, follow, drop,
// the pointer released on every way out, success, time-out, the final
// puzzle, pictures smaller than the grid, and the hand-back to the board.
#include "board/FormQuabel.h"
#include "board/Mossa.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/FormProvaOrdinamento.h"
#include "stops/FormProvaPuzzle.h"
#include "stops/Tessere.h"
#include "ui/Pointer.h"
#include "ui/Program.h"
#include "ui/Resources.h"
#include "ui/Services.h"
#include "ui/Stage.h"

#include "Supporto.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <numeric>

using namespace mod_Quabel;
using namespace mod_Messaggi;
using tessere::GeometriaOrdinamento;
using tessere::GeometriaPuzzle;

// Registers tessere::Geometria with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before a geometry can travel in a data row.
Q_DECLARE_METATYPE(tessere::Geometria)

namespace {

// The penalty sentence that init stores in Messaggio. panelLines expects it split over the panel's
// last two lines, and puzzleTexts expects it after the gain line, closed by a full stop.
const QString Penalita = QStringLiteral("Se non ci riesci restituisci 7 euro e torni a Roma");

// The sound recorder that each init installs through ripartenza. Tests read the names it heard,
// check the wait flag of its last call, and hook alSuono to inspect the window at the moment a
// given sound plays.
supporto::Orecchio* suoni = nullptr;

// The player's drag of the tile of cell `da` onto cell `a` of a window's
// engine: press and release on the cell, a move over the tile, a click.
template <class F>
void sposta(F& f, int da, int a)
{
    // The grab point is the cell's centre, half its width and half its height, so the press lands
    // on the cell whatever the geometry.
    const tessere::Geometria& g = f.motore.geometria();
    const QPoint presa(g.larghezza / 2, g.altezza / 2);
    QTest::mousePress(&f.Picture2[da], Qt::LeftButton, {}, presa);
    QTest::mouseRelease(&f.Picture2[da], Qt::LeftButton, {}, presa);
    // The move target is the grab point shifted by the gap between the two cells' positions, so
    // the tile's corner ends on cell a. In the ordering grid, cell 0 at (48, 36) to cell 8 at
    // (528, 396) is a step of (480, 360).
    const QPoint passo = tessere::posizioneCella(g, a) - tessere::posizioneCella(g, da);
    supporto::muovi(&f.picTassello, presa + passo);
    // The click on the floating tile is the drop. With da equal to a the step is (0, 0), and the
    // tile goes back to the cell it came from.
    QTest::mouseClick(&f.picTassello, Qt::LeftButton, {}, presa);
}

// Reads the grid's state as text: each cell's tag in cell order, one per cell of the geometry. The
// result is compared with tagRisolti or with a copy saved earlier.
template <class F>
QStringList tag(const F& f)
{
    QStringList t;
    for (int i = 0; i < f.motore.geometria().celle(); ++i)
        t << f.Picture2[i].tag();
    return t;
}

// The tags of a solved grid of n cells, "0" to n − 1 in order. A deal made by a constant 0 comes
// out in this form.
QStringList tagRisolti(int n)
{
    QStringList t;
    for (int i = 0; i < n; ++i)
        t << QString::number(i);
    return t;
}

} // namespace

// Each slot starts from init's board and random script and ends with ui::resetForTests, so open
// windows, the pointer clip and the globals set here do not carry from one test to the next.
class TestTessere : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A fresh start with the sound recorder, then a script whose every draw is 0. Tests that
        // need a different deal call usaCopione again before showing a window.
        suoni = supporto::ripartenza<supporto::Orecchio>();
        supporto::usaCopione(supporto::Copione::Riserva{0.0});
        Colore[1] = QStringLiteral("65280");
        Colore[2] = QStringLiteral("65535");
        Ritratto[1] = 125;
        Ritratto[2] = 131;
        // The windows read the penalty from Messaggio and the cells' colour from ColoreGiocatore,
        // so both are set before any window is shown.
        Messaggio = Penalita;
        ColoreGiocatore = Colore[1];
        // The board under the tests, with nobody's move running.
        FormQuabel::get().show();
        GiocatoreDiTurno = 1;
        Posizione[1] = 3;
        // Showing the board plays sounds of its own. Clearing them here leaves suoni->nomi() with
        // only what the test itself causes, such as the single "117" of an ordering window's
        // opening.
        suoni->calls.clear();
    }
    // Returns the shared ui services to their starting state after each slot.
    void cleanup() { ui::resetForTests(); }

    // --- The engine's arithmetic -------------------------------------------------

    void dropCellUnderTheTileCentre_data()
    {
        QTest::addColumn<tessere::Geometria>("g");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("cella");
        // Short names for the two grids used by the rows below.
        const tessere::Geometria o = GeometriaOrdinamento, p = GeometriaPuzzle;
        // The ordering test's boundaries lie at 240 and 480, 180 and 360 from
        // the board's corner, not from the grid's margin.
        QTest::newRow("ordering: top-left") << o << 156 << 117 << 0;
        // A coordinate equal to a column boundary stays in the left column: 240 gives cell 0 and
        // 241 gives cell 1. The same rule holds at 480.
        QTest::newRow("ordering: x 240 goes left") << o << 240 << 100 << 0;
        QTest::newRow("ordering: x 241 goes right") << o << 241 << 100 << 1;
        QTest::newRow("ordering: x 480 goes left") << o << 480 << 100 << 1;
        QTest::newRow("ordering: x 481") << o << 481 << 100 << 2;
        QTest::newRow("ordering: y 179") << o << 100 << 179 << 0;
        // Rows follow a different rule. A y equal to the first row boundary, 180, already falls in
        // the second row (cell 3), while a y equal to the second boundary, 360, stays in that row.
        // Cells are numbered row by row, three to a row.
        QTest::newRow("ordering: y 180 goes down") << o << 100 << 180 << 3;
        QTest::newRow("ordering: y 360 goes up") << o << 100 << 360 << 3;
        QTest::newRow("ordering: y 361") << o << 100 << 361 << 6;
        // A point past the last boundaries on both axes still falls in the last cell.
        QTest::newRow("ordering: beyond the corner") << o << 799 << 599 << 8;
        QTest::newRow("ordering: the centre cell") << o << 396 << 297 << 4;
        // The puzzle grid has four columns and three rows, with boundaries every 120 pixels from
        // the corner. Its columns follow the same left-leaning rule as the ordering grid.
        QTest::newRow("puzzle: x 120 first column") << p << 120 << 60 << 0;
        QTest::newRow("puzzle: x 121") << p << 121 << 60 << 1;
        QTest::newRow("puzzle: x 360") << p << 360 << 60 << 2;
        QTest::newRow("puzzle: x 361 last column") << p << 361 << 60 << 3;
        QTest::newRow("puzzle: y 119") << p << 60 << 119 << 0;
        // Rows again differ from columns: y 120 already falls in the middle row (cell 4 = 1 × 4 +
        // 0), while y 240 stays in it.
        QTest::newRow("puzzle: y 120 middle row") << p << 60 << 120 << 4;
        QTest::newRow("puzzle: y 240 middle row") << p << 60 << 240 << 4;
        QTest::newRow("puzzle: y 241 last row") << p << 60 << 241 << 8;
        // Column 3 of row 2: 2 × 4 + 3 = 11.
        QTest::newRow("puzzle: bottom-right") << p << 420 << 300 << 11;
    }
    void dropCellUnderTheTileCentre()
    {
        QFETCH(tessere::Geometria, g);
        QFETCH(int, x);
        QFETCH(int, y);
        QTEST(tessere::cellaDiCaduta(g, x, y), "cella");
    }

    void tileSquarelyOverACellLandsInIt()
    {
        // For both grids, a tile placed exactly at a cell's own position maps back to that cell
        // through cellaSottoIlTassello, the lookup by the tile's position.
        for (const tessere::Geometria& g : {GeometriaOrdinamento, GeometriaPuzzle}) {
            for (int i = 0; i < g.celle(); ++i) {
                const QPoint p = tessere::posizioneCella(g, i);
                QCOMPARE(tessere::cellaSottoIlTassello(g, p.x(), p.y()), i);
            }
        }
        // Fixed corners. Ordering cell 8 (row 2, column 2) lies at 48 + 2 × 240 and 36 + 2 × 180.
        // Puzzle cell 7 (row 1, column 3) lies at 3 × 120 and 1 × 120.
        QCOMPARE(tessere::posizioneCella(GeometriaOrdinamento, 8), QPoint(528, 396));
        QCOMPARE(tessere::posizioneCella(GeometriaPuzzle, 7), QPoint(360, 120));
    }

    void liftGuards_data()
    {
        QTest::addColumn<tessere::Geometria>("g");
        QTest::addColumn<bool>("sollevato");
        // bottone carries the button as an int: the rows use 1 for a left press, and 2 and 4 for
        // right and middle presses, which never lift.
        QTest::addColumn<int>("bottone");
        QTest::addColumn<int>("cella");
        QTest::addColumn<bool>("solleva");
        const tessere::Geometria o = GeometriaOrdinamento, p = GeometriaPuzzle;
        QTest::newRow("ordering: left on a corner") << o << false << 1 << 0 << true;
        // The ordering grid's centre cell never lifts, while any puzzle cell does, cell 4
        // included.
        QTest::newRow("ordering: the centre stays") << o << false << 1 << 4 << false;
        QTest::newRow("ordering: right button") << o << false << 2 << 0 << false;
        // While a tile already floats, no second lift starts, whatever the cell or grid.
        QTest::newRow("ordering: a tile already floats") << o << true << 1 << 5 << false;
        QTest::newRow("puzzle: every cell, the last corner") << p << false << 1 << 11 << true;
        QTest::newRow("puzzle: cell 4 too") << p << false << 1 << 4 << true;
        QTest::newRow("puzzle: middle button") << p << false << 4 << 0 << false;
        QTest::newRow("puzzle: a tile already floats") << p << true << 1 << 0 << false;
    }
    void liftGuards()
    {
        QFETCH(tessere::Geometria, g);
        QFETCH(bool, sollevato);
        QFETCH(int, bottone);
        QFETCH(int, cella);
        QTEST(tessere::puoSollevare(g, sollevato, bottone, cella), "solleva");
    }

    void shuffleEndsWithAnySource_data()
    {
        QTest::addColumn<tessere::Geometria>("g");
        QTest::addColumn<double>("costante");
        // The constants include 0.999999 and 1.0, at and past the top edge of a draw; each of them
        // must still yield a full deal.
        for (double c : {0.0, 0.5, 0.999999, 1.0}) {
            QTest::addRow("ordering, constant %g", c) << GeometriaOrdinamento << c;
            QTest::addRow("puzzle, constant %g", c) << GeometriaPuzzle << c;
        }
    }
    void shuffleEndsWithAnySource()
    {
        QFETCH(tessere::Geometria, g);
        QFETCH(double, costante);
        // Counts how many times mescola calls the source.
        int estrazioni = 0;
        const std::vector<int> pezzi = tessere::mescola(g, [&] {
            ++estrazioni;
            return costante;
        });
        // Sorting the deal and comparing it with 0 to n − 1 shows that each piece appears exactly
        // once, none lost or doubled.
        std::vector<int> ordinati = pezzi;
        std::sort(ordinati.begin(), ordinati.end());
        std::vector<int> tutti(static_cast<std::size_t>(g.celle()));
        std::iota(tutti.begin(), tutti.end(), 0);
        QCOMPARE(ordinati, tutti);
        // One draw for each cell that moves; the fixed one keeps its piece.
        QCOMPARE(estrazioni, g.cellaFissa >= 0 ? g.celle() - 1 : g.celle());
        // Where the geometry has a fixed cell (cellaFissa ≥ 0), that cell holds its own piece
        // after the shuffle.
        if (g.cellaFissa >= 0)
            QCOMPARE(pezzi[static_cast<std::size_t>(g.cellaFissa)], g.cellaFissa);
    }

    void shuffleDealsEveryOuterPieceEverywhere()
    {
        // A seeded source, so the 2000 deals are the same on every run and the bounds below cannot
        // fail by chance.
        supporto::Semeato<> semeato(7);
        // visto[i][k] counts the deals that put piece k in cell i.
        std::array<std::array<int, 9>, 9> visto{};
        for (int volta = 0; volta < 2000; ++volta) {
            const std::vector<int> pezzi = tessere::mescola(GeometriaOrdinamento, [&] { return semeato.next(); });
            for (int i = 0; i < 9; ++i)
                ++visto[static_cast<std::size_t>(i)][static_cast<std::size_t>(pezzi[static_cast<std::size_t>(i)])];
        }
        for (int i = 0; i < 9; ++i)
            for (int k = 0; k < 9; ++k) {
                const int n = visto[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
                // Cell 4 holds piece 4 in all 2000 deals, and no other cell ever gets it. The
                // eight outer pieces spread over eight outer cells average 2000 / 8 = 250 per
                // pair, and the bounds 150 to 350 allow 100 either way.
                if (i == 4 || k == 4)
                    QCOMPARE(n, i == k ? 2000 : 0);
                else
                    QVERIFY2(n > 150 && n < 350, qPrintable(QStringLiteral("cell %1 piece %2: %3").arg(i).arg(k).arg(n)));
            }
    }

    void solvedWhenEveryTagMatches_data()
    {
        QTest::addColumn<QStringList>("celle");
        QTest::addColumn<bool>("risolto");
        QTest::newRow("all in place") << QStringList{"0", "1", "2", "3"} << true;
        QTest::newRow("two swapped") << QStringList{"1", "0", "2", "3"} << false;
        // Tags are compared as text, so "01" does not match "1".
        QTest::newRow("text, not number: 01") << QStringList{"0", "01", "2", "3"} << false;
        // A list shorter than the reference is never solved.
        QTest::newRow("a cell short") << QStringList{"0", "1", "2"} << false;
    }
    void solvedWhenEveryTagMatches()
    {
        QFETCH(QStringList, celle);
        // risolto takes std::vector<QString>, so the row's list is copied into one. The reference
        // is the solved tags of four cells.
        const std::vector<QString> c(celle.begin(), celle.end());
        const std::vector<QString> r{"0", "1", "2", "3"};
        QTEST(tessere::risolto(c, r), "risolto");
    }

    void pointerRectangleKeepsTheTileOnTheBoard()
    {
        // A board at (112, 12) on the screen, 480 x 360, a tile of 120
        // grabbed at (30, 50).
        const QRect r = tessere::rettangoloTrappola(QRect(112, 12, 480, 360), QPoint(30, 50), QSize(120, 120));
        // The clip's corner is the board's corner plus the grab point: (112 + 30, 12 + 50) = (142,
        // 62).
        QCOMPARE(r.topLeft(), QPoint(142, 62));
        // Its far corner lies a board less a tile further on: 480 − 120 = 360 across and 360 − 120
        // = 240 down. While the pointer stays inside this rectangle, the tile's edges stay on the
        // board.
        QCOMPARE(r.bottomRight(), QPoint(142 + 360, 62 + 240));
    }

    // --- The ordering test's own arithmetic --------------------------------------------

    void clockRing_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("tratto");
        // colore is compared as the stroke's raw value. The rows expect 0xFFFF for strokes that
        // orderingClockDrawsAndPulses reads back as yellow, and 0xFF for the red ones.
        QTest::addColumn<uint>("colore");
        QTest::newRow("first stroke") << 1 << true << 0xFFFFu;
        QTest::newRow("28") << 28 << true << 0xFFFFu;
        // Ticks 29 to 31, 61 and 62, 90 to 95, and 123 and 124 draw nothing. The colour column of
        // these rows is not checked.
        for (int n : {29, 30, 31, 61, 62, 90, 95, 123, 124})
            QTest::addRow("gap at %d", n) << n << false << 0u;
        QTest::newRow("32") << 32 << true << 0xFFFFu;
        // The colour changes across the gap at 90 to 95: 89 is the last yellow stroke, and 96 to
        // 122 are red.
        QTest::newRow("89 still yellow") << 89 << true << 0xFFFFu;
        QTest::newRow("96 red") << 96 << true << 0xFFu;
        QTest::newRow("122 the last") << 122 << true << 0xFFu;
    }
    void clockRing()
    {
        QFETCH(int, n);
        QFETCH(bool, tratto);
        // An empty result is a gap in the ring; only a drawn stroke has a colour to compare.
        const auto t = ordinamento::trattoOrologio(n);
        QCOMPARE(t.has_value(), tratto);
        if (t)
            QTEST(uint(t->colore), "colore");
    }

    void clockRingFollowsTheCompassRing()
    {
        // The first stroke just right of north, a quarter of the way round
        // (about tick 31) east, the last just left of north.
        const auto primo = ordinamento::trattoOrologio(1);
        // The first stroke sits at the angle −1.45 radians on an ellipse centred at (400, 300)
        // with half-axes 384 and 291. That gives x ≈ 400 + 384 × 0.12 ≈ 446 and y ≈ 300 − 291 ×
        // 0.99 ≈ 11, inside the bounds checked here.
        QVERIFY(primo->linea.x1() > 400 && primo->linea.x1() < 460);
        QVERIFY(primo->linea.y1() < 30);
        QCOMPARE(qRound(primo->linea.x1()), qRound(400 + 384 * std::cos(-1.45)));
        QCOMPARE(qRound(primo->linea.y2()), qRound(300 + 291 * std::sin(-1.45)));
        // Tick 32, the first stroke after the gap at 29 to 31, lies at the ring's east end: past x
        // 780 and within 30 of the centre's height.
        const auto est = ordinamento::trattoOrologio(32);
        QVERIFY(est->linea.x1() > 780 && std::abs(est->linea.y1() - 300) < 30);
        const auto ultimo = ordinamento::trattoOrologio(122);
        QVERIFY(ultimo->linea.x1() < 400 && ultimo->linea.y1() < 30);
        // Each stroke is a short piece across the ring, 1% of the half-axes long.
        QVERIFY(ultimo->linea.length() > 2.9 && ultimo->linea.length() < 4.0);
    }

    void panelLines_data()
    {
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("nona");
        QTest::addColumn<QString>("decima");
        // The message is split over the panel's ninth and tenth lines. Each line opens with a
        // blank, and the tenth ends with a full stop.
        QTest::newRow("euro, a Roma") << Penalita << " Se non ci riesci restituisci " << " 7 euro e torni a Roma.";
        QTest::newRow("ad Atene") << "Se non ci riesci restituisci 12 e torni ad Atene"
                                  << " Se non ci riesci restituisci " << " 12 e torni ad Atene.";
        QTest::newRow("a blank at 30 is kept") << "Se non ci riesci restituisci  5 euro e torni a Oslo"
                                               << " Se non ci riesci restituisci " << " 5 euro e torni a Oslo.";
        // A message too short to split goes whole on line nine, leaving line ten only the full
        // stop.
        QTest::newRow("short line") << "Perdi" << " Perdi" << " .";
    }
    void panelLines()
    {
        QFETCH(QString, messaggio);
        const QStringList righe = ordinamento::righePannello(QStringLiteral("Berlino"), messaggio);
        QCOMPARE(righe.size(), 10);
        QCOMPARE(righe[0], QStringLiteral(" Metti in ordine queste 8 città"));
        QCOMPARE(righe[4], QStringLiteral(" BERLINO."));
        QCOMPARE(righe[7], QStringLiteral(" Se ci riesci vinci 10 euro."));
        QTEST(righe[8], "nona");
        QTEST(righe[9], "decima");
    }

    void orderingSetNamesNineSquares()
    {
        // Resource string 900 reads as nine square numbers in the order shown.
        QCOMPARE(ordinamento::cittaDellaSerie(ui::loadResString(900)),
                 (std::array<int, 9>{37, 45, 50, 41, 62, 58, 9, 96, 92}));
        // A damaged pair reads as square 0 rather than a square that is not there.
        QCOMPARE(ordinamento::cittaDellaSerie(QStringLiteral("12x4")), (std::array<int, 9>{12, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    void puzzleTexts_data()
    {
        QTest::addColumn<bool>("finale");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("info");
        // A photo's title is the name passed in, and its instructions speak of the photo's pieces.
        QTest::newRow("a photo") << false << "Roma: il fiume Tevere"
                                 << "Ricomponi la foto: clicca i pezzi della foto per spostarli.\n"
                                    "Se ci riesci guadagni 20 euro.\n" + Penalita + ".";
        // The final puzzle ignores the name passed in and uses a fixed two-line title, and its
        // instructions speak of the map's squares. Both texts close with the penalty and a full
        // stop.
        QTest::newRow("the final puzzle") << true << "QUABEL DROVELAN\nPROVA FINALE"
                                          << "Ricomponi la carta d'Europa: clicca i quadretti per spostarli.\n"
                                             "Se ci riesci guadagni 20 euro.\n" + Penalita + ".";
    }
    void puzzleTexts()
    {
        QFETCH(bool, finale);
        QTEST(puzzle::titolo(finale, QStringLiteral("Roma: il fiume Tevere")), "titolo");
        QTEST(puzzle::istruzioni(finale, Penalita), "info");
    }

    // --- The ordering test at work ----------------------------------------------------

    void orderingLoadsTheLabelledGrid()
    {
        // A constant 0.5 instead of init's 0 gives a mixed deal, so cells and pieces differ.
        supporto::usaCopione(supporto::Copione::Riserva{0.5});
        SerieOrdinamento = 0;
        FormProvaOrdinamento& f = FormProvaOrdinamento::get();
        f.show();
        // While the window is open, the board's exit button is hidden, the prize is 10 euro and
        // the clock timer runs.
        QVERIFY(!FormQuabel::get().cmdExit.isVisible());
        QCOMPARE(Premio, 10_euro);
        QVERIFY(!SaltaAttivazione);
        QVERIFY(f.Timer1.isEnabled());
        // Pieces dealt by one draw among those left, the centre kept.
        QCOMPARE(tag(f), (QStringList{"5", "3", "6", "2", "4", "7", "1", "8", "0"}));
        // PicControllo keeps one hidden reference copy per piece, tagged with its number. Picture2
        // holds the visible cells, each 216 × 162 at its cell position.
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(f.PicControllo[i].tag(), QString::number(i));
            QVERIFY(!f.PicControllo[i].isVisible());
            QVERIFY(f.Picture2[i].isVisible());
            QCOMPARE(f.Picture2[i].geometry(), QRect(tessere::posizioneCella(GeometriaOrdinamento, i), QSize(216, 162)));
        }
        // Cell 0 shows piece 5's labelled photo (Varsavia), copied from the board.
        QCOMPARE(f.Picture2[0].canvas(), f.PicControllo[5].canvas());
        // Piece 5 is cut from the board at its solved place, row 1 column 2: x = 48 + 2 × 240 =
        // 528 and y = 36 + 180 = 216.
        QCOMPARE(f.PicControllo[5].canvas(), f.picOriginale.canvas().copy(528, 216, 216, 162));
        // The panel lies over the centre cell, the cells under the floating tile.
        QVERIFY(f.PicCaricamento.isVisible());
        // (288, 216) is cell 4's position: 48 + 240 and 36 + 180.
        QCOMPARE(f.PicCaricamento.pos(), QPoint(288, 216));
        // childAt at (300, 230), inside the centre cell, finds the panel, so the panel is stacked
        // above the cell.
        QCOMPARE(f.picOriginale.childAt(300, 230), &f.PicCaricamento);
        QVERIFY(!f.picTassello.isVisible());
        // The give-up button is the topmost child of the window at (740, 520).
        QCOMPARE(f.childAt(740, 520), &f.cmdRisposta);
        // Opening plays just one sound.
        QCOMPARE(suoni->nomi(), QStringList{"117"});
    }

    void orderingLiftFollowDropSwaps()
    {
        // The same 0.5 deal, in which cell 0 holds piece 5.
        supporto::usaCopione(supporto::Copione::Riserva{0.5});
        FormProvaOrdinamento& f = FormProvaOrdinamento::get();
        f.show();
        const QImage foto0 = f.Picture2[0].canvas();
        const QImage foto8 = f.Picture2[8].canvas();
        // Lift cell 0 at (50, 40): the tile covers it, the cell shows the colour.
        QTest::mousePress(&f.Picture2[0], Qt::LeftButton, {}, QPoint(50, 40));
        QVERIFY(f.motore.TasselloSollevato);
        QVERIFY(!f.PicCaricamento.isVisible());
        QVERIFY(f.picTassello.isVisible());
        // Lifting moves the tile onto the cell's own position, (48, 36) for cell 0, rather than
        // under the pointer. The grab offset (50, 40) is kept for the follow.
        QCOMPARE(f.picTassello.pos(), QPoint(48, 36));
        QCOMPARE(f.picTassello.tag(), QStringLiteral("5"));
        QCOMPARE(f.picTassello.canvas(), foto0);
        // The lifted cell keeps its tag, but its canvas shows a plain fill at (100, 80) while the
        // tile carries the photo.
        QCOMPARE(QColor(f.Picture2[0].canvas().pixel(100, 80)), QColor(0, 255, 0));
        QCOMPARE(f.Picture2[0].tag(), QStringLiteral("5"));
        const QPoint angolo = f.picOriginale.mapTo(&ui::screen(), QPoint(0, 0));
        // The pointer is clipped to the rectangle that keeps the tile on the 800 × 600 board. It
        // runs from the board's screen corner plus the grab point to that point plus (800 − 216,
        // 600 − 162).
        QCOMPARE(ui::cursorClip(), QRect(angolo + QPoint(50, 40), angolo + QPoint(50 + 800 - 216, 40 + 600 - 162)));
        // Pressing another cell while a tile floats does nothing.
        QTest::mouseRelease(&f.Picture2[0], Qt::LeftButton, {}, QPoint(50, 40));
        // A click on cell 8 while the tile floats leaves the origin at cell 0.
        QTest::mouseClick(&f.Picture2[8], Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.motore.CellaOrigine, 0);
        // The tile follows with the pointer at the grab offset, onto cell 8.
        supporto::muovi(&f.picTassello, QPoint(50 + 480, 40 + 360));
        // The pointer at (530, 400), less the grab offset (50, 40), puts the tile at (528, 396),
        // cell 8's position.
        QCOMPARE(f.picTassello.pos(), QPoint(528, 396));
        QTest::mouseClick(&f.picTassello, Qt::LeftButton, {}, QPoint(50, 40));
        QVERIFY(!f.motore.TasselloSollevato);
        QVERIFY(!f.picTassello.isVisible());
        // The drop swaps both tags and photos between origin and destination. The clip is
        // released, and the window stays open because the grid is not solved.
        QCOMPARE(f.motore.CellaDestinazione, 8);
        QCOMPARE(f.Picture2[0].tag(), QStringLiteral("0"));
        QCOMPARE(f.Picture2[8].tag(), QStringLiteral("5"));
        QCOMPARE(f.Picture2[0].canvas(), foto8);
        QCOMPARE(f.Picture2[8].canvas(), foto0);
        QVERIFY(ui::cursorClip().isNull());
        // The lift and the drop each add a sound after the opening one, and the last is played
        // with wait set.
        QCOMPARE(suoni->nomi(), (QStringList{"117", "212", "214"}));
        QVERIFY(suoni->calls.back().wait);
        QVERIFY(FormProvaOrdinamento::loaded());
    }

    void droppedBackOnItsCellRestoresIt_data()
    {
        QTest::addColumn<bool>("puzzle");
        QTest::addColumn<int>("cella");
        QTest::newRow("ordering corner") << false << 8;
        QTest::newRow("puzzle corner") << true << 11;
        QTest::newRow("puzzle first") << true << 0;
    }
    void droppedBackOnItsCellRestoresIt()
    {
        QFETCH(bool, puzzle);
        QFETCH(int, cella);
        supporto::usaCopione(supporto::Copione::Riserva{0.5});
        // A generic lambda, so the same check runs on either window class; sposta and tag are
        // templates for the same reason.
        const auto prova = [&](auto& f) {
            f.show();
            const QStringList prima = tag(f);
            const QImage foto = f.Picture2[cella].canvas();
            // Lifting and dropping on the same cell must leave every tag and the cell's photo as
            // they were, with no tile floating.
            sposta(f, cella, cella);
            QCOMPARE(tag(f), prima);
            QCOMPARE(f.Picture2[cella].canvas(), foto);
            QVERIFY(!f.motore.TasselloSollevato);
        };
        if (puzzle)
            prova(FormProvaPuzzle::get());
        else
            prova(FormProvaOrdinamento::get());
    }

    void orderingCentreCellNeverLifts()
    {
        FormProvaOrdinamento& f = FormProvaOrdinamento::get();
        f.show();
        // Three presses that must not lift: a click on the panel over the centre, a direct left
        // press on cell 4 through the handler, and a right click on cell 0.
        QTest::mouseClick(&f.PicCaricamento, Qt::LeftButton, {}, QPoint(10, 10));
        f.Picture2_MouseDown(4, ui::LeftButton, 0, 10, 10);
        QTest::mouseClick(&f.Picture2[0], Qt::RightButton, {}, QPoint(10, 10));
        QVERIFY(!f.motore.TasselloSollevato);
        QVERIFY(ui::cursorClip().isNull());
        // The centre keeps the plain arrow; the others show the hand.
        supporto::muovi(&f.Picture2[4], QPoint(20, 20));
        supporto::muovi(&f.Picture2[3], QPoint(20, 20));
        QVERIFY(!f.Picture2[4].testAttribute(Qt::WA_SetCursor));
        QVERIFY(f.Picture2[3].testAttribute(Qt::WA_SetCursor));
    }

    void tileNeverLeavesTheBoard()
    {
        FormProvaPuzzle& f = FormProvaPuzzle::get();
        f.show();
        // A press and release on cell 5 float its tile; later moves drive it with no button held.
        QTest::mousePress(&f.Picture2[5], Qt::LeftButton, {}, QPoint(30, 90));
        QTest::mouseRelease(&f.Picture2[5], Qt::LeftButton, {}, QPoint(30, 90));
        // The real pointer far below and right of the window: the tile stops
        // at the board's corner; far up and left: at the other corner.
        supporto::muovi(&f.picTassello, QPoint(3000, 3000));
        // XTassello and YTassello are board coordinates. The far corner is 480 − 120 = 360 and 360
        // − 120 = 240 for a 120-pixel tile on the 480 × 360 board.
        QCOMPARE(QPoint(f.motore.XTassello, f.motore.YTassello), QPoint(360, 240));
        supporto::muovi(&ui::screen(), QPoint(0, 0));
        // A move over the screen's top-left corner clamps the tile to (0, 0).
        QCOMPARE(QPoint(f.motore.XTassello, f.motore.YTassello), QPoint(0, 0));
        // The board is bordered: the tile lies inside the border.
        QCOMPARE(f.picTassello.pos(), QPoint(1, 1));
    }

    void pressOutsideTheBoardWhileATileFloatsDropsIt()
    {
        // The give-up button lies beyond the board: the press is held on the
        // tile, which drops, and the puzzle goes on.
        supporto::usaCopione(supporto::Copione::Riserva{0.5});
        FormProvaPuzzle& f = FormProvaPuzzle::get();
        f.show();
        QTest::mousePress(&f.Picture2[2], Qt::LeftButton, {}, QPoint(60, 60));
        QTest::mouseRelease(&f.Picture2[2], Qt::LeftButton, {}, QPoint(60, 60));
        // Moving onto the give-up button and clicking it ends as a drop of the floating tile: the
        // window stays loaded, nothing floats and the clip is gone.
        supporto::muovi(&f.cmdRisposta, QPoint(27, 41));
        QTest::mouseClick(&f.cmdRisposta, Qt::LeftButton, {}, QPoint(27, 41));
        QVERIFY(FormProvaPuzzle::loaded());
        QVERIFY(!f.motore.TasselloSollevato);
        QVERIFY(ui::cursorClip().isNull());
        // A press over the board beneath the window is held too.
        QTest::mousePress(&f.Picture2[2], Qt::LeftButton, {}, QPoint(60, 60));
        QTest::mouseRelease(&f.Picture2[2], Qt::LeftButton, {}, QPoint(60, 60));
        supporto::muovi(&FormQuabel::get(), QPoint(5, 5));
        QTest::mouseClick(&FormQuabel::get(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!f.motore.TasselloSollevato);
        QVERIFY(FormProvaPuzzle::loaded());
    }

    void everyWayOutReleasesThePointer_data()
    {
        QTest::addColumn<bool>("puzzle");
        QTest::addColumn<QString>("uscita");
        QTest::addColumn<int>("risposta");
        for (bool p : {false, true}) {
            const char* nome = p ? "puzzle" : "ordering";
            // Give-up and time-out record an answer; program end and unload leave Risposta at -1.
            QTest::addRow("%s: give-up", nome) << p << "rinuncia" << int(EsitoRinuncia);
            QTest::addRow("%s: time-out", nome) << p << "tempo" << int(EsitoSbagliato);
            QTest::addRow("%s: program end", nome) << p << "fine" << -1;
            QTest::addRow("%s: unload", nome) << p << "unload" << -1;
        }
    }
    void everyWayOutReleasesThePointer()
    {
        QFETCH(bool, puzzle);
        QFETCH(QString, uscita);
        QFETCH(int, risposta);
        // -1 marks "no answer", so exits that record none leave it unchanged.
        Risposta = -1;
        // The "fine" row ends the program through ui::endProgram, and the handler installed here
        // for it is empty.
        ui::setProgramEnd([] {});
        const auto prova = [&](auto& f, auto tempoScaduto) {
            f.show();
            // A left press on cell 0 lifts its tile and clips the pointer, which is the state each
            // exit must undo.
            QTest::mousePress(&f.Picture2[0], Qt::LeftButton, {}, QPoint(10, 10));
            QVERIFY(!ui::cursorClip().isNull());
            if (uscita == "rinuncia")
                f.cmdRisposta.click();
            else if (uscita == "tempo")
                tempoScaduto(f);
            else if (uscita == "fine")
                ui::dispatch([] { ui::endProgram(); });
            else {
                GiocatoreDiTurno = 0;
                f.unload();
            }
            // Delivers any deferred deletions still posted, before the checks below.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        if (puzzle) {
            prova(FormProvaPuzzle::get(), [](FormProvaPuzzle& f) {
                // The puzzle's time-out is reached by ticking until the window unloads itself.
                while (FormProvaPuzzle::loaded())
                    f.Timer1.tick();
            });
        } else {
            prova(FormProvaOrdinamento::get(), [](FormProvaOrdinamento& f) {
                // The ordering clock is set one tick short of ScattoFinale, so a single tick ends
                // it.
                f.ContaScatti = ordinamento::ScattoFinale - 1;
                f.Timer1.tick();
            });
        }
        // Every exit leaves the pointer unclipped and neither window loaded.
        QVERIFY(ui::cursorClip().isNull());
        QVERIFY(!FormProvaPuzzle::loaded());
        QVERIFY(!FormProvaOrdinamento::loaded());
        QCOMPARE(Risposta, risposta);
        // Only exits that record an answer give the board back its exit button and leave
        // SaltaAttivazione clear.
        if (risposta >= 0) {
            QVERIFY(FormQuabel::get().cmdExit.isVisible());
            QVERIFY(!SaltaAttivazione);
        }
        // Moves go where the pointer is again.
        QPoint visto;
        // Unless the program is ending, a move over the board reaches its onMouseMove with the
        // pointer's own coordinates, showing that no window still holds the pointer.
        if (!ui::ending()) {
            FormQuabel::get().onMouseMove = [&visto](int, int, int x, int y) { visto = QPoint(x, y); };
            supporto::muovi(&FormQuabel::get(), QPoint(790, 590));
            QCOMPARE(visto, QPoint(790, 590));
        }
    }

    void orderingSolvedAtTheFirstDropThatKeepsItSo()
    {
        // A constant 0 deals the pieces in order: solved, but not yet seen.
        FormProvaOrdinamento& f = FormProvaOrdinamento::get();
        // init's constant 0 deals the pieces in order, so the grid is already solved before any
        // move.
        f.show();
        QCOMPARE(tag(f), tagRisolti(9));
        bool celleNascoste = false, rinunciaNascosta = false;
        // When sound 106 plays, records whether any cell or the give-up button is still visible.
        suoni->alSuono = [&](const QString& nome) {
            if (nome != "106")
                return;
            celleNascoste = std::none_of(f.Picture2.begin(), f.Picture2.end(),
                                         [](const auto& c) { return c.second->isVisible(); });
            rinunciaNascosta = !f.cmdRisposta.isVisible();
        };
        // Swapping cells 0 and 2 unsolves the grid: the window stays open and Risposta stays 0.
        sposta(f, 0, 2);
        QVERIFY(FormProvaOrdinamento::loaded());
        QCOMPARE(Risposta, 0);
        // Swapping them back solves the grid. Since the solved check runs only on a drop, this is
        // the first moment the window finds it solved, and it closes with EsitoGiusto.
        sposta(f, 0, 2);
        QVERIFY(!FormProvaOrdinamento::loaded());
        QCOMPARE(Risposta, int(EsitoGiusto));
        QVERIFY(celleNascoste);
        QVERIFY(rinunciaNascosta);
        // Two lift-and-drop pairs, then 106 for the success.
        QCOMPARE(suoni->nomi(), (QStringList{"117", "212", "214", "212", "214", "106"}));
        QVERIFY(ui::cursorClip().isNull());
        QVERIFY(FormQuabel::get().cmdExit.isVisible());
    }

    void orderingClockDrawsAndPulses()
    {
        FormProvaOrdinamento& f = FormProvaOrdinamento::get();
        f.show();
        // The board's picture before the clock's first stroke.
        const QImage prima = f.picOriginale.canvas();
        // The first tick draws stroke 1 and grows the give-up button by one pixel on each side.
        f.Timer1.tick();
        QCOMPARE(f.cmdRisposta.geometry(), QRect(735, 511, 56, 84));
        const auto t = ordinamento::trattoOrologio(1);
        const QPoint mezzo = t->linea.center().toPoint();
        // The midpoint of stroke 1 is painted (255, 255, 0), which differs from the picture
        // before.
        QCOMPARE(QColor(f.picOriginale.canvas().pixel(mezzo)), QColor(255, 255, 0));
        QVERIFY(prima.pixel(mezzo) != f.picOriginale.canvas().pixel(mezzo));
        f.Timer1.tick();
        // The second tick puts the button back at rest, two pixels smaller each way: odd ticks are
        // grown, even ticks at rest.
        QCOMPARE(f.cmdRisposta.geometry(), QRect(736, 512, 54, 82));
        // Ticks 3 to ScattoFinale − 1 keep the window open.
        for (int n = 3; n < ordinamento::ScattoFinale; ++n)
            f.Timer1.tick();
        QVERIFY(FormProvaOrdinamento::loaded());
        // Stroke 110, past the gap at 90 to 95, is red.
        const QPoint rosso = ordinamento::trattoOrologio(110)->linea.center().toPoint();
        QCOMPARE(QColor(f.picOriginale.canvas().pixel(rosso)), QColor(255, 0, 0));
        // Tick ScattoFinale ends the test as a wrong answer.
        f.Timer1.tick();
        QVERIFY(!FormProvaOrdinamento::loaded());
        QCOMPARE(Risposta, int(EsitoSbagliato));
    }

    // --- The photo puzzle at work ----------------------------------------------------------

    void puzzleLoadsThePhotoAndItsTexts_data()
    {
        QTest::addColumn<bool>("finale");
        QTest::addColumn<int>("foto");
        QTest::addColumn<QString>("titolo");
        // Each row's photo is loaded from the CUSTOM resources by this id.
        QTest::newRow("Roma") << false << 403 << "Roma: il fiume Tevere";
        QTest::newRow("final puzzle: the map") << true << 500 << "QUABEL DROVELAN\nPROVA FINALE";
    }
    void puzzleLoadsThePhotoAndItsTexts()
    {
        QFETCH(bool, finale);
        QFETCH(int, foto);
        // ProvaFinale selects the final puzzle before the window is shown.
        ProvaFinale = finale;
        FormProvaPuzzle& f = FormProvaPuzzle::get();
        f.show();
        QTEST(f.LblTitolo.caption(), "titolo");
        QCOMPARE(f.LblInfo.caption(), puzzle::istruzioni(finale, Penalita));
        // A 507 × 570 window. The board sits at (12, 12) and is 482 × 362: the 480 × 360 photo
        // plus a one-pixel border on each side.
        QCOMPARE(f.size(), QSize(507, 570));
        QCOMPARE(f.picOriginale.geometry(), QRect(12, 12, 482, 362));
        // Converted to RGB32 so that it compares pixel for pixel with the board's canvas.
        const QImage atteso = cLoadResPicture().LoadResPicture(foto, QStringLiteral("CUSTOM")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(f.picOriginale.canvas(), atteso);
        QCOMPARE(Premio, 20_euro);
        // With a constant 0 every piece lands in order.
        QCOMPARE(tag(f), tagRisolti(12));
        // Piece 7 is cut at its solved place, (360, 120), 120 × 120.
        QCOMPARE(f.PicControllo[7].canvas(), atteso.copy(360, 120, 120, 120));
        // The floating tile lies above the cells, the button above the board.
        f.picTassello.move(121, 121);
        f.picTassello.show();
        QCOMPARE(f.picOriginale.childAt(130, 130), &f.picTassello);
        f.picTassello.hide();
        QCOMPARE(f.childAt(460, 500), &f.cmdRisposta);
        // The button's caption lies over the time bar's strip: the whole
        // button stays above the bar, at rest and grown by the pulse.
        QVERIFY(f.cmdRisposta.geometry().intersects(f.Linea.geometry()));
        QCOMPARE(f.childAt(460, 537), &f.cmdRisposta);
        f.Timer1.tick();
        QCOMPARE(f.cmdRisposta.geometry(), QRect(447, 479, 56, 84));
        QCOMPARE(f.childAt(449, 540), &f.cmdRisposta);
        QCOMPARE(f.childAt(20 + 24, 537), &f.Linea);
    }

    void finalPuzzleSolvedShrinksToTheMapAndItsTitle()
    {
        ProvaFinale = true;
        FormProvaPuzzle& f = FormProvaPuzzle::get();
        f.show();
        QImage visto;
        QRect titolo;
        bool guida = true, cornice = true;
        suoni->alSuono = [&](const QString& nome) {
            if (nome != "106")
                return;
            // Grabs the window as it looks when the success sound plays, before it closes.
            visto = f.grab().toImage();
            titolo = f.LblTitolo.bounds();
            guida = f.ImgRidotta.isVisible();
            cornice = f.Shape1.isVisible();
        };
        // With the in-order deal, swapping 0 and 5 and swapping back solves the map.
        sposta(f, 0, 5);
        sposta(f, 0, 5);
        QVERIFY(!FormProvaPuzzle::loaded());
        QCOMPARE(Risposta, int(EsitoGiusto));
        // At that moment the window is cut from 570 to 420 pixels high.
        QCOMPARE(visto.size(), QSize(507, 420));
        // The guide picture and its frame are gone with the lower part.
        QVERIFY(!guida);
        QVERIFY(!cornice);
        // The title is centred: its left edge is half of the spare width.
        QCOMPARE((507 - titolo.width()) / 2, titolo.left());
        // Two lines of Verdana 12.
        QCOMPARE(titolo.height(), 2 * QFontMetrics(ui::designFont("Verdana", 12)).height());
        QVERIFY(titolo.width() > 120 && titolo.width() < 480);
        // The finished map shows where the cells were; the black outer line
        // of the frame is drawn again at the new bottom.
        const QImage mappa = cLoadResPicture().LoadResPicture(500, QStringLiteral("CUSTOM")).convertToFormat(QImage::Format_RGB32);
        // The map's pixel (200, 100) appears at (213, 113): 12 for the board's place plus 1 for
        // its border.
        QCOMPARE(visto.pixel(13 + 200, 13 + 100), mappa.pixel(200, 100));
        // Black lines lie at the new bottom row, y 419, and at the right edge, x 506.
        QCOMPARE(QColor(visto.pixel(10, 419)), QColor(0, 0, 0));
        QCOMPARE(QColor(visto.pixel(506, 200)), QColor(0, 0, 0));
    }

    void puzzleTimeBar()
    {
        FormProvaPuzzle& f = FormProvaPuzzle::get();
        f.show();
        // 129 ticks move the bar's left end from 24 to 153 and leave it 201 wide, still in its
        // first colour.
        for (int n = 1; n <= 129; ++n)
            f.Timer1.tick();
        QCOMPARE(f.Linea.geometry(), QRect(24 + 129, 534, 201, 7));
        QCOMPARE(f.Linea.backColor(), ui::Colour(0x800000));
        QVERIFY(f.Linea.isVisible());
        // Tick 129 is odd, so the give-up button is grown.
        QCOMPARE(f.cmdRisposta.geometry(), QRect(447, 479, 56, 84));
        // Tick 130 shortens the bar to 199, switches its colour and hides it; tick 131 shows it
        // again.
        f.Timer1.tick();
        QCOMPARE(f.Linea.width(), 199);
        QCOMPARE(f.Linea.backColor(), ui::Colour(0xFF));
        QVERIFY(!f.Linea.isVisible());
        f.Timer1.tick();
        QVERIFY(f.Linea.isVisible());
        // Ticks 132 to 227 keep the window open; tick 228 times out.
        for (int n = 132; n < 228; ++n)
            f.Timer1.tick();
        QVERIFY(FormProvaPuzzle::loaded());
        f.Timer1.tick();
        QVERIFY(!FormProvaPuzzle::loaded());
        QCOMPARE(Risposta, int(EsitoSbagliato));
        QVERIFY(FormQuabel::get().cmdExit.isVisible());
    }

    void smallerPhotoCellsAreFilled_data()
    {
        QTest::addColumn<int>("posizione");
        QTest::addColumn<QSize>("tavola");
        QTest::addColumn<int>("cella");
        QTest::addColumn<QPoint>("mancante");
        // Square 67 gives a photo 479 wide, so the board is 481 wide; square 72 gives one 356
        // high, so the board is 358 high. Cell 7 starts at x 360, and 360 + 119 = 479 lies past
        // the photo; cell 9 starts at y 240, and 240 + 118 = 358 does too.
        QTest::newRow("479 wide: the last column") << 67 << QSize(481, 362) << 7 << QPoint(119, 60);
        QTest::newRow("356 high: the bottom row") << 72 << QSize(482, 358) << 9 << QPoint(60, 118);
    }
    void smallerPhotoCellsAreFilled()
    {
        QFETCH(int, posizione);
        QFETCH(QSize, tavola);
        QFETCH(int, cella);
        QFETCH(QPoint, mancante);
        Posizione[1] = posizione;
        // The cells' colour for this test; the missing pixels must read (255, 0, 0).
        ColoreGiocatore = QStringLiteral("255");
        // A constant 0 deals in order, so cell `cella` holds its own piece.
        supporto::usaCopione(supporto::Copione::Riserva{0.0});
        FormProvaPuzzle& f = FormProvaPuzzle::get();
        f.show();
        QCOMPARE(f.picOriginale.size(), tavola);
        // The pixels the photo has not got are the cells' colour, in the
        // reference copy and wherever the tile goes.
        QCOMPARE(QColor(f.PicControllo[cella].canvas().pixel(mancante)), QColor(255, 0, 0));
        // Moving the piece to cell 0 carries the fill with it, both in the cell's canvas and in
        // its on-screen grab.
        sposta(f, cella, 0);
        QCOMPARE(QColor(f.Picture2[0].canvas().pixel(mancante)), QColor(255, 0, 0));
        QCOMPARE(QColor(f.Picture2[0].grab().toImage().pixel(mancante)), QColor(255, 0, 0));
    }

    // --- Through the move engine ------------------------------------------------------------

    void windowsHandBackWithOneActivation_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("azione");
        QTest::addColumn<int>("centesimi");
        QTest::addColumn<int>("posizione");
        // From square 10 with 4: 14 euro after the gain.
        QTest::newRow("ordering given up") << 0 << "rinuncia" << 1400 << 14;
        // The player starts on square 10 with 10 euro and rolls 4. Giving up keeps the move and 14
        // euro. A time-out returns to square 10 with 10 euro. Solving adds the 20-euro prize to
        // the 14, giving 34.
        QTest::newRow("ordering timed out") << 0 << "tempo" << 1000 << 10;
        QTest::newRow("puzzle given up") << 1 << "rinuncia" << 1400 << 14;
        QTest::newRow("puzzle solved") << 1 << "risolvi" << 3400 << 14;
    }
    void windowsHandBackWithOneActivation()
    {
        QFETCH(int, r);
        QFETCH(QString, azione);
        FormQuabel& t = FormQuabel::get();
        // proveDelGioco supplies the game's own windows; the chosen one is wrapped below.
        t.prove = Mossa::proveDelGioco();
        std::optional<bool> saltaDopo;
        // The opener is copied first, so the wrapper calls it rather than itself.
        const Mossa::ApriFinestra apri = r == 0 ? t.prove.ordinamento : t.prove.puzzle;
        (r == 0 ? t.prove.ordinamento : t.prove.puzzle) = [apri, &saltaDopo] {
            apri();
            // Records SaltaAttivazione as the window's opening returns, after its closing has
            // handed back to the board.
            saltaDopo = SaltaAttivazione;
        };
        QTimer giocatore;
        giocatore.setInterval(0);
        // Fires on each pass of the event loop during the move. It first closes any gain display;
        // otherwise it acts on the shown window: give up, tick the clock, or swap cells 0 and 1,
        // where two swaps solve an in-order deal.
        connect(&giocatore, &QTimer::timeout, this, [&] {
            if (supporto::chiudiVincita())
                return;
            if (FormProvaOrdinamento::loaded() && FormProvaOrdinamento::get().isShown()) {
                FormProvaOrdinamento& f = FormProvaOrdinamento::get();
                if (azione == "rinuncia")
                    QTest::mouseClick(&f.cmdRisposta, Qt::LeftButton);
                else
                    f.Timer1.tick();
            } else if (FormProvaPuzzle::loaded() && FormProvaPuzzle::get().isShown()) {
                FormProvaPuzzle& f = FormProvaPuzzle::get();
                if (azione == "rinuncia")
                    QTest::mouseClick(&f.cmdRisposta, Qt::LeftButton);
                else
                    sposta(f, 0, 1);
            }
        });
        giocatore.start();
        Posizione[1] = 10;
        t.PosizionePrecedente[1] = 10;
        Gruzzolo[1] = 10_euro;
        GiocatoreDiTurno = 1;
        TotaleDadi = 4;
        t.TurnoInCorso = true;
        // The deal, then a constant 0: the puzzle comes in order and needs a
        // swap there and back.
        supporto::usaCopione(supporto::Copione::Riserva{0.0}, std::deque<double>{supporto::estrazioneProva(r)});
        // The move runs within this call while the timer above plays the windows.
        t.AggiornaPosizioniSulPercorso();
        giocatore.stop();

        // The window's closing gave the board one activation, which only
        // cleared the flag: one move, one gain display.
        QVERIFY(saltaDopo.has_value());
        QVERIFY(!*saltaDopo);
        // Exactly one "112" in the whole move.
        QCOMPARE(suoni->nomi().count("112"), 1);
        // tenThousandths / 100 gives cents: 14 euro is 140000 / 100 = 1400.
        QTEST(int(Gruzzolo[1].tenThousandths() / 100), "centesimi");
        QTEST(Posizione[1], "posizione");
        // The turn passes to player 2, and the board is left with nothing open or clipped.
        QCOMPARE(GiocatoreDiTurno, 2);
        QVERIFY(!t.TurnoInCorso);
        QVERIFY(t.cmdExit.isVisible());
        QVERIFY(ui::cursorClip().isNull());
        QVERIFY(!FormProvaOrdinamento::loaded());
        QVERIFY(!FormProvaPuzzle::loaded());
    }
};

QTEST_MAIN(TestTessere)
#include "test_tessere.moc"
