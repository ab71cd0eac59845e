// The newspaper layout of the two newspaper pages.
#include "board/PaginaGiornale.h"

#include "board/Puntatore.h"
#include "ui/Resources.h"

namespace paginaGiornale {

namespace {
constexpr ui::Colour Nero = 0x000000;
constexpr ui::Colour Bianco = 0xFFFFFF;
// The close button at rest.
constexpr QPoint PostoChiudi{320, 360};
constexpr int LatoChiudi = 54;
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

    c.chiudi.move(PostoChiudi.x(), PostoChiudi.y(), LatoChiudi, LatoChiudi);
}

void filetto(ui::Form& pagina)
{
    const int sw = pagina.width();
    const int sh = pagina.height();
    pagina.line(0, 0, 0, sh - 1, Nero);
    pagina.line(0, sh - 1, sw - 1, sh - 1, Nero);
    pagina.line(sw - 1, sh - 1, sw - 1, 0, Nero);
    pagina.line(sw - 1, 0, 0, 0, Nero);
}

void pulsaChiudi(ui::Button& chiudi)
{
    puntatore::pulsa(chiudi, PostoChiudi.x() - 2, PostoChiudi.y() - 2, LatoChiudi, LatoChiudi + 4);
}

QString rigaData(const QDateTime& quando, const QLocale& lingua, const QString& tra)
{
    QString giorno = lingua.toString(quando.date(), QStringLiteral("dddd, d MMMM yyyy"));
    if (!giorno.isEmpty())
        giorno = giorno.left(1).toUpper() + giorno.mid(1);
    return giorno + tra + lingua.toString(quando.time(), QStringLiteral("hh,mm")) + QStringLiteral(".");
}

} // namespace paginaGiornale
