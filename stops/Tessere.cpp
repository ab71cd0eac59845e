// The tile engine of the ordering test and the photo puzzle.
#include "stops/Tessere.h"

#include "board/Puntatore.h"
#include "state/mod_Quabel.h"
#include "ui/Blit.h"
#include "ui/Pointer.h"
#include "ui/Program.h"

#include <algorithm>

namespace tessere {

std::vector<int> mescola(const Geometria& g, const std::function<double()>& estrai)
{
    const int n = g.celle();
    std::vector<int> rimasti;
    for (int k = 0; k < n; ++k)
        if (k != g.cellaFissa)
            rimasti.push_back(k);
    std::vector<int> pezzi(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (i == g.cellaFissa) {
            pezzi[static_cast<std::size_t>(i)] = i;
            continue;
        }
        // One draw among the pieces still to place: never a draw again.
        const double r = std::clamp(estrai(), 0.0, 1.0);
        const auto quanti = static_cast<int>(rimasti.size());
        const int scelto = std::min(static_cast<int>(r * quanti), quanti - 1);
        pezzi[static_cast<std::size_t>(i)] = rimasti[static_cast<std::size_t>(scelto)];
        rimasti.erase(rimasti.begin() + scelto);
    }
    return pezzi;
}

bool risolto(std::span<const QString> tagCelle, std::span<const QString> tagRiferimenti)
{
    return tagCelle.size() == tagRiferimenti.size()
        && std::equal(tagCelle.begin(), tagCelle.end(), tagRiferimenti.begin());
}

QRect rettangoloTrappola(const QRect& tavola, QPoint presa, QSize tassello)
{
    const QPoint primo = tavola.topLeft() + presa;
    const QPoint ultimo(primo.x() + tavola.width() - tassello.width(),
                        primo.y() + tavola.height() - tassello.height());
    return QRect(primo, ultimo);
}

std::unique_ptr<ui::PictureBox> clonaCella(const ui::PictureBox& design)
{
    auto cella = std::make_unique<ui::PictureBox>(design.parentWidget());
    cella->resize(design.size());
    cella->setBackColor(design.backColor());
    return cella;
}

ui::ControlArray<ui::PictureBox> arrayCelle(ui::PictureBox& tavola, const Geometria& g, int indice)
{
    ui::ControlArray<ui::PictureBox> a(clonaCella);
    ui::PictureBox& design = a.add(indice, std::make_unique<ui::PictureBox>(&tavola));
    design.move(0, 0, g.larghezza, g.altezza);
    design.hide();
    return a;
}

MotoreTessere::MotoreTessere(const Geometria& g, ui::PictureBox& tavola, ui::ControlArray<ui::PictureBox>& celle,
                             ui::ControlArray<ui::PictureBox>& riferimenti, ui::PictureBox& tassello)
    : g_(g), tavola_(tavola), celle_(celle), riferimenti_(riferimenti), tassello_(tassello)
{
    tassello_.onMouseMove = [this](int, int, int x, int y) { Segui(x, y); };
    tassello_.onClick = [this] { Lascia(); };
}

void MotoreTessere::posaTassello()
{
    const QPoint p = suTavola(QPoint(XTassello, YTassello));
    tassello_.move(p.x(), p.y());
}

QPoint MotoreTessere::suTavola(QPoint p) const
{
    return p + QPoint(tavola_.inset(), tavola_.inset());
}

void MotoreTessere::SeguiSullaTavola(int x, int y)
{
    if (TasselloSollevato)
        Segui(x - XTassello, y - YTassello);
}

void MotoreTessere::collegaCella(int i)
{
    ui::PictureBox& c = cella(i);
    c.onMouseDown = [this, i](int bottone, int, int x, int y) { Solleva(i, bottone, x, y); };
    c.onMouseMove = [this, i](int, int, int x, int y) {
        const QPoint p = posizioneCella(g_, i);
        if (TasselloSollevato)
            SeguiSullaTavola(p.x() + x, p.y() + y);
        else if (i != g_.cellaFissa)
            cella(i).setMouseIcon(puntatore::Mano);
    };
}

void MotoreTessere::CreaCelle(ui::Colour sfondoCelle)
{
    for (int i = 0; i < g_.celle(); ++i) {
        const QPoint p = posizioneCella(g_, i);
        ui::PictureBox& c = celle_.contains(i) ? cella(i) : celle_.load(i);
        ui::PictureBox& r = riferimenti_.contains(i) ? riferimenti_[i] : riferimenti_.load(i);
        const QPoint sopra = suTavola(p);
        c.move(sopra.x(), sopra.y(), g_.larghezza, g_.altezza);
        r.move(sopra.x(), sopra.y(), g_.larghezza, g_.altezza);
        c.setTag(QString::number(i));
        r.setTag(QString::number(i));
        c.setBackColor(sfondoCelle);
        c.refresh();
        c.show();
        collegaCella(i);
    }
}

void MotoreTessere::CopiaRiferimenti(ui::Colour riempimento)
{
    const QImage& quadro = tavola_.canvas();
    for (int i = 0; i < g_.celle(); ++i) {
        const QPoint p = posizioneCella(g_, i);
        ui::PictureBox& r = riferimenti_[i];
        r.setBackColor(riempimento);
        ui::bitBlt(r.canvas(), 0, 0, g_.larghezza, g_.altezza, quadro, p.x(), p.y(), ui::Rop::SrcCopy);
        r.canvasChanged();
    }
}

void MotoreTessere::Mescola(const std::function<double()>& estrai)
{
    const std::vector<int> pezzi = mescola(g_, estrai);
    for (int i = 0; i < g_.celle(); ++i) {
        const int k = pezzi[static_cast<std::size_t>(i)];
        ui::PictureBox& c = cella(i);
        ui::bitBlt(c.canvas(), 0, 0, g_.larghezza, g_.altezza, riferimenti_[k].canvas(), 0, 0, ui::Rop::SrcCopy);
        c.setTag(QString::number(k));
        c.refresh();
    }
}

void MotoreTessere::Azzera()
{
    TasselloSollevato = false;
    CellaOrigine = 0;
    CellaDestinazione = 0;
    XTassello = 0;
    YTassello = 0;
    XPresa = 0;
    YPresa = 0;
}

void MotoreTessere::Solleva(int indice, int bottone, int x, int y)
{
    if (!puoSollevare(g_, TasselloSollevato, bottone, indice))
        return;
    if (primaDelSollevamento)
        primaDelSollevamento();
    mod_Quabel::Suona(QStringLiteral("212"));
    ui::PictureBox& c = cella(indice);
    ui::bitBlt(buffer().canvas(), 0, 0, g_.larghezza, g_.altezza, c.canvas(), 0, 0, ui::Rop::SrcCopy);
    buffer().canvasChanged();
    ui::bitBlt(tassello_.canvas(), 0, 0, g_.larghezza, g_.altezza, c.canvas(), 0, 0, ui::Rop::SrcCopy);
    XPresa = x;
    YPresa = y;
    const QPoint p = posizioneCella(g_, indice);
    XTassello = p.x();
    YTassello = p.y();
    // Over the lifted cell exactly, the pointer at the grab offset in it.
    posaTassello();
    tassello_.show();
    tassello_.refresh();
    EnableTrap();
    tassello_.setTag(c.tag());
    tassello_.setMouseIcon(puntatore::Presa);
    c.cls();
    c.refresh();
    TasselloSollevato = true;
    CellaOrigine = indice;
}

void MotoreTessere::Segui(int x, int y)
{
    if (!TasselloSollevato)
        return;
    XTassello += x - XPresa;
    YTassello += y - YPresa;
    posaTassello();
}

void MotoreTessere::Lascia()
{
    if (!TasselloSollevato)
        return;
    if (suonaEAttendi)
        suonaEAttendi(QStringLiteral("214"));
    DisableTrap();
    CellaDestinazione = cellaSottoIlTassello(g_, XTassello, YTassello);
    ui::PictureBox& origine = cella(CellaOrigine);
    ui::PictureBox& destinazione = cella(CellaDestinazione);
    // Dropped back on its own cell, the tile only goes home.
    if (&origine != &destinazione) {
        ui::bitBlt(origine.canvas(), 0, 0, g_.larghezza, g_.altezza, destinazione.canvas(), 0, 0,
                   ui::Rop::SrcCopy);
        origine.setTag(destinazione.tag());
        origine.refresh();
    }
    ui::bitBlt(destinazione.canvas(), 0, 0, g_.larghezza, g_.altezza, buffer().canvas(), 0, 0, ui::Rop::SrcCopy);
    destinazione.setTag(tassello_.tag());
    destinazione.refresh();
    tassello_.hide();
    TasselloSollevato = false;
    if (Risolto() && quandoRisolto)
        quandoRisolto();
}

bool MotoreTessere::Risolto() const
{
    std::vector<QString> celle, riferimenti;
    for (int i = 0; i < g_.celle(); ++i) {
        celle.push_back(cella(i).tag());
        riferimenti.push_back(riferimenti_[i].tag());
    }
    return risolto(celle, riferimenti);
}

void MotoreTessere::EnableTrap()
{
    // The board's drawing surface, inside its border if it has one.
    const QPoint angolo = tavola_.mapTo(&ui::screen(), suTavola(QPoint(0, 0)));
    ui::clipCursor(rettangoloTrappola(QRect(angolo, tavola_.canvas().size()), QPoint(XPresa, YPresa),
                                      QSize(g_.larghezza, g_.altezza)));
}

void MotoreTessere::DisableTrap()
{
    ui::releaseCursor();
}

} // namespace tessere
