// The startup backdrop.
#include "board/FormSfondo.h"

#include "board/Splash.h"
#include "state/mod_Quabel.h"

QPoint angoloAreaDiGioco(int larghezzaSchermo, int altezzaSchermo)
{
    // Halved as the window layer centres a window, so that on a screen of
    // odd size the frame still lies evenly round the registration screen
    // and the board.
    return QPoint((larghezzaSchermo - 800) / 2, (altezzaSchermo - 600) / 2);
}

FormSfondo::FormSfondo() : FormOf(800, 600)
{
    setMaximized();
    setCaption(QStringLiteral("Form1"));
    setBackColor(0x404040);
    Shape1.setKind(ui::ShapeKind::Rectangle);
    Shape1.setFilled(true);
    Shape1.setFillColor(0x660001);
    Shape1.setBorderColor(0x660001);
    Shape1.setBorderWidth(32);
}

void FormSfondo::Form_Load()
{
    show();
    mod_Quabel::Suona(QStringLiteral("inno"));
    const QPoint angolo = angoloAreaDiGioco(width(), height());
    Shape1.move(angolo.x(), angolo.y(), 800, 600);
    Splash::get().show();
}
