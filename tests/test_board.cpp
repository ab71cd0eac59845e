// The board: what the load builds, the activation dispatch, turn start and
// city cards, the move engine with its challenge table, the occupied
// square, the loss, the penalty line, money, status lines and surprises.
#include "board/Caselle.h"
#include "board/Dadi.h"
#include "board/FormMessaggi.h"
#include "board/FormQuabel.h"
#include "board/Mossa.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/FormSovrapposizioni.h"
#include "ui/Audio.h"
#include "ui/Pause.h"
#include "ui/Program.h"
#include "ui/Services.h"

#include "Supporto.h"

#include <QTimer>
#include <QtTest>

#include <optional>
#include <utility>

using namespace mod_Quabel;
using namespace mod_Messaggi;

namespace {

// Windows opened by the move engine, in order, and the penalty line each saw.
QStringList aperte;
QStringList righe;

// A stand-in for a window opened over the board: it closes by itself as a
// player would, with the answer and prize it is given.
struct Copione {
    int risposta = -1;                 // -1: leaves Risposta alone
    std::optional<Money> premio;
    bool soloFlag = false;             // sets the flag and unloads, nothing else
    bool ritornoDaCitta = false;       // closes as the city card does
    bool pulisceFlag = false;          // clears the flag when it becomes active
    std::function<void()> dentro;      // runs before it closes (nested windows)
};

// A test window: answers, sets its prize and clears the flag on activation.
Copione prova(int risposta, std::optional<Money> premio, std::function<void()> dentro = {})
{
    Copione c;
    c.risposta = risposta;
    c.premio = premio;
    c.pulisceFlag = true;
    c.dentro = std::move(dentro);
    return c;
}

// A window that only closes: the common close, or the flag alone.
Copione chiusura(bool soloFlag = false)
{
    Copione c;
    c.soloFlag = soloFlag;
    return c;
}

class Controfigura : public ui::Form {
public:
    explicit Controfigura(Copione c) : Form(200, 120), copione_(std::move(c)) {}
    void Form_Activate() override
    {
        if (copione_.pulisceFlag)
            SaltaAttivazione = false;
        if (avviata_)
            return;
        avviata_ = true;
        QTimer::singleShot(0, this, [this] { chiudi(); });
    }

private:
    void chiudi()
    {
        if (copione_.dentro)
            copione_.dentro();
        if (copione_.risposta >= 0)
            Risposta = copione_.risposta;
        if (copione_.premio)
            Premio = *copione_.premio;
        if (copione_.ritornoDaCitta) {
            if (GiocatoreDiTurno == 0)
                GiocatoreDiTurno = 1;
            RitornoDaCitta = true;
        } else {
            SaltaAttivazione = true;
        }
        unload();
        if (copione_.soloFlag)
            return;
        FormQuabel::get().cmdExit.show();
        FormQuabel::get().show();
    }
    Copione copione_;
    bool avviata_ = false;
};

Mossa::ApriFinestra apri(const QString& nome, Copione c)
{
    return [nome, c] {
        aperte << nome;
        righe << Messaggio;
        MostraModale(*new Controfigura(c));
    };
}

// Every challenge window as a stand-in answering `risposta`; `mancante`
// stays empty, as a window the game does not have yet.
Mossa::Prove proveScriptate(int risposta, const QString& mancante = {})
{
    const Copione test = prova(risposta, 3_euro);
    const Copione mappa = prova(risposta, std::nullopt);
    Mossa::Prove p;
    p.ordinamento = apri(QStringLiteral("ordinamento"), test);
    p.puzzle = apri(QStringLiteral("puzzle"), test);
    p.imprevisto = apri(QStringLiteral("imprevisto"), chiusura());
    p.provaCitta = apri(QStringLiteral("provaCitta"), mappa);
    p.provaCapitali = apri(QStringLiteral("provaCapitali"), mappa);
    p.carte4Items = apri(QStringLiteral("carte4Items"), test);
    p.carte2Items = apri(QStringLiteral("carte2Items"), test);
    p.rotazioneCarta = apri(QStringLiteral("rotazioneCarta"), chiusura(true));
    Copione bonus = chiusura();
    bonus.premio = 4_euro;
    p.bonus = apri(QStringLiteral("bonus"), bonus);
    p.citta = [] {
        aperte << QStringLiteral("citta %1").arg(CittaCliccata);
        Copione carta;
        carta.ritornoDaCitta = true;
        MostraModale(*new Controfigura(carta));
    };
    p.gestioneImprevisti = [] { aperte << QStringLiteral("gestioneImprevisti"); };
    p.cerimoniaDiPremiazione = [] { aperte << QStringLiteral("cerimonia"); };
    if (mancante == QLatin1String("ordinamento"))
        p.ordinamento = {};
    else if (mancante == QLatin1String("puzzle"))
        p.puzzle = {};
    else if (mancante == QLatin1String("imprevisto"))
        p.imprevisto = {};
    return p;
}

} // namespace

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void boardAfterLoad();
    void labelsBesideTheirSquares();
    void activationDispatch_data();
    void activationDispatch();
    void wholeTurnRunsInsideOneActivation();
    void nestedWindowsEachGiveOneActivation();
    void exitAnsweredNoThenFirstRollMoves();
    void queuedClicksWhileCardOpensStartNothing();
    void turnStartPutsTheBoardAtRest_data();
    void turnStartPutsTheBoardAtRest();
    void challengeDispatch_data();
    void challengeDispatch();
    void occupiedSquareChoice_data();
    void occupiedSquareChoice();
    void lossHidesExactlyTheTrailWalked_data();
    void lossHidesExactlyTheTrailWalked();
    void changeOfTurnSurprise_data();
    void changeOfTurnSurprise();
    void penaltyLine_data();
    void penaltyLine();
    void moneyLabelsAndLeader_data();
    void moneyLabelsAndLeader();
    void countUpGoesCentByCent_data();
    void countUpGoesCentByCent();
    void statusLineConnector_data();
    void statusLineConnector();
    void surpriseAnnouncement_data();
    void surpriseAnnouncement();
    void surpriseNoticeBlinksThenGoes();
    void waitingPulses();

private:
    FormQuabel& tabellone() { return FormQuabel::get(); }
    // A move of player g by d from where he stands, as the dice would start it.
    void muovi(int g, int d, int r, int rispostaEsatta = RispostaNonLoSo,
               std::optional<double> estrattoSorpresa = std::nullopt);
    void mostraScia(int g, int da, int a);

    supporto::Registratore* sounds_ = nullptr;
    supporto::Copione* random_ = nullptr;
    QTimer* clicker_ = nullptr;
    int sceltaSovrapposizione_ = SceltaPagoEVado;
    QStringList testiSovrapposizione_;
    // Runs once as the gain display of the next move shows.
    std::function<void()> allaVincita_;
};

void TestBoard::init()
{
    sounds_ = supporto::ripartenza();
    random_ = supporto::usaCopione(supporto::Copione::Riserva{0.0});
    supporto::dueGiocatori();
    aperte.clear();
    righe.clear();
    testiSovrapposizione_.clear();
    sceltaSovrapposizione_ = SceltaPagoEVado;
    allaVincita_ = nullptr;

    // The player's side of the two fixed dialogs of a move.
    clicker_ = new QTimer(this);
    clicker_->setInterval(0);
    connect(clicker_, &QTimer::timeout, this, [this] {
        const auto vincita = [this] {
            if (allaVincita_)
                std::exchange(allaVincita_, nullptr)();
        };
        if (supporto::chiudiVincita(vincita))
            return;
        if (FormSovrapposizioni::loaded() && FormSovrapposizioni::get().isShown()) {
            FormSovrapposizioni& f = FormSovrapposizioni::get();
            testiSovrapposizione_ = {Messaggio, f.Label2.caption(), f.Label3.caption()};
            QTest::mouseClick(&f.cmdRisposta[sceltaSovrapposizione_], Qt::LeftButton);
        }
    });
    clicker_->start();
}

void TestBoard::cleanup()
{
    delete clicker_;
    clicker_ = nullptr;
    ui::resetForTests();
}

void TestBoard::muovi(int g, int d, int r, int rispostaEsatta, std::optional<double> estrattoSorpresa)
{
    FormQuabel& t = supporto::mossaInCorso(g, d);
    RispostaEsatta = rispostaEsatta;
    random_->valori = {supporto::estrazioneProva(r)};
    if (estrattoSorpresa)
        random_->valori.push_back(*estrattoSorpresa);
    t.AggiornaPosizioniSulPercorso();
}

void TestBoard::mostraScia(int g, int da, int a)
{
    for (int k = da; k <= a; ++k)
        (g == 1 ? tabellone().Line1[k] : tabellone().Line2[k]).show();
}

// ---------------------------------------------------------------------------

void TestBoard::boardAfterLoad()
{
    FormQuabel& t = tabellone();
    QVERIFY(t.isShown());
    QCOMPARE(Gruzzolo[1], 10_euro);
    QCOMPARE(Gruzzolo[2], 10_euro);
    QCOMPARE(Posizione[1], 0);
    QCOMPARE(Posizione[2], 0);
    QCOMPARE(GiocatoreDiTurno, 0);
    QCOMPARE(t.lblGruzzolo[1].caption(), QStringLiteral("10,00 €"));
    QCOMPARE(t.lblGruzzolo[2].caption(), QStringLiteral("10,00 €"));
    QCOMPARE(t.PrBar[1].caption(), QStringLiteral("Giulia è a La Valletta"));
    QCOMPARE(t.PrBar[2].caption(), QStringLiteral("Marco è a La Valletta"));
    // Player 1's texts stay clear of his frame.
    QVERIFY(t.lblGruzzolo[1].left() + t.lblGruzzolo[1].width() <= t.Picture1.left());
    QVERIFY(t.PrBar[1].left() + t.PrBar[1].width() <= t.Picture1.left());
    QCOMPARE(t.XCasella[0], 432);
    QCOMPARE(t.YCasella[0], 572);
    QCOMPARE(t.XCasella[80], 784);
    QCOMPARE(t.YCasella[80], 584);

    int stelle = 0;
    for (int i = 0; i < 100; ++i) {
        QVERIFY(t.cmdcitta[i].isVisible());
        QVERIFY(!t.Label1[i].isVisible());
        QCOMPARE(t.Label1[i].caption(), Caselle::nome(i));
        QCOMPARE(t.cmdcitta[i].backColor(), ui::Colour(0xFF0000));
        const bool stella = t.cmdcitta[i].tag() == QLatin1String("E");
        QCOMPARE(stella, !t.cmdcitta[i].picture().isNull());
        stelle += stella ? 1 : 0;
    }
    QCOMPARE(stelle, 73);
    QVERIFY(t.cmdcitta[36].tag().isEmpty());

    for (int k = 1; k <= 110; ++k) {
        QVERIFY(!t.Line1[k].isVisible());
        QVERIFY(!t.Line2[k].isVisible());
    }
    QCOMPARE(t.Line1[1].width(), 6);
    QCOMPARE(t.Line1[99].colour(), ui::Colour(65280));
    QCOMPARE(t.Line2[99].colour(), ui::Colour(65535));
    QCOMPARE(t.Line1[80].x1(), 796);
    // Elements beyond the path keep the template's look.
    QCOMPARE(t.Line1[105].width(), 3);
    QCOMPARE(t.Line2[105].colour(), ui::Colour(0x808080));

    // The road is painted under the squares: the midpoint of the first stroke is red.
    QCOMPARE(ui::fromQColor(t.canvas().pixelColor(432, 554)), ui::Colour(0xFF));

    QVERIFY(t.cmdRitratto[1].isVisible() && t.cmdRitratto[2].isVisible());
    QCOMPARE(t.cmdRitratto[1].backColor(), ui::Colour(65280));
    QVERIFY(!t.cmdRitratto[1].picture().isNull());
    QVERIFY(t.cmdExit.isVisible() && t.CmdHelp.isVisible());
    QVERIFY(!t.PicDado1.isVisible() && !t.PicDadoOmbra2.isVisible());
    QVERIFY(t.LblSorpresa.isVisible());
    QVERIFY(!t.ShpOvale.isVisible());
    QCOMPARE(t.LblSorpresa.caption(), QStringLiteral("Le città con la stella sono città dell'Unione Europea."));
    QVERIFY(t.TimerCitta.isEnabled());
    QVERIFY(t.TimerPrimo[1].isEnabled() && t.TimerPrimo[2].isEnabled());
    QVERIFY(!t.TimerSorpresa.isEnabled());
}

void TestBoard::labelsBesideTheirSquares()
{
    FormQuabel& t = tabellone();
    const QRect tavola(0, 0, 800, 600);
    for (int i = 0; i < 100; ++i) {
        const QString nome = Caselle::nome(i);
        const ui::Label& l = t.Label1[i];
        const QRect casella(t.XCasella[i], t.YCasella[i], 15, 15);
        const QRect etichetta = l.bounds();
        QVERIFY2(l.width() > 5, qPrintable(nome));
        QCOMPARE(l.height(), 13);
        const Caselle::Casella& c = Caselle::casella(i);
        QCOMPARE(etichetta.topLeft(), Caselle::posizioneEtichetta(c.posto, c.x, c.y, l.width()));
        QVERIFY2(tavola.contains(etichetta), qPrintable(nome));
        // Beside the square: touching it, and not hiding it.
        QVERIFY2(casella.adjusted(-3, -3, 3, 3).intersects(etichetta), qPrintable(nome));
        QVERIFY2(!etichetta.contains(casella.center()), qPrintable(nome));
    }
    // Hovering shows one name at a time.
    t.cmdcitta_MouseMove(86);
    QVERIFY(t.Label1[86].isVisible());
    t.cmdcitta_MouseMove(3);
    QVERIFY(!t.Label1[86].isVisible());
    QVERIFY(t.Label1[3].isVisible());
    // The name shows the pointing hand, as its square does.
    const QPoint suNome = t.Label1[3].bounds().center();
    supporto::muovi(&t, suNome);
    QCOMPARE(t.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(t.cursor().hotSpot(), QPoint(12, 1));
}

// ---------------------------------------------------------------------------
// Activation

void TestBoard::activationDispatch_data()
{
    QTest::addColumn<bool>("salta");
    QTest::addColumn<int>("giocatore");
    QTest::addColumn<bool>("ritorno");
    QTest::addColumn<bool>("cambiato");
    QTest::addColumn<bool>("saltaDopo");
    QTest::addColumn<bool>("ritornoDopo");
    QTest::addColumn<bool>("cambiatoDopo");
    QTest::addColumn<QString>("soldi");
    QTest::addColumn<int>("posizione");

    // The gift parcel left 12 euro; the display still shows 10.
    QTest::newRow("skip-once only clears itself") << true << 1 << true << true
                                                   << false << true << true << "10,00 €" << 0;
    QTest::newRow("skip-once with nobody current") << true << 0 << false << false
                                                    << false << false << false << "10,00 €" << 0;
    QTest::newRow("nobody current: nothing") << false << 0 << true << true
                                              << false << true << true << "10,00 €" << 0;
    QTest::newRow("card closed") << false << 1 << true << false
                                 << false << false << false << "10,00 €" << 0;
    QTest::newRow("card closed after a gift") << false << 1 << true << true
                                              << false << false << false << "12,00 €" << 0;
    QTest::newRow("dice closed: the move") << false << 1 << false << false
                                           << false << false << false << "15,00 €" << 3;
    QTest::newRow("gift flag alone: the move") << false << 1 << false << true
                                               << false << false << true << "15,00 €" << 3;
}

void TestBoard::activationDispatch()
{
    QFETCH(bool, salta);
    QFETCH(int, giocatore);
    QFETCH(bool, ritorno);
    QFETCH(bool, cambiato);
    FormQuabel& t = tabellone();
    t.prove = proveScriptate(EsitoRinuncia);
    supporto::Copertura::get().show();
    Gruzzolo[1] = 12_euro;
    GruzzoloPrecedente[1] = 10_euro;
    TotaleDadi = 3;
    random_->valori = {supporto::estrazioneProva(0)};
    SaltaAttivazione = salta;
    GiocatoreDiTurno = giocatore;
    RitornoDaCitta = ritorno;
    GruzzoloCambiato = cambiato;

    supporto::Copertura::get().unload();

    QTEST(SaltaAttivazione, "saltaDopo");
    QTEST(RitornoDaCitta, "ritornoDopo");
    QTEST(GruzzoloCambiato, "cambiatoDopo");
    QTEST(t.lblGruzzolo[1].caption(), "soldi");
    QTEST(Posizione[1], "posizione");
}

void TestBoard::wholeTurnRunsInsideOneActivation()
{
    FormQuabel& t = tabellone();
    t.prove = proveScriptate(EsitoGiusto);
    // Dice 4 and 2, then the four-card quiz.
    random_->valori = {0.5, 0.2, supporto::estrazioneProva(5)};

    QTest::mouseClick(&t.cmdRitratto[1], Qt::LeftButton);

    // When the click returns the whole move has run, once.
    QVERIFY(!Dadi::loaded());
    QCOMPARE(TotaleDadi, 6);
    QCOMPARE(sounds_->quante(QStringLiteral("112")), 1);
    QCOMPARE(aperte, (QStringList{"rotazioneCarta", "carte4Items"}));
    QCOMPARE(Posizione[1], 6);
    QCOMPARE(Gruzzolo[1], 10_euro + 6_euro + 3_euro);
    QCOMPARE(t.lblGruzzolo[1].caption(), QStringLiteral("19,00 €"));
    QCOMPARE(t.lblGruzzolo[1].foreColor(), ui::Colour(0xFF00));
    QCOMPARE(t.lblGruzzolo[2].foreColor(), ui::Colour(0xFF));
    QCOMPARE(sounds_->quante(QStringLiteral("116")), 6);
    for (int k = 1; k <= 6; ++k)
        QVERIFY(t.Line1[k].isVisible());
    QVERIFY(!t.Line1[7].isVisible());
    QCOMPARE(t.cmdcitta[6].backColor(), ui::Colour(65280));
    QVERIFY(t.cmdcitta[6].picture().isNull());
    QCOMPARE(t.cmdcitta[0].backColor(), ui::Colour(0xFF0000));
    QVERIFY(!t.cmdcitta[0].picture().isNull());
    QCOMPARE(t.PrBar[1].caption(), QStringLiteral("Giulia è a Milano"));
    // The turn has passed and the board waits for player 2.
    QCOMPARE(GiocatoreDiTurno, 2);
    QVERIFY(!t.TurnoInCorso);
    QVERIFY(!SaltaAttivazione);
    QVERIFY(!t.cmdRitratto[1].isVisible());
    QVERIFY(t.cmdRitratto[2].isVisible());
    QVERIFY(t.TimerPrimo[2].isEnabled() && !t.TimerPrimo[1].isEnabled());
    QVERIFY(t.TimerCitta.isEnabled());
    QVERIFY(!t.CmdHelp.isVisible());
    QVERIFY(t.cmdExit.isVisible());

    // Player 2's roll is a move of his own.
    random_->valori = {0.0, 0.0, supporto::estrazioneProva(0)};
    QTest::mouseClick(&t.cmdRitratto[2], Qt::LeftButton);
    QCOMPARE(Posizione[2], 2);
    QCOMPARE(Posizione[1], 6);
    QCOMPARE(sounds_->quante(QStringLiteral("112")), 2);
    QCOMPARE(GiocatoreDiTurno, 1);
}

void TestBoard::nestedWindowsEachGiveOneActivation()
{
    FormQuabel& t = tabellone();
    t.prove = proveScriptate(EsitoGiusto);
    // The ordering test opens a window of its own, which hands back to it.
    t.prove.ordinamento = apri(QStringLiteral("ordinamento"),
                               prova(EsitoGiusto, 2_euro, apri(QStringLiteral("interna"), chiusura(true))));
    muovi(1, 5, 0);

    QCOMPARE(aperte, (QStringList{"ordinamento", "interna"}));
    QCOMPARE(sounds_->quante(QStringLiteral("112")), 1);
    QCOMPARE(Posizione[1], 5);
    QCOMPARE(Gruzzolo[1], 17_euro);
    QCOMPARE(GiocatoreDiTurno, 2);
    QVERIFY(!SaltaAttivazione);
    QVERIFY(!t.TurnoInCorso);
}

void TestBoard::exitAnsweredNoThenFirstRollMoves()
{
    FormQuabel& t = tabellone();
    t.prove = proveScriptate(EsitoRinuncia);
    supporto::clicInCoda([] { return &FormMessaggi::get().cmdRisposta[RispostaNo]; });
    QTest::mouseClick(&t.cmdExit, Qt::LeftButton);
    QVERIFY(!FormMessaggi::loaded());
    QVERIFY(t.isShown());
    QVERIFY(t.cmdExit.isVisible());
    QVERIFY(!SaltaAttivazione);

    random_->valori = {0.5, 0.5, supporto::estrazioneProva(0)};
    QTest::mouseClick(&t.cmdRitratto[2], Qt::LeftButton);
    QCOMPARE(Posizione[2], 8);
    QCOMPARE(GiocatoreDiTurno, 1);
}

void TestBoard::queuedClicksWhileCardOpensStartNothing()
{
    FormQuabel& t = tabellone();
    t.prove = proveScriptate(EsitoRinuncia);
    // A second square and a portrait clicked while the first card is on its way.
    supporto::postaClic(&t.cmdcitta[7]);
    supporto::postaClic(&t.cmdRitratto[1]);
    t.cmdcitta_Click(5);
    ui::doEvents();

    QCOMPARE(aperte, QStringList{"citta 5"});
    QVERIFY(!Dadi::loaded());
    QCOMPARE(sounds_->quante(QStringLiteral("104")), 1);
    QCOMPARE(Posizione[1], 0);
    QCOMPARE(GiocatoreDiTurno, 1);
    QVERIFY(!RitornoDaCitta);
    QVERIFY(!t.TurnoInCorso);
    QVERIFY(t.cmdRitratto[1].isVisible());
    QVERIFY(!t.cmdRitratto[2].isVisible());
    QVERIFY(t.TimerPrimo[1].isEnabled() && !t.TimerPrimo[2].isEnabled());
    QVERIFY(!t.CmdHelp.isVisible());

    // Once the card is closed, a click on a square opens the next card.
    supporto::postaClic(&t.cmdcitta[9]);
    ui::doEvents();
    QCOMPARE(aperte, (QStringList{"citta 5", "citta 9"}));
    QCOMPARE(GiocatoreDiTurno, 1);
    QVERIFY(t.cmdRitratto[1].isVisible());

    // During a move a square click does nothing and plays nothing.
    t.TurnoInCorso = true;
    t.cmdcitta_Click(12);
    QCOMPARE(aperte.size(), 2);
    QCOMPARE(sounds_->quante(QStringLiteral("104")), 2);
}

void TestBoard::turnStartPutsTheBoardAtRest_data()
{
    QTest::addColumn<bool>("ritratto"); // the portrait, or a square
    QTest::addColumn<int>("altro");
    QTest::addColumn<bool>("altroIngrandito");

    // Player 1 stands on Roma (3); both squares are enlarged by the pulse and
    // a surprise notice is blinking.
    QTest::newRow("portrait") << true << 46 << false;
    QTest::newRow("portrait, the other on the start") << true << 0 << true;
    QTest::newRow("square") << false << 0 << false;
}

void TestBoard::turnStartPutsTheBoardAtRest()
{
    QFETCH(bool, ritratto);
    QFETCH(int, altro);
    QFETCH(bool, altroIngrandito);
    FormQuabel& t = tabellone();
    t.prove = proveScriptate(EsitoRinuncia);
    GiocatoreDiTurno = 1;
    Posizione[1] = 3;
    t.PosizionePrecedente[1] = 3;
    Posizione[2] = altro;
    t.TimerCitta.tick();
    QCOMPARE(t.cmdcitta[3].width(), 19);
    QCOMPARE(t.cmdcitta[altro].width(), 19);
    t.LblSorpresa.hide();
    random_->valori = {0.5};
    t.ProceduraSorpresa();
    t.TimerSorpresa.tick();
    QVERIFY(t.LblSorpresa.isVisible() && t.ShpOvale.isVisible());

    bool visto = false;
    const auto osserva = [&] {
        visto = true;
        QCOMPARE(t.cmdcitta[3].geometry(), QRect(t.XCasella[3], t.YCasella[3], 15, 15));
        const QRect quieta(t.XCasella[altro], t.YCasella[altro], 15, 15);
        QCOMPARE(t.cmdcitta[altro].geometry(), altroIngrandito ? quieta.adjusted(-2, -2, 2, 2) : quieta);
        // The notice loses its text at once, and its oval at the next tick.
        QVERIFY(!t.LblSorpresa.isVisible());
        t.TimerSorpresa.tick();
        QVERIFY(!t.TimerSorpresa.isEnabled());
        QVERIFY(!t.LblSorpresa.isVisible() && !t.ShpOvale.isVisible());
    };
    if (ritratto) {
        allaVincita_ = osserva;
        random_->valori = {0.5, 0.2, supporto::estrazioneProva(0)};
        QTest::mouseClick(&t.cmdRitratto[1], Qt::LeftButton);
    } else {
        t.prove.citta = osserva;
        t.cmdcitta_Click(20);
    }
    QVERIFY(visto);
}

// ---------------------------------------------------------------------------
// The move

void TestBoard::challengeDispatch_data()
{
    QTest::addColumn<int>("partenza");
    QTest::addColumn<int>("dadi");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("risposta");
    QTest::addColumn<int>("esatta");
    QTest::addColumn<QString>("mancante");
    QTest::addColumn<QStringList>("finestre");
    QTest::addColumn<int>("centesimi");
    QTest::addColumn<int>("posizione");
    QTest::addColumn<int>("prossimo");
    QTest::addColumn<bool>("rinuncia"); // the give-up exit, with its sound

    // From square 10 with 4: 14 euro after the gain; a test's prize is 3,
    // the bonus 4.
    const QStringList carte4{"rotazioneCarta", "carte4Items"};
    const QStringList carte2{"rotazioneCarta", "carte2Items"};
    QTest::newRow("ordering right") << 10 << 4 << 0 << 1 << 0 << "" << QStringList{"ordinamento"} << 1700 << 14 << 2 << false;
    QTest::newRow("ordering wrong") << 10 << 4 << 0 << 2 << 0 << "" << QStringList{"ordinamento"} << 1000 << 10 << 2 << false;
    QTest::newRow("ordering given up") << 10 << 4 << 0 << 0 << 0 << "" << QStringList{"ordinamento"} << 1400 << 14 << 2 << true;
    QTest::newRow("ordering, odd answer") << 10 << 4 << 0 << 7 << 0 << "" << QStringList{"ordinamento"} << 1400 << 14 << 2 << false;
    QTest::newRow("puzzle right") << 10 << 4 << 1 << 1 << 0 << "" << QStringList{"puzzle"} << 1700 << 14 << 2 << false;
    QTest::newRow("puzzle wrong") << 10 << 4 << 1 << 2 << 0 << "" << QStringList{"puzzle"} << 1000 << 10 << 2 << false;
    QTest::newRow("puzzle given up costs nothing") << 10 << 4 << 1 << 0 << 0 << "" << QStringList{"puzzle"} << 1400 << 14 << 2 << true;
    QTest::newRow("newspaper costs 1") << 10 << 4 << 2 << 0 << 0 << ""
                                       << QStringList{"imprevisto", "gestioneImprevisti"} << 1300 << 14 << 2 << false;
    QTest::newRow("city test right: bonus") << 10 << 4 << 3 << 1 << 0 << "" << QStringList{"provaCitta", "bonus"} << 1800 << 14 << 2 << false;
    QTest::newRow("city test wrong") << 10 << 4 << 3 << 2 << 0 << "" << QStringList{"provaCitta"} << 1000 << 10 << 2 << false;
    QTest::newRow("capitals right: bonus") << 10 << 4 << 4 << 1 << 0 << "" << QStringList{"provaCapitali", "bonus"} << 1800 << 14 << 2 << false;
    QTest::newRow("capitals given up") << 10 << 4 << 4 << 0 << 0 << "" << QStringList{"provaCapitali"} << 1400 << 14 << 2 << true;
    QTest::newRow("four cards (5) right") << 10 << 4 << 5 << 1 << 0 << "" << carte4 << 1700 << 14 << 2 << false;
    QTest::newRow("four cards (6) wrong") << 10 << 4 << 6 << 2 << 0 << "" << carte4 << 1000 << 10 << 2 << false;
    QTest::newRow("four cards timed out") << 10 << 4 << 6 << 0 << 0 << "" << carte4 << 1400 << 14 << 2 << true;
    QTest::newRow("true/false (7) true, expected true") << 10 << 4 << 7 << 1 << 1 << "" << carte2 << 1700 << 14 << 2 << false;
    QTest::newRow("true/false (8) false, expected false") << 10 << 4 << 8 << 2 << 2 << "" << carte2 << 1700 << 14 << 2 << false;
    QTest::newRow("true/false (8) false, expected true") << 10 << 4 << 8 << 2 << 1 << "" << carte2 << 1000 << 10 << 2 << false;
    QTest::newRow("true/false don't know") << 10 << 4 << 7 << 0 << 1 << "" << carte2 << 1400 << 14 << 2 << true;
    // The last square forces the final puzzle whatever the draw.
    QTest::newRow("final puzzle passed: ceremony") << 95 << 8 << 4 << 1 << 0 << ""
                                                   << QStringList{"puzzle", "cerimonia"} << 2100 << 99 << 1 << false;
    QTest::newRow("final puzzle failed") << 95 << 8 << 4 << 2 << 0 << "" << QStringList{"puzzle"} << 1000 << 95 << 2 << false;
    QTest::newRow("final puzzle given up costs the move") << 95 << 8 << 0 << 0 << 0 << ""
                                                          << QStringList{"puzzle"} << 1000 << 95 << 2 << true;
    // Windows the game does not have yet: the turn passes as on a give-up.
    QTest::newRow("ordering window missing") << 10 << 4 << 0 << 1 << 0 << "ordinamento" << QStringList{} << 1400 << 14 << 2 << true;
    QTest::newRow("newspaper missing: no charge") << 10 << 4 << 2 << 1 << 0 << "imprevisto" << QStringList{} << 1400 << 14 << 2 << true;
    QTest::newRow("final puzzle missing") << 95 << 8 << 3 << 1 << 0 << "puzzle" << QStringList{} << 1000 << 95 << 2 << true;
}

void TestBoard::challengeDispatch()
{
    QFETCH(int, partenza);
    QFETCH(int, dadi);
    QFETCH(int, r);
    QFETCH(int, risposta);
    QFETCH(int, esatta);
    QFETCH(QString, mancante);
    QFETCH(int, centesimi);
    QFETCH(int, posizione);
    QFETCH(int, prossimo);
    FormQuabel& t = tabellone();
    t.prove = proveScriptate(risposta, mancante);
    Posizione[1] = partenza;
    t.PosizionePrecedente[1] = partenza;
    Premio = Money();

    muovi(1, dadi, r, esatta);

    QTEST(aperte, "finestre");
    QCOMPARE(Gruzzolo[1], Money::fromCents(centesimi));
    QCOMPARE(Posizione[1], posizione);
    QCOMPARE(GiocatoreDiTurno, prossimo);
    QVERIFY(!ProvaFinale);
    const bool cerimonia = aperte.contains(QStringLiteral("cerimonia"));
    QCOMPARE(t.TurnoInCorso, cerimonia);
    QCOMPARE(t.cmdRitratto[2].isVisible(), !cerimonia);
    QCOMPARE(sounds_->quante(QStringLiteral("124")), posizione == partenza ? 1 : 0);
    QCOMPARE(sounds_->quante(QStringLiteral("106")), (r >= 7 && risposta != 0 && risposta == esatta) ? 1 : 0);
    // One step sound per square walked; the give-up exit adds one as the
    // turn passes, the last sound of the move.
    QFETCH(bool, rinuncia);
    const int passi = std::min(partenza + dadi, 99) - partenza;
    QCOMPARE(sounds_->quante(QStringLiteral("116")), passi + (rinuncia ? 1 : 0));
    if (rinuncia)
        QCOMPARE(QFileInfo(sounds_->calls.back().path).completeBaseName(), QStringLiteral("116"));
}

void TestBoard::occupiedSquareChoice_data()
{
    QTest::addColumn<int>("occupata");
    QTest::addColumn<int>("dadi");
    QTest::addColumn<int>("scelta");
    QTest::addColumn<QStringList>("testi");
    QTest::addColumn<int>("posizione");
    QTest::addColumn<int>("centesimi");
    QTest::addColumn<QStringList>("finestre");

    QTest::newRow("pay at Màlaga")
        << 20 << 4 << 1
        << QStringList{"Màlaga è già occupata.\r\nCosa vuoi fare?", "Pago 5 euro e vado a Siviglia",
                       "Non pago niente e torno a Murcia"}
        << 21 << 900 << QStringList{"ordinamento"};
    QTest::newRow("back from Màlaga")
        << 20 << 4 << 2
        << QStringList{"Màlaga è già occupata.\r\nCosa vuoi fare?", "Pago 5 euro e vado a Siviglia",
                       "Non pago niente e torno a Murcia"}
        << 19 << 1400 << QStringList{"ordinamento"};
    QTest::newRow("back from Napoli to Palermo")
        << 2 << 2 << 2
        << QStringList{"Napoli è già occupata.\r\nCosa vuoi fare?", "Pago 5 euro e vado a Roma",
                       "Non pago niente e torno a Palermo"}
        << 1 << 1200 << QStringList{"ordinamento"};
    QTest::newRow("pay at Colonia reaches the finish")
        << 98 << 4 << 1
        << QStringList{"Colonia è già occupata.\r\nCosa vuoi fare?", "Pago 5 euro e vado a Bruxelles",
                       "Non pago niente e torno a Norimberga"}
        << 99 << 1200 << QStringList{"puzzle", "cerimonia"};
}

void TestBoard::occupiedSquareChoice()
{
    QFETCH(int, occupata);
    QFETCH(int, dadi);
    QFETCH(int, scelta);
    QFETCH(int, posizione);
    QFETCH(int, centesimi);
    FormQuabel& t = tabellone();
    // Tests are given up, so only the choice moves the token; the final
    // puzzle is passed.
    t.prove = proveScriptate(EsitoRinuncia);
    t.prove.puzzle = apri(QStringLiteral("puzzle"), prova(EsitoGiusto, 3_euro));
    Posizione[2] = occupata;
    Posizione[1] = occupata - dadi;
    t.PosizionePrecedente[1] = occupata - dadi;
    sceltaSovrapposizione_ = scelta;

    muovi(1, dadi, 0);

    QTEST(testiSovrapposizione_, "testi");
    QCOMPARE(Posizione[1], posizione);
    QCOMPARE(Posizione[2], occupata);
    QTEST(aperte, "finestre");
    QCOMPARE(Gruzzolo[1], Money::fromCents(centesimi));
    // The trail ends on the square chosen, which takes the mover's colour.
    QVERIFY(t.Line1[posizione].isVisible());
    if (posizione < 99)
        QVERIFY(!t.Line1[posizione + 1].isVisible());
    QCOMPARE(t.cmdcitta[posizione].backColor(), ui::Colour(65280));
    QCOMPARE(t.PrBar[1].caption(), QStringLiteral("Giulia è a ") + Caselle::nome(posizione));
}

void TestBoard::lossHidesExactlyTheTrailWalked_data()
{
    QTest::addColumn<int>("partenza");
    QTest::addColumn<int>("dadi");
    QTest::addColumn<int>("altro");
    QTest::addColumn<int>("ultimaScia");
    QTest::addColumn<int>("centesimi");

    QTest::newRow("plain loss") << 10 << 4 << 12 << 14 << 1000;
    QTest::newRow("loss after paying to move on") << 10 << 4 << 14 << 15 << 500;
    QTest::newRow("first move lost, back on the start") << 0 << 5 << 0 << 5 << 1000;
}

void TestBoard::lossHidesExactlyTheTrailWalked()
{
    QFETCH(int, partenza);
    QFETCH(int, dadi);
    QFETCH(int, altro);
    QFETCH(int, ultimaScia);
    QFETCH(int, centesimi);
    FormQuabel& t = tabellone();
    t.prove = proveScriptate(EsitoSbagliato);
    Posizione[1] = partenza;
    t.PosizionePrecedente[1] = partenza;
    Posizione[2] = altro;
    mostraScia(1, 1, partenza);
    mostraScia(2, 1, altro);

    muovi(1, dadi, 0);

    QCOMPARE(Posizione[1], partenza);
    QCOMPARE(Gruzzolo[1], Money::fromCents(centesimi));
    for (int k = 1; k <= 99; ++k) {
        QCOMPARE(t.Line1[k].isVisible(), k <= partenza);
        QCOMPARE(t.Line2[k].isVisible(), k <= altro);
    }
    // The square left behind is blue again, with its star; the square
    // returned to is marked large in the mover's colour.
    QCOMPARE(t.cmdcitta[ultimaScia].backColor(), ui::Colour(0xFF0000));
    QCOMPARE(t.cmdcitta[ultimaScia].picture().isNull(), t.cmdcitta[ultimaScia].tag().isEmpty());
    QCOMPARE(t.cmdcitta[ultimaScia].geometry(), QRect(t.XCasella[ultimaScia], t.YCasella[ultimaScia], 15, 15));
    QCOMPARE(t.cmdcitta[partenza].backColor(), ui::Colour(65280));
    QCOMPARE(t.cmdcitta[partenza].geometry(), QRect(t.XCasella[partenza] - 2, t.YCasella[partenza] - 2, 19, 19));
    QCOMPARE(t.PrBar[1].caption(), QStringLiteral("Giulia è a ") + Caselle::nome(partenza));
    QCOMPARE(sounds_->quante(QStringLiteral("124")), 1);
    QCOMPARE(GiocatoreDiTurno, 2);
}

void TestBoard::changeOfTurnSurprise_data()
{
    QTest::addColumn<int>("altro");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("risposta");
    QTest::addColumn<bool>("tiraAncora");
    QTest::addColumn<int>("sorpresaPrima");
    QTest::addColumn<double>("estratto");
    QTest::addColumn<int>("prossimo");
    QTest::addColumn<int>("sorpresaDopo");
    QTest::addColumn<QString>("avviso");

    const QString stella = QStringLiteral("Le città con la stella sono città dell'Unione Europea.");
    // Player 1 moves from square 10; player 2 waits on square `altro`.
    QTest::newRow("next player on the start: no draw, the old surprise stays")
        << 0 << 0 << 1 << false << 1 << 0.5 << 2 << 1 << stella;
    QTest::newRow("next player beyond the start: announced")
        << 46 << 0 << 1 << false << 0 << 0.5 << 2 << 1 << "Marco,\r\nc'è una sorpresa per te ad Oslo";
    QTest::newRow("drawn, nothing announced") << 46 << 0 << 1 << false << 0 << 0.9 << 2 << 2 << stella;
    QTest::newRow("give-up exit announces too")
        << 3 << 0 << 0 << false << 0 << 0.5 << 2 << 1 << "Marco,\r\nc'è una sorpresa per te a Roma";
    QTest::newRow("roll again: no draw, the flag consumed") << 46 << 2 << 0 << true << 0 << 0.5 << 1 << 0 << stella;
}

void TestBoard::changeOfTurnSurprise()
{
    QFETCH(int, altro);
    QFETCH(int, r);
    QFETCH(int, risposta);
    QFETCH(bool, tiraAncora);
    QFETCH(int, sorpresaPrima);
    QFETCH(double, estratto);
    QFETCH(int, prossimo);
    QFETCH(int, sorpresaDopo);
    FormQuabel& t = tabellone();
    t.prove = proveScriptate(risposta);
    if (tiraAncora) {
        // The event that gives the mover another roll.
        t.prove.gestioneImprevisti = [] {
            GiocatoreDiTurno -= 1;
            Sorpresa = SorpresaTiraAncora;
        };
    }
    Posizione[1] = 10;
    t.PosizionePrecedente[1] = 10;
    Posizione[2] = altro;
    Sorpresa = sorpresaPrima;

    muovi(1, 4, r, RispostaNonLoSo, estratto);

    QCOMPARE(GiocatoreDiTurno, prossimo);
    QCOMPARE(Sorpresa, sorpresaDopo);
    QTEST(t.LblSorpresa.caption(), "avviso");
    const bool annunciata = sorpresaDopo == SorpresaInAttesa && sorpresaPrima != SorpresaInAttesa;
    QCOMPARE(sounds_->quante(QStringLiteral("231")), annunciata ? 1 : 0);
    QCOMPARE(t.TimerSorpresa.isEnabled(), annunciata);
    QVERIFY(t.cmdRitratto[prossimo].isVisible());
    QVERIFY(t.TimerPrimo[prossimo].isEnabled());
    QVERIFY(!t.TurnoInCorso);
}

void TestBoard::penaltyLine_data()
{
    QTest::addColumn<int>("partenza");
    QTest::addColumn<int>("dadi");
    QTest::addColumn<int>("r");
    QTest::addColumn<QString>("riga");

    QTest::newRow("Atene, ordering") << 86 << 6 << 0 << "Se non ci riesci restituisci 6 euro e torni ad Atene";
    QTest::newRow("Amsterdam, true/false") << 41 << 5 << 7 << "Se sbagli restituisci 5 euro e torni ad Amsterdam";
    QTest::newRow("Roma, four cards") << 3 << 9 << 5 << "Se sbagli restituisci 9 euro e torni a Roma";
    QTest::newRow("Oslo, city test") << 46 << 6 << 3 << "Se sbagli restituisci 6 euro e torni a Oslo";
    QTest::newRow("Istanbul, puzzle") << 81 << 3 << 1 << "Se non ci riesci restituisci 3 euro e torni a Istanbul";
}

void TestBoard::penaltyLine()
{
    QFETCH(int, partenza);
    QFETCH(int, dadi);
    QFETCH(int, r);
    FormQuabel& t = tabellone();
    t.prove = proveScriptate(EsitoRinuncia);
    Posizione[1] = partenza;
    t.PosizionePrecedente[1] = partenza;

    muovi(1, dadi, r);

    QCOMPARE(righe.size(), r >= 5 ? 2 : 1);
    QTEST(righe.last(), "riga");
}

// ---------------------------------------------------------------------------
// Money, status lines, surprise, pulses

void TestBoard::moneyLabelsAndLeader_data()
{
    QTest::addColumn<int>("centesimi1");
    QTest::addColumn<int>("centesimi2");
    QTest::addColumn<QString>("testo1");
    QTest::addColumn<uint>("colore1");
    QTest::addColumn<uint>("colore2");

    QTest::newRow("equal: both yellow") << 1000 << 1000 << "10,00 €" << 0xFFFFu << 0xFFFFu;
    QTest::newRow("one cent ahead") << 1001 << 1000 << "10,01 €" << 0xFF00u << 0xFFu;
    QTest::newRow("one cent behind") << 999 << 1000 << "9,99 €" << 0xFFu << 0xFF00u;
    QTest::newRow("negative shows its sign") << -250 << 1000 << "-2,50 €" << 0xFFu << 0xFF00u;
    QTest::newRow("thousands grouped") << 123450 << -1 << "1.234,50 €" << 0xFF00u << 0xFFu;
}

void TestBoard::moneyLabelsAndLeader()
{
    QFETCH(int, centesimi1);
    QFETCH(int, centesimi2);
    FormQuabel& t = tabellone();
    GiocatoreDiTurno = 1;
    Gruzzolo[1] = Money::fromCents(centesimi1);
    GruzzoloPrecedente[1] = Gruzzolo[1];
    Gruzzolo[2] = Money::fromCents(centesimi2);
    t.RicalcolaGruzzolo();
    QTEST(t.lblGruzzolo[1].caption(), "testo1");
    QTEST(t.lblGruzzolo[1].foreColor(), "colore1");
    QTEST(t.lblGruzzolo[2].foreColor(), "colore2");
    QCOMPARE(sounds_->calls.back().path, percorsoSuono(QStringLiteral("123")));
    QVERIFY(sounds_->calls.back().wait);
}

void TestBoard::countUpGoesCentByCent_data()
{
    QTest::addColumn<qint64>("da");
    QTest::addColumn<qint64>("a");
    QTest::addColumn<QList<qint64>>("passi");

    QTest::newRow("three cents") << qint64(100000) << qint64(100300)
                                 << QList<qint64>{100000, 100100, 100200, 100300};
    QTest::newRow("ends on an amount between cents") << qint64(100000) << qint64(100250)
                                                     << QList<qint64>{100000, 100100, 100200, 100250};
    QTest::newRow("a drop jumps") << qint64(100000) << qint64(60000) << QList<qint64>{60000};
    QTest::newRow("no change") << qint64(100000) << qint64(100000) << QList<qint64>{100000};
}

void TestBoard::countUpGoesCentByCent()
{
    QFETCH(qint64, da);
    QFETCH(qint64, a);
    QFETCH(QList<qint64>, passi);
    QList<qint64> visti;
    for (const Money m : Mossa::conteggio(Money::fromTenThousandths(da), Money::fromTenThousandths(a)))
        visti << m.tenThousandths();
    QCOMPARE(visti, passi);
}

void TestBoard::statusLineConnector_data()
{
    QTest::addColumn<int>("casella");
    QTest::addColumn<QString>("riga");

    QTest::newRow("O takes ad") << 46 << "Giulia è ad Oslo";
    QTest::newRow("I takes ad") << 81 << "Giulia è ad Istanbul";
    QTest::newRow("A takes ad") << 86 << "Giulia è ad Atene";
    QTest::newRow("E takes a") << 37 << "Giulia è a Edimburgo";
    QTest::newRow("consonant") << 3 << "Giulia è a Roma";
}

void TestBoard::statusLineConnector()
{
    QFETCH(int, casella);
    FormQuabel& t = tabellone();
    const int bordoDestro = t.PrBar[1].left() + t.PrBar[1].width();
    Posizione[1] = casella;
    t.RefreshPrBar();
    QTEST(t.PrBar[1].caption(), "riga");
    // Player 1's line grows to the left, towards the board's edge.
    QCOMPARE(t.PrBar[1].left() + t.PrBar[1].width(), bordoDestro);
}

void TestBoard::surpriseAnnouncement_data()
{
    QTest::addColumn<double>("estratto");
    QTest::addColumn<int>("casella");
    QTest::addColumn<int>("sorpresa");
    QTest::addColumn<QString>("avviso");

    const QString stella = QStringLiteral("Le città con la stella sono città dell'Unione Europea.");
    QTest::newRow("no surprise (0)") << 0.2 << 86 << 0 << stella;
    QTest::newRow("no surprise (2)") << 0.9 << 86 << 2 << stella;
    QTest::newRow("Atene") << 0.5 << 86 << 1 << "Giulia,\r\nc'è una sorpresa per te ad Atene";
    QTest::newRow("Oslo") << 0.5 << 46 << 1 << "Giulia,\r\nc'è una sorpresa per te ad Oslo";
    QTest::newRow("Edimburgo") << 0.5 << 37 << 1 << "Giulia,\r\nc'è una sorpresa per te a Edimburgo";
}

void TestBoard::surpriseAnnouncement()
{
    QFETCH(double, estratto);
    QFETCH(int, casella);
    QFETCH(int, sorpresa);
    FormQuabel& t = tabellone();
    GiocatoreDiTurno = 1;
    Posizione[1] = casella;
    random_->valori = {estratto};
    t.ProceduraSorpresa();
    QCOMPARE(Sorpresa, sorpresa);
    QTEST(t.LblSorpresa.caption(), "avviso");
    QCOMPARE(t.TimerSorpresa.isEnabled(), sorpresa == 1);
    QCOMPARE(sounds_->quante(QStringLiteral("231")), sorpresa == 1 ? 1 : 0);
}

void TestBoard::surpriseNoticeBlinksThenGoes()
{
    FormQuabel& t = tabellone();
    GiocatoreDiTurno = 1;
    Posizione[1] = 86;
    t.LblSorpresa.hide();
    random_->valori = {0.5};
    t.ProceduraSorpresa();
    QVERIFY(!t.LblSorpresa.isVisible());
    t.TimerSorpresa.tick();
    QVERIFY(t.LblSorpresa.isVisible() && t.ShpOvale.isVisible());
    t.TimerSorpresa.tick();
    QVERIFY(!t.LblSorpresa.isVisible() && !t.ShpOvale.isVisible());
    for (int i = 3; i <= 29; ++i)
        t.TimerSorpresa.tick();
    QVERIFY(t.LblSorpresa.isVisible());
    t.TimerSorpresa.tick();
    QVERIFY(!t.LblSorpresa.isVisible() && !t.ShpOvale.isVisible());
    QVERIFY(!t.TimerSorpresa.isEnabled());
}

void TestBoard::waitingPulses()
{
    FormQuabel& t = tabellone();
    // Both on the start: only square 0 pulses, by its width.
    t.TimerCitta.tick();
    QCOMPARE(t.cmdcitta[0].geometry(), QRect(430, 570, 19, 19));
    t.TimerCitta.tick();
    QCOMPARE(t.cmdcitta[0].geometry(), QRect(432, 572, 15, 15));
    // Once a player has left it, both players' squares pulse together.
    Posizione[1] = 3;
    t.TimerCitta.tick();
    QCOMPARE(t.cmdcitta[3].geometry(), QRect(390, 430, 19, 19));
    QCOMPARE(t.cmdcitta[0].geometry(), QRect(430, 570, 19, 19));
    t.TimerCitta.tick();
    QCOMPARE(t.cmdcitta[3].geometry(), QRect(392, 432, 15, 15));

    // Player 1's hint shows while his portrait is small, player 2's while
    // his is large.
    t.TimerPrimo[1].tick();
    t.TimerPrimo[2].tick();
    QCOMPARE(t.cmdRitratto[1].geometry(), QRect(325, 527, 56, 56));
    QCOMPARE(t.cmdRitratto[2].geometry(), QRect(455, 527, 56, 56));
    QVERIFY(!t.LblClicca[1].isVisible() && !t.ImgFreccia[1].isVisible());
    QVERIFY(t.LblClicca[2].isVisible() && t.ImgFreccia[2].isVisible());
    QCOMPARE(t.Picture1.borderWidth(), 4);
    QCOMPARE(t.Picture2.borderWidth(), 4);
    t.TimerPrimo[1].tick();
    t.TimerPrimo[2].tick();
    QCOMPARE(t.cmdRitratto[1].geometry(), QRect(326, 528, 54, 54));
    QVERIFY(t.LblClicca[1].isVisible() && t.ImgFreccia[1].isVisible());
    QVERIFY(!t.LblClicca[2].isVisible());
    QCOMPARE(t.Picture1.borderWidth(), 3);
    QCOMPARE(t.Picture2.borderWidth(), 2);
}

QTEST_MAIN(TestBoard)
#include "test_board.moc"
