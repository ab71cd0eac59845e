// The game's data against the rules their readers rely on: the string
// table as built, the catalogue bitmaps and photos; and the checker itself
// rejecting each kind of fault.
#include "state/ControlloRisorse.h"
#include "ui/Resources.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

#include <algorithm>

using namespace ControlloRisorse;

namespace {

const QString TabellaVera = QStringLiteral(QUABEL_SOURCE_DIR "/resources/strings.tsv");
const QString CittaVere = QStringLiteral(QUABEL_SOURCE_DIR "/resources/cities.tsv");

// A table that keeps every rule: the checker's fixture.
TabellaStringhe tabellaCorretta()
{
    // Ids 0-399 are four blocks of 100 statements, each ending in *1 (true) or *2 (false).
    TabellaStringhe t;
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 100; ++i) {
            // Blocks 0 and 2 are all true, block 1 has only id 103 true and block 3 has ids
            // 300-314 true; the faults show each block's count of true statements is checked, e.g.
            // turning 350 true reports "statements 300-399".
            const bool vera = b == 0 || b == 2 || (b == 1 && i == 3) || (b == 3 && i < 15);
            // Ids 299 and 399 must carry the Europe day statement; in blocks 0 and 1 the last id
            // stays an ordinary city statement.
            t[100 * b + i] = (b >= 2 && i == 99)
                ? QStringLiteral("Il 9 maggio è la festa dell'Unione Europea*%1").arg(vera ? 1 : 2)
                : QStringLiteral("Città%1 si trova qui*%2").arg(i).arg(vera ? 1 : 2);
        }
    // Captions 400-499 must start with the city of the same index followed by a colon: 403 must
    // begin "Città3:".
    for (int i = 0; i < 100; ++i)
        t[400 + i] = QStringLiteral("Città%1: panorama").arg(i);
    // Fragments 500-507 keep their leading and trailing blanks exactly; 508 must not exist while
    // 510 must.
    const QStringList frammenti = {
        "Vuoi uscire dal gioco?", " è già occupata. Cosa vuoi fare?", "Se sbagli restituisci ",
        " euro e torni a ", "Vinci ", " euro", "passa alla cassa", " e torni ad "};
    for (int k = 0; k < 8; ++k)
        t[500 + k] = frammenti[k];
    t[510] = QStringLiteral("Se non ci riesci restituisci ");
    // 42 quiz sets of five ids from 600 to 809: a question, then items of at most two digits,
    // exactly one of them marked with an x (two x's or none are both reported per set).
    for (int q = 0; q < 42; ++q) {
        const int base = 600 + 5 * q;
        t[base] = QStringLiteral("Clicca le tre città di un paese:");
        t[base + 1] = QStringLiteral("13");
        t[base + 2] = QStringLiteral("04");
        t[base + 3] = QStringLiteral("0");
        t[base + 4] = QStringLiteral("82x");
    }
    // Unlike the other questions, 610 must not end with a colon and 620 must end with a colon and
    // a blank.
    t[610] = QStringLiteral("Clicca le tre città bagnate dal Danubio");
    t[620] = QStringLiteral("Clicca le tre città della Germania: ");
    // Ids 830-864 take exactly two digits after the star, and the country named is checked against
    // the city list, where every city lies in Italia.
    for (int q = 0; q < 35; ++q)
        t[830 + q] = QStringLiteral("dell'Italia*03");
    // Ids 900-916 hold 18 digits each; a dropped digit or a repeated two-digit pair is rejected.
    for (int n = 0; n < 17; ++n)
        t[900 + n] = QStringLiteral("374550416258099692");
    t[998] = QStringLiteral("x");
    // Exactly 29 stars: 28 is reported.
    t[999] = QStringLiteral("IMPREVISTI") + QString(29, u'*');
    const QStringList titoli = {
        "CENTO DI QUESTI GIORNI!", "CENTO DI QUESTI GIORNI!", "UN NOBILE GESTO SPORTIVO",
        "UN NOBILE GESTO SPORTIVO", "CAOS NEI CIRCUITI INFORMATICI", "UNA GRADITA SCADENZA ANNUALE",
        "TASSA \"UNA TANTUM\" SUI CONTI CORRENTI", "INVIO DELL'ESTRATTO CONTO MENSILE",
        "GIORNATA DELLA SOLIDARIETA' IN EUROPA", "GIORNATA DELLA SOLIDARIETA' IN EUROPA",
        "GIORNATA FORTUNATA: RADDOPPIA IL DADO!", "GIORNATA FORTUNATA: RADDOPPIA IL DADO!",
        "GIORNATA FORTUNATA: RADDOPPIA IL DADO!", "GIORNATA FORTUNATA: RADDOPPIA IL DADO!",
        "PROMOZIONE TICKET AEREI", "PROMOZIONE TICKET AEREI", "PROMOZIONE TICKET AEREI",
        "PROMOZIONE TICKET AEREI", "PROMOZIONE TICKET AEREI", "PROMOZIONE TICKET AEREI",
        "UNA GIORNATA NERA", "UNA SBADATAGGINE PAGATA CARA", "FESTA DEL TURISMO IN FRANCIA",
        "FESTA DEL TURISMO IN SPAGNA", "FESTA DEL TURISMO NEL REGNO UNITO",
        "FESTA DEL TURISMO IN GERMANIA", "FESTA DEL TURISMO IN UCRAINA",
        "FESTA DEL TURISMO IN POLONIA", "FESTA DEL TURISMO IN ITALIA", "FESTA EUROPEA DELLA STAMPA",
        "ASSICURAZIONE SANITARIA OBBLIGATORIA "};
    // 31 events, ids 1000-1092, each a headline matched word for word (1090 keeps its trailing
    // blank) and two non-blank column texts; 1093 must not exist.
    for (int k = 0; k <= 30; ++k) {
        t[1000 + 3 * k] = titoli[k];
        t[1001 + 3 * k] = QStringLiteral("Oggi ");
        t[1002 + 3 * k] = QStringLiteral(" vince.");
    }
    return t;
}

// 100 cities named Città0 to Città99, all in Italia; a statement must name the city of its id
// modulo 100, so id 112 must name Città12.
std::vector<Citta> cittaFinte()
{
    std::vector<Citta> c;
    for (int i = 0; i < 100; ++i)
        c.push_back({QStringLiteral("Città%1").arg(i), QStringLiteral("Italia")});
    return c;
}

// Empty on success; otherwise each error on its own indented line, for the failure message.
QString elenco(const QStringList& errori)
{
    return errori.isEmpty() ? QString() : QStringLiteral("\n  ") + errori.join(QStringLiteral("\n  "));
}

} // namespace

class TestResourceChecker : public QObject {
    Q_OBJECT

private slots:
    // Both readers add to the same list as the checker's own findings, so an unreadable file fails
    // the test with its reason instead of passing on an empty table.
    void stringTableKeepsEveryRule()
    {
        QStringList errori;
        const TabellaStringhe tabella = leggiTabella(TabellaVera, &errori);
        const std::vector<Citta> citta = leggiCitta(CittaVere, &errori);
        errori << controllaTabellaStringhe(tabella, citta);
        // The program reads the same texts as the file holds.
        for (const auto& [id, testo] : tabella)
            if (ui::loadResString(id) != testo)
                errori << QStringLiteral("string %1 differs in the built resources").arg(id);
        QVERIFY2(errori.isEmpty(), qPrintable(elenco(errori)));
    }

    // The catalogue must hold exactly 72 entries, and each bitmap loaded from the built resources
    // must have its catalogued size.
    void catalogueBitmapsHaveTheirSizes()
    {
        QCOMPARE(catalogoBitmap().size(), std::size_t(72));
        const QStringList errori = controllaImmagini(
            catalogoBitmap(), [](int id) { return ui::loadResBitmap(id).size(); },
            QStringLiteral("bitmap"));
        QVERIFY2(errori.isEmpty(), qPrintable(elenco(errori)));
    }

    void photosHaveTheirSizes()
    {
        QCOMPARE(catalogoFoto().size(), std::size_t(101));
        const QStringList errori = controllaImmagini(
            catalogoFoto(),
            [](int id) {
                // An absent resource yields an empty QSize, which the checker reports among the
                // missing pictures, as pictureFaultsAreReported shows for id 125.
                const auto bytes = ui::loadResData(id, QStringLiteral("CUSTOM"));
                if (!bytes)
                    return QSize();
                // QBuffer takes a non-const QByteArray pointer, so the loaded bytes are copied
                // into a local array first; QImageReader::size reads only the image header and
                // gives an invalid size for data it cannot decode.
                QByteArray copia = *bytes;
                QBuffer buffer(&copia);
                return QImageReader(&buffer).size();
            },
            QStringLiteral("photo"));
        QVERIFY2(errori.isEmpty(), qPrintable(elenco(errori)));
    }

    // The hand-built table and the 100 fake cities must pass the checker with no message at all,
    // or every fault case below would pass for the wrong reason.
    void validTableRaisesNoError()
    {
        const QStringList errori = controllaTabellaStringhe(tabellaCorretta(), cittaFinte());
        QVERIFY2(errori.isEmpty(), qPrintable(elenco(errori)));
    }

    // One line of a valid table spoilt at a time; each must be reported.
    void faultsAreReported_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("testo"); // null: remove the id
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("statement without *") << 5 << "Città5 si trova qui1" << "string 5 ";
        QTest::newRow("statement *3") << 205 << "Città5 si trova qui*3" << "string 205 ";
        QTest::newRow("statement with two *") << 7 << "Città7*è qui*1" << "string 7 ";
        QTest::newRow("statement ending in a full stop") << 8 << "Città8 si trova qui.*1" << "string 8 ";
        QTest::newRow("false statement in a true block") << 42 << "Città42 si trova qui*2" << "statements 0-99";
        QTest::newRow("one true statement too many") << 350 << "Città50 si trova qui*1" << "statements 300-399";
        QTest::newRow("statement about another city") << 112 << "Città13 si trova qui*2" << "string 112 ";
        QTest::newRow("day of Europe missing") << 299 << "Città99 si trova qui*1" << "string 299 ";
        QTest::newRow("caption without colon") << 403 << "Città3 il Colosseo" << "string 403 ";
        QTest::newRow("caption of another city") << 403 << "Città4: il Colosseo" << "string 403 ";
        QTest::newRow("fragment lost its blank") << 503 << " euro e torni a" << "string 503 ";
        QTest::newRow("quiz set with two x") << 603 << "15x" << "quiz set 0 ";
        QTest::newRow("quiz set with no x") << 609 << "82" << "quiz set 1 ";
        QTest::newRow("quiz item of three digits") << 611 << "100" << "string 611 ";
        QTest::newRow("quiz question without colon") << 605 << "Clicca le tre città di un paese" << "string 605 ";
        QTest::newRow("quiz question 610 with colon") << 610 << "Clicca le tre città bagnate dal Danubio:" << "string 610 ";
        QTest::newRow("quiz question 620 without blank") << 620 << "Clicca le tre città della Germania:" << "string 620 ";
        QTest::newRow("capital with one digit") << 831 << "della Spagna*7" << "string 831 ";
        QTest::newRow("capital with three digits") << 831 << "della Spagna*017" << "string 831 ";
        QTest::newRow("capital in the wrong country") << 832 << "della Francia*03" << "string 832 ";
        QTest::newRow("ordering set with a repeated square") << 901 << "374550416258099637" << "string 901 ";
        QTest::newRow("ordering set of 17 digits") << 902 << "37455041625809969" << "string 902 ";
        QTest::newRow("separator 999 one star short") << 999 << QString("IMPREVISTI" + QString(28, u'*')) << "string 999 ";
        QTest::newRow("headline changed") << 1087 << "FESTA DELLA STAMPA" << "string 1087 ";
        QTest::newRow("headline lost its trailing blank") << 1090 << "ASSICURAZIONE SANITARIA OBBLIGATORIA" << "string 1090 ";
        QTest::newRow("empty newspaper column") << 1001 << " " << "string 1001 ";
        QTest::newRow("missing id") << 250 << QString() << "missing string ids: 250";
        QTest::newRow("extra id") << 508 << "nuovo" << "must not exist: 508";
        QTest::newRow("extra id past the events") << 1093 << "x" << "must not exist: 1093";
    }
    void faultsAreReported()
    {
        QFETCH(int, id);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        TabellaStringhe t = tabellaCorretta();
        // A null string removes the id, while " " (row 173) is a real text that replaces it, so
        // isNull and not isEmpty makes the choice.
        if (testo.isNull())
            t.erase(id);
        else
            t[id] = testo;
        const QStringList errori = controllaTabellaStringhe(t, cittaFinte());
        QVERIFY2(!errori.isEmpty(), "no error reported");
        // Matching a substring lets the message carry more detail; the trailing blank in "string 5
        // " keeps it from matching "string 50" or "string 500".
        QVERIFY2(std::any_of(errori.begin(), errori.end(),
                             [&](const QString& e) { return e.contains(messaggio); }),
                 qPrintable(elenco(errori)));
    }

    void pictureFaultsAreReported()
    {
        const std::vector<VoceImmagine> catalogo{{104, QSize(13, 13)}, {124, QSize(56, 56)},
                                                 {125, QSize(56, 56)}};
        // 104 has the wrong height, 124 matches and 125 is missing, so one case of each outcome is
        // tried.
        const QStringList errori = controllaImmagini(
            catalogo,
            [](int id) { return id == 104 ? QSize(13, 14) : id == 124 ? QSize(56, 56) : QSize(); },
            QStringLiteral("bitmap"));
        // The exact list shows the missing ids come first as one message, a matching size adds
        // nothing, and a wrong size names both the found and the required size.
        QCOMPARE(errori, QStringList({QStringLiteral("missing bitmaps: 125"),
                                      QStringLiteral("bitmap 104 is 13 x 14 pixels; it must be 13 x 13")}));
    }
};

QTEST_MAIN(TestResourceChecker)
#include "test_resource_checker.moc"
