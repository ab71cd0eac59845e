// The default platform services and their test seams.
#include "ui/Services.h"

#include "ui/Audio.h"
#include "ui/Program.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <random>

namespace ui {

namespace {

class SteadyClock : public Clock {
public:
    std::chrono::steady_clock::time_point now() override { return std::chrono::steady_clock::now(); }
    QDateTime wallClock() override { return QDateTime::currentDateTime(); }
};

// One generator, seeded once for the whole run.
class SeededOnce : public RandomSource {
public:
    SeededOnce() : engine_(std::random_device{}()) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

std::unique_ptr<Clock> theClock;
std::unique_ptr<RandomSource> theRandom;
std::unique_ptr<SoundBackend> theSound;
double thePauseScale = 1.0;
PauseRecorder thePauseRecorder;
ActivationObserver theActivationObserver;
YesNoBox theYesNoBox;
ErrorReport theErrorReport;

int platformYesNo(const QString& text, const QString& title)
{
    // The game speaks Italian whatever the system's language.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, &screen());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? MsgBoxYes : MsgBoxNo;
}

} // namespace

void setClock(std::unique_ptr<Clock> clock) { theClock = std::move(clock); }

Clock& clock()
{
    if (!theClock)
        theClock = std::make_unique<SteadyClock>();
    return *theClock;
}

void setRandomSource(std::unique_ptr<RandomSource> source) { theRandom = std::move(source); }

double rnd()
{
    if (!theRandom)
        theRandom = std::make_unique<SeededOnce>();
    double v = theRandom->next();
    // Keep every draw inside [0, 1), whatever a source returns.
    if (!(v >= 0.0))
        v = 0.0;
    if (v >= 1.0)
        v = std::nextafter(1.0, 0.0);
    return v;
}

void setPauseScale(double scale) { thePauseScale = scale < 0 ? 0 : scale; }
double pauseScale() { return thePauseScale; }

void setPauseRecorder(PauseRecorder recorder) { thePauseRecorder = std::move(recorder); }

void recordPause(double seconds)
{
    if (thePauseRecorder)
        thePauseRecorder(seconds);
}

void setActivationObserver(ActivationObserver observer) { theActivationObserver = std::move(observer); }

void notifyActivation(Form& activated)
{
    if (theActivationObserver)
        theActivationObserver(activated);
}

void setSoundBackend(std::unique_ptr<SoundBackend> backend) { theSound = std::move(backend); }

SoundBackend& soundBackend()
{
    if (!theSound)
        theSound = std::make_unique<SdlSoundBackend>();
    return *theSound;
}

void setYesNoBox(YesNoBox box) { theYesNoBox = std::move(box); }

int yesNoBox(const QString& text, const QString& title)
{
    return theYesNoBox ? theYesNoBox(text, title) : platformYesNo(text, title);
}

void setErrorReport(ErrorReport report) { theErrorReport = std::move(report); }

void reportError(const QString& text)
{
    qWarning("%s", qPrintable(text));
    if (theErrorReport) {
        theErrorReport(text);
        return;
    }
    // Nobody could answer a message box on a platform without a display.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(&screen(), QStringLiteral("Quabel Drovelan"), text);
}

void resetServices()
{
    theClock.reset();
    theRandom.reset();
    theSound.reset();
    thePauseScale = 1.0;
    thePauseRecorder = nullptr;
    theActivationObserver = nullptr;
    theYesNoBox = nullptr;
    theErrorReport = nullptr;
    setProgramEnd(nullptr);
}

} // namespace ui
