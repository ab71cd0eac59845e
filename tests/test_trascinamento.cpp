// The window layer under a dragging pointer: the end of a window drag, the
// pointer held inside its confinement where the real one cannot be, and
// controls grown at run time taking their place in the stacking order.
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LightControls.h"
#include "ui/Pointer.h"
#include "ui/Program.h"

#include "Supporto.h"

#include <QtTest>

namespace {

QStringList journal;

class Finestra : public ui::FormOf<Finestra> {
public:
    Finestra() : FormOf(400, 300)
    {
        moveTo(0, 0);
        setBackColor(0xFFFFFF);
        button.move(10, 10, 60, 40);
        button.onClick = [] { journal << "button.click"; };
        inside.move(200, 150, 100, 80);
        inside.onMouseDown = [](int b, int, int x, int y) { journal << QStringLiteral("inside.down %1 %2,%3").arg(b).arg(x).arg(y); };
        inside.onMouseUp = [](int, int, int x, int y) { journal << QStringLiteral("inside.up %1,%2").arg(x).arg(y); };
        inside.onMouseMove = [](int, int, int x, int y) { journal << QStringLiteral("inside.move %1,%2").arg(x).arg(y); };
        label.move(100, 100, 80, 20);
        label.setCaption(QStringLiteral("trascina"));
        label.onMouseDown = [this](int, int, int, int) { beginDrag(); };
        label.onMouseMove = [](int, int, int, int) { journal << "label.move"; };
        label.onClick = [] { journal << "label.click"; };
        onMouseMove = [](int, int, int, int) { journal << "surface.move"; };
    }
    ui::Button button{this};
    ui::PictureBox inside{this};
    ui::Label label{this};
};

} // namespace

class TestTrascinamento : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        supporto::finestreDaCapo();
        journal.clear();
        Finestra::get().show();
    }
    void cleanup() { ui::resetForTests(); }

    void dragEndsWithTheButtonUpAndNoClick()
    {
        Finestra& f = Finestra::get();
        f.button.onMouseDown = [&f](int, int, int, int) { f.beginDrag(); };
        QTest::mousePress(&f.button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(f.button.isDown());
        supporto::muovi(&f.button, QPoint(25, 35), Qt::LeftButton);
        QCOMPARE(f.pos(), QPoint(20, 30));
        QTest::mouseRelease(&f.button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!f.button.isDown());
        QVERIFY(!journal.contains("button.click"));
        // The button works as before.
        f.button.onMouseDown = {};
        QTest::mouseClick(&f.button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(journal.count("button.click"), 1);
    }

    void dragEndsWithTheLabelLettingGo()
    {
        Finestra& f = Finestra::get();
        QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(110, 105));
        supporto::muovi(&f, QPoint(130, 125), Qt::LeftButton);
        QCOMPARE(f.pos(), QPoint(20, 20));
        QTest::mouseRelease(&f, Qt::LeftButton, {}, QPoint(110, 105));
        QVERIFY(!journal.contains("label.click"));
        journal.clear();
        // Moves far from the label are the surface's again.
        supporto::muovi(&f, QPoint(350, 30));
        QCOMPARE(journal, QStringList{"surface.move"});
    }

    void heldPressGoesToTheControlUnderTheHeldPoint()
    {
        Finestra& f = Finestra::get();
        // The rectangle lies on `inside`; the button is far outside it.
        ui::clipCursor(QRect(QPoint(250, 180), QPoint(290, 220)));
        QTest::mouseClick(&f.button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!journal.contains("button.click"));
        QVERIFY(!f.button.isDown());
        // Held at (250, 180): inside `inside`, at its own (50, 30).
        QCOMPARE(journal, (QStringList{"inside.down 1 50,30", "inside.up 50,30"}));
    }

    void heldPressKeepsTheMovesAndReleaseUntilTheButtonGoesUp()
    {
        Finestra& f = Finestra::get();
        ui::clipCursor(QRect(QPoint(250, 180), QPoint(290, 220)));
        QTest::mousePress(&f.button, Qt::LeftButton, {}, QPoint(5, 5));
        // The real pointer comes into the rectangle over the window itself.
        supporto::muovi(&f, QPoint(260, 200), Qt::LeftButton);
        supporto::muovi(&f.button, QPoint(500, 500), Qt::LeftButton);
        QTest::mouseRelease(&f.button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(journal, (QStringList{"inside.down 1 50,30", "inside.move 60,50", "inside.move 90,70",
                                       "inside.up 50,30"}));
        // Released: the pointer's moves outside are held but go where it rests.
        journal.clear();
        ui::releaseCursor();
        supporto::muovi(&f, QPoint(390, 10));
        QCOMPARE(journal, QStringList{"surface.move"});
    }

    void releaseHeldOutsideGoesToTheControlPressed()
    {
        // Pressed inside the rectangle, released outside it: the release is
        // held at the rectangle's edge, over the window's own surface, but
        // belongs to the control the press went to.
        Finestra& f = Finestra::get();
        f.onMouseUp = [](int, int, int, int) { journal << "surface.up"; };
        ui::clipCursor(QRect(QPoint(250, 180), QPoint(320, 220)));
        QTest::mousePress(&f.inside, Qt::LeftButton, {}, QPoint(90, 40));
        QTest::mouseRelease(&f.inside, Qt::LeftButton, {}, QPoint(190, 50));
        QCOMPARE(journal, (QStringList{"inside.down 1 90,40", "inside.up 120,50"}));
    }

    void grownControlsStayBelowTheControlsMadeAboveTheirDesign()
    {
        Finestra& f = Finestra::get();
        ui::ControlArray<ui::PictureBox> celle([](const ui::PictureBox& d) {
            auto c = std::make_unique<ui::PictureBox>(d.parentWidget());
            c->resize(d.size());
            return c;
        });
        ui::PictureBox& design = celle.add(9, std::make_unique<ui::PictureBox>(&f.inside));
        design.move(0, 0, 40, 40);
        design.hide();
        ui::PictureBox sopra(&f.inside);
        sopra.move(10, 10, 40, 40);
        sopra.show();
        for (int i = 0; i < 3; ++i) {
            ui::PictureBox& c = celle.load(i);
            c.move(10 + i * 5, 10, 40, 40);
            c.show();
        }
        QCOMPARE(f.inside.childAt(30, 30), &sopra);
        // The grown elements stack in the order they were made.
        QCOMPARE(f.inside.childAt(52, 30), &celle[2]);
        sopra.hide();
        QCOMPARE(f.inside.childAt(30, 30), &celle[2]);
    }
};

QTEST_MAIN(TestTrascinamento)
#include "test_trascinamento.moc"
