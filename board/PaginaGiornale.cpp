// The newspaper layout of the two newspaper pages.
#include "board/PaginaGiornale.h"

#include "ui/Resources.h"

namespace paginaGiornale {

namespace {
constexpr ui::Colour Nero = 0x000000;
constexpr ui::Colour Bianco = 0xFFFFFF;
} // namespace

QFont times(double punti, bool grassetto)
{
    return ui::designFont(QStringLiteral("Times New Roman"), punti, grassetto);
}

void componi(ui::Form& pagina, const Controlli& c, const Misure& m)
{
    pagina.setBackColor(Bianco);
    pagina.setPicture(ui::designPicture(QStringLiteral("common/logo370x134")));

    const QFont parola = ui::designFont(QStringLiteral("Courier New"), 36, true);
    c.ombra.move(250, m.yParola + 2, 116, 54);
    c.ombra.setFont(parola);
    c.ombra.setForeColor(Nero);
    c.ombra.setTransparent(true);
    c.ombra.setCaption(m.parola);
    c.parola.move(248, m.yParola);
    c.parola.setFont(parola);
    c.parola.setForeColor(m.coloreParola);
    c.parola.setTransparent(true);
    c.parola.setAutoSize(true);
    c.parola.setCaption(m.parola);

    // A fixed box: a headline longer than one line wraps at its words.
    c.titolo.move(0, m.yTitolo, 377, 65);
    c.titolo.setFont(times(20.25, true));
    c.titolo.setForeColor(Nero);
    c.titolo.setTransparent(true);
    c.titolo.setBorder(true);
    c.titolo.setAlignment(ui::Align::Centre);
    c.titolo.setWordWrap(true);

    c.regola.setPoints(184, 232, 184, 408);
    c.regola.setColour(Nero);
    c.regola.setWidth(1);

    c.prima.move(8, m.yColonne, 169, m.altezzaPrima);
    c.prima.setFont(times(m.puntiColonne));
    c.prima.setForeColor(Nero);
    c.prima.setTransparent(true);
    c.prima.setWordWrap(true);
    c.seconda.move(200, m.yColonne, 169, 177);
    c.seconda.setFont(times(m.puntiColonne));
    c.seconda.setForeColor(Nero);
    c.seconda.setBackColor(Bianco);
    c.seconda.setWordWrap(true);

    c.cornice.setKind(ui::ShapeKind::Rectangle);
    c.cornice.move(-1, -1, 377, 417);
    c.cornice.setBorderColor(Nero);
    c.cornice.setBorderWidth(3);

    c.chiudi.move(320, 360, 54, 54);
}

} // namespace paginaGiornale
