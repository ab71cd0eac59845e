// Pictures loaded from resources through a temporary file: the picture
// comes back whole, errors carry their source, and no "LRP" file is left.
#include "state/cLoadResPicture.h"
#include "ui/Resources.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray salva(const QImage& img, const char* formato)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, formato);
    return bytes;
}

QImage campione()
{
    QImage img(37, 23, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < 16; ++x)
            img.setPixel(x, y, qRgb(200, 0, 0));
    return img;
}

} // namespace

class TestPictureLoader : public QObject {
    Q_OBJECT

private:
    QTemporaryDir cartella_;

    QStringList fileLRP() const
    {
        return QDir(cartella_.path()).entryList({QStringLiteral("LRP*")}, QDir::Files | QDir::Hidden);
    }

private slots:
    // A folder of our own as the temporary folder, so that what the loader
    // leaves there is seen.
    void initTestCase()
    {
        QVERIFY(cartella_.isValid());
        qputenv("TMPDIR", QFile::encodeName(cartella_.path()));
        QCOMPARE(QDir(QDir::tempPath()).canonicalPath(), QDir(cartella_.path()).canonicalPath());
    }
    void cleanup()
    {
        qputenv("TMPDIR", QFile::encodeName(cartella_.path()));
        QVERIFY2(fileLRP().isEmpty(), qPrintable(fileLRP().join(u' ')));
    }

    void picturesOfEveryFormatLoadWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("jpeg") << salva(campione(), "JPG");
        QTest::newRow("bmp") << salva(campione(), "BMP");
        QTest::newRow("png") << salva(campione(), "PNG");
    }
    void picturesOfEveryFormatLoadWhole()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!bytes.isEmpty());
        const QImage img = cLoadResPicture().LoadResPictureFromBytes(bytes);
        QCOMPARE(img.size(), QSize(37, 23));
        QVERIFY(qRed(img.pixel(5, 7)) > 150 && qGreen(img.pixel(5, 7)) < 100);
    }

    void bytesThatAreNotAPictureFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("La Valletta: panorama dal mare");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut jpeg header") << salva(campione(), "JPG").left(20);
    }
    void bytesThatAreNotAPictureFail()
    {
        QFETCH(QByteArray, bytes);
        try {
            cLoadResPicture().LoadResPictureFromBytes(bytes);
            QFAIL("no error raised");
        } catch (const PictureLoadError& e) {
            QCOMPARE(e.number, cLoadResPicture::ErrInvalidPicture);
            QCOMPARE(e.source, QStringLiteral("test_picture_loader.cLoadResPicture"));
            QVERIFY(!e.description.isEmpty());
        }
    }

    void missingResourceFails()
    {
        try {
            cLoadResPicture().LoadResPicture(9999, QStringLiteral("CUSTOM"));
            QFAIL("no error raised");
        } catch (const PictureLoadError& e) {
            QCOMPARE(e.number, cLoadResPicture::ErrResourceNotFound);
            QCOMPARE(e.source, QStringLiteral("test_picture_loader.cLoadResPicture"));
            QVERIFY(QString::fromStdString(e.what()).contains(QStringLiteral("9999")));
        }
    }

    void temporaryFolderThatCannotBeWrittenFails()
    {
        qputenv("TMPDIR", QFile::encodeName(cartella_.filePath(QStringLiteral("non-esiste"))));
        try {
            cLoadResPicture().LoadResPictureFromBytes(salva(campione(), "PNG"));
            QFAIL("no error raised");
        } catch (const PictureLoadError& e) {
            QVERIFY(e.number & cLoadResPicture::ErrTempFileBase);
            QCOMPARE(e.source, QStringLiteral("test_picture_loader.cLoadResPicture"));
        }
    }

    void photosKeepTheirOwnSize_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("dimensione");
        QTest::newRow("La Valletta") << 400 << QSize(480, 360);
        QTest::newRow("photo 467") << 467 << QSize(479, 360);
        QTest::newRow("photo 472") << 472 << QSize(480, 356);
        QTest::newRow("map of Europe") << 500 << QSize(480, 360);
    }
    void photosKeepTheirOwnSize()
    {
        QFETCH(int, id);
        QFETCH(QSize, dimensione);
        if (!ui::loadResData(id, QStringLiteral("CUSTOM")))
            QSKIP("photo not in the resources yet");
        QCOMPARE(cLoadResPicture().LoadResPicture(id, QStringLiteral("CUSTOM")).size(), dimensione);
    }
};

QTEST_GUILESS_MAIN(TestPictureLoader)
#include "test_picture_loader.moc"
