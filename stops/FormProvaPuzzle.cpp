// The photo puzzle.
#include "stops/FormProvaPuzzle.h"

#include "board/ModelloDialogo.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Resources.h"
#include "ui/Services.h"

namespace puzzle {

QString titolo(bool provaFinale, const QString& didascalia)
{
    if (provaFinale)
        return QStringLiteral("Quabel Drovelan").toUpper() + QStringLiteral("\nPROVA FINALE");
    return didascalia;
}

QString istruzioni(bool provaFinale, const QString& messaggio)
{
    const QString prima = provaFinale
        ? QStringLiteral("Ricomponi la carta d'Europa: clicca i quadretti per spostarli.")
        : QStringLiteral("Ricomponi la foto: clicca i pezzi della foto per spostarli.");
    return prima + QStringLiteral("\nSe ci riesci guadagni 20 euro.\n") + messaggio + QStringLiteral(".");
}

void DisegnaCornice(ui::Surface& s, int sw, int sh, std::optional<ui::Colour> striscia)
{
    using ui::BoxStyle;
    if (striscia) {
        s.setDrawWidth(42);
        s.line(32, 537, 474, 537, 0x404040);
        s.setDrawWidth(40);
        s.line(30, 535, 472, 535, *striscia);
    }
    s.setDrawWidth(16);
    s.line(0, 0, sw, 3, 0xE0E0E0, BoxStyle::Box);
    s.line(0, 0, 3, sh - 2, 0xE0E0E0, BoxStyle::Box);
    s.setDrawWidth(2);
    s.line(0, 0, sw, 0, 0xFFFFFF, BoxStyle::Box);
    s.line(0, 0, 0, sh, 0xFFFFFF, BoxStyle::Box);
    for (int i = 1; i <= 12; ++i) {
        s.line(i, sh - i, sw, sh, 0x808080, BoxStyle::FilledBox);
        s.line(sw - i, i, sw, sh, 0x808080, BoxStyle::FilledBox);
    }
    s.line(0, sh - 1, sw, sh, 0x000000, BoxStyle::FilledBox);
    s.line(sw - 1, 0, sw, sh, 0x000000, BoxStyle::FilledBox);
    s.setDrawWidth(1);
}

} // namespace puzzle

namespace {

constexpr QPoint PostoRinuncia{448, 480};

} // namespace

FormProvaPuzzle::FormProvaPuzzle() : FinestraProva(puzzle::Larghezza, puzzle::Altezza)
{
    setBackColor(0xFFFFFF);
    onMouseDown = [this](int b, int s, int x, int y) { Form_MouseDown(b, s, x, y); };

    Shape1.move(12, 376, 196, 139);
    Shape1.setFillColor(0x000080);
    Shape1.setFilled(true);
    Shape1.setBorderColor(0x000080);
    ImgRidotta.move(16, 380, 188, 131);
    ImgRidotta.setStretch(true);
    LblTitolo.move(216, 384, 273, 67);
    LblTitolo.setFont(ui::designFont(QStringLiteral("Verdana"), 12));
    LblTitolo.setForeColor(0x000000);
    LblTitolo.setTransparent(true);
    LblTitolo.setWordWrap(true);
    LblInfo.move(216, 448, 216, 89);
    LblInfo.setFont(ui::designFont(QStringLiteral("Verdana"), 8.25));
    LblInfo.setForeColor(0x000000);
    LblInfo.setTransparent(true);
    LblInfo.setWordWrap(true);

    picOriginale.move(12, 12, 482, 362);
    picOriginale.setBorder(true);
    picOriginale.setAutoSize(true);
    picOriginale.onMouseDown = [this](int, int, int, int) { picOriginale_MouseDown(); };
    picOriginale.onMouseMove = [this](int, int, int x, int y) { picOriginale_MouseMove(x, y); };

    const tessere::Geometria& g = tessere::GeometriaPuzzle;
    picTassello.move(0, 0, g.larghezza, g.altezza);
    picTassello.hide();

    cmdRisposta.move(PostoRinuncia.x(), PostoRinuncia.y(), prova::BottonePiccolo.width(),
                     prova::BottonePiccolo.height());
    prova::preparaRinuncia(cmdRisposta, QStringLiteral("ci rinuncio"), true);
    cmdRisposta.onClick = [this] { cmdRisposta_Click(); };

    Linea.move(24, 534, 459, 7);
    Linea.setBackColor(0x800000);

    motore.quandoRisolto = [this] { Risolto(); };
    motore.suonaEAttendi = [this](const QString& nome) { SuonaEAttendi(nome); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    usaOrologio(Timer1);
}

void FormProvaPuzzle::Form_Load()
{
    using namespace mod_Quabel;
    Suona(QStringLiteral("117"));
    dialogo::NascondiEsciTabellone();
    const ui::Colour colore = ui::colourFromText(Colore[GiocatoreDiTurno]);
    puzzle::DisegnaCornice(*this, width(), height(), colore);
    prova::ritrattoDelGiocatore(cmdRisposta);

    const int posizione = Posizione[GiocatoreDiTurno];
    LblInfo.setCaption(puzzle::istruzioni(ProvaFinale, mod_Messaggi::Messaggio));
    LblTitolo.setCaption(puzzle::titolo(ProvaFinale, ui::loadResString(400 + posizione)));
    const QImage quadro = CaricaFoto(ProvaFinale ? 500 : 400 + posizione);
    picOriginale.setBackColor(colore);
    if (!quadro.isNull()) {
        picOriginale.setPicture(quadro);
        ImgRidotta.setPicture(quadro.scaled(ImgRidotta.bounds().size(), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation));
    }
    picOriginale.refresh();

    // The cells take the colour the move started with.
    const ui::Colour coloreCelle =
        mod_Messaggi::ColoreGiocatore ? ui::colourFromText(*mod_Messaggi::ColoreGiocatore) : colore;
    motore.CreaCelle(coloreCelle);
    motore.CopiaRiferimenti(coloreCelle);
    motore.Azzera();
    motore.Mescola(ui::rnd);
}

void FormProvaPuzzle::AvviaProva()
{
    mod_Quabel::Premio = 20_euro;
}

void FormProvaPuzzle::Form_Unload()
{
    motore.DisableTrap();
}

void FormProvaPuzzle::Form_MouseDown(int Button, int, int, int)
{
    if (Button == ui::LeftButton)
        beginDrag();
}

void FormProvaPuzzle::cmdRisposta_Click()
{
    mod_Messaggi::Risposta = mod_Messaggi::EsitoRinuncia;
    Uscita();
}

void FormProvaPuzzle::picOriginale_MouseDown()
{
    picOriginale.setMouseIcon(102);
}

void FormProvaPuzzle::picOriginale_MouseMove(int X, int Y)
{
    picOriginale.setMouseIcon(101);
    motore.SeguiSullaTavola(X, Y);
}

void FormProvaPuzzle::Risolto()
{
    Timer1.stop();
    for (int i = 0; i < tessere::GeometriaPuzzle.celle(); ++i)
        Picture2[i].hide();
    refresh();
    ImgRidotta.hide();
    Shape1.hide();
    // The title on one line per line of its text, centred in the window.
    LblTitolo.move(LblTitolo.left(), LblTitolo.top(), 480, LblTitolo.height());
    LblTitolo.setWordWrap(false);
    LblTitolo.setAutoSize(true);
    LblTitolo.move((puzzle::Larghezza - LblTitolo.width()) / 2, LblTitolo.top());
    resize(puzzle::Larghezza, puzzle::AltezzaRisolto);
    puzzle::DisegnaCornice(*this, width(), height(), std::nullopt);
    refresh();
    mod_Messaggi::Risposta = mod_Messaggi::EsitoGiusto;
    SuonaEAttendi(QStringLiteral("106"));
    Uscita();
}

void FormProvaPuzzle::Timer1_Timer()
{
    if (prova::scattoBarra(Linea, 1)) {
        mod_Messaggi::Risposta = mod_Messaggi::EsitoSbagliato;
        Uscita();
        return;
    }
    prova::pulsaRinuncia(cmdRisposta, PostoRinuncia.x(), PostoRinuncia.y());
}
