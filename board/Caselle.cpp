// The hundred squares and the geometry of labels, road and trails.
#include "board/Caselle.h"

#include <stdexcept>

namespace Caselle {

namespace {

using P = Posto;

const std::array<Casella, NumeroCaselle> Tabella{{
    {"La Valletta", 432, 572, true, P::RB}, // 0
    {"Palermo", 416, 520, true, P::CA}, // 1
    {"Napoli", 432, 456, true, P::E}, // 2
    {"Roma", 392, 432, true, P::W}, // 3
    {"Firenze", 376, 400, true, P::E}, // 4
    {"Bologna", 364, 368, true, P::E}, // 5
    {"Milano", 328, 348, true, P::E}, // 6
    {"Zurigo", 328, 304, false, P::E}, // 7
    {"Stoccarda", 328, 264, true, P::RA}, // 8
    {"Strasburgo", 296, 272, true, P::W}, // 9
    {"Berna", 296, 316, false, P::W}, // 10
    {"Lione", 256, 344, true, P::W}, // 11
    {"Torino", 304, 360, true, P::SE}, // 12
    {"Nizza", 296, 388, true, P::E}, // 13
    {"Marsiglia", 264, 392, true, P::S}, // 14
    {"Barcellona", 208, 440, true, P::E}, // 15
    {"Saragozza", 160, 440, true, P::CA}, // 16
    {"Madrid", 112, 464, true, P::W}, // 17
    {"Valencia", 168, 480, true, P::E}, // 18
    {"Murcia", 144, 520, true, P::E}, // 19
    {"Màlaga", 96, 552, true, P::SW}, // 20
    {"Siviglia", 64, 528, true, P::SW}, // 21
    {"Lisbona", 8, 504, true, P::E}, // 22
    {"Porto", 16, 448, true, P::E}, // 23
    {"Bilbao", 128, 400, true, P::W}, // 24
    {"Tolosa", 192, 384, true, P::E}, // 25
    {"Bordeaux", 152, 352, true, P::W}, // 26
    {"Nantes", 136, 304, true, P::W}, // 27
    {"Parigi", 200, 272, true, P::W}, // 28
    {"Lilla", 216, 232, true, P::W}, // 29
    {"Londra", 176, 200, true, P::E}, // 30
    {"Birmingham", 136, 196, true, P::W}, // 31
    {"Manchester", 125, 160, true, P::CB}, // 32
    {"Dublino", 64, 160, true, P::W}, // 33
    {"Belfast", 72, 128, true, P::W}, // 34
    {"Glasgow", 96, 104, true, P::W}, // 35
    {"Reykyavik", 0, 0, false, P::E}, // 36
    {"Edimburgo", 120, 96, true, P::E}, // 37
    {"Leeds", 136, 144, true, P::NE}, // 38
    {"Sheffield", 152, 160, true, P::NE}, // 39
    {"Rotterdam", 238, 196, true, P::E}, // 40
    {"Amsterdam", 264, 174, true, P::RA}, // 41
    {"Brema", 304, 176, true, P::S}, // 42
    {"Amburgo", 328, 160, true, P::RA}, // 43
    {"Copenaghen", 364, 112, true, P::E}, // 44
    {"Goteborg", 360, 72, true, P::E}, // 45
    {"Oslo", 328, 12, false, P::W}, // 46
    {"Stoccolma", 448, 32, true, P::E}, // 47
    {"Kaliningrad", 512, 128, false, P::W}, // 48
    {"Kaunas", 560, 120, true, P::CA}, // 49
    {"Riga", 560, 80, true, P::E}, // 50
    {"Tallinn", 544, 36, true, P::E}, // 51
    {"Helsinki", 552, 8, true, P::W}, // 52
    {"S.Pietroburgo", 640, 8, false, P::E}, // 53
    {"Mosca", 752, 80, false, P::W}, // 54
    {"Smolensk", 688, 120, false, P::E}, // 55
    {"Minsk", 600, 160, false, P::CB}, // 56
    {"Vilnius", 576, 136, true, P::E}, // 57
    {"Varsavia", 520, 176, true, P::S}, // 58
    {"Lòdz", 488, 184, true, P::CA}, // 59
    {"Breslavia", 456, 208, true, P::CB}, // 60
    {"Poznàn", 448, 176, true, P::CA}, // 61
    {"Berlino", 384, 176, true, P::CA}, // 62
    {"Lipsia", 368, 200, true, P::W}, // 63
    {"Dresda", 400, 208, true, P::SW}, // 64
    {"Praga", 416, 240, true, P::E}, // 65
    {"Bratislava", 472, 276, true, P::E}, // 66
    {"Cracovia", 512, 240, true, P::CA}, // 67
    {"Leopoli", 592, 232, false, P::CA}, // 68
    {"Kiev", 688, 232, false, P::CA}, // 69
    {"Kharkov", 784, 248, false, P::RA}, // 70
    {"Dniepropetrovsk", 752, 272, false, P::W}, // 71
    {"Zaporizhia", 768, 296, false, P::W}, // 72
    {"Odessa", 700, 328, false, P::S}, // 73
    {"Chisinau", 672, 312, false, P::W}, // 74
    {"Bucarest", 632, 360, true, P::W}, // 75
    {"Costanza", 672, 368, true, P::SW}, // 76
    {"Tbilisi", 784, 384, false, P::W}, // 77
    {"Jerevan", 784, 416, false, P::W}, // 78
    {"Baku", 784, 448, false, P::W}, // 79
    {"Nicosìa", 784, 584, true, P::W}, // 80
    {"Istanbul", 680, 448, false, P::CB}, // 81
    {"Filippopoli", 624, 424, true, P::E}, // 82
    {"Sofia", 592, 408, true, P::CA}, // 83
    {"Skopje", 560, 432, false, P::E}, // 84
    {"Salonicco", 576, 464, true, P::E}, // 85
    {"Atene", 592, 524, true, P::E}, // 86
    {"Tirana", 520, 448, false, P::W}, // 87
    {"Pristina", 544, 416, false, P::CA}, // 88
    {"Podgorica", 512, 416, false, P::W}, // 89
    {"Sarajevo", 488, 384, false, P::W}, // 90
    {"Belgrado", 528, 360, false, P::CA}, // 91
    {"Budapest", 496, 304, true, P::E}, // 92
    {"Zagabria", 456, 336, false, P::CB}, // 93
    {"Lubiana", 424, 336, true, P::W}, // 94
    {"Vienna", 448, 280, true, P::SW}, // 95
    {"Monaco", 376, 280, true, P::N}, // 96
    {"Norimberga", 360, 248, true, P::CA}, // 97
    {"Colonia", 288, 216, true, P::E}, // 98
    {"Bruxelles", 244, 224, true, P::S}, // 99
}};

// Offsets (a, b) of a trail line: from (x0 + a0, y0 + b0) to (x1 + a1, y1 + b1).
struct Tratto {
    int a0, b0, a1, b1;
};
struct Coppia {
    Tratto uno, due;
};

Coppia offsetClasse(Classe c)
{
    switch (c) {
    case Classe::Salita: return {{4, 4, 4, 4}, {12, 12, 12, 12}};
    case Classe::Discesa: return {{4, 12, 4, 12}, {12, 4, 12, 4}};
    case Classe::Orizzontale: return {{12, 4, 4, 4}, {12, 12, 4, 12}};
    case Classe::Verticale: return {{4, 12, 4, 4}, {12, 12, 12, 4}};
    }
    throw std::logic_error("unknown segment class");
}

// Segments set by hand: each line keeps one offset at both ends.
struct Fissato {
    int k;
    int a1, b1;   // player 1
    int a2, b2;   // player 2
};
constexpr std::array<Fissato, 22> Fissati{{
    {33, 4, 12, 12, 4}, {89, 4, 12, 12, 4}, {94, 4, 12, 12, 4}, {96, 4, 12, 12, 4}, {99, 4, 12, 12, 4},
    {36, 4, 12, 12, 9},
    {37, 12, 4, 9, 12}, {42, 12, 4, 9, 12},
    {38, 12, 4, 4, 12}, {39, 12, 4, 4, 12}, {40, 12, 4, 4, 12}, {47, 12, 4, 4, 12},
    {48, 12, 4, 4, 12}, {54, 12, 4, 4, 12}, {57, 12, 4, 4, 12}, {61, 12, 4, 4, 12},
    {70, 12, 4, 4, 12}, {74, 12, 4, 4, 12}, {78, 12, 4, 4, 12}, {79, 12, 4, 4, 12},
    {80, 12, 4, 4, 12},
    {93, 12, 12, 4, 4},
}};

const Fissato* fissato(int k)
{
    for (const Fissato& f : Fissati)
        if (f.k == k)
            return &f;
    return nullptr;
}

void controllaSegmento(int k)
{
    if (k < 1 || k >= NumeroCaselle)
        throw std::out_of_range("trail segment out of range");
}

} // namespace

const std::array<Casella, NumeroCaselle>& tabella()
{
    return Tabella;
}

const Casella& casella(int i)
{
    return Tabella.at(std::size_t(i));
}

QString nome(int i)
{
    return QString::fromUtf8(casella(i).nome);
}

QPoint posizioneEtichetta(Posto posto, int x, int y, int w)
{
    switch (posto) {
    case P::NE: return {x + 12, y - 12};
    case P::SE: return {x + 12, y + 12};
    case P::SW: return {x - w + 5, y + 12};
    case P::NW: return {x - w + 5, y - 12};
    case P::W: return {x - w, y + 1};
    case P::E: return {x + 15, y + 1};
    case P::N: return {x, y - 11};
    case P::S: return {x, y + 13};
    case P::RA: return {x + 15 - w, y - 12};
    case P::RB: return {x + 15 - w, y + 14};
    case P::CA: return {x + 8 - w / 2, y - 12};
    case P::CB: return {x + 8 - w / 2, y + 14};
    }
    throw std::logic_error("unknown label place");
}

QPoint centro(int i)
{
    const Casella& c = casella(i);
    return {c.x + 8, c.y + 8};
}

QLine strada(int i)
{
    if (i < 0 || i >= NumeroCaselle - 1)
        throw std::out_of_range("road stroke out of range");
    return {centro(i), centro(i + 1)};
}

Classe classe(int k)
{
    controllaSegmento(k);
    const Casella& a = casella(k - 1);
    const Casella& b = casella(k);
    // The tests run in order and the last that holds wins.
    Classe c = Classe::Salita;
    if ((b.x > a.x && b.y < a.y) || (b.x < a.x && b.y > a.y))
        c = Classe::Salita;
    if ((b.x > a.x && b.y > a.y) || (b.x < a.x && b.y < a.y))
        c = Classe::Discesa;
    if (b.y == a.y)
        c = Classe::Orizzontale;
    if (b.x == a.x)
        c = Classe::Verticale;
    return c;
}

bool segmentoFissato(int k)
{
    controllaSegmento(k);
    return fissato(k) != nullptr;
}

QLine segmento(int giocatore, int k)
{
    controllaSegmento(k);
    if (giocatore != 1 && giocatore != 2)
        throw std::out_of_range("player out of range");
    Tratto t{};
    if (const Fissato* f = fissato(k)) {
        t = giocatore == 1 ? Tratto{f->a1, f->b1, f->a1, f->b1} : Tratto{f->a2, f->b2, f->a2, f->b2};
    } else {
        const Coppia c = offsetClasse(classe(k));
        t = giocatore == 1 ? c.uno : c.due;
    }
    const Casella& a = casella(k - 1);
    const Casella& b = casella(k);
    return {a.x + t.a0, a.y + t.b0, b.x + t.a1, b.y + t.b1};
}

} // namespace Caselle
