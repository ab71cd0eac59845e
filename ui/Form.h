// A game window. Every window is a child of the one real top-level window
// (the screen); the layer works out which window is active, runs its
// Form_Activate handler, runs modal windows and blocks input to the others.
#pragma once

#include "ui/Surface.h"

#include <QPointer>
#include <QRegion>

#include <functional>
#include <vector>

namespace ui {

class Timer;

class Form : public Surface {
    Q_OBJECT
public:
    // Client size in pixels.
    Form(int width, int height);
    ~Form() override;

    // Handlers a window may override.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}

    // Shows the window (not modal); it becomes the active window if it is
    // not already.
    void show();
    // Shows the window modally: returns when it is hidden or unloaded.
    void showModal();
    void hide();
    // Destroys the window; safe from inside its own handlers.
    void unload();

    bool isShown() const { return shown_; }
    bool isUnloaded() const { return unloaded_; }

    // Position on the screen, in pixels.
    void moveTo(int left, int top);
    void centreOnScreen();
    // Fill the whole screen.
    void setMaximized();
    int left() const { return x(); }
    int top() const { return y(); }
    // Size and position in twips (15 per pixel).
    static constexpr int TwipsPerPixel = 15;

    void setCaption(const QString& c) { caption_ = c; }
    const QString& caption() const { return caption_; }

    // Cuts the window to a region: both what shows and what takes input.
    void setShape(const QRegion& r);
    void clearShape();
    // Lets the player drag the window while the button stays down.
    void beginDrag();

    // Timers owned by this window stop when it unloads.
    void adopt(Timer* t);
    void release(Timer* t);

    // The window's active/modal bookkeeping (the layer's own use).
    int modalDepth() const { return modalDepth_; }

    // Makes the window part of the screen and runs Form_Load (first use).
    // A Form_Load that throws leaves no window: the next use loads afresh.
    void loadNow();

protected:
    // Drops the global instance, so the next use makes a new window.
    virtual void forgetInstance() {}

private:
    friend class Stage;
    void attach();
    // Shows the window; a modal show goes on top of every window.
    void present(bool modal);
    // Frees a window whose Form_Load failed, without running its handlers.
    void discardHalfLoaded();
    // What every unload does: timers stopped, the instance forgotten, the
    // window hidden, out of every modal run and of the stage, freed later
    // (handlers of this window may still be running).
    void teardown();
    bool shown_ = false;
    bool unloaded_ = false;
    bool loaded_ = false;
    int modalDepth_ = 0;
    QString caption_;
    std::vector<Timer*> timers_;
};

// The global instance of a window class, made and loaded on first use and
// freed when it unloads: FormX::get() is the window's name in the game code.
template <class F>
class FormOf : public Form {
public:
    using Form::Form;

    static F& get()
    {
        if (!instance_) {
            auto* f = new F();
            instance_ = f;
            f->loadNow();
            // A Form_Load that unloads its own window leaves no instance; the
            // window itself lives until the handler that asked returns.
            return *f;
        }
        return *instance_;
    }
    static bool loaded() { return instance_ != nullptr; }
    static void unloadIfLoaded()
    {
        if (instance_)
            instance_->unload();
    }

protected:
    ~FormOf() override
    {
        if (instance_ == this)
            instance_ = nullptr;
    }
    void forgetInstance() override
    {
        if (instance_ == this)
            instance_ = nullptr;
    }

private:
    static inline F* instance_ = nullptr;
};

} // namespace ui
