// The player's side of each window a game opens: what he clicks, and which
// answer is right, read from the shared state and the window's own data.
// A window autoplay has no driver for yet is closed as a give-up.
#include "Autoplay.h"

#include "board/FormPremiazione.h"
#include "board/FormQuabel.h"
#include "board/ModelloDialogo.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/FormBanconote.h"
#include "stops/FormBonus.h"
#include "stops/FormCarte2Items.h"
#include "stops/FormCarte4Items.h"
#include "stops/FormCitta.h"
#include "stops/FormImprevisti.h"
#include "stops/FormProvaCapitali.h"
#include "stops/FormProvaCitta.h"
#include "stops/FormProvaOrdinamento.h"
#include "stops/FormProvaPuzzle.h"
#include "stops/FormSovrapposizioni.h"
#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Program.h"
#include "ui/Stage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

#include <iostream>
#include <typeinfo>

using namespace mod_Quabel;
using namespace mod_Messaggi;

namespace {

// A stuck window: on top for this long without closing.
constexpr std::chrono::seconds Bloccata{20};

void clic(QWidget& w)
{
    QTest::mouseClick(&w, Qt::LeftButton);
}

void clicIn(QWidget& w, QPoint dove)
{
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, dove);
}

// The pointer moved, no button held, to `dove` in the widget's pixels.
void sposta(QWidget& w, QPoint dove)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(dove), QPointF(w.mapToGlobal(dove)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// One swap that puts a tile home, as the player does it: a press on the
// cell that holds the piece, the floating tile carried over the cell it
// belongs to, a click on it. False when every piece is home.
bool unoScambio(tessere::MotoreTessere& motore, ui::ControlArray<ui::PictureBox>& celle,
                ui::ControlArray<ui::PictureBox>& riferimenti, ui::PictureBox& tassello)
{
    const tessere::Geometria& g = motore.geometria();
    for (int casa = 0; casa < g.celle(); ++casa) {
        if (celle[casa].tag() == riferimenti[casa].tag())
            continue;
        for (int da = 0; da < g.celle(); ++da) {
            if (da == casa || celle[da].tag() != riferimenti[casa].tag() || da == g.cellaFissa)
                continue;
            const QPoint presa(g.larghezza / 2, g.altezza / 2);
            clicIn(celle[da], presa);
            if (!motore.TasselloSollevato)
                return false;
            const QPoint arrivo = tessere::posizioneCella(g, casa);
            sposta(tassello, presa + arrivo - QPoint(motore.XTassello, motore.YTassello));
            clicIn(tassello, QPoint(motore.XPresa, motore.YPresa));
            return true;
        }
    }
    return false;
}

} // namespace

void Autoplay::pilota()
{
    ui::Form* f = ui::Stage::get().active();
    if (!f || !f->isShown() || ui::ending()) {
        inCima_ = nullptr;
        return;
    }
    // The board, the backdrop and the registration screen are driven by the
    // game loop itself.
    if ((FormQuabel::loaded() && f == &FormQuabel::get()) || f->modalDepth() == 0) {
        inCima_ = nullptr;
        return;
    }
    const auto adesso = std::chrono::steady_clock::now();
    if (f != inCima_) {
        inCima_ = f;
        daQuando_ = adesso;
    } else if (adesso - daQuando_ > Bloccata) {
        violazione(QStringLiteral("a window is stuck: %1").arg(QLatin1String(typeid(*f).name())));
        interrotta_ = true;
        inCima_ = nullptr;
        ui::dispatch([] { ui::endProgram(); });
        return;
    }
    ui::dispatch([this, f] {
        if (!agisci(*f))
            chiudiComeRinuncia(*f);
    });
}

void Autoplay::chiudiComeRinuncia(ui::Form& finestra)
{
    const QString nome = QLatin1String(typeid(finestra).name());
    if (nome != ultimaIgnota_) {
        ultimaIgnota_ = nome;
        std::cerr << "autoplay has no driver for " << qPrintable(nome) << ": closed as a give-up\n";
    }
    Risposta = EsitoRinuncia;
    dialogo::ChiusuraComune(finestra);
}

bool Autoplay::agisci(ui::Form& finestra)
{
    // The dice gain: the portrait button closes it.
    if (auto* f = dynamic_cast<FormBanconote*>(&finestra)) {
        if (f != ultimaBanconote_) {
            ultimaBanconote_ = f;
            ++banconote_;
        }
        clic(f->cmdRisposta);
        return true;
    }
    // The occupied square: pay and go on, or go back.
    if (auto* f = dynamic_cast<FormSovrapposizioni*>(&finestra)) {
        const int scelta = aCaso(0.5) ? SceltaPagoEVado : SceltaTornoIndietro;
        pagato_ = scelta == SceltaPagoEVado;
        clic(f->cmdRisposta[scelta]);
        return true;
    }
    // The award dialog: the planned choices, skipping those already taken.
    if (auto* f = dynamic_cast<FormPremiazione*>(&finestra)) {
        while (!sceltePremiazione_.empty() && !f->cmdRisposta[sceltePremiazione_.front()].isVisibleTo(f))
            sceltePremiazione_.pop_front();
        int scelta = SceltaEsci;
        if (!sceltePremiazione_.empty()) {
            scelta = sceltePremiazione_.front();
            sceltePremiazione_.pop_front();
        }
        clic(f->cmdRisposta[scelta]);
        return true;
    }
    // The city card: the parcel first when there is one, then the close.
    if (auto* f = dynamic_cast<FormCitta*>(&finestra)) {
        if (f->CmdSorpresa.isVisibleTo(f)) {
            pacco_ = true;
            ++conteggi_.surprise;
            clic(f->CmdSorpresa);
        } else {
            clic(f->cmdExit);
        }
        return true;
    }
    // The bonus: its portrait button closes it.
    if (auto* f = dynamic_cast<FormBonus*>(&finestra)) {
        clic(f->cmdRisposta);
        return true;
    }
    // The newspaper: read, then closed with the portrait button.
    if (auto* f = dynamic_cast<FormImprevisti*>(&finestra)) {
        clic(f->cmdRisposta);
        return true;
    }
    // The four cards: the three that fit the question, one per tick, or
    // the one that does not; now and then "non lo so".
    if (auto* f = dynamic_cast<FormCarte4Items*>(&finestra)) {
        if (f != inCorso_) {
            inCorso_ = f;
            giusta_ = rispondeGiusto();
            rinuncia_ = aCaso(0.1);
        }
        if (rinuncia_) {
            clic(f->cmdRisposta[0]);
        } else if (!giusta_) {
            clic(f->cmdRisposta[f->CartaIntrusa]);
        } else {
            for (int i = 1; i <= 4; ++i) {
                if (i != f->CartaIntrusa && f->cmdRisposta[i].isVisibleTo(f)) {
                    clic(f->cmdRisposta[i]);
                    break;
                }
            }
        }
        return true;
    }
    // True or false: the expected answer, or the other one; now and then
    // "non lo so".
    if (auto* f = dynamic_cast<FormCarte2Items*>(&finestra)) {
        int scelta = RispostaEsatta;
        if (aCaso(0.1))
            scelta = RispostaNonLoSo;
        else if (!rispondeGiusto())
            scelta = RispostaEsatta == RispostaVero ? RispostaFalso : RispostaVero;
        clic(f->cmdRisposta[scelta]);
        return true;
    }
    // The map tests: the city asked, or another city on the map; now and
    // then the give-up.
    const auto mappa = [this](auto& f, int giusta) {
        if (aCaso(0.1)) {
            clic(f.cmdExit);
            return;
        }
        int casella = giusta;
        if (!rispondeGiusto()) {
            do
                casella = scegli(100);
            while (casella == giusta || !f.cmdcitta[casella].isVisibleTo(&f));
        }
        clic(f.cmdcitta[casella]);
    };
    if (auto* f = dynamic_cast<FormProvaCitta*>(&finestra)) {
        mappa(*f, CittaProvaCitta);
        return true;
    }
    if (auto* f = dynamic_cast<FormProvaCapitali*>(&finestra)) {
        // The window's load has replaced the question with its square.
        mappa(*f, DomandaProvaCapitali);
        return true;
    }
    // The tile tests: solved swap by swap, or given up (their only wrong
    // answer is the time running out).
    const auto tessere = [this](auto& f) {
        if (&f != inCorso_) {
            inCorso_ = &f;
            giusta_ = rispondeGiusto();
        }
        if (!giusta_ || !unoScambio(f.motore, f.Picture2, f.PicControllo, f.picTassello))
            clic(f.cmdRisposta);
    };
    if (auto* f = dynamic_cast<FormProvaOrdinamento*>(&finestra)) {
        tessere(*f);
        return true;
    }
    if (auto* f = dynamic_cast<FormProvaPuzzle*>(&finestra)) {
        // The final puzzle is always solved: the game goes to its ceremony.
        if (ProvaFinale && f != inCorso_) {
            inCorso_ = f;
            giusta_ = true;
        }
        tessere(*f);
        return true;
    }
    return false;
}
