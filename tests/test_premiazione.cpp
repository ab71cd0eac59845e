// The award ceremony: the winner, the award dialog and its loop of prizes
// drawn on the board, the exit question, and that no move ever starts
// while the ceremony runs.
#include "board/FormPremiazione.h"
#include "board/FormQuabel.h"
#include "board/Premiazione.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Blit.h"
#include "ui/Program.h"
#include "ui/Resources.h"
#include "ui/Services.h"

#include "Supporto.h"

#include <QTimer>
#include <QtTest>

#include <deque>
#include <set>

using namespace mod_Quabel;
using namespace mod_Messaggi;

namespace {

// What the player does when the award dialog shows: a choice 1 to 6, or
// NessunaScelta to close it with no choice made.
constexpr int NessunaScelta = 0;

// Converts to RGB32 so that resource bitmaps, grabbed pictures and the board's canvas are compared
// in one pixel format, whatever format each was loaded or drawn in.
QImage comeSchermo(const QImage& img)
{
    return img.convertToFormat(QImage::Format_RGB32);
}

// The board's picture after a sprite is drawn at (x, y) over `sotto`.
QImage conSprite(QImage sotto, int immagine, int maschera, int x, int y)
{
    const QImage nera = comeSchermo(ui::loadResBitmap(maschera));
    const QImage figura = comeSchermo(ui::loadResBitmap(immagine));
    ui::bitBlt(sotto, x, y, nera.width(), nera.height(), nera, 0, 0, ui::Rop::MergePaint);
    ui::bitBlt(sotto, x, y, figura.width(), figura.height(), figura, 0, 0, ui::Rop::SrcAnd);
    return sotto;
}

} // namespace

// Each slot drives FormQuabel's ceremony through the scripted player timer and the replaced yes/no
// box and program-end hooks installed in init. It then checks the money, the drawings on the
// canvas, the sounds and how often the award dialog showed.
class TestPremiazione : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void winnerRule_data();
    void winnerRule();
    void boardBecomesAStillWithTheWinner();
    void dialogLoadsOnceOverTheBoard();
    void eachChoiceDrawsAndPays_data();
    void eachChoiceDrawsAndPays();
    void giftRecoloursWhenTheLeadChanges();
    void choicesTakenStayHiddenAfterNo();
    void specialPrizesDifferInARow_data();
    void specialPrizesDifferInARow();
    void specialPrizeDrawAlwaysEnds();
    void noChoiceOffersTheDialogAgain();
    void noMoveStartsDuringTheCeremony();

private:
    FormQuabel& tabellone() { return FormQuabel::get(); }
    // Runs the ceremony as the move engine would, up to the program's end.
    void cerimonia();

    // Recorder of the sounds played; tests clear or inspect its calls.
    supporto::Registratore* sounds_ = nullptr;
    // Scripted random source; its reserve value 0.0 is used once the scripted values run out.
    supporto::Copione* random_ = nullptr;
    // Zero-interval timer standing in for the player; it fires each time the event loop turns,
    // including inside the modal dialogs.
    QTimer* giocatore_ = nullptr;
    // The player's script: choices in the dialog, answers to the question.
    std::deque<int> scelte_;
    std::deque<int> risposte_;
    // Runs as the exit question is asked, before it is answered.
    std::function<void()> allaDomanda_;
    // Times the award dialog was found shown and acted on by the default player.
    int mostrate_ = 0;
    // Gain displays closed by the player, counted through chiudiVincita's callback.
    int banconote_ = 0;
    // Calls to the program-end hook; a finished ceremony must make exactly one.
    int fine_ = 0;
    // Set when the choice or answer script runs out, so cerimonia fails instead of the ceremony
    // looping.
    bool esaurito_ = false;
};

// Every test starts from a fresh recorder, scripted random, two players and empty scripts, with
// the hooks replaced before the board is created at the end.
void TestPremiazione::init()
{
    sounds_ = supporto::ripartenza();
    random_ = supporto::usaCopione(supporto::Copione::Riserva{0.0});
    supporto::dueGiocatori();
    scelte_.clear();
    risposte_.clear();
    allaDomanda_ = nullptr;
    mostrate_ = banconote_ = fine_ = 0;
    esaurito_ = false;
    ui::setProgramEnd([this] { ++fine_; });
    // The question must be the exit question; any answer it returns is taken as the player's
    // reply.
    ui::setYesNoBox([this](const QString& testo, const QString& titolo) {
        // QCOMPARE returns from its enclosing function on failure; the inner void lambda lets it
        // do so while the outer lambda still returns an answer.
        [&] {
            QCOMPARE(testo, QStringLiteral("Vuoi uscire dal gioco?"));
            QCOMPARE(titolo, QStringLiteral("QUABEL DROVELAN"));
        }();
        if (allaDomanda_)
            allaDomanda_();
        // An empty answer script ends the ceremony with yes but marks the script exhausted, so the
        // test fails rather than hangs.
        if (risposte_.empty()) {
            esaurito_ = true;
            return ui::MsgBoxYes;
        }
        const int r = risposte_.front();
        risposte_.pop_front();
        return r;
    });

    // The player: clicks the choice the script names whenever the dialog
    // shows, and takes the dice gain of a move.
    giocatore_ = new QTimer(this);
    giocatore_->setInterval(0);
    connect(giocatore_, &QTimer::timeout, this, [this] {
        // A pending gain display is closed before anything else, one per tick.
        if (supporto::chiudiVincita([this] { ++banconote_; }))
            return;
        if (!FormPremiazione::loaded() || !FormPremiazione::get().isShown())
            return;
        ++mostrate_;
        // Running out of choices queues an exit and a yes at the front of the answers, so the
        // ceremony ends on this showing.
        if (scelte_.empty()) {
            esaurito_ = true;
            scelte_.push_back(SceltaEsci);
            risposte_.push_front(ui::MsgBoxYes);
        }
        const int scelta = scelte_.front();
        scelte_.pop_front();
        FormPremiazione& f = FormPremiazione::get();
        // Closing with no choice is modelled as Risposta 0 plus hiding the dialog, as the window's
        // close would leave it.
        if (scelta == NessunaScelta) {
            Risposta = NessunaScelta;
            f.hide();
            return;
        }
        QTest::mouseClick(&f.cmdRisposta[scelta], Qt::LeftButton);
    });
    giocatore_->start();
    FormQuabel::get();
}

void TestPremiazione::cleanup()
{
    // Deleting the timer first stops its ticks before the forms are torn down by resetForTests.
    delete giocatore_;
    giocatore_ = nullptr;
    ui::resetForTests();
}

// Sets TurnoInCorso as the move engine would, runs the ceremony through ui::dispatch, then
// requires the scripts not to have run out, one program end and the ending state.
void TestPremiazione::cerimonia()
{
    FormQuabel& t = tabellone();
    t.TurnoInCorso = true;
    ui::dispatch([&t] { t.CerimoniaDiPremiazione(); });
    QVERIFY(!esaurito_);
    QCOMPARE(fine_, 1);
    QVERIFY(ui::ending());
}

// ---------------------------------------------------------------------------

void TestPremiazione::winnerRule_data()
{
    QTest::addColumn<int>("centesimi1");
    QTest::addColumn<int>("centesimi2");
    QTest::addColumn<int>("posizione1");
    QTest::addColumn<int>("posizione2");
    QTest::addColumn<int>("vincitore");

    // The winner has more money; only on equal money does the higher square decide, and on equal
    // squares too player 2 wins. For example, 1500 against 1500 on 99 and 99 gives 2, and -500
    // against -300 gives 2.
    QTest::newRow("more money wins") << 3000 << 2000 << 40 << 99 << 1;
    QTest::newRow("one cent decides, whatever the squares") << 1000 << 1001 << 99 << 3 << 2;
    QTest::newRow("equal money: the farther square") << 1500 << 1500 << 99 << 98 << 1;
    QTest::newRow("equal money, player 2 farther") << 1500 << 1500 << 80 << 99 << 2;
    QTest::newRow("equal money and squares: player 2") << 1500 << 1500 << 99 << 99 << 2;
    QTest::newRow("below zero compares as numbers") << -500 << -300 << 99 << 10 << 2;
}

void TestPremiazione::winnerRule()
{
    QFETCH(int, centesimi1);
    QFETCH(int, centesimi2);
    QFETCH(int, posizione1);
    QFETCH(int, posizione2);
    QFETCH(int, vincitore);
    Gruzzolo[1] = Money::fromCents(centesimi1);
    Gruzzolo[2] = Money::fromCents(centesimi2);
    Posizione[1] = posizione1;
    Posizione[2] = posizione2;
    // The turn starts with the loser, so the check below shows the ceremony hands it to the
    // winner.
    GiocatoreDiTurno = 3 - vincitore;
    QStringList titolo;
    QString regalo;
    // Captions are read when the exit question is asked, while the dialog still exists.
    allaDomanda_ = [&] {
        titolo << FormPremiazione::get().LblTitolo.caption();
        regalo = FormPremiazione::get().lblPremiazione[SceltaRegalo50].caption();
    };
    scelte_ = {SceltaEsci};
    risposte_ = {ui::MsgBoxYes};

    cerimonia();

    QCOMPARE(GiocatoreDiTurno, vincitore);
    // A single entry also proves the question was asked only once.
    QCOMPARE(titolo, QStringList{Nome[vincitore] + " hai vinto!!! Complimenti.\r\nCosa vuoi fare adesso?"});
    QCOMPARE(regalo, "Regali 50 € a " + Nome[3 - vincitore]);
}

void TestPremiazione::boardBecomesAStillWithTheWinner()
{
    FormQuabel& t = tabellone();
    // Player 2 wins on money, 30 euro against 12.
    Gruzzolo[1] = 12_euro;
    Gruzzolo[2] = 30_euro;
    Posizione[2] = 99;
    // A line, a visible control and two label colours are set up front to see what the ceremony
    // hides and what it keeps.
    t.Line2[5].show();
    t.lblGruzzolo[1].setForeColor(0xFF);
    t.lblGruzzolo[2].setForeColor(0xFF00);
    bool controllato = false;
    allaDomanda_ = [&] {
        controllato = true;
        for (int i = 0; i < 100; ++i) {
            QVERIFY(!t.cmdcitta[i].isVisible());
            QVERIFY(!t.Label1[i].isVisible());
            QVERIFY(!t.Line1[i].isVisible() && !t.Line2[i].isVisible());
        }
        QVERIFY(!t.cmdExit.isVisible());
        QVERIFY(!t.cmdRitratto[1].isVisible() && !t.cmdRitratto[2].isVisible());
        QVERIFY(!t.TimerPrimo[1].isEnabled() && !t.TimerPrimo[2].isEnabled());
        QVERIFY(!t.TimerCitta.isEnabled());
        // The winner's portrait sits inside the wreath.
        QVERIFY(t.PicVincitore.isVisible());
        QCOMPARE(t.PicVincitore.pos(), QPoint(52, 44));
        QCOMPARE(comeSchermo(t.PicVincitore.picture()), comeSchermo(ui::loadResBitmap(131)));
        // The money is shown again, in the colours it had.
        QCOMPARE(t.lblGruzzolo[1].caption(), QStringLiteral("12,00 €"));
        QCOMPARE(t.lblGruzzolo[2].caption(), QStringLiteral("30,00 €"));
        QCOMPARE(t.lblGruzzolo[2].foreColor(), ui::Colour(0xFF00));
        // Blue only, away from the wreath; the wreath drawn at the corner.
        const QImage& c = t.canvas();
        // Points away from the corner must have no red and no green, as a pure blue fill would
        // leave.
        for (const QPoint p : {QPoint(400, 300), QPoint(700, 100), QPoint(250, 500)}) {
            const QColor px = c.pixelColor(p);
            QVERIFY2(px.red() == 0 && px.green() == 0, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
        // The expected corner is the board picture filled with 0xFF0000, then the wreath sprite
        // 140 with mask 141 drawn at (0, 0), compared over 160 x 143.
        const QImage sotto = t.picture();
        QImage atteso = sotto.copy();
        ui::maskFill(atteso, atteso.rect(), 0xFF0000);
        QCOMPARE(c.copy(0, 0, 160, 143), conSprite(atteso, 140, 141, 0, 0).copy(0, 0, 160, 143));
    };
    scelte_ = {SceltaEsci};
    risposte_ = {ui::MsgBoxYes};

    cerimonia();

    QVERIFY(controllato);
    QCOMPARE(GiocatoreDiTurno, 2);
    // Nothing drawn, no sound after the yes; the windows are gone.
    QCOMPARE(sounds_->nomi().last(), QStringLiteral("inno"));
    // Unloaded forms are deleted later; the deferred deletes must run before loaded() can report
    // them gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FormQuabel::loaded());
    QVERIFY(!FormPremiazione::loaded());
}

void TestPremiazione::dialogLoadsOnceOverTheBoard()
{
    Gruzzolo[1] = 40_euro;
    FormQuabel& t = tabellone();
    QList<QRect> posti;
    QList<QImage> figure;
    QStringList didascalie;
    int inni = 0;
    // A recording player replaces the default one for this test.
    giocatore_->disconnect();
    connect(giocatore_, &QTimer::timeout, this, [&] {
        if (!FormPremiazione::loaded() || !FormPremiazione::get().isShown())
            return;
        FormPremiazione& f = FormPremiazione::get();
        posti << f.geometry();
        inni = sounds_->quante(QStringLiteral("inno"));
        if (figure.isEmpty()) {
            for (int i = 1; i <= 6; ++i) {
                figure << comeSchermo(f.cmdRisposta[i].picture());
                didascalie << f.lblPremiazione[i].caption();
            }
        }
        // Congratulations on the first showing brings the dialog back once; exit on the second
        // ends it, so exactly two showings are recorded.
        const int scelta = posti.size() == 1 ? SceltaCongratulazioni : SceltaEsci;
        QTest::mouseClick(&f.cmdRisposta[scelta], Qt::LeftButton);
    });
    risposte_ = {ui::MsgBoxYes};

    cerimonia();

    QCOMPARE(posti.size(), 2);
    // Both showings sit at the same place, 141 and 233 from the board's top left, 518 x 200.
    const QRect atteso(t.left() + 141, t.top() + 233, 518, 200);
    QCOMPARE(posti[0], atteso);
    QCOMPARE(posti[1], atteso);
    // Loaded once: the anthem played at the first showing only.
    QCOMPARE(inni, 1);
    const QImage ritratto = comeSchermo(ui::loadResBitmap(125));
    // Player 1 wins with 40 euro, and the first five choices show that player's portrait.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(figure[i], ritratto);
    QCOMPARE(figure[5], comeSchermo(ui::designPicture(QStringLiteral("FormPremiazione/cmdRisposta6"))));
    QCOMPARE(didascalie, (QStringList{"Ritiri il trofeo di Quabel Drovelan", "Ritiri il premio di 500 €",
                                      "Regali 50 € a Marco", "Ritiri il premio speciale",
                                      "Ricevi le congratulazioni degli autori", "Esci da QUABEL"}));
}

void TestPremiazione::eachChoiceDrawsAndPays_data()
{
    QTest::addColumn<int>("scelta");
    QTest::addColumn<int>("vincitore");
    QTest::addColumn<QString>("suono");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("centesimi1");
    QTest::addColumn<int>("centesimi2");

    // Player 1 has 30 euro and player 2 20, unless player 2 is to win.
    QTest::newRow("trophy") << int(SceltaTrofeo) << 1 << "101" << QRect(168, 0, 242, 246) << 3000 << 2000;
    // The winner has 30 + 500 = 530 euro, which is 53000 cents.
    QTest::newRow("500 to player 1") << int(SceltaPremio500) << 1 << "123" << QRect(72, 448, 174, 88) << 53000 << 2000;
    QTest::newRow("500 to player 2") << int(SceltaPremio500) << 2 << "123" << QRect(544, 448, 174, 88) << 2000 << 53000;
    // The gift moves 50 euro from the winner's 30 to the loser's 20: -2000 and 7000 cents, with
    // the note drawn on the receiver's side.
    QTest::newRow("gift from player 1") << int(SceltaRegalo50) << 1 << "123" << QRect(536, 448, 153, 84) << -2000 << 7000;
    QTest::newRow("gift from player 2") << int(SceltaRegalo50) << 2 << "123" << QRect(152, 448, 153, 84) << 7000 << -2000;
    QTest::newRow("congratulations") << int(SceltaCongratulazioni) << 1 << "110" << QRect(432, 0, 368, 262) << 3000 << 2000;
}

void TestPremiazione::eachChoiceDrawsAndPays()
{
    QFETCH(int, scelta);
    QFETCH(int, vincitore);
    QFETCH(QString, suono);
    QFETCH(QRect, area);
    FormQuabel& t = tabellone();
    Gruzzolo[vincitore] = 30_euro;
    Gruzzolo[3 - vincitore] = 20_euro;
    QImage prima;
    QImage dopo;
    QStringList etichette;
    QStringList conteggio;
    giocatore_->disconnect();
    connect(giocatore_, &QTimer::timeout, this, [&] {
        if (!FormPremiazione::loaded() || !FormPremiazione::get().isShown())
            return;
        // On the first showing the canvas is saved and the sounds cleared, so the first recorded
        // sound is the chosen prize's own; the next showing exits.
        if (prima.isNull()) {
            prima = t.canvas().copy();
            sounds_->calls.clear();
            QTest::mouseClick(&FormPremiazione::get().cmdRisposta[scelta], Qt::LeftButton);
        } else {
            QTest::mouseClick(&FormPremiazione::get().cmdRisposta[SceltaEsci], Qt::LeftButton);
        }
    });
    allaDomanda_ = [&] {
        dopo = t.canvas().copy();
        etichette = {t.lblGruzzolo[1].caption(), t.lblGruzzolo[2].caption()};
    };
    risposte_ = {ui::MsgBoxYes};

    cerimonia();

    QCOMPARE(sounds_->nomi().first(), suono);
    // Note bitmap 202 is used for the 500 prize and 201 for the gift.
    const QImage banconota = comeSchermo(ui::loadResBitmap(scelta == SceltaPremio500 ? 202 : 201));
    if (scelta == SceltaPremio500 || scelta == SceltaRegalo50) {
        // An opaque copy of the note.
        QCOMPARE(dopo.copy(area), banconota);
    } else {
        // Trophy sprite 340/341 goes at (168, 0); congratulations 344/345 goes at (432, -24), so
        // its top lies above the canvas and the area starts at 0.
        const int immagine = scelta == SceltaTrofeo ? 340 : 344;
        const QPoint dove = scelta == SceltaTrofeo ? QPoint(168, 0) : QPoint(432, -24);
        QCOMPARE(dopo.copy(area), conSprite(prima, immagine, immagine + 1, dove.x(), dove.y()).copy(area));
    }
    // Nothing drawn beyond the prize's place.
    QImage fuori = dopo;
    // Copying the saved area back over the final canvas must give the saved canvas, so no pixel
    // outside the area changed.
    ui::bitBlt(fuori, area.x(), area.y(), area.width(), area.height(), prima, area.x(), area.y(), ui::Rop::SrcCopy);
    QCOMPARE(fuori, prima);

    // Money is held in ten-thousandths; dividing by 100 gives cents.
    QTEST(int(Gruzzolo[1].tenThousandths() / 100), "centesimi1");
    QTEST(int(Gruzzolo[2].tenThousandths() / 100), "centesimi2");
    QCOMPARE(etichette, (QStringList{formatMoney(Gruzzolo[1]), formatMoney(Gruzzolo[2])}));
    if (scelta == SceltaPremio500) {
        // The winner's label counts up over the last 20 euro, then the closing sound.
        QCOMPARE(GruzzoloPrecedente[vincitore], Gruzzolo[vincitore] - 20_euro);
        QCOMPARE(sounds_->quante(QStringLiteral("123"), true), 1);
    }
}

// The 0xFF00 colour follows the lead: after the gift, player 2 has 70 euro against 10, so the two
// colours swap.
void TestPremiazione::giftRecoloursWhenTheLeadChanges()
{
    FormQuabel& t = tabellone();
    Gruzzolo[1] = 60_euro;
    Gruzzolo[2] = 20_euro;
    t.lblGruzzolo[1].setForeColor(0xFF00);
    t.lblGruzzolo[2].setForeColor(0xFF);
    QList<ui::Colour> colori;
    allaDomanda_ = [&] { colori = {t.lblGruzzolo[1].foreColor(), t.lblGruzzolo[2].foreColor()}; };
    scelte_ = {SceltaRegalo50, SceltaEsci};
    risposte_ = {ui::MsgBoxYes};

    cerimonia();

    // 10 against 70: player 2 leads now.
    QCOMPARE(Gruzzolo[1], 10_euro);
    QCOMPARE(Gruzzolo[2], 70_euro);
    QCOMPARE(colori, (QList<ui::Colour>{0xFF, 0xFF00}));
    // Both labels at once: no count-up, so no waited sound.
    QCOMPARE(sounds_->quante(QStringLiteral("123"), true), 0);
}

// Taken prizes stay hidden when the dialog returns after a no; the special prize and exit stay
// offered, so the second and third snapshots match.
void TestPremiazione::choicesTakenStayHiddenAfterNo()
{
    Gruzzolo[1] = 30_euro;
    QList<QList<bool>> visibili;
    allaDomanda_ = [&] {
        FormPremiazione& f = FormPremiazione::get();
        QList<bool> v;
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(f.cmdRisposta[i].isVisibleTo(&f), f.lblPremiazione[i].isVisible());
            v << f.cmdRisposta[i].isVisibleTo(&f);
        }
        visibili << v;
    };
    // Two exits answered no and one answered yes give three questions; the nine choices give nine
    // showings.
    scelte_ = {SceltaTrofeo, SceltaEsci, SceltaPremio500, SceltaRegalo50, SceltaPremioSpeciale,
               SceltaCongratulazioni, SceltaEsci, SceltaPremioSpeciale, SceltaEsci};
    risposte_ = {ui::MsgBoxNo, ui::MsgBoxNo, ui::MsgBoxYes};

    cerimonia();

    QCOMPARE(visibili.size(), 3);
    QCOMPARE(visibili[0], (QList<bool>{false, true, true, true, true, true}));
    QCOMPARE(visibili[1], (QList<bool>{false, false, false, true, false, true}));
    QCOMPARE(visibili[2], visibili[1]);
    // The dialog came back after each no.
    QCOMPARE(mostrate_, 9);
    // Risposta keeps the last answer given, the final yes.
    QCOMPARE(Risposta, int(ui::MsgBoxYes));
    QCOMPARE(sounds_->quante(QStringLiteral("inno")), 1);
}

void TestPremiazione::specialPrizesDifferInARow_data()
{
    QTest::addColumn<QList<double>>("estrazioni");
    QTest::addColumn<QList<int>>("premi");

    // A repeated draw never repeats the prize before it, so a constant draw alternates between two
    // prizes.
    QTest::newRow("always 0") << QList<double>{0.0, 0.0, 0.0, 0.0} << QList<int>{1, 0, 1, 0};
    QTest::newRow("always near 1") << QList<double>{0.999, 0.999, 0.999, 0.999} << QList<int>{13, 12, 13, 12};
    QTest::newRow("mixed") << QList<double>{0.5, 0.5, 0.2, 0.95} << QList<int>{7, 6, 2, 13};
}

void TestPremiazione::specialPrizesDifferInARow()
{
    QFETCH(QList<double>, estrazioni);
    QFETCH(QList<int>, premi);
    FormQuabel& t = tabellone();
    Gruzzolo[1] = 30_euro;
    // One scripted value is used per special prize, all of them by the end.
    random_->valori.assign(estrazioni.begin(), estrazioni.end());
    const QRect posto(0, 200, 150, 150);
    QImage sfondo;
    QList<QImage> disegnati;
    giocatore_->disconnect();
    connect(giocatore_, &QTimer::timeout, this, [&] {
        if (!FormPremiazione::loaded() || !FormPremiazione::get().isShown())
            return;
        // The first showing records the prize place as it was before any prize; each later showing
        // records the prize just drawn.
        if (sfondo.isNull())
            sfondo = t.canvas().copy(posto);
        else
            disegnati << t.canvas().copy(posto);
        const int scelta = disegnati.size() < premi.size() ? SceltaPremioSpeciale : SceltaEsci;
        QTest::mouseClick(&FormPremiazione::get().cmdRisposta[scelta], Qt::LeftButton);
    });
    risposte_ = {ui::MsgBoxYes};

    cerimonia();

    QCOMPARE(disegnati.size(), premi.size());
    // Only the latest prize shows, each over the place as it was at first.
    for (int n = 0; n < premi.size(); ++n) {
        const int k = premi[n];
        // Prize k uses sprite 346 + 2k with mask 347 + 2k over the first background, so each prize
        // replaces the one before rather than stacking on it.
        QCOMPARE(disegnati[n], conSprite(sfondo, 346 + 2 * k, 347 + 2 * k, 0, 0));
    }
    QCOMPARE(sounds_->quante(QStringLiteral("117")), premi.size());
    QCOMPARE(random_->rimasti(), std::size_t(0));
}

void TestPremiazione::specialPrizeDrawAlwaysEnds()
{
    // Any draw and any last prize give one of the other thirteen, and every
    // other prize can come up.
    for (int ultimo = 0; ultimo < Premiazione::NumeroPremiSpeciali; ++ultimo) {
        std::set<int> visti;
        for (int i = 0; i < 1000; ++i) {
            const int k = Premiazione::premioSpeciale(i / 1000.0, ultimo);
            QVERIFY(k >= 0 && k < Premiazione::NumeroPremiSpeciali);
            QVERIFY(k != ultimo);
            visti.insert(k);
        }
        QCOMPARE(int(visti.size()), Premiazione::NumeroPremiSpeciali - 1);
    }
    // The largest double below 1 must still map into range; with 13 excluded it gives 12.
    QCOMPARE(Premiazione::premioSpeciale(std::nextafter(1.0, 0.0), 13), 12);
}

void TestPremiazione::noChoiceOffersTheDialogAgain()
{
    Gruzzolo[1] = 30_euro;
    // Closing with no choice brings the dialog back, so three choices mean three showings, and the
    // trophy sound plays once.
    scelte_ = {NessunaScelta, SceltaTrofeo, SceltaEsci};
    risposte_ = {ui::MsgBoxYes};

    cerimonia();

    QCOMPARE(mostrate_, 3);
    QCOMPARE(sounds_->quante(QStringLiteral("101")), 1);
}

void TestPremiazione::noMoveStartsDuringTheCeremony()
{
    // The whole way in: the last roll, the final puzzle passed, the ceremony.
    FormQuabel& t = tabellone();
    // The game's own challenges are used, with only the puzzle replaced by a right answer worth 5
    // euro.
    t.prove = Mossa::proveDelGioco();
    int puzzle = 0;
    t.prove.puzzle = [&] {
        ++puzzle;
        Risposta = EsitoGiusto;
        Premio = 5_euro;
    };
    // From square 95 with a 6, the move ends on 99, as checked below, which starts the ceremony.
    Posizione[1] = 95;
    t.PosizionePrecedente[1] = 95;
    GiocatoreDiTurno = 1;
    TotaleDadi = 6;
    random_->valori = {0.0};
    // At each question, a cover window opens and closes over the board; it must not start a move.
    allaDomanda_ = [] {
        // A window closing over the board with no flag set starts nothing either.
        supporto::Copertura::get().show();
        supporto::Copertura::get().unload();
    };
    // Exit (no), trophy, exit (no), exit (yes) gives four showings and three questions.
    scelte_ = {SceltaEsci, SceltaTrofeo, SceltaEsci, SceltaEsci};
    risposte_ = {ui::MsgBoxNo, ui::MsgBoxNo, ui::MsgBoxYes};
    t.TurnoInCorso = true;
    t.cmdRitratto[1].hide();
    t.cmdRitratto[2].hide();

    // The dice window's closing is what starts the move.
    supporto::Copertura::get().show();
    // Unloading the dice window inside dispatch is what starts the move, as in play.
    ui::dispatch([] { supporto::Copertura::get().unload(); });

    QVERIFY(!esaurito_);
    QCOMPARE(fine_, 1);
    QCOMPARE(puzzle, 1);
    QCOMPARE(banconote_, 1);
    QCOMPARE(Posizione[1], 99);
    // The expected sum adds the dice gain of 6 euro and the puzzle prize of 5 euro to 10 euro.
    QCOMPARE(Gruzzolo[1], 10_euro + 6_euro + 5_euro);
    QCOMPARE(sounds_->quante(QStringLiteral("116")), 4);
    QCOMPARE(mostrate_, 4);
}

// Creates the application object Qt widgets need and runs each slot in turn, with init and cleanup
// around each test.
QTEST_MAIN(TestPremiazione)
#include "test_premiazione.moc"
