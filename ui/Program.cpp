// The screen window and the end of the program.
#include "ui/Program.h"

#include "ui/Form.h"
#include "ui/Pointer.h"
#include "ui/Resources.h"
#include "ui/Services.h"
#include "ui/Stage.h"

#include <QCoreApplication>

namespace ui {

namespace {
ProgramEnd programEnd;
}

void setProgramEnd(ProgramEnd end)
{
    programEnd = std::move(end);
}

QWidget& screen()
{
    return Stage::get().screen();
}

namespace {

// Destroys every window without running its handlers.
void dropAllForms()
{
    Stage& stage = Stage::get();
    const std::vector<Form*> forms = stage.loaded();
    for (Form* f : forms) {
        f->hide();
        f->deleteLater();
    }
    releaseCursor();
}

} // namespace

void endProgram()
{
    Stage& stage = Stage::get();
    if (!stage.ending) {
        stage.ending = true;
        dropAllForms();
        stage.reset();
        stage.ending = true;
        if (programEnd)
            programEnd();
        else
            QCoreApplication::exit(0);
    }
    // No game code after the call runs: unwind to the event loop.
    throw ProgramEnding();
}

bool ending()
{
    return Stage::get().ending;
}

void resetForTests()
{
    Stage& stage = Stage::get();
    stage.ending = false;
    const std::vector<Form*> forms = stage.loaded();
    for (Form* f : forms)
        f->unload();
    stage.reset();
    releaseCursor();
    restoreResData();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace ui
