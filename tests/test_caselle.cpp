// The hundred squares: the table against the city list, label placement,
// the road and the geometry of both players' trails.
#include "board/Caselle.h"

#include <QFile>
#include <QtTest>

#include <cmath>

using Caselle::Classe;
using Caselle::Posto;

class TestCaselle : public QObject {
    Q_OBJECT
private slots:
    void squaresMatchTheCityList();
    void starredSquares();
    void labelPlacement_data();
    void labelPlacement();
    void roadJoinsSquareCentres();
    void segmentGeometry_data();
    void segmentGeometry();
    void classRuleOverThePath();
    void trailsRunSideBySideWithoutOverlapping();
    void segmentsExistOnlyBetweenSquares();
};

// Each data row of the city list must give the same name for its square as the board table.
void TestCaselle::squaresMatchTheCityList()
{
    // QUABEL_SOURCE_DIR is pasted in by string literal concatenation, so the path is fixed at
    // build time. Each row holds a square index and a name, separated by a tab.
    QFile f(QStringLiteral(QUABEL_SOURCE_DIR "/resources/cities.tsv"));
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    int seen = 0;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        // Blank lines and lines starting with '#' are skipped and do not add to the row count.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cols = line.split(QLatin1Char('\t'));
        QVERIFY(cols.size() >= 2);
        // toInt yields 0 for a non-number, so a malformed index would be checked against square
        // 0's name.
        const int i = cols[0].toInt();
        QCOMPARE(Caselle::nome(i), cols[1]);
        ++seen;
    }
    QCOMPARE(seen, Caselle::NumeroCaselle);
    QCOMPARE(Caselle::nome(0), QStringLiteral("La Valletta"));
    QCOMPARE(Caselle::nome(99), QStringLiteral("Bruxelles"));
}

void TestCaselle::starredSquares()
{
    // These 27 squares are the ones without a star.
    const QList<int> senzaStella{7, 10, 36, 46, 48, 53, 54, 55, 56, 68, 69, 70, 71, 72,
                                 73, 74, 77, 78, 79, 81, 84, 87, 88, 89, 90, 91, 93};
    // stella must be true exactly for the squares not in the list. On failure, the message names
    // the square.
    for (int i = 0; i < Caselle::NumeroCaselle; ++i)
        QVERIFY2(Caselle::casella(i).stella != senzaStella.contains(i), qPrintable(Caselle::nome(i)));
}

void TestCaselle::labelPlacement_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("expected");

    // Each code once, at its square, with a width that shows the rule.
    QTest::newRow("E Reykyavik in the corner") << 36 << 60 << QPoint(15, 1);
    // The label sits so that it ends where the square begins: Nicosìa's label is 40 wide, so x 744
    // plus 40 ends at 784.
    QTest::newRow("W Nicosìa ends where the square begins") << 80 << 40 << QPoint(744, 585);
    // Both Stoccarda rows end at 343: 285 plus 58, and 272 plus 71, so a right-flush label shifts
    // left by its whole width.
    QTest::newRow("RA Stoccarda flush right at 343") << 8 << 58 << QPoint(285, 252);
    QTest::newRow("RA Stoccarda, other width") << 8 << 71 << QPoint(272, 252);
    QTest::newRow("RB La Valletta") << 0 << 60 << QPoint(387, 586);
    // Widths 44 and 45 give the same point, so one extra pixel of width does not move a centred
    // label.
    QTest::newRow("CA Palermo, even width") << 1 << 44 << QPoint(402, 508);
    QTest::newRow("CA Palermo, odd width") << 1 << 45 << QPoint(402, 508);
    QTest::newRow("CB Manchester") << 32 << 70 << QPoint(98, 174);
    QTest::newRow("NE Leeds") << 38 << 30 << QPoint(148, 132);
    QTest::newRow("SE Torino") << 12 << 36 << QPoint(316, 372);
    QTest::newRow("SW Màlaga") << 20 << 40 << QPoint(61, 564);
    QTest::newRow("N Monaco") << 96 << 45 << QPoint(376, 269);
    QTest::newRow("S Marsiglia") << 14 << 50 << QPoint(264, 405);
}

void TestCaselle::labelPlacement()
{
    QFETCH(int, square);
    QFETCH(int, width);
    QFETCH(QPoint, expected);
    const Caselle::Casella& c = Caselle::casella(square);
    // posizioneEtichetta uses the square's placement code, its coordinates and the label width to
    // get the label's top-left point.
    QCOMPARE(Caselle::posizioneEtichetta(c.posto, c.x, c.y, width), expected);
}

void TestCaselle::roadJoinsSquareCentres()
{
    QCOMPARE(Caselle::strada(0), QLine(440, 580, 424, 528));
    QCOMPARE(Caselle::strada(98), QLine(296, 224, 252, 232));
    // Consecutive roads share an endpoint. The loop stops before strada(98)'s successor because
    // strada(99) throws.
    for (int i = 0; i < Caselle::NumeroCaselle - 2; ++i)
        QCOMPARE(Caselle::strada(i).p2(), Caselle::strada(i + 1).p1());
}

void TestCaselle::segmentGeometry_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("classe");
    QTest::addColumn<bool>("fissato");
    QTest::addColumn<QLine>("line1");
    QTest::addColumn<QLine>("line2");

    // Segment k follows road k-1. For segment 1, road 0 (440,580 to 424,528) is shifted by (-4,+4)
    // for player 1 and by (+4,-4) for player 2.
    QTest::newRow("falling 1") << 1 << int(Classe::Discesa) << false
                               << QLine(436, 584, 420, 532) << QLine(444, 576, 428, 524);
    QTest::newRow("rising 2") << 2 << int(Classe::Salita) << false
                              << QLine(420, 524, 436, 460) << QLine(428, 532, 444, 468);
    QTest::newRow("horizontal 16") << 16 << int(Classe::Orizzontale) << false
                                   << QLine(220, 444, 164, 444) << QLine(220, 452, 164, 452);
    QTest::newRow("vertical 7") << 7 << int(Classe::Verticale) << false
                                << QLine(332, 360, 332, 308) << QLine(340, 360, 340, 308);
    // Hand-set segments, where segmentoFissato is true, do not follow the shift rule. Segment 80
    // lies 8 apart on x but 8 apart on y at its ends.
    QTest::newRow("hand-set 80 on a vertical step") << 80 << int(Classe::Verticale) << true
                                                    << QLine(796, 452, 796, 588) << QLine(788, 460, 788, 596);
    QTest::newRow("hand-set 36") << 36 << int(Classe::Discesa) << true
                                 << QLine(100, 116, 4, 12) << QLine(108, 113, 12, 9);
    QTest::newRow("hand-set 37") << 37 << int(Classe::Discesa) << true
                                 << QLine(12, 4, 132, 100) << QLine(9, 12, 129, 108);
    QTest::newRow("hand-set 93") << 93 << int(Classe::Salita) << true
                                 << QLine(508, 316, 468, 348) << QLine(500, 308, 460, 340);
    QTest::newRow("hand-set 99, the last") << 99 << int(Classe::Salita) << true
                                           << QLine(292, 228, 248, 236) << QLine(300, 220, 256, 228);
}

void TestCaselle::segmentGeometry()
{
    QFETCH(int, k);
    QFETCH(int, classe);
    QFETCH(bool, fissato);
    QFETCH(QLine, line1);
    QFETCH(QLine, line2);
    QCOMPARE(int(Caselle::classe(k)), classe);
    QCOMPARE(Caselle::segmentoFissato(k), fissato);
    QCOMPARE(Caselle::segmento(1, k), line1);
    QCOMPARE(Caselle::segmento(2, k), line2);
}

void TestCaselle::classRuleOverThePath()
{
    // conta is indexed by the Classe values, so those values must lie in 0..3.
    int conta[4] = {};
    int fissati = 0;
    // Segments exist for k from 1 to 99. The four counts below sum to 99.
    for (int k = 1; k < Caselle::NumeroCaselle; ++k) {
        ++conta[int(Caselle::classe(k))];
        fissati += Caselle::segmentoFissato(k) ? 1 : 0;
    }
    QCOMPARE(conta[int(Classe::Salita)], 38);
    QCOMPARE(conta[int(Classe::Discesa)], 46);
    QCOMPARE(conta[int(Classe::Orizzontale)], 8);
    QCOMPARE(conta[int(Classe::Verticale)], 7);
    QCOMPARE(fissati, 22);
}

void TestCaselle::trailsRunSideBySideWithoutOverlapping()
{
    // Both lines of a segment are parallel; their centre lines lie more
    // than a stroke apart, so a shared stretch shows both colours.
    double minimo = 1e9, massimo = 0;
    int kMinimo = 0;
    for (int k = 1; k < Caselle::NumeroCaselle; ++k) {
        const QLine a = Caselle::segmento(1, k);
        const QLine b = Caselle::segmento(2, k);
        const double dx = a.dx(), dy = a.dy();
        // A zero cross product of the two direction vectors means the lines are parallel. With
        // integer coordinates, this test is exact in double.
        QVERIFY2(dx * b.dy() - dy * b.dx() == 0, qPrintable(QStringLiteral("segment %1 not parallel").arg(k)));
        // The distance of b's start point from line a is the absolute cross product divided by a's
        // length.
        const double distanza = std::abs(dx * (b.y1() - a.y1()) - dy * (b.x1() - a.x1())) / std::hypot(dx, dy);
        QVERIFY2(distanza > Caselle::LarghezzaScia, qPrintable(QStringLiteral("segment %1: %2").arg(k).arg(distanza)));
        if (distanza < minimo) {
            minimo = distanza;
            kMinimo = k;
        }
        massimo = std::max(massimo, distanza);
    }
    // Segment 99 has direction (-44,8) and an offset of (8,-8) between its lines. The cross
    // product is 352-64=288, and its length is √2000≈44.72, which gives a gap of about 6.44.
    QCOMPARE(kMinimo, 99);
    QVERIFY(minimo > 6.4 && minimo < 6.5);
    // The widest gap, 8√2≈11.31, is what an offset of 8 on both axes gives when it is
    // perpendicular to the line.
    QVERIFY(std::abs(massimo - 8 * std::sqrt(2.0)) < 0.01);
}

void TestCaselle::segmentsExistOnlyBetweenSquares()
{
    // Segment 0 and segment 100 lie outside 1..99. strada(99) would need a square 100.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Caselle::segmento(1, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Caselle::segmento(2, 100));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Caselle::strada(99));
}

QTEST_GUILESS_MAIN(TestCaselle)
#include "test_caselle.moc"
