// The information page: its date line, the texts of its two modes, the
// pulsing OK button, and how its close hands back to the registration
// screen or to the board.
#include "board/FormInfo.h"
#include "board/FormQuabel.h"
#include "board/Splash.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Audio.h"
#include "ui/Program.h"
#include "ui/Services.h"

#include "Supporto.h"

#include <QtTest>

namespace {

// Fresh for each test from supporto::ripartenza(); its nomi() are compared with the expected names
// such as "117" and "119", and the close tests empty its calls first.
supporto::Registratore* registratore = nullptr;

// The first column in registration mode: a newline follows the opening sentence, and the text goes
// on with what each player does before the game.
const QString PartenzaSplash = QStringLiteral(
    "Si parte da La Valletta (Malta) e si arriva a Bruxelles (Belgio), passando per 100 città europee.\n"
    "Prima di iniziare il gioco, ogni giocatore scrive il suo nome, sceglie il colore e il ritratto preferiti.");
// The first column in board mode: a space, not a newline, follows the same opening sentence, which
// is then followed by the players waiting at Malta and their 10 €.
const QString PartenzaTabellone = QStringLiteral(
    "Si parte da La Valletta (Malta) e si arriva a Bruxelles (Belgio), passando per 100 città europee. "
    "Ora i due giocatori sono alla partenza, a Malta.\nOgni giocatore ha in cassa 10 €.");
// Only the start of the second column is checked in board mode.
const QString ComeTirare = QStringLiteral(
    "Per iniziare il gioco e per tirare il dado, un giocatore deve fare clic con il mouse sulla sua foto.");

} // namespace

class TestInfo : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a new recorder and a stopped clock, and the Italian default locale that the
    // page uses for its date line.
    void init()
    {
        registratore = supporto::ripartenza();
        supporto::orologioFermo();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    }
    // Resets the ui singletons so each test builds its pages again, and restores the C locale so
    // it does not carry over.
    void cleanup()
    {
        ui::resetForTests();
        QLocale::setDefault(QLocale::c());
    }

    // The weekday comes first and is capitalised. Hours use 24-hour time with two digits and a
    // comma. Seconds are dropped, so 15:07:59 gives "15,07".
    void dateLineIsOneCapitalisedLine_data()
    {
        QTest::addColumn<QDateTime>("quando");
        QTest::addColumn<QString>("riga");
        QTest::newRow("Monday morning") << QDateTime(QDate(2024, 5, 6), QTime(9, 5))
                                        << "Lunedì, 6 maggio 2024. Sono le 09,05.";
        QTest::newRow("New Year's Day, late") << QDateTime(QDate(2025, 1, 1), QTime(23, 59))
                                              << "Mercoledì, 1 gennaio 2025. Sono le 23,59.";
        QTest::newRow("midnight") << QDateTime(QDate(2023, 12, 31), QTime(0, 0))
                                  << "Domenica, 31 dicembre 2023. Sono le 00,00.";
        QTest::newRow("afternoon keeps 24 hours") << QDateTime(QDate(2024, 2, 29), QTime(15, 7, 59))
                                                  << "Giovedì, 29 febbraio 2024. Sono le 15,07.";
    }
    void dateLineIsOneCapitalisedLine()
    {
        QFETCH(QDateTime, quando);
        QFETCH(QString, riga);
        // The locale is passed in, so this check does not depend on the default set in init().
        QCOMPARE(FormInfo::rigaDataOra(quando, QLocale(QLocale::Italian, QLocale::Italy)), riga);
    }

    // The fake wall clock must be set before get() builds the page, which writes that moment into
    // label 4.
    void pageShowsTodayInTheUsersLanguage()
    {
        supporto::OrologioFinto::muro = QDateTime(QDate(2025, 3, 15), QTime(16, 30));
        mod_Quabel::DaSplash = true;
        QCOMPARE(FormInfo::get().lblGiornale[4].caption(), QStringLiteral("Sabato, 15 marzo 2025. Sono le 16,30."));
    }

    // The mode decides both the texts and the opening sound. "117" plays only in board mode, and
    // DaSplash takes precedence when both flags are set.
    void columnsFollowTheMode_data()
    {
        QTest::addColumn<bool>("daSplash");
        QTest::addColumn<bool>("daTabellone");
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("secondaInizio");
        QTest::addColumn<QStringList>("suoniApertura");
        QTest::newRow("registration screen") << true << false << PartenzaSplash << "Si gioca in due.\n" << QStringList();
        QTest::newRow("board") << false << true << PartenzaTabellone << ComeTirare << QStringList{"117"};
        QTest::newRow("both flags: the registration screen wins")
            << true << true << PartenzaSplash << "Si gioca in due.\n" << QStringList();
    }
    void columnsFollowTheMode()
    {
        QFETCH(bool, daSplash);
        QFETCH(bool, daTabellone);
        QFETCH(QString, prima);
        QFETCH(QString, secondaInizio);
        QFETCH(QStringList, suoniApertura);
        mod_Quabel::DaSplash = daSplash;
        mod_Quabel::InfoDaTabellone = daTabellone;
        FormInfo& f = FormInfo::get();
        QCOMPARE(f.lblGiornale[1].caption(), prima);
        // Passes the actual caption as the failure message, since only a prefix is compared.
        QVERIFY2(f.lblGiornale[2].caption().startsWith(secondaInizio), qPrintable(f.lblGiornale[2].caption()));
        QCOMPARE(registratore->nomi(), suoniApertura);
        QCOMPARE(f.lblGiornale[0].caption(), QStringLiteral("UN VIAGGIO ALLA SCOPERTA DELL'EUROPA"));
    }

    void endOfGameSentenceNamesTheRichestAsWinner()
    {
        mod_Quabel::DaSplash = true;
        const QString seconda = FormInfo::get().lblGiornale[2].caption();
        QVERIFY(seconda.contains(QStringLiteral("ultima città")));
        QVERIFY(seconda.contains(QStringLiteral("più euro")));
    }

    // Worked example: tick 1 moves the corner 4 px up and left and widens the button from 54 to
    // 58. Tick 2 narrows it by 4 about its centre at 345,385, which puts the corner at 318,358, 2
    // px off the design place. Tick 3 gives 316,356 again.
    void okButtonPulsesAboutItsCentre_data()
    {
        QTest::addColumn<int>("passi");
        QTest::addColumn<QRect>("posto");
        QTest::newRow("design place") << 0 << QRect(320, 360, 54, 54);
        QTest::newRow("first tick grows") << 1 << QRect(316, 356, 58, 58);
        QTest::newRow("second tick shrinks about the centre") << 2 << QRect(318, 358, 54, 54);
        QTest::newRow("third tick grows again") << 3 << QRect(316, 356, 58, 58);
    }
    void okButtonPulsesAboutItsCentre()
    {
        QFETCH(int, passi);
        QFETCH(QRect, posto);
        mod_Quabel::DaSplash = true;
        FormInfo& f = FormInfo::get();
        // The pulse timer is already running once get() has built the page.
        QVERIFY(f.Timer1.isEnabled());
        for (int i = 0; i < passi; ++i)
            f.Timer1.tick();
        QCOMPARE(f.cmdRisposta.geometry(), posto);
    }

    // Worked example: the "119" sound plays on closing at 18000 ms but not at 17000 ms, unless
    // TimInno was stopped first. In that case it plays even after 1000 ms.
    void closingToTheRegistrationScreen_data()
    {
        QTest::addColumn<int>("dopoMs");
        QTest::addColumn<bool>("esceConInno");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("anthem still playing") << 17000 << false << QStringList();
        QTest::newRow("anthem over") << 18000 << false << QStringList{"119"};
        QTest::newRow("guard stopped by a No to the exit question") << 1000 << true << QStringList{"119"};
    }
    void closingToTheRegistrationScreen()
    {
        QFETCH(int, dopoMs);
        QFETCH(bool, esceConInno);
        QFETCH(QStringList, attesi);
        Splash& s = Splash::get();
        // Only TimInno is left running, and only in the rows that keep it.
        s.Timer1.stop();
        s.Timer2.stop();
        if (esceConInno)
            s.TimInno.stop();
        supporto::passano(std::chrono::milliseconds(dopoMs));
        // Hides these controls so the checks below can show that closing the info page shows them
        // again.
        for (QWidget* w : std::initializer_list<QWidget*>{&s.cmdExit, &s.CmdHelp, &s.CmdOK, &s.FrmPrimo, &s.FrmSecondo,
                                                          &s.FrmGalleria1, &s.frmGalleria2})
            w->hide();
        mod_Quabel::DaSplash = true;
        // Drops the sounds made while the splash was built, so only those of the close are
        // compared.
        registratore->calls.clear();
        // The click is queued before MostraModale, because MostraModale returns only once the page
        // has closed. The lambda looks up the button only when it is clicked.
        supporto::clicInCoda([] { return &FormInfo::get().cmdRisposta; });
        mod_Messaggi::MostraModale(FormInfo::get());
        QCOMPARE(registratore->nomi(), attesi);
        QVERIFY(!FormInfo::loaded());
        QVERIFY(!mod_Quabel::DaSplash);
        for (QWidget* w : std::initializer_list<QWidget*>{&s.cmdExit, &s.CmdHelp, &s.CmdOK, &s.FrmPrimo, &s.FrmSecondo,
                                                          &s.FrmGalleria1, &s.frmGalleria2})
            QVERIFY(w->isVisibleTo(&s));
        // After the close, these frames and pictures stay hidden while the registration controls
        // return.
        for (QWidget* w : std::initializer_list<QWidget*>{&s.Frame1, &s.Frame3, &s.PicGalleria1, &s.PicGalleria2})
            QVERIFY(!w->isVisibleTo(&s));
        QVERIFY(s.isShown());
        QVERIFY(!FormQuabel::loaded());
    }

    // CmdHelp opens the page modally, so the zero-delay timer runs inside that modal loop. There
    // it notes that the page is shown and clicks OK. The result is "117" on opening and "119" on
    // closing.
    void closingToTheBoardClearsTheSkipFlag()
    {
        FormQuabel& board = FormQuabel::get();
        board.show();
        // As after a No to the board's exit question: the skip flag is left set.
        mod_Quabel::SaltaAttivazione = true;
        registratore->calls.clear();
        bool inPagina = false;
        QTimer::singleShot(0, [&inPagina] {
            inPagina = FormInfo::loaded() && FormInfo::get().isShown();
            QTest::mouseClick(&FormInfo::get().cmdRisposta, Qt::LeftButton);
        });
        QTest::mouseClick(&board.CmdHelp, Qt::LeftButton);
        QVERIFY(inPagina);
        QVERIFY(mod_Quabel::InfoDaTabellone);
        QCOMPARE(registratore->nomi(), (QStringList{"117", "119"}));
        QVERIFY(!FormInfo::loaded());
        QVERIFY(!mod_Quabel::SaltaAttivazione);
        QVERIFY(board.isShown());
        QVERIFY(board.cmdExit.isVisibleTo(&board));
        // After the page closes, the board shows its exit button but not its help button, and the
        // registration screen is never loaded.
        QVERIFY(!board.CmdHelp.isVisibleTo(&board));
        QVERIFY(!Splash::loaded());
    }
};

QTEST_MAIN(TestInfo)
#include "test_info.moc"
