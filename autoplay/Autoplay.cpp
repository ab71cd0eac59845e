// The games: registration, the moves and city cards, and the checks made
// between moves.
#include "Autoplay.h"

#include "board/FormQuabel.h"
#include "board/FormSfondo.h"
#include "board/Mossa.h"
#include "board/Splash.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Program.h"
#include "ui/Services.h"
#include "ui/Stage.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <iostream>
#include <vector>

using namespace mod_Quabel;
using namespace mod_Messaggi;

namespace {

constexpr int MosseMassime = 2000;

// The game's random source: one generator with a fixed seed per game.
class Semeato : public ui::RandomSource {
public:
    explicit Semeato(std::uint64_t seme) : engine_(seme) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

// The games are silent, and a waited sound takes no time.
class Silenzio : public ui::SoundBackend {
public:
    void play(const QString&, bool) override {}
};

Money euro(double e)
{
    return Money::fromDouble(e);
}

// The prize steps of the two card quizzes' countdowns.
const std::vector<Money>& gradiniCarte4Items()
{
    static const std::vector<Money> g{euro(20), euro(10), euro(5), euro(2), euro(1), euro(0.5),
                                      euro(0.2), euro(0.1), euro(0.05), euro(0.02), euro(0.01)};
    return g;
}

const std::vector<Money>& gradiniCarte2Items()
{
    static const std::vector<Money> g{euro(10), euro(5), euro(2), euro(1), euro(0.5), euro(0.2),
                                      euro(0.1), euro(0.05), euro(0.02), euro(0.01)};
    return g;
}

// The money after the effect of newspaper event k on the amounts g.
std::array<Money, 3> effettoImprevisto(int k, std::array<Money, 3> g, int cur)
{
    switch (k) {
    case 0: g[1] += 5_euro; g[2] -= 5_euro; break;
    case 1: g[1] -= 5_euro; g[2] += 5_euro; break;
    case 2:
    case 3:
        g[1] = Money::fromDouble((g[1] + g[2]).toDouble() / 2);
        g[2] = g[1];
        break;
    case 4: std::swap(g[1], g[2]); break;
    case 5:
        for (int p = 1; p <= 2; ++p)
            g[p] += Money::fromDouble(g[p].toDouble() / 20);
        break;
    case 6:
        for (int p = 1; p <= 2; ++p)
            g[p] -= Money::fromDouble(g[p].toDouble() / 10);
        break;
    case 7:
        for (int p = 1; p <= 2; ++p)
            g[p] -= Money::fromCents(450);
        break;
    case 10: case 11: case 12: case 13: g[cur] += 5_euro; break;
    case 20: g[1] -= 10_euro; break;
    case 21: g[2] -= 10_euro; break;
    case 22: case 25: g[cur] += 9_euro; break;
    case 23: case 24: g[cur] += 8_euro; break;
    case 26: g[cur] += 6_euro; break; // one euro for each of the six Ukrainian squares
    case 27: g[cur] += 5_euro; break;
    case 28: g[cur] += 7_euro; break;
    case 29: g[cur] += 10_euro; break;
    case 30:
        for (int p = 1; p <= 2; ++p)
            g[p] -= 10_euro;
        break;
    default: break;
    }
    return g;
}

// Types the text into the box key by key, as a keyboard would.
void digita(QWidget* casella, const QString& testo)
{
    for (const QChar c : testo) {
        QKeyEvent giu(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent su(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(casella, &giu);
        QApplication::sendEvent(casella, &su);
    }
}

QString soldi(const std::array<Money, 3>& g)
{
    return QStringLiteral("%1 / %2").arg(formatMoney(g[1], QLocale::c()), formatMoney(g[2], QLocale::c()));
}

// The players whose portrait the board offers to click.
std::vector<int> ritrattiOfferti(FormQuabel& t)
{
    std::vector<int> offerti;
    for (int p = 1; p <= 2; ++p) {
        if (t.cmdRitratto[p].isVisibleTo(&t))
            offerti.push_back(p);
    }
    return offerti;
}

} // namespace

Autoplay::Autoplay(unsigned seme, int primaPartita) : seme_(seme), scelte_(seme), partita_(primaPartita)
{
    ui::setPauseScale(0);
    ui::setSoundBackend(std::make_unique<Silenzio>());
    ui::setProgramEnd([this] { fine_ = true; });
    ui::setYesNoBox([this](const QString&, const QString&) {
        if (risposteUscita_.empty())
            return ui::MsgBoxYes;
        const int r = risposteUscita_.front();
        risposteUscita_.pop_front();
        return r;
    });
    ui::setErrorReport([this](const QString& testo) {
        violazione(QStringLiteral("a handler failed: %1").arg(testo));
        interrotta_ = true;
    });
    // An activation of the board that finds no flag set starts a move.
    ui::setActivationObserver([this](ui::Form& f) {
        if (!FormQuabel::loaded() || &f != &FormQuabel::get())
            return;
        if (!SaltaAttivazione && GiocatoreDiTurno != 0 && !RitornoDaCitta)
            ++avviiMossa_;
    });

    // Nobody looks: the screen stays hidden, so nothing is painted. The
    // windows, their clicks and their snapshots work as on a shown screen.
    ui::screen().hide();

    pilota_ = new QTimer(this);
    pilota_->setInterval(0);
    connect(pilota_, &QTimer::timeout, this, [this] { pilota(); });
    pilota_->start();
}

Autoplay::~Autoplay()
{
    ui::setActivationObserver(nullptr);
    ui::setErrorReport(nullptr);
    ui::setProgramEnd(nullptr);
}

void Autoplay::violazione(const QString& cosa)
{
    ++conteggi_.violations;
    std::cerr << "game " << partita_ << ", move " << mosseDellaPartita_ << ": " << qPrintable(cosa) << '\n';
}

void Autoplay::giocaPartite(int quante)
{
    for (int i = 0; i < quante; ++i)
        giocaPartita();
}

void Autoplay::giocaPartita()
{
    ++partita_;
    ++conteggi_.games;
    fine_ = interrotta_ = inCerimonia_ = false;
    mosseDellaPartita_ = 0;
    sceltePremiazione_.clear();
    risposteUscita_.clear();
    ui::resetForTests();
    mod_Quabel::resetToStart();
    mod_Messaggi::resetToStart();
    // The game's draws and the player's choices depend only on the seed and
    // the game's number, so a game plays the same in any share of a parallel run.
    const std::uint64_t semePartita = std::uint64_t(seme_) * 1000003u + std::uint64_t(partita_);
    ui::setRandomSource(std::make_unique<Semeato>(semePartita));
    scelte_.seed(semePartita ^ 0x9E3779B97F4A7C15ull);

    ui::dispatch([] { FormSfondo::get(); });
    registrazione();
    if (!FormQuabel::loaded() || !FormQuabel::get().isShown()) {
        violazione(QStringLiteral("the board did not open after the registration"));
        ui::resetForTests();
        return;
    }
    FormQuabel& t = FormQuabel::get();
    preparaTabellone(t);
    controllaTraMosse(t);
    while (!fine_ && !interrotta_) {
        if (mosseDellaPartita_ >= MosseMassime) {
            violazione(QStringLiteral("the game is longer than %1 moves").arg(MosseMassime));
            break;
        }
        unaMossa(t);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui::resetForTests();
}

void Autoplay::registrazione()
{
    if (!Splash::loaded()) {
        violazione(QStringLiteral("no registration screen"));
        return;
    }
    Splash& s = Splash::get();
    static const QStringList nomi{
        QStringLiteral("Giulia"), QStringLiteral("Marco"), QStringLiteral("Anna Maria Bianchi"),
        QStringLiteral("Zoë"), QStringLiteral("Ottavio"), QStringLiteral("Irene"), QStringLiteral("Luca"),
    };
    for (ui::TextBox* casella : {&s.TxtPrimo, &s.TxtSecondo}) {
        casella->setFocus();
        QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
        digita(casella, nomi[scegli(int(nomi.size()))]);
    }
    QTest::mouseClick(&s.OptColorePrimo[scegli(5)], Qt::LeftButton);
    QTest::mouseClick(&s.OptColoreSecondo[scegli(5)], Qt::LeftButton);
    ui::Button& primo = s.picRitrattoPrimo[scegli(6)];
    ui::Button& secondo = s.picRitrattoSecondo[scegli(6)];
    if (primo.isVisibleTo(&s))
        QTest::mouseClick(&primo, Qt::LeftButton);
    if (secondo.isVisibleTo(&s))
        QTest::mouseClick(&secondo, Qt::LeftButton);
    QTest::mouseClick(&s.CmdOK, Qt::LeftButton);
}

void Autoplay::preparaTabellone(FormQuabel& t)
{
    Mossa::Prove& p = t.prove;
    // Each challenge window, counted and watched; an empty entry stays empty.
    const auto avvolgi = [this](Mossa::ApriFinestra& voce, Prova tipo, long long Conteggi::*conta) {
        if (!voce)
            return;
        voce = [this, originale = voce, tipo, conta] {
            prova_ = tipo;
            ++(conteggi_.*conta);
            originale();
            rispostaProva_ = Risposta;
            premioProva_ = Premio;
        };
    };
    avvolgi(p.ordinamento, Prova::Ordinamento, &Conteggi::ordering);
    avvolgi(p.provaCitta, Prova::ProvaCitta, &Conteggi::city);
    avvolgi(p.provaCapitali, Prova::ProvaCapitali, &Conteggi::capital);
    avvolgi(p.carte4Items, Prova::Carte4Items, &Conteggi::cards4);
    avvolgi(p.carte2Items, Prova::Carte2Items, &Conteggi::truefalse);

    if (p.puzzle) {
        p.puzzle = [this, originale = p.puzzle] {
            prova_ = Prova::Puzzle;
            provaFinale_ = ProvaFinale;
            ++(ProvaFinale ? conteggi_.final : conteggi_.puzzle);
            originale();
            rispostaProva_ = Risposta;
            premioProva_ = Premio;
        };
    }
    if (p.imprevisto) {
        p.imprevisto = [this, originale = p.imprevisto] {
            prova_ = Prova::Imprevisto;
            ++conteggi_.newspaper;
            primaDellaPagina_ = Gruzzolo;
            originale();
            imprevisto_ = NumeroImprevisto;
            dopoLaPagina_ = Gruzzolo;
        };
    }
    if (p.bonus) {
        p.bonus = [this, originale = p.bonus] {
            ++conteggi_.bonus;
            conBonus_ = true;
            originale();
            premioBonus_ = Premio;
        };
    }
    if (p.rotazioneCarta) {
        p.rotazioneCarta = [this, originale = p.rotazioneCarta] {
            ++conteggi_.cardturn;
            originale();
        };
    }
    if (p.citta) {
        p.citta = [this, originale = p.citta] {
            ++conteggi_.citycard;
            originale();
        };
    }
    if (p.cerimoniaDiPremiazione) {
        p.cerimoniaDiPremiazione = [this, originale = p.cerimoniaDiPremiazione] {
            ++conteggi_.ceremony;
            inCerimonia_ = true;
            pianoCerimonia();
            originale();
        };
    }
}

void Autoplay::pianoCerimonia()
{
    // Some of the prizes in a random order, a few special prizes among
    // them, now and then an exit answered no; then the exit answered yes.
    std::vector<int> premi{SceltaTrofeo, SceltaPremio500, SceltaRegalo50, SceltaCongratulazioni};
    std::shuffle(premi.begin(), premi.end(), scelte_);
    premi.resize(std::size_t(scegli(5)));
    for (int n = scegli(4); n > 0; --n)
        premi.insert(premi.begin() + scegli(int(premi.size()) + 1), SceltaPremioSpeciale);
    sceltePremiazione_.assign(premi.begin(), premi.end());
    risposteUscita_.clear();
    if (aCaso(0.3)) {
        sceltePremiazione_.insert(sceltePremiazione_.begin() + scegli(int(sceltePremiazione_.size()) + 1),
                                  SceltaEsci);
        risposteUscita_.push_back(ui::MsgBoxNo);
    }
    sceltePremiazione_.push_back(SceltaEsci);
    risposteUscita_.push_back(ui::MsgBoxYes);
}

void Autoplay::unaMossa(FormQuabel& t)
{
    // Now and then a city card before the roll; the player's own square
    // when a surprise waits for him.
    if (t.prove.citta) {
        const int g = GiocatoreDiTurno;
        if (g != 0 && Sorpresa == SorpresaInAttesa && aCaso(0.8))
            cartaDellaCitta(t, Posizione[g]);
        else if (aCaso(0.08))
            cartaDellaCitta(t, scegli(100));
        if (fine_ || interrotta_)
            return;
    }

    const std::vector<int> offerti = ritrattiOfferti(t);
    if (offerti.empty()) {
        violazione(QStringLiteral("no portrait to click"));
        interrotta_ = true;
        return;
    }
    const int chi = offerti[std::size_t(scegli(int(offerti.size())))];
    const Soldi prima = Gruzzolo;
    avviiMossa_ = 0;
    banconote_ = 0;
    pagato_ = false;
    prova_ = Prova::Nessuna;
    rispostaProva_ = EsitoRinuncia;
    premioProva_ = Money();
    conBonus_ = false;
    premioBonus_ = Money();
    imprevisto_ = -1;
    provaFinale_ = false;

    QTest::mouseClick(&t.cmdRitratto[chi], Qt::LeftButton);

    ++conteggi_.moves;
    ++mosseDellaPartita_;
    if (avviiMossa_ != 1)
        violazione(QStringLiteral("a roll started %1 moves").arg(avviiMossa_));
    if (banconote_ != 1)
        violazione(QStringLiteral("a roll showed the dice gain %1 times").arg(banconote_));
    // The ceremony ends the program: the board is gone.
    if (fine_ || interrotta_)
        return;
    if (inCerimonia_) {
        violazione(QStringLiteral("the ceremony returned to the board"));
        interrotta_ = true;
        return;
    }
    controllaSoldiMossa(prima, chi);
    controllaTraMosse(t);
}

void Autoplay::cartaDellaCitta(FormQuabel& t, int casella)
{
    const Soldi prima = Gruzzolo;
    avviiMossa_ = 0;
    banconote_ = 0;
    pacco_ = false;
    QTest::mouseClick(&t.cmdcitta[casella], Qt::LeftButton);
    if (fine_ || interrotta_)
        return;
    if (avviiMossa_ != 0 || banconote_ != 0)
        violazione(QStringLiteral("the city card of square %1 started a move").arg(casella));
    const int cur = GiocatoreDiTurno;
    const int altro = cur == 1 ? 2 : 1;
    static const std::vector<Money> pacchi{5_euro, 10_euro, 6_euro, -5_euro, -4_euro, -3_euro, -2_euro, 12_euro};
    const Money delta = Gruzzolo[cur] - prima[cur];
    const bool ammesso = delta == Money() || (pacco_ && std::find(pacchi.begin(), pacchi.end(), delta) != pacchi.end());
    if (!ammesso || Gruzzolo[altro] != prima[altro])
        violazione(QStringLiteral("the city card changed the money from %1 to %2").arg(soldi(prima), soldi(Gruzzolo)));
    controllaTraMosse(t);
}

void Autoplay::controllaSoldiMossa(const Soldi& prima, int chi)
{
    const int d = TotaleDadi;
    const Money dadi = Money::fromEuros(d);
    const Money base = prima[chi] + dadi - (pagato_ ? 5_euro : Money());
    Soldi atteso = prima;
    atteso[chi] = base;
    QString perche;

    if (prova_ == Prova::Imprevisto) {
        Soldi pagina = prima;
        pagina[chi] = base - 1_euro;
        if (primaDellaPagina_ != pagina)
            perche = QStringLiteral("the newspaper's price");
        // The page itself moves 5 euro from one player to the other, or nothing.
        const Money spostati = dopoLaPagina_[1] - primaDellaPagina_[1];
        const bool pagina5 = (imprevisto_ == 8 || imprevisto_ == 9) && (spostati == 5_euro || spostati == -5_euro)
                             && dopoLaPagina_[2] - primaDellaPagina_[2] == -spostati;
        if (dopoLaPagina_ != primaDellaPagina_ && !pagina5)
            perche = QStringLiteral("the newspaper page of event %1").arg(imprevisto_);
        atteso = effettoImprevisto(imprevisto_, dopoLaPagina_, chi);
    } else {
        int r = -1;
        std::vector<Money> premi;
        switch (prova_) {
        case Prova::Ordinamento: r = 0; premi = {10_euro}; break;
        case Prova::Puzzle: r = 1; premi = {20_euro}; break;
        case Prova::ProvaCitta: r = 3; break;
        case Prova::ProvaCapitali: r = 4; break;
        case Prova::Carte4Items: r = 5; premi = gradiniCarte4Items(); break;
        case Prova::Carte2Items: r = 7; premi = gradiniCarte2Items(); break;
        case Prova::Nessuna:
        case Prova::Imprevisto: break;
        }
        if (r >= 0) {
            switch (Mossa::esitoProva(r, rispostaProva_, RispostaEsatta, provaFinale_)) {
            case Mossa::Esito::Premio:
            case Mossa::Esito::PremioSenzaPausa:
            case Mossa::Esito::PremioVeroFalso:
                atteso[chi] = base + premioProva_;
                if (std::find(premi.begin(), premi.end(), premioProva_) == premi.end())
                    perche = QStringLiteral("a prize of %1").arg(formatMoney(premioProva_, QLocale::c()));
                break;
            case Mossa::Esito::BonusEPremio:
                if (conBonus_) {
                    atteso[chi] = base + premioBonus_;
                    if (premioBonus_ < Money::fromCents(504) || premioBonus_ > 18_euro)
                        perche = QStringLiteral("a bonus of %1").arg(formatMoney(premioBonus_, QLocale::c()));
                }
                break;
            case Mossa::Esito::Perdita:
            case Mossa::Esito::PerditaFinale:
            case Mossa::Esito::PerditaFinaleERinuncia:
                atteso[chi] = base - dadi;
                break;
            case Mossa::Esito::Rinuncia:
            case Mossa::Esito::FineNormale:
                break;
            }
        }
    }
    if (perche.isEmpty() && Gruzzolo != atteso)
        perche = QStringLiteral("expected %1").arg(soldi(atteso));
    if (!perche.isEmpty())
        violazione(QStringLiteral("the money went from %1 to %2 after player %3 rolled %4 (challenge %5, "
                                  "answer %6, prize %7, bonus %8, event %9, paid %10): %11")
                       .arg(soldi(prima), soldi(Gruzzolo))
                       .arg(chi)
                       .arg(d)
                       .arg(int(prova_))
                       .arg(rispostaProva_)
                       .arg(formatMoney(premioProva_, QLocale::c()), formatMoney(premioBonus_, QLocale::c()))
                       .arg(imprevisto_)
                       .arg(pagato_)
                       .arg(perche));
}

void Autoplay::controllaTraMosse(FormQuabel& t)
{
    for (int p = 1; p <= 2; ++p) {
        const int pos = Posizione[p];
        if (pos < 0 || pos > 99) {
            violazione(QStringLiteral("player %1 on square %2").arg(p).arg(pos));
            continue;
        }
        if (pos == 99)
            violazione(QStringLiteral("player %1 stands on the last square between moves").arg(p));
        // The trail shows exactly the lines into squares 1 to pos.
        for (int i = 0; i <= 110; ++i) {
            const ui::Line& l = p == 1 ? t.Line1[i] : t.Line2[i];
            const bool atteso = i >= 1 && i <= pos;
            if (l.isVisible() != atteso) {
                violazione(QStringLiteral("player %1 on square %2: trail line %3 is %4")
                               .arg(p)
                               .arg(pos)
                               .arg(i)
                               .arg(l.isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")));
                break;
            }
        }
    }
    if (SaltaAttivazione || RitornoDaCitta || GruzzoloCambiato)
        violazione(QStringLiteral("a hand-back flag is still set (%1 %2 %3)")
                       .arg(SaltaAttivazione)
                       .arg(RitornoDaCitta)
                       .arg(GruzzoloCambiato));
    if (t.TurnoInCorso)
        violazione(QStringLiteral("the board still thinks a turn runs"));
    const std::vector<int> offerti = ritrattiOfferti(t);
    const bool atteso = GiocatoreDiTurno == 0 ? offerti.size() == 2
                                              : offerti.size() == 1 && offerti.front() == GiocatoreDiTurno;
    if (!atteso)
        violazione(QStringLiteral("%1 portrait(s) offered with player %2 to move")
                       .arg(offerti.size())
                       .arg(GiocatoreDiTurno));
    const QStringList rimasti = QDir(QDir::tempPath()).entryList({QStringLiteral("LRP*")}, QDir::Files);
    if (!rimasti.isEmpty()) {
        violazione(QStringLiteral("temporary file left behind: %1").arg(rimasti.join(QLatin1Char(' '))));
        for (const QString& f : rimasti)
            QDir(QDir::tempPath()).remove(f);
    }
}
