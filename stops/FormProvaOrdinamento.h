// The ordering test: nine city photos in a 3 x 3 grid over the compass
// rose; the centre city stays put and the player swaps the other eight into
// their order around it, north to south and west to east, while a clock
// ring grows stroke by stroke around the board (62 seconds).
#pragma once

#include "stops/FinestraProva.h"
#include "stops/Tessere.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

#include <QLineF>
#include <QStringList>

#include <array>
#include <optional>

namespace ordinamento {

// The nine squares of an ordering set: two digits each, row by row.
std::array<int, 9> cittaDellaSerie(const QString& serie);

// The lines of the instruction panel over the centre cell.
QStringList righePannello(const QString& cittaCentrale, const QString& messaggio);

// The clock ring: one stroke per tick along the board's compass ring.
inline constexpr int ScattoFinale = 124;
inline constexpr int PrimoScattoRosso = 96;
struct Tratto {
    QLineF linea;
    ui::Colour colore;
};
// The stroke of tick n on a board of inner size w x h; none on the ticks
// that fall on the compass labels and after the last stroke.
std::optional<Tratto> trattoOrologio(int n, int w = 800, int h = 600);

} // namespace ordinamento

class FormProvaOrdinamento : public FinestraProva<FormProvaOrdinamento> {
public:
    FormProvaOrdinamento();
    void Form_Load() override;
    void Form_Unload() override;

    void Form_MouseDown(int Button, int Shift, int X, int Y);
    void cmdRisposta_Click();
    void Picture2_MouseDown(int Index, int Button, int Shift, int X, int Y);
    void Timer1_Timer();

    // Made in back-to-front order: the board, the cells over it (their
    // design element is the hold buffer), the floating tile and the
    // instruction panel above the cells, the give-up button above all.
    ui::PictureBox picOriginale{this};
    ui::ControlArray<ui::PictureBox> Picture2{
        tessere::arrayCelle(picOriginale, tessere::GeometriaOrdinamento, 9)};
    ui::ControlArray<ui::PictureBox> PicControllo{
        tessere::arrayCelle(picOriginale, tessere::GeometriaOrdinamento, 9)};
    ui::PictureBox picTassello{&picOriginale};
    ui::PictureBox PicCaricamento{&picOriginale};
    ui::Button cmdRisposta{this};
    ui::Timer Timer1{this, 500};

    // Clock ticks since activation.
    int ContaScatti = 0;

    tessere::MotoreTessere motore{tessere::GeometriaOrdinamento, picOriginale, Picture2, PicControllo,
                                  picTassello};

protected:
    void AvviaProva() override;

private:
    void Risolto();
    // Builds the labelled photo of cell i on the work surface and copies it
    // onto the board.
    void FotoEtichettata(int i, int citta);
    void PannelloIstruzioni(int cittaCentrale);
};
