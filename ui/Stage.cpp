// The screen, stacking order, activation, modal runs and input filtering.
#include "ui/Stage.h"

#include "ui/Form.h"
#include "ui/Pointer.h"
#include "ui/Services.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace ui {

namespace {

bool isInputEvent(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool isMouseEvent(QEvent::Type t)
{
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease
        || t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove;
}

// The screen widget: black, the parent of every window.
class ScreenWidget : public QWidget {
public:
    ScreenWidget()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::black);
        setPalette(pal);
        setAutoFillBackground(true);
        setWindowFlag(Qt::FramelessWindowHint);
        if (QScreen* s = QGuiApplication::primaryScreen())
            setGeometry(s->geometry());
        else
            resize(800, 600);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The window system's close goes the game's own way out.
        e->ignore();
    }
};

} // namespace

Form* formOf(QObject* o)
{
    for (; o; o = o->parent()) {
        if (auto* f = qobject_cast<Form*>(o))
            return f;
    }
    return nullptr;
}

Stage::Stage()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

Stage& Stage::get()
{
    static Stage* stage = new Stage(); // lives for the whole run
    return *stage;
}

QWidget& Stage::screen()
{
    if (!screen_) {
        screen_ = new ScreenWidget();
        screen_->show();
    }
    return *screen_;
}

void Stage::raise(Form* f)
{
    drop(f);
    zorder_.push_back(f);
    f->QWidget::raise();
}

void Stage::raiseBeneathModal(Form* f)
{
    Form* modal = topModal();
    const auto at = std::find(zorder_.begin(), zorder_.end(), modal);
    if (!modal || modal == f || at == zorder_.end()) {
        raise(f);
        return;
    }
    drop(f);
    zorder_.insert(std::find(zorder_.begin(), zorder_.end(), modal), f);
    f->QWidget::stackUnder(modal);
}

void Stage::drop(Form* f)
{
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), f), zorder_.end());
}

void Stage::remember(Form* f)
{
    if (std::find(loaded_.begin(), loaded_.end(), f) == loaded_.end())
        loaded_.push_back(f);
}

void Stage::forget(Form* f)
{
    drop(f);
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), f), loaded_.end());
    if (active_ == f)
        active_ = nullptr;
    if (dragging == f)
        dragging = nullptr;
}

void Stage::updateActive()
{
    if (ending)
        return;
    Form* top = zorder_.empty() ? nullptr : zorder_.back();
    if (top == active_)
        return;
    active_ = top;
    if (top) {
        QPointer<Form> guard(top);
        notifyActivation(*top);
        top->Form_Activate();
    }
}

void Stage::runModal(Form* f)
{
    QEventLoop loop;
    modals_.push_back({f, &loop});
    ++f->modalDepth_;
    // Handlers run inside this loop start their own dispatch boundary.
    loop.exec();
    modals_.erase(std::remove_if(modals_.begin(), modals_.end(),
                                 [&](const ModalRun& r) { return r.loop == &loop; }),
                  modals_.end());
}

void Stage::quitModal(Form* f)
{
    for (auto& run : modals_) {
        if (run.form == f && run.loop) {
            run.loop->quit();
            run.form = nullptr;
            --f->modalDepth_;
        }
    }
}

Form* Stage::topModal() const
{
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it) {
        if (it->form)
            return it->form;
    }
    return nullptr;
}

bool Stage::inputAllowedTo(const Form* f) const
{
    if (pauseDepth > 0 || ending)
        return false;
    const Form* modal = topModal();
    // Widgets outside the game's windows (the platform's message box) and
    // every window when none is modal take input.
    if (!modal || !f)
        return true;
    // The modal window and any window shown above it take input.
    auto itModal = std::find(zorder_.begin(), zorder_.end(), modal);
    auto itForm = std::find(zorder_.begin(), zorder_.end(), f);
    if (itForm == zorder_.end())
        return false;
    return itModal == zorder_.end() || itForm >= itModal;
}

bool Stage::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (!isInputEvent(t) || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    // Only events as delivered to a widget are filtered, not their window copies.
    if (w->isWindow() && w != screen_)
        return false;

    // A confined pointer is held inside its rectangle before anything else:
    // what lies under the real pointer outside it never sees the event.
    if (isMouseEvent(t) && !dragging && pauseDepth == 0 && !ending
        && holdInsideClip(w, static_cast<QMouseEvent*>(e)))
        return true;

    if (!inputAllowedTo(formOf(w)))
        return true;

    if (isMouseEvent(t)) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (t == QEvent::MouseButtonPress)
            lastPress = screen().mapFromGlobal(me->globalPosition().toPoint());
        if (dragging) {
            if (t == QEvent::MouseMove && (me->buttons() & Qt::LeftButton)) {
                const QPoint p = screen().mapFromGlobal(me->globalPosition().toPoint());
                dragging->moveTo(p.x() - dragOffset.x(), p.y() - dragOffset.y());
                return true;
            }
            if (t == QEvent::MouseButtonRelease) {
                // The control the drag started on takes the release, so no
                // button stays pressed and no label keeps the moves.
                dragging = nullptr;
                releasingDrag = true;
                QMouseEvent copy(t, me->position(), me->globalPosition(), me->button(), me->buttons(),
                                 me->modifiers());
                QCoreApplication::sendEvent(w, &copy);
                releasingDrag = false;
                return true;
            }
            if (!(me->buttons() & Qt::LeftButton)) {
                dragging = nullptr;
                return true;
            }
        }
    }
    return false;
}

bool Stage::holdInsideClip(QWidget* w, QMouseEvent* me)
{
    const QRect clip = cursorClip();
    if (clip.isNull()) {
        heldGrab_ = nullptr;
        return false;
    }
    const QEvent::Type t = me->type();
    const QPoint global = me->globalPosition().toPoint();
    const QPoint onScreen = screen().mapFromGlobal(global);
    const QPoint held(std::clamp(onScreen.x(), clip.left(), clip.right()),
                      std::clamp(onScreen.y(), clip.top(), clip.bottom()));
    if (held == onScreen && !heldGrab_)
        return false;
    const QPoint heldGlobal = screen().mapToGlobal(held);
    if (held != onScreen && QGuiApplication::platformName() == QLatin1String("xcb"))
        QCursor::setPos(heldGlobal);

    // Who takes the held event: the control that took a held press keeps
    // everything until its release; a control that took a real press keeps
    // its moves and release (the window system's grab); otherwise the
    // control under the held point, never the one under the real pointer.
    QWidget* target = w;
    const bool press = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick;
    if (heldGrab_ && !press) {
        target = heldGrab_;
    } else if (press || (t == QEvent::MouseMove && me->buttons() == Qt::NoButton)) {
        target = screen().childAt(screen().mapFromGlobal(heldGlobal));
        if (!target)
            target = &screen();
    }
    if (press && held != onScreen)
        heldGrab_ = target;
    if (t == QEvent::MouseButtonRelease && me->buttons() == Qt::NoButton)
        heldGrab_ = nullptr;
    if (target == w && held == onScreen)
        return false;
    if (!inputAllowedTo(formOf(target)))
        return true;
    QMouseEvent copy(t, target->mapFromGlobal(QPointF(heldGlobal)), QPointF(heldGlobal), me->button(),
                     me->buttons(), me->modifiers());
    // The copy comes back through this filter inside the rectangle and at
    // its own target, so it passes.
    QCoreApplication::sendEvent(target, &copy);
    return true;
}

void Stage::reset()
{
    for (auto& run : modals_) {
        if (run.loop)
            run.loop->quit();
    }
    modals_.clear();
    zorder_.clear();
    loaded_.clear();
    active_ = nullptr;
    pauseDepth = 0;
    ending = false;
    dragging = nullptr;
    releasingDrag = false;
    heldGrab_ = nullptr;
}

void dispatch(const std::function<void()>& handler)
{
    if (Stage::get().ending || !handler)
        return;
    try {
        handler();
    } catch (const ProgramEnding&) {
        // The program is ending: this handler stops here.
    } catch (const std::exception& e) {
        // Never let a failure cross the event loop: say what went wrong.
        reportError(QStringLiteral("Si è verificato un errore: %1").arg(QString::fromUtf8(e.what())));
    }
}

} // namespace ui
