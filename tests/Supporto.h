// What the tests share: a scripted and a seeded random source, the draws
// that deal a given challenge or die face, a clock that moves only when
// told, a sound recorder that names and counts what it heard, the fresh
// start of every case, a plain window, a move set going on the board, the
// gain display closed, clicks and pointer moves, and a silent sound file.
#pragma once

#include "board/FormQuabel.h"
#include "state/mod_Messaggi.h"
#include "state/mod_Quabel.h"
#include "stops/FormBanconote.h"
#include "ui/Audio.h"
#include "ui/Form.h"
#include "ui/Program.h"
#include "ui/Services.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <deque>
#include <functional>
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

// The draw that picks the k-th (from 0) of n equal chances.
inline double estrazione(int k, int n)
{
    return (k + 0.5) / n;
}

// The draw that deals challenge r after a move.
inline double estrazioneProva(int r)
{
    return estrazione(r, 9);
}

// The draw that makes a die show v.
inline double estrazioneDado(int v)
{
    return estrazione(v - 1, 6);
}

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

    // How many times the sound was played; only the waited ones if asked.
    int quante(const QString& nome, bool soloAttesi = false) const
    {
        int n = 0;
        for (const Call& c : calls) {
            if (QFileInfo(c.path).completeBaseName() == nome && (!soloAttesi || c.wait))
                ++n;
        }
        return n;
    }
};

// A recorder that, as a waited sound starts, calls `alSuono` with its name:
// the test looks at the program while the sound holds it.
class Orecchio : public Registratore {
public:
    void play(const QString& path, bool wait) override
    {
        Registratore::play(path, wait);
        if (wait && alSuono)
            alSuono(QFileInfo(path).completeBaseName());
    }
    std::function<void(const QString&)> alSuono;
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
// the C locale, then sounds recorded instead of played and pauses that take
// no time.
template <class Suoni = Registratore>
Suoni* finestreDaCapo()
{
    ui::resetForTests();
    ui::resetServices();
    QLocale::setDefault(QLocale::c());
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

// A plain window: showing it over another and unloading it gives the one
// beneath an activation, with no flag set.
class Copertura : public ui::FormOf<Copertura> {
public:
    Copertura() : FormOf(100, 100) {}
};

// The board as the dice leave it for a move of player g by d: the turn
// running, the waiting pulses stopped, both portraits hidden.
inline FormQuabel& mossaInCorso(int g, int d)
{
    FormQuabel& t = FormQuabel::get();
    mod_Quabel::GiocatoreDiTurno = g;
    mod_Quabel::TotaleDadi = d;
    t.TurnoInCorso = true;
    t.TimerCitta.stop();
    t.TimerPrimo[1].stop();
    t.TimerPrimo[2].stop();
    t.cmdRitratto[1].hide();
    t.cmdRitratto[2].hide();
    return t;
}

// The player's side of the gain display: if it shows, runs `prima`, then
// clicks its button. Tells whether it did.
inline bool chiudiVincita(const std::function<void()>& prima = {})
{
    if (!FormBanconote::loaded() || !FormBanconote::get().isShown())
        return false;
    if (prima)
        prima();
    QTest::mouseClick(&FormBanconote::get().cmdRisposta, Qt::LeftButton);
    return true;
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

// A move of the pointer over a widget, as the window system sends it: with
// the buttons held, if any.
inline void muovi(QWidget* w, QPoint at, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Writes a silent 16-bit mono WAV file of the given length; false if the
// file cannot be written.
[[nodiscard]] inline bool scriviSilenzio(const QString& path, double secondi)
{
    constexpr quint32 rate = 44100;
    const quint32 dati = 2 * quint32(rate * secondi);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dati);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dati;
    return f.write(QByteArray(qsizetype(dati), '\0')) == qsizetype(dati);
}

} // namespace supporto
