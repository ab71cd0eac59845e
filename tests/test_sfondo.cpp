// The startup backdrop: the framed play area and the anthem.
#include "board/FormSfondo.h"
#include "board/Splash.h"
#include "ui/Audio.h"
#include "ui/Program.h"
#include "ui/Services.h"

#include "Supporto.h"

#include <QtTest>

class TestSfondo : public QObject {
    Q_OBJECT
private slots:
    // The corner is (width - 800) / 2, (height - 600) / 2 with integer division truncating toward
    // zero: 1365 gives 565 / 2 = 282, and 639 gives -161 / 2 = -80, not -81.
    void playAreaIsCentred_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("800x600") << QSize(800, 600) << QPoint(0, 0);
        QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(112, 84);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(560, 240);
        QTest::newRow("smaller screen") << QSize(640, 480) << QPoint(-80, -60);
        QTest::newRow("odd sizes") << QSize(1365, 767) << QPoint(282, 83);
        QTest::newRow("odd smaller screen") << QSize(639, 479) << QPoint(-80, -60);
    }
    void playAreaIsCentred()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, corner);
        QCOMPARE(angoloAreaDiGioco(screen.width(), screen.height()), corner);
    }

    void startsGreyWithTheFrameAndTheAnthem()
    {
        // The recorded sound requests start empty here, so the first one must be the anthem,
        // started without waiting.
        auto* calls = &supporto::finestreDaCapo()->calls;
        FormSfondo& f = FormSfondo::get();
        QVERIFY(f.isShown());
        QCOMPARE(f.size(), ui::screen().size());
        QVERIFY(!calls->empty());
        QVERIFY(calls->front().path.endsWith("/Suoni/inno.wav"));
        QVERIFY(!calls->front().wait);
        const QImage shot = f.grab().toImage();
        const QPoint c = angoloAreaDiGioco(f.width(), f.height());
        // The window centre lies inside the play area, painted dark blue.
        QCOMPARE(QColor(shot.pixel(f.width() / 2, f.height() / 2)), QColor(1, 0, 0x66));
        // The outer half of the frame's border shows round the play area.
        if (c.x() >= 16) {
            // 8 pixels left of the play area is still blue frame, 20 pixels left is the grey
            // background.
            QCOMPARE(QColor(shot.pixel(c.x() - 8, f.height() / 2)), QColor(1, 0, 0x66));
            QCOMPARE(QColor(shot.pixel(c.x() - 20, f.height() / 2)), QColor(0x40, 0x40, 0x40));
        }
        ui::resetForTests();
    }

    void frameLiesEvenlyRoundTheRegistrationScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("even sizes") << QSize(1024, 768);
        QTest::newRow("odd sizes") << QSize(1365, 767);
        QTest::newRow("odd width only") << QSize(1281, 1024);
    }
    void frameLiesEvenlyRoundTheRegistrationScreen()
    {
        QFETCH(QSize, screen);
        supporto::finestreDaCapo();
        // The screen size is saved so it can be restored for later tests.
        const QSize prima = ui::screen().size();
        ui::screen().resize(screen);
        FormSfondo& f = FormSfondo::get();
        const QRect area(f.Shape1.left(), f.Shape1.top(), f.Shape1.width(), f.Shape1.height());
        const QRect splash = Splash::get().geometry();
        const QImage shot = f.grab().toImage();
        // Reset and restore happen before any comparison, because a failing QCOMPARE returns at
        // once and would leave the resized screen behind.
        ui::resetForTests();
        ui::screen().resize(prima);
        QCOMPARE(area, splash);
        // 16 pixels of dark blue on every side of the registration screen.
        const QColor blu(1, 0, 0x66), grigio(0x40, 0x40, 0x40);
        const int mezzo = splash.center().y();
        // QRect::right() is the last pixel column, so right() + 16 is the 16th pixel outside,
        // matching left() - 16 on the other side even for odd widths.
        QCOMPARE(QColor(shot.pixel(splash.left() - 16, mezzo)), blu);
        QCOMPARE(QColor(shot.pixel(splash.left() - 17, mezzo)), grigio);
        QCOMPARE(QColor(shot.pixel(splash.right() + 16, mezzo)), blu);
        QCOMPARE(QColor(shot.pixel(splash.right() + 17, mezzo)), grigio);
    }
};

QTEST_MAIN(TestSfondo)
#include "test_sfondo.moc"
