// The sound player and the reset of the shared game state.
#include "state/mod_Quabel.h"

#include "ui/Events.h"
#include "ui/Services.h"

#include <QCoreApplication>

namespace mod_Quabel {

namespace {

void play(const QString& name, bool wait)
{
    try {
        ui::soundBackend().play(percorsoSuono(name), wait);
    } catch (const ui::ProgramEnding&) {
        throw;
    } catch (...) {
        // A sound that cannot play never stops the game.
    }
}

} // namespace

QString percorsoSuono(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Suoni/") + name
        + QStringLiteral(".wav");
}

void Suona(const QString& name)
{
    play(name, false);
}

void SuonaEAttendi(const QString& name)
{
    play(name, true);
}

void resetToStart()
{
    Sorpresa = SorpresaNessuna;
    DaSplash = false;
    InfoDaTabellone = false;
    Premio = Money();
    SaltaAttivazione = false;
    RitornoDaCitta = false;
    GruzzoloCambiato = false;
    TotaleDadi = 0;
    GiocatoreDiTurno = 0;
    Gruzzolo = {};
    GruzzoloPrecedente = {};
    Ritratto = {};
    Colore = {};
    Nome = {};
    Posizione = {};
    CittaCliccata = 0;
    ProvaFinale = false;
}

} // namespace mod_Quabel
