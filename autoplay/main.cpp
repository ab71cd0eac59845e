// autoplay --games N --seed S [--jobs J]: plays N whole games headless and
// prints one summary line of what the games opened and of the broken
// invariants; it exits non-zero when an invariant broke. With several jobs
// the games are shared among child processes of this program, each game
// playing as it would alone.
#include "Autoplay.h"

#include "ui/Resources.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

#include <iostream>

namespace {

// Plays games first+1 .. first+count in child processes, jobs at a time, and
// sums their summary lines; their reports of broken rules pass through.
int giocaInParallelo(const QString& programma, int prima, int quante, unsigned seme, int lavori)
{
    Conteggi totale;
    bool fallito = false;
    std::vector<std::unique_ptr<QProcess>> figli;
    const int parti = std::min(lavori, quante);
    for (int i = 0; i < parti; ++i) {
        const int da = prima + int(qint64(quante) * i / parti);
        const int a = prima + int(qint64(quante) * (i + 1) / parti);
        auto figlio = std::make_unique<QProcess>();
        figlio->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        figlio->start(programma, {QStringLiteral("--games"), QString::number(a - da), QStringLiteral("--first"),
                                  QString::number(da), QStringLiteral("--seed"), QString::number(seme),
                                  QStringLiteral("--jobs"), QStringLiteral("1")});
        figli.push_back(std::move(figlio));
    }
    for (auto& figlio : figli) {
        figlio->waitForFinished(-1);
        const QStringList righe =
            QString::fromLocal8Bit(figlio->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (figlio->exitStatus() != QProcess::NormalExit || righe.isEmpty() || !totale.somma(righe.last().trimmed())) {
            std::cerr << "autoplay: a share of the games did not finish\n";
            fallito = true;
        }
    }
    std::cout << qPrintable(totale.riga()) << std::endl;
    return totale.violations == 0 && !fallito ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Headless, and with a temporary folder of its own, so that a photo's
    // temporary file left behind is this program's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir cartella;
    if (cartella.isValid())
        qputenv("TMPDIR", cartella.path().toLocal8Bit());

    QApplication app(argc, argv);
    ui::loadBundledFonts();
    app.setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 8));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plays whole games headless and checks the board between moves."));
    parser.addHelpOption();
    const QCommandLineOption partite(QStringLiteral("games"), QStringLiteral("Number of games."), QStringLiteral("N"),
                                     QStringLiteral("1"));
    const QCommandLineOption seme(QStringLiteral("seed"), QStringLiteral("Seed of the random sources."),
                                  QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption lavori(QStringLiteral("jobs"), QStringLiteral("Games played at once (processes)."),
                                    QStringLiteral("J"), QString::number(std::max(1, QThread::idealThreadCount())));
    const QCommandLineOption prima(QStringLiteral("first"), QStringLiteral("Number of games to skip."),
                                   QStringLiteral("K"), QStringLiteral("0"));
    parser.addOption(partite);
    parser.addOption(seme);
    parser.addOption(lavori);
    parser.addOption(prima);
    parser.process(app);
    bool okPartite = false;
    bool okSeme = false;
    bool okLavori = false;
    bool okPrima = false;
    const int quante = parser.value(partite).toInt(&okPartite);
    const unsigned s = parser.value(seme).toUInt(&okSeme);
    const int j = parser.value(lavori).toInt(&okLavori);
    const int k = parser.value(prima).toInt(&okPrima);
    if (!okPartite || quante < 0 || !okSeme || !okLavori || j < 1 || !okPrima || k < 0) {
        std::cerr << "autoplay: --games, --jobs and --first take counts and --seed a whole number\n";
        return 2;
    }
    if (j > 1 && quante > 1)
        return giocaInParallelo(QCoreApplication::applicationFilePath(), k, quante, s, j);

    Autoplay autoplay(s, k);
    autoplay.giocaPartite(quante);
    std::cout << qPrintable(autoplay.conteggi().riga()) << std::endl;
    return autoplay.conteggi().violations == 0 ? 0 : 1;
}
