// Checks the city pictures resources/custom/400.jpg ... 499.jpg and the map
// of Europe 500.jpg: pixel and byte sizes, twelve puzzle tiles that all look
// different and none flat, a dark calm strip under the names that the
// ordering test writes in yellow and red, and captions that name the city
// of their picture.

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFirstPhoto = 400;
constexpr int kEuropeMap = 500;
constexpr qint64 kMinBytes = 33 * 1024;    // 33 KB
constexpr qint64 kMaxBytes = 92 * 1000;    // 92 KB
constexpr int kTile = 120;                 // puzzle tiles, 4 columns x 3 rows

// Smallest mean absolute difference (0-255, averaged over R, G, B) allowed
// between two puzzle tiles of one picture. The closest pair of the set is
// about 6.8 apart; two tiles of open sea crossed only by graticule lines come
// out below 2.
constexpr double kMinTileDifference = 5.0;
// Smallest standard deviation (0-255, mean of R, G, B) of one tile. The
// flattest tile of the set (open sea with graticule lines and a name) is
// about 12; a tile of open sea with one graticule line is about 7, a tile of
// one flat colour about 0.
constexpr double kMinTileSpread = 9.0;

QString sourcePath(const QString &relative)
{
    return QStringLiteral(QUABEL_SOURCE_DIR "/") + relative;
}

QString photoPath(int id)
{
    return sourcePath(QStringLiteral("resources/custom/%1.jpg").arg(id));
}

QSize expectedSize(int id)
{
    if (id == 467)
        return {479, 360};
    if (id == 472)
        return {480, 356};
    return {480, 360};
}

// The twelve tiles as the puzzle cuts them; a short picture leaves the last
// row or column short.
QList<QImage> puzzleTiles(const QImage &picture)
{
    QList<QImage> tiles;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            tiles.append(picture.copy(QRect(c * kTile, r * kTile, kTile, kTile)
                                         .intersected(picture.rect())));
    return tiles;
}

double meanAbsDifference(const QImage &a, const QImage &b)
{
    const int w = std::min(a.width(), b.width());
    const int h = std::min(a.height(), b.height());
    double sum = 0;
    for (int y = 0; y < h; ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < w; ++x)
            sum += std::abs(qRed(pa[x]) - qRed(pb[x])) + std::abs(qGreen(pa[x]) - qGreen(pb[x]))
                   + std::abs(qBlue(pa[x]) - qBlue(pb[x]));
    }
    return sum / (3.0 * w * h);
}

double spread(const QImage &tile)
{
    double sum[3] = {0, 0, 0};
    double sq[3] = {0, 0, 0};
    const double n = double(tile.width()) * tile.height();
    for (int y = 0; y < tile.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(tile.constScanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            const int v[3] = {qRed(p[x]), qGreen(p[x]), qBlue(p[x])};
            for (int k = 0; k < 3; ++k) {
                sum[k] += v[k];
                sq[k] += double(v[k]) * v[k];
            }
        }
    }
    double total = 0;
    for (int k = 0; k < 3; ++k) {
        const double mean = sum[k] / n;
        total += std::sqrt(std::max(0.0, sq[k] / n - mean * mean));
    }
    return total / 3.0;
}

double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb p)
{
    return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p));
}

QImage loadPhoto(int id)
{
    QImage image(photoPath(id));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QMap<int, QString> readTable(const QString &relative, int nameColumn)
{
    QMap<int, QString> table;
    QFile file(sourcePath(relative));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')) || line.isEmpty())
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        bool ok = false;
        const int id = parts.value(0).toInt(&ok);
        if (ok && parts.size() > nameColumn)
            table.insert(id, parts.at(nameColumn));
    }
    return table;
}

void addPhotoRows(bool withEuropeMap)
{
    QTest::addColumn<int>("id");
    for (int id = kFirstPhoto; id < kFirstPhoto + 100; ++id)
        QTest::newRow(qPrintable(QString::number(id))) << id;
    if (withEuropeMap)
        QTest::newRow("500 map of Europe") << kEuropeMap;
}

} // namespace

class TestPhotoTiles : public QObject {
    Q_OBJECT

private slots:
    void pictureHasItsSizeAndByteCount_data() { addPhotoRows(true); }
    void pictureHasItsSizeAndByteCount();
    void puzzleTilesAllLookDifferent_data() { addPhotoRows(true); }
    void puzzleTilesAllLookDifferent();
    void orderingNamesStayReadableOnTheBottomStrip_data() { addPhotoRows(false); }
    void orderingNamesStayReadableOnTheBottomStrip();
    void captionNamesTheCityOfItsPicture_data() { addPhotoRows(false); }
    void captionNamesTheCityOfItsPicture();
};

void TestPhotoTiles::pictureHasItsSizeAndByteCount()
{
    QFETCH(int, id);
    const QFileInfo info(photoPath(id));
    QVERIFY2(info.exists(), qPrintable(info.filePath()));
    QVERIFY2(info.size() >= kMinBytes && info.size() <= kMaxBytes,
             qPrintable(QStringLiteral("%1 bytes").arg(info.size())));
    const QImage image = loadPhoto(id);
    QVERIFY2(!image.isNull(), "not a readable JPEG");
    QCOMPARE(image.size(), expectedSize(id));
}

void TestPhotoTiles::puzzleTilesAllLookDifferent()
{
    QFETCH(int, id);
    const QImage image = loadPhoto(id);
    QVERIFY2(!image.isNull(), qPrintable(photoPath(id)));
    const QList<QImage> tiles = puzzleTiles(image);
    QCOMPARE(tiles.size(), 12);
    for (int i = 0; i < tiles.size(); ++i)
        QVERIFY2(spread(tiles[i]) > kMinTileSpread,
                 qPrintable(QStringLiteral("tile %1 is flat (spread %2)")
                                .arg(i).arg(spread(tiles[i]), 0, 'f', 2)));
    for (int i = 0; i < tiles.size(); ++i)
        for (int j = i + 1; j < tiles.size(); ++j) {
            const double d = meanAbsDifference(tiles[i], tiles[j]);
            QVERIFY2(d > kMinTileDifference,
                     qPrintable(QStringLiteral("tiles %1 and %2 look alike (difference %3)")
                                    .arg(i).arg(j).arg(d, 0, 'f', 2)));
        }
}

// The ordering test shrinks each picture to 216 x 162 and writes the city's
// name in yellow (red in the middle cell) with a black shadow across its
// bottom, about y = 296 to 350 in picture pixels. Both colours read well only
// on a dark background.
void TestPhotoTiles::orderingNamesStayReadableOnTheBottomStrip()
{
    QFETCH(int, id);
    const QImage image = loadPhoto(id);
    QVERIFY2(!image.isNull(), qPrintable(photoPath(id)));
    double sum = 0;
    int bright = 0;
    int count = 0;
    for (int y = 296; y < 350; ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double l = luminance(p[x]);
            sum += l;
            bright += l > 0.2 ? 1 : 0;
            ++count;
        }
    }
    const double mean = sum / count;
    // Red (luminance 0.21) against the mean background keeps a contrast of 3:1.
    const double redContrast = (0.2126 + 0.05) / (mean + 0.05);
    QVERIFY2(redContrast >= 3.0, qPrintable(QStringLiteral("contrast %1").arg(redContrast)));
    QVERIFY2(bright < count / 20, qPrintable(QStringLiteral("%1 bright pixels").arg(bright)));
}

void TestPhotoTiles::captionNamesTheCityOfItsPicture()
{
    QFETCH(int, id);
    static const QMap<int, QString> cities = readTable(QStringLiteral("resources/cities.tsv"), 1);
    static const QMap<int, QString> strings = readTable(QStringLiteral("resources/strings.tsv"), 1);
    const int square = id - kFirstPhoto;
    QVERIFY2(cities.contains(square), "city table has no such square");
    QVERIFY2(strings.contains(id), "no caption");
    const QString caption = strings.value(id);
    const QString prefix = cities.value(square) + QStringLiteral(": ");
    QVERIFY2(caption.startsWith(prefix), qPrintable(caption));
    QVERIFY2(caption.size() > prefix.size(), "caption names no subject");
    // The city card wraps the caption in a 338 x 40 pixel label: two lines at most.
    QVERIFY2(caption.size() <= 45, qPrintable(caption));
}

QTEST_MAIN(TestPhotoTiles)
#include "test_photo_tiles.moc"
