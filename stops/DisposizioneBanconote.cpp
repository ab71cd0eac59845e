// The dice total as notes and coins.
#include "stops/DisposizioneBanconote.h"

#include <cmath>

namespace DisposizioneBanconote {

namespace {
constexpr int LarghezzaFinestra = 356;
constexpr int AltoBanconota = 85;
constexpr int AltoMoneta = 69;
} // namespace

std::vector<Posto> disposizione(int totale)
{
    const auto banconota = [](int bitmap, int left) { return Posto{bitmap, left, AltoBanconota, false}; };
    const auto moneta = [](int bitmap, int left) { return Posto{bitmap, left, AltoMoneta, false}; };
    switch (totale) {
    case 2: return {Posto{Moneta2, 0, AltoMoneta, true}};
    case 3: return {moneta(Moneta2, 80), moneta(Moneta1, 184)};
    case 4: return {moneta(Moneta2, 80), moneta(Moneta2, 184)};
    case 5: return {Posto{Banconota5, 0, AltoBanconota, true}};
    case 6: return {banconota(Banconota5, 72), moneta(Moneta1, 192)};
    case 7: return {banconota(Banconota5, 72), moneta(Moneta2, 192)};
    case 8: return {banconota(Banconota5, 16), moneta(Moneta2, 136), moneta(Moneta1, 240)};
    case 9: return {banconota(Banconota5, 16), moneta(Moneta2, 136), moneta(Moneta2, 240)};
    case 10: return {banconota(Banconota10, 112)};
    case 11: return {banconota(Banconota10, 72), moneta(Moneta1, 192)};
    case 12: return {banconota(Banconota10, 72), moneta(Moneta2, 200)};
    default: return {};
    }
}

int sinistraCentrata(int larghezza)
{
    return int(std::nearbyint((LarghezzaFinestra - larghezza) / 2.0));
}

int valore(int bitmap)
{
    switch (bitmap) {
    case Banconota10: return 10;
    case Banconota5: return 5;
    case Moneta2: return 2;
    case Moneta1: return 1;
    default: return 0;
    }
}

} // namespace DisposizioneBanconote
