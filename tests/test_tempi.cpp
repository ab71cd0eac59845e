// The timing of the board's animations, heard through the pause seam: a
// roll of the dice, the walk of a move and the pauses of a loss.
#include "board/Dadi.h"
#include "board/FormQuabel.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Services.h"

#include "Supporto.h"

#include <QTimer>
#include <QtTest>

#include <numeric>

using namespace mod_Quabel;
using namespace mod_Messaggi;

namespace {

QList<double> ripetuto(double secondi, int volte)
{
    return QList<double>(volte, secondi);
}

double somma(const QList<double>& pause)
{
    return std::accumulate(pause.begin(), pause.end(), 0.0);
}

} // namespace

class TestTempi : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rollLastsItsFrames_data();
    void rollLastsItsFrames();
    void walkTakesFourTenthsASquare_data();
    void walkTakesFourTenthsASquare();
    void lossWaitsThreePauses();

private:
    QList<double> pause_;
    supporto::Copione* random_ = nullptr;
    QTimer* giocatore_ = nullptr;
};

void TestTempi::init()
{
    supporto::ripartenza();
    random_ = supporto::usaCopione(supporto::Copione::Riserva{0.0});
    pause_.clear();
    ui::setPauseRecorder([this](double s) { pause_ << s; });
    Nome[1] = QStringLiteral("Anna");
    Nome[2] = QStringLiteral("Bruno");
    Colore[1] = QStringLiteral("65280");
    Colore[2] = QStringLiteral("65535");
    Ritratto[1] = 124;
    Ritratto[2] = 130;
    // The player takes the dice gain as soon as it shows.
    giocatore_ = new QTimer(this);
    giocatore_->setInterval(0);
    connect(giocatore_, &QTimer::timeout, this, [] { supporto::chiudiVincita(); });
    giocatore_->start();
    FormQuabel& t = FormQuabel::get();
    // No challenge windows: every move ends as a give-up.
    t.prove = Mossa::Prove{};
}

void TestTempi::cleanup()
{
    delete giocatore_;
    giocatore_ = nullptr;
    ui::resetForTests();
}

void TestTempi::rollLastsItsFrames_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<double>("secondi");

    // 17 frames in and back, two per landing step of the larger die, each
    // 0.1 s, then the closing 0.5 s.
    QTest::newRow("1 and 1") << 1 << 1 << 2.4;
    QTest::newRow("3 and 5") << 3 << 5 << 3.2;
    QTest::newRow("6 and 2") << 6 << 2 << 3.4;
}

void TestTempi::rollLastsItsFrames()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(double, secondi);
    random_->valori = {supporto::estrazioneDado(a), supporto::estrazioneDado(b)};

    Dadi::get().show();

    const int fotogrammi = 17 + 2 * std::max(a, b);
    QCOMPARE(pause_, ripetuto(0.1, fotogrammi) << 0.5);
    QVERIFY(qAbs(somma(pause_) - secondi) < 1e-9);
    QCOMPARE(TotaleDadi, a + b);
}

void TestTempi::walkTakesFourTenthsASquare_data()
{
    QTest::addColumn<int>("partenza");
    QTest::addColumn<int>("dadi");
    QTest::addColumn<QList<double>>("pause");

    QTest::newRow("2 squares") << 0 << 2 << ripetuto(0.4, 2);
    QTest::newRow("12 squares") << 30 << 12 << ripetuto(0.4, 12);
    // The last square cuts the walk short; the final puzzle, missing, costs
    // the move: the loss's three pauses follow.
    QTest::newRow("cut at the last square") << 95 << 8 << ripetuto(0.4, 4) + ripetuto(0.4, 3);
}

void TestTempi::walkTakesFourTenthsASquare()
{
    QFETCH(int, partenza);
    QFETCH(int, dadi);
    FormQuabel& t = FormQuabel::get();
    Posizione[1] = partenza;
    t.PosizionePrecedente[1] = partenza;
    GiocatoreDiTurno = 1;
    TotaleDadi = dadi;
    t.TurnoInCorso = true;

    t.AggiornaPosizioniSulPercorso();

    QTEST(pause_, "pause");
    QCOMPARE(GiocatoreDiTurno, 2);
}

void TestTempi::lossWaitsThreePauses()
{
    FormQuabel& t = FormQuabel::get();
    Posizione[2] = 17;
    t.PosizionePrecedente[2] = 9;
    GiocatoreDiTurno = 2;
    TotaleDadi = 8;

    t.Perdita();

    QCOMPARE(pause_, ripetuto(0.4, 3));
    QVERIFY(qAbs(somma(pause_) - 1.2) < 1e-9);
    QCOMPARE(Posizione[2], 9);
}

QTEST_MAIN(TestTempi)
#include "test_tempi.moc"
