// The layer's own bookkeeping: the screen, the windows in stacking order,
// the active window, the running modal windows, pauses and input filtering.
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QMouseEvent;

#include <vector>

namespace ui {

class Form;

class Stage : public QObject {
public:
    static Stage& get();

    QWidget& screen();

    // Stacking order of the shown windows, bottom first.
    void raise(Form* f);
    // Where a window shown while a modal one runs goes: just beneath the top
    // modal window, so that the modal stays on top and takes the input.
    void raiseBeneathModal(Form* f);
    void drop(Form* f);
    const std::vector<Form*>& shown() const { return zorder_; }
    void forget(Form* f);
    void remember(Form* f);
    const std::vector<Form*>& loaded() const { return loaded_; }

    // Runs Form_Activate on the top window if it is not the active one.
    void updateActive();
    // The top window counts as active without its Form_Activate running
    // (after a window that failed to load vanished).
    void settleActive() { active_ = zorder_.empty() ? nullptr : zorder_.back(); }
    Form* active() const { return active_; }

    // Modal runs.
    void runModal(Form* f);
    void quitModal(Form* f);
    Form* topModal() const;

    bool inputAllowedTo(const Form* f) const;

    int pauseDepth = 0;
    bool ending = false;

    // Dragging a window by the pointer.
    QPointer<Form> dragging;
    QPoint dragOffset;
    // True while the release that ends a drag reaches the control the drag
    // started on: it lets go of its press, but it is no click.
    bool releasingDrag = false;
    // Where the last button press happened, in screen pixels.
    QPoint lastPress;

    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Stage();
    // Holds a pointer event inside the confinement rectangle; true when the
    // event was delivered (or dropped) here.
    bool holdInsideClip(QWidget* w, QMouseEvent* me);
    struct ModalRun {
        Form* form;
        QEventLoop* loop;
    };
    QWidget* screen_ = nullptr;
    std::vector<Form*> zorder_;
    std::vector<Form*> loaded_;
    std::vector<ModalRun> modals_;
    Form* active_ = nullptr;
    // The control that took a press held inside the confinement rectangle:
    // it keeps the moves and the release until the button goes up.
    QPointer<QWidget> heldGrab_;
};

// The window a widget belongs to, or nullptr.
Form* formOf(QObject* o);

} // namespace ui
