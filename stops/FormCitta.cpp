// The city card.
#include "stops/FormCitta.h"

#include "board/ModelloDialogo.h"
#include "board/Puntatore.h"
#include "state/mod_Quabel.h"
#include "stops/CartaCitta.h"
#include "ui/Blit.h"
#include "ui/Resources.h"
#include "ui/Services.h"

using namespace mod_Quabel;

namespace {

constexpr int PrimaFoto = 400;
constexpr int PrimaDidascalia = 400;
constexpr ui::Colour Grigio = 0x808080;

// The rounded outline: corners of the region and the rim, and the ellipse.
constexpr int Angolo = 90;
constexpr int SpessoreBordo = 16;

} // namespace

FormCitta::FormCitta() : FormOf(497, 377)
{
    setCaption(QStringLiteral("FormCitta"));
    setBackColor(Grigio);

    CmdSorpresa.move(16, 304, 54, 54);
    CmdSorpresa.setBackColor(Grigio);
    CmdSorpresa.setPicture(ui::designPicture(QStringLiteral("FormCitta/CmdSorpresa")));
    CmdSorpresa.setToolTip(QStringLiteral("APRI LA SORPRESA"));
    CmdSorpresa.setMouseIcon(puntatore::Mano);
    CmdSorpresa.hide();
    CmdSorpresa.onClick = [this] { CmdSorpresa_Click(); };
    puntatore::installa(CmdSorpresa, false);

    cmdExit.move(424, 304, 54, 54);
    cmdExit.setBackColor(0xFF8080);
    cmdExit.setPicture(ui::designPicture(QStringLiteral("FormCitta/cmdExit")));
    cmdExit.setToolTip(QStringLiteral("ESCI"));
    cmdExit.setMouseIcon(puntatore::Mano);
    cmdExit.onClick = [this] { cmdExit_Click(); };
    puntatore::installa(cmdExit, false);
    // First in the tab order: it has the focus when the card opens.
    setTabOrder(&cmdExit, &CmdSorpresa);

    Line1.setPoints(84, 348, 413, 348);
    Line1.setWidth(40);
    Line1.setColour(0x000000);

    LblSorpresa.move(80, 330, 338, 40);
    LblSorpresa.setTransparent(true);
    LblSorpresa.setForeColor(0xFFFFFF);
    LblSorpresa.setAlignment(ui::Align::Centre);
    LblSorpresa.setWordWrap(true);
    LblSorpresa.setFont(ui::designFont(QStringLiteral("Verdana"), 12));

    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void FormCitta::Form_Load()
{
    const CartaCitta::Apertura apertura =
        CartaCitta::apertura(GiocatoreDiTurno, CittaCliccata, Posizione, Sorpresa);
    GiocatoreDiTurno = apertura.giocatore;

    try {
        setPicture(cLoadResPicture().LoadResPicture(PrimaFoto + CittaCliccata, QStringLiteral("CUSTOM")));
    } catch (const PictureLoadError& e) {
        // The player is told why; the card then closes as soon as it shows,
        // and a surprise that waits stays for later.
        erroreFoto_ = QStringLiteral("Non è stato possibile mostrare la foto di questa città "
                                     "(errore %1: %2).")
                          .arg(e.number)
                          .arg(e.description);
        ui::reportError(erroreFoto_);
        return;
    }
    refresh();

    Sorpresa = apertura.sorpresa;
    if (apertura.modo == CartaCitta::Modo::Sorpresa) {
        CmdSorpresa.show();
        LblSorpresa.setCaption(CartaCitta::invitoSorpresa());
        cmdExit.setPicture(ui::loadResBitmap(Ritratto[GiocatoreDiTurno]));
    } else {
        LblSorpresa.setCaption(ui::loadResString(PrimaDidascalia + CittaCliccata));
    }
    refresh();
    RitagliaForm();
    Timer1.start();
}

void FormCitta::Form_Activate()
{
    if (!erroreFoto_.isEmpty()) {
        chiudi();
        return;
    }
    cmdExit.setFocus();
}

void FormCitta::RitagliaForm()
{
    cls();
    const int sw = width(), sh = height();
    setShape(ui::roundRectRegion(-2, -2, sw - 5, sh - 5, Angolo, Angolo));
    // A wide pen centred on the outline: only its inner half shows.
    ui::drawRoundRectRim(canvas(), -2, -2, sw - 5, sh - 5, Angolo, Angolo, 0x000000, SpessoreBordo);
    canvasChanged();
    refresh();
}

void FormCitta::CmdSorpresa_Click()
{
    Suona(QStringLiteral("117"));
    const CartaCitta::Evento e = CartaCitta::evento(CartaCitta::estraiEvento(ui::rnd()));
    CmdSorpresa.hide();
    LblSorpresa.setCaption(e.messaggio);
    Gruzzolo[GiocatoreDiTurno] += e.importo;
    GruzzoloCambiato = true;
    // The parcel had the focus; the way out takes it.
    cmdExit.setFocus();
}

void FormCitta::cmdExit_Click()
{
    Suona(QStringLiteral("102"));
    chiudi();
}

void FormCitta::chiudi()
{
    RitornoDaCitta = true;
    unload();
    dialogo::RestituisciAlTabellone();
}

void FormCitta::Timer1_Timer()
{
    // Opposite phases: the parcel grows first, the exit after it.
    const bool avvio = CmdSorpresa.size() == cmdExit.size();
    puntatore::pulsa(CmdSorpresa, 16, 304, 54, 58);
    if (!avvio)
        puntatore::pulsa(cmdExit, 424, 304, 54, 58);
}
