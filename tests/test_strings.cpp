// Data checks of the string table: ids, the form of each block, and the
// geography behind the quiz, capital and ordering data (against cities.tsv).
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// One row of cities.tsv: the city on a board square, its latitude and longitude in degrees, and
// its country.
struct City {
    QString name;
    double lat = 0;
    double lon = 0;
    QString country;
};

// Squares whose buttons never show on the map tests' map.
const QSet<int> kHiddenOnMap = {0, 20, 36, 54, 77, 78, 79, 80};

// Joins ids with blanks for failure messages.
QString ids(const QList<int> &list)
{
    QStringList out;
    for (int id : list)
        out << QString::number(id);
    return out.join(u' ');
}

} // namespace

class TestStrings : public QObject
{
    Q_OBJECT

private:
    // Filled once by initTestCase and read by every test. When an id is duplicated, the last line
    // read wins.
    QMap<int, QString> text;     // id -> text
    QList<int> duplicated;       // ids seen more than once
    QStringList badLines;        // lines that are not "id<TAB>text"
    // Set to false when strings.tsv holds bytes that are not valid UTF-8. The lines are still
    // parsed from the decoded text.
    bool utf8Ok = true;
    QMap<int, City> cities;      // square -> city

    // Gives the name of the city on a square, or an empty text for a square missing from
    // cities.tsv.
    QString cityName(int square) const { return cities.value(square).name; }

    // Items of four-card set q: the strings 601 + 5q .. 604 + 5q.
    QStringList quizItems(int q) const
    {
        // Items sit right after their question, at ids 601 + 5q to 604 + 5q.
        QStringList items;
        for (int i = 1; i <= 4; ++i)
            items << text.value(600 + 5 * q + i);
        return items;
    }

private slots:
    // Reads both data files once, before any test runs. A missing file fails the setup.
    void initTestCase()
    {
        QFile f(QStringLiteral(QUABEL_SOURCE_DIR "/resources/strings.tsv"));
        QVERIFY2(f.open(QIODevice::ReadOnly), "resources/strings.tsv is missing");
        // Reads raw bytes so the decoder can flag invalid UTF-8 instead of it passing unnoticed.
        const QByteArray raw = f.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString all = utf8(raw);
        utf8Ok = !utf8.hasError();
        // Splits on LF only. A CR left over from CRLF line endings stays in the body and marks the
        // line as malformed.
        QStringList lines = all.split(u'\n');
        // A final newline leaves one empty piece, which is dropped so it is not reported as a bad
        // line.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (const QString &line : std::as_const(lines)) {
            const qsizetype tab = line.indexOf(u'\t');
            bool okId = false;
            // The id must be a number before a tab at position 1 or later. With no tab, or a tab
            // first, okId stays false and the line is bad.
            const int id = tab > 0 ? line.left(tab).toInt(&okId) : -1;
            const QString body = line.mid(tab + 1);
            if (!okId || body.contains(u'\t') || body.contains(u'\r')) {
                // Only the first 40 characters of a bad line are kept for the message.
                badLines << line.left(40);
                continue;
            }
            // A repeated id is recorded, and insert then overwrites the earlier text.
            if (text.contains(id))
                duplicated << id;
            text.insert(id, body);
        }

        QFile c(QStringLiteral(QUABEL_SOURCE_DIR "/resources/cities.tsv"));
        // Text mode turns CRLF into LF, so chopping one character removes the line end.
        QVERIFY2(c.open(QIODevice::ReadOnly | QIODevice::Text), "resources/cities.tsv is missing");
        while (!c.atEnd()) {
            const QString line = QString::fromUtf8(c.readLine()).chopped(1);
            if (line.startsWith(u'#') || line.isEmpty())
                continue;
            const QStringList p = line.split(u'\t');
            // Each city row has five tab-separated fields: square, name, latitude, longitude and
            // country.
            QCOMPARE(p.size(), 5);
            cities.insert(p[0].toInt(), City{p[1], p[2].toDouble(), p[3].toDouble(), p[4]});
        }
        QCOMPARE(cities.size(), 100);
    }

    void tableHoldsExactlyTheKnownIds()
    {
        QVERIFY2(utf8Ok, "strings.tsv is not valid UTF-8");
        QVERIFY2(badLines.isEmpty(), qPrintable("malformed lines (tab or CR in text, bad id): "
                                                + badLines.join(u" | ")));
        QVERIFY2(duplicated.isEmpty(), qPrintable("duplicated ids: " + ids(duplicated)));

        // The ranges hold 508 + 1 + 210 + 35 + 17 + 95 = 866 ids; every id in the gaps between
        // them must be absent.
        QSet<int> expected;
        auto range = [&](int a, int b) { for (int i = a; i <= b; ++i) expected.insert(i); };
        range(0, 507);
        range(510, 510);
        range(600, 809);
        range(830, 864);
        range(900, 916);
        range(998, 1092);
        QCOMPARE(expected.size(), 866);

        QList<int> missing, extra;
        for (int id : std::as_const(expected))
            if (!text.contains(id))
                missing << id;
        for (auto it = text.cbegin(); it != text.cend(); ++it)
            if (!expected.contains(it.key()))
                extra << it.key();
        // The missing ids are sorted because QSet has no order; the extra ids already come in key
        // order from the QMap.
        std::sort(missing.begin(), missing.end());
        QVERIFY2(missing.isEmpty(), qPrintable("missing ids: " + ids(missing)));
        QVERIFY2(extra.isEmpty(), qPrintable("ids that must not exist: " + ids(extra)));

        QList<int> empty;
        // Texts made only of blanks count as empty.
        for (auto it = text.cbegin(); it != text.cend(); ++it)
            if (it.value().trimmed().isEmpty())
                empty << it.key();
        QVERIFY2(empty.isEmpty(), qPrintable("empty texts: " + ids(empty)));
    }

    void textsGivenWordForWord_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("expected");
        // Samples of each form: 999 has 29 asterisks after its word, 604 marks the odd item with
        // "x", 830 to 836 are a phrase, "*" and a square, and 900 is a string of digits.
        const QList<std::pair<int, QString>> rows = {
            {500, u"Vuoi uscire dal gioco?"_s},
            {501, u" è già occupata. Cosa vuoi fare?"_s},
            {502, u"Se sbagli restituisci "_s},
            {503, u" euro e torni a "_s},
            {504, u"Vinci "_s},
            {505, u" euro"_s},
            {506, u"passa alla cassa"_s},
            {507, u" e torni ad "_s},
            {510, u"Se non ci riesci restituisci "_s},
            {998, u"x"_s},
            {999, u"IMPREVISTI"_s + QString(29, u'*')},
            {600, u"Clicca le tre città che si affacciano sul mare Mediterraneo:"_s},
            {601, u"13"_s},
            {602, u"14"_s},
            {603, u"15"_s},
            {604, u"82x"_s},
            {830, u"dell'Italia*03"_s},
            {831, u"della Spagna*17"_s},
            {836, u"del Belgio*99"_s},
            {900, u"374550416258099692"_s},
        };
        for (const auto &[id, t] : rows)
            QTest::addRow("%d", id) << id << t;
    }

    void textsGivenWordForWord()
    {
        QFETCH(int, id);
        QFETCH(QString, expected);
        QCOMPARE(text.value(id), expected);
    }

    // The penalty line of the ordering panel is split after character 29.
    void orderingPenaltyOpenerIs29Characters() { QCOMPARE(text.value(510).size(), 29); }

    void statements_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("trueCount");
        QTest::addColumn<int>("falseCount");
        QTest::newRow("block 0, country, true") << 0 << 100 << 0;
        QTest::newRow("block 1, country, mostly false") << 1 << 1 << 99;
        QTest::newRow("block 2, geography, true") << 2 << 100 << 0;
        QTest::newRow("block 3, geography, mostly false") << 3 << 15 << 85;
    }

    void statements()
    {
        QFETCH(int, block);
        QFETCH(int, trueCount);
        QFETCH(int, falseCount);
        // A statement is text without asterisks, then one "*", then 1 or 2. A final 1 counts as
        // true; anything else counts as false.
        static const QRegularExpression form(u"^[^*]+\\*[12]$"_s);
        QStringList bad;
        int trues = 0, falses = 0;
        for (int i = 0; i < 100; ++i) {
            // Statement i of each block concerns the city on square i.
            const int id = 100 * block + i;
            const QString s = text.value(id);
            if (!form.match(s).hasMatch()) {
                bad << u"%1 bad form: %2"_s.arg(id).arg(s);
                continue;
            }
            // chopped(2) drops the "*1" or "*2", leaving the sentence, which must not end with a
            // full stop or have blanks at either end.
            const QString body = s.chopped(2);
            if (body.endsWith(u'.') || body != body.trimmed())
                bad << u"%1 ends with a full stop or a blank: %2"_s.arg(id).arg(s);
            (s.endsWith(u'1') ? trues : falses) += 1;
            // 299 and 399 need not name a city, but they still count towards the true and false
            // totals.
            if (id == 299 || id == 399)
                continue;
            if (!body.contains(cityName(i)))
                bad << u"%1 does not name %2: %3"_s.arg(id).arg(cityName(i), s);
        }
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
        QCOMPARE(trues, trueCount);
        QCOMPARE(falses, falseCount);
    }

    void euDayStatementsSpeakOfTheUnion_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("299") << 299;
        QTest::newRow("399") << 399;
    }

    void euDayStatementsSpeakOfTheUnion()
    {
        QFETCH(int, id);
        QVERIFY2(text.value(id).contains(u"Unione Europea"_s), qPrintable(text.value(id)));
    }

    void captionsStartWithTheCityName()
    {
        QStringList bad;
        for (int i = 0; i < 100; ++i) {
            // Caption 400 + i must start with the name of the city on square i and ": ", go on
            // after that, and not end with a blank.
            const QString s = text.value(400 + i);
            const QString prefix = cityName(i) + u": "_s;
            if (!s.startsWith(prefix) || s.size() <= prefix.size() || s.endsWith(u' '))
                bad << u"%1: %2"_s.arg(400 + i).arg(s);
        }
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
    }

    void quizSet_data()
    {
        QTest::addColumn<int>("q");
        // The 42 sets run from question id 600 to 805, and their items run to 809, the end of the
        // 600 range.
        for (int q = 0; q < 42; ++q)
            QTest::addRow("set %d (id %d)", q, 600 + 5 * q) << q;
    }

    void quizSet()
    {
        QFETCH(int, q);
        const int qid = 600 + 5 * q;
        const QString question = text.value(qid);
        QVERIFY2(question.startsWith(u"Clicca le tre città "_s), qPrintable(question));
        // 610 and 620 are the only questions that do not end in a plain colon.
        if (qid == 610)
            QVERIFY2(!question.endsWith(u':'), qPrintable(question));
        else if (qid == 620)
            QVERIFY2(question.endsWith(u": "_s), qPrintable(question));
        else
            QVERIFY2(question.endsWith(u':'), qPrintable(question));

        // The reader keeps the two characters before the "x" as the square.
        static const QRegularExpression right(u"^\\d{1,2}$"_s);
        static const QRegularExpression odd(u"^\\d\\dx$"_s);
        int odds = 0;
        QSet<int> rightSquares;
        int oddSquare = -1;
        const QStringList items = quizItems(q);
        for (int i = 0; i < 4; ++i) {
            const QString &item = items[i];
            const QString where = u"id %1 item \"%2\""_s.arg(qid + 1 + i).arg(item);
            // For example, set 0 reads 13, 14, 15, 82x. There is exactly one odd item, two digits
            // then "x", and the right answers are one or two digits.
            if (odd.match(item).hasMatch()) {
                ++odds;
                oddSquare = item.left(2).toInt();
            } else {
                QVERIFY2(right.match(item).hasMatch(), qPrintable(where));
                rightSquares.insert(item.toInt());
            }
        }
        QVERIFY2(odds == 1, qPrintable(u"set %1 needs one odd item: %2"_s.arg(q).arg(items.join(u' '))));
        // The odd square must not also be a right square of the same set.
        QVERIFY2(!rightSquares.contains(oddSquare),
                 qPrintable(u"odd square %1 is also a right answer"_s.arg(oddSquare)));
    }

    void quizQuirksKept()
    {
        // Set 16 shows the same right square twice.
        const QStringList set16 = quizItems(16);
        // Set 16 holds "76" twice, and id 798, set 39's third item, is the single digit "0".
        QCOMPARE(set16.count(u"76"_s), 2);
        QCOMPARE(text.value(798), u"0"_s);

        QSet<QString> all;
        for (int q = 0; q < 42; ++q)
            for (const QString &item : quizItems(q))
                all.insert(item.endsWith(u'x') ? item.chopped(1) : item);
        // The items must include the squares written with a leading zero: 00, 08 and 09.
        for (const QString &zeroLed : {u"00"_s, u"08"_s, u"09"_s})
            QVERIFY2(all.contains(zeroLed), qPrintable(zeroLed));
    }

    void capitalQuestion_data()
    {
        QTest::addColumn<int>("id");
        for (int id = 830; id <= 864; ++id)
            QTest::addRow("%d", id) << id;
    }

    void capitalQuestion()
    {
        QFETCH(int, id);
        // Country phrase as it follows ", clicca la capitale ", and its capital.
        static const QMap<QString, QString> capitalOf = {
            {u"dell'Italia"_s, u"Roma"_s},          {u"della Spagna"_s, u"Madrid"_s},
            {u"della Francia"_s, u"Parigi"_s},      {u"del Portogallo"_s, u"Lisbona"_s},
            {u"del Regno Unito"_s, u"Londra"_s},    {u"dell'Irlanda"_s, u"Dublino"_s},
            {u"del Belgio"_s, u"Bruxelles"_s},      {u"dei Paesi Bassi"_s, u"Amsterdam"_s},
            {u"della Germania"_s, u"Berlino"_s},    {u"della Danimarca"_s, u"Copenaghen"_s},
            {u"della Norvegia"_s, u"Oslo"_s},       {u"della Svezia"_s, u"Stoccolma"_s},
            {u"della Finlandia"_s, u"Helsinki"_s},  {u"dell'Estonia"_s, u"Tallinn"_s},
            {u"della Lettonia"_s, u"Riga"_s},       {u"della Lituania"_s, u"Vilnius"_s},
            {u"della Polonia"_s, u"Varsavia"_s},    {u"della Bielorussia"_s, u"Minsk"_s},
            {u"dell'Ucraina"_s, u"Kiev"_s},         {u"della Moldavia"_s, u"Chisinau"_s},
            {u"della Romania"_s, u"Bucarest"_s},    {u"della Bulgaria"_s, u"Sofia"_s},
            {u"della Grecia"_s, u"Atene"_s},        {u"dell'Albania"_s, u"Tirana"_s},
            {u"della Macedonia del Nord"_s, u"Skopje"_s},
            {u"del Montenegro"_s, u"Podgorica"_s},  {u"della Serbia"_s, u"Belgrado"_s},
            {u"della Bosnia ed Erzegovina"_s, u"Sarajevo"_s},
            {u"della Croazia"_s, u"Zagabria"_s},    {u"della Slovenia"_s, u"Lubiana"_s},
            {u"dell'Austria"_s, u"Vienna"_s},       {u"dell'Ungheria"_s, u"Budapest"_s},
            {u"della Slovacchia"_s, u"Bratislava"_s},
            {u"della Repubblica Ceca"_s, u"Praga"_s},
            {u"della Svizzera"_s, u"Berna"_s},
            {u"di Malta"_s, u"La Valletta"_s},      {u"dell'Islanda"_s, u"Reykyavik"_s},
            {u"della Russia"_s, u"Mosca"_s},        {u"della Georgia"_s, u"Tbilisi"_s},
            {u"dell'Armenia"_s, u"Jerevan"_s},      {u"dell'Azerbaigian"_s, u"Baku"_s},
            {u"di Cipro"_s, u"Nicosìa"_s},
        };
        // A capital question is the country phrase, "*", then the two-digit square of its capital.
        static const QRegularExpression form(u"^([^*]+)\\*(\\d\\d)$"_s);
        const QString s = text.value(id);
        const auto m = form.match(s);
        QVERIFY2(m.hasMatch(), qPrintable(s));
        const QString phrase = m.captured(1);
        const int square = m.captured(2).toInt();
        QVERIFY2(capitalOf.contains(phrase), qPrintable(u"unknown country phrase: "_s + phrase));
        // The capital's square must hold that capital's name in cities.tsv and must not be one of
        // the squares hidden on the map.
        QCOMPARE(cityName(square), capitalOf.value(phrase));
        QVERIFY2(!kHiddenOnMap.contains(square),
                 qPrintable(u"square %1 cannot be clicked on the map"_s.arg(square)));
    }

    void capitalQuestionsAllDiffer()
    {
        QSet<QString> answers, phrases;
        for (int id = 830; id <= 864; ++id) {
            const QString s = text.value(id);
            // right(2) is the square and chopped(3) is the phrase without "*NN", so no two
            // questions may share a capital or a country.
            QVERIFY2(!answers.contains(s.right(2)), qPrintable(u"%1 repeats a capital"_s.arg(id)));
            QVERIFY2(!phrases.contains(s.chopped(3)), qPrintable(u"%1 repeats a country"_s.arg(id)));
            answers.insert(s.right(2));
            phrases.insert(s.chopped(3));
        }
    }

    void orderingSet_data()
    {
        QTest::addColumn<int>("id");
        for (int id = 900; id <= 916; ++id)
            QTest::addRow("%d", id) << id;
    }

    // Rows run north to south, each row west to east, and the columns stay
    // apart too: at least a degree between neighbours so the order is clear.
    void orderingSet()
    {
        QFETCH(int, id);
        constexpr double margin = 1.0;
        const QString s = text.value(id);
        // The eighteen digits are nine two-digit squares, read row by row into a 3-by-3 grid. For
        // example, 900 gives the rows 37 45 50, 41 62 58 and 09 96 92.
        QVERIFY2(s.size() == 18 && QRegularExpression(u"^\\d{18}$"_s).match(s).hasMatch(), qPrintable(s));
        QList<int> sq;
        for (int i = 0; i < 9; ++i)
            sq << s.mid(2 * i, 2).toInt();
        // The nine squares must all differ.
        QCOMPARE(QSet<int>(sq.begin(), sq.end()).size(), 9);

        auto at = [&](int r, int c) { return cities.value(sq[3 * r + c]); };
        auto name = [&](int r, int c) { return at(r, c).name; };
        // Every city in a row must be at least 1° of latitude north of every city in the next row.
        for (int r = 0; r < 2; ++r)
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    QVERIFY2(at(r, a).lat - at(r + 1, b).lat >= margin,
                             qPrintable(u"%1 not clearly north of %2"_s.arg(name(r, a), name(r + 1, b))));
        // Within a row, each city must be at least 1° of longitude east of the one before it.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                QVERIFY2(at(r, c + 1).lon - at(r, c).lon >= margin,
                         qPrintable(u"%1 not clearly east of %2"_s.arg(name(r, c + 1), name(r, c))));
        // Across the whole grid, every city in column c + 1 must be at least 1° east of every city
        // in column c, whatever their rows.
        for (int c = 0; c < 2; ++c)
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    QVERIFY2(at(b, c + 1).lon - at(a, c).lon >= margin,
                             qPrintable(u"column order: %1 not clearly east of %2"_s.arg(name(b, c + 1), name(a, c))));
    }

    void event_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("headline");
        // How each column piece meets the players' names: F = a name comes
        // before it (it opens with a blank or a comma), P = a name follows it
        // (it ends with a blank), - = no name.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QString cento = u"CENTO DI QUESTI GIORNI!"_s;
        const QString gesto = u"UN NOBILE GESTO SPORTIVO"_s;
        const QString solid = u"GIORNATA DELLA SOLIDARIETA' IN EUROPA"_s;
        const QString fort = u"GIORNATA FORTUNATA: RADDOPPIA IL DADO!"_s;
        const QString aerei = u"PROMOZIONE TICKET AEREI"_s;
        // Event k has its headline at 1000 + 3k and its two pieces at 1001 + 3k and 1002 + 3k. k
        // runs from 0 to 30, which ends at 1092, the last id of the table.
        struct Row { int k; QString headline, first, second; };
        // Headlines are compared exactly, so event 30's headline must keep its trailing blank.
        const QList<Row> rows = {
            {0, cento, u"P"_s, u"F"_s},
            {1, cento, u"P"_s, u"F"_s},
            {2, gesto, u"F"_s, u"P"_s},
            {3, gesto, u"F"_s, u"P"_s},
            {4, u"CAOS NEI CIRCUITI INFORMATICI"_s, u"-"_s, u"-"_s},
            {5, u"UNA GRADITA SCADENZA ANNUALE"_s, u"-"_s, u"-"_s},
            {6, u"TASSA \"UNA TANTUM\" SUI CONTI CORRENTI"_s, u"-"_s, u"-"_s},
            {7, u"INVIO DELL'ESTRATTO CONTO MENSILE"_s, u"-"_s, u"-"_s},
            {8, solid, u"-"_s, u"FP"_s},
            {9, solid, u"-"_s, u"FP"_s},
            {10, fort, u"F"_s, u"-"_s},
            {11, fort, u"F"_s, u"-"_s},
            {12, fort, u"F"_s, u"-"_s},
            {13, fort, u"F"_s, u"-"_s},
            {14, aerei, u"-"_s, u"F"_s},
            {15, aerei, u"-"_s, u"F"_s},
            {16, aerei, u"-"_s, u"F"_s},
            {17, aerei, u"-"_s, u"F"_s},
            {18, aerei, u"-"_s, u"F"_s},
            {19, aerei, u"-"_s, u"F"_s},
            {20, u"UNA GIORNATA NERA"_s, u"F"_s, u"-"_s},
            {21, u"UNA SBADATAGGINE PAGATA CARA"_s, u"F"_s, u"-"_s},
            {22, u"FESTA DEL TURISMO IN FRANCIA"_s, u"-"_s, u"F"_s},
            {23, u"FESTA DEL TURISMO IN SPAGNA"_s, u"-"_s, u"F"_s},
            {24, u"FESTA DEL TURISMO NEL REGNO UNITO"_s, u"-"_s, u"F"_s},
            {25, u"FESTA DEL TURISMO IN GERMANIA"_s, u"-"_s, u"F"_s},
            {26, u"FESTA DEL TURISMO IN UCRAINA"_s, u"-"_s, u"F"_s},
            {27, u"FESTA DEL TURISMO IN POLONIA"_s, u"-"_s, u"F"_s},
            {28, u"FESTA DEL TURISMO IN ITALIA"_s, u"-"_s, u"F"_s},
            {29, u"FESTA EUROPEA DELLA STAMPA"_s, u"-"_s, u"P"_s},
            {30, u"ASSICURAZIONE SANITARIA OBBLIGATORIA "_s, u"-"_s, u"-"_s},
        };
        for (const Row &r : rows)
            QTest::addRow("event %d (id %d)", r.k, 1000 + 3 * r.k) << r.k << r.headline << r.first << r.second;
    }

    void event()
    {
        QFETCH(int, k);
        QFETCH(QString, headline);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QCOMPARE(text.value(1000 + 3 * k), headline);

        // A piece follows a name when it opens with a blank or a comma, and precedes one when it
        // ends with a blank. "-" requires neither, "FP" requires both, and a piece may show more
        // joins than its code asks for.
        auto joins = [](const QString &piece, const QString &how) {
            const bool afterName = piece.startsWith(u' ') || piece.startsWith(u',');
            const bool beforeName = piece.endsWith(u' ');
            if (how.contains(u'F') && !afterName)
                return false;
            if (how.contains(u'P') && !beforeName)
                return false;
            return true;
        };
        const QString s1 = text.value(1001 + 3 * k);
        const QString s2 = text.value(1002 + 3 * k);
        // Pieces made only of blanks count as empty.
        QVERIFY2(!s1.trimmed().isEmpty() && !s2.trimmed().isEmpty(), "empty column");
        QVERIFY2(joins(s1, first), qPrintable(u"id %1: \"%2\""_s.arg(1001 + 3 * k).arg(s1)));
        QVERIFY2(joins(s2, second), qPrintable(u"id %1: \"%2\""_s.arg(1002 + 3 * k).arg(s2)));
    }
};

// Runs without a GUI, since only the data files are checked and no widgets.
QTEST_GUILESS_MAIN(TestStrings)
#include "test_strings.moc"
