// The startup backdrop.
#include "board/FormSfondo.h"

#include "state/mod_Quabel.h"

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
    // The play area: 12000 x 9000 twips, centred on the screen.
    const double w = width() * TwipsPerPixel;
    const double h = height() * TwipsPerPixel;
    const double left = (w - 12000) / 2;
    const double top = (h - 9000) / 2;
    Shape1.move(int(std::lround(left / TwipsPerPixel)), int(std::lround(top / TwipsPerPixel)), 800, 600);
    // Registration screen follows here.
}
