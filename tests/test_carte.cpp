// The two card quizzes and the plumbing every test window shares: the
// countdown prize of both quizzes, their answers and what the move engine
// makes of them, a photo that does not load, one board activation per
// close, the waited sound, the question and statement data, the give-up
// pulse and the time bar.
#include "board/FormQuabel.h"
#include "board/Mossa.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/Carte.h"
#include "stops/FinestraProva.h"
#include "stops/FormCarte2Items.h"
#include "stops/FormCarte4Items.h"
#include "ui/Resources.h"
#include "ui/Services.h"

#include "Supporto.h"

#include <QTimer>
#include <QtTest>

#include <functional>

using namespace mod_Quabel;
using namespace mod_Messaggi;

namespace {

// Question set 0: cards 1 to 3 (Nizza, Marsiglia, Barcellona) fit, card 4
// (Filippopoli) does not.
constexpr int CartaIntrusaSet0 = 4;

// The block of statements about square i whose answer is `esatta`, and the
// draw that picks it.
std::optional<double> estrazioneBlocco(int casella, int esatta)
{
    for (int k = 0; k < 4; ++k) {
        const auto a = carte::affermazione(ui::loadResString(carte::idAffermazione(k, casella)));
        if (a && a->esatta == esatta)
            return k == 3 ? 0.99 : k / 3.0;
    }
    return std::nullopt;
}

} // namespace

// Each private slot is run by QtTest with init before it and cleanup after it, and each slot
// ending in _data supplies the rows for the slot of the same name without that suffix.
class TestCarte : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void countdownOfBothQuizzes_data();
    void countdownOfBothQuizzes();
    void fourCardAnswersAndTheMove_data();
    void fourCardAnswersAndTheMove();
    void trueFalseAnswersAndTheMove_data();
    void trueFalseAnswersAndTheMove();
    void brokenPhotoClosesAsAGiveUp_data();
    void brokenPhotoClosesAsAGiveUp();
    void waitedSoundHoldsTheClock();
    void quizWindowsLookAsDesigned();

    void questionSetsRead_data();
    void questionSetsRead();
    void everyQuestionAndStatementReadsAndFitsItsBox();
    void statementsRead_data();
    void statementsRead();
    void statementBlocksFavourTheMiddleOnes();
    void giveUpButtonPulsesAroundItsCentre();
    void timeBarShrinksThenBlinksRed_data();
    void timeBarShrinksThenBlinksRed();

private:
    // The board is a single shared instance, so every test reads its state and the moves it runs
    // through this one accessor.
    FormQuabel& tabellone() { return FormQuabel::get(); }
    // A move of player 1 by d from square 0 dealing challenge r; `copione`
    // is what the player does in the quiz: "tN" lets N clock ticks go by,
    // a digit clicks that answer button.
    void muovi(int d, int r, std::deque<double> estrazioni, const QString& copione);
    QStringList suoniDellaProva() const;
    // Checks that the quiz closed with one activation of the board, which
    // did nothing but clear the flag, and that the turn then passed.
    void chiusaConUnaAttivazione();

    // Replaced by init for each test; muovi clears its recorded calls, so suoniDellaProva only
    // sees the sounds of the move under test.
    supporto::Orecchio* sounds_ = nullptr;
    // Scripted source of the game's random draws: muovi loads valori with the challenge draw
    // first, and init gives it a reserve of 0.0.
    supporto::Copione* random_ = nullptr;
    // Zero-interval timer that acts as the player: it dismisses the gain display, then plays
    // copione_ once in whichever quiz window is shown.
    QTimer* giocatore_ = nullptr;
    QString copione_;
    // Set once the script has started in a quiz, so later firings do nothing; tests also read it
    // to learn whether a quiz ever waited for the player.
    bool recitato_ = false;
    // Activations of windows while the move ran: "quiz", "board" or "other".
    QStringList attivazioni_;
    // Texts passed to the UI error report while the test ran; brokenPhotoClosesAsAGiveUp expects
    // exactly one.
    QStringList errori_;
};

void TestCarte::init()
{
    sounds_ = supporto::ripartenza<supporto::Orecchio>();
    // The scripted random source is installed before the players and board are set up, so any draw
    // made during setup comes from it.
    random_ = supporto::usaCopione(supporto::Copione::Riserva{0.0});
    // Error reports are collected here instead of being shown, so a test can count them and read
    // their text.
    ui::setErrorReport([this](const QString& text) { errori_ << text; });
    supporto::dueGiocatori();
    errori_.clear();
    attivazioni_.clear();
    recitato_ = false;
    copione_.clear();
    // The board is shown before any move, because the quizzes open over it and the checks expect
    // it to be activated again when they close.
    tabellone().show();
    // Only the quiz itself opens over the board after the gain.
    tabellone().prove.rotazioneCarta = {};

    // Every window activation is recorded by kind, so chiusaConUnaAttivazione can tell whether the
    // board came back exactly once after the quiz.
    ui::setActivationObserver([this](ui::Form& f) {
        if (dynamic_cast<FormCarte4Items*>(&f) || dynamic_cast<FormCarte2Items*>(&f))
            attivazioni_ << QStringLiteral("quiz");
        else if (&f == &FormQuabel::get())
            attivazioni_ << QStringLiteral("board");
        else
            attivazioni_ << QStringLiteral("other");
    });

    // The player: closes the gain display, then plays the script in the quiz.
    giocatore_ = new QTimer(this);
    // An interval of 0 fires on every pass of the event loop, so the player can act while muovi's
    // call into the board is still running.
    giocatore_->setInterval(0);
    connect(giocatore_, &QTimer::timeout, this, [this] {
        // While a gain display was open and has just been closed, this firing does nothing more;
        // the quiz is looked for on a later firing.
        if (supporto::chiudiVincita())
            return;
        if (recitato_)
            return;
        ui::Form* quiz = nullptr;
        ui::Timer* orologio = nullptr;
        std::function<ui::Button&(int)> bottone;
        // The four-card quiz is checked first. Each branch captures its window's clock and answer
        // buttons, so the script can be played the same way in both quizzes.
        if (FormCarte4Items::loaded() && FormCarte4Items::get().isShown()) {
            FormCarte4Items& f = FormCarte4Items::get();
            quiz = &f;
            orologio = &f.Timer1;
            bottone = [&f](int i) -> ui::Button& { return f.cmdRisposta[i]; };
        } else if (FormCarte2Items::loaded() && FormCarte2Items::get().isShown()) {
            FormCarte2Items& f = FormCarte2Items::get();
            quiz = &f;
            orologio = &f.Timer1;
            bottone = [&f](int i) -> ui::Button& { return f.cmdRisposta[i]; };
        }
        // No quiz is shown yet, so the timer keeps polling.
        if (!quiz)
            return;
        // Set before any step is played, so a firing that comes while a click is being handled
        // cannot start the script a second time.
        recitato_ = true;
        // SkipEmptyParts drops empty steps, so a script such as "1 2 " with a trailing space is
        // still read as two steps.
        for (const QString& passo : copione_.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A wrong answer, a give-up or a time-out unloads the quiz, and any steps left in the
            // script are dropped.
            if (quiz->isUnloaded())
                break;
            if (passo.startsWith(QLatin1Char('t'))) {
                // "t41" gives 41 ticks. The inner check stops early on unload: "t44" in the
                // four-card quiz ends with the 44th tick, which is the time-out.
                for (int k = passo.mid(1).toInt(); k > 0 && !quiz->isUnloaded(); --k)
                    orologio->tick();
            } else {
                // Any other step is a button index; index 0 is the "non lo so" button in both
                // quizzes.
                QTest::mouseClick(&bottone(passo.toInt()), Qt::LeftButton);
            }
        }
    });
    giocatore_->start();
}

void TestCarte::cleanup()
{
    // The player timer is deleted here, so it cannot fire into the next test's setup.
    delete giocatore_;
    giocatore_ = nullptr;
    ui::resetForTests();
}

void TestCarte::muovi(int d, int r, std::deque<double> estrazioni, const QString& copione)
{
    // Player 1 moves by d from square 0. The challenge draw is put in front of the other draws, so
    // the first draw picks challenge r and the rest follow in the order given.
    FormQuabel& t = supporto::mossaInCorso(1, d);
    estrazioni.push_front(supporto::estrazioneProva(r));
    random_->valori = estrazioni;
    copione_ = copione;
    // Sounds and activations are cleared after the move is set up, so the checks only see what
    // this move did.
    sounds_->calls.clear();
    attivazioni_.clear();
    // Runs the move. The checks that follow it assume the quiz has closed and the turn has passed
    // by the time this call returns.
    t.AggiornaPosizioniSulPercorso();
}

// The quiz's own sounds, a waited one marked "w".
QStringList TestCarte::suoniDellaProva() const
{
    QStringList n;
    // Only sounds 102, 106 and 215 are kept, matched by file base name; the data rows expect 215
    // on every fourth second, 102 on each card click and 106 after a right answer.
    for (const auto& c : sounds_->calls) {
        const QString nome = QFileInfo(c.path).completeBaseName();
        if (nome == QLatin1String("102") || nome == QLatin1String("106") || nome == QLatin1String("215"))
            n << nome + (c.wait ? QStringLiteral("w") : QString());
    }
    return n;
}

void TestCarte::chiusaConUnaAttivazione()
{
    // From the first quiz activation onward the list must be exactly quiz then board, so the board
    // was activated once after the quiz and no other window was.
    QCOMPARE(attivazioni_.mid(attivazioni_.indexOf(QStringLiteral("quiz"))),
             (QStringList{QStringLiteral("quiz"), QStringLiteral("board")}));
    // The flag is false because the board's one activation cleared it and did nothing else.
    QVERIFY(!SaltaAttivazione);
    // With player 1 moving, the turn now belongs to player 2, and the board shows its exit button
    // again because no turn is running.
    QCOMPARE(GiocatoreDiTurno, 2);
    QVERIFY(!tabellone().TurnoInCorso);
    QVERIFY(tabellone().cmdExit.isVisible());
}

// ---------------------------------------------------------------------------
// The countdown

void TestCarte::countdownOfBothQuizzes_data()
{
    QTest::addColumn<int>("quiz");
    QTest::addColumn<int>("scatti");
    // A zero bitmap means the clock ran out, so centesimi then only needs to match the last prize
    // shown, 1 cent.
    QTest::addColumn<int>("bitmap");    // 0: the window has closed
    QTest::addColumn<int>("centesimi");
    QTest::addColumn<bool>("bordo");
    QTest::addColumn<QRect>("posto");

    // Four cards: 20 euro at the design place, then each picture centred in
    // the 240 x 100 area at (0, 395).
    QTest::newRow("4: 20 euro at load") << 4 << 0 << 203 << 2000 << true << QRect(47, 406, 148, 80);
    QTest::newRow("4: 20 euro for 3 seconds") << 4 << 3 << 203 << 2000 << true << QRect(47, 406, 148, 80);
    QTest::newRow("4: 10 euro from the 4th") << 4 << 4 << 204 << 1000 << true << QRect(50, 407, 140, 75);
    QTest::newRow("4: 5 euro at the 10th") << 4 << 10 << 205 << 500 << true << QRect(53, 410, 133, 69);
    // From the coins onward the border is off; the 100 x 100 coin fills the area's height at x =
    // (240 - 100) / 2 = 70.
    QTest::newRow("4: 2 euro coin, border off") << 4 << 12 << 500 << 200 << false << QRect(70, 395, 100, 100);
    QTest::newRow("4: 1 euro") << 4 << 16 << 501 << 100 << false << QRect(74, 399, 92, 92);
    QTest::newRow("4: 50 cent") << 4 << 20 << 502 << 50 << false << QRect(72, 397, 95, 95);
    QTest::newRow("4: 1 cent at the 40th") << 4 << 40 << 507 << 1 << false << QRect(88, 413, 64, 64);
    QTest::newRow("4: still 1 cent at the 43rd") << 4 << 43 << 507 << 1 << false << QRect(88, 413, 64, 64);
    // The 44th tick closes the window, and 44 / 4 gives 11 rings of 215, the time-out's included.
    QTest::newRow("4: time is up at the 44th") << 4 << 44 << 0 << 1 << false << QRect();

    // The true/false quiz starts at 10 euro and reaches each later step 4 ticks sooner, timing out
    // at the 40th. Until its first change it shows the note at its own design place (51, 409), not
    // at the centred (50, 407).
    QTest::newRow("2: 10 euro at load") << 2 << 0 << 204 << 1000 << true << QRect(51, 409, 140, 75);
    QTest::newRow("2: 10 euro at the 3rd") << 2 << 3 << 204 << 1000 << true << QRect(51, 409, 140, 75);
    QTest::newRow("2: 5 euro at the 5th") << 2 << 5 << 205 << 500 << true << QRect(53, 410, 133, 69);
    QTest::newRow("2: 2 euro coin, border off") << 2 << 8 << 500 << 200 << false << QRect(70, 395, 100, 100);
    QTest::newRow("2: 20 cent") << 2 << 20 << 503 << 20 << false << QRect(76, 401, 88, 88);
    QTest::newRow("2: 1 cent at the 36th") << 2 << 36 << 507 << 1 << false << QRect(88, 413, 64, 64);
    QTest::newRow("2: still 1 cent at the 39th") << 2 << 39 << 507 << 1 << false << QRect(88, 413, 64, 64);
    QTest::newRow("2: time is up at the 40th") << 2 << 40 << 0 << 1 << false << QRect();
}

void TestCarte::countdownOfBothQuizzes()
{
    QFETCH(int, quiz);
    QFETCH(int, scatti);
    QFETCH(int, bitmap);
    QFETCH(int, centesimi);
    QFETCH(bool, bordo);
    QFETCH(QRect, posto);

    // The globals that the move would set are set by hand here, so each window can be shown on its
    // own without a board move.
    GiocatoreDiTurno = 1;
    DomandaCarte4Items = 0;
    CittaCarte2Items = 3;
    Risposta = -1;
    ui::Form* finestra = nullptr;
    ui::PictureBox* premio = nullptr;
    ui::Timer* orologio = nullptr;
    if (quiz == 4) {
        FormCarte4Items& f = FormCarte4Items::get();
        finestra = &f;
        premio = &f.PicBonus;
        orologio = &f.Timer1;
    } else {
        FormCarte2Items& f = FormCarte2Items::get();
        finestra = &f;
        premio = &f.PicBonus;
        orologio = &f.Timer1;
    }
    finestra->show();
    QVERIFY(orologio->isEnabled());
    QCOMPARE(orologio->interval(), 1000);
    // Ticks are driven by hand, so the test does not wait on real time.
    for (int k = 0; k < scatti; ++k)
        orologio->tick();

    // Every fourth second rings, the time-out's included.
    QCOMPARE(suoniDellaProva().count(QStringLiteral("215")), scatti / 4);
    // A closed window must have recorded a give-up, activated the board once, and left the
    // activation flag clear.
    if (bitmap == 0) {
        QVERIFY(finestra->isUnloaded());
        QCOMPARE(Risposta, int(EsitoRinuncia));
        QCOMPARE(attivazioni_.count(QStringLiteral("board")), 1);
        QVERIFY(!SaltaAttivazione);
        QVERIFY(tabellone().cmdExit.isVisible());
        return;
    }
    QVERIFY(!finestra->isUnloaded());
    QCOMPARE(Premio, Money::fromCents(centesimi));
    auto* box = static_cast<ui::PictureBox*>(premio);
    QCOMPARE(box->border(), bordo);
    QCOMPARE(box->geometry(), posto);
    QCOMPARE(box->picture(), ui::loadResBitmap(bitmap).convertToFormat(QImage::Format_RGB32));
}

// ---------------------------------------------------------------------------
// Answers, and what the move makes of them

void TestCarte::fourCardAnswersAndTheMove_data()
{
    QTest::addColumn<QString>("copione");
    QTest::addColumn<int>("risposta");
    QTest::addColumn<QString>("soldi");
    QTest::addColumn<int>("posizione");
    QTest::addColumn<QStringList>("suoni");

    // The odd card's button index is written as a script step.
    const QString intrusa = QString::number(CartaIntrusaSet0);
    // A roll of 6 from La Valletta with 10 euro: 16 euro, or back to 10.
    QTest::newRow("three right cards at once: 20 euro")
        << "1 2 3" << int(EsitoGiusto) << "36,00 €" << 6 << QStringList{"102", "102", "102", "106w"};
    // Ten ticks bring the prize to 5 euro (16 + 5 = 21,00), and 10 / 4 gives two rings before the
    // clicks.
    QTest::newRow("three right cards at the 10th second: 5 euro")
        << "t10 3 1 2" << int(EsitoGiusto) << "21,00 €" << 6
        << QStringList{"215", "215", "102", "102", "102", "106w"};
    // 41 ticks give ten rings, and the prize of 1 cent brings the total to 16,01.
    QTest::newRow("right between the 40th and 43rd second: 1 cent")
        << "t41 1 2 3" << int(EsitoGiusto) << "16,01 €" << 6
        << QStringList{"215", "215", "215", "215", "215", "215", "215", "215", "215", "215", "102", "102", "102",
                       "106w"};
    // A wrong card sends the player back to square 0 with the 10 euro he had. Each card click
    // still sounds 102, but no 106 follows.
    QTest::newRow("two right, then the odd one: wrong")
        << "1 2 " + intrusa << int(EsitoSbagliato) << "10,00 €" << 0 << QStringList{"102", "102", "102"};
    QTest::newRow("the odd one first: wrong") << intrusa << int(EsitoSbagliato) << "10,00 €" << 0
                                              << QStringList{"102"};
    // One right card, then "non lo so": the quiz counts as given up, so the roll stands and no
    // prize is paid.
    QTest::newRow("non lo so: no prize, no penalty") << "1 0" << int(EsitoRinuncia) << "16,00 €" << 6
                                                       << QStringList{"102", "102"};
    QTest::newRow("time-out: no prize, no penalty")
        << "t44" << int(EsitoRinuncia) << "16,00 €" << 6 << QStringList(11, QStringLiteral("215"));
}

void TestCarte::fourCardAnswersAndTheMove()
{
    QFETCH(QString, copione);
    QFETCH(int, risposta);
    QFETCH(QString, soldi);
    QFETCH(int, posizione);
    QFETCH(QStringList, suoni);

    // The question drawn is set 0 (the reserve draw of 0.0).
    muovi(6, 5, {0.0}, copione);
    QVERIFY(recitato_);
    QCOMPARE(DomandaCarte4Items, 0);
    QCOMPARE(Risposta, risposta);
    QCOMPARE(tabellone().lblGruzzolo[1].caption(), soldi);
    QCOMPARE(Posizione[1], posizione);
    QCOMPARE(suoniDellaProva(), suoni);
    chiusaConUnaAttivazione();
    // The window must be unloaded, not merely hidden, once the move is over.
    QVERIFY(!FormCarte4Items::loaded());
}

void TestCarte::trueFalseAnswersAndTheMove_data()
{
    // esatta is 1 for a true statement and 2 for a false one, the same digits statementsRead reads
    // after the star.
    QTest::addColumn<int>("esatta");
    QTest::addColumn<QString>("copione");
    QTest::addColumn<int>("risposta");
    QTest::addColumn<QString>("soldi");
    QTest::addColumn<int>("posizione");
    QTest::addColumn<QStringList>("suoni");

    // A roll of 4 from La Valletta to Firenze with 10 euro.
    QTest::newRow("vero, and it is true: 10 euro") << 1 << "1" << int(RispostaVero) << "24,00 €" << 4
                                                   << QStringList{"102", "106"};
    QTest::newRow("vero, but it is false: loss") << 2 << "1" << int(RispostaVero) << "10,00 €" << 0
                                                 << QStringList{"102"};
    QTest::newRow("falso, and it is false: 10 euro") << 2 << "2" << int(RispostaFalso) << "24,00 €" << 4
                                                     << QStringList{"102", "106"};
    QTest::newRow("falso, but it is true: loss") << 1 << "2" << int(RispostaFalso) << "10,00 €" << 0
                                                 << QStringList{"102"};
    // Five ticks bring the prize to 5 euro (14 + 5 = 19,00), with one ring at the 4th second.
    QTest::newRow("right at the 5th second: 5 euro") << 1 << "t5 1" << int(RispostaVero) << "19,00 €" << 4
                                                     << QStringList{"215", "102", "106"};
    // 37 ticks give 37 / 4 = 9 rings, and the prize is 1 cent, for 14,01.
    QTest::newRow("right at the 37th second: 1 cent") << 2 << "t37 2" << int(RispostaFalso) << "14,01 €" << 4
                                                      << QStringList(9, QStringLiteral("215")) + QStringList{"102", "106"};
    QTest::newRow("non lo so: no prize, no penalty") << 1 << "0" << int(RispostaNonLoSo) << "14,00 €" << 4
                                                     << QStringList{"102"};
    // The true/false quiz times out at the 40th tick with ten rings, and the move stands as a
    // give-up.
    QTest::newRow("time-out: no prize, no penalty") << 2 << "t40" << int(RispostaNonLoSo) << "14,00 €" << 4
                                                    << QStringList(10, QStringLiteral("215"));
}

void TestCarte::trueFalseAnswersAndTheMove()
{
    QFETCH(int, esatta);
    QFETCH(QString, copione);
    QFETCH(int, risposta);
    QFETCH(QString, soldi);
    QFETCH(int, posizione);
    QFETCH(QStringList, suoni);

    // Firenze has true and false statements.
    const std::optional<double> blocco = estrazioneBlocco(4, esatta);
    QVERIFY(blocco);
    // For esatta 1 this stores 2, and for 2 it stores 1, so the check of RispostaEsatta after the
    // move proves the window wrote it.
    RispostaEsatta = 3 - esatta; // the window sets it, whatever was there
    // Challenge 7 puts the true/false quiz on the path of a roll of 4, and the block draw follows
    // it.
    muovi(4, 7, {*blocco}, copione);
    QVERIFY(recitato_);
    QCOMPARE(CittaCarte2Items, 4);
    QCOMPARE(RispostaEsatta, esatta);
    QCOMPARE(Risposta, risposta);
    QCOMPARE(tabellone().lblGruzzolo[1].caption(), soldi);
    QCOMPARE(Posizione[1], posizione);
    QCOMPARE(suoniDellaProva(), suoni);
    chiusaConUnaAttivazione();
    QVERIFY(!FormCarte2Items::loaded());
}

// ---------------------------------------------------------------------------
// Faults

void TestCarte::brokenPhotoClosesAsAGiveUp_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("foto");
    // No value means the resource is removed; a value replaces the resource's bytes with it.
    QTest::addColumn<std::optional<QByteArray>>("byte");

    // Set 0 shows squares 13, 14, 15 and 82; the true/false quiz square 3.
    QTest::newRow("four cards: a photo that is not a picture") << 5 << 414 << std::optional(QByteArray("JFIF?"));
    QTest::newRow("four cards: a missing photo") << 6 << 482 << std::optional<QByteArray>();
    QTest::newRow("true/false: a photo that is not a picture") << 7 << 403 << std::optional(QByteArray());
    QTest::newRow("true/false: a missing photo") << 8 << 403 << std::optional<QByteArray>();
}

void TestCarte::brokenPhotoClosesAsAGiveUp()
{
    QFETCH(int, r);
    QFETCH(int, foto);
    QFETCH(std::optional<QByteArray>, byte);
    // The photo resource is replaced before the move, so the quiz meets it as it loads.
    ui::replaceResData(foto, QStringLiteral("CUSTOM"), byte);

    // Preset to a right answer, so the 0 read after the move shows the window overwrote it.
    Risposta = EsitoGiusto;
    // Whatever the player would do, the quiz does not wait for it.
    muovi(3, r, {0.0}, QStringLiteral("1 2 3"));
    QVERIFY(!recitato_);
    QCOMPARE(errori_.size(), 1);
    QVERIFY2(errori_[0].contains(QStringLiteral("foto")), qPrintable(errori_[0]));
    QCOMPARE(Risposta, 0);
    // Given up: no prize, no penalty, the turn passes, the board is free.
    QCOMPARE(tabellone().lblGruzzolo[1].caption(), QStringLiteral("13,00 €"));
    QCOMPARE(Posizione[1], 3);
    chiusaConUnaAttivazione();
    // The rest needs the board free and the windows unloaded, so it is skipped once a check has
    // failed.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!FormCarte4Items::loaded() && !FormCarte2Items::loaded());

    // The next player's dice close and the board starts his move as usual.
    tabellone().prove = Mossa::Prove{};
    TotaleDadi = 2;
    random_->valori = {supporto::estrazioneProva(0)};
    attivazioni_.clear();
    // A window standing in for the dice: its closing starts the move.
    supporto::Copertura::get().show();
    supporto::Copertura::get().unload();
    // The dice window's closing activates the board between two other windows, and player 2 ends
    // on square 2.
    QCOMPARE(attivazioni_.mid(0, 3), (QStringList{"other", "board", "other"}));
    QCOMPARE(Posizione[2], 2);
}

void TestCarte::waitedSoundHoldsTheClock()
{
    bool orologioFermo = false;
    // Every sound made while the quiz is loaded overwrites the flag, so the check is on the last
    // of them; in this script that is the waited 106, after the third click.
    sounds_->alSuono = [&](const QString&) {
        if (!FormCarte4Items::loaded())
            return; // the money display's count-up
        FormCarte4Items& f = FormCarte4Items::get();
        orologioFermo = !f.Timer1.isEnabled();
        // A tick that came now anyway would be the time-out: it must not
        // close the window under the click that is still running.
    };
    // 43 ticks leave the prize at 1 cent, one tick short of the time-out at the 44th.
    muovi(6, 5, {0.0}, QStringLiteral("t43 1 2 3"));
    QVERIFY(orologioFermo);
    QCOMPARE(Risposta, int(EsitoGiusto));
    // The prize stays at 1 cent, and the board is activated once after the quiz, so no time-out
    // closed the window under the click.
    QCOMPARE(Premio, Money::fromCents(1));
    QCOMPARE(attivazioni_.mid(attivazioni_.indexOf(QStringLiteral("quiz"))),
             (QStringList{QStringLiteral("quiz"), QStringLiteral("board")}));
    QCOMPARE(tabellone().lblGruzzolo[1].caption(), QStringLiteral("16,01 €"));
}

void TestCarte::quizWindowsLookAsDesigned()
{
    GiocatoreDiTurno = 2;
    DomandaCarte4Items = 0;
    // A penalty line is set before the window is shown, so the layout of LblInfo can be checked.
    Messaggio = Mossa::rigaPenalita(502, 12, QStringLiteral("Sankt-Peterburg"));
    FormCarte4Items& f4 = FormCarte4Items::get();
    f4.show();
    // The four-card window shows question set 0, whose first and last cards are squares 13 and 82
    // of the board.
    QCOMPARE(f4.size(), QSize(480, 532));
    QCOMPARE(f4.LblDomanda.caption(), ui::loadResString(600));
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(!f4.ImgCitta[i].picture().isNull());
        QCOMPARE(f4.ImgCitta[i].bounds().size(), QSize(192, 144));
    }
    QCOMPARE(f4.cmdRisposta[1].caption(), tabellone().Label1[13].caption());
    QCOMPARE(f4.cmdRisposta[4].caption(), tabellone().Label1[82].caption());
    QCOMPARE(f4.cmdRisposta[0].caption(), QStringLiteral("non lo so"));
    QCOMPARE(f4.cmdRisposta[0].picture(), ui::loadResBitmap(131));
    // The penalty line stays centred on the window, inside it.
    QCOMPARE(f4.LblInfo.caption(), Messaggio);
    // 2 * left + width - 480 is twice the label's offset from the window centre, so a bound of 1
    // allows half a pixel, from odd widths.
    QVERIFY(std::abs(2 * f4.LblInfo.left() + f4.LblInfo.width() - 480) <= 1);
    // The label must also stay more than 12 pixels inside each side of the 480-wide window.
    QVERIFY(f4.LblInfo.left() > 12 && f4.LblInfo.left() + f4.LblInfo.width() < 468);
    // The rim in the player's colour (yellow), black showing inside it on
    // the right; outside the rounded shape nothing belongs to the window.
    const QImage tela = f4.canvas();
    QCOMPARE(ui::fromQColor(tela.pixelColor(240, 3)), ui::Colour(0x00FFFF));
    QCOMPARE(ui::fromQColor(tela.pixelColor(460, 260)), ui::Colour(0x000000));
    // Near the bottom-right corner the mask leaves the pixel out, while the centre is inside it.
    QVERIFY(!f4.mask().contains(QPoint(478, 530)));
    QVERIFY(f4.mask().contains(QPoint(240, 266)));
    // Both rims are solid, hard-edged lines: round the corner no pixel
    // blends one colour into the next.
    const QList<ui::Colour> tinte{0x00FFFF, 0x000000, f4.backColor()};
    // Every pixel of the top-left 60 x 60 corner must be the rim colour, black or the window's
    // back colour; any mixed colour fails, and the message names the pixel.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            QVERIFY2(tinte.contains(ui::fromQColor(tela.pixelColor(x, y))), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

    // Clicking a right card hides its name; its photo stays.
    QTest::mouseClick(&f4.cmdRisposta[2], Qt::LeftButton);
    QVERIFY(!f4.cmdRisposta[2].isVisible());
    QVERIFY(f4.ImgCitta[2].isVisible());
    // Closes the window so that the true/false window can be checked on its own.
    f4.Uscita();

    CittaCarte2Items = 3;
    // The draw of 0.0 picks statement block 0, which is why the caption is compared with the
    // statement read from resource 3.
    random_->valori = {0.0};
    FormCarte2Items& f2 = FormCarte2Items::get();
    f2.show();
    const auto a = carte::affermazione(ui::loadResString(3));
    QVERIFY(a);
    QCOMPARE(f2.LblDomanda.caption(), a->testo);
    // The window shows the statement as affermazione returns it, which ends in a full stop, as the
    // statementsRead rows show.
    QVERIFY(f2.LblDomanda.caption().endsWith(QLatin1Char('.')));
    QCOMPARE(f2.picture().size(), QSize(480, 360));
    const QStringList didascalie{QStringLiteral("non lo so"), QStringLiteral("vero"), QStringLiteral("falso")};
    for (int i = 0; i <= 2; ++i) {
        QCOMPARE(f2.cmdRisposta[i].caption(), didascalie[i]);
        QCOMPARE(f2.cmdRisposta[i].backColor(), ui::Colour(0x00FFFF));
        QCOMPARE(f2.cmdRisposta[i].size(), prova::BottonePiccolo);
    }
    // The black rim shows inside the coloured one on every side.
    QCOMPARE(ui::fromQColor(f2.canvas().pixelColor(240, 11)), ui::Colour(0x000000));
    QCOMPARE(ui::fromQColor(f2.canvas().pixelColor(10, 266)), ui::Colour(0x000000));
    f2.Uscita();
}

// ---------------------------------------------------------------------------
// The data

void TestCarte::questionSetsRead_data()
{
    QTest::addColumn<QStringList>("voci");
    QTest::addColumn<bool>("buona");
    QTest::addColumn<QList<int>>("caselle");
    QTest::addColumn<int>("intrusa");

    // An "x" suffix marks the odd card, and intrusa is its 1-based position. "06x" reads as square
    // 6.
    QTest::newRow("odd one last") << QStringList{"13", "14", "15", "82x"} << true << QList<int>{13, 14, 15, 82} << 4;
    QTest::newRow("square 0 and one digit") << QStringList{"0", "4", "06x", "12"} << true << QList<int>{0, 4, 6, 12}
                                             << 3;
    // A repeated square is accepted.
    QTest::newRow("the same square twice") << QStringList{"52", "46x", "52", "47"} << true
                                           << QList<int>{52, 46, 52, 47} << 2;
    // The rows with no odd card, two odd cards, a square out of range, an empty item or letters
    // are all rejected as a whole.
    QTest::newRow("no odd one") << QStringList{"13", "14", "15", "82"} << false << QList<int>{} << 0;
    QTest::newRow("two odd ones") << QStringList{"13x", "14", "15", "82x"} << false << QList<int>{} << 0;
    QTest::newRow("not a square") << QStringList{"13", "140", "15", "82x"} << false << QList<int>{} << 0;
    QTest::newRow("empty item") << QStringList{"13", "", "15", "82x"} << false << QList<int>{} << 0;
    QTest::newRow("letters") << QStringList{"13", "Roma", "15", "82x"} << false << QList<int>{} << 0;
}

void TestCarte::questionSetsRead()
{
    QFETCH(QStringList, voci);
    QFETCH(bool, buona);
    QFETCH(QList<int>, caselle);
    QFETCH(int, intrusa);
    // domanda4 is given the question text and the four items; caselle keeps them in the order they
    // were given.
    const auto d = carte::domanda4(QStringLiteral("Clicca le tre città:"), {voci[0], voci[1], voci[2], voci[3]});
    QCOMPARE(d.has_value(), buona);
    if (!d)
        return;
    QCOMPARE(QList<int>(d->caselle.begin(), d->caselle.end()), caselle);
    QCOMPARE(d->intrusa, intrusa);
}

void TestCarte::everyQuestionAndStatementReadsAndFitsItsBox()
{
    // Each text fits the box the quiz shows it in, wrapped.
    FormQuabel& t = tabellone();
    // Measures the wrapped height of a text in a self-sizing Verdana 12 label of the given width.
    const auto altezza = [&t](const QString& testo, int larghezza) {
        ui::Label l(&t);
        l.setFont(ui::designFont(QStringLiteral("Verdana"), 12));
        l.setWordWrap(true);
        l.setAutoSize(true);
        l.move(0, 0, larghezza, 10);
        l.setCaption(testo);
        return l.height();
    };
    // Each question set must read and fit in two or so lines of a 408-wide box, 48 pixels high.
    for (int q = 0; q < NCarte4Items; ++q) {
        const auto d = carte::domanda4(q);
        QVERIFY2(d, qPrintable(QString::number(q)));
        QVERIFY2(altezza(d->domanda, 408) <= 48, qPrintable(d->domanda));
    }
    // Every block of the 100 squares must read and fit 441 wide within 43 pixels; the failure
    // message shows the resource id or the text.
    for (int i = 0; i < 100; ++i) {
        for (int k = 0; k < 4; ++k) {
            const auto a = carte::affermazione(ui::loadResString(carte::idAffermazione(k, i)));
            QVERIFY2(a, qPrintable(QString::number(carte::idAffermazione(k, i))));
            QVERIFY2(altezza(a->testo, 441) <= 43, qPrintable(a->testo));
        }
    }
}

void TestCarte::statementsRead_data()
{
    QTest::addColumn<QString>("stringa");
    QTest::addColumn<QString>("testo"); // empty: unreadable
    QTest::addColumn<int>("esatta");
    // The text before the first star, with a full stop added, is the statement; the one digit
    // after it, 1 or 2, is the answer.
    QTest::newRow("true") << "Roma è la capitale d'Italia*1" << "Roma è la capitale d'Italia." << 1;
    QTest::newRow("false") << "Roma è in Spagna*2" << "Roma è in Spagna." << 2;
    QTest::newRow("only the first star counts") << "Roma*2*1" << "Roma." << 2;
    // With no star, nothing after the star, or a digit other than 1 or 2, the statement is
    // unreadable.
    QTest::newRow("no star") << "Roma è la capitale d'Italia" << "" << 0;
    QTest::newRow("star at the end") << "Roma è la capitale d'Italia*" << "" << 0;
    QTest::newRow("not an answer digit") << "Roma è la capitale d'Italia*3" << "" << 0;
}

void TestCarte::statementsRead()
{
    QFETCH(QString, stringa);
    QFETCH(QString, testo);
    QFETCH(int, esatta);
    const auto a = carte::affermazione(stringa);
    // A statement must be read exactly when the row expects a text.
    QCOMPARE(a.has_value(), !testo.isEmpty());
    if (a)
        QCOMPARE(*a, (carte::Affermazione{testo, esatta}));
}

void TestCarte::statementBlocksFavourTheMiddleOnes()
{
    // The fixed seed makes the 60000 draws the same on every run, so the 0.01 tolerance cannot
    // fail at random.
    supporto::Semeato<> generatore(20240506);
    std::array<int, 4> volte{};
    constexpr int N = 60000;
    for (int n = 0; n < N; ++n) {
        const int k = carte::bloccoAffermazione(generatore.next());
        QVERIFY(k >= 0 && k <= 3);
        ++volte[k];
    }
    const std::array<double, 4> attese{1.0 / 6, 1.0 / 3, 1.0 / 3, 1.0 / 6};
    for (int k = 0; k < 4; ++k)
        QVERIFY2(std::abs(double(volte[k]) / N - attese[k]) < 0.01, qPrintable(QString::number(k)));
    // Halves go to the even block.
    QCOMPARE(carte::bloccoAffermazione(0.5), 2);
    QCOMPARE(carte::bloccoAffermazione(0.0), 0);
    QCOMPARE(carte::bloccoAffermazione(0.9999), 3);
}

// ---------------------------------------------------------------------------
// Shared plumbing of the test windows

void TestCarte::giveUpButtonPulsesAroundItsCentre()
{
    ui::Button b(&tabellone());
    b.move(744, 516, 54, 82);
    const QRect piccolo(744, 516, 54, 82), grande(743, 515, 56, 84);
    // Odd calls grow the button by one pixel on each side to 56 x 84 at (743, 515), and even calls
    // restore it. Either way the centre stays at x = 744 + 27 = 771.
    for (int tick = 1; tick <= 4; ++tick) {
        prova::pulsaRinuncia(b, 744, 516);
        QCOMPARE(b.geometry(), tick % 2 ? grande : piccolo);
        QCOMPARE(b.geometry().center(), piccolo.center());
    }
}

void TestCarte::timeBarShrinksThenBlinksRed_data()
{
    QTest::addColumn<QRect>("barra");
    QTest::addColumn<int>("taglio");
    QTest::addColumn<int>("scatti");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<bool>("rossa");
    QTest::addColumn<bool>("scaduto");

    // The map tests: 569 wide at 72, 2 pixels off each end every tick.
    const QRect mappa(72, 572, 569, 6);
    QTest::newRow("map: green through tick 92") << mappa << 2 << 92 << 201 << false << false;
    QTest::newRow("map: red from tick 93") << mappa << 2 << 93 << 197 << true << false;
    QTest::newRow("map: still going at tick 141") << mappa << 2 << 141 << 5 << true << false;
    QTest::newRow("map: time-out at tick 142") << mappa << 2 << 142 << 1 << true << true;
    // The puzzle: 459 wide at 24, 1 pixel off each end.
    const QRect puzzle(24, 534, 459, 7);
    QTest::newRow("puzzle: blue through tick 129") << puzzle << 1 << 129 << 201 << false << false;
    QTest::newRow("puzzle: red from tick 130") << puzzle << 1 << 130 << 199 << true << false;
    QTest::newRow("puzzle: time-out at tick 228") << puzzle << 1 << 228 << 3 << true << true;
}

void TestCarte::timeBarShrinksThenBlinksRed()
{
    QFETCH(QRect, barra);
    QFETCH(int, taglio);
    QFETCH(int, scatti);
    QFETCH(int, larghezza);
    QFETCH(bool, rossa);
    QFETCH(bool, scaduto);
    ui::PictureBox linea(&tabellone());
    linea.move(barra.x(), barra.y(), barra.width(), barra.height());
    linea.setBackColor(0x800000);
    linea.show();
    // Cutting both ends equally keeps the centre fixed. For the map it stays at 72 + 569 / 2 =
    // 356.5; after 92 ticks x is 256 and width 201, and 256 + 100.5 is still 356.5.
    const double centro = barra.x() + barra.width() / 2.0;
    bool tempoScaduto = false;
    int primaRossa = 0;
    for (int n = 1; n <= scatti; ++n) {
        // No tick may come after the one that reported the time-out.
        QVERIFY(!tempoScaduto);
        tempoScaduto = prova::scattoBarra(linea, taglio);
        // Keeps the first tick that left the bar red, which is where the blinking is counted from.
        if (!primaRossa && linea.backColor() == 0xFF)
            primaRossa = n;
    }
    QCOMPARE(linea.width(), larghezza);
    QCOMPARE(linea.x() + linea.width() / 2.0, centro);
    QCOMPARE(tempoScaduto, scaduto);
    QCOMPARE(linea.backColor() == 0xFF, rossa);
    // Red and blinking: shown after every other tick from the first red one.
    if (rossa)
        QCOMPARE(linea.isVisible(), (scatti - primaRossa) % 2 == 1);
    else
        QVERIFY(linea.isVisible());
}

// QTEST_MAIN supplies main, which runs each private slot of TestCarte.
QTEST_MAIN(TestCarte)
#include "test_carte.moc"
