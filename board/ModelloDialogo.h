// The template of the small dialogs (the yes/no message, the dice gain, the
// occupied square): a borderless window 356 pixels wide with a raised border
// drawn at load, and a title strip along its top in which the logo scrolls
// from right to left every 15 ms. The border and the marquee step are plain
// functions too, so other windows can draw the same border.
#pragma once

#include "ui/Colour.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Resources.h"
#include "ui/Timer.h"

#include <QImage>
#include <QRect>

#include <cstdint>

namespace ui {
class Surface;
}

namespace dialogo {

inline constexpr int LarghezzaModello = 356;
// The logo moves left by this many pixels per tick.
inline constexpr int PassoScorrimento = 3;
// Where a new pass of the logo starts, and the width every tick redraws.
inline constexpr int RipartenzaLogo = 353;
inline constexpr int LarghezzaStriscia = 345;
inline constexpr int AltezzaLogo = 63;
inline constexpr int IntervalloTitolo = 15;

// XLogo when the window loads: the logo already in the strip's right half.
constexpr int xLogoIniziale(int larghezzaLogo)
{
    return RipartenzaLogo - larghezzaLogo;
}

// One tick of the marquee: where the logo is drawn, and XLogo after the tick
// (back to the start once the logo has gone past the left edge).
struct PassoLogo {
    int xDisegno;
    int xLogo;
    friend constexpr bool operator==(const PassoLogo&, const PassoLogo&) = default;
};
constexpr PassoLogo passoLogo(int xLogo, int larghezzaLogo)
{
    const int x = xLogo - PassoScorrimento;
    return {x, x < -larghezzaLogo ? RipartenzaLogo : x};
}

// Whether a logo drawn at x shows at least one column inside the strip.
constexpr bool logoVisibile(int xDisegno, int larghezzaLogo)
{
    return xDisegno < LarghezzaStriscia && xDisegno + larghezzaLogo > 0;
}

// Draws one frame of the strip: the empty strip copied over it, then the
// logo at x as a sprite (mask OR-inverted, then the logo ANDed), over the
// fixed width the marquee always transfers.
void DisegnaLogo(QImage& striscia, const QImage& vuota, const QImage& maschera, const QImage& logo,
                 int xDisegno);

// The raised border on a surface of inner size sw x sh: a light top and left
// edge with a white outer line, a grey band along the bottom and right edges
// with a black outer line, its ends cut at 45 degrees. The first two steps
// use the surface's current pen width; it is left at 1, fore colour black.
void DisegnaBordoInRilievo(ui::Surface& s, int sw, int sh);

// The board's exit button hidden while a window covers the board.
void NascondiEsciTabellone();
// The hand-back to the board: its exit button shown again, then the board
// shown, which activates it.
void RestituisciAlTabellone();
// The common close of a window over the board: the skip-once flag set, the
// window unloaded, then the hand-back.
void ChiusuraComune(ui::Form& finestra);

} // namespace dialogo

// The template window. F is the dialog's own class (ui::FormOf's global
// instance); the dialog adds its controls and its load and close handlers.
template <class F>
class ModelloDialogo : public ui::FormOf<F> {
public:
    // The title strip, and the hidden pictures it is drawn from.
    ui::PictureBox PicCornice{this};
    ui::PictureBox PicBackUpTitolo{this};
    ui::PictureBox PicLogoNero{this};
    ui::PictureBox PicLogoBianco{this};
    ui::Timer TimerTitolo{this, dialogo::IntervalloTitolo};

    // The logo's left edge inside the strip.
    int xLogo() const { return XLogo; }

    void TimerTitolo_Timer()
    {
        const dialogo::PassoLogo passo = dialogo::passoLogo(XLogo, PicLogoNero.width());
        dialogo::DisegnaLogo(PicCornice.canvas(), PicBackUpTitolo.canvas(), PicLogoNero.canvas(),
                             PicLogoBianco.canvas(), passo.xDisegno);
        PicCornice.refresh();
        XLogo = std::int16_t(passo.xLogo);
    }

protected:
    ModelloDialogo(int altezza, const QRect& cornice, ui::Colour sfondo)
        : ui::FormOf<F>(dialogo::LarghezzaModello, altezza)
    {
        this->setBackColor(sfondo);
        this->setDrawWidth(3);
        PicCornice.move(cornice.x(), cornice.y(), cornice.width(), cornice.height());
        PicCornice.setBackColor(sfondo);
        PicBackUpTitolo.move(0, 0, dialogo::LarghezzaStriscia, dialogo::AltezzaLogo);
        PicBackUpTitolo.setBackColor(sfondo);
        PicBackUpTitolo.hide();
        PicLogoNero.setAutoSize(true);
        PicLogoNero.setPicture(ui::designPicture(QStringLiteral("common/logo174x63_mask")));
        PicLogoNero.hide();
        PicLogoBianco.setAutoSize(true);
        PicLogoBianco.setPicture(ui::designPicture(QStringLiteral("common/logo174x63")));
        PicLogoBianco.hide();
        TimerTitolo.onTimer = [this] { TimerTitolo_Timer(); };
    }

    void DisegnaBordo() { dialogo::DisegnaBordoInRilievo(*this, this->width(), this->height()); }
    void PreparaLogo() { XLogo = std::int16_t(dialogo::xLogoIniziale(PicLogoNero.width())); }

    std::int16_t XLogo = 0;
};
