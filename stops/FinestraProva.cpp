// The test windows' shared plumbing.
#include "stops/FinestraProva.h"

#include "board/FormQuabel.h"
#include "board/Puntatore.h"
#include "ui/Resources.h"
#include "ui/Services.h"

#include <algorithm>
#include <array>

namespace prova {

namespace {

constexpr Gradino nota(int bitmap, int euro) { return {bitmap, Money::fromEuros(euro), true}; }
constexpr Gradino moneta(int bitmap, int centesimi) { return {bitmap, Money::fromCents(centesimi), false}; }

// The picture box of the prize: the area the picture is centred in.
constexpr QRect AreaPremio{0, 395, 240, 100};

// 20 euro down to 1 cent (the true/false quiz starts at its second step):
// the notes keep the picture box's border, the coins (2 euro and less) do not.
constexpr std::array ScalaCarte4Items{
    nota(203, 20),    nota(204, 10),    nota(205, 5),    moneta(500, 200), moneta(501, 100), moneta(502, 50),
    moneta(503, 20),  moneta(504, 10),  moneta(505, 5),  moneta(506, 2),   moneta(507, 1),
};

} // namespace

// --- Buttons ------------------------------------------------------------------

void preparaBottone(ui::Button& b, const QString& didascalia, double punti, bool prendeFuoco)
{
    b.setCaption(didascalia);
    b.setFont(ui::designFont(QStringLiteral("Verdana"), punti));
    puntatore::installa(b, prendeFuoco);
}

void preparaRinuncia(ui::Button& b, const QString& didascalia, bool prendeFuoco)
{
    preparaBottone(b, didascalia, 8.25, prendeFuoco);
}

void ritrattoDelGiocatore(ui::Button& b)
{
    b.setPicture(ui::loadResBitmap(mod_Quabel::Ritratto[mod_Quabel::GiocatoreDiTurno]));
}

void pulsaRinuncia(ui::Button& b, int sinistra, int alto)
{
    puntatore::pulsa(b, QRect(QPoint(sinistra, alto), BottonePiccolo), BottoneGrande);
}

// --- The penalty line -----------------------------------------------------------

void preparaRigaPenalita(ui::Label& l, const QRect& design, ui::Colour colore, const QFont& font)
{
    l.setTransparent(true);
    l.setForeColor(colore);
    l.setFont(font);
    l.setAlignment(ui::Align::Centre);
    l.move(design.x(), design.y(), design.width(), design.height());
    l.setAutoSize(true);
}

// --- The countdown prize ----------------------------------------------------------

std::span<const Gradino> scalaCarte4Items()
{
    return ScalaCarte4Items;
}

std::span<const Gradino> scalaCarte2Items()
{
    return std::span<const Gradino>(ScalaCarte4Items).subspan(1);
}

Scatto scattoPremio(std::span<const Gradino> scala, int scatto)
{
    Scatto s;
    if (scatto <= 0 || scatto % PassoPremio != 0)
        return s;
    const auto k = static_cast<std::size_t>(scatto / PassoPremio);
    if (k < scala.size()) {
        s.cosa = Scatto::NuovoPremio;
        s.gradino = scala[k];
    } else if (k == scala.size()) {
        s.cosa = Scatto::TempoScaduto;
    }
    // Later ticks do nothing: the window has closed at the time-out.
    return s;
}

void mostraPrimoGradino(ui::PictureBox& box, std::span<const Gradino> scala)
{
    box.setPicture(ui::loadResBitmap(scala.front().bitmap));
    box.refresh();
    mod_Quabel::Premio = scala.front().premio;
}

bool avanzaPremio(ui::PictureBox& box, std::span<const Gradino> scala, int scatto)
{
    const Scatto s = scattoPremio(scala, scatto);
    if (s.cosa == Scatto::Niente)
        return false;
    mod_Quabel::Suona(QStringLiteral("215"));
    if (s.cosa == Scatto::TempoScaduto)
        return true;
    const Gradino& g = s.gradino;
    if (!g.bordo && box.border())
        box.setBorder(false);
    box.setPicture(ui::loadResBitmap(g.bitmap));
    box.move(AreaPremio.x() + (AreaPremio.width() - box.width()) / 2,
             AreaPremio.y() + (AreaPremio.height() - box.height()) / 2);
    box.refresh();
    mod_Quabel::Premio = g.premio;
    return false;
}

// --- The time bar -------------------------------------------------------------------

PassoBarra passoBarra(int sinistra, int larghezza, int taglio)
{
    const int nuova = std::max(larghezza - 2 * taglio, 0);
    return {sinistra + taglio, nuova, nuova < 200, nuova < 5};
}

bool scattoBarra(ui::PictureBox& linea, int taglio)
{
    const PassoBarra p = passoBarra(linea.x(), linea.width(), taglio);
    linea.move(p.sinistra, linea.y(), p.larghezza, linea.height());
    if (p.rossa) {
        if (linea.backColor() != 0xFF)
            linea.setBackColor(0xFF);
        linea.setVisible(!linea.isVisible());
    }
    return p.tempoScaduto;
}

// --- Photos ----------------------------------------------------------------------

QString testoGuasto(const QString& causa)
{
    return causa + QStringLiteral("\nLa prova è annullata: il turno passa senza penalità.");
}

QString causaFotoMancante(const QString& errore)
{
    return QStringLiteral("Una foto della prova non si può caricare (%1).").arg(errore);
}

void suonaEAttendi(const QString& nome, ui::Form& finestra, ui::Timer* orologio)
{
    const bool andava = orologio && orologio->isEnabled();
    if (andava)
        orologio->stop();
    mod_Quabel::SuonaEAttendi(nome);
    if (andava && !finestra.isUnloaded())
        orologio->start();
}

// --- Leaving -------------------------------------------------------------------------

void uscita(ui::Form& finestra, ui::Timer* orologio, Tabellone tabellone)
{
    mod_Quabel::SaltaAttivazione = true;
    if (orologio)
        orologio->stop();
    // The board becomes active again here and its activation clears the flag.
    finestra.unload();
    FormQuabel& board = FormQuabel::get();
    if (tabellone != Tabellone::EsciComeSta)
        board.cmdExit.show();
    if (tabellone == Tabellone::EsciVisibileEAggiornato)
        board.refresh();
    board.show();
    // A window that closed before it was ever active gave the board no
    // activation: the flag must not skip the next real one.
    mod_Quabel::SaltaAttivazione = false;
}

} // namespace prova
