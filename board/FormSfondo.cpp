// The startup backdrop.
#include "board/FormSfondo.h"

#include "board/Splash.h"
#include "state/mod_Quabel.h"

#include <cmath>

QPoint angoloAreaDiGioco(int larghezzaSchermo, int altezzaSchermo)
{
    // The design works in twips (15 per pixel), halving without rounding.
    const double w = double(larghezzaSchermo) * ui::Form::TwipsPerPixel;
    const double h = double(altezzaSchermo) * ui::Form::TwipsPerPixel;
    const double left = (w - 12000) / 2 / ui::Form::TwipsPerPixel;
    const double top = (h - 9000) / 2 / ui::Form::TwipsPerPixel;
    return QPoint(int(std::lround(left)), int(std::lround(top)));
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
