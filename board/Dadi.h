// The dice window: over a snapshot of the board, two dice tumble across and
// land on the values drawn; their faces go into the board's dice boxes, the
// total into TotaleDadi, and the window unloads, which starts the move.
#pragma once

#include "board/LancioDadi.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <array>
#include <optional>

class Dadi : public ui::FormOf<Dadi> {
public:
    Dadi();
    void Form_Activate() override;

    // Sprite frames on white and their black-on-white masks, hidden.
    ui::ControlArray<ui::PictureBox> DadoBianco;
    ui::ControlArray<ui::PictureBox> DadoNero;
    // What lies under die 1 and die 2, hidden.
    ui::PictureBox PicBGround1{this};
    ui::PictureBox PicBGround2{this};

private:
    void Pausa(double secondi);
    void esegui(const LancioDadi::Sequenza& sequenza);
    void disegnaFotogramma(const std::array<std::optional<LancioDadi::PosaDado>, 2>& dadi);
    // Puts back the background saved under die i at its last place.
    void ripristinaSfondo(int i);
    void dipingiFaccia(int valore, ui::PictureBox& dado, ui::PictureBox& ombra);
    ui::PictureBox& sfondo(int dado) { return dado == 0 ? PicBGround1 : PicBGround2; }

    // Where each die was last drawn: its background is saved from there.
    std::array<std::optional<LancioDadi::PosaDado>, 2> ultimaPosa_;
};
