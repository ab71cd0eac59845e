// The ceremony's rules.
#include "board/Premiazione.h"

#include "ui/Form.h"

#include <algorithm>

namespace Premiazione {

int vincitore(Money gruzzolo1, Money gruzzolo2, int posizione1, int posizione2)
{
    if (gruzzolo1 != gruzzolo2)
        return gruzzolo1 > gruzzolo2 ? 1 : 2;
    return posizione1 > posizione2 ? 1 : 2;
}

int premioSpeciale(double u, int ultimo)
{
    // One of the thirteen others: skip over the last prize.
    int k = std::clamp(int(u * (NumeroPremiSpeciali - 1)), 0, NumeroPremiSpeciali - 2);
    if (k >= ultimo)
        ++k;
    return k;
}

QString titolo(const QString& nomeVincitore)
{
    return nomeVincitore + QStringLiteral(" hai vinto!!! Complimenti.\r\nCosa vuoi fare adesso?");
}

QPoint postoDialogo(QPoint tabellone, int larghezzaTabellone, int larghezzaDialogo)
{
    return {tabellone.x() + (larghezzaTabellone - larghezzaDialogo) / 2,
            tabellone.y() + 3500 / ui::Form::TwipsPerPixel};
}

} // namespace Premiazione
