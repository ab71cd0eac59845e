// The photo puzzle: the photo of the city just reached (in the final test
// the map of Europe) cut into twelve squares of 120 pixels and shuffled;
// the player swaps them back while a time bar shrinks, with a reduced copy
// of the whole picture as a guide.
#pragma once

#include "stops/FinestraProva.h"
#include "stops/Tessere.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/LightControls.h"
#include "ui/Timer.h"

namespace puzzle {

inline constexpr int Larghezza = 507;
inline constexpr int Altezza = 570;
// The window's height once the puzzle is solved: the picture and its title.
inline constexpr int AltezzaRisolto = 420;

// The title over the instructions: the photo's caption, or in the final
// test the product's name over "PROVA FINALE".
QString titolo(bool provaFinale, const QString& didascalia);
// The instructions, the prize and the penalty line.
QString istruzioni(bool provaFinale, const QString& messaggio);

// The window's frame on a surface of inner size sw x sh: with the strip of
// the time bar (coloured `striscia`) and its shadow first if asked, then a
// light band along the top and left edges and a grey shadow band along the
// bottom and right ones, each with a thin outer line.
void DisegnaCornice(ui::Surface& s, int sw, int sh, std::optional<ui::Colour> striscia);

} // namespace puzzle

class FormProvaPuzzle : public FinestraProva<FormProvaPuzzle> {
public:
    FormProvaPuzzle();
    void Form_Load() override;
    void Form_Unload() override;

    void Form_MouseDown(int Button, int Shift, int X, int Y);
    void cmdRisposta_Click();
    void picOriginale_MouseDown();
    void picOriginale_MouseMove(int X, int Y);
    void Timer1_Timer();

    // The guide's frame and the guide, the title and the instructions are
    // drawn on the window; the board, its cells (the hold buffer is their
    // design element), the floating tile above them, the time bar and the
    // give-up button are controls.
    ui::Shape Shape1{this};
    ui::Image ImgRidotta{this};
    ui::Label LblTitolo{this};
    ui::Label LblInfo{this};
    ui::PictureBox picOriginale{this};
    ui::ControlArray<ui::PictureBox> Picture2{
        tessere::arrayCelle(picOriginale, tessere::GeometriaPuzzle, 12)};
    ui::ControlArray<ui::PictureBox> PicControllo{
        tessere::arrayCelle(picOriginale, tessere::GeometriaPuzzle, 12)};
    ui::PictureBox picTassello{&picOriginale};
    // Made after the time bar, so the give-up button lies above it.
    ui::PictureBox Linea{this};
    ui::Button cmdRisposta{this};
    ui::Timer Timer1{this, 500};

    tessere::MotoreTessere motore{tessere::GeometriaPuzzle, picOriginale, Picture2, PicControllo, picTassello};

protected:
    void AvviaProva() override;

private:
    void Risolto();
};
