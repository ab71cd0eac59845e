// The small dialogs' template: raised border, logo marquee, pointer feedback
// and the hand-back to the board.
#include "board/ModelloDialogo.h"

#include "board/FormQuabel.h"
#include "ui/Blit.h"
#include "ui/Surface.h"

#include <QPainter>

#include <algorithm>

namespace dialogo {

namespace {

// A rectangle outline with the pen centred on it, as the window system
// lays a wide pen; corners may come in any order.
void contorno(QImage& img, int x1, int y1, int x2, int y2, ui::Colour c, int penna)
{
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    const int prima = penna / 2, dopo = (penna - 1) / 2;
    const QColor colore = ui::toQColor(c);
    QPainter p(&img);
    const auto striscia = [&](int a, int z, int u, int v) {
        p.fillRect(QRect(QPoint(a, u), QPoint(z, v)), colore);
    };
    striscia(l - prima, r + dopo, t - prima, t + dopo);
    striscia(l - prima, r + dopo, b - prima, b + dopo);
    striscia(l - prima, l + dopo, t - prima, b + dopo);
    striscia(r - prima, r + dopo, t - prima, b + dopo);
}

// A filled rectangle, both corners included.
void pieno(QImage& img, int x1, int y1, int x2, int y2, ui::Colour c)
{
    QPainter p(&img);
    p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
               ui::toQColor(c));
}

} // namespace

void DisegnaLogo(QImage& striscia, const QImage& vuota, const QImage& maschera, const QImage& logo,
                 int xDisegno)
{
    ui::bitBlt(striscia, 0, 0, RipartenzaLogo, AltezzaLogo, vuota, 0, 0, ui::Rop::SrcCopy);
    const int larghezza = RipartenzaLogo - xDisegno;
    ui::bitBlt(striscia, xDisegno, 0, larghezza, AltezzaLogo, maschera, 0, 0, ui::Rop::MergePaint);
    ui::bitBlt(striscia, xDisegno, 0, larghezza, AltezzaLogo, logo, 0, 0, ui::Rop::SrcAnd);
}

void DisegnaBordoInRilievo(ui::Surface& s, int sw, int sh)
{
    QImage& img = s.canvas();
    s.setForeColor(0xE0E0E0);
    contorno(img, sw, 3, 0, 0, s.foreColor(), s.drawWidth());
    contorno(img, 0, 0, 3, sh - 2, s.foreColor(), s.drawWidth());
    s.setDrawWidth(1);
    s.setForeColor(0xFFFFFF);
    contorno(img, sw, 0, 0, 0, s.foreColor(), 1);
    contorno(img, 0, 0, 0, sh, s.foreColor(), 1);
    s.setForeColor(0x808080);
    for (int i = 1; i <= 6; ++i) {
        pieno(img, i, sh - i, sw, sh, s.foreColor());
        pieno(img, sw - i, i, sw, sh, s.foreColor());
    }
    s.setForeColor(0x000000);
    pieno(img, 0, sh - 1, sw, sh, s.foreColor());
    pieno(img, sw - 1, 0, sw, sh, s.foreColor());
    s.canvasChanged();
}

void PuntatoreSopra(ui::Button& b)
{
    b.setMouseIcon(101);
    b.setFocus();
}

void PuntatorePremuto(ui::Button& b)
{
    b.setMouseIcon(102);
}

void RestituisciAlTabellone()
{
    FormQuabel& tabellone = FormQuabel::get();
    tabellone.cmdExit.show();
    tabellone.show();
}

} // namespace dialogo
