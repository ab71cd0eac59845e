// The card quizzes' data and rim.
#include "stops/Carte.h"

#include "ui/Blit.h"
#include "ui/Form.h"
#include "ui/Resources.h"

#include <cmath>

namespace carte {

namespace {

// The square an item names: its leading digits, 0 to 99.
std::optional<int> casella(const QString& voce)
{
    int cifre = 0;
    while (cifre < voce.size() && voce[cifre].isDigit())
        ++cifre;
    if (cifre == 0 || cifre > 2)
        return std::nullopt;
    return voce.left(cifre).toInt();
}

} // namespace

std::optional<Domanda4> domanda4(const QString& testo, const std::array<QString, 4>& voci)
{
    Domanda4 d;
    d.domanda = testo;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        QString voce = voci[i].trimmed();
        if (voce.endsWith(QLatin1Char('x'))) {
            if (d.intrusa != 0)
                return std::nullopt;
            d.intrusa = int(i) + 1;
            voce.chop(1);
        }
        // The whole item must be the square's number.
        const std::optional<int> c = casella(voce);
        if (!c || voce.size() > 2)
            return std::nullopt;
        d.caselle[i] = *c;
    }
    if (d.intrusa == 0 || testo.isEmpty())
        return std::nullopt;
    return d;
}

std::optional<Domanda4> domanda4(int q)
{
    const int base = 600 + 5 * q;
    return domanda4(ui::loadResString(base), {ui::loadResString(base + 1), ui::loadResString(base + 2),
                                             ui::loadResString(base + 3), ui::loadResString(base + 4)});
}

std::optional<Affermazione> affermazione(const QString& s)
{
    const qsizetype stella = s.indexOf(QLatin1Char('*'));
    if (stella < 0 || stella + 1 >= s.size())
        return std::nullopt;
    const QChar cifra = s[stella + 1];
    if (cifra != QLatin1Char('1') && cifra != QLatin1Char('2'))
        return std::nullopt;
    return Affermazione{s.left(stella) + QLatin1Char('.'), cifra.digitValue()};
}

int bloccoAffermazione(double u)
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    return int(std::nearbyint(u * 3));
}

void ritaglia(ui::Form& finestra, Angoli ombra, Angoli fine, ui::Colour colore)
{
    const auto bordo = [&](Angoli a, ui::Colour c) {
        ui::drawRoundRectRim(finestra.canvas(), a.x1, a.y1, a.x2, a.y2, AngoloCornice, AngoloCornice, c,
                             SpessoreCornice);
        finestra.canvasChanged();
    };
    finestra.setShape(ui::roundRectRegion(ombra.x1, ombra.y1, ombra.x2, ombra.y2, AngoloCornice, AngoloCornice));
    bordo(ombra, 0x000000);
    finestra.refresh();
    finestra.setShape(ui::roundRectRegion(fine.x1, fine.y1, fine.x2, fine.y2, AngoloCornice, AngoloCornice));
    bordo(fine, colore);
    finestra.refresh();
}

} // namespace carte
