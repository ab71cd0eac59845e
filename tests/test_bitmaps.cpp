// Checks the catalogue bitmaps, the two cursors and the icon under resources/:
// every id is there at its size, each sprite mask is the exact black-on-white
// twin of its picture, and the cursors' hot spots fall on the hand.

#include <QImage>
#include <QSet>
#include <QString>
#include <QtTest>

namespace {

QString resourcePath(const QString &relative)
{
    return QStringLiteral(QUABEL_SOURCE_DIR "/resources/") + relative;
}

QImage loadBitmap(int id)
{
    return QImage(resourcePath(QStringLiteral("bitmaps/%1.png").arg(id)));
}

struct Block {
    int first;
    int last;
    int width;
    int height;
};

// Ids and pixel sizes of every bitmap the game loads.
constexpr Block kCatalogue[] = {
    {101, 102, 174, 63},  // product logo and its mask
    {103, 103, 229, 600}, // title strip of the registration screen
    {104, 104, 13, 13},   // star of the European Union squares
    {124, 135, 56, 56},   // portraits, six per player
    {140, 141, 160, 143}, // laurel wreath and mask
    {201, 201, 153, 84},  // 50 euro note
    {202, 202, 174, 88},  // 500 euro prize
    {203, 203, 146, 78},  // 20 euro note
    {204, 204, 138, 73},  // 10 euro note
    {205, 205, 131, 67},  // 5 euro note
    {206, 213, 100, 100}, // coins from 2 euro to 1 cent
    {340, 341, 242, 246}, // trophy and mask
    {344, 345, 381, 286}, // congratulations and mask
    {346, 373, 150, 150}, // fourteen special prizes and masks
    {399, 399, 50, 50},   // figure holding an OK sign
    {500, 500, 100, 100}, // countdown prizes: 2 euro ...
    {501, 501, 92, 92},
    {502, 502, 95, 95},
    {503, 503, 88, 88},
    {504, 504, 78, 78},
    {505, 505, 84, 84},
    {506, 506, 74, 74},
    {507, 507, 64, 64},   // ... down to 1 cent
};

// Picture and mask ids of the sprites drawn with the two-blit method.
QList<QPair<int, int>> sprites()
{
    QList<QPair<int, int>> list = {{101, 102}, {140, 141}, {340, 341}, {344, 345}};
    for (int k = 0; k < 14; ++k)
        list.append({346 + 2 * k, 347 + 2 * k});
    return list;
}

bool isWhite(QRgb p) { return (p & 0xFFFFFF) == 0xFFFFFF; }
bool isBlack(QRgb p) { return (p & 0xFFFFFF) == 0x000000; }

} // namespace

class TestBitmaps : public QObject {
    Q_OBJECT

private slots:
    void catalogueHasEveryIdAtItsSize_data();
    void catalogueHasEveryIdAtItsSize();
    void maskIsTheExactTwinOfItsPicture_data();
    void maskIsTheExactTwinOfItsPicture();
    void setsShowDifferentPictures_data();
    void setsShowDifferentPictures();
    void cursorHotSpotLiesOnTheHand_data();
    void cursorHotSpotLiesOnTheHand();
    void iconIsThere();
};

void TestBitmaps::catalogueHasEveryIdAtItsSize_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("size");
    for (const Block &b : kCatalogue)
        for (int id = b.first; id <= b.last; ++id)
            QTest::addRow("%d", id) << id << QSize(b.width, b.height);
}

void TestBitmaps::catalogueHasEveryIdAtItsSize()
{
    QFETCH(int, id);
    QFETCH(QSize, size);
    const QImage img = loadBitmap(id);
    QVERIFY2(!img.isNull(), qPrintable(QStringLiteral("bitmap %1 is missing or unreadable").arg(id)));
    QCOMPARE(img.size(), size);
    // Bitmaps are copied opaquely or through their masks: none may rely on alpha.
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                QFAIL(qPrintable(QStringLiteral("see-through pixel at %1,%2").arg(x).arg(y)));
}

void TestBitmaps::maskIsTheExactTwinOfItsPicture_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("mask");
    for (const auto &[picture, mask] : sprites())
        QTest::addRow("%d/%d", picture, mask) << picture << mask;
}

void TestBitmaps::maskIsTheExactTwinOfItsPicture()
{
    QFETCH(int, picture);
    QFETCH(int, mask);
    const QImage pic = loadBitmap(picture).convertToFormat(QImage::Format_RGB32);
    const QImage msk = loadBitmap(mask).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!pic.isNull());
    QVERIFY(!msk.isNull());
    QCOMPARE(msk.size(), pic.size());

    // The mask blit whitens the sprite's place, the picture blit ANDs the
    // sprite in: so the mask must be black exactly where the picture is not white.
    int drawn = 0;
    for (int y = 0; y < pic.height(); ++y) {
        for (int x = 0; x < pic.width(); ++x) {
            const QRgb m = msk.pixel(x, y);
            if (!isBlack(m) && !isWhite(m))
                QFAIL(qPrintable(QStringLiteral("mask pixel %1,%2 is grey").arg(x).arg(y)));
            if (isBlack(m) == isWhite(pic.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("mask and picture disagree at %1,%2").arg(x).arg(y)));
            drawn += isBlack(m);
        }
    }
    // A sprite is a shape, not a rectangle: it has see-through corners.
    QVERIFY(drawn > 0);
    const int right = pic.width() - 1, bottom = pic.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        QVERIFY2(isWhite(msk.pixel(corner)),
                 qPrintable(QStringLiteral("corner %1,%2 is drawn").arg(corner.x()).arg(corner.y())));
}

void TestBitmaps::setsShowDifferentPictures_data()
{
    QTest::addColumn<QList<int>>("ids");
    QList<int> portraits, prizes, coins, countdown, notes;
    for (int id = 124; id <= 135; ++id)
        portraits << id;
    for (int k = 0; k < 14; ++k)
        prizes << 346 + 2 * k;
    for (int id = 206; id <= 213; ++id)
        coins << id;
    for (int id = 500; id <= 507; ++id)
        countdown << id;
    for (int id = 201; id <= 205; ++id)
        notes << id;
    QTest::newRow("portraits") << portraits;
    QTest::newRow("special prizes") << prizes;
    QTest::newRow("coins") << coins;
    QTest::newRow("countdown coins") << countdown;
    QTest::newRow("notes") << notes;
}

void TestBitmaps::setsShowDifferentPictures()
{
    QFETCH(QList<int>, ids);
    QList<QImage> seen;
    for (int id : ids) {
        const QImage img = loadBitmap(id).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!img.isNull());
        for (qsizetype i = 0; i < seen.size(); ++i)
            QVERIFY2(seen[i] != img, qPrintable(QStringLiteral("bitmap %1 repeats bitmap %2")
                                                    .arg(id).arg(ids[i])));
        seen << img;
    }
}

void TestBitmaps::cursorHotSpotLiesOnTheHand_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::addColumn<bool>("tipOnTop");
    // The pointing hand's hot spot is its fingertip: nothing is drawn above it.
    QTest::newRow("pointing hand") << QStringLiteral("cursors/101.png") << QPoint(12, 1) << true;
    QTest::newRow("closed hand") << QStringLiteral("cursors/102.png") << QPoint(16, 14) << false;
}

void TestBitmaps::cursorHotSpotLiesOnTheHand()
{
    QFETCH(QString, file);
    QFETCH(QPoint, hotSpot);
    QFETCH(bool, tipOnTop);
    const QImage img = QImage(resourcePath(file)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!img.isNull(), qPrintable(file));
    QCOMPARE(img.size(), QSize(32, 32));
    QCOMPARE(qAlpha(img.pixel(hotSpot)), 255);
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0); // a hand, not a square
    bool black = false, white = false;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) == 255) {
                black |= isBlack(p);
                white |= isWhite(p);
            }
            if (tipOnTop && y < hotSpot.y())
                QCOMPARE(qAlpha(p), 0);
        }
    }
    QVERIFY2(black && white, "a hand pointer has a black outline and a white fill");
}

void TestBitmaps::iconIsThere()
{
    const QImage icon(resourcePath(QStringLiteral("icon.png")));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(qAlpha(icon.convertToFormat(QImage::Format_ARGB32).pixel(16, 16)), 255);
}

QTEST_MAIN(TestBitmaps)
#include "test_bitmaps.moc"
