// autoplay --games N --seed S: plays N whole games headless and prints one
// summary line of what the games opened and of the broken invariants; it
// exits non-zero when an invariant broke.
#include "Autoplay.h"

#include "ui/Resources.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QTemporaryDir>

#include <iostream>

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
    parser.addOption(partite);
    parser.addOption(seme);
    parser.process(app);
    bool okPartite = false;
    bool okSeme = false;
    const int quante = parser.value(partite).toInt(&okPartite);
    const unsigned s = parser.value(seme).toUInt(&okSeme);
    if (!okPartite || quante < 0 || !okSeme) {
        std::cerr << "autoplay: --games takes a count and --seed a whole number\n";
        return 2;
    }

    Autoplay autoplay(s);
    autoplay.giocaPartite(quante);
    std::cout << qPrintable(autoplay.conteggi().riga()) << std::endl;
    return autoplay.conteggi().violations == 0 ? 0 : 1;
}
