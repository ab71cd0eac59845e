// The registration screen.
#include "board/Splash.h"

#include "board/FormInfo.h"
#include "board/FormMessaggi.h"
#include "board/FormQuabel.h"
#include "board/Nomi.h"
#include "board/Puntatore.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Program.h"
#include "ui/Resources.h"
#include "ui/Services.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

constexpr ui::Colour Blu = 0x800000;
constexpr ui::Colour Giallo = 0x00FFFF;
constexpr ui::Colour Nero = 0x000000;
constexpr ui::Colour Bianco = 0xFFFFFF;
constexpr ui::Colour Grigio = 0x808080;

// Swatch colours; 0 to 2 are set at load, 3 and 4 keep these.
constexpr std::array<ui::Colour, 5> ColoriPrimo{0x00FF00, 0xFF00FF, 0x0040C0, 0xFFFFFF, 0x00C0C0};
constexpr std::array<ui::Colour, 5> ColoriSecondo{0x00FFFF, 0xFFFF00, 0x0080FF, 0x00C000, 0xFF00FF};

constexpr int PrimoRitratto1 = 124;
constexpr int PrimoRitratto2 = 130;

// Gallery places, left and top of portraits 0 to 5.
constexpr std::array<int, 6> SinistraGalleria{8, 64, 120, 8, 64, 120};
constexpr std::array<int, 6> AltoGalleria{24, 24, 24, 80, 80, 80};

// The credits strip, printed under the flag and again over the title picture.
const QStringList Titoli{
    QStringLiteral("  QUABEL DROVELAN"),
    QStringLiteral("  Un viaggio alla scoperta"),
    QStringLiteral("  dell'Europa in 100 città,"),
    QStringLiteral("  da La Valletta a Bruxelles."),
    QString(),
    QStringLiteral("  Un gioco per due giocatori."),
    QString(),
    QStringLiteral("  Mappe disegnate con GMT"),
    QStringLiteral("  sui dati GSHHG e DCW."),
    QStringLiteral("  Ritratti e figure:"),
    QStringLiteral("  Noto Color Emoji."),
    QStringLiteral("  Caratteri: DejaVu e"),
    QStringLiteral("  Liberation."),
    QString(),
    QStringLiteral("  Musica: l'Inno alla gioia"),
    QStringLiteral("  di Ludwig van Beethoven,"),
    QStringLiteral("  inno dell'Unione Europea."),
    QString(),
    QStringLiteral("  Buon viaggio!"),
};

// Selects the whole name whenever its box gets the focus.
class SelezionaTutto : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            // After the click that gave the focus has placed the caret.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        return false;
    }
};

} // namespace

// --- Tassello ----------------------------------------------------------------

Tassello::Tassello(QWidget* parent) : ui::OptionButton(parent)
{
    setMouseTracking(true);
}

void Tassello::setBackColor(ui::Colour c)
{
    colore_ = c;
    ui::OptionButton::setBackColor(c);
}

void Tassello::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, ui::toQColor(colore_));
    // Raised edge, sunk while this colour is the chosen one.
    const bool scelto = isChecked() || isDown();
    const QColor chiaro = scelto ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor scuro = scelto ? QColor(255, 255, 255) : QColor(64, 64, 64);
    p.setPen(chiaro);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(scuro);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void Tassello::mousePressEvent(QMouseEvent* e)
{
    setMouseIcon(puntatore::Presa);
    ui::OptionButton::mousePressEvent(e);
}

void Tassello::mouseMoveEvent(QMouseEvent* e)
{
    setMouseIcon(puntatore::Mano);
    ui::OptionButton::mouseMoveEvent(e);
}

// --- Splash ------------------------------------------------------------------

Splash::Splash() : FormOf(800, 600)
{
    setBackColor(Nero);
    setForeColor(Bianco);
    setPicture(ui::designPicture(QStringLiteral("Splash/sfondo")));

    picTitoliOmbra.move(36, 360, 229, 800);
    picTitoliOmbra.setBackColor(Nero);
    picTitoli.move(32, 456, 229, 800);
    picTitoli.setBackColor(Blu);
    picTitoli.setForeColor(Giallo);
    picTitoli.setDrawFont(ui::designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    picTitoli.setPicture(ui::designPicture(QStringLiteral("Splash/picTitoli")));

    for (ui::Frame* ombra : {&Frame1, &Frame3, &PicGalleria1, &PicGalleria2}) {
        ombra->setBackColor(Nero);
        ombra->setBorder(false);
    }
    Frame1.move(544, 296, 251, 86);
    Frame3.move(544, 448, 251, 86);
    PicGalleria1.move(352, 296, 179, 134);
    PicGalleria2.move(352, 448, 179, 134);

    const QFont carattereRiquadro = ui::designFont(QStringLiteral("Verdana"), 9.75);
    const QFont carattereNome = ui::designFont(QStringLiteral("Verdana"), 12, true);
    const QFont carattereSuggerimento = ui::designFont(QStringLiteral("Verdana"), 8.25);
    auto selezionaTutto = new SelezionaTutto(this);

    struct Pannello {
        ui::Frame& riquadro;
        ui::TextBox& nome;
        ui::PictureBox& ritratto;
        ui::Label& suggerimento;
        ui::ControlArray<Tassello>& tasselli;
        int alto;
        ui::Colour colore;
        QString testo;
        const std::array<ui::Colour, 5>& colori;
        bool primo;
    };
    for (const Pannello& p : {Pannello{FrmPrimo, TxtPrimo, cmdRitrattoP, Lblcolore1, OptColorePrimo, 288, 0x00FF00,
                                       QStringLiteral("Primo"), ColoriPrimo, true},
                              Pannello{FrmSecondo, TxtSecondo, cmdRitrattoS, Lblcolore2, OptColoreSecondo, 440,
                                       0x00FFFF, QStringLiteral("Secondo"), ColoriSecondo, false}}) {
        p.riquadro.move(540, p.alto, 252, 89);
        p.riquadro.setCaption(QStringLiteral("Nome:"));
        p.riquadro.setBackColor(p.colore);
        p.riquadro.setFont(carattereRiquadro);
        p.nome.move(82, 16, 161, 26);
        p.nome.setFont(carattereNome);
        p.nome.setText(p.testo);
        p.nome.installEventFilter(selezionaTutto);
        p.ritratto.move(16, 24, 54, 54);
        p.suggerimento.move(80, 72, 172, 13);
        p.suggerimento.setCaption(QStringLiteral("scrivi il nome e scegli il colore"));
        p.suggerimento.setTransparent(true);
        p.suggerimento.setFont(carattereSuggerimento);
        for (int i = 0; i < 5; ++i) {
            auto& t = p.tasselli.add(i, std::make_unique<Tassello>(&p.riquadro));
            const int larghezza = (p.primo && i > 0) ? 27 : 28;
            t.move(88 + 32 * i, 48, larghezza, 24);
            t.setBackColor(p.colori[i]);
            if (p.primo)
                t.onClick = [this, i] { OptColorePrimo_Click(i); };
            else
                t.onClick = [this, i] { OptColoreSecondo_Click(i); };
        }
    }

    FrmGalleria1.move(348, 288, 180, 137);
    frmGalleria2.move(348, 440, 180, 137);
    FrmGalleria1.setBackColor(0x00FF00);
    frmGalleria2.setBackColor(0x00FFFF);
    for (ui::Frame* g : {&FrmGalleria1, &frmGalleria2}) {
        g->setCaption(QStringLiteral("Clicca una foto"));
        g->setFont(carattereRiquadro);
    }
    for (int i = 0; i < 6; ++i) {
        auto& p1 = picRitrattoPrimo.add(i, std::make_unique<ui::Button>(&FrmGalleria1));
        p1.move(SinistraGalleria[i], AltoGalleria[i], 54, 54);
        p1.onClick = [this, i] { picRitrattoPrimo_Click(i); };
        puntatore::installa(p1, true);
        auto& p2 = picRitrattoSecondo.add(i, std::make_unique<ui::Button>(&frmGalleria2));
        p2.move(SinistraGalleria[i], AltoGalleria[i], 54, 54);
        p2.onClick = [this, i] { picRitrattoSecondo_Click(i); };
        puntatore::installa(p2, true);
    }

    CmdOK.move(744, 545, 54, 54);
    CmdOK.setBackColor(Grigio);
    CmdOK.setPicture(ui::designPicture(QStringLiteral("Splash/CmdOK")));
    CmdOK.setToolTip(QStringLiteral("INIZIA IL GIOCO"));
    CmdOK.onClick = [this] { CmdOK_Click(); };
    CmdHelp.move(688, 545, 54, 54);
    CmdHelp.setBackColor(Grigio);
    CmdHelp.setPicture(ui::designPicture(QStringLiteral("common/aiuto50")));
    CmdHelp.setToolTip(QStringLiteral("INFORMAZIONI"));
    CmdHelp.onClick = [this] { CmdHelp_Click(); };
    cmdExit.move(744, 2, 54, 54);
    cmdExit.setBackColor(Grigio);
    cmdExit.setPicture(ui::designPicture(QStringLiteral("common/esci50")));
    cmdExit.setToolTip(QStringLiteral("ESCI DAL GIOCO"));
    cmdExit.onClick = [this] { cmdExit_Click(); };
    for (ui::Button* b : {&CmdOK, &CmdHelp, &cmdExit})
        puntatore::installa(*b, false);

    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    TimInno.onTimer = [this] { TimInno_Timer(); };
}

void Splash::Form_Load()
{
    caricato_ = ui::clock().now();
    centreOnScreen();
    Timer1.start();
    Timer2.start();
    TimInno.start();

    for (int i = 0; i < 6; ++i) {
        picRitrattoPrimo[i].setPicture(ui::loadResBitmap(PrimoRitratto1 + i));
        picRitrattoSecondo[i].setPicture(ui::loadResBitmap(PrimoRitratto2 + i));
    }

    altoTitoli_ = 456;
    picTitoli.setForeColor(Giallo);
    stampaTitoli();

    mod_Quabel::Colore[1] = QStringLiteral("65280");
    mod_Quabel::Colore[2] = QStringLiteral("65535");
    for (int i = 0; i < 3; ++i) {
        OptColorePrimo[i].setBackColor(ColoriPrimo[i]);
        OptColoreSecondo[i].setBackColor(ColoriSecondo[i]);
    }
    // The default colours are the first swatches.
    OptColorePrimo[0].setValue(true);
    OptColoreSecondo[0].setValue(true);

    show();
    TxtPrimo.setFocus();
    TxtPrimo.selectAll();

    mod_Quabel::Ritratto[1] = PrimoRitratto1 + int(ui::rnd() * 6);
    mod_Quabel::Ritratto[2] = PrimoRitratto2 + int(ui::rnd() * 6);
    cmdRitrattoP.setPicture(ui::loadResBitmap(mod_Quabel::Ritratto[1]));
    cmdRitrattoS.setPicture(ui::loadResBitmap(mod_Quabel::Ritratto[2]));
}

bool Splash::innoInCorso()
{
    if (TimInno.isEnabled() && ui::clock().now() - caricato_ >= DurataInno)
        TimInno_Timer();
    return TimInno.isEnabled();
}

void Splash::suonaClic(const QString& suono)
{
    if (!innoInCorso())
        mod_Quabel::Suona(suono);
}

void Splash::stampaTitoli()
{
    picTitoli.currentX = 0;
    picTitoli.currentY = 155;
    for (const QString& riga : Titoli) {
        picTitoli.currentX = 0;
        picTitoli.print(riga);
    }
    picTitoli.refresh();
}

void Splash::Timer1_Timer()
{
    --altoTitoli_;
    picTitoli.move(picTitoli.x(), altoTitoli_);
    picTitoliOmbra.move(picTitoliOmbra.x(), altoTitoli_ + 8);
    if (altoTitoli_ < 1) {
        Timer1.stop();
        picTitoli.setPicture(ui::loadResBitmap(103));
        picTitoliOmbra.hide();
        picTitoli.setForeColor(Nero);
        stampaTitoli();
    }
}

void Splash::Timer2_Timer()
{
    for (int i = 0; i < 6; ++i) {
        picRitrattoPrimo[i].move(SinistraGalleria[i], AltoGalleria[i], 54, 54);
        picRitrattoSecondo[i].move(SinistraGalleria[i], AltoGalleria[i], 54, 54);
    }
    PicGalleria1.refresh();
    PicGalleria2.refresh();
    int k = int(ui::rnd() * 6);
    picRitrattoPrimo[k].move(SinistraGalleria[k] - 2, AltoGalleria[k] - 2, 58, 58);
    k = int(ui::rnd() * 6);
    picRitrattoSecondo[k].move(SinistraGalleria[k] - 2, AltoGalleria[k] - 2, 58, 58);
}

void Splash::TimInno_Timer()
{
    TimInno.stop();
}

void Splash::OptColorePrimo_Click(int Index)
{
    suonaClic(QStringLiteral("102"));
    const ui::Colour c = OptColorePrimo[Index].backColor();
    mod_Quabel::Colore[1] = QString::number(c);
    cmdRitrattoP.setBackColor(c);
    FrmGalleria1.setBackColor(c);
    FrmPrimo.setBackColor(c);
}

void Splash::OptColoreSecondo_Click(int Index)
{
    suonaClic(QStringLiteral("102"));
    const ui::Colour c = OptColoreSecondo[Index].backColor();
    mod_Quabel::Colore[2] = QString::number(c);
    cmdRitrattoS.setBackColor(c);
    frmGalleria2.setBackColor(c);
    FrmSecondo.setBackColor(c);
}

void Splash::picRitrattoPrimo_Click(int Index)
{
    suonaClic(QStringLiteral("102"));
    mod_Quabel::Ritratto[1] = PrimoRitratto1 + Index;
    cmdRitrattoP.setPicture(ui::loadResBitmap(mod_Quabel::Ritratto[1]));
}

void Splash::picRitrattoSecondo_Click(int Index)
{
    suonaClic(QStringLiteral("102"));
    mod_Quabel::Ritratto[2] = PrimoRitratto2 + Index;
    cmdRitrattoS.setPicture(ui::loadResBitmap(mod_Quabel::Ritratto[2]));
}

void Splash::CmdOK_Click()
{
    suonaClic(QStringLiteral("117"));
    mod_Quabel::Nome[1] = nomi::tagliaNome(TxtPrimo.text());
    mod_Quabel::Nome[2] = nomi::tagliaNome(TxtSecondo.text());
    FormQuabel::get().show();
    unload();
}

void Splash::mostraComandi(bool visibili)
{
    for (QWidget* w : std::initializer_list<QWidget*>{&cmdExit, &CmdHelp, &CmdOK, &FrmPrimo, &FrmSecondo,
                                                      &FrmGalleria1, &frmGalleria2, &Frame1, &Frame3,
                                                      &PicGalleria1, &PicGalleria2})
        w->setVisible(visibili);
}

void Splash::Riprendi()
{
    mostraComandi(true);
    for (QWidget* ombra : std::initializer_list<QWidget*>{&Frame1, &Frame3, &PicGalleria1, &PicGalleria2})
        ombra->hide();
    show();
}

void Splash::CmdHelp_Click()
{
    suonaClic(QStringLiteral("117"));
    mostraComandi(false);
    mod_Quabel::DaSplash = true;
    // The page's close puts the screen back, without the shadows.
    mod_Messaggi::MostraModale(FormInfo::get());
}

void Splash::cmdExit_Click()
{
    TimInno.stop();
    mostraComandi(false);
    mod_Messaggi::Messaggio = QStringLiteral("Vuoi uscire dal gioco?");
    mod_Quabel::DaSplash = true;
    mod_Messaggi::MostraModale(FormMessaggi::get());
    mostraComandi(true);
    if (mod_Messaggi::Risposta == mod_Messaggi::RispostaSi)
        ui::endProgram();
}
