// Checks of the game's data against the rules its readers rely on: the ids
// and the form of every block of the string table, and the ids and sizes of
// the catalogue bitmaps and photos. Each check returns readable errors; an
// empty list means the data are sound.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace ControlloRisorse {

using TabellaStringhe = std::map<int, QString>;

// A square of the board, as resources/cities.tsv gives it.
struct Citta {
    QString nome;
    QString paese;
};

// Reads an "id<TAB>text" file; blank lines and lines starting with "#" are
// skipped. Malformed lines and repeated ids go to errori.
TabellaStringhe leggiTabella(const QString& percorso, QStringList* errori);
// Reads the 100 squares of cities.tsv (index, name, lat, lon, country).
std::vector<Citta> leggiCitta(const QString& percorso, QStringList* errori);

// Every rule of the string table. With the 100 squares given, the captions
// must name their square's city and each capital must lie in the country
// its question names.
QStringList controllaTabellaStringhe(const TabellaStringhe& tabella,
                                     const std::vector<Citta>& citta = {});

struct VoceImmagine {
    int id;
    QSize dimensione;
};

// The 72 catalogue bitmaps and the 101 "CUSTOM" photos with their sizes.
const std::vector<VoceImmagine>& catalogoBitmap();
const std::vector<VoceImmagine>& catalogoFoto();

// Checks each entry against the size that dimensione reports for its id
// (an invalid size means the picture is missing). genere names the kind
// ("bitmap", "photo") in the messages.
QStringList controllaImmagini(const std::vector<VoceImmagine>& catalogo,
                              const std::function<QSize(int)>& dimensione, const QString& genere);

} // namespace ControlloRisorse
