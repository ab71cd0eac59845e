// The bonus prize without its window: one note and four coins drawn at
// random, their exact sum, the prize line, and the star the window is cut to.
#pragma once

#include "state/Money.h"
#include "stops/DisposizioneBanconote.h"

#include <QPolygon>
#include <QString>

#include <array>

namespace PremioBonus {

// Catalogue bitmaps: the two notes, then the eight coins from 2 € down to 1 cent.
using DisposizioneBanconote::Banconota10;
using DisposizioneBanconote::Banconota5;
inline constexpr int PrimaMoneta = DisposizioneBanconote::Moneta2;
inline constexpr int UltimaMoneta = 213;
inline constexpr int NumeroMonete = 4;

// The value of a note or coin bitmap; nothing for any other bitmap.
Money valore(int bitmap);
// The note from a uniform number in [0, 1): 204 or 205.
int banconota(double u);
// A coin from a uniform number in [0, 1): 206 to 213.
int moneta(double u);
// The prize: the note's value plus the four coins', exact to the cent.
Money premio(int banconota, const std::array<int, NumeroMonete>& monete);
// "Vinci un premio di 12,50 €." in the user's number format.
QString messaggio(Money premio);

// The star: 41 points (the last repeats the first), 20 tips and 20 inner
// corners, 636 x 318 pixels.
QPolygon stella();

} // namespace PremioBonus
