// How the dice-gain display lays out a dice total as euro notes and coins:
// at most one note (10 or 5) first, then 2-euro coins and at most one 1-euro
// coin, left to right, notes with their top at 85 and coins at 69.
#pragma once

#include <vector>

namespace DisposizioneBanconote {

// Catalogue bitmaps of the pictures used.
inline constexpr int Banconota10 = 204;
inline constexpr int Banconota5 = 205;
inline constexpr int Moneta2 = 206;
inline constexpr int Moneta1 = 207;

// One picture: its bitmap and its top-left corner. A centred picture has
// its left edge worked out from its width by sinistraCentrata.
struct Posto {
    int bitmap;
    int left;
    int top;
    bool centrato;
    friend bool operator==(const Posto&, const Posto&) = default;
};

// The pictures for a total of 2 to 12, front one first; none otherwise.
std::vector<Posto> disposizione(int totale);

// Left edge of a picture of this width centred in the 356-pixel window,
// rounded to the pixel grid (halves to even).
int sinistraCentrata(int larghezza);

// Euro value of one of the pictures above; 0 for any other bitmap.
int valore(int bitmap);

} // namespace DisposizioneBanconote
