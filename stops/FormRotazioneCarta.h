// The card-turn animation shown before each card quiz: over a snapshot of
// the board, a large playing card turns over and over, then the window
// closes by itself. It takes no input and returns nothing.
#pragma once

#include "stops/RotazioneCarta.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class FormRotazioneCarta : public ui::FormOf<FormRotazioneCarta> {
public:
    FormRotazioneCarta();
    // The whole animation, then the window unloads.
    void Form_Activate() override;

    // The card's front, back and outline masks at the eight widths, hidden.
    ui::ControlArray<ui::PictureBox> Avanti;
    ui::ControlArray<ui::PictureBox> Retro;
    ui::ControlArray<ui::PictureBox> Nero;
    // What lies under the widest card, hidden.
    ui::PictureBox PicBGround{this};

private:
    void Pausa();
    void disegna(const RotazioneCarta::Fotogramma& f);
    void ripristinaSfondo();
};
