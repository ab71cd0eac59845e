// The newspaper of unexpected events: the effect of every event on the
// money and the turn, the tourism days against the board's countries, the
// plane flight and its trail, the page's texts and date line; the page as a
// window (scroll, pulse, transfer, flight, close); and whole moves that deal
// the newspaper through the board's challenge table.
#include "board/FormQuabel.h"
#include "board/Imprevisti.h"
#include "board/Mossa.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/FormBanconote.h"
#include "stops/FormImprevisti.h"
#include "ui/Form.h"
#include "ui/LightControls.h"
#include "ui/Pause.h"
#include "ui/Program.h"
#include "ui/Resources.h"
#include "ui/Services.h"

#include "Supporto.h"

#include <QFile>
#include <QMap>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace mod_Quabel;
using namespace mod_Messaggi;
using Imprevisti::Direzione;

namespace {

// "13.37" or "-0.0005" as exact money.
Money soldi(const QString& testo)
{
    // The sign is taken off first and put back at the end, so the whole and fractional parts are
    // both read as magnitudes; "-0.0005" would otherwise lose its sign, because "-0" reads as
    // zero.
    const bool negativo = testo.startsWith(QLatin1Char('-'));
    const QString cifre = negativo ? testo.mid(1) : testo;
    const QStringList parti = cifre.split(QLatin1Char('.'));
    // Whole euros scale by 10000 into ten-thousandths: for "13.37", 13 becomes 130000.
    qint64 v = parti[0].toLongLong() * 10000;
    // Only a fractional part is added. It is padded on the right to four digits, so "37" counts as
    // 3700 and "13.37" gives 133700; "12" has no fraction and stays 120000.
    if (parti.size() > 1)
        v += parti[1].leftJustified(4, QLatin1Char('0')).toLongLong();
    // For "-10.5" this gives -105000 ten-thousandths.
    return Money::fromTenThousandths(negativo ? -v : v);
}

// Money written back exactly, for comparisons that print well.
QString testo(Money m)
{
    // The value is read back in ten-thousandths so the text is exact, with no floating rounding.
    const qint64 v = m.tenThousandths();
    // The magnitude is split into whole and fractional parts, and the sign is written separately;
    // otherwise a negative remainder would print a second minus sign.
    const qint64 a = v < 0 ? -v : v;
    // The fraction is always four zero-padded digits: -105000 prints as "-10.5000" and 2 as
    // "0.0002". Equal amounts therefore always give equal strings, whatever text the row used.
    return QStringLiteral("%1%2.%3").arg(v < 0 ? "-" : "").arg(a / 10000).arg(a % 10000, 4, 10, QLatin1Char('0'));
}

// The draw that draws event k first in a fresh cycle.
double evento(int k)
{
    // This draw is the only scripted value in the page tests that call EstraiImprevisto directly.
    // In muoviConGiornale it comes second, after the draw that picks the newspaper square.
    return supporto::estrazione(k, 30);
}

// The board's countries, counted from its city list.
QMap<QString, int> cittaPerPaese()
{
    // The map stays empty if the file cannot be opened. The Italy count check in the tourism test
    // then fails, and nothing crashes.
    QMap<QString, int> conta;
    QFile f(QStringLiteral(QUABEL_SOURCE_DIR "/resources/cities.tsv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return conta;
    while (!f.atEnd()) {
        // The line is trimmed, so a trailing newline or blank does not end up in the last field.
        const QString riga = QString::fromUtf8(f.readLine()).trimmed();
        // Blank lines and lines starting with '#' are not cities.
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
            continue;
        // Fields are tab-separated, and the country is the fifth field (index 4).
        const QStringList campi = riga.split(QLatin1Char('\t'));
        // Rows with fewer than five fields are skipped. Each remaining row adds one city to its
        // country.
        if (campi.size() >= 5)
            ++conta[campi[4]];
    }
    return conta;
}

// A window to hold a label under test.
class Foglio : public ui::FormOf<Foglio> {
public:
    // The white background makes any pixel with grey below 128 label ink, which is what
    // righeScritte counts.
    Foglio() : FormOf(300, 120) { setBackColor(0xFFFFFF); }
};

// Rows of the label's box that hold any dark pixel.
int righeScritte(const QImage& img, const QRect& box)
{
    // Rows are counted, not pixels, so a thick glyph still adds one per scanline.
    int righe = 0;
    // QRect's bottom() and right() are inclusive, so the loops cover exactly the box's width and
    // height.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            // The first dark pixel is enough for a row; the break keeps a row from being counted
            // twice.
            if (qGray(img.pixel(x, y)) < 128) {
                ++righe;
                break;
            }
        }
    }
    return righe;
}

} // namespace

// The tests in this class fall into four groups. Pure rules call Imprevisti's free functions with
// no window. The page tests load FormImprevisti over the board. The board tests call
// FormQuabel::GestioneImprevisti directly. The whole-move tests run a full move through
// muoviConGiornale, where the random draws are scripted.
class TestImprevisti : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from a fresh program state: recorded sounds, scripted draws, a stopped
    // clock and two players.
    void init();
    // Tears down what init built, so no timer or loaded window carries into the next test.
    void cleanup();

    // Pure rules.
    void effectOfEveryEvent_data();
    // Runs effetto on the money and the mover alone, with no window.
    void effectOfEveryEvent();
    void tourismDaysPayOneEuroPerCityOfTheBoard();
    void richerPlayerAndTransfer_data();
    void richerPlayerAndTransfer();
    void flightFromEverySquareAgainstEveryOther();
    void flightCases_data();
    void flightCases();
    void flightTrailOrder_data();
    void flightTrailOrder();
    void columnsJoinPiecesAndNames_data();
    void columnsJoinPiecesAndNames();
    void dateLine_data();
    void dateLine();

    // The layer's fixed-size labels.
    void fixedLabelWrapsAtWords();

    // The page.
    void pageBuiltAtLoad();
    void headlineWrapsInsideItsBox_data();
    void headlineWrapsInsideItsBox();
    void columnsScrollThenButtonPulses();
    void closeDuringScrollHandsBackOnce();

    // The board's side.
    void boardAppliesEvent_data();
    void boardAppliesEvent();
    void boardAnimatesFlight_data();
    void boardAnimatesFlight();

    // Whole moves.
    void moveDealsTransfer();
    void moveDealsFlightWithNothingSlippingIn();
    void moveDealsExtraRoll();

private:
    // The board is loaded on first use; every board or page test goes through here first.
    FormQuabel& tabellone();
    // A move of player g by d from where he stands, dealing the newspaper
    // with event k; `pagina` runs while the page is up, then closes it.
    void muoviConGiornale(int g, int d, int k, std::deque<double> altri = {},
                          std::function<void(FormImprevisti&)> pagina = {});

    // These are the sounds recorded since init. Tests count them by name or look at the last call.
    supporto::Registratore* suoni_ = nullptr;
    // These are the scripted random draws. A test fills valori in the order the code under test
    // will draw them.
    supporto::Copione* caso_ = nullptr;
    // This timer fires on every event loop turn for the whole test.
    QTimer* giocatore_ = nullptr;
};

// The order matters: the sound recorder and draw script must be in place before the players are
// set up and any window loads.
void TestImprevisti::init()
{
    suoni_ = supporto::ripartenza();
    // From here on, valori feeds the draws each test lists.
    caso_ = supporto::usaCopione(supporto::Copione::Riserva{0.9});
    // With the clock stopped, the page's date line depends only on what a test puts in
    // OrologioFinto::muro.
    supporto::orologioFermo();
    supporto::dueGiocatori();

    // The player's side of the gain display.
    giocatore_ = new QTimer(this);
    // With a zero interval, the timer runs each time a modal loop started during a move spins the
    // event loop. A gain display that shows up mid-move is closed, so it never holds the test.
    giocatore_->setInterval(0);
    connect(giocatore_, &QTimer::timeout, this, [] { supporto::chiudiVincita(); });
    giocatore_->start();
}

void TestImprevisti::cleanup()
{
    // The timer is deleted before the reset, so it cannot fire against a state that is being torn
    // down.
    delete giocatore_;
    giocatore_ = nullptr;
    // Unloads every window and clears shared state for the next test.
    ui::resetForTests();
}

FormQuabel& TestImprevisti::tabellone()
{
    // Loads the board if needed and returns the single instance, so tests can set its fields
    // before anything else runs.
    return FormQuabel::get();
}

void TestImprevisti::muoviConGiornale(int g, int d, int k, std::deque<double> altri,
                                      std::function<void(FormImprevisti&)> pagina)
{
    // The board returned is already set up for player g to move d squares.
    FormQuabel& t = supporto::mossaInCorso(g, d);
    // Two draws come first: one that makes the square a newspaper stop, then the one that picks
    // event k.
    caso_->valori = {supporto::estrazioneProva(TipoImprevisto), evento(k)};
    // Extra draws follow in order, for example the flight direction: 0.75 is at least 0.5, so the
    // flight goes forward.
    caso_->valori.insert(caso_->valori.end(), altri.begin(), altri.end());

    // The reader closes the page once it is up.
    auto* lettore = new QTimer(this);
    // The reader polls rather than waiting for a signal, because the page is shown inside a nested
    // loop of the move.
    lettore->setInterval(0);
    connect(lettore, &QTimer::timeout, this, [lettore, pagina] {
        // The reader does nothing until the page is loaded and visible, so pagina never sees a
        // page that is half built.
        if (!FormImprevisti::loaded() || !FormImprevisti::get().isShown())
            return;
        // The timer stops before anything else, so the page is read and closed exactly once even
        // if a later click spins the event loop again.
        lettore->stop();
        FormImprevisti& f = FormImprevisti::get();
        if (pagina)
            pagina(f);
        // Clicking the answer button is the user's way to close the page and let the move go on.
        QTest::mouseClick(&f.cmdRisposta, Qt::LeftButton);
    });
    lettore->start();
    // This call returns only when the whole move is over. The reader and the gain-display timer
    // run inside its nested loops.
    t.AggiornaPosizioniSulPercorso();
    // Deleted after the move, so a page that never appeared leaves no timer polling in later
    // tests.
    delete lettore;
}

// ---------------------------------------------------------------------------
// Pure rules

void TestImprevisti::effectOfEveryEvent_data()
{
    // k is the event number and cur is the mover. Money is written as text and compared exactly
    // through testo.
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("cur");
    QTest::addColumn<QString>("prima1");
    QTest::addColumn<QString>("prima2");
    QTest::addColumn<QString>("dopo1");
    QTest::addColumn<QString>("dopo2");
    QTest::addColumn<QString>("segni");   // s: swap, t: roll again, v: flight

    QTest::newRow("0 birthday of player 1") << 0 << 2 << "12" << "7.5" << "17" << "2.5" << "";
    QTest::newRow("0 into negative money") << 0 << 1 << "-3" << "2" << "2" << "-3" << "";
    QTest::newRow("1 birthday of player 2") << 1 << 1 << "12" << "7.5" << "7" << "12.5" << "";
    // The average is shared: (13.37 + 10) / 2 = 11.685, which is exact in ten-thousandths, so both
    // get it.
    QTest::newRow("2 average 13.37 and 10") << 2 << 1 << "13.37" << "10" << "11.685" << "11.685" << "";
    QTest::newRow("3 average, player 2 richer") << 3 << 2 << "1" << "8" << "4.5" << "4.5" << "";
    QTest::newRow("2 average of negative money") << 2 << 1 << "-3" << "-4" << "-3.5" << "-3.5" << "";
    // The average 0.00025 falls halfway, so it rounds to the even 0.0002; in the next row, 0.00035
    // rounds to 0.0004.
    QTest::newRow("2 half ten-thousandth, to even below") << 2 << 1 << "0.0002" << "0.0003" << "0.0002" << "0.0002" << "";
    QTest::newRow("3 half ten-thousandth, to even above") << 3 << 1 << "0.0003" << "0.0004" << "0.0004" << "0.0004" << "";
    QTest::newRow("2 negative half, to even") << 2 << 1 << "-0.0002" << "-0.0003" << "-0.0002" << "-0.0002" << "";
    // 0.0003 / 2 is just below 0.00015 in a double: it goes down.
    QTest::newRow("2 floating step below the half") << 2 << 1 << "0.0001" << "0.0002" << "0.0001" << "0.0001" << "";
    QTest::newRow("3 equal money") << 3 << 1 << "9" << "9" << "9" << "9" << "";
    QTest::newRow("4 swap") << 4 << 1 << "12" << "7.5" << "7.5" << "12" << "s";
    QTest::newRow("4 swap with negative money") << 4 << 2 << "-1.25" << "3" << "3" << "-1.25" << "s";
    // Each player gains 5%: 13.37 × 1.05 = 14.0385 and 20 × 1.05 = 21. The mover does not matter.
    QTest::newRow("5 premium of 5% on 13.37") << 5 << 1 << "13.37" << "20" << "14.0385" << "21" << "";
    QTest::newRow("5 premium on negative money") << 5 << 2 << "-10" << "0" << "-10.5" << "0" << "";
    // 0.005 × 1.05 = 0.00525 falls halfway and rounds to the even 0.0052. In the next row, 0.00315
    // ends in 0.0032.
    QTest::newRow("5 share half, to even below") << 5 << 1 << "0.005" << "0.001" << "0.0052" << "0.001" << "";
    QTest::newRow("5 share half, floating step above") << 5 << 1 << "0.003" << "-0.001" << "0.0032" << "-0.001" << "";
    // Each player loses 10% of their own money: -10 loses -1 and becomes -9, and 25 becomes 22.5.
    QTest::newRow("6 tax of 10% on -10") << 6 << 1 << "-10" << "25" << "-9" << "22.5" << "";
    QTest::newRow("6 share half, to even") << 6 << 2 << "0.0025" << "0.0035" << "0.0023" << "0.0031" << "";
    // Each player pays 4.50: 4 becomes -0.5 and 10 becomes 5.5.
    QTest::newRow("7 statement fee") << 7 << 1 << "4" << "10" << "-0.5" << "5.5" << "";
    // Events 8 and 9 change no money in effetto. The page makes their transfer when it loads, as
    // pageBuiltAtLoad shows.
    QTest::newRow("8 moved by the page") << 8 << 1 << "12" << "7" << "12" << "7" << "";
    QTest::newRow("9 moved by the page") << 9 << 2 << "7" << "7" << "7" << "7" << "";
    // Lucky days give the mover 5 and set the roll-again flag: 3 becomes 8.
    QTest::newRow("10 lucky day, player 1") << 10 << 1 << "3" << "4" << "8" << "4" << "t";
    QTest::newRow("11 lucky day, player 2") << 11 << 2 << "3" << "4" << "3" << "9" << "t";
    QTest::newRow("12 lucky day on negative money") << 12 << 1 << "-7" << "4" << "-2" << "4" << "t";
    QTest::newRow("13 lucky day") << 13 << 2 << "0" << "0" << "0" << "5" << "t";
    // Flights change no money and only set the flight flag; odd k moves player 1 and even k moves
    // player 2.
    for (int k = 14; k <= 19; ++k)
        QTest::addRow("%d plane ticket", k) << k << (k % 2 ? 1 : 2) << "6" << "8" << "6" << "8" << "v";
    // Lost card: the player the event names pays 10, not the mover. Event 20 always takes it from
    // player 1 and event 21 from player 2, so 5 becomes -5.
    QTest::newRow("20 lost card, player 1") << 20 << 2 << "5" << "5" << "-5" << "5" << "";
    QTest::newRow("21 lost card, player 2") << 21 << 1 << "5" << "5" << "5" << "-5" << "";
    // Tourism days pay the mover one euro per city of the country: France 9 (1 becomes 10), Spain
    // 8, United Kingdom 8, Germany 9, Ukraine 6, Poland 5, Italy 7.
    QTest::newRow("22 France") << 22 << 1 << "1" << "1" << "10" << "1" << "";
    QTest::newRow("23 Spain") << 23 << 2 << "1" << "1" << "1" << "9" << "";
    QTest::newRow("24 United Kingdom") << 24 << 1 << "1" << "1" << "9" << "1" << "";
    QTest::newRow("25 Germany") << 25 << 2 << "1" << "1" << "1" << "10" << "";
    QTest::newRow("26 Ukraine: six cities") << 26 << 1 << "1" << "1" << "7" << "1" << "";
    QTest::newRow("27 Poland") << 27 << 2 << "-1" << "-1" << "-1" << "4" << "";
    QTest::newRow("28 Italy") << 28 << 1 << "1" << "1" << "8" << "1" << "";
    // Press day gives the mover 10.
    QTest::newRow("29 press day") << 29 << 2 << "1" << "1" << "1" << "11" << "";
    // Insurance: each player pays 10, so 3 becomes -7 and 12.34 becomes 2.34.
    QTest::newRow("30 insurance") << 30 << 1 << "3" << "12.34" << "-7" << "2.34" << "";
    // Numbers outside the events, above or below, leave the money and every flag as they were.
    QTest::newRow("unknown event") << 31 << 1 << "3" << "4" << "3" << "4" << "";
    QTest::newRow("negative event") << -1 << 2 << "3" << "4" << "3" << "4" << "";
}

void TestImprevisti::effectOfEveryEvent()
{
    QFETCH(int, k);
    QFETCH(int, cur);
    QFETCH(QString, prima1);
    QFETCH(QString, prima2);
    QFETCH(QString, segni);
    // Slot 0 of the purse array is unused; players sit at indexes 1 and 2, and the result is
    // indexed the same way.
    const Imprevisti::Effetto e = Imprevisti::effetto(k, cur, {Money(), soldi(prima1), soldi(prima2)});
    QFETCH(QString, dopo1);
    QFETCH(QString, dopo2);
    // Comparing as text makes a failure print both amounts as decimals instead of raw
    // ten-thousandths.
    QCOMPARE(testo(e.gruzzoli[1]), testo(soldi(dopo1)));
    QCOMPARE(testo(e.gruzzoli[2]), testo(soldi(dopo2)));
    // Each flag is expected only if its letter appears in segni, so a row with an empty segni
    // expects all three flags false.
    QCOMPARE(e.scambio, segni.contains(QLatin1Char('s')));
    QCOMPARE(e.tiraAncora, segni.contains(QLatin1Char('t')));
    QCOMPARE(e.volo, segni.contains(QLatin1Char('v')));
}

void TestImprevisti::tourismDaysPayOneEuroPerCityOfTheBoard()
{
    // Italy's count of 7 is checked first, to prove the city file was read; with an empty map,
    // every country check below would pass on zeros.
    const QMap<QString, int> paesi = cittaPerPaese();
    QCOMPARE(paesi.value(QStringLiteral("Italia")), 7);
    const auto feste = Imprevisti::festeTurismo();
    // There are seven tourism events, one per country.
    QCOMPARE(int(feste.size()), 7);
    for (const Imprevisti::FestaTurismo& f : feste) {
        const QString paese = QString::fromUtf8(f.paese);
        QVERIFY2(paesi.contains(paese), qPrintable(paese));
        // The amount a day pays must match the city count in the board's list, not a separate
        // table.
        QCOMPARE(f.euro, paesi.value(paese));
        // The headline names the country whose day it is.
        QVERIFY2(ui::loadResString(Imprevisti::idTitolo(f.k)).contains(paese.toUpper()), qPrintable(paese));
        // The mover gets it, the other player nothing.
        for (int cur = 1; cur <= 2; ++cur) {
            // Each day is tried with both players as mover. 3 - cur is the other player, whose
            // money must not change.
            const Imprevisti::Effetto e = Imprevisti::effetto(f.k, cur, {Money(), 1_euro, 1_euro});
            QCOMPARE(e.gruzzoli[cur], 1_euro + Money::fromEuros(f.euro));
            QCOMPARE(e.gruzzoli[3 - cur], 1_euro);
        }
    }
}

void TestImprevisti::richerPlayerAndTransfer_data()
{
    QTest::addColumn<QString>("g1");
    QTest::addColumn<QString>("g2");
    // ricco is the player who gives, not only the richer one.
    QTest::addColumn<int>("ricco");
    QTest::addColumn<QString>("dopo1");
    QTest::addColumn<QString>("dopo2");
    QTest::newRow("player 1 richer") << "12" << "7" << 1 << "7" << "12";
    QTest::newRow("player 2 richer") << "7" << "12" << 2 << "12" << "7";
    // A tie counts player 2 as richer, so player 2 gives 5.
    QTest::newRow("equal money: player 2 gives") << "9" << "9" << 2 << "14" << "4";
    // One ten-thousandth is enough to decide who gives.
    QTest::newRow("richer by a ten-thousandth") << "9.0001" << "9" << 1 << "4.0001" << "14";
    QTest::newRow("negative money, no floor") << "-2" << "-3" << 1 << "-7" << "2";
    // There is no floor on giving: 1 becomes -4 and 0.5 becomes 5.5.
    QTest::newRow("less than 5 to give") << "1" << "0.5" << 1 << "-4" << "5.5";
}

void TestImprevisti::richerPlayerAndTransfer()
{
    QFETCH(QString, g1);
    QFETCH(QString, g2);
    const Imprevisti::Gruzzoli g{Money(), soldi(g1), soldi(g2)};
    QTEST(Imprevisti::piuRicco(g), "ricco");
    const Imprevisti::Gruzzoli dopo = Imprevisti::solidarieta(g);
    QFETCH(QString, dopo1);
    QFETCH(QString, dopo2);
    QCOMPARE(testo(dopo[1]), testo(soldi(dopo1)));
    QCOMPARE(testo(dopo[2]), testo(soldi(dopo2)));
    // The transfer only moves money, so the two players' total stays the same.
    QCOMPARE(dopo[1] + dopo[2], g[1] + g[2]);
}

void TestImprevisti::flightFromEverySquareAgainstEveryOther()
{
    // Every departure 1..98 is tried against every other position 0..99, with draws on both sides
    // of the 0.5 threshold.
    for (int da = 1; da <= 98; ++da) {
        for (int altro = 0; altro <= 99; ++altro) {
            if (altro == da)
                continue;
            for (const double estratto : {0.0, 0.4999, 0.5, 0.9999}) {
                const Direzione d = Imprevisti::direzioneVolo(da, estratto);
                const Direzione chiesta = estratto < 0.5 ? Direzione::Indietro : Direzione::Avanti;
                // From above 91 a flight always goes back, and from below 8 it always goes
                // forward. In between, a draw below 0.5 sends it back.
                const Direzione attesa = da > 91 ? Direzione::Indietro : da < 8 ? Direzione::Avanti : chiesta;
                QCOMPARE(d, attesa);
                const int q = Imprevisti::arrivoVolo(da, altro, d);
                const QByteArray dove = QStringLiteral("from %1, other on %2, draw %3")
                                            .arg(da).arg(altro).arg(estratto).toUtf8();
                const int verso = d == Direzione::Avanti ? 1 : -1;
                // The target is six squares in the flight's direction.
                const int sesto = da + 6 * verso;
                QVERIFY2(q >= 1 && q <= 98, dove.constData());
                QVERIFY2(q != altro, dove.constData());
                // If the other player stands on the sixth square, the flight lands one square
                // further. Together with the forced directions, this keeps every arrival within
                // 1..98: for example, 92 goes back to 86 and 7 goes forward to 13.
                QVERIFY2(q == (sesto == altro ? sesto + verso : sesto), dove.constData());
                // The trail has one step per square crossed.
                QVERIFY2(Imprevisti::sciaVolo(da, q).size() == std::size_t(std::abs(q - da)), dove.constData());
            }
        }
    }
}

void TestImprevisti::flightCases_data()
{
    QTest::addColumn<int>("da");
    QTest::addColumn<int>("altro");
    QTest::addColumn<double>("estratto");
    QTest::addColumn<int>("arrivo");
    QTest::newRow("95 always back") << 95 << 0 << 0.9 << 89;
    QTest::newRow("95 back past the other on 89") << 95 << 89 << 0.9 << 88;
    QTest::newRow("3 always forward") << 3 << 0 << 0.1 << 9;
    QTest::newRow("3 forward past the other on 9") << 3 << 9 << 0.1 << 10;
    QTest::newRow("50 back") << 50 << 0 << 0.4999 << 44;
    QTest::newRow("50 forward") << 50 << 0 << 0.5 << 56;
    // From 91 the flight may go forward: 91 + 6 = 97. In the next row, 97 is taken, so it lands on
    // 98.
    QTest::newRow("91, the last free square, forward to 97") << 91 << 0 << 0.5 << 97;
    QTest::newRow("91 forward past the other on 97") << 91 << 97 << 0.5 << 98;
    QTest::newRow("92, the first forced back") << 92 << 98 << 0.9 << 86;
    // From 98 the flight is forced back to 92; with 92 taken, it lands on 91.
    QTest::newRow("98 back past the other on 92") << 98 << 92 << 0.9 << 91;
    QTest::newRow("8, the first free square, back to 2") << 8 << 0 << 0.1 << 2;
    // From 8 back to 2; with 2 taken, it lands on 1.
    QTest::newRow("8 back past the other on 2") << 8 << 2 << 0.1 << 1;
    QTest::newRow("7, the last forced forward") << 7 << 0 << 0.0 << 13;
    QTest::newRow("1 forward") << 1 << 7 << 0.0 << 8;
    // An opponent on the seventh square does not matter; only the sixth square is passed over.
    QTest::newRow("the other just beyond the sixth: six") << 40 << 47 << 0.7 << 46;
}

void TestImprevisti::flightCases()
{
    QFETCH(int, da);
    QFETCH(int, altro);
    QFETCH(double, estratto);
    QTEST(Imprevisti::arrivoVolo(da, altro, Imprevisti::direzioneVolo(da, estratto)), "arrivo");
}

void TestImprevisti::flightTrailOrder_data()
{
    QTest::addColumn<int>("da");
    QTest::addColumn<int>("a");
    QTest::addColumn<QList<int>>("linee");
    QTest::addColumn<bool>("visibili");
    QTest::newRow("back from 20 to 14") << 20 << 14 << QList<int>{20, 19, 18, 17, 16, 15} << false;
    QTest::newRow("forward from 40 to 47") << 40 << 47 << QList<int>{41, 42, 43, 44, 45, 46, 47} << true;
    QTest::newRow("back to square 1") << 8 << 1 << QList<int>{8, 7, 6, 5, 4, 3, 2} << false;
    QTest::newRow("forward to square 98") << 91 << 98 << QList<int>{92, 93, 94, 95, 96, 97, 98} << true;
}

void TestImprevisti::flightTrailOrder()
{
    QFETCH(int, da);
    QFETCH(int, a);
    QFETCH(QList<int>, linee);
    QFETCH(bool, visibili);
    const std::vector<Imprevisti::PassoScia> passi = Imprevisti::sciaVolo(da, a);
    QCOMPARE(int(passi.size()), int(linee.size()));
    for (std::size_t i = 0; i < passi.size(); ++i) {
        QCOMPARE(passi[i].linea, linee[int(i)]);
        QCOMPARE(passi[i].visibile, visibili);
    }
}

void TestImprevisti::columnsJoinPiecesAndNames_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("cur");
    QTest::addColumn<QString>("g1");
    QTest::addColumn<QString>("g2");
    QTest::addColumn<bool>("avanti");
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QString>("seconda");

    // The names keep their blanks, as stored.
    QTest::newRow("0") << 0 << 1 << "1" << "1" << true << "Oggi è il compleanno di  Anna."
                       << "Bo  ha mandato in regalo 500 monetine da 1 centesimo di euro. ";
    // Names are pasted in with their blanks, so " Anna" and "Bo " leave double or leading spaces
    // in the text.
    QTest::newRow("1") << 1 << 2 << "1" << "1" << true << "Oggi è il compleanno di Bo ."
                       << " Anna ha mandato 500 monetine da 1 centesimo di euro.";
    // For events 2 and 3 the text names whoever is richer, not the mover.
    QTest::newRow("2, player 2 richer") << 2 << 1 << "3" << "8" << true
                                        << "Bo  ha compiuto un nobile gesto di sportività."
                                        << "Adesso il suo gruzzolo è uguale a quello di  Anna.";
    QTest::newRow("3, player 1 richer") << 3 << 2 << "8" << "3" << true
                                        << " Anna ha compiuto un nobile gesto di sportività."
                                        << "Adesso il suo gruzzolo è uguale a quello di Bo .";
    QTest::newRow("4") << 4 << 1 << "1" << "2" << true
                       << "Un virus ha danneggiato i computer della banca di Quabel."
                       << "I conti dei due giocatori sono stati scambiati!";
    QTest::newRow("7") << 7 << 1 << "1" << "2" << true
                       << "E' arrivato l'estratto dei conti correnti della banca di Quabel."
                       << "Ogni giocatore paga 4,50 €, per spese forfettarie.";
    // With equal money player 2 gives, as in solidarieta.
    QTest::newRow("8, equal money: player 2 gives") << 8 << 1 << "4" << "4" << true
                                                    << "Oggi è la giornata della solidarietà in tutta Europa."
                                                    << "Bo  regala 5 euro a  Anna.";
    QTest::newRow("9, player 1 richer") << 9 << 2 << "4.01" << "4" << true
                                        << "Oggi è la giornata della solidarietà in tutta Europa."
                                        << " Anna regala 5 euro a Bo .";
    QTest::newRow("10, player 2") << 10 << 2 << "1" << "1" << true << "Bo , oggi è il tuo giorno fortunato."
                                  << "Quabel ti regala 5 € e tu tiri ancora il dado!";
    QTest::newRow("11 starts with a blank") << 11 << 1 << "1" << "1" << true
                                            << " Anna, oggi è il tuo giorno fortunato."
                                            << " Quabel ti regala 5 € e tu tiri ancora il dado!";
    // The direction picks the wording: back means returning to the city, forward means going
    // there.
    QTest::newRow("14 back") << 14 << 1 << "1" << "1" << false
                             << "E' in corso una eccezionale promozione di ticket aerei."
                             << " Anna ha ricevuto un biglietto omaggio per tornare a Oslo.";
    QTest::newRow("19 forward") << 19 << 2 << "1" << "1" << true
                                << "E' in corso una eccezionale promozione di ticket aerei."
                                << "Bo  ha ricevuto un biglietto omaggio per andare a Oslo.";
    QTest::newRow("20") << 20 << 2 << "1" << "1" << true
                        << " Anna ha perso la carta di credito; ne ha chiesto una nuova alla sua banca."
                        << "L'operazione è costata 10 euro!";
    QTest::newRow("21") << 21 << 1 << "1" << "1" << true
                        << "Bo  ha perso la carta di credito; ne ha chiesto una nuova alla sua banca."
                        << "L'operazione è costata 10 euro!";
    QTest::newRow("24") << 24 << 2 << "1" << "1" << true << "Oggi è la festa del turismo nel Regno Unito."
                        << "Bo  riceve 1 euro da ogni città del Rgno Unito presente in Quabel.";
    QTest::newRow("26") << 26 << 1 << "1" << "1" << true << "Oggi è la festa del turismo in Ucraìna."
                        << " Anna riceve 1 euro da ogni città dell'Ucraìna presente in Quabel.";
    QTest::newRow("29") << 29 << 2 << "1" << "1" << true
                        << "Giornata di festa per i lettori dei giornali quotidiani."
                        << "Quabel News regala 10 euro a Bo .";
    QTest::newRow("30") << 30 << 1 << "1" << "1" << true
                        << "L'Unione Europea ha reso obbligatoria una assicurazione sanitaria per i turisti."
                        << "Il prezzo è di 10 euro per ogni giocatore.";
}

void TestImprevisti::columnsJoinPiecesAndNames()
{
    QFETCH(int, k);
    QFETCH(int, cur);
    QFETCH(QString, g1);
    QFETCH(QString, g2);
    QFETCH(bool, avanti);
    Imprevisti::DatiPagina d;
    d.pezzo1 = ui::loadResString(Imprevisti::idPrimaColonna(k));
    d.pezzo2 = ui::loadResString(Imprevisti::idSecondaColonna(k));
    // Slot 0 is unused, as with the purses; names sit at the players' indexes.
    d.nomi = {QString(), QStringLiteral(" Anna"), QStringLiteral("Bo ")};
    d.cur = cur;
    d.gruzzoli = {Money(), soldi(g1), soldi(g2)};
    d.cittaVolo = QStringLiteral("Oslo");
    d.direzione = avanti ? Direzione::Avanti : Direzione::Indietro;
    // colonne builds both columns only from the fields of d, with no window or global state
    // involved.
    const Imprevisti::Colonne c = Imprevisti::colonne(k, d);
    QTEST(c.prima, "prima");
    QTEST(c.seconda, "seconda");
}

void TestImprevisti::dateLine_data()
{
    QTest::addColumn<QDateTime>("quando");
    QTest::addColumn<QLocale>("lingua");
    QTest::addColumn<QString>("riga");
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    // The weekday is capitalised, followed by the day, the month name and the year. A CRLF
    // separates the hour, written in 24-hour form with a comma and zero-padded minutes.
    QTest::newRow("Italian, morning") << QDateTime(QDate(2024, 5, 6), QTime(9, 5)) << italiano
                                      << "Lunedì, 6 maggio 2024\r\nsono le 09,05.";
    QTest::newRow("Italian, midnight") << QDateTime(QDate(2023, 12, 31), QTime(0, 0)) << italiano
                                       << "Domenica, 31 dicembre 2023\r\nsono le 00,00.";
    // The seconds are dropped: 15:07:59 prints as 15,07.
    QTest::newRow("Italian, afternoon in 24 hours") << QDateTime(QDate(2024, 2, 29), QTime(15, 7, 59)) << italiano
                                                    << "Giovedì, 29 febbraio 2024\r\nsono le 15,07.";
    // The weekday is capitalised even where the locale writes it in lower case. The "sono le" text
    // stays the same in every locale.
    QTest::newRow("French writes weekdays in lower case") << QDateTime(QDate(2025, 1, 1), QTime(23, 59))
                                                          << QLocale(QLocale::French, QLocale::France)
                                                          << "Mercredi, 1 janvier 2025\r\nsono le 23,59.";
    QTest::newRow("English") << QDateTime(QDate(2025, 3, 15), QTime(16, 30))
                             << QLocale(QLocale::English, QLocale::UnitedKingdom)
                             << "Saturday, 15 March 2025\r\nsono le 16,30.";
}

void TestImprevisti::dateLine()
{
    QFETCH(QDateTime, quando);
    QFETCH(QLocale, lingua);
    QTEST(Imprevisti::rigaData(quando, lingua), "riga");
}

// ---------------------------------------------------------------------------
// The layer

void TestImprevisti::fixedLabelWrapsAtWords()
{
    // The test window gives the labels a white surface for the pixel checks.
    Foglio& f = Foglio::get();
    ui::Label fisso(&f);
    fisso.setFont(ui::designFont(QStringLiteral("Times New Roman"), 12));
    fisso.setForeColor(0);
    fisso.setTransparent(true);
    // This is a fixed 120 × 80 box, so text longer than 120 pixels has to wrap inside it.
    fisso.move(10, 10, 120, 80);
    fisso.setCaption(QStringLiteral("uno due tre quattro cinque sei sette otto"));
    ui::Label unaRiga(&f);
    unaRiga.setFont(ui::designFont(QStringLiteral("Times New Roman"), 12));
    unaRiga.setForeColor(0);
    unaRiga.setTransparent(true);
    // The second label sizes itself to its text, which sets the one-line case against the fixed
    // one.
    unaRiga.setAutoSize(true);
    unaRiga.move(140, 10);
    unaRiga.setCaption(QStringLiteral("uno due tre quattro"));
    f.show();

    // The grab includes both labels as drawn on the white window.
    const QImage img = f.grab().toImage();
    // One line's height is the step between the first line and the second.
    const int riga = QFontMetrics(fisso.font()).height();
    // The fixed label fills more than one line, inside its width.
    QVERIFY(righeScritte(img, QRect(10, 10 + riga, 120, riga)) > 0);
    // The 10-pixel strip right of the fixed box, before the second label starts at 140, must stay
    // clean: the wrap happens inside the box width.
    QCOMPARE(righeScritte(img, QRect(130, 10, 10, 80)), 0);
    // One sized to its text stays on one line.
    QCOMPARE(unaRiga.height(), riga);
    // The self-sized label shows no ink below its first line.
    QCOMPARE(righeScritte(img, QRect(140, 10 + riga, unaRiga.width(), riga)), 0);
}

// ---------------------------------------------------------------------------
// The page

void TestImprevisti::pageBuiltAtLoad()
{
    FormQuabel& t = tabellone();
    // With player 2 to move and both players at 6, event 9 finds equal money, so player 2 gives 5:
    // player 1 goes to 11 and player 2 to 1.
    GiocatoreDiTurno = 2;
    Posizione[1] = 46;
    Posizione[2] = 52;
    Gruzzolo[1] = 6_euro;
    Gruzzolo[2] = 6_euro;
    // Only the event draw is scripted, because EstraiImprevisto is called directly, with no square
    // draw before it.
    caso_->valori = {evento(9)};
    // The fake clock supplies the date line checked below.
    supporto::OrologioFinto::muro = QDateTime(QDate(2025, 3, 15), QTime(16, 30));
    bool vista = false;
    // This runs inside the page's modal loop, once EstraiImprevisto has shown the page. vista
    // proves it ran at all.
    QTimer::singleShot(0, this, [&] {
        FormImprevisti& f = FormImprevisti::get();
        vista = true;
        QCOMPARE(f.lblGiornale[0].caption(), QStringLiteral("GIORNATA DELLA SOLIDARIETA' IN EUROPA"));
        QCOMPARE(f.lblGiornale[2].caption(), QStringLiteral("Marco regala 5 euro a Giulia."));
        QCOMPARE(f.lblGiornale[4].caption(), QStringLiteral("Sabato, 15 marzo 2025\r\nsono le 16,30."));
        QCOMPARE(f.lblGiornale[3].caption(), QStringLiteral("Giornale europeo indipendente. Costa 1 €."));
        // The masthead is sized to its text about the centre of its design
        // box (146, 2; 223 x 15), over the wordmark and clear of the stars.
        const QRect testata = f.lblGiornale[3].bounds();
        QCOMPARE(testata.top(), 2);
        // Centred on the design box means 2·left + width equals 2·146 + 223 = 515, within one
        // pixel of rounding.
        QVERIFY2(qAbs(2 * testata.left() + testata.width() - (2 * 146 + 223)) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(testata.left()).arg(testata.width())));
        QVERIFY2(qAbs(testata.left() - 146) <= 3, qPrintable(QString::number(testata.left())));
        QVERIFY(testata.right() < f.width() - 3);
        QCOMPARE(f.lblGiornale[1].top(), FormImprevisti::InizioColonne);
        QVERIFY(!f.ImgAereo.isVisible());
        QVERIFY(f.Timer1.isEnabled());
        // 120 ms is the scroll speed; after scrolling, columnsScrollThenButtonPulses expects 400.
        QCOMPARE(f.Timer1.interval(), 120);
        QVERIFY(!f.cmdRisposta.picture().isNull());
        QCOMPARE(f.cmdRisposta.picture(), ui::loadResBitmap(131));
        // Centred on the screen, the board's exit hidden.
        QCOMPARE(f.left(), (ui::screen().width() - f.width()) / 2);
        QCOMPARE(f.top(), (ui::screen().height() - f.height()) / 2);
        QVERIFY(!t.cmdExit.isVisible());
        // The transfer is made before the page is first seen.
        QCOMPARE(Gruzzolo[1], 11_euro);
        QCOMPARE(Gruzzolo[2], 1_euro);
        QTest::mouseClick(&f.cmdRisposta, Qt::LeftButton);
    });
    // EstraiImprevisto returns only after the click inside the lambda has closed the page.
    EstraiImprevisto<FormImprevisti>();
    QVERIFY(vista);
    QCOMPARE(NumeroImprevisto, 9);
    QVERIFY(!FormImprevisti::loaded());
    // Event 9 moves money only, never a piece.
    QCOMPARE(Posizione[2], 52);
}

void TestImprevisti::headlineWrapsInsideItsBox_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("6, the longest") << 6;
    QTest::newRow("8") << 8;
    QTest::newRow("10") << 10;
    QTest::newRow("30, with a trailing blank") << 30;
}

void TestImprevisti::headlineWrapsInsideItsBox()
{
    QFETCH(int, k);
    // The board is loaded first so the page has its board behind it; the event is set by hand,
    // with no draw.
    tabellone();
    GiocatoreDiTurno = 1;
    Posizione[1] = 30;
    NumeroImprevisto = k;
    FormImprevisti& f = FormImprevisti::get();
    f.show();
    ui::Label& titolo = f.lblGiornale[0];
    const QString testo = titolo.caption();
    QCOMPARE(testo, ui::loadResString(Imprevisti::idTitolo(k)).toUpper());

    // Every word fits the box's inner width, and the lines it takes fit
    // its inner height: nothing is cut.
    const QFontMetrics fm(titolo.font());
    // The inner width is the box less 4 pixels, the same margin taken from the height below.
    const int interno = titolo.width() - 4;
    // The headline is laid out the way a word-wrapping label would be, at the inner width.
    QTextLayout layout(testo, titolo.font());
    QTextOption opzione;
    opzione.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opzione);
    layout.beginLayout();
    int righe = 0;
    qreal altezza = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(interno);
        // A single word wider than the box would break this check: word wrap cannot split it.
        QVERIFY(l.naturalTextWidth() <= interno);
        altezza += l.height();
        ++righe;
    }
    layout.endLayout();
    QVERIFY(altezza <= titolo.height() - 4);
    // If the trimmed text does not fit on one line, it must take exactly two. Trimming keeps a
    // trailing blank, as in event 30, from forcing an extra line.
    if (fm.horizontalAdvance(testo.trimmed()) > interno)
        QCOMPARE(righe, 2);

    // And the page shows ink on the headline's second line when it needs one.
    const QImage img = f.grab().toImage();
    // The second line's band starts one line height below the top, inset so the edges of the first
    // line's glyphs do not count.
    const QRect secondaRiga(titolo.left() + 3, titolo.top() + 2 + fm.height(), interno - 2, fm.height() - 4);
    // Ink in that band must appear exactly when the layout needs two lines.
    QCOMPARE(righeScritte(img, secondaRiga) > 0, righe == 2);
}

void TestImprevisti::columnsScrollThenButtonPulses()
{
    tabellone();
    GiocatoreDiTurno = 1;
    NumeroImprevisto = 29;
    FormImprevisti& f = FormImprevisti::get();
    f.show();
    QCOMPARE(f.lblGiornale[2].caption(), QStringLiteral("Quabel News regala 10 euro a Giulia."));
    // Each tick moves both columns up together by 10 pixels. During the scroll the timer keeps its
    // 120 ms and the button keeps its rest size.
    for (int tick = 1; tick <= 16; ++tick) {
        f.Timer1.tick();
        QCOMPARE(f.lblGiornale[1].top(), FormImprevisti::InizioColonne - 10 * tick);
        QCOMPARE(f.lblGiornale[2].top(), f.lblGiornale[1].top());
        QCOMPARE(f.Timer1.interval(), 120);
        QCOMPARE(f.cmdRisposta.geometry(), QRect(320, 360, 54, 54));
    }
    // After 16 ticks the columns have risen 160 pixels and reached FineColonne.
    QCOMPARE(f.lblGiornale[1].top(), FormImprevisti::FineColonne);
    f.Timer1.tick();
    // The next tick stops the scroll and switches the timer to a 400 ms pulse.
    QCOMPARE(f.lblGiornale[1].top(), FormImprevisti::FineColonne);
    QCOMPARE(f.Timer1.interval(), 400);
    // The pulse grows the button to 58 × 58, then shrinks it to 54 × 54 at (318, 358), alternating
    // on each tick.
    QCOMPARE(f.cmdRisposta.geometry(), QRect(316, 356, 58, 58));
    f.Timer1.tick();
    QCOMPARE(f.cmdRisposta.geometry(), QRect(318, 358, 54, 54));
    f.Timer1.tick();
    QCOMPARE(f.cmdRisposta.geometry(), QRect(316, 356, 58, 58));
    // The scrolled columns end inside the page.
    QVERIFY(f.lblGiornale[1].top() + f.lblGiornale[1].height() < f.height());
}

void TestImprevisti::closeDuringScrollHandsBackOnce()
{
    FormQuabel& t = tabellone();
    // A move is under way: an activation beyond the flag's would start a second one.
    GiocatoreDiTurno = 1;
    TotaleDadi = 5;
    t.TurnoInCorso = true;
    t.cmdExit.show();
    NumeroImprevisto = 20;
    // A scripted draw of event 20 keeps EstraiImprevisto on a known event.
    caso_->valori = {evento(20)};
    QTimer::singleShot(0, this, [] {
        FormImprevisti& f = FormImprevisti::get();
        // Two ticks scroll the columns by 20 pixels, proving the page is closed mid-scroll.
        f.Timer1.tick();
        f.Timer1.tick();
        QCOMPARE(f.lblGiornale[1].top(), FormImprevisti::InizioColonne - 20);
        QTest::mouseClick(&f.cmdRisposta, Qt::LeftButton);
        // A second click queued behind the first finds nothing to close.
        f.cmdRisposta_Click();
    });
    EstraiImprevisto<FormImprevisti>();
    // Drains anything the close posted, so the checks below see its full effect.
    ui::doEvents();

    QVERIFY(!FormImprevisti::loaded());
    // Exactly one sound is played, so the second call played nothing either.
    QCOMPARE(suoni_->nomi(), QStringList{QStringLiteral("105")});
    // The one activation took the flag; none started a move.
    QVERIFY(!SaltaAttivazione);
    QVERIFY(!FormBanconote::loaded());
    QVERIFY(t.isShown());
    QVERIFY(t.cmdExit.isVisible());
    // Player 1 has not moved, so no move was started by the close.
    QCOMPARE(Posizione[1], 0);
    QCOMPARE(Gruzzolo[1], 10_euro);
}

// ---------------------------------------------------------------------------
// The board's side

void TestImprevisti::boardAppliesEvent_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("cur");
    QTest::addColumn<QString>("g1");
    QTest::addColumn<QString>("g2");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<int>("colore1");
    QTest::addColumn<int>("colore2");
    QTest::addColumn<int>("turnoDopo");
    QTest::addColumn<int>("suoni123");

    // Labels show money with two decimals, a comma and the euro sign. The richer player's label
    // gets 0xFF00 and the poorer one 0xFF.
    QTest::newRow("4 swap counts up, then the tail") << 4 << 1 << "12" << "7.5" << "7,50 €" << "12,00 €"
                                                     << 0xFF << 0xFF00 << 1 << 2;
    QTest::newRow("5 premium") << 5 << 2 << "13.37" << "-10" << "14,04 €" << "-10,50 €" << 0xFF00 << 0xFF << 2 << 1;
    // 11.685 is shown rounded to 11,69. Equal money gives both labels 0xFFFF.
    QTest::newRow("2 average 11.685: equal, yellow, shown 11,69") << 2 << 1 << "13.37" << "10" << "11,69 €" << "11,69 €"
                                              << 0xFFFF << 0xFFFF << 1 << 1;
    QTest::newRow("8 nothing here, the tail still") << 8 << 2 << "3" << "4" << "3,00 €" << "4,00 €"
                                                    << 0xFF << 0xFF00 << 2 << 1;
    // A roll-again row expects the turn one below the mover (1 becomes 0, 2 becomes 1), together
    // with SorpresaTiraAncora.
    QTest::newRow("10 player 1 rolls again") << 10 << 1 << "3" << "4" << "8,00 €" << "4,00 €" << 0xFF00 << 0xFF << 0 << 1;
    QTest::newRow("13 player 2 rolls again") << 13 << 2 << "3" << "4" << "3,00 €" << "9,00 €" << 0xFF << 0xFF00 << 1 << 1;
    QTest::newRow("26 Ukraine") << 26 << 2 << "3" << "4" << "3,00 €" << "10,00 €" << 0xFF << 0xFF00 << 2 << 1;
    QTest::newRow("30 insurance") << 30 << 1 << "3" << "4" << "-7,00 €" << "-6,00 €" << 0xFF << 0xFF00 << 1 << 1;
}

void TestImprevisti::boardAppliesEvent()
{
    QFETCH(int, k);
    QFETCH(int, cur);
    QFETCH(QString, g1);
    QFETCH(QString, g2);
    QFETCH(int, turnoDopo);
    FormQuabel& t = tabellone();
    GiocatoreDiTurno = cur;
    NumeroImprevisto = k;
    Gruzzolo[1] = soldi(g1);
    Gruzzolo[2] = soldi(g2);
    // The previous purses start at 2 euro, so the checks below can see them brought up to date.
    GruzzoloPrecedente[1] = 2_euro;
    GruzzoloPrecedente[2] = 2_euro;
    // The same square, now and before, means no piece moves for these events.
    Posizione[cur] = 30;
    t.PosizionePrecedente[cur] = 30;

    // Called directly, with no page, to test only the board's handling of the event.
    t.GestioneImprevisti();

    QTEST(t.lblGruzzolo[1].caption(), "label1");
    QTEST(t.lblGruzzolo[2].caption(), "label2");
    QTEST(int(t.lblGruzzolo[1].foreColor()), "colore1");
    QTEST(int(t.lblGruzzolo[2].foreColor()), "colore2");
    QCOMPARE(GruzzoloPrecedente[1], Gruzzolo[1]);
    QCOMPARE(GruzzoloPrecedente[2], Gruzzolo[2]);
    QCOMPARE(GiocatoreDiTurno, turnoDopo);
    QCOMPARE(Sorpresa, turnoDopo != cur ? int(SorpresaTiraAncora) : int(SorpresaNessuna));
    // The swap plays this sound twice and every other event once.
    QTEST(suoni_->quante(QStringLiteral("123")), "suoni123");
    // The tail's sound does not wait.
    QVERIFY(!suoni_->calls.back().wait);
    // The mover stays on square 30: none of these events is a flight.
    QCOMPARE(Posizione[cur], 30);
}

void TestImprevisti::boardAnimatesFlight_data()
{
    QTest::addColumn<int>("cur");
    QTest::addColumn<int>("da");
    QTest::addColumn<int>("a");
    QTest::newRow("player 1 back from 20 to 14") << 1 << 20 << 14;
    QTest::newRow("player 2 forward from 40 to 47") << 2 << 40 << 47;
    QTest::newRow("player 1 forward from star square 3") << 1 << 3 << 9;
    QTest::newRow("player 2 back to square 1") << 2 << 8 << 1;
}

void TestImprevisti::boardAnimatesFlight()
{
    QFETCH(int, cur);
    QFETCH(int, da);
    QFETCH(int, a);
    FormQuabel& t = tabellone();
    // Each player has their own trail, Line1 or Line2, indexed by square.
    auto scia = [&](int i) -> ui::Line& { return cur == 1 ? t.Line1[i] : t.Line2[i]; };
    GiocatoreDiTurno = cur;
    NumeroImprevisto = 14;
    // The trail is shown up to the departure, as it would be after walking there.
    for (int i = 1; i <= da; ++i)
        scia(i).show();
    // The departure is dressed as the mover's current square: the mover's colour, no picture, and
    // 19 × 19 offset by 2.
    t.cmdcitta[da].setBackColor(ui::colourFromText(Colore[cur]));
    t.cmdcitta[da].setPicture(QImage());
    t.cmdcitta[da].move(t.XCasella[da] - 2, t.YCasella[da] - 2, 19, 19);
    t.PosizionePrecedente[cur] = da;
    // Posizione already holds the arrival, while PosizionePrecedente still holds the departure;
    // GestioneImprevisti animates between them.
    Posizione[cur] = a;
    Gruzzolo[1] = 5_euro;
    Gruzzolo[2] = 5_euro;

    t.GestioneImprevisti();

    for (int i = 1; i <= 99; ++i)
        QCOMPARE(scia(i).isVisible(), i <= a);
    // The departure field catches up with the arrival, so the next move starts from there.
    QCOMPARE(t.PosizionePrecedente[cur], a);
    // The departure square at rest, blue, with its star if it has one.
    QCOMPARE(t.cmdcitta[da].geometry(), QRect(t.XCasella[da], t.YCasella[da], 15, 15));
    QCOMPARE(t.cmdcitta[da].backColor(), ui::Colour(0xFF0000));
    // The departure's picture comes back only on squares tagged "E".
    QCOMPARE(t.cmdcitta[da].picture().isNull(), t.cmdcitta[da].tag() != QLatin1String("E"));
    // The arrival square marked in the mover's colour.
    QCOMPARE(t.cmdcitta[a].geometry(), QRect(t.XCasella[a] - 2, t.YCasella[a] - 2, 19, 19));
    QCOMPARE(t.cmdcitta[a].backColor(), ui::colourFromText(Colore[cur]));
    QVERIFY(t.cmdcitta[a].picture().isNull());
    // The progress bar's text ends with the arrival's city name.
    QVERIFY(t.PrBar[cur].caption().endsWith(t.Label1[a].caption()));
    // A flight changes neither money nor turn.
    QCOMPARE(Gruzzolo[1], 5_euro);
    QCOMPARE(GiocatoreDiTurno, cur);
}

// ---------------------------------------------------------------------------
// Whole moves

void TestImprevisti::moveDealsTransfer()
{
    FormQuabel& t = tabellone();
    Posizione[1] = 10;
    t.PosizionePrecedente[1] = 10;
    Posizione[2] = 3;
    Gruzzolo[2] = 14_euro;
    QString seconda;
    // Player 1: 10 + 4 - 1 = 13 against 14, so player 2 gives.
    muoviConGiornale(1, 4, 8, {}, [&](FormImprevisti& f) {
        seconda = f.lblGiornale[2].caption();
        QCOMPARE(Gruzzolo[1], 18_euro);
        QCOMPARE(Gruzzolo[2], 9_euro);
    });

    QCOMPARE(seconda, QStringLiteral("Marco regala 5 euro a Giulia."));
    QCOMPARE(Gruzzolo[1], 18_euro);
    QCOMPARE(Gruzzolo[2], 9_euro);
    // The board's labels show the new money once the page closes.
    QCOMPARE(t.lblGruzzolo[1].caption(), QStringLiteral("18,00 €"));
    QCOMPARE(t.lblGruzzolo[2].caption(), QStringLiteral("9,00 €"));
    QCOMPARE(t.lblGruzzolo[1].foreColor(), ui::Colour(0xFF00));
    QCOMPARE(suoni_->quante(QStringLiteral("120")), 1);
    QCOMPARE(suoni_->quante(QStringLiteral("105")), 1);
    QCOMPARE(suoni_->quante(QStringLiteral("112")), 1);
    // The piece stays where the roll put it: 10 + 4 = 14.
    QCOMPARE(Posizione[1], 14);
    // With no roll-again, the turn passes to player 2.
    QCOMPARE(GiocatoreDiTurno, 2);
    QVERIFY(!t.TurnoInCorso);
    QVERIFY(!SaltaAttivazione);
    QVERIFY(!FormImprevisti::loaded());
    QVERIFY(t.cmdExit.isVisible());
}

void TestImprevisti::moveDealsFlightWithNothingSlippingIn()
{
    FormQuabel& t = tabellone();
    // Real, short pauses: what arrives meanwhile must be dropped.
    ui::setPauseScale(0.005);
    ui::setClock(nullptr); // the built-in clock, real time
    // The trail is shown up to the starting square 40.
    for (int i = 1; i <= 40; ++i)
        t.Line1[i].show();
    Posizione[1] = 40;
    t.PosizionePrecedente[1] = 40;
    Posizione[2] = 50;
    t.PosizionePrecedente[2] = 50;
    QString seconda;
    // 40 + 4 = 44, forward six to 50 where player 2 stands: one more, 51.
    muoviConGiornale(1, 4, 14, {0.75}, [&](FormImprevisti& f) {
        seconda = f.lblGiornale[2].caption();
        QVERIFY(f.ImgAereo.isVisible());
        QCOMPARE(Posizione[1], 51);
        // Clicks that arrive while the board flies and counts.
        supporto::postaClic(&t.cmdRitratto[1]);
        supporto::postaClic(&t.cmdRitratto[2]);
        supporto::postaClic(&t.cmdcitta[51]);
    });
    // The posted clicks are delivered now; the checks below show they changed nothing.
    ui::doEvents();

    QCOMPARE(seconda, QStringLiteral("Giulia ha ricevuto un biglietto omaggio per andare a %1.")
                          .arg(t.Label1[51].caption()));
    QCOMPARE(Posizione[1], 51);
    QCOMPARE(t.PosizionePrecedente[1], 51);
    // The trail runs up to the arrival 51 and no further.
    for (int i = 1; i <= 60; ++i)
        QCOMPARE(t.Line1[i].isVisible(), i <= 51);
    QCOMPARE(t.cmdcitta[51].backColor(), ui::Colour(65280));
    // Square 44, where the roll landed before the flight, is back at rest.
    QCOMPARE(t.cmdcitta[44].backColor(), ui::Colour(0xFF0000));
    QCOMPARE(Gruzzolo[1], 13_euro);
    // One move, one hand-back, nothing else started.
    QCOMPARE(suoni_->quante(QStringLiteral("112")), 1);
    QVERIFY(!FormImprevisti::loaded());
    QVERIFY(!FormBanconote::loaded());
    QVERIFY(!SaltaAttivazione);
    QCOMPARE(GiocatoreDiTurno, 2);
    QVERIFY(!t.TurnoInCorso);
    // The player the flight passed over stays on 50.
    QCOMPARE(Posizione[2], 50);
}

void TestImprevisti::moveDealsExtraRoll()
{
    FormQuabel& t = tabellone();
    Posizione[1] = 10;
    t.PosizionePrecedente[1] = 10;
    Posizione[2] = 20;
    // Event 12 is a lucky day for the mover, player 1.
    muoviConGiornale(1, 4, 12);

    // Player 1 rolls again, with no surprise drawn at the change of turn.
    QCOMPARE(GiocatoreDiTurno, 1);
    QCOMPARE(Sorpresa, int(SorpresaNessuna));
    QCOMPARE(Gruzzolo[1], 18_euro);
    QCOMPARE(t.lblGruzzolo[1].caption(), QStringLiteral("18,00 €"));
    // Only the mover's portrait is shown, so the board is ready for player 1's second roll.
    QVERIFY(t.cmdRitratto[1].isVisible());
    QVERIFY(!t.cmdRitratto[2].isVisible());
    QVERIFY(!t.TurnoInCorso);
    // No surprise sound was played at the change of turn.
    QCOMPARE(suoni_->quante(QStringLiteral("231")), 0);
}

// Creates the application and runs each private slot between init and cleanup.
QTEST_MAIN(TestImprevisti)
#include "test_imprevisti.moc"
