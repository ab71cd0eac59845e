// What the tests share: a scripted and a seeded random source, a clock that
// moves only when told, a sound recorder that names what it heard, the
// fresh start of every case, and clicks queued for a modal window.
#pragma once

#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "ui/Audio.h"
#include "ui/Program.h"
#include "ui/Services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace supporto {

// Hands out the numbers it is given, in order. When they run out it throws
// `esaurito`, so a draw too many fails the test instead of hanging it or
// passing unseen; built with a Riserva it hands out that number instead.
class Copione : public ui::RandomSource {
public:
    struct Riserva {
        double valore;
    };

    explicit Copione(std::deque<double> numeri = {}, std::string esaurito = "the random script ran out")
        : valori(std::move(numeri)), esaurito_(std::move(esaurito))
    {
    }
    explicit Copione(Riserva riserva, std::deque<double> numeri = {})
        : valori(std::move(numeri)), riserva_(riserva.valore)
    {
    }

    double next() override
    {
        if (valori.empty()) {
            if (riserva_)
                return *riserva_;
            throw std::runtime_error(esaurito_);
        }
        const double v = valori.front();
        valori.pop_front();
        return v;
    }
    std::size_t rimasti() const { return valori.size(); }

    // The numbers still to come; a test may queue more.
    std::deque<double> valori;

private:
    std::optional<double> riserva_;
    std::string esaurito_;
};

// Makes a Copione the program's random source; it stays the test's to script.
template <class... Argomenti>
Copione* usaCopione(Argomenti&&... argomenti)
{
    auto copione = std::make_unique<Copione>(std::forward<Argomenti>(argomenti)...);
    Copione* c = copione.get();
    ui::setRandomSource(std::move(copione));
    return c;
}

// A generator of the given kind with a fixed seed (the program's own kind
// by default), for checks over many draws.
template <class Motore = std::mt19937_64>
class Semeato : public ui::RandomSource {
public:
    explicit Semeato(unsigned seme) : engine_(seme) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    Motore engine_;
};

// A clock that moves only when the test says so.
struct OrologioFinto : ui::Clock {
    static inline std::chrono::steady_clock::time_point adesso{};
    static inline QDateTime muro;
    std::chrono::steady_clock::time_point now() override { return adesso; }
    QDateTime wallClock() override { return muro; }
};

// Installs the fake clock, standing on Monday 6 May 2024 at 9:05.
inline void orologioFermo()
{
    OrologioFinto::adesso = std::chrono::steady_clock::time_point{} + std::chrono::hours(1000);
    OrologioFinto::muro = QDateTime(QDate(2024, 5, 6), QTime(9, 5));
    ui::setClock(std::make_unique<OrologioFinto>());
}

inline void passano(std::chrono::milliseconds t)
{
    OrologioFinto::adesso += t;
}

// Records the sounds and tells them by name ("112" for Suoni/112.wav).
class Registratore : public ui::RecordingSoundBackend {
public:
    QStringList nomi() const
    {
        QStringList n;
        for (const Call& c : calls)
            n << QFileInfo(c.path).completeBaseName();
        return n;
    }
};

// Installs a sound backend of kind Suoni and hands it to the test.
template <class Suoni = Registratore>
Suoni* registraSuoni()
{
    auto backend = std::make_unique<Suoni>();
    Suoni* s = backend.get();
    ui::setSoundBackend(std::move(backend));
    return s;
}

// The window layer as every case starts: no window, the built-in services,
// then sounds recorded instead of played and pauses that take no time.
template <class Suoni = Registratore>
Suoni* finestreDaCapo()
{
    ui::resetForTests();
    ui::resetServices();
    // A failure inside a handler (a random script run out, say) ends the test loudly.
    ui::setErrorReport([](const QString& text) { qFatal("%s", qPrintable(text)); });
    Suoni* s = registraSuoni<Suoni>();
    ui::setPauseScale(0);
    return s;
}

// That, and the game's shared state back to its start values.
template <class Suoni = Registratore>
Suoni* ripartenza()
{
    Suoni* s = finestreDaCapo<Suoni>();
    mod_Quabel::resetToStart();
    mod_Messaggi::resetToStart();
    return s;
}

// Two registered players, Giulia (green, portrait 125) and Marco (yellow,
// portrait 131), with money and dates written the Italian way.
inline void dueGiocatori()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    mod_Quabel::Nome[1] = QStringLiteral("Giulia");
    mod_Quabel::Nome[2] = QStringLiteral("Marco");
    mod_Quabel::Colore[1] = QStringLiteral("65280");
    mod_Quabel::Colore[2] = QStringLiteral("65535");
    mod_Quabel::Ritratto[1] = 125;
    mod_Quabel::Ritratto[2] = 131;
}

// The player's click on the widget `trova()` gives once the event loop
// runs again, e.g. inside the modal show the test is about to make. The
// widget is looked up then, so the window it belongs to loads as it shows.
template <class Trova>
void clicInCoda(Trova trova)
{
    QTimer::singleShot(0, [trova] { QTest::mouseClick(trova(), Qt::LeftButton); });
}

// A left click posted to the event queue, as one arriving while the program
// is busy: it is delivered when events next run.
inline void postaClic(QWidget* w, QPointF at)
{
    const QPointF g = w->mapToGlobal(at);
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, g, Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, g, Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}

inline void postaClic(QWidget* w)
{
    postaClic(w, QPointF(w->width() / 2.0, w->height() / 2.0));
}

} // namespace supporto
