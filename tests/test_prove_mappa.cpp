// The two map tests: the city buttons as designed (size, place, hidden,
// stars, colours), the question lines, the time bar tick by tick with the
// give-up pulse, the capital test's name under the pointer, and every
// ending played through a real move with what the move engine does next.
#include "board/Caselle.h"
#include "board/FormQuabel.h"
#include "board/Mossa.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/FormBonus.h"
#include "stops/FormProvaCapitali.h"
#include "stops/FormProvaCitta.h"
#include "stops/ProvaMappa.h"
#include "ui/Resources.h"

#include "Supporto.h"

#include <QFile>
#include <QTimer>
#include <QtTest>

#include <map>
#include <set>

using namespace mod_Quabel;
using namespace mod_Messaggi;

namespace {

// The 74 starred buttons: the board's EU squares and Reykyavik.
const std::set<int> Stelle = [] {
    std::set<int> s;
    const auto da = [&s](int a, int b) {
        for (int i = a; i <= b; ++i)
            s.insert(i);
    };
    da(0, 6);
    da(8, 9);
    da(11, 45);
    da(47, 47);
    da(49, 52);
    da(57, 67);
    da(75, 76);
    for (int i : {80, 82, 83, 85, 86, 92})
        s.insert(i);
    da(94, 99);
    return s;
}();
const std::set<int> Nascosti{0, 20, 36, 54, 77, 78, 79, 80};
const std::set<int> Rossi{13, 19, 27, 39, 49, 63};

enum class Test { Citta, Capitali };

ui::Form& finestra(Test t)
{
    if (t == Test::Citta)
        return FormProvaCitta::get();
    return FormProvaCapitali::get();
}

ui::ControlArray<ui::Button>& bottoni(Test t)
{
    if (t == Test::Citta)
        return FormProvaCitta::get().cmdcitta;
    return FormProvaCapitali::get().cmdcitta;
}

// What the player does in the test window.
enum class Azione { Giusta, Sbagliata, Rinuncia, TempoScaduto };

} // namespace

Q_DECLARE_METATYPE(Test)
Q_DECLARE_METATYPE(Azione)

class TestProveMappa : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void buttonsAsDesigned_data();
    void buttonsAsDesigned();
    void squareButtonPaintsItsWholeFace();
    void questionLines_data();
    void questionLines();
    void linesStayOnTheBandLeftOfGiveUp();
    void timeBarTicks_data();
    void timeBarTicks();
    void capitalTestNamesTheHoveredCity();
    void endingsThroughTheMove_data();
    void endingsThroughTheMove();

private:
    supporto::Registratore* suoni_ = nullptr;
};

void TestProveMappa::init()
{
    suoni_ = supporto::ripartenza();
    Nome[1] = QStringLiteral("Anna");
    Nome[2] = QStringLiteral("Marco");
    Colore[1] = QStringLiteral("65280");
    Colore[2] = QStringLiteral("65535");
    Ritratto[1] = 125;
    Ritratto[2] = 131;
    // The board first: its activation with a current player would start a move.
    FormQuabel::get();
    GiocatoreDiTurno = 1;
}

void TestProveMappa::cleanup()
{
    ui::resetForTests();
}

// ---------------------------------------------------------------------------

void TestProveMappa::buttonsAsDesigned_data()
{
    QTest::addColumn<Test>("test");
    QTest::newRow("city test") << Test::Citta;
    QTest::newRow("capital test") << Test::Capitali;
}

// Every button 15 x 15 at its square's place on the board, except the four
// moved ones; eight hidden; 74 stars; six red.
void TestProveMappa::buttonsAsDesigned()
{
    QFETCH(Test, test);
    auto& cmdcitta = bottoni(test);
    finestra(test).show();
    std::map<int, QPoint> spostati{{26, {152, 344}}, {44, {368, 112}}, {85, {580, 468}}};
    if (test == Test::Capitali)
        spostati[13] = {288, 388};
    int visibili = 0;
    for (int i = 0; i < 100; ++i) {
        const ui::Button& b = cmdcitta[i];
        const Caselle::Casella& c = Caselle::casella(i);
        const QPoint atteso = spostati.count(i) ? spostati[i] : QPoint(c.x, c.y);
        QCOMPARE(b.geometry(), QRect(atteso, QSize(15, 15)));
        QCOMPARE(b.isVisible(), !Nascosti.count(i));
        QCOMPARE(!b.picture().isNull(), bool(Stelle.count(i)));
        QCOMPARE(b.backColor(), Rossi.count(i) ? ui::Colour(0xFF) : ui::Colour(0x800000));
        QCOMPARE(b.focusPolicy(), Qt::NoFocus);
        visibili += b.isVisible() ? 1 : 0;
    }
    QCOMPARE(visibili, 92);
    QCOMPARE(Stelle.size(), std::size_t(74));

    // Every button shown lies over its city on the political map.
    QFile fit(QStringLiteral(":/map_fit.tsv"));
    QVERIFY(fit.open(QIODevice::ReadOnly | QIODevice::Text));
    int controllate = 0;
    for (const QByteArray& riga : fit.readAll().split('\n')) {
        if (riga.isEmpty() || riga.startsWith('#'))
            continue;
        const QList<QByteArray> campi = riga.split('\t');
        const int i = campi[0].toInt();
        if (!cmdcitta[i].isVisible())
            continue;
        const QPointF citta(campi[3].toDouble(), campi[4].toDouble());
        QVERIFY2(QRectF(cmdcitta[i].geometry()).contains(citta), qPrintable(Caselle::nome(i)));
        ++controllate;
    }
    QCOMPARE(controllate, 92);
    // Nizza stays where the board has it in the city test.
    if (test == Test::Citta)
        QCOMPARE(cmdcitta[13].pos(), QPoint(296, 388));
}

// A 15 x 15 square button paints its full 15 x 15 face: the 13 x 13 star
// centred with no margin, no focus mark, nothing outside.
void TestProveMappa::squareButtonPaintsItsWholeFace()
{
    FormProvaCitta& f = FormProvaCitta::get();
    f.show();
    const QImage stella = ui::loadResBitmap(provaMappa::BitmapStella);
    QCOMPARE(stella.size(), QSize(13, 13));
    ui::Button& b = f.cmdcitta[11];
    QCOMPARE(b.size(), QSize(15, 15));
    QVERIFY(b.minimumSize().width() <= 15 && b.minimumSize().height() <= 15);
    const QImage faccia = b.grab().toImage();
    QCOMPARE(faccia.size(), QSize(15, 15));
    // Inside the raised edge the star shows pixel for pixel.
    for (int y = 2; y <= 11; ++y)
        for (int x = 2; x <= 11; ++x)
            QCOMPARE(faccia.pixelColor(x, y).rgb(), stella.pixelColor(x - 1, y - 1).rgb());
    // A button without a star shows its plain background there.
    const QImage piana = f.cmdcitta[7].grab().toImage();
    QCOMPARE(piana.pixelColor(7, 7), ui::toQColor(0x800000));
}

// ---------------------------------------------------------------------------

void TestProveMappa::questionLines_data()
{
    QTest::addColumn<Test>("test");
    QTest::addColumn<int>("estratto");
    QTest::addColumn<QString>("riga");
    QTest::addColumn<int>("giusta");
    QTest::newRow("Lione") << Test::Citta << 11 << "Anna, clicca la città di Lione" << 11;
    QTest::newRow("Salonicco") << Test::Citta << 85 << "Anna, clicca la città di Salonicco" << 85;
    QTest::newRow("Italia: square 3") << Test::Capitali << 0 << "Anna, clicca la capitale dell'Italia" << 3;
    QTest::newRow("Spagna: square 17") << Test::Capitali << 1 << "Anna, clicca la capitale della Spagna" << 17;
    QTest::newRow("Svizzera: square 10") << Test::Capitali << 34 << "Anna, clicca la capitale della Svizzera" << 10;
}

void TestProveMappa::questionLines()
{
    QFETCH(Test, test);
    QFETCH(int, estratto);
    QFETCH(int, giusta);
    Messaggio = QStringLiteral("Se sbagli restituisci 7 euro e torni a Roma");
    FormQuabel::get().cmdExit.show();
    if (test == Test::Citta) {
        CittaProvaCitta = estratto;
        FormProvaCitta& f = FormProvaCitta::get();
        QTEST(f.LblDomanda.caption(), "riga");
        QCOMPARE(f.LblInfo.caption(), Messaggio);
        QCOMPARE(f.CasellaGiusta(), giusta);
        QVERIFY(!f.cmdExit.picture().isNull());
    } else {
        DomandaProvaCapitali = estratto;
        FormProvaCapitali& f = FormProvaCapitali::get();
        QTEST(f.LblDomanda.caption(), "riga");
        QCOMPARE(f.LblInfo.caption(), Messaggio);
        // The question number gives way to the answer square.
        QCOMPARE(DomandaProvaCapitali, giusta);
        QCOMPARE(f.CasellaGiusta(), giusta);
    }
    QVERIFY(!FormQuabel::get().cmdExit.isVisible());
    QCOMPARE(suoni_->nomi(), QStringList{"105"});
}

// The longest question and penalty line still fit on the dark band below the
// map, left of the give-up button.
void TestProveMappa::linesStayOnTheBandLeftOfGiveUp()
{
    Nome[1] = QStringLiteral("Massimiliano...");
    Messaggio = Mossa::rigaPenalita(502, 12, QStringLiteral("S.Pietroburgo"));
    int piuLunga = 0;
    for (int q = 1; q < 35; ++q)
        if (ui::loadResString(830 + q).size() > ui::loadResString(830 + piuLunga).size())
            piuLunga = q;
    DomandaProvaCapitali = piuLunga;
    FormProvaCapitali& f = FormProvaCapitali::get();
    for (const ui::Label* l : {&f.LblDomanda, &f.LblInfo}) {
        QVERIFY2(l->left() >= 0, qPrintable(l->caption()));
        QVERIFY2(l->left() + l->width() <= f.cmdExit.x() - 1, qPrintable(l->caption()));
        QVERIFY(l->top() >= 542);
        QVERIFY(l->top() + l->height() <= 600);
    }
    // Both grow around their design centre.
    QCOMPARE(2 * f.LblDomanda.left() + f.LblDomanda.width(), 2 * 280 + 147);
}

// ---------------------------------------------------------------------------

void TestProveMappa::timeBarTicks_data()
{
    QTest::addColumn<Test>("test");
    QTest::addColumn<int>("scatti");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<bool>("rossa");
    QTest::addColumn<bool>("visibile");
    for (Test t : {Test::Citta, Test::Capitali}) {
        const char* n = t == Test::Citta ? "city" : "capital";
        QTest::addRow("%s: 1 tick", n) << t << 1 << 565 << false << true;
        QTest::addRow("%s: 92 ticks, last green", n) << t << 92 << 201 << false << true;
        QTest::addRow("%s: 93 ticks, red and hidden", n) << t << 93 << 197 << true << false;
        QTest::addRow("%s: 94 ticks, red and shown", n) << t << 94 << 193 << true << true;
        QTest::addRow("%s: 141 ticks, still running", n) << t << 141 << 5 << true << false;
    }
}

// The bar keeps its centre as it shrinks by 2 pixels at each end; the
// give-up button alternates 54 x 82 and 56 x 84; the 142nd tick is the
// time-out.
void TestProveMappa::timeBarTicks()
{
    QFETCH(Test, test);
    QFETCH(int, scatti);
    QFETCH(int, larghezza);
    QFETCH(bool, rossa);
    QFETCH(bool, visibile);
    ui::Form& f = finestra(test);
    ui::PictureBox& linea = test == Test::Citta ? FormProvaCitta::get().Linea : FormProvaCapitali::get().Linea;
    ui::Timer& orologio = test == Test::Citta ? FormProvaCitta::get().TimerCitta : FormProvaCapitali::get().TimerCitta;
    ui::Button& rinuncia = test == Test::Citta ? FormProvaCitta::get().cmdExit : FormProvaCapitali::get().cmdExit;
    QCOMPARE(linea.geometry(), QRect(72, 572, 569, 6));
    QCOMPARE(rinuncia.geometry(), QRect(744, 516, 54, 82));
    QVERIFY(!orologio.isEnabled());
    f.show();
    QVERIFY(orologio.isEnabled());
    QCOMPARE(orologio.interval(), 200);

    for (int k = 1; k <= scatti; ++k)
        orologio.tick();

    QCOMPARE(linea.width(), larghezza);
    QCOMPARE(linea.x(), 72 + 2 * scatti);
    QCOMPARE(2 * linea.x() + linea.width(), 2 * 72 + 569);
    QCOMPARE(linea.height(), 6);
    QCOMPARE(linea.backColor(), rossa ? ui::Colour(0xFF) : ui::Colour(0xFF00));
    QCOMPARE(linea.isVisible(), visibile);
    QCOMPARE(rinuncia.geometry(), scatti % 2 ? QRect(743, 515, 56, 84) : QRect(744, 516, 54, 82));
    QVERIFY(!f.isUnloaded());

    // The rest of the time: the window closes on the 142nd tick exactly.
    for (int k = scatti + 1; k < 142; ++k) {
        orologio.tick();
        QVERIFY(!f.isUnloaded());
    }
    Risposta = -1;
    orologio.tick();
    QVERIFY(f.isUnloaded());
    QCOMPARE(Risposta, int(EsitoSbagliato));
    QVERIFY(FormQuabel::get().cmdExit.isVisible());
}

// ---------------------------------------------------------------------------

// The name shows top left only once the pointer has crossed the bare map;
// hovering a button names its city, the bare map clears it. The city test
// names nothing.
void TestProveMappa::capitalTestNamesTheHoveredCity()
{
    Messaggio = QStringLiteral("Se sbagli restituisci 7 euro e torni a Roma");
    FormProvaCapitali& f = FormProvaCapitali::get();
    f.show();
    QVERIFY(!f.LblCitta.isVisible());
    QCOMPARE(f.LblCitta.bounds().topLeft(), QPoint(0, 0));

    supporto::muovi(&f.cmdcitta[3], QPoint(7, 7));
    QCOMPARE(f.LblCitta.caption(), QStringLiteral("Roma"));
    QVERIFY(!f.LblCitta.isVisible());
    QCOMPARE(f.cmdcitta[3].cursor().shape(), Qt::BitmapCursor);

    supporto::muovi(&f, QPoint(400, 300));
    QCOMPARE(f.LblCitta.caption(), QString());
    QVERIFY(f.LblCitta.isVisible());

    supporto::muovi(&f.cmdcitta[17], QPoint(3, 3));
    QCOMPARE(f.LblCitta.caption(), QStringLiteral("Madrid"));
    QVERIFY(f.LblCitta.isVisible());
    QCOMPARE(f.LblCitta.bounds().topLeft(), QPoint(0, 0));
    QVERIFY(f.LblCitta.width() > 0);

    // The question and penalty lines and the name itself are no bare map.
    for (const QRect riga : {f.LblDomanda.bounds(), f.LblInfo.bounds(), f.LblCitta.bounds()}) {
        QVERIFY(!riga.isEmpty());
        supporto::muovi(&f, riga.center());
        QCOMPARE(f.LblCitta.caption(), QStringLiteral("Madrid"));
    }

    supporto::muovi(&f, QPoint(500, 100));
    QCOMPARE(f.LblCitta.caption(), QString());
    // Hovering changes no focus: the square buttons only change the pointer.
    QVERIFY(!f.cmdcitta[17].hasFocus());
}

// ---------------------------------------------------------------------------

void TestProveMappa::endingsThroughTheMove_data()
{
    QTest::addColumn<Test>("test");
    QTest::addColumn<Azione>("azione");
    QTest::addColumn<int>("risposta");
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<int>("posizione");
    QTest::addColumn<QStringList>("suoniProva");

    // From square 10 with 4: 14 euro after the gain.
    for (Test t : {Test::Citta, Test::Capitali}) {
        const char* n = t == Test::Citta ? "city" : "capital";
        QTest::addRow("%s: right, then the bonus", n)
            << t << Azione::Giusta << int(EsitoGiusto) << true << 14 << QStringList{"105"};
        QTest::addRow("%s: wrong, the move is lost", n)
            << t << Azione::Sbagliata << int(EsitoSbagliato) << false << 10 << QStringList{"105", "124"};
        QTest::addRow("%s: given up, the turn passes", n)
            << t << Azione::Rinuncia << int(EsitoRinuncia) << false << 14 << QStringList{"105", "102"};
        QTest::addRow("%s: time out, the move is lost", n)
            << t << Azione::TempoScaduto << int(EsitoSbagliato) << false << 10 << QStringList{"105", "124"};
    }
}

// The game's own challenge table opens the test through its picker; the
// player's action closes it; the move engine then opens the bonus and adds
// its prize, or takes the move back, or passes the turn. One activation of
// the board per window: the gain display shows once, the flag ends clear.
void TestProveMappa::endingsThroughTheMove()
{
    QFETCH(Test, test);
    QFETCH(Azione, azione);
    QFETCH(int, risposta);
    QFETCH(bool, bonus);
    QFETCH(int, posizione);
    QFETCH(QStringList, suoniProva);

    FormQuabel& t = FormQuabel::get();
    t.prove = Mossa::proveDelGioco();
    Posizione[1] = 10;
    t.PosizionePrecedente[1] = 10;
    supporto::mossaInCorso(1, 4);

    // The deal (3 or 4), the picker's item (Lione; the capital of Spain,
    // square 17), then whatever the bonus draws.
    const int r = test == Test::Citta ? TipoProvaCitta : TipoProvaCapitali;
    const double item = test == Test::Citta ? supporto::estrazione(11, 100) : supporto::estrazione(1, 35);
    supporto::usaCopione(supporto::Copione::Riserva{0.3},
                         std::deque<double>{supporto::estrazioneProva(r), item});
    const int giusta = test == Test::Citta ? 11 : 17;

    int azioni = 0;
    int scatti = 0;
    int bonusAperti = 0;
    bool esciNascostoDurante = false;
    QString riga;
    QTimer giocatore;
    giocatore.setInterval(0);
    connect(&giocatore, &QTimer::timeout, this, [&] {
        if (supporto::chiudiVincita())
            return;
        if (FormBonus::loaded() && FormBonus::get().isShown()) {
            ++bonusAperti;
            QVERIFY(!t.cmdExit.isVisible());
            QTest::mouseClick(&FormBonus::get().cmdRisposta, Qt::LeftButton);
            return;
        }
        ui::ControlArray<ui::Button>* cmdcitta = nullptr;
        ui::Button* cmdExit = nullptr;
        ui::Timer* orologio = nullptr;
        if (FormProvaCitta::loaded() && FormProvaCitta::get().isShown()) {
            FormProvaCitta& f = FormProvaCitta::get();
            cmdcitta = &f.cmdcitta, cmdExit = &f.cmdExit, orologio = &f.TimerCitta;
            riga = f.LblInfo.caption();
        } else if (FormProvaCapitali::loaded() && FormProvaCapitali::get().isShown()) {
            FormProvaCapitali& f = FormProvaCapitali::get();
            cmdcitta = &f.cmdcitta, cmdExit = &f.cmdExit, orologio = &f.TimerCitta;
            riga = f.LblInfo.caption();
        }
        if (!cmdcitta)
            return;
        ++azioni;
        esciNascostoDurante = !t.cmdExit.isVisible();
        switch (azione) {
        case Azione::Giusta: QTest::mouseClick(&(*cmdcitta)[giusta], Qt::LeftButton); break;
        // A button without a star is judged like any other.
        case Azione::Sbagliata: QTest::mouseClick(&(*cmdcitta)[7], Qt::LeftButton); break;
        case Azione::Rinuncia: QTest::mouseClick(cmdExit, Qt::LeftButton); break;
        case Azione::TempoScaduto:
            while (orologio->isEnabled() && scatti < 200) {
                ++scatti;
                orologio->tick();
            }
            break;
        }
    });
    giocatore.start();
    suoni_->calls.clear();

    t.AggiornaPosizioniSulPercorso();

    QCOMPARE(azioni, 1);
    QVERIFY(esciNascostoDurante);
    QCOMPARE(riga, QStringLiteral("Se sbagli restituisci 4 euro e torni a Berna"));
    QCOMPARE(Risposta, risposta);
    QCOMPARE(bonusAperti, bonus ? 1 : 0);
    if (azione == Azione::TempoScaduto)
        QCOMPARE(scatti, 142);
    QVERIFY(!FormProvaCitta::loaded() && !FormProvaCapitali::loaded() && !FormBonus::loaded());
    QCOMPARE(Posizione[1], posizione);
    const Money atteso = bonus ? 14_euro + Premio : posizione == 10 ? 10_euro : 14_euro;
    QCOMPARE(Gruzzolo[1], atteso);
    if (bonus)
        QVERIFY(Premio > Money());
    // The turn has passed once: one gain display, no move run again.
    QCOMPARE(GiocatoreDiTurno, 2);
    QVERIFY(!t.TurnoInCorso);
    QVERIFY(!SaltaAttivazione);
    QVERIFY(t.cmdExit.isVisible());
    const QStringList nomi = suoni_->nomi();
    QCOMPARE(nomi.count(QStringLiteral("112")), 1);
    for (const QString& s : {QStringLiteral("105"), QStringLiteral("102"), QStringLiteral("124")})
        QCOMPARE(nomi.count(s), int(suoniProva.count(s)));
    if (test == Test::Capitali)
        QCOMPARE(DomandaProvaCapitali, 17);
}

QTEST_MAIN(TestProveMappa)
#include "test_prove_mappa.moc"
