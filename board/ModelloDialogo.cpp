// The small dialogs' template: raised border, logo marquee, pointer feedback
// and the hand-back to the board.
#include "board/ModelloDialogo.h"

#include "board/FormQuabel.h"
#include "state/mod_Quabel.h"
#include "ui/Blit.h"
#include "ui/Surface.h"

namespace dialogo {

void DisegnaLogo(QImage& striscia, const QImage& vuota, const QImage& maschera, const QImage& logo,
                 int xDisegno)
{
    // The empty strip is copied first, so the previous tick's logo is erased.
    ui::bitBlt(striscia, 0, 0, RipartenzaLogo, AltezzaLogo, vuota, 0, 0, ui::Rop::SrcCopy);
    // Columns from x up to the restart point, e.g. 174 for a 174-pixel logo at x = 179.
    const int larghezza = RipartenzaLogo - xDisegno;
    ui::bitBlt(striscia, xDisegno, 0, larghezza, AltezzaLogo, maschera, 0, 0, ui::Rop::MergePaint);
    ui::bitBlt(striscia, xDisegno, 0, larghezza, AltezzaLogo, logo, 0, 0, ui::Rop::SrcAnd);
}

void DisegnaBordoInRilievo(ui::Surface& s, int sw, int sh)
{
    using ui::BoxStyle;
    s.setForeColor(0xE0E0E0);
    s.line(sw, 3, 0, 0, BoxStyle::Box);
    s.line(0, 0, 3, sh - 2, BoxStyle::Box);
    s.setDrawWidth(1);
    s.setForeColor(0xFFFFFF);
    s.line(sw, 0, 0, 0, BoxStyle::Box);
    s.line(0, 0, 0, sh, BoxStyle::Box);
    s.setForeColor(0x808080);
    // Six filled boxes, each one pixel deeper, build the grey band along the bottom and right.
    for (int i = 1; i <= 6; ++i) {
        s.line(i, sh - i, sw, sh, BoxStyle::FilledBox);
        s.line(sw - i, i, sw, sh, BoxStyle::FilledBox);
    }
    s.setForeColor(0x000000);
    s.line(0, sh - 1, sw, sh, BoxStyle::FilledBox);
    s.line(sw - 1, 0, sw, sh, BoxStyle::FilledBox);
}

void NascondiEsciTabellone()
{
    FormQuabel& tabellone = FormQuabel::get();
    tabellone.cmdExit.hide();
    tabellone.refresh();
}

void RestituisciAlTabellone()
{
    FormQuabel& tabellone = FormQuabel::get();
    tabellone.cmdExit.show();
    tabellone.show();
}

void ChiusuraComune(ui::Form& finestra)
{
    // Set before the hand-back, so it is already raised when showing the board activates it.
    mod_Quabel::SaltaAttivazione = true;
    finestra.unload();
    RestituisciAlTabellone();
}

} // namespace dialogo
