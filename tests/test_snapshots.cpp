// Screen snapshots: a window painted with what lies under it, and a window
// turned into a tinted still of itself.
#include "state/mod_FormTrasparente.h"
#include "state/mod_Translucent.h"
#include "ui/Form.h"
#include "ui/Program.h"
#include "ui/Services.h"

#include "Supporto.h"

#include <QtTest>

namespace {

class Finestra : public ui::Form {
public:
    Finestra(int w, int h) : Form(w, h) {}
};

// Four quadrants of distinct colours, so a shifted copy shows.
void dipingiQuadranti(ui::Form& f, QRgb a, QRgb b, QRgb c, QRgb d)
{
    QImage& img = f.canvas();
    const int w = img.width(), h = img.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, y < h / 2 ? (x < w / 2 ? a : b) : (x < w / 2 ? c : d));
    f.canvasChanged();
}

QRgb rgb(const QImage& img, int x, int y)
{
    return img.pixel(x, y) & 0xFFFFFF;
}

} // namespace

class TestSnapshots : public QObject {
    Q_OBJECT

private slots:
    void init() { supporto::finestreDaCapo(); }

    void transparentWindowShowsWhatLiesUnderIt()
    {
        Finestra sotto(200, 160);
        sotto.moveTo(0, 0);
        dipingiQuadranti(sotto, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00);
        sotto.show();
        Finestra sopra(100, 80);
        sopra.moveTo(50, 40); // straddles the four quadrants' meeting point
        sopra.canvas().fill(0x808080);
        sopra.show();

        mod_FormTrasparente::RendiTrasparente(sopra);

        const QImage& c = sopra.canvas();
        QCOMPARE(rgb(c, 0, 0), QRgb(0xFF0000));
        QCOMPARE(rgb(c, 99, 0), QRgb(0x00FF00));
        QCOMPARE(rgb(c, 0, 79), QRgb(0x0000FF));
        QCOMPARE(rgb(c, 99, 79), QRgb(0xFFFF00));
        // The copy lands at (0, 0): the quadrants meet at the window's centre.
        QCOMPARE(rgb(c, 49, 39), QRgb(0xFF0000));
        QCOMPARE(rgb(c, 50, 40), QRgb(0xFFFF00));
    }

    // Colours are blue-green-red: 0xFF0000 keeps the blue.
    void tintKeepsOnlyTheColoursBits_data()
    {
        QTest::addColumn<ui::Colour>("tinta");
        QTest::addColumn<QRgb>("rosso");  // what an orange-red pixel becomes
        QTest::addColumn<QRgb>("bianco"); // what a white pixel becomes
        QTest::newRow("white leaves the picture unchanged") << ui::Colour(0xFFFFFF) << QRgb(0xFF8040) << QRgb(0xFFFFFF);
        QTest::newRow("black makes it black") << ui::Colour(0) << QRgb(0) << QRgb(0);
        QTest::newRow("blue keeps the blue") << ui::Colour(0xFF0000) << QRgb(0x000040) << QRgb(0x0000FF);
        QTest::newRow("red keeps the red") << ui::Colour(0x0000FF) << QRgb(0xFF0000) << QRgb(0xFF0000);
    }
    void tintKeepsOnlyTheColoursBits()
    {
        QFETCH(ui::Colour, tinta);
        QFETCH(QRgb, rosso);
        QFETCH(QRgb, bianco);
        Finestra sfondo(300, 200);
        sfondo.moveTo(0, 0);
        sfondo.canvas().fill(0x00FF00);
        sfondo.show();
        // The window is the picture the tint turns into a still of itself.
        Finestra tabellone(120, 90);
        tabellone.moveTo(30, 20);
        dipingiQuadranti(tabellone, 0xFF8040, 0xFFFFFF, 0xFF8040, 0xFFFFFF);
        tabellone.show();

        mod_Translucent::RendiTraslucido(tabellone, tinta);

        QVERIFY(tabellone.isShown());
        const QImage& c = tabellone.canvas();
        QCOMPARE(rgb(c, 0, 0), rosso);
        QCOMPARE(rgb(c, 119, 0), bianco);
        QCOMPARE(rgb(c, 59, 89), rosso);
        QCOMPARE(rgb(c, 60, 89), bianco);
        // The untinted still stays as the window's background picture.
        QCOMPARE(rgb(tabellone.picture(), 0, 0), QRgb(0xFF8040));
    }
};

QTEST_MAIN(TestSnapshots)
#include "test_snapshots.moc"
