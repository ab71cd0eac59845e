// The registration screen: the name cut, colours and portraits the players
// pick, the quiet first 18 seconds, the credits strip, the gallery pop, and
// the start, help and exit buttons.
#include "board/FormInfo.h"
#include "board/FormMessaggi.h"
#include "board/FormQuabel.h"
#include "board/Nomi.h"
#include "board/Splash.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Audio.h"
#include "ui/Program.h"
#include "ui/Resources.h"
#include "ui/Services.h"

#include "Supporto.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {

// Records each sound the screen plays. init replaces it before every test, and nomi() gives the
// sound names in the order they played.
supporto::Registratore* registratore = nullptr;

// Hands out the queued numbers, then 0.
supporto::Copione* caso = nullptr;

// The screen as the players first see it, with its timers left to the test.
Splash& schermata()
{
    // The load tests queue their random numbers before calling this, because the portraits are
    // drawn from caso as the screen comes up.
    Splash& s = Splash::get();
    // With Timer1 and Timer2 stopped, the credits strip and the gallery pop stay still, so a test
    // moves them only by calling tick() itself.
    s.Timer1.stop();
    s.Timer2.stop();
    // Drops the sounds played while the screen came up, so each test sees only the sounds that its
    // own clicks cause.
    registratore->calls.clear();
    return s;
}

QImage comeRitratto(int id)
{
    // Converts the resource to RGB32 so that it is compared with picture() in one pixel format.
    return ui::loadResBitmap(id).convertToFormat(QImage::Format_RGB32);
}

QList<QWidget*> comandiPrincipali(Splash& s)
{
    // These seven widgets are hidden and brought back by help and exit. Together with ombre() they
    // make the 11 widgets checked while each dialog is open.
    return {&s.cmdExit, &s.CmdHelp, &s.CmdOK, &s.FrmPrimo, &s.FrmSecondo, &s.FrmGalleria1, &s.frmGalleria2};
}

QList<QWidget*> ombre(Splash& s)
{
    // These are the four shadow widgets. They stay hidden after the return from help, but
    // answering No to exit shows them again.
    return {&s.Frame1, &s.Frame3, &s.PicGalleria1, &s.PicGalleria2};
}

} // namespace

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test starts with a fresh sound recorder, a stopped fake clock and a new script of
        // random numbers.
        registratore = supporto::ripartenza();
        supporto::orologioFermo();
        // When nothing is queued, every draw returns 0.0. That gives the first portrait of each
        // player's gallery, 124 and 130.
        caso = supporto::usaCopione(supporto::Copione::Riserva{0.0});
    }
    // Resets the ui layer after every test, before the next init runs.
    void cleanup() { ui::resetForTests(); }

    void nameIsCutAfterTwelveCharacters_data()
    {
        // tagliaNome counts user-perceived characters, not UTF-16 units. Names of up to 12
        // characters are kept as typed; a longer name becomes its first 12 characters plus "...".
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("salvato");
        QTest::newRow("empty stays empty") << QString() << QString();
        QTest::newRow("short") << "Primo" << "Primo";
        // Blanks are neither trimmed nor dropped. They count as characters, so "Massimiliano " has
        // 13 characters and is cut.
        QTest::newRow("blanks kept") << "  Anna  " << "  Anna  ";
        QTest::newRow("exactly 12") << "Massimiliano" << "Massimiliano";
        QTest::newRow("13 letters") << "Gianfrancesco" << "Gianfrancesc...";
        QTest::newRow("12 plus blank") << "Massimiliano " << "Massimiliano...";
        QTest::newRow("precomposed accents") << "Ærøskøbing-Åse" << "Ærøskøbing-Å...";
        // A plus a combining ring counts as one character. The cut falls after the pair, so the
        // accent is never split from its letter.
        QTest::newRow("combining ring not split")
            << QStringLiteral("\u00C6r\u00F8sk\u00F8bing-A\u030Ase") << QStringLiteral("\u00C6r\u00F8sk\u00F8bing-A\u030A...");
        // Each e plus combining diaeresis counts once. That makes 3 + 1 + 3 + 1 + 3 = 11
        // characters, under the limit, so nothing is cut.
        QTest::newRow("combining accents count once, 11 kept")
            << QStringLiteral("Zoe\u0308 Zoe\u0308 Zoe\u0308") << QStringLiteral("Zoe\u0308 Zoe\u0308 Zoe\u0308");
        QTest::newRow("Zoë") << "Zoë" << "Zoë";
        QTest::newRow("Greek") << "Ελευθερία Παπαδοπούλου" << "Ελευθερία Πα...";
        QTest::newRow("12 emoji kept whole") << "🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊" << "🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊";
        QTest::newRow("13 emoji") << "🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊" << "🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊🦊...";
        // Each flag is two regional-indicator code points but one character. So 13 flags become 12
        // flags plus "...".
        QTest::newRow("flags are one character each")
            << "🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹" << "🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹🇮🇹...";
        // Man, woman and girl joined by zero-width joiners count as one character. "Famiglia "
        // (9), the family (1), the blank (1) and "R" (1) are the 12 characters kept.
        QTest::newRow("joined emoji is one character")
            << QStringLiteral("Famiglia \U0001F468\u200D\U0001F469\u200D\U0001F467 Rossi")
            << QStringLiteral("Famiglia \U0001F468\u200D\U0001F469\u200D\U0001F467 R...");
    }
    void nameIsCutAfterTwelveCharacters()
    {
        QFETCH(QString, scritto);
        QFETCH(QString, salvato);
        QCOMPARE(nomi::tagliaNome(scritto), salvato);
    }

    void loadGivesDefaultsAndRandomPortraits_data()
    {
        QTest::addColumn<double>("caso1");
        QTest::addColumn<double>("caso2");
        QTest::addColumn<int>("ritratto1");
        QTest::addColumn<int>("ritratto2");
        // Each draw r picks portrait base + floor(r * 6), with bases 124 and 130. For example, 0.5
        // gives 124 + 3 = 127, 0.17 gives 130 + 1 = 131, and 0.9999 gives the last portrait, 129
        // or 135.
        QTest::newRow("lowest") << 0.0 << 0.0 << 124 << 130;
        QTest::newRow("highest") << 0.9999 << 0.9999 << 129 << 135;
        QTest::newRow("middle") << 0.5 << 0.17 << 127 << 131;
    }
    void loadGivesDefaultsAndRandomPortraits()
    {
        QFETCH(double, caso1);
        QFETCH(double, caso2);
        QFETCH(int, ritratto1);
        QFETCH(int, ritratto2);
        caso->valori = {caso1, caso2};
        Splash& s = schermata();
        QCOMPARE(mod_Quabel::Ritratto[1], ritratto1);
        QCOMPARE(mod_Quabel::Ritratto[2], ritratto2);
        QCOMPARE(s.cmdRitrattoP.picture(), comeRitratto(ritratto1));
        QCOMPARE(s.cmdRitrattoS.picture(), comeRitratto(ritratto2));
        // The default colours are the decimal texts of each player's first swatch, as the swatch
        // test shows.
        QCOMPARE(mod_Quabel::Colore[1], QStringLiteral("65280"));
        QCOMPARE(mod_Quabel::Colore[2], QStringLiteral("65535"));
        QCOMPARE(s.TxtPrimo.text(), QStringLiteral("Primo"));
        QCOMPARE(s.TxtSecondo.text(), QStringLiteral("Secondo"));
        // Once loaded, the screen is shown and player 1's name box holds its default text fully
        // selected, so typing replaces it.
        QVERIFY(s.isShown());
        QCOMPARE(s.TxtPrimo.selectedText(), QStringLiteral("Primo"));
    }

    void swatchStoresItsColourAsDecimalText_data()
    {
        QTest::addColumn<int>("giocatore");
        QTest::addColumn<int>("tassello");
        QTest::addColumn<QString>("colore");
        // Each player has five swatches holding different colours; only magenta appears in both
        // sets. The chosen colour is saved as the decimal text given here.
        QTest::newRow("1: green") << 1 << 0 << "65280";
        QTest::newRow("1: magenta") << 1 << 1 << "16711935";
        QTest::newRow("1: brown-orange") << 1 << 2 << "16576";
        QTest::newRow("1: white") << 1 << 3 << "16777215";
        QTest::newRow("1: olive") << 1 << 4 << "49344";
        QTest::newRow("2: yellow") << 2 << 0 << "65535";
        QTest::newRow("2: cyan") << 2 << 1 << "16776960";
        QTest::newRow("2: orange") << 2 << 2 << "33023";
        QTest::newRow("2: dark green") << 2 << 3 << "49152";
        QTest::newRow("2: magenta, as player 1's") << 2 << 4 << "16711935";
    }
    void swatchStoresItsColourAsDecimalText()
    {
        QFETCH(int, giocatore);
        QFETCH(int, tassello);
        QFETCH(QString, colore);
        Splash& s = schermata();
        // Start from the other end, so the click always changes something.
        const int altro = giocatore == 1 ? 2 : 1;
        auto& tasselli = giocatore == 1 ? s.OptColorePrimo : s.OptColoreSecondo;
        // Clicks swatch 4 first, or swatch 3 when the target is 4. The target click then always
        // moves away from a different swatch and must write Colore anew.
        QTest::mouseClick(&tasselli[tassello == 4 ? 3 : 4], Qt::LeftButton);
        QTest::mouseClick(&tasselli[tassello], Qt::LeftButton);
        QCOMPARE(mod_Quabel::Colore[giocatore], colore);
        // The other player's colour stays at its default, so a click only changes its own player.
        QCOMPARE(mod_Quabel::Colore[altro], altro == 1 ? QStringLiteral("65280") : QStringLiteral("65535"));
        // colourFromText turns the stored text back into a colour. That colour must paint the
        // player's frame, gallery frame and portrait button.
        const ui::Colour c = ui::colourFromText(colore);
        if (giocatore == 1) {
            QCOMPARE(s.FrmPrimo.backColor(), c);
            QCOMPARE(s.FrmGalleria1.backColor(), c);
            QCOMPARE(s.cmdRitrattoP.backColor(), c);
        } else {
            QCOMPARE(s.FrmSecondo.backColor(), c);
            QCOMPARE(s.frmGalleria2.backColor(), c);
            QCOMPARE(s.cmdRitrattoS.backColor(), c);
        }
    }

    void galleryPortraitBecomesThePlayersPortrait_data()
    {
        QTest::addColumn<int>("giocatore");
        QTest::addColumn<int>("foto");
        QTest::addColumn<int>("ritratto");
        for (int i = 0; i < 6; ++i) {
            // Photo i of player 1's gallery is portrait 124 + i, and of player 2's gallery is 130
            // + i. These are the same ranges the random load draws from.
            QTest::addRow("player 1, photo %d", i) << 1 << i << 124 + i;
            QTest::addRow("player 2, photo %d", i) << 2 << i << 130 + i;
        }
    }
    void galleryPortraitBecomesThePlayersPortrait()
    {
        QFETCH(int, giocatore);
        QFETCH(int, foto);
        QFETCH(int, ritratto);
        // The random portraits at load are the other end of the gallery.
        caso->valori = {foto == 5 ? 0.0 : 0.9999, foto == 5 ? 0.0 : 0.9999};
        Splash& s = schermata();
        auto& galleria = giocatore == 1 ? s.picRitrattoPrimo : s.picRitrattoSecondo;
        // The click must set Ritratto and the portrait button, and the photo itself must keep
        // showing the same picture.
        QTest::mouseClick(&galleria[foto], Qt::LeftButton);
        QCOMPARE(mod_Quabel::Ritratto[giocatore], ritratto);
        QCOMPARE((giocatore == 1 ? s.cmdRitrattoP : s.cmdRitrattoS).picture(), comeRitratto(ritratto));
        QCOMPARE(galleria[foto].picture(), comeRitratto(ritratto));
    }

    void clickSoundsWaitForTheAnthem_data()
    {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<int>("dopoMs");
        QTest::addColumn<QStringList>("attesi");
        // Covers both players' swatches and gallery photos. Clicks before 18 s on the fake clock
        // are silent; from exactly 18000 ms on they play sound "102".
        for (const QString c : {"swatch 1", "swatch 2", "portrait 1", "portrait 2"}) {
            QTest::addRow("%s at once", qPrintable(c)) << c << 0 << QStringList();
            QTest::addRow("%s at 17.999 s", qPrintable(c)) << c << 17999 << QStringList();
            QTest::addRow("%s at 18 s", qPrintable(c)) << c << 18000 << QStringList{"102"};
            QTest::addRow("%s at 60 s", qPrintable(c)) << c << 60000 << QStringList{"102"};
        }
    }
    void clickSoundsWaitForTheAnthem()
    {
        QFETCH(QString, controllo);
        QFETCH(int, dopoMs);
        QFETCH(QStringList, attesi);
        Splash& s = schermata();
        // Advances the fake clock. At 18000 ms or later the guard has already ended before the
        // click.
        supporto::passano(std::chrono::milliseconds(dopoMs));
        QWidget* w = controllo == "swatch 1"     ? static_cast<QWidget*>(&s.OptColorePrimo[2])
                     : controllo == "swatch 2"   ? static_cast<QWidget*>(&s.OptColoreSecondo[2])
                     : controllo == "portrait 1" ? static_cast<QWidget*>(&s.picRitrattoPrimo[3])
                                                 : static_cast<QWidget*>(&s.picRitrattoSecondo[3]);
        QTest::mouseClick(w, Qt::LeftButton);
        QCOMPARE(registratore->nomi(), attesi);
        // TimInno stays enabled only while less than 18 s have passed, so the silence and the
        // timer end together.
        QCOMPARE(s.TimInno.isEnabled(), dopoMs < 18000);
    }

    void anthemTimerTickEndsTheGuard()
    {
        Splash& s = schermata();
        // Ticking TimInno by hand ends the guard at once, with no time passed. The timer disables
        // itself and the next click plays its sound.
        s.TimInno.tick();
        QVERIFY(!s.TimInno.isEnabled());
        QTest::mouseClick(&s.OptColorePrimo[1], Qt::LeftButton);
        QCOMPARE(registratore->nomi(), QStringList{"102"});
    }

    void creditsStripRisesThenSettles_data()
    {
        QTest::addColumn<int>("passi");
        QTest::addColumn<int>("alto");
        QTest::addColumn<bool>("sale");
        // The strip starts at y 456 and rises one pixel per tick. One tick gives 455, 455 ticks
        // give 1, and tick 456 reaches 0 and stops the rise.
        QTest::newRow("first tick") << 1 << 455 << true;
        QTest::newRow("one pixel to go") << 455 << 1 << true;
        QTest::newRow("at the top") << 456 << 0 << false;
    }
    void creditsStripRisesThenSettles()
    {
        QFETCH(int, passi);
        QFETCH(int, alto);
        QFETCH(bool, sale);
        // Works on the screen as loaded and ticks Timer1 by hand; the sound recorder plays no part
        // here.
        Splash& s = Splash::get();
        const QImage bandiera = s.picTitoli.picture();
        for (int i = 0; i < passi; ++i)
            s.Timer1.tick();
        QCOMPARE(s.picTitoli.y(), alto);
        QCOMPARE(s.picTitoli.x(), 32);
        QCOMPARE(s.Timer1.isEnabled(), sale);
        // While the strip rises, a shadow trails it 4 px to the right and 8 px down. At the top
        // the shadow hides and Timer1 stops.
        QCOMPARE(s.picTitoliOmbra.isVisibleTo(&s), sale);
        if (sale) {
            QCOMPARE(s.picTitoliOmbra.y(), alto + 8);
            QCOMPARE(s.picTitoliOmbra.x(), 36);
            // The picture changes only at the top, to resource 103. Until then it stays the one
            // shown at load.
            QCOMPARE(s.picTitoli.picture(), bandiera);
        } else {
            QCOMPARE(s.picTitoli.picture(), ui::loadResBitmap(103).convertToFormat(QImage::Format_RGB32));
        }
    }

    void galleryPopsOnePortraitPerPlayer_data()
    {
        QTest::addColumn<double>("caso1");
        QTest::addColumn<double>("caso2");
        QTest::addColumn<int>("grande1");
        QTest::addColumn<int>("grande2");
        // Each tick pops photo floor(r * 6) for each player. For example, 0.5 and 0.6 both give 3,
        // and 0.9999 gives 5.
        QTest::newRow("first and last") << 0.0 << 0.9999 << 0 << 5;
        QTest::newRow("last and first") << 0.9999 << 0.0 << 5 << 0;
        QTest::newRow("lower row") << 0.5 << 0.6 << 3 << 3;
    }
    void galleryPopsOnePortraitPerPlayer()
    {
        QFETCH(double, caso1);
        QFETCH(double, caso2);
        QFETCH(int, grande1);
        QFETCH(int, grande2);
        const QList<QPoint> posti{{8, 24}, {64, 24}, {120, 24}, {8, 80}, {64, 80}, {120, 80}};
        Splash& s = schermata();
        // An earlier pop, which the tick must undo.
        caso->valori = {0.34, 0.84};
        s.Timer2.tick();
        caso->valori = {caso1, caso2};
        s.Timer2.tick();
        for (int i = 0; i < 6; ++i) {
            // A popped photo grows from 54 to 58 px and moves 2 px up and left, so it stays
            // centred on its place in the 3-by-2 grid. Every other photo keeps its place and size.
            const QRect atteso1 = i == grande1 ? QRect(posti[i] - QPoint(2, 2), QSize(58, 58)) : QRect(posti[i], QSize(54, 54));
            const QRect atteso2 = i == grande2 ? QRect(posti[i] - QPoint(2, 2), QSize(58, 58)) : QRect(posti[i], QSize(54, 54));
            QCOMPARE(s.picRitrattoPrimo[i].geometry(), atteso1);
            QCOMPARE(s.picRitrattoSecondo[i].geometry(), atteso2);
        }
    }

    void startStoresNamesAndOpensTheBoard_data()
    {
        QTest::addColumn<bool>("scrivono");
        QTest::addColumn<QString>("scritto1");
        QTest::addColumn<QString>("scritto2");
        QTest::addColumn<QString>("nome1");
        QTest::addColumn<QString>("nome2");
        QTest::addColumn<int>("dopoMs");
        QTest::addColumn<bool>("suona");
        // When nothing is typed, the defaults "Primo" and "Secondo" are stored. Boxes that were
        // emptied store empty names.
        QTest::newRow("nothing typed, during the anthem")
            << false << QString() << QString() << "Primo" << "Secondo" << 3000 << false;
        QTest::newRow("typed names, after the anthem") << true << "Giulia" << "Zoë" << "Giulia" << "Zoë" << 18000 << true;
        // Names pass through the same cut as tagliaNome before they are stored.
        QTest::newRow("long names cut") << true << "Massimiliano Rossi" << "Ελευθερία Παπαδοπούλου"
                                        << "Massimiliano..." << "Ελευθερία Πα..." << 20000 << true;
        QTest::newRow("emptied names stay empty") << true << QString() << QString() << QString() << QString() << 1000
                                                  << false;
    }
    void startStoresNamesAndOpensTheBoard()
    {
        QFETCH(bool, scrivono);
        QFETCH(QString, scritto1);
        QFETCH(QString, scritto2);
        QFETCH(QString, nome1);
        QFETCH(QString, nome2);
        QFETCH(int, dopoMs);
        QFETCH(bool, suona);
        Splash& s = schermata();
        if (scrivono) {
            s.TxtPrimo.setText(scritto1);
            s.TxtSecondo.setText(scritto2);
        }
        // The start sound "117" plays only once 18 s have passed, like the click sounds do.
        supporto::passano(std::chrono::milliseconds(dopoMs));
        QTest::mouseClick(&s.CmdOK, Qt::LeftButton);
        QCOMPARE(mod_Quabel::Nome[1], nome1);
        QCOMPARE(mod_Quabel::Nome[2], nome2);
        // The start sound comes before anything the board plays.
        QCOMPARE(!registratore->nomi().isEmpty() && registratore->nomi().first() == "117", suona);
        QVERIFY(FormQuabel::loaded());
        // Start shows the board and unloads this screen, so Splash::loaded() turns false.
        QVERIFY(FormQuabel::get().isShown());
        QVERIFY(!Splash::loaded());
    }

    void helpHidesTheScreenAndComesBackWithoutShadows_data()
    {
        QTest::addColumn<int>("dopoMs");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("during the anthem") << 5000 << QStringList();
        QTest::newRow("after the anthem") << 18000 << QStringList{"117", "119"};
    }
    void helpHidesTheScreenAndComesBackWithoutShadows()
    {
        QFETCH(int, dopoMs);
        QFETCH(QStringList, attesi);
        Splash& s = schermata();
        supporto::passano(std::chrono::milliseconds(dopoMs));
        QList<bool> visibiliDurante;
        bool daSplashDurante = false;
        // The help window is still open inside the CmdHelp click, so this zero-delay timer fires
        // while help is up. It records what is visible at that moment and then closes help with
        // its answer button.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : comandiPrincipali(s) + ombre(s))
                visibiliDurante << w->isVisibleTo(&s);
            daSplashDurante = mod_Quabel::DaSplash;
            QTest::mouseClick(&FormInfo::get().cmdRisposta, Qt::LeftButton);
        });
        QTest::mouseClick(&s.CmdHelp, Qt::LeftButton);
        // While help is up, all 11 widgets are hidden, and DaSplash is set to mark that help was
        // opened from this screen.
        QCOMPARE(visibiliDurante, QList<bool>(11, false));
        QVERIFY(daSplashDurante);
        // After help closes, FormInfo is unloaded and DaSplash is cleared. Only the seven commands
        // come back; the shadows stay hidden.
        QVERIFY(!FormInfo::loaded());
        QVERIFY(!mod_Quabel::DaSplash);
        for (QWidget* w : comandiPrincipali(s))
            QVERIFY(w->isVisibleTo(&s));
        for (QWidget* w : ombre(s))
            QVERIFY(!w->isVisibleTo(&s));
        // After 18 s, the help visit plays "117" and then "119". During the anthem it is silent.
        QCOMPARE(registratore->nomi(), attesi);
        QVERIFY(s.isShown());
    }

    void exitAnsweredNoRestoresTheWholeScreenAndEndsTheGuard()
    {
        Splash& s = schermata();
        // Two seconds into the run, the anthem guard is still on when exit is clicked.
        supporto::passano(2s);
        QString domanda;
        bool daSplashDurante = false;
        QList<bool> visibiliDurante;
        QTimer::singleShot(0, [&] {
            domanda = FormMessaggi::get().LblMessaggio.caption();
            daSplashDurante = mod_Quabel::DaSplash;
            for (QWidget* w : comandiPrincipali(s) + ombre(s))
                visibiliDurante << w->isVisibleTo(&s);
            // Clearing the recorder here keeps only what answering the dialog plays.
            registratore->calls.clear();
            QTest::mouseClick(&FormMessaggi::get().cmdRisposta[mod_Messaggi::RispostaNo], Qt::LeftButton);
        });
        QTest::mouseClick(&s.cmdExit, Qt::LeftButton);
        QCOMPARE(domanda, QStringLiteral("Vuoi uscire dal gioco?"));
        QVERIFY(daSplashDurante);
        QCOMPARE(visibiliDurante, QList<bool>(11, false));
        QCOMPARE(mod_Messaggi::Risposta, int(mod_Messaggi::RispostaNo));
        // Answering No leaves the screen loaded and brings back all 11 widgets, shadows included,
        // unlike the return from help.
        QVERIFY(Splash::loaded());
        QVERIFY(!mod_Quabel::DaSplash);
        for (QWidget* w : comandiPrincipali(s) + ombre(s))
            QVERIFY(w->isVisibleTo(&s));
        // The No answer also ends the anthem guard, so a click two seconds into the run already
        // plays "102".
        QVERIFY(!s.TimInno.isEnabled());
        // Only the dialog's own answer sound; then clicks sound at once.
        QCOMPARE(registratore->nomi(), QStringList{"102"});
        registratore->calls.clear();
        QTest::mouseClick(&s.OptColorePrimo[3], Qt::LeftButton);
        QCOMPARE(registratore->nomi(), QStringList{"102"});
    }

    void exitAnsweredYesEndsTheProgram()
    {
        bool finito = false;
        // setProgramEnd installs a callback, so answering Yes only sets this flag.
        ui::setProgramEnd([&finito] { finito = true; });
        Splash& s = schermata();
        // clicInCoda queues a click on the Yes button, which lands once the exit dialog is waiting
        // for an answer.
        supporto::clicInCoda([] { return &FormMessaggi::get().cmdRisposta[mod_Messaggi::RispostaSi]; });
        QTest::mouseClick(&s.cmdExit, Qt::LeftButton);
        QVERIFY(finito);
        QVERIFY(ui::ending());
        // The screen counts as gone only after its deferred deletion runs, so posted
        // DeferredDelete events are delivered before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Splash::loaded());
    }
};

QTEST_MAIN(TestSplash)
#include "test_splash.moc"
