// The city card with its surprise parcel, the bonus prize and the card-turn
// animation: their rules by tables, then each window over the real board,
// how it looks where it matters, and how it hands back to the board.
#include "board/FormQuabel.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/CartaCitta.h"
#include "stops/FormBonus.h"
#include "stops/FormCitta.h"
#include "stops/FormRotazioneCarta.h"
#include "stops/PremioBonus.h"
#include "stops/RotazioneCarta.h"
#include "ui/Program.h"
#include "ui/Resources.h"
#include "ui/Services.h"

#include "Supporto.h"

#include <QSet>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace mod_Quabel;
using namespace mod_Messaggi;

Q_DECLARE_METATYPE(CartaCitta::Modo)
Q_DECLARE_METATYPE(RotazioneCarta::Faccia)

namespace {

supporto::Registratore* suoni = nullptr;

// Runs `azione` once the window of class F is loaded and shown, from inside
// the modal run that shows it, as a player acting on it would.
template <class F>
void quandoAperta(std::function<void(F&)> azione)
{
    auto* t = new QTimer();
    t->setInterval(0);
    QObject::connect(t, &QTimer::timeout, [t, azione] {
        if (!F::loaded() || !F::get().isShown())
            return;
        t->stop();
        t->deleteLater();
        azione(F::get());
        // A check that failed above left the window open: end its modal run.
        if (F::loaded() && F::get().isShown())
            F::get().unload();
    });
    t->start();
}

// The board as a move leaves it: player g to roll next, waiting.
FormQuabel& tabelloneInAttesa(int g)
{
    FormQuabel& t = FormQuabel::get();
    GiocatoreDiTurno = g;
    return t;
}

// Whether the board took a move it should not have: a move always starts
// by showing the dice gain, which plays "112".
bool mossaPartita()
{
    return suoni->quante(QStringLiteral("112")) > 0;
}

// A clock that jumps an hour at every reading, so every pause ends at its
// second reading; it calls `allaPausa` at the first reading of each pause.
struct OrologioASalti : ui::Clock {
    static inline std::chrono::steady_clock::time_point adesso{};
    static inline int letture = 0;
    static inline std::function<void()> allaPausa;
    std::chrono::steady_clock::time_point now() override
    {
        if (letture++ % 2 == 0 && allaPausa)
            allaPausa();
        adesso += std::chrono::hours(1);
        return adesso;
    }
    QDateTime wallClock() override { return QDateTime(QDate(2024, 5, 6), QTime(9, 5)); }
};

} // namespace

class TestCittaBonusCarta : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        suoni = supporto::ripartenza();
        supporto::usaCopione(supporto::Copione::Riserva{0.0});
        supporto::dueGiocatori();
    }
    void cleanup()
    {
        OrologioASalti::allaPausa = nullptr;
        ui::resetForTests();
    }

    // --- The city card's rules -------------------------------------------------

    void cardOpening_data()
    {
        QTest::addColumn<int>("giocatore");
        QTest::addColumn<int>("cliccata");
        QTest::addColumn<int>("pos1");
        QTest::addColumn<int>("pos2");
        QTest::addColumn<int>("sorpresa");
        QTest::addColumn<int>("giocatoreDopo");
        QTest::addColumn<CartaCitta::Modo>("modo");
        QTest::addColumn<int>("sorpresaDopo");
        using M = CartaCitta::Modo;
        QTest::newRow("before the first roll: player 1 becomes current") << 0 << 5 << 0 << 0 << 0 << 1 << M::Didascalia << 0;
        QTest::newRow("before the first roll, square 0 is player 1's") << 0 << 0 << 0 << 0 << 1 << 1 << M::Sorpresa << 0;
        QTest::newRow("own square with a surprise: parcel, consumed") << 2 << 7 << 3 << 7 << 1 << 2 << M::Sorpresa << 0;
        QTest::newRow("other square with a surprise: caption, lost") << 2 << 3 << 3 << 7 << 1 << 2 << M::Didascalia << 0;
        QTest::newRow("own square, nothing waiting") << 1 << 3 << 3 << 7 << 0 << 1 << M::Didascalia << 0;
        QTest::newRow("own square, a draw of 2 stays") << 1 << 3 << 3 << 7 << 2 << 1 << M::Didascalia << 2;
        QTest::newRow("other square clears a draw of 2") << 1 << 9 << 3 << 7 << 2 << 1 << M::Didascalia << 0;
    }
    void cardOpening()
    {
        QFETCH(int, giocatore);
        QFETCH(int, cliccata);
        QFETCH(int, pos1);
        QFETCH(int, pos2);
        QFETCH(int, sorpresa);
        const CartaCitta::Apertura a = CartaCitta::apertura(giocatore, cliccata, {0, pos1, pos2}, sorpresa);
        QTEST(a.giocatore, "giocatoreDopo");
        QTEST(a.modo, "modo");
        QTEST(a.sorpresa, "sorpresaDopo");
    }

    void parcelEvents_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<int>("euro");
        QTest::newRow("0") << 0 << "Ti è arrivata una ricarica telefonica dall'Italia: 5 €." << 5;
        QTest::newRow("1") << 1 << "Ti è arrivato un bonifico dall'Italia, con MoneyGram: 10 €." << 10;
        QTest::newRow("2") << 2 << "L'hotel dove alloggi ti offre un buono-spesa di 6 €." << 6;
        QTest::newRow("3") << 3 << "La visita guidata della città con un bus turistico ti costa 5 €." << -5;
        QTest::newRow("4") << 4 << "Hai inviato qualche cartolina ai parenti. Spesa: 4 €." << -4;
        QTest::newRow("5") << 5 << "Visita al museo della città: il biglietto ti costa 3 €." << -3;
        QTest::newRow("6") << 6 << "Ti è arrivata una ricarica telefonica dall'Italia: 10 €." << 10;
        QTest::newRow("7") << 7 << "Una telefonata alla famiglia in Italia ti costa 2 €." << -2;
        QTest::newRow("8") << 8 << "L'hotel dove alloggi ti offre un buono-spesa di 12 €." << 12;
    }
    void parcelEvents()
    {
        QFETCH(int, k);
        QFETCH(int, euro);
        const CartaCitta::Evento e = CartaCitta::evento(k);
        QTEST(e.messaggio, "messaggio");
        QCOMPARE(e.importo, Money::fromEuros(euro));
        // Each event has the ninth of [0, 1) that starts at k / 9.
        QCOMPARE(CartaCitta::estraiEvento(k / 9.0 + 1e-9), k);
        QCOMPARE(CartaCitta::estraiEvento((k + 1) / 9.0 - 1e-9), k);
    }

    // --- The city card on the board ----------------------------------------------

    void cityCardHandsBackOnce_data()
    {
        QTest::addColumn<int>("giocatore");
        QTest::addColumn<int>("pos2");
        QTest::addColumn<int>("sorpresa");
        QTest::addColumn<int>("cliccata");
        QTest::addColumn<int>("pacco");        // the parcel's draw k, -1: not clicked
        QTest::addColumn<bool>("paccoVisto");
        QTest::addColumn<int>("giocatoreDopo");
        QTest::addColumn<int>("sorpresaDopo");
        QTest::addColumn<QString>("soldi");    // the current player's money label
        QTest::newRow("caption before the first roll") << 0 << 0 << 0 << 5 << -1 << false << 1 << 0 << "10,00 €";
        QTest::newRow("parcel opened: 2 € minus 5") << 2 << 7 << 1 << 7 << 3 << true << 2 << 0 << "-3,00 €";
        QTest::newRow("parcel opened: 2 € plus 12") << 2 << 7 << 1 << 7 << 8 << true << 2 << 0 << "14,00 €";
        QTest::newRow("parcel left shut") << 2 << 7 << 1 << 7 << -1 << true << 2 << 0 << "2,00 €";
        QTest::newRow("surprise lost on another square") << 2 << 7 << 1 << 8 << -1 << false << 2 << 0 << "2,00 €";
    }
    void cityCardHandsBackOnce()
    {
        QFETCH(int, giocatore);
        QFETCH(int, pos2);
        QFETCH(int, sorpresa);
        QFETCH(int, cliccata);
        QFETCH(int, pacco);
        QFETCH(bool, paccoVisto);
        FormQuabel& t = tabelloneInAttesa(giocatore);
        Posizione[2] = pos2;
        Gruzzolo[2] = 2_euro;
        GruzzoloPrecedente[2] = 2_euro;
        t.RicalcolaGruzzolo();
        suoni->calls.clear();
        Sorpresa = sorpresa;
        if (pacco >= 0)
            supporto::usaCopione(std::deque<double>{supporto::estrazione(pacco, 9)});
        const int corrente = giocatore == 0 ? 1 : giocatore;
        const Money prima = Gruzzolo[corrente];

        bool vista = false;
        int attivazioni = 0;
        quandoAperta<FormCitta>([&](FormCitta& c) {
            vista = true;
            QCOMPARE(c.CmdSorpresa.isVisible(), paccoVisto);
            QCOMPARE(c.picture().size(), QSize(480, 360));
            if (paccoVisto) {
                QCOMPARE(c.LblSorpresa.caption(), QStringLiteral("Per vedere la sorpresa clicca il pacco regalo."));
                QCOMPARE(c.cmdExit.picture(), ui::loadResBitmap(Ritratto[corrente]));
            } else {
                QCOMPARE(c.LblSorpresa.caption(), ui::loadResString(400 + cliccata));
                QCOMPARE(c.cmdExit.picture(), ui::designPicture(QStringLiteral("FormCitta/cmdExit")));
            }
            // The surprise is spent as the card opens, parcel clicked or not.
            QCOMPARE(Sorpresa, 0);
            if (pacco >= 0) {
                QTest::mouseClick(&c.CmdSorpresa, Qt::LeftButton);
                QVERIFY(!c.CmdSorpresa.isVisible());
                QCOMPARE(c.LblSorpresa.caption(), CartaCitta::evento(pacco).messaggio);
                QVERIFY(GruzzoloCambiato);
                // The card leaves the money display to the board.
                QCOMPARE(FormQuabel::get().lblGruzzolo[corrente].caption(), formatMoney(prima));
            }
            ui::setActivationObserver([&](ui::Form& f) {
                if (&f == &t)
                    ++attivazioni;
            });
            QTest::mouseClick(&c.cmdExit, Qt::LeftButton);
        });
        t.cmdcitta_Click(cliccata);
        ui::setActivationObserver(nullptr);

        QVERIFY(vista);
        // The close hands back to the board once: one activation.
        QCOMPARE(attivazioni, 1);
        QVERIFY(!FormCitta::loaded());
        QTEST(GiocatoreDiTurno, "giocatoreDopo");
        QTEST(Sorpresa, "sorpresaDopo");
        // The board's one activation has read both flags.
        QVERIFY(!RitornoDaCitta);
        QVERIFY(!GruzzoloCambiato);
        QVERIFY(!SaltaAttivazione);
        QVERIFY(!mossaPartita());
        QTEST(t.lblGruzzolo[corrente].caption(), "soldi");
        QCOMPARE(suoni->nomi().mid(0, 1), QStringList{"104"});
        QCOMPARE(suoni->quante(QStringLiteral("104")), 1);
        QCOMPARE(suoni->quante(QStringLiteral("117")), pacco >= 0 ? 1 : 0);
        QCOMPARE(suoni->quante(QStringLiteral("102")), 1);
        // Back to waiting for the current player.
        QVERIFY(!t.TurnoInCorso);
        QVERIFY(t.cmdExit.isVisible());
        QVERIFY(t.cmdRitratto[corrente].isVisible());
        QVERIFY(!t.cmdRitratto[3 - corrente].isVisible());
        QVERIFY(t.TimerPrimo[corrente].isEnabled());
        QVERIFY(t.TimerCitta.isEnabled());
    }

    void cityCardLooksRounded()
    {
        FormQuabel& t = tabelloneInAttesa(1);
        QImage schermata;
        QImage foto;
        QRegion forma;
        QRgb fondo = 0;
        quandoAperta<FormCitta>([&](FormCitta& c) {
            schermata = c.grab().toImage();
            foto = c.picture();
            forma = c.mask();
            fondo = ui::toQColor(c.backColor()).rgb();
            QTest::mouseClick(&c.cmdExit, Qt::LeftButton);
        });
        t.cmdcitta_Click(0);

        // The card is cut to its rounded outline: corners off, middle in.
        QVERIFY(forma.contains(QPoint(248, 188)));
        QVERIFY(forma.contains(QPoint(0, 188)));
        QVERIFY(!forma.contains(QPoint(2, 2)));
        QVERIFY(!forma.contains(QPoint(490, 370)));
        QVERIFY(!forma.contains(QPoint(494, 188)));
        QVERIFY(!forma.contains(QPoint(248, 374)));
        // The inner half of the rim is black along the edges; the photo
        // starts right inside it, and the band behind the caption is dark.
        QCOMPARE(schermata.pixelColor(248, 2), QColor(Qt::black));
        QCOMPARE(schermata.pixelColor(2, 188), QColor(Qt::black));
        QCOMPARE(schermata.pixelColor(488, 188), QColor(Qt::black));
        QCOMPARE(foto.size(), QSize(480, 360));
        QCOMPARE(schermata.pixel(240, 100), foto.pixel(240, 100));
        QCOMPARE(schermata.pixelColor(90, 348), QColor(Qt::black));
        // The rim is a solid, hard-edged line: round both top corners each
        // pixel of the card is the rim's black, the photo or, right of the
        // photo, the card's background; never a blend.
        for (const int x0 : {0, 430})
            for (int y = 0; y < 60; ++y)
                for (int x = x0; x < x0 + 60; ++x) {
                    const QPoint p(x, y);
                    if (!forma.contains(p))
                        continue;
                    const QRgb c = schermata.pixel(p);
                    const QRgb sotto = foto.rect().contains(p) ? foto.pixel(p) : fondo;
                    QVERIFY2(c == QColor(Qt::black).rgb() || c == sotto,
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
    }

    void cityCardPulse()
    {
        tabelloneInAttesa(1);
        FormCitta& c = FormCitta::get();
        QVERIFY(c.Timer1.isEnabled());
        QCOMPARE(c.Timer1.interval(), 300);
        const QRect uscitaPiccola(424, 304, 54, 54), uscitaGrande(422, 302, 58, 58);
        const QRect paccoPiccolo(16, 304, 54, 54), paccoGrande(14, 302, 58, 58);
        c.Timer1.tick();
        QCOMPARE(c.cmdExit.geometry(), uscitaPiccola);
        QCOMPARE(c.CmdSorpresa.geometry(), paccoGrande);
        c.Timer1.tick();
        QCOMPARE(c.cmdExit.geometry(), uscitaGrande);
        QCOMPARE(c.CmdSorpresa.geometry(), paccoPiccolo);
        c.Timer1.tick();
        QCOMPARE(c.cmdExit.geometry(), uscitaPiccola);
        QCOMPARE(uscitaGrande.center(), uscitaPiccola.center());
        QCOMPARE(paccoGrande.center(), paccoPiccolo.center());
    }

    // A photo that cannot be shown: the player is told, the card closes as
    // its exit would, and the board waits for a roll as before.
    void failedPhotoLeavesTheBoardPlayable_data()
    {
        QTest::addColumn<bool>("mancante");
        QTest::addColumn<int>("numero");
        QTest::newRow("not a picture") << false << cLoadResPicture::ErrInvalidPicture;
        QTest::newRow("missing resource") << true << cLoadResPicture::ErrResourceNotFound;
    }
    void failedPhotoLeavesTheBoardPlayable()
    {
        QFETCH(bool, mancante);
        QFETCH(int, numero);
        FormQuabel& t = tabelloneInAttesa(0);
        ui::replaceResData(405, QStringLiteral("CUSTOM"),
                           mancante ? std::nullopt : std::optional<QByteArray>("\xFF\xD8 not a photo"));
        Sorpresa = SorpresaInAttesa;
        QStringList rapporti;
        bool cicloAnnidato = false;
        ui::setErrorReport([&](const QString& testo) {
            rapporti << testo;
            // Would the card's show start a modal run, this would run in it.
            QTimer::singleShot(0, [&] { cicloAnnidato = true; });
        });

        t.cmdcitta_Click(5);

        QVERIFY(!cicloAnnidato);
        QCOMPARE(rapporti.size(), 1);
        QVERIFY2(rapporti[0].contains(QStringLiteral("errore %1").arg(numero)), qPrintable(rapporti[0]));
        QVERIFY(!FormCitta::loaded());
        QCOMPARE(GiocatoreDiTurno, 1);
        QVERIFY(!RitornoDaCitta);
        QVERIFY(!SaltaAttivazione);
        // A surprise nobody could see is still there.
        QCOMPARE(Sorpresa, int(SorpresaInAttesa));
        QVERIFY(t.cmdExit.isVisible());
        QVERIFY(t.cmdRitratto[1].isVisible());
        QVERIFY(!t.TurnoInCorso);
        QCoreApplication::processEvents();

        // The game goes on: another square's card opens and closes as usual.
        bool vista = false;
        quandoAperta<FormCitta>([&](FormCitta& c) {
            vista = true;
            QVERIFY(c.erroreFoto().isEmpty());
            QTest::mouseClick(&c.cmdExit, Qt::LeftButton);
        });
        t.cmdcitta_Click(6);
        QVERIFY(vista);
        QVERIFY(!RitornoDaCitta);
        QVERIFY(!mossaPartita());
    }

    // --- The bonus's rules ---------------------------------------------------------

    void bonusSums_data()
    {
        QTest::addColumn<int>("banconota");
        QTest::addColumn<QList<int>>("monete");
        QTest::addColumn<int>("centesimi");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("smallest") << 205 << QList<int>{213, 213, 213, 213} << 504 << "Vinci un premio di 5,04 €.";
        QTest::newRow("largest") << 204 << QList<int>{206, 206, 206, 206} << 1800 << "Vinci un premio di 18,00 €.";
        QTest::newRow("no drift") << 205 << QList<int>{209, 210, 211, 212} << 537 << "Vinci un premio di 5,37 €.";
        QTest::newRow("fifty cents") << 204 << QList<int>{207, 208, 213, 213} << 1152 << "Vinci un premio di 11,52 €.";
        QTest::newRow("twelve fifty") << 205 << QList<int>{206, 206, 207, 208} << 1050 << "Vinci un premio di 10,50 €.";
    }
    void bonusSums()
    {
        QFETCH(int, banconota);
        QFETCH(QList<int>, monete);
        QFETCH(int, centesimi);
        const Money p = PremioBonus::premio(banconota, {monete[0], monete[1], monete[2], monete[3]});
        QCOMPARE(p, Money::fromCents(centesimi));
        QTEST(PremioBonus::messaggio(p), "messaggio");
    }

    void bonusDraws_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("banconota");
        QTest::addColumn<int>("moneta");
        QTest::newRow("0") << 0.0 << 204 << 206;
        QTest::newRow("just under a half") << 0.4999 << 204 << 209;
        QTest::newRow("a half") << 0.5 << 205 << 210;
        QTest::newRow("3/8") << 0.375 << 204 << 209;
        QTest::newRow("just under 1") << 0.99999 << 205 << 213;
    }
    void bonusDraws()
    {
        QFETCH(double, u);
        QTEST(PremioBonus::banconota(u), "banconota");
        QTEST(PremioBonus::moneta(u), "moneta");
    }

    void bonusStar()
    {
        const QPolygon s = PremioBonus::stella();
        QCOMPARE(s.size(), 41);
        QCOMPARE(s.first(), s.last());
        QCOMPARE(s.boundingRect(), QRect(0, 0, 637, 319));
        for (int k = 0; k <= 40; ++k) {
            QCOMPARE(s[40 - k], QPoint(636 - s[k].x(), s[k].y()));
            QCOMPARE(s[k <= 20 ? 20 - k : 60 - k], QPoint(s[k].x(), 318 - s[k].y()));
        }
    }

    // --- The bonus window ------------------------------------------------------------

    void bonusWindow()
    {
        FormQuabel& t = tabelloneInAttesa(1);
        t.cmdExit.hide();
        // 5 € note; coins of 0.20, 0.10, 0.05 and 0.02.
        supporto::usaCopione(std::deque<double>{0.75, 3.5 / 8, 4.5 / 8, 5.5 / 8, 6.5 / 8});
        FormBonus& b = FormBonus::get();

        QCOMPARE(Premio, Money::fromCents(537));
        QCOMPARE(Messaggio, QStringLiteral("Vinci un premio di 5,37 €."));
        QCOMPARE(b.LblMessaggio.caption(), Messaggio);
        QCOMPARE(b.LblMessaggio.left() + b.LblMessaggio.width(), 426);
        QCOMPARE(b.Label1.left() + b.Label1.width(), 426);
        QCOMPARE(suoni->nomi(), QStringList{"106"});
        QCOMPARE(b.cmdRisposta.picture(), ui::loadResBitmap(125));
        const int monete[] = {209, 210, 211, 212};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(b.PicBanconota[i].picture(), ui::loadResBitmap(monete[i]).convertToFormat(QImage::Format_RGB32));
            QCOMPARE(b.PicBanconota[i].size(), QSize(100, 100));
        }
        // The note, 131 x 67, in its box with a one-pixel border.
        QCOMPARE(b.PicBanconota[4].size(), QSize(133, 69));
        QCOMPARE(b.PicBanconota[4].pos(), QPoint(232, 136));

        // The star: inside takes the mouse, the corners and the lower 82 rows do not.
        const QRegion forma = b.mask();
        QVERIFY(forma.contains(QPoint(318, 159)));
        QVERIFY(forma.contains(QPoint(5, 159)));
        QVERIFY(!forma.contains(QPoint(3, 3)));
        QVERIFY(!forma.contains(QPoint(636, 396)));
        QCOMPARE(forma.intersected(QRect(0, 319, 640, 81)), QRegion());
        // Blue above, the player's green band below, a red rim at the edge.
        const QImage tela = b.canvas();
        QCOMPARE(ui::fromQColor(tela.pixelColor(318, 100)), ui::Colour(0xFF0000));
        QCOMPARE(ui::fromQColor(tela.pixelColor(318, 300)), ui::Colour(65280));
        QCOMPARE(ui::fromQColor(tela.pixelColor(318, 3)), ui::Colour(0x0000FF));
        QCOMPARE(ui::fromQColor(tela.pixelColor(3, 159)), ui::Colour(0x0000FF));
        // The rim and the band are solid, hard-edged: three colours and no
        // blend between them anywhere on the star.
        QSet<QRgb> colori;
        for (int y = 0; y < tela.height(); ++y)
            for (int x = 0; x < tela.width(); ++x)
                if (forma.contains(QPoint(x, y)))
                    colori.insert(tela.pixel(x, y) | 0xFF000000u);
        QCOMPARE(colori, (QSet<QRgb>{ui::toQColor(0xFF0000).rgb(), ui::toQColor(65280).rgb(),
                                     ui::toQColor(0x0000FF).rgb()}));

        // The portrait pulses around its centre, growing first.
        QVERIFY(b.Timer1.isEnabled());
        b.Timer1.tick();
        QCOMPARE(b.cmdRisposta.geometry(), QRect(438, 214, 58, 58));
        b.Timer1.tick();
        QCOMPARE(b.cmdRisposta.geometry(), QRect(440, 216, 54, 54));

        // Closing: one activation of the board, which only clears the flag;
        // the exit button the map test left hidden comes back.
        quandoAperta<FormBonus>([](FormBonus& f) { QTest::mouseClick(&f.cmdRisposta, Qt::LeftButton); });
        MostraModale(FormBonus::get());
        QVERIFY(!FormBonus::loaded());
        QVERIFY(!SaltaAttivazione);
        QVERIFY(!mossaPartita());
        QVERIFY(t.cmdExit.isVisible());
        QCOMPARE(Premio, Money::fromCents(537));
        QCOMPARE(suoni->quante(QStringLiteral("106")), 1);
    }

    // --- The card-turn's rules ---------------------------------------------------------

    void cardTurnColumns_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("colonna");
        const int colonne[] = {370, 341, 312, 282, 252, 223, 194, 164};
        for (int i = 0; i < 8; ++i)
            QTest::addRow("%d", i) << i << 59 * (i + 1) << colonne[i];
    }
    void cardTurnColumns()
    {
        QFETCH(int, i);
        QTEST(RotazioneCarta::larghezza(i), "larghezza");
        QTEST(RotazioneCarta::colonna(i), "colonna");
        QTEST(RotazioneCarta::colonna(800, 59 * (i + 1)), "colonna");
    }

    // The first and last frame of every run of the animation.
    void cardTurnFrames_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<RotazioneCarta::Faccia>("faccia");
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("ripristina");
        using F = RotazioneCarta::Faccia;
        struct Tratto {
            int primo, ultimo;
            F faccia;
            int da, a;
            bool ripristina;
        };
        const Tratto tratti[] = {
            {1, 8, F::Retro, 0, 7, false},    {9, 15, F::Retro, 6, 0, true},
            {16, 22, F::Avanti, 1, 7, false}, {23, 29, F::Avanti, 6, 0, true},
            {30, 37, F::Retro, 0, 7, false},  {38, 44, F::Retro, 6, 0, true},
            {45, 51, F::Avanti, 1, 7, false}, {52, 58, F::Avanti, 6, 0, true},
            {59, 66, F::Retro, 0, 7, false},  {67, 73, F::Retro, 6, 0, true},
            {74, 80, F::Avanti, 1, 7, false}, {81, 87, F::Avanti, 6, 0, true},
            {88, 94, F::Retro, 1, 7, false},  {95, 101, F::Retro, 6, 0, true},
            {102, 107, F::Retro, 1, 6, false},
        };
        for (const Tratto& t : tratti) {
            QTest::addRow("frame %d", t.primo) << t.primo << t.faccia << t.da << t.ripristina;
            QTest::addRow("frame %d", t.ultimo) << t.ultimo << t.faccia << t.a << t.ripristina;
        }
    }
    void cardTurnFrames()
    {
        QFETCH(int, numero);
        const std::vector<RotazioneCarta::Fotogramma> f = RotazioneCarta::fotogrammi();
        QCOMPARE(int(f.size()), 107);
        QTEST(f[std::size_t(numero - 1)].faccia, "faccia");
        QTEST(f[std::size_t(numero - 1)].indice, "indice");
        QTEST(f[std::size_t(numero - 1)].ripristina, "ripristina");
    }

    void cardTurnRestoresOnlyWhenShrinking()
    {
        const std::vector<RotazioneCarta::Fotogramma> f = RotazioneCarta::fotogrammi();
        int ripristini = 0;
        for (std::size_t k = 0; k < f.size(); ++k) {
            QVERIFY(f[k].indice >= 0 && f[k].indice <= 7);
            // One step at a time; the edge-on picture repeats only to change face.
            if (k > 0 && f[k].indice == f[k - 1].indice)
                QVERIFY(f[k].indice == 0 && f[k].faccia != f[k - 1].faccia);
            else if (k > 0)
                QCOMPARE(std::abs(f[k].indice - f[k - 1].indice), 1);
            QCOMPARE(f[k].ripristina, k > 0 && f[k].indice < f[k - 1].indice);
            ripristini += f[k].ripristina ? 1 : 0;
        }
        QCOMPARE(ripristini, 49);
    }

    // --- The card-turn window ---------------------------------------------------------

    // Every frame on the screen as the table gives it, one 0.01 s pause
    // each, and the window gone inside its own activation.
    void cardTurnPlaysOverTheBoard()
    {
        FormQuabel& t = tabelloneInAttesa(1);
        t.cmdExit.show();
        ui::setClock(std::make_unique<OrologioASalti>());
        ui::setPauseScale(1);
        OrologioASalti::letture = 0;

        const std::vector<RotazioneCarta::Fotogramma> attesi = RotazioneCarta::fotogrammi();
        const int riga = RotazioneCarta::AltoCarta + RotazioneCarta::AltezzaCarta / 2;
        int pause = 0;
        QStringList errori;
        OrologioASalti::allaPausa = [&] {
            if (!FormRotazioneCarta::loaded() || pause >= int(attesi.size())) {
                errori << QStringLiteral("pause %1 outside the frames").arg(pause + 1);
                ++pause;
                return;
            }
            FormRotazioneCarta& w = FormRotazioneCarta::get();
            const RotazioneCarta::Fotogramma& f = attesi[std::size_t(pause)];
            const ui::PictureBox& faccia = f.faccia == RotazioneCarta::Faccia::Retro ? w.Retro[f.indice] : w.Avanti[f.indice];
            const int x0 = RotazioneCarta::colonna(f.indice);
            const int larga = RotazioneCarta::larghezza(f.indice);
            const QRect sfondo = RotazioneCarta::rettangoloSfondo();
            // Across the card's middle row: the face where the card is, the
            // saved board everywhere else in the card's rectangle.
            for (int x = sfondo.left(); x <= sfondo.right(); ++x) {
                const QRgb visto = w.canvas().pixel(x, riga) & 0xFFFFFF;
                const QRgb atteso = (x >= x0 && x < x0 + larga)
                    ? faccia.canvas().pixel(x - x0, riga - RotazioneCarta::AltoCarta) & 0xFFFFFF
                    : w.PicBGround.canvas().pixel(x - sfondo.left(), riga - sfondo.top()) & 0xFFFFFF;
                if (visto != atteso) {
                    errori << QStringLiteral("frame %1: pixel %2 differs").arg(pause + 1).arg(x);
                    break;
                }
            }
            ++pause;
        };
        bool cicloAnnidato = false;
        QTimer::singleShot(0, [&] { cicloAnnidato = true; });

        MostraModale(FormRotazioneCarta::get());

        QVERIFY2(errori.isEmpty(), qPrintable(errori.join(QLatin1Char('\n'))));
        QCOMPARE(pause, 107);
        // Closed inside its own activation: no modal run was entered.
        QVERIFY(!cicloAnnidato);
        QVERIFY(!FormRotazioneCarta::loaded());
        QCOMPARE(suoni->nomi(), QStringList{"103"});
        // The board's one activation cleared the flag and started nothing;
        // its exit button stays hidden for the quiz to bring back.
        QVERIFY(!SaltaAttivazione);
        QVERIFY(!mossaPartita());
        QVERIFY(!t.cmdExit.isVisible());
        QCoreApplication::processEvents();
        QVERIFY(cicloAnnidato);
    }

    // The snapshot under the card is the board without its exit button.
    void cardTurnSnapshotIsTheBoard()
    {
        FormQuabel& t = tabelloneInAttesa(1);
        t.cmdExit.show();
        QImage salvato;
        ui::setClock(std::make_unique<OrologioASalti>());
        ui::setPauseScale(1);
        OrologioASalti::letture = 0;
        OrologioASalti::allaPausa = [&] {
            if (salvato.isNull() && FormRotazioneCarta::loaded())
                salvato = FormRotazioneCarta::get().PicBGround.canvas().copy();
        };
        MostraModale(FormRotazioneCarta::get());
        const QImage tabellone = t.grab(RotazioneCarta::rettangoloSfondo()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(salvato.size(), QSize(472, 510));
        QCOMPARE(salvato.convertToFormat(QImage::Format_RGB32), tabellone);
    }
};

QTEST_MAIN(TestCittaBonusCarta)
#include "test_citta_bonus_carta.moc"
