// The card-turn animation without its window: the eight widths of the card,
// where each is drawn, and the 107 frames of three and a half turns.
#pragma once

#include <QRect>

#include <vector>

namespace RotazioneCarta {

inline constexpr int NumeroLarghezze = 8;
inline constexpr int PassoLarghezza = 59;
inline constexpr int AltezzaCarta = 510;
inline constexpr int AltoCarta = 45;
inline constexpr int LarghezzaFinestra = 800;
inline constexpr int AltezzaFinestra = 600;
// Each frame is followed by this wait, in seconds.
inline constexpr double PausaFotogramma = 0.01;

// Width of picture i (0 to 7): 59, 118, ... 472.
constexpr int larghezza(int i)
{
    return PassoLarghezza * (i + 1);
}

// Left edge of a picture of width w centred in a window of width
// larghezzaFinestra: half the difference, halves to the even neighbour.
constexpr int colonna(int larghezzaFinestra, int w)
{
    const int d = larghezzaFinestra - w;
    int q = d / 2;
    if (d % 2 != 0 && q % 2 != 0)
        q += d > 0 ? 1 : -1;
    return q;
}
constexpr int colonna(int i)
{
    return colonna(LarghezzaFinestra, larghezza(i));
}

// The place of the widest picture: what the background copy covers.
constexpr QRect rettangoloSfondo()
{
    return QRect(colonna(NumeroLarghezze - 1), AltoCarta, larghezza(NumeroLarghezze - 1), AltezzaCarta);
}

enum class Faccia { Retro, Avanti };

// One frame: the face and picture drawn, and whether the background is put
// back first (the card is narrower than in the frame before).
struct Fotogramma {
    Faccia faccia = Faccia::Retro;
    int indice = 0;
    bool ripristina = false;
    friend bool operator==(const Fotogramma&, const Fotogramma&) = default;
};

// The whole animation, in order: three turns back to front to back, a
// fourth with the back on both sides, ending on the back 413 pixels wide.
std::vector<Fotogramma> fotogrammi();

} // namespace RotazioneCarta
