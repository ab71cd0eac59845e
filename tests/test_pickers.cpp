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

// A script of raw numbers; a picker that would draw for ever fails the
// test instead of hanging it.
void numeri(const QList<double>& valori)
{
    supporto::usaCopione(std::deque<double>(valori.begin(), valori.end()),
                         "the random script ran out: the picker kept drawing");
}

// The numbers in [0, 1) that a picker of n items reads as these items.
QList<double> estrazioni(int n, const QList<int>& items)
{
    QList<double> valori;
    for (int k : items)
        valori << supporto::estrazione(k, n);
    return valori;
}

// A script that a picker of n items reads as these items.
void copione(int n, const QList<int>& items)
{
    numeri(estrazioni(n, items));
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

    // Scripted draws give exactly the items they name. A draw that hits an
    // item of the cycle (or a barred one) is followed by one draw among the
    // items still free, in their order.
    void scriptedDrawsGiveExactItems_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("denaroUguale");
        QTest::addColumn<QList<double>>("valori");
        QTest::addColumn<QList<int>>("attesi");

        QTest::newRow("ordering: the ninth set ends the cycle unseen")
            << "Ordinamento" << false << estrazioni(NOrdinamento, daA(0, 8) << 8) << (daA(0, 7) << 8);
        QTest::newRow("four-card: the fortieth question ends the cycle unseen")
            << "Carte4Items" << false << estrazioni(NCarte4Items, daA(0, 39) << 39) << (daA(0, 38) << 39);
        QTest::newRow("capitals: the thirty-fourth question ends the cycle unseen")
            << "ProvaCapitali" << false << estrazioni(NProvaCapitali, daA(0, 33) << 33) << (daA(0, 32) << 33);
        QTest::newRow("events 2-4 drawn on different money")
            << "Imprevisto" << false << estrazioni(NImprevisti, {2, 3, 4}) << QList<int>{2, 3, 4};
        QTest::newRow("event 29 is the last one drawn")
            << "Imprevisto" << false << estrazioni(NImprevisti, {29}) << QList<int>{29};
        // Sets 0..8; after 2 the free ones are 0 1 3 4 5 6 7 8, after 4 too
        // 0 1 3 5 6 7 8.
        QTest::newRow("ordering: a set of this cycle")
            << "Ordinamento" << false
            << QList<double>{2.5 / 9, 2.5 / 9, supporto::estrazione(3, 8), 4.5 / 9, supporto::estrazione(6, 7)}
            << QList<int>{2, 4, 8};
        // 92 squares are free; square 5 is the fifth of them.
        QTest::newRow("city test: a barred square")
            << "ProvaCitta" << false << QList<double>{0.5 / 100, supporto::estrazione(4, 92)} << QList<int>{5};
        // 27 events are free: 0 1 5 6 7 8 9 10 ...; 10 is the eighth.
        QTest::newRow("events 2-4 barred on equal money")
            << "Imprevisto" << true << QList<double>{2.5 / 30, supporto::estrazione(7, 27)} << QList<int>{10};
    }
    void scriptedDrawsGiveExactItems()
    {
        QFETCH(QString, nome);
        QFETCH(bool, denaroUguale);
        QFETCH(QList<double>, valori);
        QFETCH(QList<int>, attesi);
        const Picker p = picker(nome);
        ::denaroUguale(denaroUguale);
        numeri(valori);
        QList<int> visti;
        for (qsizetype i = 0; i < attesi.size(); ++i)
            visti << p.estrai();
        QCOMPARE(visti, attesi);
    }

    // Any source of numbers ends, a constant one too: each cycle still
    // shows R - 1 different items, none barred.
    void constantSourceStillEnds_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<double>("costante");
        for (const char* nome : {"Imprevisto", "Ordinamento", "Carte4Items", "ProvaCitta", "ProvaCapitali"})
            for (double c : {0.0, 0.5, 0.999999})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(nome)).arg(c)))
                    << QString::fromLatin1(nome) << c;
    }
    void constantSourceStillEnds()
    {
        QFETCH(QString, nome);
        QFETCH(double, costante);
        const Picker p = picker(nome);
        // Equal money bars events 2-4: that cycle runs out after 27 events.
        denaroUguale(true);
        const bool eventi = nome == QLatin1String("Imprevisto");
        const std::set<int> esclusi = eventi ? std::set<int>{2, 3, 4} : p.esclusi;
        const int perCiclo = eventi ? NImprevisti - 3 : p.r - 1;
        supporto::usaCopione(supporto::Copione::Riserva{costante});
        for (int ciclo = 0; ciclo < 3; ++ciclo) {
            std::set<int> visti;
            for (int i = 0; i < perCiclo; ++i) {
                const int k = p.estrai();
                QVERIFY2(!esclusi.count(k), qPrintable(QStringLiteral("barred item %1").arg(k)));
                QVERIFY2(visti.insert(k).second,
                         qPrintable(QStringLiteral("item %1 twice in cycle %2").arg(k).arg(ciclo)));
            }
        }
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
        // The 90th square restarts the cycle; the barred ones stay barred:
        // a draw of square 0 gives way to one among the 92 free squares.
        numeri({supporto::estrazione(liberi[89], NProvaCitta), 0.5 / NProvaCitta, supporto::estrazione(0, 92)});
        QCOMPARE(estraiCittaProvaCitta(), liberi[0]);
        QCOMPARE(ContaProvaCitta, 1);
    }

    void equalMoneyBarsEventsUntilTheCycleRestarts()
    {
        denaroUguale(true);
        // 27 free events: 0 1 5 6 7 8 9 10 ...; 10 is the eighth.
        numeri({2.5 / NImprevisti, supporto::estrazione(7, 27)});
        QCOMPARE(estraiNumeroImprevisto(), 10);
        // The money differs now, yet 2, 3 and 4 stay out of this cycle:
        // 26 free events, 11 the eighth of them.
        denaroUguale(false);
        numeri({3.5 / NImprevisti, supporto::estrazione(7, 26)});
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
        copione(NImprevisti, {2});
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
        // A new cycle, with 2, 3 and 4 barred again: 9 is the seventh of
        // the 27 free events.
        numeri({3.5 / NImprevisti, supporto::estrazione(6, 27)});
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
