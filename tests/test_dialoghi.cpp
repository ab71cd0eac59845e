// The three small dialogs built on the shared template: the yes/no message,
// the dice-gain display and the occupied-square choice. Their raised border,
// the logo marquee, the notes-and-coins layout, how each one closes and
// hands back, the occupied dialog's colour, drag and pointer.
#include "board/FormMessaggi.h"
#include "board/FormQuabel.h"
#include "board/ModelloDialogo.h"
#include "board/Splash.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/DisposizioneBanconote.h"
#include "stops/FormBanconote.h"
#include "stops/FormSovrapposizioni.h"
#include "ui/Audio.h"
#include "ui/Pause.h"
#include "ui/Program.h"
#include "ui/Resources.h"
#include "ui/Services.h"
#include "ui/Stage.h"

#include "Supporto.h"

#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Holds the sound recorder that init takes from supporto::ripartenza() before each test; tests
// clear its calls just before the action they check and then compare the recorded names in order.
supporto::Registratore* suoni = nullptr;

// Turns a ui::Colour into a QRgb through toQColor so it can be compared with canvas pixels. For
// example, the player colour string "65280" is 0x00FF00 and "65535" is 0x00FFFF.
QRgb rgb(ui::Colour c)
{
    return ui::toQColor(c).rgb();
}

// A window between the board and a dialog: what it sees when the dialog
// has just unloaded itself and made it the active window.
class Spia : public ui::FormOf<Spia> {
public:
    Spia() : FormOf(20, 20) {}
    // Takes a snapshot of the skip flag and the answer at the moment this window is activated. The
    // closing dialog activates it while unloading, so the test sees both values as they were then,
    // even if the board's own activation changes the flag afterwards.
    void Form_Activate() override
    {
        ++attivazioni;
        saltaVisto = mod_Quabel::SaltaAttivazione;
        rispostaVista = mod_Messaggi::Risposta;
    }
    int attivazioni = 0;
    bool saltaVisto = false;
    // -1 is never a button index, so if this value stays at -1 the window was never activated
    // after an answer was written.
    int rispostaVista = -1;
};

// The board under the dialog, with nobody's turn running, then a spy above
// it; the dialog opens over both.
void preparaTabellone()
{
    // Player 0 means nobody's turn is running.
    mod_Quabel::GiocatoreDiTurno = 0;
    FormQuabel::get().show();
    // Hidden here so that each closing test can check that the dialog shows the board's exit
    // button again.
    FormQuabel::get().cmdExit.hide();
    // Shown after the board, so it sits above it and is the window the unloading dialog activates.
    Spia::get().show();
    Spia::get().attivazioni = 0;
}

// What the marquee should show with the logo drawn at x over a strip of
// colour sfondo: the logo's lettering where its mask is black, the strip
// colour everywhere else.
QImage strisciaAttesa(QSize size, ui::Colour sfondo, int x)
{
    // Both pictures are converted to RGB32 so that the mask test against pure black and the copied
    // logo pixels match the canvas format.
    const QImage maschera = ui::designPicture("common/logo174x63_mask").convertToFormat(QImage::Format_RGB32);
    const QImage logo = ui::designPicture("common/logo174x63").convertToFormat(QImage::Format_RGB32);
    QImage atteso(size, QImage::Format_RGB32);
    atteso.fill(ui::toQColor(sfondo));
    // Rows stop at the shorter of the mask and the strip, and columns outside the strip are
    // skipped. At x = 176 only mask columns 0 to 168 land inside a 345-wide strip. An x of 1000
    // leaves only the plain background, which the tests use for "logo not drawn".
    for (int y = 0; y < maschera.height() && y < size.height(); ++y) {
        for (int lx = 0; lx < maschera.width(); ++lx) {
            const int sx = x + lx;
            if (sx < 0 || sx >= size.width() || maschera.pixel(lx, y) != qRgb(0, 0, 0))
                continue;
            atteso.setPixel(sx, y, logo.pixel(lx, y));
        }
    }
    return atteso;
}

bool stesseImmagini(const QImage& a, const QImage& b)
{
    // Both sides are converted to one format first, so two images that differ only in storage
    // format still compare by their pixels.
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

ui::Button& pulsante(const QString& dialogo, int indice)
{
    // Maps a dialog name to its answer button. Any name other than the first two falls through to
    // the single FormBanconote button, and the index is then ignored.
    if (dialogo == "FormMessaggi")
        return FormMessaggi::get().cmdRisposta[indice];
    if (dialogo == "FormSovrapposizioni")
        return FormSovrapposizioni::get().cmdRisposta[indice];
    return FormBanconote::get().cmdRisposta;
}

} // namespace

class TestDialoghi : public QObject {
    Q_OBJECT
private slots:
    // Each test starts with a fresh recorder and two players. Player 1 gets colour 0x00FF00 with
    // portrait 126, and player 2 gets 0x00FFFF with portrait 133; later tests compare against
    // these same numbers.
    void init()
    {
        suoni = supporto::ripartenza();
        mod_Quabel::Colore[1] = "65280";
        mod_Quabel::Colore[2] = "65535";
        mod_Quabel::Ritratto[1] = 126;
        mod_Quabel::Ritratto[2] = 133;
    }
    // The tests below expect every dialog to be built again, for example the marquee starting at
    // 179.
    void cleanup() { ui::resetForTests(); }

    // --- The marquee ----------------------------------------------------------

    void marqueeStep_data()
    {
        // Each tick draws at three less than the stored x. When that draw position falls below
        // minus the logo width (-174), the stored x jumps to 353; otherwise it keeps the drawn
        // position. So -171 draws at -174 and stays, while -172 draws at -175 and wraps.
        QTest::addColumn<int>("xLogo");
        QTest::addColumn<int>("disegnatoA");
        QTest::addColumn<int>("xLogoDopo");
        QTest::newRow("first tick after opening") << 179 << 176 << 176;
        QTest::newRow("second tick") << 176 << 173 << 173;
        QTest::newRow("logo half out on the left") << -84 << -87 << -87;
        QTest::newRow("last column still inside") << -170 << -173 << -173;
        QTest::newRow("just out, not yet below -174") << -171 << -174 << -174;
        QTest::newRow("drawn at -175 wraps to 353") << -172 << -175 << 353;
        QTest::newRow("later pass starts beyond the strip") << 353 << 350 << 350;
        QTest::newRow("second pass draw") << 350 << 347 << 347;
        QTest::newRow("first visible draw") << 347 << 344 << 344;
    }
    void marqueeStep()
    {
        QFETCH(int, xLogo);
        QFETCH(int, disegnatoA);
        QFETCH(int, xLogoDopo);
        QCOMPARE(dialogo::passoLogo(xLogo, 174), (dialogo::PassoLogo{disegnatoA, xLogoDopo}));
    }

    void marqueePassesAndFirstVisibleTick()
    {
        // The first pass starts inside the strip and wraps on tick 118; every
        // later pass takes 176 ticks and first shows on its third tick, at 344.
        int x = dialogo::xLogoIniziale(174);
        // After n ticks the first pass stands at 179 - 3n, and it wraps once 3n exceeds 353. Tick
        // 117 leaves -172, and tick 118 draws at -175 and jumps to 353.
        QCOMPARE(x, 179);
        int tick = 0;
        do {
            ++tick;
            x = dialogo::passoLogo(x, 174).xLogo;
        } while (x != 353);
        // From here x is 353, so each later pass goes 353 - 3n and wraps at n = 176, where 353 -
        // 528 = -175.
        QCOMPARE(tick, 118);

        tick = 0;
        int primoVisibile = 0;
        QList<int> primiDisegni;
        do {
            ++tick;
            const dialogo::PassoLogo p = dialogo::passoLogo(x, 174);
            if (primiDisegni.size() < 3)
                primiDisegni << p.xDisegno;
            // Draws at 350 and 347 are not visible in the 345-wide strip, but 344 is. The first
            // visible draw is therefore the third one of the pass.
            if (!primoVisibile && dialogo::logoVisibile(p.xDisegno, 174))
                primoVisibile = p.xDisegno;
            x = p.xLogo;
        } while (x != 353);
        QCOMPARE(tick, 176);
        QCOMPARE(primiDisegni, QList<int>({350, 347, 344}));
        QCOMPARE(primoVisibile, 344);
    }

    void stripShowsTheLogoWhereTheTickDrawsIt()
    {
        // The window's own strip, tick by tick: empty at opening, the logo at
        // 176 and 173, empty again when it wraps, back in on the new pass.
        FormMessaggi& f = FormMessaggi::get();
        // The strip is 345 by 63. At opening it holds the background only, and the stored x is
        // 179, which lies beyond its right edge.
        const QSize strip = f.PicCornice.canvas().size();
        QCOMPARE(strip, QSize(345, 63));
        QCOMPARE(f.xLogo(), 179);
        QVERIFY(f.TimerTitolo.isEnabled());
        // The marquee timer runs from load at 15 ms; tests drive it by hand with tick().
        QCOMPARE(f.TimerTitolo.interval(), 15);
        QVERIFY(stesseImmagini(f.PicCornice.canvas(), strisciaAttesa(strip, 0xFF0000, 1000)));
        f.TimerTitolo.tick();
        QVERIFY(stesseImmagini(f.PicCornice.canvas(), strisciaAttesa(strip, 0xFF0000, 176)));
        f.TimerTitolo.tick();
        QVERIFY(stesseImmagini(f.PicCornice.canvas(), strisciaAttesa(strip, 0xFF0000, 173)));
        // Two ticks are done already, and this loop adds 115 more, 117 in all: 179 - 351 = -172.
        for (int i = 3; i <= 117; ++i)
            f.TimerTitolo.tick();
        QCOMPARE(f.xLogo(), -172);
        QVERIFY(stesseImmagini(f.PicCornice.canvas(), strisciaAttesa(strip, 0xFF0000, -172)));
        // Tick 118 draws at -175. The logo's last column would land at -175 + 173 = -2, so nothing
        // shows and the strip matches the empty expectation.
        f.TimerTitolo.tick();
        QCOMPARE(f.xLogo(), 353);
        QVERIFY(stesseImmagini(f.PicCornice.canvas(), strisciaAttesa(strip, 0xFF0000, 1000)));
        // Forty ticks into the new pass: 353 - 120 = 233.
        for (int i = 0; i < 40; ++i)
            f.TimerTitolo.tick();
        QVERIFY(stesseImmagini(f.PicCornice.canvas(), strisciaAttesa(strip, 0xFF0000, 353 - 120)));
    }

    // --- The raised border --------------------------------------------------

    void raisedBorder_data()
    {
        QTest::addColumn<QPoint>("punto");
        QTest::addColumn<uint>("colore");
        // The same 356 by 167 size as the message dialog, filled with a background so that any
        // untouched pixel reads as sfondo.
        const int sw = 356, sh = 167;
        const uint chiaro = 0xE0E0E0, bianco = 0xFFFFFF, grigio = 0x808080, nero = 0, sfondo = 0xFF0000;
        // The outer edge is white on the top and left and black on the bottom and right. The black
        // lines run all the way from 0, so they cover the corners.
        QTest::newRow("white outer line on top") << QPoint(100, 0) << bianco;
        QTest::newRow("white outer line on the left") << QPoint(0, 100) << bianco;
        // The light band covers rows and columns up to 4. The grey band covers the last five rows
        // and columns before the black line, from sh-6 to sh-2.
        QTest::newRow("light top band") << QPoint(100, 3) << chiaro;
        QTest::newRow("light top band, last row") << QPoint(100, 4) << chiaro;
        QTest::newRow("below the top band") << QPoint(100, 5) << sfondo;
        QTest::newRow("light left band, last column") << QPoint(4, 100) << chiaro;
        QTest::newRow("right of the left band") << QPoint(5, 100) << sfondo;
        QTest::newRow("black bottom line") << QPoint(100, sh - 1) << nero;
        QTest::newRow("black bottom line from x 0") << QPoint(0, sh - 1) << nero;
        QTest::newRow("black right line") << QPoint(sw - 1, 100) << nero;
        QTest::newRow("black right line from y 0") << QPoint(sw - 1, 0) << nero;
        QTest::newRow("grey bottom band") << QPoint(100, sh - 2) << grigio;
        QTest::newRow("grey bottom band, inner row") << QPoint(100, sh - 6) << grigio;
        QTest::newRow("above the bottom band") << QPoint(100, sh - 7) << sfondo;
        QTest::newRow("grey right band, inner column") << QPoint(sw - 6, 100) << grigio;
        QTest::newRow("left of the right band") << QPoint(sw - 7, 100) << sfondo;
        // The grey bands begin along a diagonal at the corners. Row sh-k turns grey from x = k, so
        // row sh-3 is grey from 3 and row sh-6 from 6, with light pixels before that. Column sw-k
        // works the same way going down.
        QTest::newRow("bottom band row sh-3 begins at x 3") << QPoint(3, sh - 3) << grigio;
        QTest::newRow("left of that, the light band") << QPoint(2, sh - 3) << chiaro;
        QTest::newRow("right band column sw-3 begins at y 3") << QPoint(sw - 3, 3) << grigio;
        QTest::newRow("above that, the light band") << QPoint(sw - 3, 2) << chiaro;
        QTest::newRow("inner row sh-6 begins at x 6") << QPoint(6, sh - 6) << grigio;
        QTest::newRow("inner row sh-6 light before") << QPoint(4, sh - 6) << chiaro;
        QTest::newRow("inside untouched") << QPoint(178, 80) << sfondo;
    }
    void raisedBorder()
    {
        QFETCH(QPoint, punto);
        QFETCH(uint, colore);
        // The same drawing the award dialog uses, on a bare surface.
        ui::PictureBox s(nullptr);
        s.resize(356, 167);
        s.setBackColor(0xFF0000);
        // The pen is set to 3 before drawing, yet it reads 1 afterwards. The drawing leaves the
        // width at 1 whatever it was before.
        s.setDrawWidth(3);
        dialogo::DisegnaBordoInRilievo(s, 356, 167);
        QCOMPARE(QColor(s.canvas().pixel(punto)).name(), ui::toQColor(colore).name());
        QCOMPARE(s.drawWidth(), 1);
    }

    // --- The yes/no message dialog ------------------------------------------------

    void messaggiClose_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("daSplash");
        QTest::newRow("yes from the board") << 1 << false;
        QTest::newRow("no from the board") << 2 << false;
        QTest::newRow("yes from the registration screen") << 1 << true;
        QTest::newRow("no from the registration screen") << 2 << true;
    }
    void messaggiClose()
    {
        QFETCH(int, indice);
        QFETCH(bool, daSplash);
        Splash* splash = nullptr;
        // Rebuilds the state of the registration screen just before it asks its question: its
        // buttons and main frames hidden, its waiting frames and gallery pictures shown. The spy
        // window goes above it, and DaSplash marks the caller.
        if (daSplash) {
            // As the registration screen leaves itself before asking.
            splash = &Splash::get();
            splash->show();
            for (QWidget* w : std::initializer_list<QWidget*>{&splash->cmdExit, &splash->CmdHelp, &splash->CmdOK,
                                                              &splash->FrmPrimo, &splash->FrmSecondo,
                                                              &splash->FrmGalleria1, &splash->frmGalleria2})
                w->hide();
            for (QWidget* w : std::initializer_list<QWidget*>{&splash->Frame1, &splash->Frame3,
                                                              &splash->PicGalleria1, &splash->PicGalleria2})
                w->show();
            Spia::get().show();
            mod_Quabel::DaSplash = true;
        } else {
            preparaTabellone();
        }
        suoni->calls.clear();
        mod_Messaggi::Risposta = -1;
        mod_Messaggi::Messaggio = "Vuoi uscire dal gioco?";
        int rispostaAperta = 0;
        // A zero-delay single shot fires inside the modal loop that MostraModale runs. It reads
        // the answer while the dialog is open, which must still be the -1 set here, and then
        // clicks the chosen button. MostraModale returns only after the window has unloaded.
        QTimer::singleShot(0, [&rispostaAperta, indice] {
            rispostaAperta = mod_Messaggi::Risposta;
            QTest::mouseClick(&FormMessaggi::get().cmdRisposta[indice], Qt::LeftButton);
        });
        mod_Messaggi::MostraModale(FormMessaggi::get());

        QCOMPARE(rispostaAperta, -1);
        QCOMPARE(mod_Messaggi::Risposta, indice);
        QVERIFY(!FormMessaggi::loaded());
        // The yes/no dialog records two sounds, "122" then "102", in that order.
        QCOMPARE(suoni->nomi(), QStringList({"122", "102"}));
        // Set before the window went away.
        QCOMPARE(Spia::get().saltaVisto, true);
        QCOMPARE(Spia::get().rispostaVista, indice);
        // Cleared on both paths, whichever screen asked.
        QCOMPARE(mod_Quabel::DaSplash, false);
        // When the registration screen asked, activation returns to it and the flag stays set. Its
        // hidden controls come back, and the frames shown for waiting are hidden again.
        if (daSplash) {
            QCOMPARE(mod_Quabel::SaltaAttivazione, true);
            QCOMPARE(ui::Stage::get().active(), splash);
            for (QWidget* w : std::initializer_list<QWidget*>{&splash->cmdExit, &splash->CmdHelp, &splash->CmdOK,
                                                              &splash->FrmPrimo, &splash->FrmSecondo,
                                                              &splash->FrmGalleria1, &splash->frmGalleria2})
                QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
            for (QWidget* w : std::initializer_list<QWidget*>{&splash->Frame1, &splash->Frame3,
                                                              &splash->PicGalleria1, &splash->PicGalleria2})
                QVERIFY(w->isHidden());
        } else {
            // The board's activation found the flag and only cleared it.
            QCOMPARE(mod_Quabel::SaltaAttivazione, false);
            // Activation ends on the board, not on the spy, and the board's exit button is shown
            // again.
            QCOMPARE(ui::Stage::get().active(), &FormQuabel::get());
            QVERIFY(!FormQuabel::get().cmdExit.isHidden());
        }
    }

    void messaggiLayout()
    {
        mod_Messaggi::Messaggio = "Vuoi uscire dal gioco?";
        FormMessaggi& f = FormMessaggi::get();
        QCOMPARE(f.size(), QSize(356, 167));
        QCOMPARE(f.LblMessaggio.caption(), QString("Vuoi uscire dal gioco?"));
        // Yes sits at the right and no to its left. Both are 54-pixel squares starting at y 101
        // and hold 50 by 50 pictures.
        QCOMPARE(f.cmdRisposta[1].geometry(), QRect(292, 101, 54, 54));
        QCOMPARE(f.cmdRisposta[2].geometry(), QRect(233, 101, 54, 54));
        // A one-line question stays clear of the buttons.
        const QFontMetrics fm(f.LblMessaggio.font());
        // The question must fit the 345-pixel width on one line and end above y 101, where the
        // buttons begin.
        QVERIFY(fm.horizontalAdvance(f.LblMessaggio.caption()) <= 345);
        QVERIFY(f.LblMessaggio.top() + fm.height() < 101);
        QCOMPARE(f.cmdRisposta[1].picture().size(), QSize(50, 50));
    }

    // --- The dice-gain display ------------------------------------------------------

    void notesAndCoins_data()
    {
        QTest::addColumn<int>("totale");
        // bitmap, left, top of each visible box, front one first
        QTest::addColumn<QList<QList<int>>>("attesi");
        using L = QList<QList<int>>;
        // Boxes are listed front first. Row "5" places its box at 112 where the row name gives
        // 112.5, and row "4" uses bitmap 206 twice.
        QTest::newRow("2") << 2 << L{{206, 128, 69}};
        QTest::newRow("3") << 3 << L{{206, 80, 69}, {207, 184, 69}};
        QTest::newRow("4") << 4 << L{{206, 80, 69}, {206, 184, 69}};
        QTest::newRow("5 centred at 112.5") << 5 << L{{205, 112, 85}};
        QTest::newRow("6") << 6 << L{{205, 72, 85}, {207, 192, 69}};
        QTest::newRow("7") << 7 << L{{205, 72, 85}, {206, 192, 69}};
        QTest::newRow("8") << 8 << L{{205, 16, 85}, {206, 136, 69}, {207, 240, 69}};
        QTest::newRow("9") << 9 << L{{205, 16, 85}, {206, 136, 69}, {206, 240, 69}};
        QTest::newRow("10") << 10 << L{{204, 112, 85}};
        QTest::newRow("11") << 11 << L{{204, 72, 85}, {207, 192, 69}};
        QTest::newRow("12") << 12 << L{{204, 72, 85}, {206, 200, 69}};
    }
    void notesAndCoins()
    {
        QFETCH(int, totale);
        QFETCH(QList<QList<int>>, attesi);
        // The layout is chosen by the dice total alone; player 1 only gives the dialog a turn to
        // open on.
        mod_Quabel::GiocatoreDiTurno = 1;
        mod_Quabel::TotaleDadi = totale;
        FormBanconote& f = FormBanconote::get();
        ui::PictureBox* scatole[] = {&f.PicBanconota1, &f.PicBanconota2, &f.PicBanconota3};
        int somma = 0;
        for (int i = 0; i < 3; ++i) {
            ui::PictureBox& b = *scatole[i];
            // Boxes beyond the expected count must be hidden, so a total needing one picture
            // leaves the other two hidden.
            if (i >= attesi.size()) {
                QVERIFY(b.isHidden());
                continue;
            }
            const int bitmap = attesi[i][0];
            QVERIFY(!b.isHidden());
            QCOMPARE(b.pos(), QPoint(attesi[i][1], attesi[i][2]));
            const QImage atteso = ui::loadResBitmap(bitmap);
            // Each box takes the size of its own bitmap.
            QCOMPARE(b.size(), atteso.size());
            QVERIFY(stesseImmagini(b.picture(), atteso));
            somma += DisposizioneBanconote::valore(bitmap);
        }
        // The pictures always add up to the dice total.
        QCOMPARE(somma, totale);
        // Where a note and a coin overlap, the one before lies in front.
        const QObjectList figli = f.children();
        // Qt stacks siblings in child order, with later children painted on top. Box 1 coming
        // after box 2, and box 2 after box 3, puts the earlier box in front.
        QVERIFY(figli.indexOf(&f.PicBanconota1) > figli.indexOf(&f.PicBanconota2));
        QVERIFY(figli.indexOf(&f.PicBanconota2) > figli.indexOf(&f.PicBanconota3));
    }

    void notesAndCoinsOutsideTheDiceRangeShowNothing()
    {
        // Two dice total 2 to 12; 1 and 13 fall outside and give an empty layout.
        QVERIFY(DisposizioneBanconote::disposizione(1).empty());
        QVERIFY(DisposizioneBanconote::disposizione(13).empty());
    }

    void banconoteLayout_data()
    {
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("one digit") << "Vinci 2 euro";
        QTest::newRow("two digits") << "Vinci 12 euro";
    }
    void banconoteLayout()
    {
        QFETCH(QString, messaggio);
        // Player 2 means portrait 133 and colour 0x00FFFF.
        mod_Quabel::GiocatoreDiTurno = 2;
        mod_Quabel::TotaleDadi = 12;
        mod_Messaggi::Messaggio = messaggio;
        FormBanconote& f = FormBanconote::get();
        QCOMPARE(f.size(), QSize(356, 237));
        // Loading the window alone records "112".
        QCOMPARE(suoni->nomi(), QStringList({"112"}));
        QCOMPARE(f.LblMessaggio.caption(), messaggio);
        QCOMPARE(f.Label1.caption(), QString("passa alla cassa"));
        // Both lines end at x = 279.
        QCOMPARE(f.LblMessaggio.left() + f.LblMessaggio.width(), 279);
        QCOMPARE(f.Label1.left() + f.Label1.width(), 279);
        QCOMPARE(f.LblMessaggio.top(), 176);
        QCOMPARE(f.Label1.top(), 200);
        // The player's portrait on the button and his colour band under it.
        QVERIFY(stesseImmagini(f.cmdRisposta.picture(), ui::loadResBitmap(133)));
        const QImage& c = f.canvas();
        const QRgb giallo = rgb(0x00FFFF), blu = rgb(0xFF0000);
        // Rows 169, 200 and 230 are the player's colour across the width, while row 167 above is
        // 0xFF0000. Row 230 is sh-7 for a 237-high window, just above the grey band.
        for (int x : {6, 150, 349}) {
            QCOMPARE(c.pixel(x, 169), giallo);
            QCOMPARE(c.pixel(x, 200), giallo);
            QCOMPARE(c.pixel(x, 230), giallo);
            QCOMPARE(c.pixel(x, 167), blu);
        }
        // Row 232 is 237 - 5, inside the grey band of sh-6 to sh-2 that the raised border draws.
        QCOMPARE(c.pixel(100, 232), rgb(0x808080));
    }

    void banconoteButtonPulses()
    {
        mod_Quabel::GiocatoreDiTurno = 1;
        mod_Quabel::TotaleDadi = 7;
        FormBanconote& f = FormBanconote::get();
        QVERIFY(f.Timer1.isEnabled());
        QCOMPARE(f.Timer1.interval(), 400);
        // Every 400 ms tick swaps the button between a 54 and a 58 square. Both share the centre
        // (319, 201): (293+346)/2 and (291+348)/2 give the same x.
        const QRect piccolo(293, 175, 54, 54), grande(291, 173, 58, 58);
        QCOMPARE(f.cmdRisposta.geometry(), piccolo);
        f.Timer1.tick();
        QCOMPARE(f.cmdRisposta.geometry(), grande);
        f.Timer1.tick();
        QCOMPARE(f.cmdRisposta.geometry(), piccolo);
        f.Timer1.tick();
        QCOMPARE(f.cmdRisposta.geometry(), grande);
        QCOMPARE(f.cmdRisposta.geometry().center(), piccolo.center());
    }

    void banconoteClose()
    {
        preparaTabellone();
        FormQuabel& tabellone = FormQuabel::get();
        // The dice and their shadows are shown before opening so the test can see that closing
        // hides all four.
        for (QWidget* w : std::initializer_list<QWidget*>{&tabellone.PicDado1, &tabellone.PicDadoOmbra1,
                                                          &tabellone.PicDado2, &tabellone.PicDadoOmbra2})
            w->show();
        mod_Quabel::GiocatoreDiTurno = 1;
        mod_Quabel::TotaleDadi = 9;
        mod_Messaggi::Messaggio = "Vinci 9 euro";
        // Preset to 7 so the test can tell whether closing writes an answer.
        mod_Messaggi::Risposta = 7;
        suoni->calls.clear();
        // The click is queued with a lambda that looks the button up when it runs, rather than
        // taking the button here.
        supporto::clicInCoda([] { return &FormBanconote::get().cmdRisposta; });
        mod_Messaggi::MostraModale(FormBanconote::get());

        QVERIFY(!FormBanconote::loaded());
        // Only the opening sound; nothing on closing, no answer written.
        QCOMPARE(suoni->nomi(), QStringList({"112"}));
        // The answer keeps its preset value: this dialog closes without writing one. It still sets
        // the skip flag, which the spy sees and the board then clears.
        QCOMPARE(mod_Messaggi::Risposta, 7);
        QCOMPARE(Spia::get().saltaVisto, true);
        QCOMPARE(mod_Quabel::SaltaAttivazione, false);
        for (QWidget* w : std::initializer_list<QWidget*>{&tabellone.PicDado1, &tabellone.PicDadoOmbra1,
                                                          &tabellone.PicDado2, &tabellone.PicDadoOmbra2})
            QVERIFY(w->isHidden());
        QVERIFY(!tabellone.cmdExit.isHidden());
        QCOMPARE(ui::Stage::get().active(), &tabellone);
    }

    // --- The occupied-square choice --------------------------------------------------

    void sovrapposizioniClose_data()
    {
        QTest::addColumn<int>("indice");
        QTest::newRow("pay and go on") << 1;
        QTest::newRow("go back") << 2;
    }
    void sovrapposizioniClose()
    {
        QFETCH(int, indice);
        preparaTabellone();
        mod_Quabel::GiocatoreDiTurno = 2;
        // The colour passed to the dialog is player 2's string, 0x00FFFF.
        mod_Messaggi::ColoreGiocatore = mod_Quabel::Colore[2];
        mod_Messaggi::Risposta = -1;
        suoni->calls.clear();
        // The board's order: the question, the two captions (the first
        // write loads the window), then the modal show.
        mod_Messaggi::Messaggio = "Praga è già occupata.\r\nCosa vuoi fare?";
        FormSovrapposizioni::get().Label2.setCaption("Pago 5 euro e vado a Dresda");
        FormSovrapposizioni::get().Label3.setCaption("Non pago niente e torno a Vienna");
        int rispostaAperta = 0;
        QTimer::singleShot(0, [&rispostaAperta, indice] {
            rispostaAperta = mod_Messaggi::Risposta;
            QTest::mouseClick(&FormSovrapposizioni::get().cmdRisposta[indice], Qt::LeftButton);
        });
        // As in the yes/no test, the zero-delay shot runs inside the modal loop: it sees -1 and
        // then clicks.
        mod_Messaggi::MostraModaleColore(FormSovrapposizioni::get(), mod_Quabel::Colore[2]);

        QCOMPARE(rispostaAperta, -1);
        QCOMPARE(mod_Messaggi::Risposta, indice);
        QVERIFY(!FormSovrapposizioni::loaded());
        // This dialog records only "122", unlike the two sounds of the yes/no dialog.
        QCOMPARE(suoni->nomi(), QStringList({"122"}));
        QCOMPARE(Spia::get().saltaVisto, true);
        QCOMPARE(Spia::get().rispostaVista, indice);
        QCOMPARE(mod_Quabel::SaltaAttivazione, false);
        QVERIFY(!FormQuabel::get().cmdExit.isHidden());
        QCOMPARE(ui::Stage::get().active(), &FormQuabel::get());
    }

    void sovrapposizioniInThePlayersColour_data()
    {
        QTest::addColumn<QString>("colore");
        QTest::addColumn<uint>("bgr");
        // Player 1 is on turn in both rows. The second row expects yellow, so the dialog's colour
        // follows mod_Messaggi::ColoreGiocatore, not the player on turn.
        QTest::newRow("player 1 green") << "65280" << 0x00FF00u;
        QTest::newRow("yellow") << "65535" << 0x00FFFFu;
    }
    void sovrapposizioniInThePlayersColour()
    {
        QFETCH(QString, colore);
        QFETCH(uint, bgr);
        mod_Quabel::GiocatoreDiTurno = 1;
        mod_Messaggi::ColoreGiocatore = colore;
        mod_Messaggi::Messaggio = "Praga è già occupata.\r\nCosa vuoi fare?";
        FormSovrapposizioni& f = FormSovrapposizioni::get();
        QCOMPARE(f.size(), QSize(356, 201));
        // This strip is 345 by 64, placed 5 in and 4 down.
        QCOMPARE(f.PicCornice.geometry(), QRect(5, 4, 345, 64));
        // From the first paint: the window's margin and the whole strip.
        QCOMPARE(f.canvas().pixel(20, 100), rgb(bgr));
        QCOMPARE(f.canvas().pixel(351, 100), rgb(0x808080));
        const QImage& strip = f.PicCornice.canvas();
        QVERIFY(stesseImmagini(strip, strisciaAttesa(strip.size(), bgr, 1000)));
        // And while the logo scrolls.
        for (int i = 0; i < 30; ++i)
            f.TimerTitolo.tick();
        // Thirty ticks from 179 leave the logo at 179 - 90 = 89, drawn over the player's colour.
        QVERIFY(stesseImmagini(f.PicCornice.canvas(), strisciaAttesa(strip.size(), bgr, 179 - 90)));
        // Both options show the mover's portrait.
        const QImage ritratto = ui::loadResBitmap(126);
        QVERIFY(stesseImmagini(f.cmdRisposta[1].picture(), ritratto));
        QVERIFY(stesseImmagini(f.cmdRisposta[2].picture(), ritratto));
        // The two options differ only in background: 0xC0FFC0 for paying, white for going back.
        QCOMPARE(f.cmdRisposta[1].backColor(), ui::Colour(0xC0FFC0));
        QCOMPARE(f.cmdRisposta[2].backColor(), ui::Colour(0xFFFFFF));
    }

    void sovrapposizioniDrag_data()
    {
        QTest::addColumn<QString>("dove");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<bool>("trascina");
        QTest::newRow("left button on the strip") << "strip" << int(Qt::LeftButton) << true;
        QTest::newRow("left button on the margin") << "margin" << int(Qt::LeftButton) << true;
        QTest::newRow("right button on the strip") << "strip" << int(Qt::RightButton) << false;
        QTest::newRow("right button on the margin") << "margin" << int(Qt::RightButton) << false;
        QTest::newRow("left button on the message panel") << "panel" << int(Qt::LeftButton) << false;
        QTest::newRow("left button on an option caption") << "caption" << int(Qt::LeftButton) << false;
    }
    void sovrapposizioniDrag()
    {
        QFETCH(QString, dove);
        QFETCH(int, tasto);
        QFETCH(bool, trascina);
        mod_Quabel::GiocatoreDiTurno = 1;
        mod_Messaggi::ColoreGiocatore = "65280";
        FormSovrapposizioni& f = FormSovrapposizioni::get();
        f.show();
        QWidget* bersaglio = &f;
        QPoint punto;
        // Point (100, 30) lies on the strip, (352, 100) in the right margin, (178, 100) on the
        // message panel and (100, 150) on an option caption.
        if (dove == "strip") {
            bersaglio = &f.PicCornice;
            punto = QPoint(100, 30);
        } else if (dove == "margin") {
            punto = QPoint(352, 100);
        } else if (dove == "panel") {
            punto = QPoint(178, 100);
        } else {
            punto = QPoint(100, 150);
        }
        const QPoint prima = f.pos();
        const auto b = Qt::MouseButton(tasto);
        QTest::mousePress(bersaglio, b, {}, punto);
        // Only a left press hands the window to the pointer.
        QCOMPARE(ui::Stage::get().dragging == &f, trascina);
        // The button stays held while moving 30 right and 20 down. The window follows by the same
        // offset only when a drag started.
        supporto::muovi(bersaglio, punto + QPoint(30, 20), b);
        QTest::mouseRelease(bersaglio, b, {}, punto + QPoint(30, 20));
        QCOMPARE(f.pos(), trascina ? prima + QPoint(30, 20) : prima);
    }

    void sovrapposizioniPointer()
    {
        mod_Quabel::GiocatoreDiTurno = 1;
        mod_Messaggi::ColoreGiocatore = "65280";
        FormSovrapposizioni& f = FormSovrapposizioni::get();
        f.show();
        // The margin and the strip show the four-way arrow, and the panel shows the plain arrow.
        QTest::mouseMove(&f, QPoint(352, 100));
        QCOMPARE(f.cursor().shape(), Qt::SizeAllCursor);
        QTest::mouseMove(&f, QPoint(178, 100));
        QCOMPARE(f.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(&f.PicCornice, QPoint(100, 30));
        QCOMPARE(f.PicCornice.cursor().shape(), Qt::SizeAllCursor);
    }

    // --- Pointer feedback on the answer buttons -------------------------------------

    void answerButtonPointer_data()
    {
        QTest::addColumn<QString>("dialogo");
        QTest::addColumn<int>("indice");
        QTest::newRow("yes") << "FormMessaggi" << 1;
        QTest::newRow("no") << "FormMessaggi" << 2;
        QTest::newRow("portrait") << "FormBanconote" << 0;
        QTest::newRow("pay and go on") << "FormSovrapposizioni" << 1;
        QTest::newRow("go back") << "FormSovrapposizioni" << 2;
    }
    void answerButtonPointer()
    {
        QFETCH(QString, dialogo);
        QFETCH(int, indice);
        mod_Quabel::GiocatoreDiTurno = 1;
        // A total of 4 gives the dice-gain dialog a valid layout, and the colour lets the occupied
        // dialog paint, so every row can load its window.
        mod_Quabel::TotaleDadi = 4;
        mod_Messaggi::ColoreGiocatore = "65280";
        ui::Button& b = pulsante(dialogo, indice);
        b.window()->show();
        b.window()->activateWindow();
        // Shows the form that holds the button, whose shown state is checked again after the
        // release.
        static_cast<ui::Form*>(b.parentWidget())->show();
        QTest::mouseMove(&b, QPoint(20, 20));
        // Hovering gives a bitmap cursor with hot spot (12, 1) and moves focus to the button.
        // Pressing switches to a cursor with hot spot (16, 14).
        QCOMPARE(b.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(b.cursor().hotSpot(), QPoint(12, 1));
        QVERIFY(b.hasFocus());
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(b.cursor().hotSpot(), QPoint(16, 14));
        // Let go away from the button: no click.
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(-40, -40));
        QVERIFY(static_cast<ui::Form*>(b.parentWidget())->isShown());
    }
};

// Builds the application and runs every slot, each between init and cleanup.
QTEST_MAIN(TestDialoghi)
#include "test_dialoghi.moc"
