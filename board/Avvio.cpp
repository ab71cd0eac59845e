// Program start: the application, the bundled fonts, the backdrop.
#include "board/Avvio.h"

#include "board/FormSfondo.h"
#include "ui/Events.h"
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
    ui::dispatch([] { FormSfondo::get(); });
    return app.exec();
}

} // namespace board
