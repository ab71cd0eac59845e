// Program start: the application, the bundled fonts, the backdrop.
#include "board/Avvio.h"

#include "board/FormQuabel.h"
#include "board/FormSfondo.h"
#include "ui/EndSignals.h"
#include "ui/Events.h"
#include "ui/Program.h"
#include "ui/Resources.h"

#include <QApplication>
#include <QIcon>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace board {

namespace {

bool impostata(const char* variabile)
{
    const char* v = std::getenv(variabile);
    return v && *v;
}

// Whether anything names a display or a platform to draw on.
bool schermoIndicato(int argc, char* argv[])
{
    if (impostata("DISPLAY") || impostata("WAYLAND_DISPLAY") || impostata("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

void senzaSchermo(const char* perche)
{
    std::fprintf(stderr, "quabel: il gioco ha bisogno di uno schermo grafico (%s).\n", perche);
}

// While the application starts, the platform's messages wait here: if no
// display can be opened, one line says so instead of the platform's abort.
std::vector<QString> messaggiInAttesa;

void avvioSenzaSchermo(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo)
{
    if (tipo == QtFatalMsg) {
        senzaSchermo("non si apre nessuno schermo X11 o Wayland");
        std::fflush(stderr);
        std::_Exit(1);
    }
    messaggiInAttesa.push_back(qFormatLogMessage(tipo, contesto, testo));
}

} // namespace

int avvia(int argc, char* argv[])
{
    if (!schermoIndicato(argc, argv)) {
        senzaSchermo("né DISPLAY né WAYLAND_DISPLAY sono impostati");
        return 1;
    }
    const QtMessageHandler precedente = qInstallMessageHandler(avvioSenzaSchermo);
    QApplication app(argc, argv);
    qInstallMessageHandler(precedente);
    for (const QString& m : std::exchange(messaggiInAttesa, {}))
        std::fprintf(stderr, "%s\n", qPrintable(m));
    ui::loadBundledFonts();
    app.setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 8));
    app.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // Before the first sound: a logout or Ctrl+C ends the game its own way.
    ui::installEndSignals(esciDalGioco);
    ui::dispatch([] { FormSfondo::get(); });
    // Ended already while starting: the event loop would not see it.
    if (ui::ending()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return 0;
    }
    return app.exec();
}

void esciDalGioco()
{
    FormQuabel::unloadIfLoaded();
    FormSfondo::unloadIfLoaded();
    ui::endProgram();
}

} // namespace board
