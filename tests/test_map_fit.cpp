// Checks that the warped maps put every city under its square: the table of
// city positions written with the maps (resources/map_fit.tsv), the buttons of
// the two map tests, and the map pictures themselves.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include <cmath>
#include <map>

namespace {

struct CityFit {
    int index = -1;
    double squareX = 0, squareY = 0;   // centre of the board square
    double cityX = 0, cityY = 0;       // the city on the warped map
    double dist = 0;
    QString status;
};

std::map<int, CityFit> readFit(QString *error)
{
    std::map<int, CityFit> rows;
    QFile f(QStringLiteral(QUABEL_SOURCE_DIR "/resources/map_fit.tsv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = f.errorString();
        return rows;
    }
    int lineNo = 0;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList a = line.split(u'\t');
        if (a.size() != 7) {
            *error = QStringLiteral("line %1: %2 fields").arg(lineNo).arg(a.size());
            return {};
        }
        CityFit r;
        r.index = a[0].toInt();
        r.squareX = a[1].toDouble();
        r.squareY = a[2].toDouble();
        r.cityX = a[3].toDouble();
        r.cityY = a[4].toDouble();
        r.dist = a[5].toDouble();
        r.status = a[6];
        if (rows.count(r.index)) {
            *error = QStringLiteral("square %1 listed twice").arg(r.index);
            return {};
        }
        rows[r.index] = r;
    }
    return rows;
}

// A 15 x 15 button at (left, top) covers the pixels left..left+14, top..top+14.
bool underButton(const CityFit &c, int left, int top)
{
    return c.cityX >= left && c.cityX < left + 15 && c.cityY >= top && c.cityY < top + 15;
}

// The dark blue of the background around the political map's page.
bool isDarkBlue(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) > 60; }

// Squares whose buttons the map tests hide: their cities lie off the political map.
const QList<int> hiddenInMapTests{0, 20, 36, 54, 77, 78, 79, 80};

} // namespace

class TestMapFit : public QObject
{
    Q_OBJECT

    std::map<int, CityFit> fit;

private slots:
    void initTestCase()
    {
        QString error;
        fit = readFit(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void everySquareHasOneRow()
    {
        QCOMPARE(int(fit.size()), 100);
        QCOMPARE(fit.begin()->first, 0);
        QCOMPARE(fit.rbegin()->first, 99);
    }

    // A fitted city lies within 3 px of its square's centre, so the 15 x 15
    // square covers it; an off-sheet one lies off the 800 x 600 sheet; the
    // distance column agrees with the positions.
    void citiesLieUnderTheirSquares()
    {
        int fitted = 0;
        for (const auto &[i, c] : fit) {
            const double d = std::hypot(c.cityX - c.squareX, c.cityY - c.squareY);
            QVERIFY2(std::abs(d - c.dist) < 0.02, qPrintable(QStringLiteral("square %1: dist %2, positions say %3")
                                                                  .arg(i).arg(c.dist).arg(d)));
            if (c.status == u"offsheet") {
                QVERIFY2(c.cityX < 0 || c.cityX >= 800 || c.cityY < 0 || c.cityY >= 600,
                         qPrintable(QStringLiteral("square %1 is called off-sheet but its city is on the sheet").arg(i)));
            }
            if (c.status != u"fit")
                continue;
            ++fitted;
            QVERIFY2(c.dist <= 3.0, qPrintable(QStringLiteral("square %1 is %2 px from its city").arg(i).arg(c.dist)));
            QVERIFY2(underButton(c, int(c.squareX) - 8, int(c.squareY) - 8),
                     qPrintable(QStringLiteral("square %1 does not cover its city").arg(i)));
        }
        QVERIFY(fitted >= 90);
    }

    // The squares the map maker could not reach, and the edge squares that are
    // fitted all the same.
    void statusOfSquaresAtTheEdges_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("squareX");
        QTest::addColumn<int>("squareY");

        QTest::newRow("Reykyavik in the top-left corner") << 36 << "offsheet" << 8 << 8;
        QTest::newRow("Tbilisi on the right edge") << 77 << "offsheet" << 792 << 392;
        QTest::newRow("Jerevan on the right edge") << 78 << "offsheet" << 792 << 424;
        QTest::newRow("Baku on the right edge") << 79 << "offsheet" << 792 << 456;
        QTest::newRow("Nicosìa in the bottom-right corner") << 80 << "fit" << 792 << 592;
        QTest::newRow("Mosca near the top-right corner") << 54 << "fit" << 760 << 88;
        QTest::newRow("Oslo at the top edge") << 46 << "fit" << 336 << 20;
        QTest::newRow("S.Pietroburgo at the top edge") << 53 << "fit" << 648 << 16;
        QTest::newRow("Kharkov at the right edge") << 70 << "fit" << 792 << 256;
        QTest::newRow("Lisbona at the left edge") << 22 << "fit" << 16 << 512;
        QTest::newRow("La Valletta at the bottom edge") << 0 << "fit" << 440 << 580;
    }

    void statusOfSquaresAtTheEdges()
    {
        QFETCH(int, index);
        QFETCH(QString, status);
        QFETCH(int, squareX);
        QFETCH(int, squareY);

        const CityFit &c = fit.at(index);
        QCOMPARE(c.status, status);
        QCOMPARE(c.squareX, double(squareX));
        QCOMPARE(c.squareY, double(squareY));
    }

    // The map tests lay their own buttons over the political map; a few sit
    // off the board's positions and must still cover their city.
    void mapTestButtonsCoverTheirCities_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");

        QTest::newRow("Bordeaux, 8 px higher") << 26 << 152 << 344;
        QTest::newRow("Copenaghen, 4 px right") << 44 << 368 << 112;
        QTest::newRow("Salonicco, 4 px right and lower") << 85 << 580 << 468;
        QTest::newRow("Nizza in the city test") << 13 << 296 << 388;
        QTest::newRow("Nizza in the capital test, 8 px left") << 13 << 288 << 388;
    }

    void mapTestButtonsCoverTheirCities()
    {
        QFETCH(int, index);
        QFETCH(int, left);
        QFETCH(int, top);

        const CityFit &c = fit.at(index);
        QVERIFY2(underButton(c, left, top),
                 qPrintable(QStringLiteral("city at %1,%2").arg(c.cityX).arg(c.cityY)));
    }

    // Every city that can be clicked in the map tests lies on the map's page,
    // not on the dark blue band or in a curled corner.
    void clickableCitiesLieOnThePoliticalMap()
    {
        const QImage map(QStringLiteral(QUABEL_SOURCE_DIR "/resources/design/FormProvaCitta/mappa.jpg"));
        QVERIFY(!map.isNull());
        for (const auto &[i, c] : fit) {
            if (hiddenInMapTests.contains(i))
                continue;
            int blue = 0, all = 0;
            for (int dy = -3; dy <= 3; ++dy) {
                for (int dx = -3; dx <= 3; ++dx) {
                    const QPoint p(int(c.cityX) + dx, int(c.cityY) + dy);
                    if (!map.rect().contains(p))
                        continue;
                    ++all;
                    blue += isDarkBlue(map.pixel(p));
                }
            }
            QVERIFY2(all > 0 && blue * 2 < all,
                     qPrintable(QStringLiteral("square %1 lies off the page (%2 of %3 pixels dark blue)")
                                    .arg(i).arg(blue).arg(all)));
        }
        // the band below the page, where the question line is written, is dark blue
        for (int x = 20; x < 780; x += 40)
            QVERIFY2(isDarkBlue(map.pixel(x, 570)), qPrintable(QStringLiteral("x = %1").arg(x)));
    }

    void mapPicturesHaveTheirSize_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");

        QTest::newRow("board") << "design/FormQuabel/mappa.png" << QSize(800, 600) << QByteArray("png");
        QTest::newRow("registration") << "design/Splash/sfondo.png" << QSize(800, 600) << QByteArray("png");
        QTest::newRow("map tests") << "design/FormProvaCitta/mappa.jpg" << QSize(800, 600) << QByteArray("jpeg");
        QTest::newRow("ordering test") << "design/FormProvaOrdinamento/picOriginale.jpg" << QSize(800, 600)
                                       << QByteArray("jpeg");
        QTest::newRow("title strip") << "bitmaps/103.png" << QSize(229, 600) << QByteArray("png");
        QTest::newRow("final puzzle") << "custom/500.jpg" << QSize(480, 360) << QByteArray("jpeg");
    }

    void mapPicturesHaveTheirSize()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);

        QImageReader reader(QStringLiteral(QUABEL_SOURCE_DIR "/resources/") + file);
        QCOMPARE(reader.format(), format);
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(img.size(), size);
        QVERIFY2(!img.hasAlphaChannel(), "maps are opaque 24-bit pictures");
    }

    // The ordering test draws its clock ring stroke by stroke at 0.96 to 0.97
    // of the half-sizes, at the angles 0.05 n - 1.5: the strokes must fall on
    // the picture's green ring, between its ticks.
    void clockStrokesFallOnTheGreenRing_data()
    {
        QTest::addColumn<int>("tick");
        for (int n : {1, 10, 28, 33, 47, 60, 64, 80, 89, 97, 110, 122})
            QTest::addRow("tick %d", n) << n;
    }

    void clockStrokesFallOnTheGreenRing()
    {
        QFETCH(int, tick);
        static const QImage pic(
            QStringLiteral(QUABEL_SOURCE_DIR "/resources/design/FormProvaOrdinamento/picOriginale.jpg"));
        QVERIFY(!pic.isNull());
        // halfway to the next tick, where the ring shows no tick mark
        const double a = 0.05 * tick - 1.5 + 0.025;
        const QPoint p(qRound(400 + 0.965 * 400 * std::cos(a)), qRound(300 + 0.965 * 300 * std::sin(a)));
        const QRgb c = pic.pixel(p);
        QVERIFY2(qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 20,
                 qPrintable(QStringLiteral("at %1,%2: %3,%4,%5").arg(p.x()).arg(p.y())
                                .arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c))));
    }

    // The photos of the "CUSTOM" type, the map of the final puzzle among them,
    // are 33 to 92 KB.
    void puzzleMapFileSize()
    {
        QFile f(QStringLiteral(QUABEL_SOURCE_DIR "/resources/custom/500.jpg"));
        QVERIFY(f.exists());
        QVERIFY2(f.size() >= 33 * 1000 && f.size() <= 92 * 1024, qPrintable(QString::number(f.size())));
    }
};

QTEST_GUILESS_MAIN(TestMapFit)
#include "test_map_fit.moc"
