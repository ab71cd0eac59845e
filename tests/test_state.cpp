// The shared game state's start values, money arithmetic and display, and
// the sound player's paths.
#include "state/Money.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Services.h"

#include <QtTest>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// One call to the sound backend: the path it received and whether the caller waits for the sound
// to end.
struct Suonato {
    QString percorso;
    bool attende;
};

// A sound backend that logs each play into a vector owned by the test. When guasto is set, it
// throws after logging, as a failing device would.
class Registratore : public ui::SoundBackend {
public:
    explicit Registratore(std::vector<Suonato>* log, bool guasto) : log_(log), guasto_(guasto) {}
    void play(const QString& path, bool wait) override
    {
        // The call is logged before the throw, so a failing play still counts in the log.
        log_->push_back({path, wait});
        if (guasto_)
            throw std::runtime_error("no audio device");
    }

private:
    std::vector<Suonato>* log_;
    bool guasto_;
};

// Every value a new run starts from.
void verificaValoriIniziali()
{
    using namespace mod_Quabel;
    QCOMPARE(Sorpresa, int(SorpresaNessuna));
    QVERIFY(!DaSplash && !InfoDaTabellone && !SaltaAttivazione && !RitornoDaCitta);
    QVERIFY(!GruzzoloCambiato && !ProvaFinale);
    QCOMPARE(Premio, Money());
    QCOMPARE(TotaleDadi, 0);
    QCOMPARE(GiocatoreDiTurno, 0);
    QCOMPARE(CittaCliccata, 0);
    // Each per-player array is checked at indices 0 to 2, so slot 0 must start from the same
    // values as the two players' slots.
    for (int g = 0; g <= 2; ++g) {
        QCOMPARE(Gruzzolo[g], Money());
        QCOMPARE(GruzzoloPrecedente[g], Money());
        QCOMPARE(Ritratto[g], 0);
        QVERIFY(Colore[g].isEmpty());
        QVERIFY(Nome[g].isEmpty());
        QCOMPARE(Posizione[g], 0);
    }

    using namespace mod_Messaggi;
    // ColoreGiocatore is an optional; at the start it holds no value at all.
    QVERIFY(!ColoreGiocatore.has_value());
    QVERIFY(Messaggio.isEmpty());
    QCOMPARE(Risposta, 0);
    QCOMPARE(RispostaEsatta, 0);
    // Every challenge pointer and counter starts at 0.
    for (int v : {CittaCarte2Items, DomandaCarte4Items, CittaProvaCitta, DomandaProvaCapitali,
                  NumeroImprevisto, SerieOrdinamento, ContaOrdinamento, ContaCarte4Items,
                  ContaProvaCitta, ContaProvaCapitali, ContaImprevisti})
        QCOMPARE(v, 0);
    // Returns true when no flag in the container is set. It is used on the used-item flags of each
    // challenge kind.
    auto nessuno = [](const auto& flags) {
        return std::none_of(flags.begin(), flags.end(), [](bool b) { return b; });
    };
    QVERIFY(nessuno(UsatiOrdinamento) && nessuno(UsatiCarte4Items) && nessuno(UsatiProvaCitta));
    QVERIFY(nessuno(UsatiProvaCapitali) && nessuno(UsatiImprevisti));
    // These arrays keep fixed sizes: a reset clears their flags but keeps 21, 41, 100, 35 and 31
    // entries.
    QCOMPARE(UsatiOrdinamento.size(), std::size_t(21));
    QCOMPARE(UsatiCarte4Items.size(), std::size_t(41));
    QCOMPARE(UsatiProvaCitta.size(), std::size_t(100));
    QCOMPARE(UsatiProvaCapitali.size(), std::size_t(35));
    QCOMPARE(UsatiImprevisti.size(), std::size_t(31));
}

} // namespace

class TestState : public QObject {
    Q_OBJECT

private slots:
    // Runs first, before any test has touched the state.
    void newRunStartsFromTheStartValues() { verificaValoriIniziali(); }

    void resetBringsBackTheStartValues()
    {
        // Changes values in both modules, including the last used-event flag at index 30, before
        // resetting.
        mod_Quabel::Sorpresa = mod_Quabel::SorpresaTiraAncora;
        mod_Quabel::ProvaFinale = true;
        mod_Quabel::GiocatoreDiTurno = 2;
        mod_Quabel::Gruzzolo = {Money(), 10_euro, -3_euro};
        mod_Quabel::Nome[1] = QStringLiteral("Anna");
        mod_Quabel::Colore[2] = QStringLiteral("65535");
        mod_Quabel::Posizione[2] = 99;
        mod_Messaggi::ColoreGiocatore = QStringLiteral("65280");
        mod_Messaggi::Risposta = mod_Messaggi::EsitoSbagliato;
        mod_Messaggi::UsatiImprevisti[30] = true;
        mod_Messaggi::ContaProvaCitta = 89;
        // Each module resets only its own state, so both calls are needed before the start values
        // hold again.
        mod_Quabel::resetToStart();
        mod_Messaggi::resetToStart();
        verificaValoriIniziali();
    }

    void dealtChallengeKinds_data()
    {
        QTest::addColumn<int>("estratto");
        QTest::addColumn<int>("tipo");
        using namespace mod_Quabel;
        // Draws 0 to 8 map onto seven kinds. Four cards and true/false each take two of the nine
        // draws; the other five kinds take one each.
        QTest::newRow("0 ordering") << 0 << int(TipoOrdinamento);
        QTest::newRow("1 puzzle") << 1 << int(TipoPuzzle);
        QTest::newRow("2 newspaper") << 2 << int(TipoImprevisto);
        QTest::newRow("3 city") << 3 << int(TipoProvaCitta);
        QTest::newRow("4 capitals") << 4 << int(TipoProvaCapitali);
        QTest::newRow("5 four cards") << 5 << int(TipoCarte4Items);
        QTest::newRow("6 four cards") << 6 << int(TipoCarte4Items);
        QTest::newRow("7 true/false") << 7 << int(TipoCarte2Items);
        QTest::newRow("8 true/false") << 8 << int(TipoCarte2Items);
    }
    void dealtChallengeKinds()
    {
        QFETCH(int, estratto);
        QFETCH(int, tipo);
        QCOMPARE(int(mod_Quabel::tipoProvaEstratto(estratto)), tipo);
    }

    void moneyShowsInItalian_data()
    {
        // Money keeps ten-thousandths of a euro in a qint64. For example, 12345000 is 1234.5 euro
        // and shows as "1.234,50 €", with an Italian point for thousands and a comma for decimals.
        QTest::addColumn<qint64>("decimillesimi");
        QTest::addColumn<QString>("testo");
        QTest::newRow("thousands grouped") << qint64(12345000) << QStringLiteral("1.234,50 €");
        QTest::newRow("starting money") << qint64(100000) << QStringLiteral("10,00 €");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0,00 €");
        QTest::newRow("half a euro owed") << qint64(-5000) << QStringLiteral("-0,50 €");
        QTest::newRow("debt with grouping") << qint64(-12345678) << QStringLiteral("-1.234,57 €");
        QTest::newRow("millions") << qint64(12345678900000) << QStringLiteral("1.234.567.890,00 €");
        QTest::newRow("one cent") << qint64(100) << QStringLiteral("0,01 €");
        // Ten-thousandths go to cents as a number format rounds: halves away
        // from zero. The stored amount keeps its ten-thousandths.
        QTest::newRow("half cent up") << qint64(50) << QStringLiteral("0,01 €");
        // 49 ten-thousandths is 0.0049 euro, under half a cent, so it rounds down to 0,00.
        QTest::newRow("just under the half") << qint64(49) << QStringLiteral("0,00 €");
        QTest::newRow("one and a half cents up") << qint64(150) << QStringLiteral("0,02 €");
        QTest::newRow("two and a half cents up, not to even") << qint64(250) << QStringLiteral("0,03 €");
        // 1046250 is 104.625 euro; the half cent rounds up, giving 104,63.
        QTest::newRow("an average of 104.625") << qint64(1046250) << QStringLiteral("104,63 €");
        // 9999 is 0.9999 euro; rounding it to 1,00 carries into the euros.
        QTest::newRow("carry into the euros") << qint64(9999) << QStringLiteral("1,00 €");
        QTest::newRow("carry from a half") << qint64(9950) << QStringLiteral("1,00 €");
        QTest::newRow("negative half cent away from zero") << qint64(-50) << QStringLiteral("-0,01 €");
        QTest::newRow("negative one and a half cents") << qint64(-150) << QStringLiteral("-0,02 €");
        QTest::newRow("negative two and a half cents") << qint64(-250) << QStringLiteral("-0,03 €");
        // A debt that rounds to zero shows "0,00 €" with no minus sign.
        QTest::newRow("tiny debt shows no sign") << qint64(-49) << QStringLiteral("0,00 €");
        // The extreme qint64 values still show with full grouping. The minimum is
        // -922337203685477.5808 euro, and its .5808 rounds to 58 cents; the maximum ends in .5807
        // and rounds the same way.
        QTest::newRow("most negative amount")
            << std::numeric_limits<qint64>::min() << QStringLiteral("-922.337.203.685.477,58 €");
        QTest::newRow("largest amount")
            << std::numeric_limits<qint64>::max() << QStringLiteral("922.337.203.685.477,58 €");
    }
    void moneyShowsInItalian()
    {
        QFETCH(qint64, decimillesimi);
        QFETCH(QString, testo);
        // The locale is passed in explicitly, so the text does not depend on the machine's own
        // locale.
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        QCOMPARE(formatMoney(Money::fromTenThousandths(decimillesimi), italiano), testo);
    }

    void moneyKeepsSumsExact()
    {
        // Ten cents added a thousand times is exactly one hundred euro.
        Money m;
        // Integer ten-thousandths add without drift, so 1000 × 0.10 euro lands exactly on 100
        // euro.
        for (int i = 0; i < 1000; ++i)
            m += Money::fromCents(10);
        QCOMPARE(m, 100_euro);
        // 10 euro minus 10.50 euro is exactly minus 50 cents, so subtraction and negation stay
        // exact too.
        QCOMPARE(10_euro - Money::fromCents(1050), -Money::fromCents(50));
    }

    // A floating step comes back to the nearest ten-thousandth, halves to
    // even; the tie is the one of the double times 10000.
    void moneyFromFloatingStep_data()
    {
        QTest::addColumn<double>("euro");
        QTest::addColumn<qint64>("decimillesimi");
        QTest::newRow("exact") << 12.3456 << qint64(123456);
        // 0.00025 times 10000 is the tie 2.5, which goes to the even 2; 0.00035 gives 3.5, which
        // goes to 4.
        QTest::newRow("2.5 down to even") << 0.00025 << qint64(2);
        QTest::newRow("3.5 up to even") << 0.00035 << qint64(4);
        QTest::newRow("4.5 down to even") << 0.00045 << qint64(4);
        QTest::newRow("1234.5 down to even") << 0.12345 << qint64(1234);
        QTest::newRow("12345.5 up to even") << 1.23455 << qint64(12346);
        QTest::newRow("negative tie to even") << -0.00025 << qint64(-2);
        QTest::newRow("negative tie up to even") << -0.00035 << qint64(-4);
        QTest::newRow("just below a half") << 0.00015 << qint64(1);
        QTest::newRow("just above a half") << 1.00005 << qint64(10001);
        // A product computed in doubles still comes back to a whole ten-thousandth: 10.0001 × 0.1
        // gives 10000.
        QTest::newRow("ten percent of 10.0001") << 10.0001 * 0.1 << qint64(10000);
        QTest::newRow("average of 1 and 2") << (1.0 + 2.0) / 2 << qint64(15000);
    }
    void moneyFromFloatingStep()
    {
        QFETCH(double, euro);
        QFETCH(qint64, decimillesimi);
        QCOMPARE(Money::fromDouble(euro).tenThousandths(), decimillesimi);
    }

    void moneyOutOfRangeIsAnError()
    {
        // 1e15 euro is 1e19 ten-thousandths, past the qint64 maximum of about 9.22e18, so it
        // throws overflow_error. NaN throws the same error, while 9e14 gives 9e18, which fits.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, Money::fromDouble(1e15));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, Money::fromDouble(qQNaN()));
        QCOMPARE(Money::fromDouble(9e14).tenThousandths(), qint64(9000000000000000000));
    }

    void soundPlaysFromTheSuoniFolder_data()
    {
        QTest::addColumn<bool>("attende");
        QTest::addColumn<QString>("nome");
        QTest::newRow("Suona inno") << false << QStringLiteral("inno");
        QTest::newRow("Suona 116") << false << QStringLiteral("116");
        QTest::newRow("SuonaEAttendi 123") << true << QStringLiteral("123");
    }
    void soundPlaysFromTheSuoniFolder()
    {
        QFETCH(bool, attende);
        QFETCH(QString, nome);
        std::vector<Suonato> log;
        // The recorder writes into the local log. resetServices removes the backend before the
        // checks, so no backend is left pointing at the vector when the test ends or a check
        // fails.
        ui::setSoundBackend(std::make_unique<Registratore>(&log, false));
        if (attende)
            mod_Quabel::SuonaEAttendi(nome);
        else
            mod_Quabel::Suona(nome);
        ui::resetServices();
        QCOMPARE(log.size(), std::size_t(1));
        // The expected path is the Suoni folder next to the executable, then the name and ".wav".
        // Suona asks not to wait; SuonaEAttendi asks to wait.
        QCOMPARE(log[0].percorso,
                 QCoreApplication::applicationDirPath() + QStringLiteral("/Suoni/") + nome + QStringLiteral(".wav"));
        QCOMPARE(log[0].attende, attende);
    }

    void soundFailureNeverReachesTheGame()
    {
        std::vector<Suonato> log;
        ui::setSoundBackend(std::make_unique<Registratore>(&log, true));
        // The backend throws on both calls, yet neither call lets the exception out, and both
        // still reach the backend.
        mod_Quabel::Suona(QStringLiteral("101"));
        mod_Quabel::SuonaEAttendi(QStringLiteral("nessuno"));
        ui::resetServices();
        QCOMPARE(log.size(), std::size_t(2));
    }
};

QTEST_MAIN(TestState)
#include "test_state.moc"
