// The city card's rules.
#include "stops/CartaCitta.h"

#include <algorithm>

namespace CartaCitta {

Apertura apertura(int giocatoreDiTurno, int cittaCliccata, const std::array<int, 3>& posizioni, int sorpresa)
{
    Apertura a;
    a.giocatore = giocatoreDiTurno == 0 ? 1 : giocatoreDiTurno;
    a.sorpresa = sorpresa;
    if (cittaCliccata != posizioni[std::size_t(a.giocatore)])
        a.sorpresa = 0;
    if (a.sorpresa == 1) {
        a.sorpresa = 0;
        a.modo = Modo::Sorpresa;
    }
    return a;
}

Evento evento(int k)
{
    static const std::array<Evento, NumeroEventi> eventi{{
        {QStringLiteral("Ti è arrivata una ricarica telefonica dall'Italia: 5 €."), 5_euro},
        {QStringLiteral("Ti è arrivato un bonifico dall'Italia, con MoneyGram: 10 €."), 10_euro},
        {QStringLiteral("L'hotel dove alloggi ti offre un buono-spesa di 6 €."), 6_euro},
        {QStringLiteral("La visita guidata della città con un bus turistico ti costa 5 €."), -5_euro},
        {QStringLiteral("Hai inviato qualche cartolina ai parenti. Spesa: 4 €."), -4_euro},
        {QStringLiteral("Visita al museo della città: il biglietto ti costa 3 €."), -3_euro},
        {QStringLiteral("Ti è arrivata una ricarica telefonica dall'Italia: 10 €."), 10_euro},
        {QStringLiteral("Una telefonata alla famiglia in Italia ti costa 2 €."), -2_euro},
        {QStringLiteral("L'hotel dove alloggi ti offre un buono-spesa di 12 €."), 12_euro},
    }};
    return eventi[std::size_t(std::clamp(k, 0, NumeroEventi - 1))];
}

int estraiEvento(double u)
{
    return std::clamp(int(u * NumeroEventi), 0, NumeroEventi - 1);
}

QString invitoSorpresa()
{
    return QStringLiteral("Per vedere la sorpresa clicca il pacco regalo.");
}

} // namespace CartaCitta
