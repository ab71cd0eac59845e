// The no-repeat pickers: cycles, barred items, restarts, exact draws for a
// scripted random source, and the window loading after the draw.
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Form.h"
#include "ui/Program.h"
#include "ui/Services.h"

#include "Supporto.h"

#include <QtTest>

#include <algorithm>
#include <deque>
#include <random>
#include <set>

using namespace mod_Messaggi;

namespace {

// Numbers in [0, 1) that a picker of n items reads as these items; a
// picker that would draw for ever fails the test instead of hanging it.
void copione(int n, const QList<int>& items)
{
    std::deque<double> valori;
    for (int k : items)
        valori.push_back((k + 0.5) / n);
    supporto::usaCopione(std::move(valori), "the random script ran out: the picker kept drawing");
}

struct Picker {
    int (*estrai)();
    int n;
    int r;
    std::set<int> esclusi; // with different money
};

Picker picker(const QString& nome)
{
    if (nome == QLatin1String("Imprevisto"))
        return {estraiNumeroImprevisto, NImprevisti, RImprevisti, {}};
    if (nome == QLatin1String("Ordinamento"))
        return {estraiSerieOrdinamento, NOrdinamento, ROrdinamento, {}};
    if (nome == QLatin1String("Carte4Items"))
        return {estraiDomandaCarte4Items, NCarte4Items, RCarte4Items, {}};
    if (nome == QLatin1String("ProvaCitta"))
        return {estraiCittaProvaCitta, NProvaCitta, RProvaCitta, {0, 20, 36, 54, 77, 78, 79, 80}};
    return {estraiDomandaProvaCapitali, NProvaCapitali, RProvaCapitali, {}};
}

void denaroUguale(bool uguale)
{
    mod_Quabel::Gruzzolo[1] = 10_euro;
    mod_Quabel::Gruzzolo[2] = uguale ? 10_euro : 12_euro;
}

QList<int> daA(int da, int a)
{
    QList<int> v;
    for (int k = da; k <= a; ++k)
        v << k;
    return v;
}

// A window that notes what the shared exchange held when it loaded, and
// closes as soon as it becomes active.
class Finestra : public ui::FormOf<Finestra> {
public:
    Finestra() : FormOf(100, 80) {}
    void Form_Load() override
    {
        alCaricamento = {NumeroImprevisto, SerieOrdinamento, DomandaCarte4Items,
                         CittaProvaCitta, DomandaProvaCapitali, CittaCarte2Items};
    }
    void Form_Activate() override
    {
        ++attivazioni;
        unload();
    }
    static inline std::array<int, 6> alCaricamento{};
    static inline int attivazioni = 0;
};

} // namespace

class TestPickers : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        supporto::ripartenza();
        denaroUguale(false);
    }

    void scriptedDrawsGiveExactItems_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("denaroUguale");
        QTest::addColumn<QList<int>>("estratti");
        QTest::addColumn<QList<int>>("attesi");

        QTest::newRow("ordering skips sets of this cycle")
            << "Ordinamento" << false << QList<int>{2, 2, 5, 2, 5, 7} << QList<int>{2, 5, 7};
        QTest::newRow("ordering: the ninth set ends the cycle unseen")
            << "Ordinamento" << false << (daA(0, 8) << 8) << (daA(0, 7) << 8);
        QTest::newRow("four-card: the fortieth question ends the cycle unseen")
            << "Carte4Items" << false << (daA(0, 39) << 39) << (daA(0, 38) << 39);
        QTest::newRow("capitals: the thirty-fourth question ends the cycle unseen")
            << "ProvaCapitali" << false << (daA(0, 33) << 33) << (daA(0, 32) << 33);
        QTest::newRow("city test skips barred squares")
            << "ProvaCitta" << false << QList<int>{0, 20, 36, 54, 77, 78, 79, 80, 5} << QList<int>{5};
        QTest::newRow("events 2-4 barred on equal money")
            << "Imprevisto" << true << QList<int>{2, 3, 4, 10} << QList<int>{10};
        QTest::newRow("events 2-4 drawn on different money")
            << "Imprevisto" << false << QList<int>{2, 3, 4} << QList<int>{2, 3, 4};
        QTest::newRow("event 29 is the last one drawn")
            << "Imprevisto" << false << QList<int>{29} << QList<int>{29};
    }
    void scriptedDrawsGiveExactItems()
    {
        QFETCH(QString, nome);
        QFETCH(bool, denaroUguale);
        QFETCH(QList<int>, estratti);
        QFETCH(QList<int>, attesi);
        const Picker p = picker(nome);
        ::denaroUguale(denaroUguale);
        copione(p.n, estratti);
        QList<int> visti;
        for (qsizetype i = 0; i < attesi.size(); ++i)
            visti << p.estrai();
        QCOMPARE(visti, attesi);
    }

    // With an ordinary generator: every cycle shows R - 1 different items,
    // none of them barred and all inside 0..N-1.
    void eachCycleShowsDifferentItems_data()
    {
        QTest::addColumn<QString>("nome");
        for (const char* nome : {"Imprevisto", "Ordinamento", "Carte4Items", "ProvaCitta", "ProvaCapitali"})
            QTest::newRow(nome) << QString::fromLatin1(nome);
    }
    void eachCycleShowsDifferentItems()
    {
        QFETCH(QString, nome);
        const Picker p = picker(nome);
        ui::setRandomSource(std::make_unique<supporto::Semeato<std::mt19937>>(20240613u));
        for (int ciclo = 0; ciclo < 4; ++ciclo) {
            std::set<int> visti;
            for (int i = 0; i < p.r - 1; ++i) {
                const int k = p.estrai();
                QVERIFY2(k >= 0 && k < p.n, qPrintable(QString::number(k)));
                QVERIFY2(!p.esclusi.count(k), qPrintable(QStringLiteral("barred item %1").arg(k)));
                QVERIFY2(visti.insert(k).second,
                         qPrintable(QStringLiteral("item %1 twice in cycle %2").arg(k).arg(ciclo)));
            }
        }
    }

    void orderingNinthCallShowsASetOfTheNewCycle()
    {
        copione(NOrdinamento, {4, 1, 7, 0, 3, 8, 2, 6});
        std::set<int> primi;
        for (int i = 0; i < 8; ++i)
            primi.insert(estraiSerieOrdinamento());
        QCOMPARE(primi.size(), std::size_t(8));
        // Set 5 is the one left: drawing it ends the cycle; 4, shown in
        // the old cycle, is fine again in the new one.
        copione(NOrdinamento, {5, 4});
        QCOMPARE(estraiSerieOrdinamento(), 4);
        QCOMPARE(ContaOrdinamento, 1);
        QCOMPARE(std::count(UsatiOrdinamento.begin(), UsatiOrdinamento.end(), true), 1);
    }

    void cityTestKeepsBarredSquaresAfterRestart()
    {
        const std::set<int> esclusi = picker(QStringLiteral("ProvaCitta")).esclusi;
        QList<int> liberi;
        for (int i = 0; i < 100; ++i)
            if (!esclusi.count(i))
                liberi << i;
        copione(NProvaCitta, liberi.mid(0, 89));
        for (int i = 0; i < 89; ++i)
            QCOMPARE(estraiCittaProvaCitta(), liberi[i]);
        // The 90th square restarts the cycle; the barred ones stay barred.
        copione(NProvaCitta, QList<int>{liberi[89], 0, 20, 36, 54, 77, 78, 79, 80, liberi[0]});
        QCOMPARE(estraiCittaProvaCitta(), liberi[0]);
        QCOMPARE(ContaProvaCitta, 1);
    }

    void equalMoneyBarsEventsUntilTheCycleRestarts()
    {
        denaroUguale(true);
        copione(NImprevisti, {2, 10});
        QCOMPARE(estraiNumeroImprevisto(), 10);
        // The money differs now, yet 2, 3 and 4 stay out of this cycle.
        denaroUguale(false);
        copione(NImprevisti, {3, 4, 2, 11});
        QCOMPARE(estraiNumeroImprevisto(), 11);
        QList<int> resto;
        for (int k = 0; k < NImprevisti; ++k)
            if (k != 2 && k != 3 && k != 4 && k != 10 && k != 11)
                resto << k;
        copione(NImprevisti, resto);
        for (int k : resto)
            QCOMPARE(estraiNumeroImprevisto(), k);
        QCOMPARE(ContaImprevisti, 27);
        // Every event is flagged below 29 draws: a new cycle starts, and
        // with different money event 2 is back.
        copione(NImprevisti, {0, 2});
        QCOMPARE(estraiNumeroImprevisto(), 2);
        QCOMPARE(ContaImprevisti, 1);
    }

    void equalMoneyCycleRunningOutRestartsWithEventsStillBarred()
    {
        denaroUguale(true);
        QList<int> liberi;
        for (int k = 0; k < NImprevisti; ++k)
            if (k < 2 || k > 4)
                liberi << k;
        copione(NImprevisti, liberi);
        for (int k : liberi)
            QCOMPARE(estraiNumeroImprevisto(), k);
        copione(NImprevisti, {9, 3, 2, 4, 9});
        QCOMPARE(estraiNumeroImprevisto(), 9);
        QCOMPARE(ContaImprevisti, 1);
        QVERIFY(UsatiImprevisti[2] && UsatiImprevisti[3] && UsatiImprevisti[4]);
    }

    // The window reads its item while loading: the picker must draw first.
    void windowLoadsWithItsItemDrawn_data()
    {
        QTest::addColumn<int>("quale");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("atteso");
        QTest::newRow("EstraiImprevisto") << 0 << NImprevisti << 17;
        QTest::newRow("EstraiOrdinamento") << 1 << NOrdinamento << 6;
        QTest::newRow("EstraiCarte4Items") << 2 << NCarte4Items << 33;
        QTest::newRow("EstraiProvaCitta") << 3 << NProvaCitta << 61;
        QTest::newRow("EstraiProvaCapitali") << 4 << NProvaCapitali << 12;
    }
    void windowLoadsWithItsItemDrawn()
    {
        QFETCH(int, quale);
        QFETCH(int, n);
        QFETCH(int, atteso);
        copione(n, {atteso});
        Finestra::attivazioni = 0;
        switch (quale) {
        case 0: EstraiImprevisto<Finestra>(); break;
        case 1: EstraiOrdinamento<Finestra>(); break;
        case 2: EstraiCarte4Items<Finestra>(); break;
        case 3: EstraiProvaCitta<Finestra>(); break;
        default: EstraiProvaCapitali<Finestra>(); break;
        }
        QCOMPARE(Finestra::alCaricamento[quale], atteso);
        QCOMPARE(Finestra::attivazioni, 1);
    }

    void trueFalseQuizGetsTheMoversSquare_data()
    {
        QTest::addColumn<int>("giocatore");
        QTest::addColumn<int>("casella");
        QTest::newRow("player 1 on square 37") << 1 << 37;
        QTest::newRow("player 2 on square 0") << 2 << 0;
        QTest::newRow("player 2 on square 99") << 2 << 99;
    }
    void trueFalseQuizGetsTheMoversSquare()
    {
        QFETCH(int, giocatore);
        QFETCH(int, casella);
        CittaCarte2Items = 55;
        mod_Quabel::Posizione = {0, 12, 12};
        mod_Quabel::Posizione[giocatore] = casella;
        mod_Quabel::GiocatoreDiTurno = giocatore;
        MostraCarte2Items<Finestra>();
        QCOMPARE(Finestra::alCaricamento[5], casella);
        QCOMPARE(CittaCarte2Items, casella);
    }

    void modalShowsReturnWhenTheWindowCloses_data()
    {
        QTest::addColumn<QString>("colore");
        QTest::newRow("MostraModale") << QString();
        QTest::newRow("MostraModaleColore green") << QStringLiteral("65280");
        QTest::newRow("MostraModaleColore not a colour") << QStringLiteral("verde");
    }
    void modalShowsReturnWhenTheWindowCloses()
    {
        QFETCH(QString, colore);
        Finestra::attivazioni = 0;
        if (colore.isNull())
            MostraModale(Finestra::get());
        else
            MostraModaleColore(Finestra::get(), colore);
        QCOMPARE(Finestra::attivazioni, 1);
        QVERIFY(!Finestra::loaded());
    }
};

QTEST_MAIN(TestPickers)
#include "test_pickers.moc"
