// The newspaper layout shared by the newspaper of events and the information
// page: the white 379 x 419 page with the product logo, a word in colour over
// its black shadow, the headline box, two columns split by a rule, the page
// frame and the close button. Each page gives its own numbers and texts.
#pragma once

#include "ui/Colour.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LightControls.h"

#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QString>

namespace paginaGiornale {

QFont times(double punti, bool grassetto = false);

struct Misure {
    QString parola;           // "news", "info"
    ui::Colour coloreParola;
    int yParola;              // the word's top; its shadow lies 2 px lower and further right
    int yTitolo;              // the headline box's top
    int yColonne;             // the columns' top
    int altezzaPrima;         // the first column's height (the second is 177)
    double puntiColonne;      // the columns' type size
};

struct Controlli {
    ui::Label& parola;
    ui::Label& ombra;
    ui::Label& titolo;
    ui::Label& prima;
    ui::Label& seconda;
    ui::Line& regola;
    ui::Shape& cornice;
    ui::Button& chiudi;
};

void componi(ui::Form& pagina, const Controlli& c, const Misure& m);

// The page's own thin black frame along its edges, kept on its drawing
// surface.
void filetto(ui::Form& pagina);

// One step of the close button's pulse about its place.
void pulsaChiudi(ui::Button& chiudi);

// The date line: "Sabato, 15 marzo 2025", `tra`, "16,30."; the day and the
// month in the language given, the day's name with a capital.
QString rigaData(const QDateTime& quando, const QLocale& lingua, const QString& tra);

} // namespace paginaGiornale
