// Ending from outside: SIGTERM (a logout, a service manager), SIGINT
// (Ctrl+C) and SIGHUP (a closed terminal) end the game as its own exit does,
// at once, also while a pause, a modal window or a waited sound holds the
// program; the real program, started headless, goes away cleanly on each,
// and started with no display at all it says so in one line.
#include "ui/Audio.h"
#include "ui/EndSignals.h"
#include "ui/Form.h"
#include "ui/Pause.h"
#include "ui/Program.h"
#include "ui/Services.h"
#include "ui/Stage.h"

#include "Supporto.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <thread>

#include <sys/types.h>
#include <unistd.h>

namespace {

class Finestra : public ui::FormOf<Finestra> {
public:
    Finestra() : FormOf(200, 100) {}
};

class Dialogo : public ui::FormOf<Dialogo> {
public:
    Dialogo() : FormOf(100, 50) {}
};

// Whether the process catches the signal (its handler is in place).
bool cattura(qint64 pid, int segnale)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& riga : status.readAll().split('\n')) {
        if (riga.startsWith("SigCgt:"))
            return (riga.mid(7).trimmed().toULongLong(nullptr, 16) >> (segnale - 1)) & 1U;
    }
    return false;
}

// The real program, beside the tests' folder.
QString programma()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../quabel");
}

// Its environment: silent sound, its own temporary folder and no display
// at all, until the caller names one.
QProcessEnvironment ambienteDelGioco(const QTemporaryDir& temporanei)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        ambiente.remove(QString::fromLatin1(v));
    ambiente.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    ambiente.insert(QStringLiteral("TMPDIR"), temporanei.path());
    return ambiente;
}

// Whether the program ends within the time; if not, it is killed.
bool finisceEntro(QProcess& gioco, int ms)
{
    if (gioco.waitForFinished(ms))
        return true;
    gioco.kill();
    gioco.waitForFinished();
    return false;
}

} // namespace

class TestEndSignals : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        supporto::finestreDaCapo();
        // As in a terminal's foreground job, whatever started the tests.
        ui::removeEndSignals();
        fini_ = 0;
        ui::setProgramEnd([this] { ++fini_; });
        ui::installEndSignals([] {
            Finestra::unloadIfLoaded();
            ui::endProgram();
        });
    }
    void cleanup()
    {
        ui::removeEndSignals();
        ui::resetForTests();
    }

    void signalEndsTheGameOnce_data();
    void signalEndsTheGameOnce();
    void signalEndsARunningModal();
    void pauseIsCutShort();
    void waitedSoundIsCutShort();
    void soundLibraryLeavesTheSignalsAlone();
    void realProgramEndsCleanly_data();
    void realProgramEndsCleanly();
    void noDisplayIsOneLine_data();
    void noDisplayIsOneLine();

private:
    int fini_ = 0;
};

void TestEndSignals::signalEndsTheGameOnce_data()
{
    QTest::addColumn<int>("segnale");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestEndSignals::signalEndsTheGameOnce()
{
    QFETCH(int, segnale);
    QPointer<ui::Form> finestra(&Finestra::get());
    QPointer<ui::Form> dialogo(&Dialogo::get());
    Finestra::get().show();
    Dialogo::get().show();
    // Twice, as an impatient user would: one ending only.
    ::raise(segnale);
    ::raise(segnale);
    QTRY_COMPARE(fini_, 1);
    QVERIFY(ui::ending());
    QVERIFY(!ui::endRequested());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Every window is freed.
    QVERIFY(!finestra);
    QVERIFY(!dialogo);
    QVERIFY(ui::Stage::get().loaded().empty());
    ui::doEvents();
    QCOMPARE(fini_, 1);
}

void TestEndSignals::signalEndsARunningModal()
{
    Finestra::get().show();
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    bool finito = false;
    try {
        Dialogo::get().showModal();
    } catch (const ui::ProgramEnding&) {
        finito = true;
    }
    QVERIFY(finito);
    QCOMPARE(fini_, 1);
}

void TestEndSignals::pauseIsCutShort()
{
    ui::setPauseScale(1);
    QTimer::singleShot(20, [] { ::raise(SIGTERM); });
    QElapsedTimer orologio;
    orologio.start();
    QVERIFY_THROWS_EXCEPTION(ui::ProgramEnding, ui::pause(10));
    QVERIFY2(orologio.elapsed() < 1000, qPrintable(QString::number(orologio.elapsed())));
    QCOMPARE(fini_, 1);
    QVERIFY(!ui::inPause());
}

void TestEndSignals::waitedSoundIsCutShort()
{
    QTemporaryDir cartella;
    const QString lungo = cartella.filePath(QStringLiteral("lungo.wav"));
    QVERIFY(supporto::scriviSilenzio(lungo, 10));
    ui::SdlSoundBackend suoni;
    // The waited sound blocks the program's thread: the signal comes from
    // outside it.
    std::thread esterno([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(::getpid(), SIGTERM);
    });
    QElapsedTimer orologio;
    orologio.start();
    bool finito = false;
    try {
        suoni.play(lungo, true);
    } catch (const ui::ProgramEnding&) {
        finito = true;
    }
    esterno.join();
    QVERIFY(finito);
    QVERIFY2(orologio.elapsed() < 1000, qPrintable(QString::number(orologio.elapsed())));
    QCOMPARE(fini_, 1);
    QVERIFY(!ui::inPause());
}

void TestEndSignals::soundLibraryLeavesTheSignalsAlone()
{
    ui::removeEndSignals();
    ui::SdlSoundBackend suoni;
    for (const int segnale : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction azione {};
        sigaction(segnale, nullptr, &azione);
        QVERIFY(azione.sa_handler == SIG_DFL);
    }
}

void TestEndSignals::realProgramEndsCleanly_data()
{
    QTest::addColumn<int>("segnale");
    QTest::newRow("SIGTERM (logout)") << SIGTERM;
    QTest::newRow("SIGINT (Ctrl+C)") << SIGINT;
    QTest::newRow("SIGHUP (terminal closed)") << SIGHUP;
}

void TestEndSignals::realProgramEndsCleanly()
{
    QFETCH(int, segnale);
    QVERIFY2(QFileInfo::exists(programma()), qPrintable(programma()));
    QTemporaryDir temporanei;
    QProcessEnvironment ambiente = ambienteDelGioco(temporanei);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess gioco;
    gioco.setProcessEnvironment(ambiente);
    gioco.setProcessChannelMode(QProcess::ForwardedChannels);
    // Started as a terminal's foreground job: neither signal is ignored.
    gioco.setChildProcessModifier([] {
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGHUP, SIG_DFL);
    });
    gioco.start(programma(), {});
    QVERIFY(gioco.waitForStarted());
    const auto pid = gioco.processId();
    // Started: the game answers the signal once it is caught.
    QTRY_VERIFY_WITH_TIMEOUT(cattura(pid, segnale), 20000);

    ::kill(pid_t(pid), segnale);
    QVERIFY2(finisceEntro(gioco, 2000), "the game still runs two seconds after the signal");
    QCOMPARE(gioco.exitStatus(), QProcess::NormalExit);
    QCOMPARE(gioco.exitCode(), 0);
    QCOMPARE(QDir(temporanei.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestEndSignals::noDisplayIsOneLine_data()
{
    QTest::addColumn<QString>("display");
    QTest::newRow("none named") << QString();
    QTest::newRow("one that is not there") << QStringLiteral(":987");
}

void TestEndSignals::noDisplayIsOneLine()
{
    QFETCH(QString, display);
    QVERIFY2(QFileInfo::exists(programma()), qPrintable(programma()));
    QTemporaryDir temporanei;
    QProcessEnvironment ambiente = ambienteDelGioco(temporanei);
    if (!display.isEmpty())
        ambiente.insert(QStringLiteral("DISPLAY"), display);
    QProcess gioco;
    gioco.setProcessEnvironment(ambiente);
    QElapsedTimer orologio;
    orologio.start();
    gioco.start(programma(), {});
    QVERIFY(gioco.waitForStarted());
    QVERIFY2(finisceEntro(gioco, 5000), "the game still runs with no display");
    QVERIFY2(orologio.elapsed() < 1000, qPrintable(QString::number(orologio.elapsed())));
    // Ended on its own, no abort and no core.
    QCOMPARE(gioco.exitStatus(), QProcess::NormalExit);
    QCOMPARE(gioco.exitCode(), 1);
    const QString errori = QString::fromUtf8(gioco.readAllStandardError());
    QCOMPARE(errori.count(QLatin1Char('\n')), 1);
    QVERIFY2(errori.endsWith(QLatin1Char('\n')), qPrintable(errori));
    QVERIFY2(errori.contains(QStringLiteral("schermo grafico")), qPrintable(errori));
    QCOMPARE(gioco.readAllStandardOutput(), QByteArray());
    QCOMPARE(QDir(temporanei.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_MAIN(TestEndSignals)
#include "test_end_signals.moc"
