// The board window: construction, turn control, the activation dispatch,
// the move engine, the money display, the occupied square and the loss.
#include "board/FormQuabel.h"

#include "board/Avvio.h"
#include "board/Caselle.h"
#include "board/Dadi.h"
#include "board/FormInfo.h"
#include "board/FormMessaggi.h"
#include "board/FormPremiazione.h"
#include "board/Premiazione.h"
#include "board/Puntatore.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "state/mod_Translucent.h"
#include "stops/FormBanconote.h"
#include "stops/FormSovrapposizioni.h"
#include "ui/Blit.h"
#include "ui/Pause.h"
#include "ui/Resources.h"
#include "ui/Services.h"

#include <memory>

using namespace mod_Quabel;
using namespace mod_Messaggi;

namespace {

constexpr ui::Colour Blu = 0xFF0000;
constexpr ui::Colour BluScuro = 0x800000;
constexpr ui::Colour Giallo = 0xFFFF;
constexpr int UltimoSegmento = 110;
// Player 1's money and status line end just left of his frame, player 2's
// start just right of his.
constexpr int BordoDestroGiocatore1 = 320;

// Keeps a flag set while a scope runs, also when the program ends inside it.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

std::unique_ptr<ui::Line> cloneLine(const ui::Line& design)
{
    auto line = std::make_unique<ui::Line>(design.parent());
    line->setWidth(design.width());
    line->setColour(design.colour());
    line->setMouseIcon(design.mouseIcon());
    return line;
}

} // namespace

FormQuabel::FormQuabel()
    : FormOf(800, 600), Line1(cloneLine), Line2(cloneLine), prove(Mossa::proveDelGioco())
{
    setCaption(QStringLiteral("Quabel Drovelan"));
    setBackColor(0x808080);
    setForeColor(0xFF);
    setPicture(ui::designPicture(QStringLiteral("FormQuabel/mappa")));

    // Colour frames behind the portraits.
    for (ui::Shape* frame : {&Picture1, &Picture2}) {
        frame->setKind(ui::ShapeKind::RoundedRectangle);
        frame->setBorderColor(BluScuro);
        frame->setBorderWidth(2);
        frame->setFilled(true);
    }
    Picture1.move(322, 522, 62, 80);
    Picture2.move(452, 522, 62, 80);

    // The notice and its oval.
    LblSorpresa.setFont(ui::designFont(QStringLiteral("Verdana"), 9.75, true));
    LblSorpresa.setForeColor(BluScuro);
    LblSorpresa.setTransparent(true);
    LblSorpresa.setAlignment(ui::Align::Centre);
    LblSorpresa.setWordWrap(true);
    LblSorpresa.move(184, 72, 108, 79);
    ShpOvale.setKind(ui::ShapeKind::Oval);
    ShpOvale.setBorderColor(BluScuro);
    ShpOvale.setBorderWidth(3);
    ShpOvale.move(168, 56, 137, 105);
    ShpOvale.hide();

    // Trail templates; the elements and the name labels above them come at load.
    auto& linea1 = Line1.add(0, std::make_unique<ui::Line>(this));
    auto& linea2 = Line2.add(0, std::make_unique<ui::Line>(this));
    linea1.setWidth(3);
    linea1.setColour(0xFFFFC0);
    linea2.setWidth(3);
    linea2.setColour(0x808080);
    linea1.hide();
    linea2.hide();

    // Hints, arrows, money and status lines.
    const QPoint posClicca[] = {{332, 580}, {464, 580}};
    const QPoint posFreccia[] = {{336, 488}, {468, 488}};
    for (int p = 1; p <= 2; ++p) {
        auto& clicca = LblClicca.add(p, std::make_unique<ui::Label>(this));
        clicca.setCaption(QStringLiteral("clicca"));
        clicca.setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        clicca.setForeColor(BluScuro);
        clicca.setTransparent(true);
        clicca.move(posClicca[p - 1].x(), posClicca[p - 1].y(), 42, 16);
        clicca.hide();

        auto& freccia = ImgFreccia.add(p, std::make_unique<ui::Image>(this));
        freccia.setPicture(ui::designPicture(QStringLiteral("FormQuabel/ImgFreccia")));
        freccia.setStretch(true);
        freccia.move(posFreccia[p - 1].x(), posFreccia[p - 1].y(), 32, 32);
        freccia.hide();

        auto& soldi = lblGruzzolo.add(p, std::make_unique<ui::Label>(this));
        soldi.setFont(ui::designFont(QStringLiteral("Verdana"), 21.75));
        soldi.setForeColor(Giallo);
        soldi.setTransparent(true);
        soldi.setAutoSize(true);
        soldi.setAlignment(p == 1 ? ui::Align::Right : ui::Align::Left);

        auto& stato = PrBar.add(p, std::make_unique<ui::Label>(this));
        stato.setFont(ui::designFont(QStringLiteral("Verdana"), 12));
        stato.setForeColor(Giallo);
        stato.setAutoSize(true);
        stato.setAlignment(p == 1 ? ui::Align::Right : ui::Align::Left);
        stato.setTransparent(p == 1);
        stato.setBackColor(BluScuro);
    }
    // Player 1's lines are right-aligned: they grow leftwards from his frame.
    lblGruzzolo[1].move(BordoDestroGiocatore1, 544);
    lblGruzzolo[2].move(516, 568);
    PrBar[1].move(BordoDestroGiocatore1, 580);
    PrBar[2].move(516, 548);

    // The squares.
    for (int i = 0; i < Caselle::NumeroCaselle; ++i) {
        const Caselle::Casella& c = Caselle::casella(i);
        auto& casella = cmdcitta.add(i, std::make_unique<ui::Button>(this));
        casella.move(c.x, c.y, Caselle::LatoCasella, Caselle::LatoCasella);
        casella.setFocusPolicy(Qt::NoFocus);
        casella.onClick = [this, i] { cmdcitta_Click(i); };
        casella.onMouseMove = [this, i](int, int, int, int) { cmdcitta_MouseMove(i); };
        casella.onMouseDown = [this, i](int, int, int, int) { puntatore::premuto(cmdcitta[i]); };
        casella.hide();
    }

    // Portraits over their picture boxes.
    const QPoint posRitratto[] = {{326, 528}, {456, 528}};
    for (int p = 1; p <= 2; ++p) {
        auto& box = PicGiocatore.add(p, std::make_unique<ui::PictureBox>(this));
        box.setBackColor(0xFF00FF);
        box.setAutoSize(true);
        box.move(posRitratto[p - 1].x() - 1, posRitratto[p - 1].y() - 1, 56, 56);
        box.setPicture(ui::designPicture(QStringLiteral("FormQuabel/PicGiocatore")));
    }
    for (int p = 1; p <= 2; ++p) {
        auto& ritratto = cmdRitratto.add(p, std::make_unique<ui::Button>(this));
        ritratto.setBackColor(0xC0C0C0);
        ritratto.setToolTip(QStringLiteral("TIRA IL DADO"));
        ritratto.move(posRitratto[p - 1].x(), posRitratto[p - 1].y(), 54, 54);
        ritratto.onClick = [this, p] { cmdRitratto_Click(p); };
        puntatore::installa(ritratto, true);
    }

    // Dice boxes with their shadows beneath, above the squares.
    PicDadoOmbra1.setBackColor(0x404040);
    PicDadoOmbra2.setBackColor(0x404040);
    PicDadoOmbra1.move(178, 10, 64, 64);
    PicDadoOmbra2.move(234, 66, 64, 64);
    PicDado1.move(176, 8, 64, 64);
    PicDado2.move(232, 64, 64, 64);
    for (ui::PictureBox* box : {&PicDadoOmbra1, &PicDado1, &PicDadoOmbra2, &PicDado2}) {
        box->raise();
        box->hide();
    }

    cmdExit.setBackColor(0x808080);
    cmdExit.setPicture(ui::designPicture(QStringLiteral("common/esci50")));
    cmdExit.move(744, 2, 54, 54);
    cmdExit.onClick = [this] { cmdExit_Click(); };
    puntatore::installa(cmdExit, false);
    cmdExit.raise();

    CmdHelp.setBackColor(0x808080);
    CmdHelp.setPicture(ui::designPicture(QStringLiteral("common/aiuto50")));
    CmdHelp.setToolTip(QStringLiteral("INFORMAZIONI"));
    CmdHelp.move(744, 545, 54, 54);
    CmdHelp.onClick = [this] { CmdHelp_Click(); };
    puntatore::installa(CmdHelp, true);
    CmdHelp.raise();

    // Work surfaces of the ceremony.
    PicSfondoPremiazione.setBackColor(0xFF00FF);
    PicSfondoPremiazione.move(-96, 80, 150, 150);
    PicPremiazioneNera.setBackColor(0xFF00FF);
    PicPremiazioneNera.setAutoSize(true);
    PicPremiazioneNera.move(-112, 272, 150, 150);
    PicPremiazione.setBackColor(0xFFFFFF);
    PicPremiazione.setAutoSize(true);
    PicPremiazione.move(-112, 192, 150, 150);
    PicVincitore.setBackColor(0xFFFFFF);
    PicVincitore.setAutoSize(true);
    PicVincitore.move(52, 44, 56, 56);
    for (ui::PictureBox* box : {&PicSfondoPremiazione, &PicPremiazioneNera, &PicPremiazione, &PicVincitore})
        box->hide();

    // Timers, all stopped until the load starts them.
    for (int p = 1; p <= 2; ++p) {
        auto& timer = TimerPrimo.add(p, std::make_unique<ui::Timer>(this, 400));
        timer.onTimer = [this, p] { TimerPrimo_Timer(p); };
    }
    TimerCitta.onTimer = [this] { TimerCitta_Timer(); };
    TimerSorpresa.onTimer = [this] { TimerSorpresa_Timer(); };
}

void FormQuabel::Form_Load()
{
    // Trail elements beyond the templates.
    for (int k = 1; k <= UltimoSegmento; ++k) {
        Line1.load(k);
        Line2.load(k);
    }

    // The square name labels, painted above the trails.
    const QFont caratterePredefinito = ui::designFont(QStringLiteral("MS Sans Serif"), 8);
    for (int i = 0; i < Caselle::NumeroCaselle; ++i) {
        auto& etichetta = Label1.add(i, std::make_unique<ui::Label>(this));
        etichetta.setFont(caratterePredefinito);
        etichetta.setForeColor(0x000000);
        etichetta.setBackColor(0xFFFFFF);
        etichetta.setAutoSize(true);
        etichetta.setCaption(Caselle::nome(i));
        etichetta.setMouseIcon(puntatore::Mano);
        etichetta.hide();
    }

    const ui::Colour colore1 = ui::colourFromText(Colore[1]);
    const ui::Colour colore2 = ui::colourFromText(Colore[2]);

    // Squares and labels.
    for (int i = 0; i < Caselle::NumeroCaselle; ++i) {
        const Caselle::Casella& c = Caselle::casella(i);
        cmdcitta[i].setBackColor(Blu);
        cmdcitta[i].setMouseIcon(puntatore::Mano);
        XCasella[i] = c.x;
        YCasella[i] = c.y;
        const QPoint at = Caselle::posizioneEtichetta(c.posto, c.x, c.y, Label1[i].width());
        Label1[i].move(at.x(), at.y());
        Line1[i].setColour(colore1);
        Line2[i].setColour(colore2);
    }

    Picture1.setFillColor(colore1);
    Picture2.setFillColor(colore2);

    // The European Union star.
    stella_ = ui::loadResBitmap(104);
    for (int i = 0; i < Caselle::NumeroCaselle; ++i) {
        if (Caselle::casella(i).stella) {
            cmdcitta[i].setPicture(stella_);
            cmdcitta[i].setTag(QStringLiteral("E"));
        }
    }

    // The road, painted on the background, and the trails' class geometry.
    setDrawWidth(Caselle::LarghezzaStrada);
    setForeColor(0xFF);
    for (int i = 0; i < Caselle::NumeroCaselle - 1; ++i) {
        const QLine s = Caselle::strada(i);
        line(s.x1(), s.y1(), s.x2(), s.y2());
        for (int p = 1; p <= 2; ++p) {
            ui::Line& l = trail(p, i + 1);
            l.setWidth(Caselle::LarghezzaScia);
            const QLine g = Caselle::segmento(p, i + 1);
            l.setPoints(g.x1(), g.y1(), g.x2(), g.y2());
        }
    }
    for (int i = 0; i < Caselle::NumeroCaselle; ++i)
        cmdcitta[i].show();

    // Players.
    for (int p = 1; p <= 2; ++p) {
        const QImage ritratto = ui::loadResBitmap(Ritratto[p]);
        PicGiocatore[p].setPicture(ritratto);
        cmdRitratto[p].setPicture(ritratto);
        cmdRitratto[p].setBackColor(p == 1 ? colore1 : colore2);
        Gruzzolo[p] = 10_euro;
        PosizionePrecedente[p] = 0;
        Posizione[p] = 0;
        giveMoneyLabel(p);
    }

    RefreshPrBar();
    show();
    LblSorpresa.setCaption(QStringLiteral("Le città con la stella sono città dell'Unione Europea."));
    TimerCitta.start();
    TimerPrimo[1].start();
    TimerPrimo[2].start();
}

// ---------------------------------------------------------------------------
// Turn control

void FormQuabel::Form_Activate()
{
    if (SaltaAttivazione) {
        SaltaAttivazione = false;
        return;
    }
    if (GiocatoreDiTurno == 0 || cerimoniaInCorso_)
        return;
    if (RitornoDaCitta) {
        RitornoDaCitta = false;
        if (GruzzoloCambiato) {
            GruzzoloCambiato = false;
            RicalcolaGruzzolo();
        }
        return;
    }
    AggiornaPosizioniSulPercorso();
}

void FormQuabel::stopWaiting()
{
    TimerCitta.stop();
    TimerPrimo[1].stop();
    TimerPrimo[2].stop();
    CmdHelp.hide();
    cmdExit.hide();
    Picture1.setBorderWidth(2);
    Picture2.setBorderWidth(2);
    for (int p = 1; p <= 2; ++p) {
        LblClicca[p].hide();
        cmdRitratto[p].hide();
        ImgFreccia[p].hide();
    }
    LblSorpresa.hide();
    ContaLampeggi = 30;
}

void FormQuabel::cmdRitratto_Click(int Index)
{
    // A click queued before the portraits were hidden starts nothing.
    if (TurnoInCorso || cartaInApertura_)
        return;
    GiocatoreDiTurno = Index;
    TurnoInCorso = true;
    stopWaiting();
    cmdRitratto[1].move(326, 528, 54, 54);
    cmdRitratto[2].move(456, 528, 54, 54);
    for (int p = 1; p <= 2; ++p) {
        if (Posizione[p] > 0)
            placeSquare(Posizione[p], false);
    }
    refresh();
    Dadi::get().show();
}

void FormQuabel::cmdcitta_Click(int Index)
{
    if (TurnoInCorso || cartaInApertura_ || !prove.citta)
        return;
    const FlagScope apertura(cartaInApertura_);
    ui::doEvents();
    // Clicks queued before this one have just run: look again.
    if (TurnoInCorso)
        return;
    Suona(QStringLiteral("104"));
    stopWaiting();
    placeSquare(Posizione[1], false);
    placeSquare(Posizione[2], false);
    refresh();
    CittaCliccata = Index;
    prove.citta();
    if (GiocatoreDiTurno == 1 || GiocatoreDiTurno == 2) {
        TimerPrimo[GiocatoreDiTurno].start();
        cmdRitratto[GiocatoreDiTurno].show();
    } else {
        // No player current: both may still roll first.
        for (int p = 1; p <= 2; ++p) {
            TimerPrimo[p].start();
            cmdRitratto[p].show();
        }
    }
    TimerCitta.start();
}

void FormQuabel::cmdcitta_MouseMove(int Index)
{
    cmdcitta[Index].setMouseIcon(puntatore::Mano);
    Label1[UltimaEtichetta].hide();
    Label1[Index].show();
    UltimaEtichetta = Index;
}

void FormQuabel::cmdExit_Click()
{
    Messaggio = ui::loadResString(500);
    MostraModale(FormMessaggi::get());
    if (Risposta == RispostaSi) {
        board::esciDalGioco();
        return;
    }
    cmdExit.show();
}

void FormQuabel::CmdHelp_Click()
{
    CmdHelp.hide();
    cmdExit.hide();
    InfoDaTabellone = true;
    MostraModale(FormInfo::get());
}

void FormQuabel::TimerCitta_Timer()
{
    if (Posizione[1] + Posizione[2] == 0) {
        placeSquare(0, cmdcitta[0].width() == Caselle::LatoCasella);
        cmdcitta[0].repaint();
        return;
    }
    FaseCaselle = !FaseCaselle;
    placeSquare(Posizione[1], FaseCaselle);
    placeSquare(Posizione[2], FaseCaselle);
}

void FormQuabel::TimerPrimo_Timer(int Index)
{
    ui::Button& ritratto = cmdRitratto[Index];
    if (Index == 1) {
        const bool piccolo = ritratto.height() == 56;
        if (piccolo)
            ritratto.move(326, 528, 54, 54);
        else
            ritratto.move(325, 527, 56, 56);
        Picture1.setBorderWidth(piccolo ? 3 : 4);
        LblClicca[1].setVisible(piccolo);
        ImgFreccia[1].setVisible(piccolo);
    } else {
        const bool grande = ritratto.height() == 54;
        if (grande)
            ritratto.move(455, 527, 56, 56);
        else
            ritratto.move(456, 528, 54, 54);
        Picture2.setBorderWidth(grande ? 4 : 2);
        LblClicca[2].setVisible(grande);
        ImgFreccia[2].setVisible(grande);
    }
}

void FormQuabel::ProceduraSorpresa()
{
    Sorpresa = int(ui::rnd() * 3);
    if (Sorpresa != SorpresaInAttesa)
        return;
    Suona(QStringLiteral("231"));
    ContaLampeggi = 0;
    TimerSorpresa.start();
    const int s = Posizione[GiocatoreDiTurno];
    LblSorpresa.setCaption(Mossa::avvisoSorpresa(Nome[GiocatoreDiTurno], Label1[s].caption()));
}

void FormQuabel::TimerSorpresa_Timer()
{
    ++ContaLampeggi;
    if (ContaLampeggi > 29) {
        TimerSorpresa.stop();
        LblSorpresa.hide();
        ShpOvale.hide();
        return;
    }
    const bool mostra = !LblSorpresa.isVisible();
    LblSorpresa.setVisible(mostra);
    ShpOvale.setVisible(mostra);
}

void FormQuabel::RefreshPrBar()
{
    for (int p = 1; p <= 2; ++p) {
        PrBar[p].setCaption(Mossa::rigaStato(Nome[p], Label1[Posizione[p]].caption()));
    }
}

// ---------------------------------------------------------------------------
// The move

void FormQuabel::Pausa()
{
    ui::pause(0.4);
}

void FormQuabel::AggiornaPosizioniSulPercorso()
{
    const int cur = GiocatoreDiTurno;
    const int d = TotaleDadi;

    // The gain.
    ColoreGiocatore = Colore[cur];
    Messaggio = ui::loadResString(504) + QString::number(d) + ui::loadResString(505);
    MostraModale(FormBanconote::get());

    // Move and money.
    placeSquare(PosizionePrecedente[cur], false);
    PosizionePrecedente[cur] = Posizione[cur];
    Posizione[cur] += d;
    if (Posizione[cur] > 98) {
        Posizione[cur] = 99;
        ProvaFinale = true;
    }
    GruzzoloPrecedente[cur] = Gruzzolo[cur];
    Gruzzolo[cur] += Money::fromEuros(d);
    RicalcolaGruzzolo();
    RefreshPrBar();

    // The walk, one segment at a time.
    const int arrivo = Posizione[cur];
    for (Contatore = PosizionePrecedente[cur] + 1; Contatore <= arrivo; ++Contatore) {
        ui::Line& l = trail(cur, Contatore);
        l.show();
        refreshLight(l);
        Suona(QStringLiteral("116"));
        Pausa();
    }

    // Occupied square; nobody is ever asked on the last square.
    if (Posizione[1] == Posizione[2] && Posizione[cur] >= 1 && Posizione[cur] <= 98)
        GestioneSovrapposizioni();

    // Recolouring.
    const int prev = PosizionePrecedente[cur];
    colourSquare(Posizione[cur], ui::colourFromText(Colore[cur]));
    blueSquare(prev);

    // The penalty line names the square a loss sends the mover back to.
    const QString partenza = Label1[prev].caption();
    Messaggio = Mossa::rigaPenalita(510, d, partenza);

    const int r = Mossa::estraiProva(int(ui::rnd() * NumeroEstrazioniProva), ProvaFinale);

    if (r == TipoImprevisto) {
        if (!prove.imprevisto) {
            fineRinuncia();
            return;
        }
        Gruzzolo[cur] -= 1_euro;
        RicalcolaGruzzolo();
        Pausa();
        Suona(QStringLiteral("120"));
        PosizionePrecedente[cur] = Posizione[cur];
        prove.imprevisto();
        if (prove.gestioneImprevisti)
            prove.gestioneImprevisti();
        fineNormale();
        return;
    }

    Messaggio = Mossa::rigaPenalita(Mossa::aperturaPenalita(r), d, partenza);
    const Mossa::ApriFinestra& prova = finestraProva(r);
    int risposta = EsitoRinuncia;
    if (prova) {
        const bool carte = tipoProvaEstratto(r) == TipoCarte4Items || tipoProvaEstratto(r) == TipoCarte2Items;
        if (carte && prove.rotazioneCarta)
            prove.rotazioneCarta();
        prova();
        risposta = Risposta;
    }

    switch (Mossa::esitoProva(r, risposta, RispostaEsatta, ProvaFinale)) {
    case Mossa::Esito::Premio:
        premio();
        Pausa();
        fineNormale();
        break;
    case Mossa::Esito::PremioSenzaPausa:
        premio();
        fineNormale();
        break;
    case Mossa::Esito::BonusEPremio:
        if (prove.bonus) {
            prove.bonus();
            premio();
        } else {
            // Without the bonus window there is no prize to add.
            cmdExit.show();
        }
        Pausa();
        fineNormale();
        break;
    case Mossa::Esito::PremioVeroFalso:
        Suona(QStringLiteral("106"));
        Pausa();
        Pausa();
        premio();
        Pausa();
        fineNormale();
        break;
    case Mossa::Esito::Perdita:
        Perdita();
        fineNormale();
        break;
    case Mossa::Esito::PerditaFinale:
        ProvaFinale = false;
        Perdita();
        fineNormale();
        break;
    case Mossa::Esito::PerditaFinaleERinuncia:
        ProvaFinale = false;
        Perdita();
        fineRinuncia();
        break;
    case Mossa::Esito::Rinuncia:
        fineRinuncia();
        break;
    case Mossa::Esito::FineNormale:
        fineNormale();
        break;
    }
}

const Mossa::ApriFinestra& FormQuabel::finestraProva(int r) const
{
    switch (tipoProvaEstratto(r)) {
    case TipoOrdinamento: return prove.ordinamento;
    case TipoPuzzle: return prove.puzzle;
    case TipoImprevisto: return prove.imprevisto;
    case TipoProvaCitta: return prove.provaCitta;
    case TipoProvaCapitali: return prove.provaCapitali;
    case TipoCarte4Items: return prove.carte4Items;
    case TipoCarte2Items: return prove.carte2Items;
    }
    return prove.ordinamento;
}

void FormQuabel::premio()
{
    Gruzzolo[GiocatoreDiTurno] += Premio;
    RicalcolaGruzzolo();
}

void FormQuabel::fineNormale()
{
    if (ProvaFinale) {
        ProvaFinale = false;
        if (prove.cerimoniaDiPremiazione) {
            prove.cerimoniaDiPremiazione();
            return;
        }
    }
    GiocatoreDiTurno = Mossa::prossimoGiocatore(GiocatoreDiTurno);
    TimerPrimo[GiocatoreDiTurno].start();
    cmdRitratto[GiocatoreDiTurno].show();
    TimerCitta.start();
    TurnoInCorso = false;
    if (Sorpresa == SorpresaTiraAncora) {
        Sorpresa = SorpresaNessuna;
        return;
    }
    if (Posizione[GiocatoreDiTurno] > 0)
        ProceduraSorpresa();
}

void FormQuabel::fineRinuncia()
{
    Suona(QStringLiteral("116"));
    GiocatoreDiTurno = Mossa::prossimoGiocatore(GiocatoreDiTurno);
    TimerCitta.start();
    cmdRitratto[GiocatoreDiTurno].show();
    TimerPrimo[GiocatoreDiTurno].start();
    TurnoInCorso = false;
    if (Posizione[GiocatoreDiTurno] > 0)
        ProceduraSorpresa();
}

// ---------------------------------------------------------------------------
// The award ceremony

void FormQuabel::CerimoniaDiPremiazione()
{
    cerimoniaInCorso_ = true;
    TurnoInCorso = true;

    // The board's pieces go.
    TimerCitta.stop();
    TimerPrimo[1].stop();
    TimerPrimo[2].stop();
    TimerSorpresa.stop();
    cmdExit.hide();
    for (int p = 1; p <= 2; ++p) {
        cmdRitratto[p].hide();
        LblClicca[p].hide();
        ImgFreccia[p].hide();
    }
    LblSorpresa.hide();
    ShpOvale.hide();
    refresh();
    Pausa();

    const int vincitore = Premiazione::vincitore(Gruzzolo[1], Gruzzolo[2], Posizione[1], Posizione[2]);
    GiocatoreDiTurno = vincitore;

    for (int i = 0; i < Caselle::NumeroCaselle; ++i) {
        cmdcitta[i].hide();
        Label1[i].hide();
        Line1[i].hide();
        Line2[i].hide();
    }
    for (int p = 1; p <= 2; ++p) {
        lblGruzzolo[p].setCaption(QString());
        refreshLight(lblGruzzolo[p]);
    }

    // A blue still of the board, the wreath and the winner inside it.
    mod_Translucent::RendiTraslucido(*this, Blu);
    refresh();
    disegnaPremio(140, 141, 0, 0);
    PicVincitore.setPicture(ui::loadResBitmap(Ritratto[vincitore]));
    PicVincitore.show();
    for (int p = 1; p <= 2; ++p) {
        giveMoneyLabel(p);
        refreshLight(lblGruzzolo[p]);
    }
    // The special prizes' place, as it is before the first of them.
    constexpr int LatoPremioSpeciale = 150;
    const QPoint postoPremioSpeciale(0, 200);
    ui::bitBlt(PicSfondoPremiazione.canvas(), 0, 0, LatoPremioSpeciale, LatoPremioSpeciale, canvas(),
               postoPremioSpeciale.x(), postoPremioSpeciale.y(), ui::Rop::SrcCopy);
    PicSfondoPremiazione.canvasChanged();

    const int perdente = vincitore == 1 ? 2 : 1;
    int ultimoPremioSpeciale = 0;
    for (;;) {
        MostraModale(FormPremiazione::get());
        switch (Risposta) {
        case SceltaTrofeo:
            Suona(QStringLiteral("101"));
            disegnaPremio(340, 341, 168, 0);
            break;
        case SceltaPremio500:
            Suona(QStringLiteral("123"));
            copiaPremio(202, vincitore == 1 ? 72 : 544, 448);
            Gruzzolo[vincitore] += 500_euro;
            GruzzoloPrecedente[vincitore] = Gruzzolo[vincitore] - 20_euro;
            RicalcolaGruzzolo();
            break;
        case SceltaRegalo50: {
            Suona(QStringLiteral("123"));
            copiaPremio(201, vincitore == 1 ? 536 : 152, 448);
            Gruzzolo[vincitore] -= 50_euro;
            Gruzzolo[perdente] += 50_euro;
            // The gift may change who leads: the colours follow.
            mostraGruzzoli();
            refresh();
            break;
        }
        case SceltaPremioSpeciale: {
            ui::bitBlt(canvas(), postoPremioSpeciale.x(), postoPremioSpeciale.y(), LatoPremioSpeciale,
                       LatoPremioSpeciale, PicSfondoPremiazione.canvas(), 0, 0, ui::Rop::SrcCopy);
            canvasChanged();
            refresh();
            Suona(QStringLiteral("117"));
            const int k = Premiazione::premioSpeciale(ui::rnd(), ultimoPremioSpeciale);
            ultimoPremioSpeciale = k;
            disegnaPremio(346 + 2 * k, 347 + 2 * k, postoPremioSpeciale.x(), postoPremioSpeciale.y());
            break;
        }
        case SceltaCongratulazioni:
            Suona(QStringLiteral("110"));
            disegnaPremio(344, 345, 432, -24);
            break;
        case SceltaEsci:
            Risposta = ui::yesNoBox(ui::loadResString(500), QStringLiteral("QUABEL DROVELAN"));
            if (Risposta == ui::MsgBoxYes) {
                board::esciDalGioco();
                return;
            }
            break;
        default:
            // No choice made: the dialog is offered again, as after a no.
            break;
        }
    }
}

void FormQuabel::disegnaPremio(int immagine, int maschera, int x, int y)
{
    PicPremiazioneNera.setPicture(ui::loadResBitmap(maschera));
    PicPremiazione.setPicture(ui::loadResBitmap(immagine));
    const QImage& nera = PicPremiazioneNera.canvas();
    const QImage& figura = PicPremiazione.canvas();
    ui::bitBlt(canvas(), x, y, nera.width(), nera.height(), nera, 0, 0, ui::Rop::MergePaint);
    ui::bitBlt(canvas(), x, y, figura.width(), figura.height(), figura, 0, 0, ui::Rop::SrcAnd);
    canvasChanged();
    refresh();
}

void FormQuabel::copiaPremio(int immagine, int x, int y)
{
    PicPremiazione.setPicture(ui::loadResBitmap(immagine));
    const QImage& figura = PicPremiazione.canvas();
    ui::bitBlt(canvas(), x, y, figura.width(), figura.height(), figura, 0, 0, ui::Rop::SrcCopy);
    canvasChanged();
    refresh();
}

// ---------------------------------------------------------------------------
// Money, occupied square and loss

void FormQuabel::giveMoneyLabel(int player)
{
    ui::Label& l = lblGruzzolo[player];
    l.setCaption(formatMoney(Gruzzolo[player]));
}

void FormQuabel::mostraGruzzoli()
{
    const Mossa::ColoriGruzzolo colori = Mossa::coloriGruzzolo(Gruzzolo[1], Gruzzolo[2]);
    for (int p = 1; p <= 2; ++p) {
        ui::Label& l = lblGruzzolo[p];
        const QRect prima = l.bounds();
        l.setCaption(formatMoney(Gruzzolo[p]));
        l.setForeColor(p == 1 ? colori.uno : colori.due);
        refreshArea(prima.united(l.bounds()));
    }
}

void FormQuabel::RicalcolaGruzzolo()
{
    const int cur = GiocatoreDiTurno;
    // Nobody is current only for a moment inside a lucky-day event: then
    // there is no label to count on, only the colours to set.
    if (cur == 1 || cur == 2) {
        ui::Label& l = lblGruzzolo[cur];
        for (const Money v : Mossa::conteggio(GruzzoloPrecedente[cur], Gruzzolo[cur])) {
            const QRect prima = l.bounds();
            l.setCaption(formatMoney(v));
            refreshArea(prima.united(l.bounds()));
        }
    }
    const Mossa::ColoriGruzzolo colori = Mossa::coloriGruzzolo(Gruzzolo[1], Gruzzolo[2]);
    lblGruzzolo[1].setForeColor(colori.uno);
    lblGruzzolo[2].setForeColor(colori.due);
    refreshLight(lblGruzzolo[1]);
    refreshLight(lblGruzzolo[2]);
    SuonaEAttendi(QStringLiteral("123"));
}

void FormQuabel::GestioneSovrapposizioni()
{
    const int cur = GiocatoreDiTurno;
    int& pos = Posizione[cur];
    Messaggio = Mossa::domandaSovrapposizione(Label1[pos].caption());
    FormSovrapposizioni::get().Label2.setCaption(Mossa::opzionePago(Label1[pos + 1].caption()));
    FormSovrapposizioni::get().Label3.setCaption(Mossa::opzioneTorno(Label1[pos - 1].caption()));
    MostraModaleColore(FormSovrapposizioni::get(), Colore[cur]);
    if (Risposta == SceltaPagoEVado) {
        Gruzzolo[cur] -= 5_euro;
        RicalcolaGruzzolo();
        ++pos;
        trail(cur, pos).show();
        RefreshPrBar();
        if (pos > 98)
            ProvaFinale = true;
    } else if (Risposta == SceltaTornoIndietro) {
        Pausa();
        trail(cur, pos).hide();
        --pos;
        RefreshPrBar();
    }
    refresh();
}

void FormQuabel::Perdita()
{
    const int cur = GiocatoreDiTurno;
    int& pos = Posizione[cur];
    const int prev = PosizionePrecedente[cur];
    Suona(QStringLiteral("124"));
    Pausa();
    Pausa();
    Pausa();
    for (Contatore = pos; Contatore >= prev + 1; --Contatore) {
        ui::Line& l = trail(cur, Contatore);
        l.hide();
        refreshLight(l);
    }
    refresh();
    blueSquare(pos);
    placeSquare(pos, false);
    pos = prev;
    colourSquare(pos, ui::colourFromText(Colore[cur]));
    placeSquare(pos, true);
    RefreshPrBar();
    Gruzzolo[cur] -= Money::fromEuros(TotaleDadi);
    RicalcolaGruzzolo();
}

// ---------------------------------------------------------------------------
// Helpers

void FormQuabel::placeSquare(int i, bool enlarged)
{
    if (enlarged)
        cmdcitta[i].move(XCasella[i] - 2, YCasella[i] - 2, Caselle::LatoIngrandito, Caselle::LatoIngrandito);
    else
        cmdcitta[i].move(XCasella[i], YCasella[i], Caselle::LatoCasella, Caselle::LatoCasella);
}

void FormQuabel::colourSquare(int i, ui::Colour colour)
{
    cmdcitta[i].setBackColor(colour);
    cmdcitta[i].setPicture(QImage());
    cmdcitta[i].repaint();
}

void FormQuabel::blueSquare(int i)
{
    cmdcitta[i].setBackColor(Blu);
    if (cmdcitta[i].tag() == QLatin1String("E"))
        cmdcitta[i].setPicture(stella_);
    cmdcitta[i].repaint();
}

ui::Line& FormQuabel::trail(int player, int i)
{
    return player == 1 ? Line1[i] : Line2[i];
}

void FormQuabel::refreshLight(const ui::LightControl& c)
{
    refreshArea(c.bounds());
}

void FormQuabel::refreshArea(const QRect& area)
{
    if (isVisible())
        repaint(area.adjusted(-4, -4, 4, 4));
}
