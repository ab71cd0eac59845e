// The dice choreography.
#include "board/LancioDadi.h"

#include "ui/Services.h"

#include <algorithm>

namespace LancioDadi {

namespace {

Passo suono(const QString& nome)
{
    Passo p;
    p.tipo = Passo::Tipo::Suono;
    p.suono = nome;
    return p;
}

Passo pausa(double secondi)
{
    Passo p;
    p.tipo = Passo::Tipo::Pausa;
    p.secondi = secondi;
    return p;
}

// A frame is always followed by the short pause.
void fotogramma(Sequenza& s, std::optional<PosaDado> dado1, std::optional<PosaDado> dado2)
{
    Passo p;
    p.tipo = Passo::Tipo::Fotogramma;
    p.dadi = {dado1, dado2};
    s.push_back(p);
    // Each frame therefore lasts PausaBreve before the next one.
    s.push_back(pausa(PausaBreve));
}

const QString Rotola = QStringLiteral("118");
const QString Svolta = QStringLiteral("230");

// Both dice start a roll here; phase 2 leaves them at rows 40 and 290.
constexpr int RigaIniziale1 = 0;
constexpr int RigaIniziale2 = 120;

} // namespace

Sequenza rotolamento()
{
    Sequenza s;
    s.push_back(suono(Rotola));
    // Rolling in, rightwards.
    int y2 = RigaIniziale2;
    // Nine frames stepping one die width, x from -82 to 702: die 1 stays on row 0 with frames 0 to
    // 8, die 2 drops from row 130 to 210 with frames 11 down to 3.
    for (int i = 0; i <= 8; ++i) {
        const int x = -82 + 98 * i;
        y2 += 10;
        fotogramma(s, PosaDado{x, RigaIniziale1, i}, PosaDado{x, y2, 11 - i});
    }
    s.push_back(suono(Rotola));
    // Rolling back, leftwards.
    int y1 = RigaIniziale1;
    // Eight frames back from x 604 to -82, die 1 falling 5 rows each and die 2 falling 10, so they
    // end on rows 40 and 290 where atterraggio starts.
    for (int j = 1; j <= 8; ++j) {
        const int x = 702 - 98 * j;
        y1 += 5;
        y2 += 10;
        fotogramma(s, PosaDado{x, y1, j - 1}, PosaDado{x, y2, 12 - j});
    }
    return s;
}

Sequenza atterraggio(int a, int b)
{
    Sequenza s;
    s.push_back(suono(Rotola));
    // Two high values: die 1 tumbles backwards while die 2 counts up.
    const bool alti = a >= 5 && b >= 5;
    int y1 = 40;
    int y2 = 290;
    // Two frames per pip of the higher die: a = 3, b = 5 gives 10 frames, die 1 moving up to frame
    // 6 and die 2 up to frame 10. From frame 9 the dice turn left.
    const int passi = 2 * std::max(a, b);
    for (int k = 1; k <= passi; ++k) {
        const bool muove1 = k <= 2 * a;
        const bool muove2 = k <= 2 * b;
        const bool avanti = k <= 8;
        if (k == 9)
            s.push_back(suono(Svolta));
        const int x = avanti ? 16 + 98 * (k - 1) : 702 - 98 * (k - 8);
        if (!avanti) {
            y1 += muove1 ? 5 : 0;
            y2 += muove2 ? 5 : 0;
        } else if (alti) {
            y1 += 15;
            y2 += 10;
        } else if (muove1 && muove2) {
            y1 += 8;
            y2 += 10;
        } else {
            y1 += muove1 ? 8 : 0;
            y2 += muove2 ? 8 : 0;
        }
        // Die 1 ends on frame 2a, its face, e.g. frame 6 for a 3. With two high values, frames 1
        // to 8 run 11 down to 4 before it counts up again.
        const int fotogramma1 = alti && avanti ? 12 - k : k;
        std::optional<PosaDado> dado1, dado2;
        if (muove1)
            dado1 = PosaDado{x, y1, fotogramma1};
        if (muove2)
            dado2 = PosaDado{x, y2, k};
        fotogramma(s, dado1, dado2);
    }
    s.push_back(pausa(PausaMedia));
    s.push_back(suono(Svolta));
    return s;
}

int valoreDado(double u)
{
    // 6u truncated is 0 to 5, e.g. 0.5 gives 4 and 0.999 gives 6.
    return 1 + static_cast<int>(6 * u);
}

int estraiDado()
{
    return valoreDado(ui::rnd());
}

} // namespace LancioDadi
