// The choreography of a roll of the two dice over the board: where each die
// is drawn at every frame, which sprite frame it shows, and the sounds and
// pauses in between. Pure data: the dice window plays it.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace LancioDadi {

// Sprite size; frame 2v is face v (0 is also the six), odd frames tumble.
inline constexpr int LarghezzaDado = 98;
inline constexpr int AltezzaDado = 120;
inline constexpr int NumeroFotogrammi = 13;
// The face square inside an even frame.
inline constexpr int FacciaX = 0;
inline constexpr int FacciaY = 11;
inline constexpr int LatoFaccia = 98;

inline constexpr double PausaBreve = 0.1;
inline constexpr double PausaMedia = 0.5;

// A die drawn at (x, y) showing sprite frame `fotogramma`.
struct PosaDado {
    int x = 0;
    int y = 0;
    int fotogramma = 0;
    friend bool operator==(const PosaDado&, const PosaDado&) = default;
};

struct Passo {
    enum class Tipo { Suono, Fotogramma, Pausa };
    Tipo tipo = Tipo::Pausa;
    // Suono: the sound's name, started without waiting.
    QString suono;
    // Fotogramma: die 1 and die 2; an empty one does not move this frame.
    std::array<std::optional<PosaDado>, 2> dadi;
    // Pausa: seconds.
    double secondi = 0;
};

using Sequenza = std::vector<Passo>;

// Rolling in and rolling back: the part before the values are drawn.
Sequenza rotolamento();
// Landing on the values a and b (1 to 6), up to the closing pause and sound.
Sequenza atterraggio(int a, int b);

// A die's value from a uniform number in [0, 1): 1 to 6.
int valoreDado(double u);
// One die from the program's generator (one draw).
int estraiDado();

} // namespace LancioDadi
