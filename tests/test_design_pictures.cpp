// Checks of the pictures stored with the window designs (resources/design):
// their sizes, sprite masks that fit their pictures, the die frames, the flag
// and the registration background under the settled credits strip.
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

QString designPath(const QString &name)
{
    return QStringLiteral(QUABEL_SOURCE_DIR "/resources/design/") + name;
}

QImage load(const QString &name)
{
    return QImage(designPath(name)).convertToFormat(QImage::Format_RGB32);
}

bool isWhite(QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; }
bool isBlack(QRgb c) { return (c & 0xFFFFFF) == 0; }

// Yellow-gold ink (euro signs, stars): strong red, little blue.
bool isGold(QRgb c) { return qRed(c) > 128 && qBlue(c) < 140; }

// Number of 8-connected blobs of gold pixels in the rectangle r.
int goldBlobs(const QImage &img, const QRect &r)
{
    QList<bool> seen(r.width() * r.height(), false);
    const auto at = [&](int x, int y) { return (y - r.top()) * r.width() + (x - r.left()); };
    int blobs = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (seen[at(x, y)] || !isGold(img.pixel(x, y)))
                continue;
            ++blobs;
            QList<QPoint> stack{QPoint(x, y)};
            seen[at(x, y)] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (!r.contains(q) || seen[at(q.x(), q.y())] || !isGold(img.pixel(q)))
                            continue;
                        seen[at(q.x(), q.y())] = true;
                        stack.append(q);
                    }
                }
            }
        }
    }
    return blobs;
}

} // namespace

class TestDesignPictures : public QObject
{
    Q_OBJECT

private slots:
    void pictureHasItsSize_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");

        const auto row = [](const QString &file, int w, int h, const char *format = "png") {
            QTest::newRow(qPrintable(file)) << file << QSize(w, h) << QByteArray(format);
        };
        row("common/logo174x63.png", 174, 63);
        row("common/logo174x63_mask.png", 174, 63);
        row("common/logo370x134.png", 370, 134);
        row("common/esci50.jpg", 50, 50, "jpeg");
        row("common/aiuto50.png", 50, 50);
        row("FormQuabel/ImgFreccia.png", 32, 32);
        row("FormQuabel/PicGiocatore.png", 56, 56);
        row("Splash/picTitoli.png", 229, 155);
        row("Splash/CmdOK.png", 50, 50);
        row("FormMessaggi/cmdRisposta1.png", 50, 50);
        row("FormMessaggi/cmdRisposta2.png", 50, 50);
        row("FormInfo/cmdRisposta.png", 50, 50);
        row("FormPremiazione/cmdRisposta6.png", 50, 50);
        row("FormImprevisti/ImgAereo.png", 32, 32);
        row("FormImprevisti/ImgAereo16.png", 16, 16);
        row("FormCitta/CmdSorpresa.png", 50, 50);
        row("FormCitta/cmdExit.png", 50, 50);
        for (int n = 0; n <= 12; ++n) {
            row(QStringLiteral("Dadi/DadoBianco%1.png").arg(n), 98, 120);
            row(QStringLiteral("Dadi/DadoNero%1.png").arg(n), 98, 120);
        }
        for (int i = 0; i <= 7; ++i) {
            for (const char *face : {"Avanti", "Retro", "Nero"})
                row(QStringLiteral("FormRotazioneCarta/%1%2.png").arg(face).arg(i), 59 * (i + 1), 510);
        }
    }

    void pictureHasItsSize()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);

        QImageReader reader(designPath(file));
        QCOMPARE(reader.format(), format);
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(file + ": " + reader.errorString()));
        QCOMPARE(img.size(), size);
    }

    // The two-blit sprite drawing whitens the mask's black and then ANDs the
    // picture: outside the mask the picture must be white, and the mask's edge
    // must be drawn, or the sprite shows holes or a white fringe.
    void maskFitsItsPicture_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("exact");   // black exactly where the picture is not white

        QTest::newRow("logo") << "common/logo174x63.png" << "common/logo174x63_mask.png" << true;
        for (int n = 0; n <= 12; ++n) {
            QTest::addRow("die frame %d", n) << QStringLiteral("Dadi/DadoBianco%1.png").arg(n)
                                            << QStringLiteral("Dadi/DadoNero%1.png").arg(n) << true;
        }
        for (int i = 0; i <= 7; ++i) {
            const QString mask = QStringLiteral("FormRotazioneCarta/Nero%1.png").arg(i);
            // both faces carry white areas (the card, the logo plate): only
            // their outline must be inked
            QTest::addRow("card front %d", i) << QStringLiteral("FormRotazioneCarta/Avanti%1.png").arg(i)
                                             << mask << false;
            QTest::addRow("card back %d", i) << QStringLiteral("FormRotazioneCarta/Retro%1.png").arg(i)
                                            << mask << false;
        }
    }

    void maskFitsItsPicture()
    {
        QFETCH(QString, picture);
        QFETCH(QString, mask);
        QFETCH(bool, exact);

        const QImage pic = load(picture);
        const QImage m = load(mask);
        QVERIFY(!pic.isNull() && !m.isNull());
        QCOMPARE(m.size(), pic.size());

        const QRect all = m.rect();
        const auto maskWhite = [&](int x, int y) { return !all.contains(x, y) || isWhite(m.pixel(x, y)); };
        int black = 0;
        for (int y = 0; y < m.height(); ++y) {
            for (int x = 0; x < m.width(); ++x) {
                const QRgb mp = m.pixel(x, y);
                const QRgb pp = pic.pixel(x, y);
                const QString where = QStringLiteral(" at %1,%2").arg(x).arg(y);
                QVERIFY2(isWhite(mp) || isBlack(mp), qPrintable("mask not black-and-white" + where));
                if (isWhite(mp)) {
                    QVERIFY2(isWhite(pp), qPrintable("picture drawn outside its mask" + where));
                    continue;
                }
                ++black;
                const bool edge = maskWhite(x - 1, y) || maskWhite(x + 1, y) || maskWhite(x, y - 1)
                                  || maskWhite(x, y + 1);
                if (exact || edge)
                    QVERIFY2(!isWhite(pp), qPrintable("white hole inside the mask" + where));
            }
        }
        QVERIFY2(black > m.width() * m.height() / 10, "mask is almost empty");
    }

    // All even die masks are one picture (the flat die), all odd ones another.
    void dieMasksFollowFrameParity_data()
    {
        QTest::addColumn<int>("frame");
        for (int n = 2; n <= 12; ++n)
            QTest::addRow("frame %d", n) << n;
    }

    void dieMasksFollowFrameParity()
    {
        QFETCH(int, frame);
        const QImage first = load(QStringLiteral("Dadi/DadoNero%1.png").arg(frame % 2));
        QCOMPARE(load(QStringLiteral("Dadi/DadoNero%1.png").arg(frame)), first);
        QVERIFY(load("Dadi/DadoNero0.png") != load("Dadi/DadoNero1.png"));
    }

    // Frame 2v is face v seen flat; odd frame 2v + 1 turns from face v (right)
    // to face v + 1 (left), the six standing for face 0. Each face shows as
    // many euro signs as its value.
    void dieFrameShowsItsFaces_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("left");    // euro signs on the left face (flat: the whole face)
        QTest::addColumn<int>("right");   // on the right face; 0 for a flat frame

        QTest::newRow("frame 0, six") << 0 << 6 << 0;
        for (int v = 1; v <= 6; ++v)
            QTest::addRow("frame %d, face %d", 2 * v, v) << 2 * v << v << 0;
        for (int v = 0; v <= 5; ++v)
            QTest::addRow("frame %d, turning", 2 * v + 1) << 2 * v + 1 << v + 1 << (v == 0 ? 6 : v);
    }

    void dieFrameShowsItsFaces()
    {
        QFETCH(int, frame);
        QFETCH(int, left);
        QFETCH(int, right);

        const QImage img = load(QStringLiteral("Dadi/DadoBianco%1.png").arg(frame));
        QCOMPARE(img.size(), QSize(98, 120));
        if (right == 0) {
            QCOMPARE(goldBlobs(img, QRect(0, 11, 98, 98)), left);
        } else {
            QCOMPARE(goldBlobs(img, QRect(0, 0, 49, 120)), left);
            QCOMPARE(goldBlobs(img, QRect(49, 0, 49, 120)), right);
        }
    }

    // The board copies the square x 0..97, y 11..108 of a flat frame into its
    // dice boxes: it must be all face, with nothing of the die above or below.
    void flatDieFillsTheFaceSquare_data()
    {
        QTest::addColumn<int>("frame");
        for (int n = 0; n <= 12; n += 2)
            QTest::addRow("frame %d", n) << n;
    }

    void flatDieFillsTheFaceSquare()
    {
        QFETCH(int, frame);
        const QImage pic = load(QStringLiteral("Dadi/DadoBianco%1.png").arg(frame));
        const QImage mask = load(QStringLiteral("Dadi/DadoNero%1.png").arg(frame));
        const QRect face(0, 11, 98, 98);
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 98; ++x) {
                const bool inFace = face.contains(x, y);
                const QString where = QStringLiteral(" at %1,%2").arg(x).arg(y);
                QVERIFY2(isBlack(mask.pixel(x, y)) == inFace, qPrintable("mask is not the face square" + where));
                const bool border = inFace && (x == 0 || x == 97 || y == 11 || y == 108);
                if (border)
                    QVERIFY2(!isWhite(pic.pixel(x, y)), qPrintable("white on the face border" + where));
            }
        }
    }

    void frameZeroRepeatsTheSix()
    {
        QCOMPARE(load("Dadi/DadoBianco0.png"), load("Dadi/DadoBianco12.png"));
        QCOMPARE(load("Dadi/DadoNero0.png"), load("Dadi/DadoNero12.png"));
    }

    // Front and back turn about the same outline: at every width the card
    // mask is one rounded shape that fills the picture's width and height.
    void cardMaskIsTheRoundedCard_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i <= 7; ++i)
            QTest::addRow("width %d", 59 * (i + 1)) << i;
    }

    void cardMaskIsTheRoundedCard()
    {
        QFETCH(int, index);
        const QImage mask = load(QStringLiteral("FormRotazioneCarta/Nero%1.png").arg(index));
        const int w = mask.width();
        const int h = mask.height();
        // rounded corners are cut, the middle of every side is card
        for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            QVERIFY2(isWhite(mask.pixel(corner)), "corner not rounded");
        for (const QPoint side : {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
            QVERIFY2(isBlack(mask.pixel(side)), "card does not reach the picture's edge");
    }

    // The flag of the European Union: twelve gold stars in a circle on blue,
    // the circle's radius a third of the flag's height, centred.
    void flagHasTwelveStarsInACircle()
    {
        const QImage flag = load("Splash/picTitoli.png");
        QCOMPARE(goldBlobs(flag, flag.rect()), 12);
        const QPointF centre(flag.width() / 2.0, flag.height() / 2.0);
        const double ring = flag.height() / 3.0;
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < flag.height(); ++y) {
            for (int x = 0; x < flag.width(); ++x) {
                if (!isGold(flag.pixel(x, y)))
                    continue;
                const double r = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
                QVERIFY2(std::abs(r - ring) < flag.height() / 18.0 + 1.5, "star off the circle");
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
        QVERIFY(std::abs(sx / n - centre.x()) < 1.0);
        QVERIFY(std::abs(sy / n - centre.y()) < 1.0);
        const QRgb field = flag.pixel(3, 3);
        QVERIFY(qBlue(field) > 2 * qRed(field) && qBlue(field) > 120);
    }

    // The registration background's logo sits on a pale plate in the top left
    // corner. Once the credits strip has settled (229 pixels wide from x = 32,
    // from the top down) it must hide the whole plate: beside the strip the map
    // shows only its strong colours, never the plate's near-white.
    void registrationLogoHidesUnderTheSettledStrip()
    {
        const QImage bg = load(QStringLiteral("Splash/sfondo.png"));
        QCOMPARE(bg.size(), QSize(800, 600));
        const QRect strip(32, 0, 229, 600);
        int pale = 0;
        QPoint first;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 400; ++x) {
                const QRgb c = bg.pixel(x, y);
                if (strip.contains(x, y) || std::min({qRed(c), qGreen(c), qBlue(c)}) < 160)
                    continue;
                if (pale++ == 0)
                    first = QPoint(x, y);
            }
        }
        QVERIFY2(pale == 0, qPrintable(QStringLiteral("%1 plate pixels beside the strip, the first at %2,%3")
                                           .arg(pale).arg(first.x()).arg(first.y())));
    }
};

QTEST_MAIN(TestDesignPictures)
#include "test_design_pictures.moc"
