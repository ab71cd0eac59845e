// The card-turn frames.
#include "stops/RotazioneCarta.h"

namespace RotazioneCarta {

std::vector<Fotogramma> fotogrammi()
{
    struct Tratto {
        Faccia faccia;
        int da;
        int a;
    };
    constexpr Faccia R = Faccia::Retro;
    constexpr Faccia A = Faccia::Avanti;
    // Growing and shrinking runs; the edge-on picture 0 shows once per turn.
    static const Tratto tratti[] = {
        {R, 0, 7}, {R, 6, 0}, {A, 1, 7}, {A, 6, 0},
        {R, 0, 7}, {R, 6, 0}, {A, 1, 7}, {A, 6, 0},
        {R, 0, 7}, {R, 6, 0}, {A, 1, 7}, {A, 6, 0},
        {R, 1, 7}, {R, 6, 0}, {R, 1, 6},
    };
    std::vector<Fotogramma> f;
    int precedente = -1;
    for (const Tratto& t : tratti) {
        const int passo = t.a >= t.da ? 1 : -1;
        for (int i = t.da;; i += passo) {
            f.push_back({t.faccia, i, precedente >= 0 && i < precedente});
            precedente = i;
            if (i == t.a)
                break;
        }
    }
    return f;
}

} // namespace RotazioneCarta
