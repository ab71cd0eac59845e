// The window layer: activation, modal runs, unload, timers, pauses, drawing,
// input filtering, pointer confinement and the end of the program.
#include "ui/Audio.h"
#include "ui/Blit.h"
#include "ui/Colour.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LightControls.h"
#include "ui/Pause.h"
#include "ui/Pointer.h"
#include "ui/Program.h"
#include "ui/Resources.h"
#include "ui/Services.h"
#include "ui/Snapshot.h"
#include "ui/Stage.h"
#include "ui/Timer.h"

#include "Supporto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <ctime>

namespace {

// Log of handler calls shared by every window below. Tests compare its contents and order, so init
// clears it before each test and each handler appends as it runs.
QStringList journal;

// A board-like window that logs its activations.
class Under : public ui::FormOf<Under> {
public:
    Under() : FormOf(400, 300)
    {
        button.move(10, 10, 50, 50);
        // Logs Under.click. Several tests check that this entry is absent to show that a modal, a
        // failed load or a pause kept the click away from this window.
        button.onClick = [] { journal << "Under.click"; };
    }
    void Form_Load() override { journal << "Under.load"; }
    void Form_Activate() override
    {
        journal << "Under.activate";
        // onActivate is empty unless a test sets it, so most tests get only the plain logging
        // activation.
        if (onActivate)
            onActivate();
    }
    // Tests set this to run more code from inside the activation, such as opening a modal dialog
    // or checking nesting.
    std::function<void()> onActivate;
    ui::Button button{this};
};

// A dialog over it.
class Dialog : public ui::FormOf<Dialog> {
public:
    Dialog() : FormOf(200, 100)
    {
        ok.move(5, 5, 40, 40);
        ok.onClick = [this] {
            journal << "Dialog.ok";
            // Unloads the dialog from inside its own click handler. closingModalGivesOneActivation
            // expects Dialog.unload and the board's new activation to be logged before
            // Dialog.ok.end, so both happen within this call.
            unload();
            // Touching the window's own members after unloading is safe.
            ok.setBackColor(0xFF);
            journal << "Dialog.ok.end";
        };
    }
    void Form_Load() override { journal << "Dialog.load"; }
    void Form_Activate() override
    {
        journal << "Dialog.activate";
        if (onActivate)
            onActivate();
    }
    void Form_Unload() override { journal << "Dialog.unload"; }
    std::function<void()> onActivate;
    ui::Button ok{this};
};

class Inner : public ui::FormOf<Inner> {
public:
    Inner() : FormOf(100, 80) { stop.move(5, 5, 30, 30); }
    void Form_Activate() override
    {
        journal << "Inner.activate";
        if (onActivate)
            onActivate();
    }
    std::function<void()> onActivate;
    ui::Button stop{this};
};

class Ticking : public ui::FormOf<Ticking> {
public:
    // ticks is only bumped by the timer handler, so tests read it to see whether the timer fired.
    Ticking() : FormOf(100, 100) { timer.onTimer = [this] { ++ticks; }; }
    ui::Timer timer{this, 20};
    int ticks = 0;
};

// A window whose Form_Load unloads it again.
class Refusing : public ui::FormOf<Refusing> {
public:
    Refusing() : FormOf(100, 100) {}
    void Form_Load() override
    {
        journal << "Refusing.load";
        // Unloading during its own load means get() still returns the instance but as unloaded;
        // loadThatUnloadsItsWindowStillHandsItBack relies on this.
        unload();
    }
};

// A window whose Form_Load shows it, then fails the first `failures` times.
class Fragile : public ui::FormOf<Fragile> {
public:
    Fragile() : FormOf(100, 100) {}
    void Form_Load() override
    {
        journal << "Fragile.load";
        // Showing before the throw lets failedLoadIsReportedAndTheNextUseLoadsAfresh check that a
        // window already shown is taken off the stage again when its load fails.
        show();
        if (failures > 0) {
            --failures;
            throw std::runtime_error("picture 999 missing");
        }
    }
    void Form_Activate() override { journal << "Fragile.activate"; }
    // Shared by every Fragile and counted down by each failing load, so once it reaches zero the
    // next load succeeds. Tests set it before the first use.
    static inline int failures = 0;
};

// A window with a name box.
class Named : public ui::FormOf<Named> {
public:
    Named() : FormOf(300, 100) { name.move(10, 10, 200, 24); }
    ui::TextBox name{this};
};

// A window with a label that shows the pointing hand and has no handlers.
class Labelled : public ui::FormOf<Labelled> {
public:
    Labelled() : FormOf(300, 100)
    {
        city.setCaption(QStringLiteral("Bruxelles"));
        city.setAutoSize(true);
        city.move(100, 40);
        city.setMouseIcon(101);
    }
    ui::Label city{this};
};

// Text reaching a name box the other ways a keyboard or a mouse gives it.
void giveText(QLineEdit& box, const QString& how)
{
    // Any value of how other than "input method" delivers the text "Roma" as a drag and drop.
    if (how == QLatin1String("input method")) {
        // A dead key or compose sequence ends in committed text.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("è"));
        QCoreApplication::sendEvent(&box, &composed);
        return;
    }
    QMimeData data;
    data.setText(QStringLiteral("Roma"));
    const QPoint at(20, 10);
    // Enter, move and drop go in the order a real drag sends them; a widget only gets the drop if
    // it accepted the earlier enter.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &drop);
}

// Processor time of this process in seconds. pauseSleepsAndDropsInput compares it with wall time
// to tell sleeping apart from busy waiting.
double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

class TestWindowLayer : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test slot, so each test starts with fresh windows and an empty journal.
    void init()
    {
        supporto::finestreDaCapo();
        journal.clear();
    }
    // Runs after every test slot, even a failed one, so settings a test changed through ui do not
    // leak into the next test.
    void cleanup() { ui::resetForTests(); }

    void closingModalGivesOneActivation()
    {
        Under::get().show();
        supporto::clicInCoda([] { return &Dialog::get().ok; });
        Dialog::get().showModal();
        journal << "after modal";
        // Exactly one reactivation of the board is expected, between Dialog.unload and the rest of
        // the ok handler. "after modal" comes last, so showModal returns only once the click
        // handler has finished.
        QCOMPARE(journal, QStringList({"Under.load", "Under.activate", "Dialog.load", "Dialog.activate",
                                       "Dialog.ok", "Dialog.unload", "Under.activate", "Dialog.ok.end",
                                       "after modal"}));
        QVERIFY(!Dialog::loaded());
    }

    void modalClosedInsideActivationNestsOneActivation()
    {
        // The board's activation opens a dialog; its closing re-enters the
        // board's activation before the code after the modal show goes on.
        int runs = 0;
        Under::get().onActivate = [&runs] {
            // The second activation, caused by the dialog closing, returns at once. Without this
            // guard it would open another dialog and recurse.
            if (++runs > 1)
                return;
            supporto::clicInCoda([] { return &Dialog::get().ok; });
            Dialog::get().showModal();
            journal << "resumed";
        };
        Under::get().show();
        QCOMPARE(runs, 2);
        // lastIndexOf finds the nested activation. It must come before "resumed", proving the
        // board was activated again while showModal was still unwinding.
        const qsizetype nested = journal.lastIndexOf("Under.activate");
        QVERIFY(nested < journal.indexOf("resumed"));
        QCOMPARE(journal.count("Under.activate"), 2);
    }

    void showingTheActiveWindowAgainDoesNotActivate()
    {
        Under::get().show();
        Under::get().show();
        // The second show of the window that is already active must add no activation.
        QCOMPARE(journal.count("Under.activate"), 1);
    }

    void hidingTheTopWindowActivatesTheOneBelow()
    {
        Under::get().show();
        Dialog::get().show();
        // Hiding keeps the dialog loaded but hands activation back to the board, which logs a
        // second Under.activate with no second load.
        Dialog::get().hide();
        QCOMPARE(journal, QStringList({"Under.load", "Under.activate", "Dialog.load", "Dialog.activate",
                                       "Under.activate"}));
        QVERIFY(Dialog::loaded());
    }

    void modalBlocksInputToOtherWindows()
    {
        Under::get().show();
        // The zero-delay timer runs the clicks inside the modal loop of showModal below. The click
        // on the board must be swallowed, while the one on ok closes the dialog and ends the loop.
        QTimer::singleShot(0, [] {
            QTest::mouseClick(&Under::get().button, Qt::LeftButton);
            QTest::mouseClick(&Dialog::get().ok, Qt::LeftButton);
        });
        Dialog::get().showModal();
        QVERIFY(!journal.contains("Under.click"));
        QVERIFY(journal.contains("Dialog.ok"));
        // With the modal gone the board takes clicks again.
        QTest::mouseClick(&Under::get().button, Qt::LeftButton);
        QVERIFY(journal.contains("Under.click"));
    }

    void touchingAnUnloadedWindowLoadsItAgain()
    {
        Dialog::get().show();
        Dialog::get().unload();
        QVERIFY(!Dialog::loaded());
        // Any use of an unloaded window's member loads it again. This setBackColor brings a second
        // Dialog.load with no second unload.
        Dialog::get().ok.setBackColor(0);
        QVERIFY(Dialog::loaded());
        QCOMPARE(journal.count("Dialog.load"), 2);
        QCOMPARE(journal.count("Dialog.unload"), 1);
    }

    void loadThatUnloadsItsWindowStillHandsItBack()
    {
        Under::get().show();
        // get() hands back the instance although its Form_Load unloaded it; the reference stays
        // usable while the form counts as unloaded.
        Refusing& r = Refusing::get();
        QVERIFY(r.isUnloaded());
        QVERIFY(!Refusing::loaded());
        // The usual modal show of it returns at once and the board stays active.
        r.showModal();
        QCOMPARE(ui::Stage::get().active(), &Under::get());
        // The next use loads a new window.
        Refusing::get();
        QCOMPARE(journal.count("Refusing.load"), 2);
    }

    void failedLoadIsReportedAndTheNextUseLoadsAfresh()
    {
        QStringList reports;
        // A collecting report replaces the normal one, so the thrown text can be checked instead
        // of shown.
        ui::setErrorReport([&reports](const QString& text) { reports << text; });
        // One failure: the first load throws and the second succeeds.
        Fragile::failures = 1;
        Under& u = Under::get();
        u.show();
        u.button.onClick = [] { Fragile::get().show(); };
        // Form_Load throws inside this click. The text must be reported once and must not escape
        // mouseClick.
        QTest::mouseClick(&u.button, Qt::LeftButton);

        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.front().contains("picture 999 missing"));
        // No half-loaded window is left, shown or active, and no handler of
        // the window below ran meanwhile.
        QVERIFY(!Fragile::loaded());
        QCOMPARE(ui::Stage::get().shown(), std::vector<ui::Form*>{&u});
        QCOMPARE(ui::Stage::get().active(), &u);
        QCOMPARE(journal.count("Under.activate"), 1);

        // failures is now 0, so this click loads Fragile fully, shows and activates it, and adds
        // no report.
        QTest::mouseClick(&u.button, Qt::LeftButton);
        QCOMPARE(journal.count("Fragile.load"), 2);
        QVERIFY(Fragile::get().isShown());
        QCOMPARE(ui::Stage::get().active(), &Fragile::get());
        QCOMPARE(reports.size(), 1);
    }

    void modalKeepsTextAndDropsFromWindowsBelow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        // how picks the delivery path in giveText; text is what the box holds once the same
        // delivery happens without a modal.
        QTest::newRow("input-method text") << "input method" << "è";
        QTest::newRow("dropped text") << "drop" << "Roma";
    }

    void modalKeepsTextAndDropsFromWindowsBelow()
    {
        QFETCH(QString, how);
        Named& n = Named::get();
        n.show();
        n.name.setFocus();
        // The text reaches the board's box while the dialog is modal, then ok closes the dialog.
        // The box must stay empty.
        QTimer::singleShot(0, [how] {
            giveText(Named::get().name, how);
            QTest::mouseClick(&Dialog::get().ok, Qt::LeftButton);
        });
        Dialog::get().showModal();
        QCOMPARE(n.name.text(), QString());
        // Without the modal the same text arrives.
        giveText(n.name, how);
        QTEST(n.name.text(), "text");
    }

    void windowShownDuringAModalWaitsBeneathIt()
    {
        Under::get().show();
        Inner::get().stop.onClick = [] { journal << "Inner.click"; };
        ui::Form* top = nullptr;
        ui::Form* active = nullptr;
        // Inner is shown from inside the modal loop. top and active are taken right then to check
        // that the dialog stayed in front.
        QTimer::singleShot(0, [&top, &active] {
            Inner::get().show();
            journal << "shown";
            top = ui::Stage::get().shown().back();
            active = ui::Stage::get().active();
            // This click on the new window must be swallowed while the modal lasts. Inner.click
            // appears only after the modal has ended.
            QTest::mouseClick(&Inner::get().stop, Qt::LeftButton);
            QTest::mouseClick(&Dialog::get().ok, Qt::LeftButton);
        });
        ui::Form* const dialog = &Dialog::get();
        Dialog::get().showModal();
        journal << "after modal";
        // The modal stayed on top and took the input; the new window waited.
        QCOMPARE(top, dialog);
        QCOMPARE(active, dialog);
        // Inner.activate takes the place of Under.activate: when the dialog unloads, the window
        // shown during the modal is the one activated.
        QCOMPARE(journal, QStringList({"Under.load", "Under.activate", "Dialog.load", "Dialog.activate", "shown",
                                       "Dialog.ok", "Dialog.unload", "Inner.activate", "Dialog.ok.end",
                                       "after modal"}));
        QVERIFY(Inner::get().isShown());
        QTest::mouseClick(&Inner::get().stop, Qt::LeftButton);
        QVERIFY(journal.contains("Inner.click"));
    }

    void labelWithAPointerShowsIt()
    {
        Labelled& l = Labelled::get();
        l.show();
        supporto::muovi(&l, l.city.bounds().center());
        // Over the label the form shows a bitmap cursor from setMouseIcon(101), although the label
        // has no handlers. Away from it the arrow returns.
        QCOMPARE(l.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(l.cursor().hotSpot(), QPoint(12, 1));
        supporto::muovi(&l, QPoint(5, 5));
        QCOMPARE(l.cursor().shape(), Qt::ArrowCursor);
    }

    void timersStopAtUnloadAndSkipPauses()
    {
        Ticking& t = Ticking::get();
        t.timer.start();
        // QTRY_VERIFY spins the event loop until the condition holds or it times out, so at least
        // two ticks happen before the pause is checked.
        QTRY_VERIFY(t.ticks >= 2);
        // No tick during a real pause.
        ui::setPauseScale(1);
        const int before = t.ticks;
        ui::pause(0.15);
        QCOMPARE(t.ticks, before);
        t.unload();
        // Unloading must disable the form's timer, so no tick can reach an unloaded window.
        QVERIFY(!t.timer.isEnabled());
    }

    void pauseSleepsAndDropsInput()
    {
        Under::get().show();
        ui::setPauseScale(1);
        QWidget* target = &Under::get().button;
        // The click is posted 20 ms into the pause. The pause must drop it rather than leave it
        // queued, because the processEvents below would otherwise deliver it.
        QTimer::singleShot(20, [target] { supporto::postaClic(target, QPointF(10, 10)); });
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = cpuSeconds();
        ui::pause(0.3);
        const double cpu = cpuSeconds() - cpu0;
        // 290 ms of wall time allows for timer rounding on the 0.3 s pause. Less than 0.15 s of
        // CPU shows the pause slept instead of spinning.
        QVERIFY(wall.elapsed() >= 290);
        QVERIFY2(cpu < 0.15, qPrintable(QString("pause used %1 s of CPU").arg(cpu)));
        QCoreApplication::processEvents();
        QVERIFY(!journal.contains("Under.click"));
    }

    void pauseMeasuresAMonotonicClock()
    {
        // A wall clock just before midnight must not matter.
        struct NearMidnight : ui::Clock {
            std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }
            // The wall clock returns one fixed value and never advances.
            QDateTime wallClock() override { return QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 990)); }
        };
        ui::setClock(std::make_unique<NearMidnight>());
        ui::setPauseScale(1);
        QElapsedTimer wall;
        wall.start();
        ui::pause(0.05);
        // A 0.05 s pause finishing within a second shows the wait followed now() and not
        // wallClock.
        QVERIFY(wall.elapsed() < 1000);
    }

    void colourValuesAreBlueGreenRed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // Each number is a colour whose low byte is red, the next green and the next blue. 65535 =
        // 0x00FFFF gives red 255, green 255, blue 0, which is yellow. 6684673 = 0x660001 gives red
        // 1 and blue 0x66. Text that is not a number gives 0, which is black.
        QTest::newRow("yellow") << "65535" << QColor(255, 255, 0);
        QTest::newRow("green") << "65280" << QColor(0, 255, 0);
        QTest::newRow("red") << "255" << QColor(255, 0, 0);
        QTest::newRow("blue") << "16711680" << QColor(0, 0, 255);
        QTest::newRow("dark blue") << "6684673" << QColor(1, 0, 0x66);
        QTest::newRow("not a number") << "abc" << QColor(0, 0, 0);
    }
    void colourValuesAreBlueGreenRed()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(ui::toQColor(ui::colourFromText(text)), colour);
        // The conversion back must give the same value, so QColor and Colour map one to one for
        // these rows.
        QCOMPARE(ui::fromQColor(colour), ui::colourFromText(text));
    }

    void spriteBlitsKeepTheBackgroundAroundTheSprite()
    {
        QImage dst(4, 1, QImage::Format_RGB32);
        dst.fill(QColor(10, 20, 30));
        QImage mask(4, 1, QImage::Format_RGB32), sprite(4, 1, QImage::Format_RGB32);
        mask.fill(Qt::white);
        sprite.fill(Qt::white);
        mask.setPixel(1, 0, qRgb(0, 0, 0));
        sprite.setPixel(1, 0, qRgb(200, 100, 50));
        // The mask is white where the background shows and black where the sprite goes, and the
        // sprite is white outside its shape. After the two passes, pixel 0 keeps the background
        // and pixel 1 takes the sprite colour.
        ui::bitBlt(dst, 0, 0, 4, 1, mask, 0, 0, ui::Rop::MergePaint);
        ui::bitBlt(dst, 0, 0, 4, 1, sprite, 0, 0, ui::Rop::SrcAnd);
        QCOMPARE(QColor(dst.pixel(0, 0)), QColor(10, 20, 30));
        QCOMPARE(QColor(dst.pixel(1, 0)), QColor(200, 100, 50));
        // Off-image parts are skipped, not wrapped.
        ui::bitBlt(dst, 3, 0, 4, 1, sprite, 0, 0, ui::Rop::SrcCopy);
        QCOMPARE(QColor(dst.pixel(3, 0)), QColor(Qt::white));
    }

    void maskPenKeepsOnlyTheColoursBits_data()
    {
        QTest::addColumn<uint>("tint");
        QTest::addColumn<QColor>("result");
        QTest::newRow("white leaves it") << 0xFFFFFFu << QColor(0x12, 0x34, 0x56);
        QTest::newRow("black blacks it") << 0u << QColor(0, 0, 0);
        QTest::newRow("blue keeps blue") << 0xFF0000u << QColor(0, 0, 0x56);
    }
    void maskPenKeepsOnlyTheColoursBits()
    {
        QFETCH(uint, tint);
        QFETCH(QColor, result);
        Under& u = Under::get();
        u.setBackColor(ui::bgr(0x12, 0x34, 0x56));
        u.setDrawMode(ui::DrawMode::MaskPen);
        // This fills the whole form with tint. Under MaskPen each pixel becomes background AND
        // tint, so 0xFF0000 keeps only the blue byte 0x56, white keeps everything and 0 gives
        // black.
        u.line(0, 0, u.width(), u.height(), tint, ui::BoxStyle::FilledBox);
        QCOMPARE(QColor(u.canvas().pixel(100, 100)), result);
    }

    void drawingPersistsAcrossHideAndShow()
    {
        Under& u = Under::get();
        u.show();
        u.setDrawWidth(3);
        u.line(100, 100, 200, 100, 0xFF);
        u.hide();
        u.show();
        const QImage shot = u.grab().toImage();
        // The 3-pixel red line drawn before hide must still be there after show.
        QCOMPARE(QColor(shot.pixel(150, 100)), QColor(255, 0, 0));
    }

    void labelsShowNamesAsPlainText()
    {
        Under& u = Under::get();
        u.setBackColor(0xFFFFFF);
        u.show();
        ui::Label name(&u);
        name.setAutoSize(true);
        name.setTransparent(true);
        name.move(10, 100);
        name.setCaption("<b>Anna</b>");
        const QFontMetrics fm(name.font());
        // The AutoSize width equals the advance of the raw text, tags included, so the caption is
        // measured as plain text.
        QCOMPARE(name.width(), fm.horizontalAdvance("<b>Anna</b>"));
        // The tags are drawn as letters: ink reaches well past "Anna".
        const QImage shot = u.grab().toImage();
        // Scans the label's box on the white form for dark pixels (gray below 128). The rightmost
        // dark pixel must lie past the width of "Anna" plus "<b>", which happens only if the tags
        // are drawn as characters.
        int rightmost = 0;
        for (int y = 100; y < 100 + name.height(); ++y)
            for (int x = 10; x < 10 + name.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 128)
                    rightmost = std::max(rightmost, x);
        QVERIFY(rightmost - 10 > fm.horizontalAdvance("Anna") + fm.horizontalAdvance("<b>"));
    }

    void rightAlignedLabelsKeepTheirRightEdge()
    {
        Under& u = Under::get();
        ui::Label money(&u);
        money.setAutoSize(true);
        money.setAlignment(ui::Align::Right);
        money.move(320, 544);
        for (const QString& text : {QStringLiteral("10,00 €"), QStringLiteral("1.234,56 €"), QStringLiteral("9 €")}) {
            money.setCaption(text);
            // For each caption the label must resize so that left plus width stays at 320 and the
            // width is exactly the text's advance.
            QCOMPARE(money.left() + money.width(), 320);
            QCOMPARE(money.width(), QFontMetrics(money.font()).horizontalAdvance(text));
        }
    }

    void centredAutosizedLabelsKeepTheirCentre()
    {
        Under& u = Under::get();
        ui::Label line(&u);
        line.setAlignment(ui::Align::Centre);
        line.move(232, 496, 16, 13); // design centre: x = 240
        line.setAutoSize(true);
        const QStringList texts{QStringLiteral("Se sbagli restituisci 12 euro e torni a Sankt-Peterburg"),
                                QStringLiteral("x"), QStringLiteral("Se sbagli restituisci 3 euro e torni a Roma")};
        int firstLeft = -1;
        for (int round = 0; round < 3; ++round) {
            for (const QString& text : texts) {
                line.setCaption(text);
                QCOMPARE(line.width(), QFontMetrics(line.font()).horizontalAdvance(text));
                const int twiceCentre = 2 * line.left() + line.width();
                // 2*left + width is twice the centre. 479 is allowed because an odd width cannot
                // centre on a whole pixel: width 15 gives left 232, and 2*232 + 15 = 479.
                QVERIFY2(twiceCentre == 480 || twiceCentre == 479, qPrintable(text));
            }
            // Growing and shrinking again and again does not drift.
            if (firstLeft < 0)
                firstLeft = line.left();
            QCOMPARE(line.left(), firstLeft);
        }
        // Moving it sets a new centre.
        line.move(100, 10);
        // This uses the width before the caption changes, so the centre set by move is 100 +
        // width/2. The new caption must keep that centre within one pixel.
        const int twiceCentre = 2 * 100 + line.width();
        line.setCaption(QStringLiteral("Roma"));
        QVERIFY(std::abs(2 * line.left() + line.width() - twiceCentre) <= 1);
    }

    void pictureBoxBorderAddsToTheAutosize()
    {
        Under& u = Under::get();
        u.show();
        ui::PictureBox box(&u);
        box.setAutoSize(true);
        box.setBorder(true);
        box.move(47, 106, 148, 80);
        int pressX = -1, pressY = -1;
        box.onMouseDown = [&](int, int, int x, int y) { pressX = x; pressY = y; };
        box.show();
        QImage note(138, 73, QImage::Format_RGB32);
        note.fill(QColor(0, 0, 255));
        box.setPicture(note);
        // A 138x73 picture plus a one-pixel border on each side gives 140x75. The canvas keeps the
        // picture's own size.
        QCOMPARE(box.size(), QSize(140, 75));
        QCOMPARE(box.canvas().size(), QSize(138, 73));
        QImage shot = box.grab().toImage();
        QCOMPARE(QColor(shot.pixel(0, 0)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(139, 74)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(1, 1)), QColor(0, 0, 255));
        QCOMPARE(QColor(shot.pixel(138, 73)), QColor(0, 0, 255));
        // Drawing and pointer positions count from inside the border.
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(pressX, 0);
        QCOMPARE(pressY, 0);

        // Without its border the box takes the picture's own size.
        box.setBorder(false);
        // Dropping the border shrinks the box at once to 138x73, and after that each new picture
        // alone sets its size.
        QCOMPARE(box.size(), QSize(138, 73));
        QImage coin(100, 100, QImage::Format_RGB32);
        coin.fill(QColor(0, 255, 0));
        box.setPicture(coin);
        QCOMPARE(box.size(), QSize(100, 100));
        shot = box.grab().toImage();
        QCOMPARE(QColor(shot.pixel(0, 0)), QColor(0, 255, 0));
    }

    void captionedButtonShowsPictureAboveCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        // The rows mix two font sizes, so both short and longer captions are checked at each size.
        QTest::newRow("non lo so") << QStringLiteral("non lo so") << 8.25;
        QTest::newRow("ci rinuncio") << QStringLiteral("ci rinuncio") << 8.25;
        QTest::newRow("vero") << QStringLiteral("vero") << 14.25;
        QTest::newRow("falso") << QStringLiteral("falso") << 14.25;
    }
    void captionedButtonShowsPictureAboveCaption()
    {
        QFETCH(QString, caption);
        QFETCH(double, points);
        Under& u = Under::get();
        u.show();
        ui::Button& b = u.button;
        b.move(10, 10, 54, 82);
        b.setBackColor(0xFFFFFF);
        b.setFont(ui::designFont(QStringLiteral("Verdana"), points));
        QImage portrait(40, 40, QImage::Format_RGB32);
        portrait.fill(QColor(255, 0, 0));
        b.setPicture(portrait);
        b.setCaption(caption);

        const QRect text = b.captionArea();
        const QRect picture = b.pictureArea();
        QVERIFY(b.rect().contains(text));
        QVERIFY(picture.bottom() < text.top());
        // The whole caption fits, wrapped if it must.
        const QRect need = QFontMetrics(b.font()).boundingRect(text, Qt::AlignHCenter | Qt::TextWordWrap, caption);
        QVERIFY2(need.height() <= text.height(), qPrintable(caption));

        const QImage shot = b.grab().toImage();
        QCOMPARE(QColor(shot.pixel(picture.center())), QColor(255, 0, 0));
        // Counts dark pixels (gray below 100) in the caption area on the white face. More than 10
        // shows the caption was drawn there.
        int ink = 0;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                ink += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY(ink > 10);
    }

    // The mouse over a button is the button's alone: a plain move, or a
    // press of a button the control does not click with, never reaches the
    // window beneath as the window's own mouse event.
    void buttonKeepsItsMouseFromTheWindowBeneath_data()
    {
        QTest::addColumn<bool>("press");
        QTest::newRow("move, no button held") << false;
        QTest::newRow("right press and release") << true;
    }
    void buttonKeepsItsMouseFromTheWindowBeneath()
    {
        QFETCH(bool, press);
        Under& u = Under::get();
        u.show();
        ui::Button& b = u.button;
        b.move(10, 10, 15, 15);
        // Both the form and the button log which of them receives each mouse event.
        u.onMouseMove = [](int, int, int, int) { journal << "Under.move"; };
        u.onMouseDown = [](int, int, int, int) { journal << "Under.down"; };
        u.onMouseUp = [](int, int, int, int) { journal << "Under.up"; };
        b.onMouseMove = [](int, int, int, int) { journal << "button.move"; };
        b.onMouseDown = [](int, int, int, int) { journal << "button.down"; };
        b.onMouseUp = [](int, int, int, int) { journal << "button.up"; };
        // Cleared after setup, so only the events from the move or press below are compared.
        journal.clear();
        if (press) {
            // The right button does not click the control, yet its press and release must still go
            // to the button's handlers and not to the form's.
            QTest::mousePress(&b, Qt::RightButton, {}, QPoint(7, 7));
            QTest::mouseRelease(&b, Qt::RightButton, {}, QPoint(7, 7));
            QCOMPARE(journal, (QStringList{"button.down", "button.up"}));
        } else {
            supporto::muovi(&b, QPoint(7, 7));
            QCOMPARE(journal, QStringList{"button.move"});
        }
        // The window still has its own mouse where no control is.
        journal.clear();
        supporto::muovi(&u, QPoint(200, 200));
        QCOMPARE(journal, QStringList{"Under.move"});
    }

    void grownArrayElementsCopyTheDesignAndStartHidden()
    {
        Under& u = Under::get();
        // The factory copies width and colour from the design element it is given, so grown
        // elements match it.
        ui::ControlArray<ui::Line> lines([&u](const ui::Line& d) {
            auto l = std::make_unique<ui::Line>(&u);
            l->setWidth(d.width());
            l->setColour(d.colour());
            return l;
        });
        auto& first = lines.add(0, std::make_unique<ui::Line>(&u));
        first.setWidth(6);
        first.setColour(0xFF00);
        // load(5) builds element 5 through the factory, copying element 0, and leaves it hidden.
        // Loading 5 again throws logic_error, and index 4, never loaded, throws out_of_range.
        ui::Line& grown = lines.load(5);
        QCOMPARE(grown.width(), 6);
        QCOMPARE(grown.colour(), ui::Colour(0xFF00));
        QVERIFY(!grown.isVisible());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, lines.load(5));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, lines[4]);
    }

    void snapshotShowsTheWindowsBelow()
    {
        Under& u = Under::get();
        u.setBackColor(0xFF0000);
        u.moveTo(0, 0);
        u.show();
        Dialog& d = Dialog::get();
        d.moveTo(50, 50);
        d.setBackColor(0xFF);
        d.show();
        const QImage under = ui::screenUnder(d, d.geometry());
        QCOMPARE(under.size(), d.size());
        // The dialog is at (50,50), so its pixel (100,90) covers board pixel (150,140). That pixel
        // has the board colour 0xFF0000, which read as blue-green-red is blue.
        QCOMPARE(QColor(under.pixel(100, 90)), QColor(0, 0, 255));
    }

    void shapedWindowTakesInputOnlyInsideItsShape()
    {
        Dialog& d = Dialog::get();
        // A 200x100 rectangle with corners rounded by 40: the centre is inside and the corner
        // pixel (0,0) is cut away.
        d.setShape(ui::roundRectRegion(0, 0, 200, 100, 40, 40));
        QVERIFY(d.mask().contains(QPoint(100, 50)));
        QVERIFY(!d.mask().contains(QPoint(0, 0)));
        // A triangle with its apex at (50,0): (50,60) lies inside it, and (5,5) lies left of the
        // edge that runs from (0,100) up to the apex.
        const QRegion star = ui::polygonRegion(QPolygon({QPoint(50, 0), QPoint(100, 100), QPoint(0, 100)}));
        QVERIFY(star.contains(QPoint(50, 60)));
        QVERIFY(!star.contains(QPoint(5, 5)));
    }

    void windowFollowsThePointerWhileDragged()
    {
        Dialog& d = Dialog::get();
        d.moveTo(100, 100);
        d.show();
        // beginDrag runs during the press. Moving from (10,10) to (30,40) shifts the dialog by
        // (20,30), from (100,100) to (120,130). After the release, a further move leaves it there.
        d.ok.onMouseDown = [&d](int, int, int, int) { d.beginDrag(); };
        QTest::mousePress(&d.ok, Qt::LeftButton, {}, QPoint(10, 10));
        supporto::muovi(&d.ok, QPoint(30, 40), Qt::LeftButton);
        QCOMPARE(d.pos(), QPoint(120, 130));
        QTest::mouseRelease(&d.ok, Qt::LeftButton, {}, QPoint(30, 40));
        supporto::muovi(&d.ok, QPoint(60, 60), Qt::LeftButton);
        QCOMPARE(d.pos(), QPoint(120, 130));
    }

    void confinedPointerStaysInItsRectangle()
    {
        Under& u = Under::get();
        u.moveTo(0, 0);
        u.show();
        QPoint seen;
        u.onMouseMove = [&seen](int, int, int x, int y) { seen = QPoint(x, y); };
        // The pointer is confined to x 100..149 and y 100..149. A move to (300,20) is clamped to
        // the nearest point (149,100), and that is what onMouseMove sees.
        ui::clipCursor(QRect(100, 100, 50, 50));
        supporto::muovi(&u, QPoint(300, 20));
        QCOMPARE(seen, QPoint(149, 100));
        ui::releaseCursor();
        supporto::muovi(&u, QPoint(300, 20));
        QCOMPARE(seen, QPoint(300, 20));
    }

    void failureInAHandlerIsReportedAndPlayGoesOn()
    {
        QStringList reports;
        ui::setErrorReport([&reports](const QString& text) { reports << text; });
        Under& u = Under::get();
        u.show();
        // The throw leaves the click handler. The event layer must catch it, report its text once
        // and keep delivering later clicks.
        u.button.onClick = [] { throw std::runtime_error("resource 999 missing"); };
        QTest::mouseClick(&u.button, Qt::LeftButton);
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.front().contains("resource 999 missing"));
        u.button.onClick = [] { journal << "Under.click"; };
        QTest::mouseClick(&u.button, Qt::LeftButton);
        QVERIFY(journal.contains("Under.click"));
    }

    // The platform's yes/no box answers in Italian whatever the system's
    // language, and hands back the button pressed.
    void platformYesNoBoxSpeaksItalian_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("answer");
        QTest::newRow("Sì") << true << ui::MsgBoxYes;
        QTest::newRow("No") << false << ui::MsgBoxNo;
    }
    void platformYesNoBoxSpeaksItalian()
    {
        QFETCH(bool, yes);
        // With an English default locale, Italian button texts cannot come from the system
        // language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Under::get().show();
        QStringList texts;
        QString title;
        // Runs once the message box's modal loop has started. It records the title and the sorted
        // button texts, then clicks the button for this row.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            for (QAbstractButton* b : box->buttons())
                texts << b->text();
            std::sort(texts.begin(), texts.end());
            QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        });
        const int answer = ui::yesNoBox(QStringLiteral("Vuoi uscire?"), QStringLiteral("QUABEL DROVELAN"));
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave
        // the English default for later tests.
        QLocale::setDefault(QLocale::system());
        QCOMPARE(texts, (QStringList{QStringLiteral("No"), QStringLiteral("Sì")}));
        QCOMPARE(title, QStringLiteral("QUABEL DROVELAN"));
        QTEST(answer, "answer");
    }

    void endingInsideNestedModalsRunsNoMoreGameCode()
    {
        int ends = 0;
        // Counts calls of the program-end hook. It must run exactly once.
        ui::setProgramEnd([&ends] { ++ends; });
        Under::get().show();
        Inner::get().stop.onClick = [] {
            ui::endProgram();
            journal << "after end";
        };
        Dialog::get().onActivate = [] {
            supporto::clicInCoda([] { return &Inner::get().stop; });
            Inner::get().showModal();
            journal << "after inner modal";
        };
        Under::get().button.onClick = [] {
            Dialog::get().showModal();
            journal << "after dialog modal";
        };
        // This one click goes three levels deep: the board opens the dialog modally, the dialog's
        // activation opens Inner modally, and a queued click on stop calls endProgram. No journal
        // line after any of those calls may appear.
        QTest::mouseClick(&Under::get().button, Qt::LeftButton);
        QCOMPARE(ends, 1);
        QVERIFY(ui::ending());
        QVERIFY(!journal.contains("after end"));
        QVERIFY(!journal.contains("after inner modal"));
        QVERIFY(!journal.contains("after dialog modal"));
    }
};

QTEST_MAIN(TestWindowLayer)
#include "test_window_layer.moc"
