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

namespace board {

int avvia(int argc, char* argv[])
{
    QApplication app(argc, argv);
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
