// The ordering test.
#include "stops/FormProvaOrdinamento.h"

#include "board/FormQuabel.h"
#include "board/ModelloDialogo.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Blit.h"
#include "ui/Resources.h"
#include "ui/Services.h"

#include <cmath>

namespace ordinamento {

std::array<int, 9> cittaDellaSerie(const QString& serie)
{
    std::array<int, 9> citta{};
    for (int i = 0; i < 9; ++i) {
        // A pair that is not a square number reads as square 0.
        bool ok = false;
        const int n = serie.mid(2 * i, 2).toInt(&ok);
        citta[static_cast<std::size_t>(i)] = ok && n >= 0 && n <= 99 ? n : 0;
    }
    return citta;
}

QStringList righePannello(const QString& cittaCentrale, const QString& messaggio)
{
    // The penalty line opens with 29 characters of its own ("Se non ci
    // riesci restituisci "): the amount and the city go on the last line.
    const QString resto = messaggio.mid(29);
    const QString ultima = (resto.startsWith(QLatin1Char(' ')) ? resto : QStringLiteral(" ") + resto)
        + QStringLiteral(".");
    return {
        QStringLiteral(" Metti in ordine queste 8 città"),
        QStringLiteral(" da nord a sud, da ovest a est."),
        QStringLiteral(" Il punto di riferimento"),
        QStringLiteral(" (qui al centro) è la città di"),
        QStringLiteral(" ") + cittaCentrale.toUpper() + QStringLiteral("."),
        QStringLiteral(" Usa il clic del mouse per"),
        QStringLiteral(" spostare le altre città."),
        QStringLiteral(" Se ci riesci vinci 10 euro."),
        QStringLiteral(" ") + messaggio.left(29),
        ultima,
    };
}

std::optional<Tratto> trattoOrologio(int n, int w, int h)
{
    // The gaps fall on the labels of east, south and west of the compass.
    const bool sullEtichetta = (n >= 29 && n <= 31) || n == 61 || n == 62 || (n >= 90 && n <= 95);
    if (n < 1 || n > 122 || sullEtichetta)
        return std::nullopt;
    const double cx = w / 2.0, cy = h / 2.0;
    const double a = 0.05 * n - 1.5;
    const QLineF linea(cx + 0.96 * cx * std::cos(a), cy + 0.96 * cy * std::sin(a), cx + 0.97 * cx * std::cos(a),
                       cy + 0.97 * cy * std::sin(a));
    return Tratto{linea, n >= PrimoScattoRosso ? ui::Colour(0xFF) : ui::Colour(0xFFFF)};
}

} // namespace ordinamento

namespace {

constexpr int CellaCentrale = 4;
constexpr QPoint PostoRinuncia{736, 512};

} // namespace

FormProvaOrdinamento::FormProvaOrdinamento() : FinestraProva(800, 600)
{
    setBackColor(0xFFFFFF);
    onMouseDown = [this](int b, int s, int x, int y) { Form_MouseDown(b, s, x, y); };

    picOriginale.move(0, 0, 800, 600);
    picOriginale.setPicture(ui::designPicture(QStringLiteral("FormProvaOrdinamento/picOriginale")));
    // Moves over the board beside the floating tile bring it back under the pointer.
    picOriginale.onMouseMove = [this](int, int, int x, int y) { motore.SeguiSullaTavola(x, y); };

    const tessere::Geometria& g = tessere::GeometriaOrdinamento;
    picTassello.move(0, 0, g.larghezza, g.altezza);
    picTassello.hide();
    PicCaricamento.move(0, 0, g.larghezza, g.altezza);
    PicCaricamento.setBackColor(0xFFFFFF);
    QFont nomi = ui::designFont(QStringLiteral("Verdana"), 18);
    nomi.setUnderline(true);
    PicCaricamento.setDrawFont(nomi);
    PicCaricamento.hide();

    cmdRisposta.move(PostoRinuncia.x(), PostoRinuncia.y(), prova::BottonePiccolo.width(),
                     prova::BottonePiccolo.height());
    prova::preparaRinuncia(cmdRisposta, QStringLiteral("ci rinuncio"), true);
    cmdRisposta.onClick = [this] { cmdRisposta_Click(); };

    motore.primaDelSollevamento = [this] { PicCaricamento.hide(); };
    motore.quandoRisolto = [this] { Risolto(); };
    motore.suonaEAttendi = [this](const QString& nome) { SuonaEAttendi(nome); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    usaOrologio(Timer1);
}

void FormProvaOrdinamento::Form_Load()
{
    using namespace mod_Quabel;
    Suona(QStringLiteral("117"));
    dialogo::NascondiEsciTabellone();

    const std::array<int, 9> citta =
        ordinamento::cittaDellaSerie(ui::loadResString(900 + mod_Messaggi::SerieOrdinamento));
    for (int i = 0; i < 9; ++i)
        FotoEtichettata(i, citta[static_cast<std::size_t>(i)]);

    const ui::Colour colore = ui::colourFromText(Colore[GiocatoreDiTurno]);
    motore.CreaCelle(colore);
    motore.CopiaRiferimenti(colore);
    PannelloIstruzioni(citta[CellaCentrale]);
    motore.Mescola(ui::rnd);
    motore.Azzera();
}

void FormProvaOrdinamento::FotoEtichettata(int i, int citta)
{
    const QImage foto = CaricaFoto(400 + citta).convertToFormat(QImage::Format_RGB32);

    // The whole photo reduced into the work surface, area-averaged.
    PicCaricamento.cls();
    if (!foto.isNull())
        ui::stretchBlt(PicCaricamento.canvas(), QRect(QPoint(0, 0), PicCaricamento.canvas().size()), foto,
                       foto.rect());
    PicCaricamento.canvasChanged();

    // The name twice, a black shadow under the yellow (red in the centre);
    // the blanks carry the underline on to the photo's right edge.
    const QString testo = QStringLiteral(" ") + FormQuabel::get().Label1[citta].caption() + QString(27, QLatin1Char(' '));
    PicCaricamento.setForeColor(0x000000);
    PicCaricamento.currentX = 3;
    PicCaricamento.currentY = 130;
    PicCaricamento.print(testo);
    PicCaricamento.setForeColor(i == CellaCentrale ? 0x0000FF : 0x00FFFF);
    PicCaricamento.currentX = 1;
    PicCaricamento.currentY = 128;
    PicCaricamento.print(testo);

    const QPoint p = tessere::posizioneCella(tessere::GeometriaOrdinamento, i);
    const QImage& lavoro = PicCaricamento.canvas();
    ui::bitBlt(picOriginale.canvas(), p.x(), p.y(), lavoro.width(), lavoro.height(), lavoro, 0, 0,
               ui::Rop::SrcCopy);
    picOriginale.refresh();
}

void FormProvaOrdinamento::PannelloIstruzioni(int cittaCentrale)
{
    const QPoint p = tessere::posizioneCella(tessere::GeometriaOrdinamento, CellaCentrale);
    const QFont nomi = PicCaricamento.drawFont();
    PicCaricamento.cls();
    PicCaricamento.move(p.x(), p.y());
    PicCaricamento.setForeColor(0x000000);
    PicCaricamento.setDrawFont(ui::designFont(QStringLiteral("Verdana"), 10));
    const QStringList righe =
        ordinamento::righePannello(FormQuabel::get().Label1[cittaCentrale].caption(), mod_Messaggi::Messaggio);
    for (const QString& riga : righe)
        PicCaricamento.print(riga);
    PicCaricamento.setDrawFont(nomi);
    PicCaricamento.show();
    PicCaricamento.refresh();
}

void FormProvaOrdinamento::AvviaProva()
{
    mod_Quabel::Premio = 10_euro;
    ContaScatti = 0;
    prova::ritrattoDelGiocatore(cmdRisposta);
}

void FormProvaOrdinamento::Form_Unload()
{
    motore.DisableTrap();
}

void FormProvaOrdinamento::Form_MouseDown(int Button, int, int, int)
{
    // The board covers the whole window: this is for completeness.
    if (Button == ui::LeftButton)
        beginDrag();
}

void FormProvaOrdinamento::cmdRisposta_Click()
{
    mod_Messaggi::Risposta = mod_Messaggi::EsitoRinuncia;
    Uscita(prova::Tabellone::EsciVisibileEAggiornato);
}

void FormProvaOrdinamento::Picture2_MouseDown(int Index, int Button, int, int X, int Y)
{
    motore.Solleva(Index, Button, X, Y);
}

void FormProvaOrdinamento::Risolto()
{
    Timer1.stop();
    for (int i = 0; i < tessere::GeometriaOrdinamento.celle(); ++i)
        Picture2[i].hide();
    cmdRisposta.hide();
    refresh();
    mod_Messaggi::Risposta = mod_Messaggi::EsitoGiusto;
    SuonaEAttendi(QStringLiteral("106"));
    Uscita(prova::Tabellone::EsciVisibileEAggiornato);
}

void FormProvaOrdinamento::Timer1_Timer()
{
    const int n = ++ContaScatti;
    if (const auto tratto = ordinamento::trattoOrologio(n, picOriginale.canvas().width(),
                                                         picOriginale.canvas().height())) {
        picOriginale.setDrawWidth(6);
        const QLineF& l = tratto->linea;
        picOriginale.line(int(std::lround(l.x1())), int(std::lround(l.y1())), int(std::lround(l.x2())),
                          int(std::lround(l.y2())), tratto->colore);
        picOriginale.refresh();
    }
    if (n == ordinamento::ScattoFinale) {
        mod_Messaggi::Risposta = mod_Messaggi::EsitoSbagliato;
        Uscita(prova::Tabellone::EsciVisibileEAggiornato);
        return;
    }
    prova::pulsaRinuncia(cmdRisposta, PostoRinuncia.x(), PostoRinuncia.y());
}
