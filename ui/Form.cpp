// Game windows: load, show, modal show, hide and unload.
#include "ui/Form.h"

#include "ui/Program.h"
#include "ui/Stage.h"
#include "ui/Timer.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>

namespace ui {

Form::Form(int width, int height) : Surface(&Stage::get().screen())
{
    setAttribute(Qt::WA_NoSystemBackground);
    QWidget::hide();
    resize(width, height);
    centreOnScreen();
}

Form::~Form()
{
    for (Timer* t : timers_)
        t->stop();
    Stage::get().forget(this);
}

void Form::loadNow()
{
    if (loaded_)
        return;
    loaded_ = true;
    Stage::get().remember(this);
    try {
        Form_Load();
    } catch (...) {
        discardHalfLoaded();
        throw;
    }
}

void Form::discardHalfLoaded()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    teardown();
    // The failure is on its way to the handler boundary: no game handler
    // (an activation that would start a move, say) runs meanwhile.
    Stage::get().settleActive();
}

void Form::teardown()
{
    for (Timer* t : timers_)
        t->stop();
    forgetInstance();
    shown_ = false;
    QWidget::hide();
    Stage& stage = Stage::get();
    stage.quitModal(this);
    stage.forget(this);
    deleteLater();
}

void Form::show()
{
    present(false);
}

void Form::present(bool modal)
{
    Stage& stage = Stage::get();
    if (stage.ending)
        throw ProgramEnding();
    if (unloaded_)
        return;
    loadNow();
    if (unloaded_)
        return;
    shown_ = true;
    QWidget::show();
    if (modal)
        stage.raise(this);
    else
        stage.raiseBeneathModal(this);
    stage.updateActive();
}

void Form::showModal()
{
    Stage& stage = Stage::get();
    if (stage.ending)
        throw ProgramEnding();
    QPointer<Form> self(this);
    present(true);
    if (!self || unloaded_ || !shown_)
        return;
    stage.runModal(this);
    if (stage.ending)
        throw ProgramEnding();
}

void Form::hide()
{
    if (!shown_)
        return;
    shown_ = false;
    QWidget::hide();
    Stage& stage = Stage::get();
    if (stage.dragging == this)
        stage.dragging = nullptr;
    stage.drop(this);
    stage.quitModal(this);
    stage.updateActive();
}

void Form::unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    Form_Unload();
    teardown();
    Stage::get().updateActive();
}

void Form::moveTo(int left, int top)
{
    QWidget::move(left, top);
}

void Form::centreOnScreen()
{
    const QWidget& s = Stage::get().screen();
    QWidget::move((s.width() - width()) / 2, (s.height() - height()) / 2);
}

void Form::setMaximized()
{
    const QWidget& s = Stage::get().screen();
    setGeometry(0, 0, s.width(), s.height());
}

void Form::setShape(const QRegion& r)
{
    setMask(r);
}

void Form::clearShape()
{
    clearMask();
}

void Form::beginDrag()
{
    Stage& stage = Stage::get();
    stage.dragging = this;
    stage.dragOffset = stage.lastPress - pos();
}

void Form::adopt(Timer* t)
{
    timers_.push_back(t);
}

void Form::release(Timer* t)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

} // namespace ui
