// The bonus prize's rules.
#include "stops/PremioBonus.h"

#include <algorithm>

namespace PremioBonus {

Money valore(int bitmap)
{
    switch (bitmap) {
    case 204: return 10_euro;
    case 205: return 5_euro;
    case 206: return 2_euro;
    case 207: return 1_euro;
    case 208: return Money::fromCents(50);
    case 209: return Money::fromCents(20);
    case 210: return Money::fromCents(10);
    case 211: return Money::fromCents(5);
    case 212: return Money::fromCents(2);
    case 213: return Money::fromCents(1);
    }
    return Money();
}

int banconota(double u)
{
    return std::clamp(int(2 * u + Banconota10), Banconota10, Banconota5);
}

int moneta(double u)
{
    return std::clamp(int(8 * u + PrimaMoneta), PrimaMoneta, UltimaMoneta);
}

Money premio(int banconota, const std::array<int, NumeroMonete>& monete)
{
    Money somma = valore(banconota);
    for (int m : monete)
        somma += valore(m);
    return somma;
}

QString messaggio(Money premio)
{
    return QStringLiteral("Vinci un premio di ") + formatMoney(premio) + QStringLiteral(".");
}

QPolygon stella()
{
    static const int punti[41][2] = {
        {318, 0}, {277, 28}, {220, 8}, {198, 41}, {131, 30}, {131, 65}, {61, 66}, {82, 99}, {16, 110},
        {56, 138}, {0, 159}, {56, 180}, {16, 208}, {82, 219}, {61, 252}, {131, 253}, {131, 288},
        {198, 277}, {220, 310}, {277, 290}, {318, 318}, {359, 290}, {416, 310}, {438, 277}, {505, 288},
        {505, 253}, {575, 252}, {554, 219}, {620, 208}, {580, 180}, {636, 159}, {580, 138}, {620, 110},
        {554, 99}, {575, 66}, {505, 65}, {505, 30}, {438, 41}, {416, 8}, {359, 28}, {318, 0},
    };
    QPolygon p;
    for (const auto& xy : punti)
        p << QPoint(xy[0], xy[1]);
    return p;
}

} // namespace PremioBonus
