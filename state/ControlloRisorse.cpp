// The data checks of the string table and the picture catalogue.
#include "state/ControlloRisorse.h"

#include <QFile>
#include <QRegularExpression>

#include <array>
#include <set>
#include <utility>

namespace ControlloRisorse {

namespace {

// The id ranges of the string table, inclusive.
constexpr std::array<std::pair<int, int>, 9> IntervalliId{{
    {0, 399}, {400, 499}, {500, 507}, {510, 510}, {600, 809},
    {830, 864}, {900, 916}, {998, 999}, {1000, 1092},
}};

// Built once on first use. Each entry fixes the exact text of one id. Only ids present in the
// table are compared, so a missing fixed text is reported by the id check alone and not twice.
const std::map<int, QString>& frammenti()
{
    static const std::map<int, QString> testi{
        {500, QStringLiteral("Vuoi uscire dal gioco?")},
        {501, QStringLiteral(" è già occupata. Cosa vuoi fare?")},
        {502, QStringLiteral("Se sbagli restituisci ")},
        {503, QStringLiteral(" euro e torni a ")},
        {504, QStringLiteral("Vinci ")},
        {505, QStringLiteral(" euro")},
        {506, QStringLiteral("passa alla cassa")},
        {507, QStringLiteral(" e torni ad ")},
        {510, QStringLiteral("Se non ci riesci restituisci ")},
        {998, QStringLiteral("x")},
        {999, QStringLiteral("IMPREVISTI") + QString(29, QLatin1Char('*'))},
    };
    return testi;
}

// Headline expected for event k, for k from 0 to 30. Ranges share a headline: 0-1, 2-3, 8-9, 10-13
// and 14-19. Any k the ranges and cases leave out, which here is only 30, falls to the default,
// and that text ends with a blank the table must keep.
QString titoloImprevisto(int k)
{
    if (k <= 1)
        return QStringLiteral("CENTO DI QUESTI GIORNI!");
    if (k <= 3)
        return QStringLiteral("UN NOBILE GESTO SPORTIVO");
    if (k >= 8 && k <= 9)
        return QStringLiteral("GIORNATA DELLA SOLIDARIETA' IN EUROPA");
    if (k >= 10 && k <= 13)
        return QStringLiteral("GIORNATA FORTUNATA: RADDOPPIA IL DADO!");
    if (k >= 14 && k <= 19)
        return QStringLiteral("PROMOZIONE TICKET AEREI");
    switch (k) {
    case 4: return QStringLiteral("CAOS NEI CIRCUITI INFORMATICI");
    case 5: return QStringLiteral("UNA GRADITA SCADENZA ANNUALE");
    case 6: return QStringLiteral("TASSA \"UNA TANTUM\" SUI CONTI CORRENTI");
    case 7: return QStringLiteral("INVIO DELL'ESTRATTO CONTO MENSILE");
    case 20: return QStringLiteral("UNA GIORNATA NERA");
    case 21: return QStringLiteral("UNA SBADATAGGINE PAGATA CARA");
    case 22: return QStringLiteral("FESTA DEL TURISMO IN FRANCIA");
    case 23: return QStringLiteral("FESTA DEL TURISMO IN SPAGNA");
    case 24: return QStringLiteral("FESTA DEL TURISMO NEL REGNO UNITO");
    case 25: return QStringLiteral("FESTA DEL TURISMO IN GERMANIA");
    case 26: return QStringLiteral("FESTA DEL TURISMO IN UCRAINA");
    case 27: return QStringLiteral("FESTA DEL TURISMO IN POLONIA");
    case 28: return QStringLiteral("FESTA DEL TURISMO IN ITALIA");
    case 29: return QStringLiteral("FESTA EUROPEA DELLA STAMPA");
    default: return QStringLiteral("ASSICURAZIONE SANITARIA OBBLIGATORIA ");
    }
}

// A single id prints as itself; otherwise "da-a", so intervallo(600, 604) gives "600-604".
QString intervallo(int da, int a)
{
    return da == a ? QString::number(da) : QStringLiteral("%1-%2").arg(da).arg(a);
}

// Consecutive ids joined into ranges: "0-399, 510".
QString intervalli(const std::vector<int>& ids)
{
    // The ids come sorted from a set or from in-order scans. Each pass takes a run of consecutive
    // ids from i to j and jumps past it, so {0, 1, 2, 5} yields "0-2, 5". An empty vector yields
    // an empty string.
    QStringList parti;
    for (std::size_t i = 0; i < ids.size();) {
        std::size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1)
            ++j;
        parti << intervallo(ids[i], ids[j]);
        i = j + 1;
    }
    return parti.join(QStringLiteral(", "));
}

QString citato(const QString& testo)
{
    return QLatin1Char('"') + testo + QLatin1Char('"');
}

class Controllo {
public:
    Controllo(const TabellaStringhe& t, const std::vector<Citta>& c) : t_(t), citta_(c) {}

    // Every check runs, even after earlier errors, so a single call reports every fault found in
    // the table. Messages appear in the order the checks run.
    QStringList esegui()
    {
        controllaId();
        controllaAffermazioni();
        controllaDidascalie();
        controllaTestiFissi();
        controllaCarte4Items();
        controllaCapitali();
        controllaOrdinamento();
        controllaImprevisti();
        return errori_;
    }

private:
    // Returns a pointer into the table, or null when the id is absent. Checks skip absent ids,
    // since controllaId already reports them.
    const QString* testo(int id) const
    {
        auto it = t_.find(id);
        return it == t_.end() ? nullptr : &it->second;
    }
    // Precondition: id is in the table, because at() throws otherwise. Every caller first gets a
    // non-null testo(id) for that id.
    void errore(int id, const QString& cosa)
    {
        errori_ << QStringLiteral("string %1 %2: %3").arg(id).arg(citato(t_.at(id)), cosa);
    }

    void controllaId()
    {
        // All ids that IntervalliId allows, as one set. Missing ids are the allowed ones absent
        // from the table; ids that must not exist are table ids outside every range. Each group is
        // reported in one message using the joined ranges.
        std::set<int> attesi;
        for (auto [da, a] : IntervalliId)
            for (int id = da; id <= a; ++id)
                attesi.insert(id);
        std::vector<int> mancanti, estranei;
        for (int id : attesi)
            if (!t_.count(id))
                mancanti.push_back(id);
        for (const auto& [id, _] : t_)
            if (!attesi.count(id))
                estranei.push_back(id);
        if (!mancanti.empty())
            errori_ << QStringLiteral("missing string ids: %1").arg(intervalli(mancanti));
        if (!estranei.empty())
            errori_ << QStringLiteral("string ids that must not exist: %1").arg(intervalli(estranei));
    }

    void controllaAffermazioni()
    {
        // Statements fill ids 0-399 in four blocks of 100. Each is its text, which holds no "*",
        // then "*" and 1 for true or 2 for false.
        static const QRegularExpression forma(QStringLiteral("^([^*]+)\\*([12])$"));
        for (int b = 0; b < 4; ++b) {
            int vere = 0, false_ = 0;
            for (int i = 0; i < 100; ++i) {
                const int id = 100 * b + i;
                const QString* s = testo(id);
                if (!s)
                    continue;
                const auto m = forma.match(*s);
                if (!m.hasMatch()) {
                    errore(id, QStringLiteral("a statement is its text, one \"*\" and the digit 1 or 2"));
                    continue;
                }
                const QString frase = m.captured(1);
                if (frase.endsWith(QLatin1Char('.')) || frase.endsWith(QLatin1Char(' ')))
                    errore(id, QStringLiteral("the text before \"*\" ends with no full stop or blank"));
                (m.captured(2) == QLatin1String("1") ? vere : false_)++;
                // The last statement of blocks 2 and 3 (ids 299 and 399) must speak of Europe
                // instead of a city. Every other statement must contain the name of city i, and
                // this is checked only when all 100 squares were read.
                if (i == 99 && b >= 2) {
                    if (!frase.contains(QLatin1String("Europ")))
                        errore(id, QStringLiteral("speaks of the day of the European Union"));
                } else if (citta_.size() == 100 && !frase.contains(citta_[i].nome)) {
                    errore(id, QStringLiteral("names its square's city %1").arg(citato(citta_[i].nome)));
                }
            }
            // The true/false tally is judged only for a complete, well-formed block, so missing or
            // malformed statements don't add a second error. Blocks 0 and 2 must be all true,
            // block 1 must have one true and block 3 fifteen true. For example, block 3 with 14
            // true gives "statements 300-399: 14 true and 86 false; the block holds 15 true and 85
            // false".
            if (vere + false_ != 100)
                continue;
            const int vereAttese = b == 1 ? 1 : b == 3 ? 15 : 100;
            if (vere != vereAttese)
                errori_ << QStringLiteral("statements %1: %2 true and %3 false; the block holds %4 true and %5 false")
                               .arg(intervallo(100 * b, 100 * b + 99))
                               .arg(vere)
                               .arg(false_)
                               .arg(vereAttese)
                               .arg(100 - vereAttese);
        }
    }

    void controllaDidascalie()
    {
        // A caption for ids 400-499 is a name with no colon that ends in a non-blank, then ": ",
        // then a subject that starts with a non-blank. The name must equal city i of square 400+i
        // exactly, when the squares are known.
        static const QRegularExpression forma(QStringLiteral("^([^:]*[^: ]): (\\S.*)$"));
        for (int i = 0; i < 100; ++i) {
            const int id = 400 + i;
            const QString* s = testo(id);
            if (!s)
                continue;
            const auto m = forma.match(*s);
            if (!m.hasMatch())
                errore(id, QStringLiteral("a caption is the city's name, \": \" and the subject"));
            else if (citta_.size() == 100 && m.captured(1) != citta_[i].nome)
                errore(id, QStringLiteral("the caption of square %1 begins with %2").arg(i).arg(citato(citta_[i].nome)));
        }
    }

    void controllaTestiFissi()
    {
        for (const auto& [id, atteso] : frammenti()) {
            const QString* s = testo(id);
            if (s && *s != atteso)
                errore(id, QStringLiteral("must read %1").arg(citato(atteso)));
        }
    }

    void controllaCarte4Items()
    {
        static const QRegularExpression voce(QStringLiteral("^(\\d{1,2})(x?)$"));
        // There are 42 quiz sets of five ids each, from 600 to 809. The question is at base and
        // four items follow. For example, q = 2 gives question 610 and items 611-614.
        for (int q = 0; q < 42; ++q) {
            const int base = 600 + 5 * q;
            if (const QString* domanda = testo(base)) {
                if (!domanda->startsWith(QStringLiteral("Clicca le tre città ")))
                    errore(base, QStringLiteral("a quiz question begins with \"Clicca le tre città \""));
                // Two questions are exceptions to the ending rule. Id 610 must not end with a
                // colon, even after trailing blanks are trimmed. Id 620 must end with ": ". All
                // other questions end with a bare ':'.
                if (base == 610) {
                    if (domanda->trimmed().endsWith(QLatin1Char(':')))
                        errore(base, QStringLiteral("this question ends with no colon"));
                } else if (base == 620) {
                    if (!domanda->endsWith(QStringLiteral(": ")))
                        errore(base, QStringLiteral("this question ends with a colon and a blank"));
                } else if (!domanda->endsWith(QLatin1Char(':'))) {
                    errore(base, QStringLiteral("a quiz question ends with a colon"));
                }
            }
            // An item is a square number of one or two digits, and a trailing "x" marks the odd
            // one out. The count of marked items is judged only when all four items parse. This
            // keeps missing or malformed items from also causing a miscount.
            int marcate = 0, lette = 0;
            for (int v = 1; v <= 4; ++v) {
                const QString* s = testo(base + v);
                if (!s)
                    continue;
                const auto m = voce.match(*s);
                if (!m.hasMatch()) {
                    errore(base + v, QStringLiteral("a quiz item is a square 0-99, one or two digits, maybe followed by \"x\""));
                    continue;
                }
                ++lette;
                if (!m.captured(2).isEmpty())
                    ++marcate;
            }
            if (lette == 4 && marcate != 1)
                errori_ << QStringLiteral("quiz set %1 (strings %2): %3 items marked \"x\"; exactly one is the odd one out")
                               .arg(q)
                               .arg(intervallo(base + 1, base + 4))
                               .arg(marcate);
        }
    }

    void controllaCapitali()
    {
        // A capital question, ids 830-864, is a country phrase with no "*", then "*" and a
        // two-digit square. The phrase is an Italian preposition plus article; its capture is the
        // country name that must equal the square's country. Two digits always index 0-99, so the
        // lookup stays within the 100 squares.
        static const QRegularExpression forma(QStringLiteral("^([^*]+)\\*(\\d\\d)$"));
        static const QRegularExpression frase(
            QStringLiteral("^(?:dell'|(?:del|dello|della|dei|degli|delle) )(\\S.*)$"));
        for (int id = 830; id <= 864; ++id) {
            const QString* s = testo(id);
            if (!s)
                continue;
            const auto m = forma.match(*s);
            if (!m.hasMatch()) {
                errore(id, QStringLiteral("a capital question is a country phrase, one \"*\" and two digits"));
                continue;
            }
            const auto p = frase.match(m.captured(1));
            if (!p.hasMatch()) {
                errore(id, QStringLiteral("the country phrase begins with \"del\", \"dell'\", \"della\", \"dei\"..."));
                continue;
            }
            const int casella = m.captured(2).toInt();
            if (citta_.size() == 100 && citta_[casella].paese != p.captured(1))
                errore(id, QStringLiteral("square %1 (%2) lies in %3, not in %4")
                               .arg(casella)
                               .arg(citta_[casella].nome, citta_[casella].paese, p.captured(1)));
        }
    }

    void controllaOrdinamento()
    {
        // Ordering sets are ids 900-916. Each is read as nine two-digit squares. Putting them into
        // a set finds repeats: "00" used twice leaves the set with 8 members.
        static const QRegularExpression forma(QStringLiteral("^\\d{18}$"));
        for (int id = 900; id <= 916; ++id) {
            const QString* s = testo(id);
            if (!s)
                continue;
            if (!forma.match(*s).hasMatch()) {
                errore(id, QStringLiteral("an ordering set is 18 digits"));
                continue;
            }
            std::set<int> caselle;
            for (int k = 0; k < 9; ++k)
                caselle.insert(s->mid(2 * k, 2).toInt());
            if (caselle.size() != 9)
                errore(id, QStringLiteral("the nine squares of an ordering set are all different"));
        }
    }

    void controllaImprevisti()
    {
        // Events k = 0..30 use three ids each, from 1000 to 1092: the headline at base and two
        // newspaper columns. A column that is present must hold more than whitespace.
        for (int k = 0; k <= 30; ++k) {
            const int base = 1000 + 3 * k;
            if (const QString* titolo = testo(base); titolo && *titolo != titoloImprevisto(k))
                errore(base, QStringLiteral("the headline of event %1 is %2").arg(k).arg(citato(titoloImprevisto(k))));
            for (int c = 1; c <= 2; ++c)
                if (const QString* s = testo(base + c); s && s->trimmed().isEmpty())
                    errore(base + c, QStringLiteral("a newspaper column has text"));
        }
    }

    // References, not copies: the table and squares must outlive the Controllo.
    // controllaTabellaStringhe keeps both alive for the single esegui call.
    const TabellaStringhe& t_;
    const std::vector<Citta>& citta_;
    QStringList errori_;
};

} // namespace

TabellaStringhe leggiTabella(const QString& percorso, QStringList* errori)
{
    // An unreadable file yields an empty table plus one error. Each check then skips its absent
    // ids, and controllaId reports them all as missing.
    TabellaStringhe tabella;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        if (errori)
            *errori << QStringLiteral("%1: cannot be read").arg(percorso);
        return tabella;
    }
    // Lines are split on '\n' only, and reported line numbers are 1-based.
    const QStringList righe = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < righe.size(); ++n) {
        const QString& riga = righe[n];
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype tab = riga.indexOf(QLatin1Char('\t'));
        bool ok = false;
        // The id is the text before the first tab. It must be non-empty and parse as an integer.
        // The text is everything after that tab and may itself hold tabs.
        const int id = tab > 0 ? riga.left(tab).toInt(&ok) : 0;
        if (!ok) {
            if (errori)
                *errori << QStringLiteral("%1:%2: not \"id<TAB>text\"").arg(percorso).arg(n + 1);
            continue;
        }
        // When an id repeats, emplace keeps the first text, and each later line is reported.
        if (!tabella.emplace(id, riga.mid(tab + 1)).second && errori)
            *errori << QStringLiteral("%1:%2: id %3 appears twice").arg(percorso).arg(n + 1).arg(id);
    }
    return tabella;
}

std::vector<Citta> leggiCitta(const QString& percorso, QStringList* errori)
{
    // Slots are indexed by square number. viste marks the filled slots so a repeated index is
    // rejected rather than overwriting the first.
    std::vector<Citta> citta(100);
    std::vector<bool> viste(100, false);
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        if (errori)
            *errori << QStringLiteral("%1: cannot be read").arg(percorso);
        return {};
    }
    const QStringList righe = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < righe.size(); ++n) {
        const QString& riga = righe[n];
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
            continue;
        // Exactly five tab-separated fields are required. Only field 0 (index), 1 (name) and 4
        // (country) are kept; the two middle fields are read past.
        const QStringList campi = riga.split(QLatin1Char('\t'));
        bool ok = false;
        const int i = campi.value(0).toInt(&ok);
        if (campi.size() != 5 || !ok || i < 0 || i > 99 || viste[i]) {
            if (errori)
                *errori << QStringLiteral("%1:%2: not a new square line").arg(percorso).arg(n + 1);
            continue;
        }
        viste[i] = true;
        citta[i] = {campi[1], campi[4]};
    }
    // Any missing square empties the whole result. The checks then see size 0 and skip every
    // city-dependent rule, rather than comparing against blank names.
    for (int i = 0; i < 100; ++i)
        if (!viste[i]) {
            if (errori)
                *errori << QStringLiteral("%1: square %2 is missing").arg(percorso).arg(i);
            return {};
        }
    return citta;
}

QStringList controllaTabellaStringhe(const TabellaStringhe& tabella, const std::vector<Citta>& citta)
{
    return Controllo(tabella, citta).esegui();
}

const std::vector<VoceImmagine>& catalogoBitmap()
{
    // Built once on first call. Ranges and sizes give 72 entries, each with the exact pixel size
    // required for that id.
    static const std::vector<VoceImmagine> voci = [] {
        std::vector<VoceImmagine> v;
        auto aggiungi = [&v](int da, int a, int w, int h) {
            for (int id = da; id <= a; ++id)
                v.push_back({id, QSize(w, h)});
        };
        aggiungi(101, 102, 174, 63);
        aggiungi(103, 103, 229, 600);
        aggiungi(104, 104, 13, 13);
        aggiungi(124, 135, 56, 56);
        aggiungi(140, 141, 160, 143);
        aggiungi(201, 201, 153, 84);
        aggiungi(202, 202, 174, 88);
        aggiungi(203, 203, 146, 78);
        aggiungi(204, 204, 138, 73);
        aggiungi(205, 205, 131, 67);
        aggiungi(206, 213, 100, 100);
        aggiungi(340, 341, 242, 246);
        aggiungi(344, 345, 381, 286);
        aggiungi(346, 373, 150, 150);
        aggiungi(399, 399, 50, 50);
        // Ids 500-507 are squares whose sides are taken in order from lati, so 501 is 92 x 92.
        const int lati[] = {100, 92, 95, 88, 78, 84, 74, 64};
        for (int k = 0; k < 8; ++k)
            aggiungi(500 + k, 500 + k, lati[k], lati[k]);
        return v;
    }();
    return voci;
}

const std::vector<VoceImmagine>& catalogoFoto()
{
    static const std::vector<VoceImmagine> voci = [] {
        std::vector<VoceImmagine> v;
        // All 101 photos, ids 400 to 500 inclusive, are 480 x 360 except 467 and 472, which differ
        // by a single pixel in width and a few rows in height.
        for (int id = 400; id <= 500; ++id) {
            QSize s(480, 360);
            if (id == 467)
                s = QSize(479, 360);
            else if (id == 472)
                s = QSize(480, 356);
            v.push_back({id, s});
        }
        return v;
    }();
    return voci;
}

QStringList controllaImmagini(const std::vector<VoceImmagine>& catalogo,
                              const std::function<QSize(int)>& dimensione, const QString& genere)
{
    QStringList errori;
    std::vector<int> mancanti;
    for (const VoceImmagine& voce : catalogo) {
        // dimensione decides how an id is found. An invalid or zero-area size counts as missing
        // and is gathered into one joined message placed first in the list. Any other mismatch
        // gets its own message in catalogue order, e.g. "bitmap 104 is 12 x 13 pixels; it must be
        // 13 x 13".
        const QSize s = dimensione(voce.id);
        if (!s.isValid() || s.isEmpty())
            mancanti.push_back(voce.id);
        else if (s != voce.dimensione)
            errori << QStringLiteral("%1 %2 is %3 x %4 pixels; it must be %5 x %6")
                          .arg(genere)
                          .arg(voce.id)
                          .arg(s.width())
                          .arg(s.height())
                          .arg(voce.dimensione.width())
                          .arg(voce.dimensione.height());
    }
    if (!mancanti.empty())
        errori.prepend(QStringLiteral("missing %1s: %2").arg(genere, intervalli(mancanti)));
    return errori;
}

} // namespace ControlloRisorse
