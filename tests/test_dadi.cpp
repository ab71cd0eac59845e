// The dice: the choreography of a roll (frames, positions, sounds, pauses),
// the draw of the two values, and the dice window playing it over the board:
// the dice it leaves on the snapshot, the faces in the board's dice boxes,
// the total, and the hand-back to the board.
#include "board/Dadi.h"
#include "board/FormQuabel.h"
#include "board/LancioDadi.h"
#include "state/mod_Quabel.h"
#include "ui/Audio.h"
#include "ui/Program.h"
#include "ui/Resources.h"
#include "ui/Services.h"

#include "Supporto.h"

#include <QtTest>

#include <cmath>
#include <deque>

using LancioDadi::Passo;
using LancioDadi::PosaDado;
using LancioDadi::Sequenza;

Q_DECLARE_METATYPE(PosaDado)

namespace {

// A sequence in short: "♪118" for a sound, "9F" for nine frames each
// followed by the short pause, "0.5" for any other pause. A frame without
// its short pause shows as "F!".
QString riassunto(const Sequenza& s)
{
    QStringList parti;
    int fotogrammi = 0;
    auto chiudi = [&] {
        if (fotogrammi)
            parti << QStringLiteral("%1F").arg(fotogrammi);
        fotogrammi = 0;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Passo& p = s[i];
        if (p.tipo == Passo::Tipo::Fotogramma) {
            const bool seguePausa = i + 1 < s.size() && s[i + 1].tipo == Passo::Tipo::Pausa
                && s[i + 1].secondi == LancioDadi::PausaBreve;
            if (!seguePausa) {
                chiudi();
                parti << QStringLiteral("F!");
                continue;
            }
            ++fotogrammi;
            ++i;
            continue;
        }
        chiudi();
        if (p.tipo == Passo::Tipo::Suono)
            parti << QStringLiteral("♪") + p.suono;
        else
            parti << QString::number(p.secondi);
    }
    chiudi();
    return parti.join(u' ');
}

std::vector<const Passo*> fotogrammi(const Sequenza& s)
{
    std::vector<const Passo*> r;
    for (const Passo& p : s)
        if (p.tipo == Passo::Tipo::Fotogramma)
            r.push_back(&p);
    return r;
}

// Where each die was last drawn.
std::array<PosaDado, 2> posaFinale(const Sequenza& s)
{
    std::array<PosaDado, 2> r{};
    for (const Passo* p : fotogrammi(s))
        for (int i = 0; i < 2; ++i)
            if (p->dadi[i])
                r[i] = *p->dadi[i];
    return r;
}

// No pose: the die does not move in that frame.
const PosaDado Fermo{-1000, -1000, -1};

PosaDado posaO(const std::optional<PosaDado>& p)
{
    return p ? *p : Fermo;
}

// Plays nothing; records each sound and the dice window's canvas at that moment.
class SuoniEFoto : public ui::SoundBackend {
public:
    struct Suono {
        QString path;
        bool wait;
        QImage tela;
    };
    void play(const QString& path, bool wait) override
    {
        QImage tela;
        if (Dadi::loaded())
            tela = Dadi::get().canvas().copy();
        suoni.push_back({path, wait, tela});
    }
    std::vector<Suono> suoni;
};

QRgb rgb(const QImage& img, int x, int y)
{
    return img.pixel(x, y) & 0xFFFFFF;
}

// How far a 64 x 64 box is from face v scaled down; 0 is identical.
double distanzaDallaFaccia(const QImage& box, int v)
{
    const QImage faccia = ui::designPicture(QStringLiteral("Dadi/DadoBianco%1").arg(2 * v))
                              .copy(0, 11, 98, 98)
                              .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    double somma = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb a = box.pixel(x, y), b = faccia.pixel(x, y);
            somma += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    return somma / (64 * 64 * 3);
}

// The face 1 to 6 that the box shows best.
int facciaMostrata(const QImage& box)
{
    int migliore = 0;
    double minima = 1e9;
    for (int v = 1; v <= 6; ++v) {
        const double d = distanzaDallaFaccia(box, v);
        if (d < minima) {
            minima = d;
            migliore = v;
        }
    }
    return minima < 8 ? migliore : 0;
}

// A window between the board and the dice, which logs its activations.
class Sotto : public ui::FormOf<Sotto> {
public:
    Sotto() : FormOf(800, 600) {}
    void Form_Activate() override
    {
        if (onActivate)
            onActivate();
    }
    std::function<void()> onActivate;
};

} // namespace

class TestDadi : public QObject {
    Q_OBJECT

    SuoniEFoto* suoni_ = nullptr;

    // The board loaded with no player current, so its activation after the
    // dice does nothing; then the dice window over it, which plays the roll
    // and unloads inside its own show.
    void lancia(int a, int b)
    {
        mod_Quabel::Nome = {QString(), QStringLiteral("Anna"), QStringLiteral("Bruno")};
        mod_Quabel::Colore = {QString(), QStringLiteral("65280"), QStringLiteral("65535")};
        mod_Quabel::Ritratto = {0, 124, 130};
        FormQuabel::get();
        mod_Quabel::GiocatoreDiTurno = 0;
        supporto::Copione* c =
            supporto::usaCopione(std::deque<double>{supporto::estrazioneDado(a), supporto::estrazioneDado(b)});
        suoni_->suoni.clear();
        Dadi::get().show();
        QCOMPARE(c->rimasti(), std::size_t(0));
    }

private slots:
    void init()
    {
        suoni_ = supporto::finestreDaCapo<SuoniEFoto>();
        mod_Quabel::resetToStart();
    }

    void cleanup() { ui::resetForTests(); }

    // --- The choreography ---

    void rollingInAndBackFollowTheirPaths_data()
    {
        QTest::addColumn<int>("fotogramma");
        QTest::addColumn<PosaDado>("dado1");
        QTest::addColumn<PosaDado>("dado2");
        // Rolling in: rightwards from column -82, die 2 tumbling backwards.
        QTest::newRow("in, first") << 0 << PosaDado{-82, 0, 0} << PosaDado{-82, 130, 11};
        QTest::newRow("in, second") << 1 << PosaDado{16, 0, 1} << PosaDado{16, 140, 10};
        QTest::newRow("in, middle") << 4 << PosaDado{310, 0, 4} << PosaDado{310, 170, 7};
        QTest::newRow("in, last") << 8 << PosaDado{702, 0, 8} << PosaDado{702, 210, 3};
        // Rolling back: leftwards from 604, both dice sinking.
        QTest::newRow("back, first") << 9 << PosaDado{604, 5, 0} << PosaDado{604, 220, 11};
        QTest::newRow("back, middle") << 12 << PosaDado{310, 20, 3} << PosaDado{310, 250, 8};
        QTest::newRow("back, last") << 16 << PosaDado{-82, 40, 7} << PosaDado{-82, 290, 4};
    }
    void rollingInAndBackFollowTheirPaths()
    {
        QFETCH(int, fotogramma);
        QFETCH(PosaDado, dado1);
        QFETCH(PosaDado, dado2);
        const Sequenza s = LancioDadi::rotolamento();
        const auto f = fotogrammi(s);
        QCOMPARE(int(f.size()), 17);
        QCOMPARE(posaO(f[fotogramma]->dadi[0]), dado1);
        QCOMPARE(posaO(f[fotogramma]->dadi[1]), dado2);
    }

    void rollingStartsEachPhaseWithItsSound()
    {
        QCOMPARE(riassunto(LancioDadi::rotolamento()), QStringLiteral("♪118 9F ♪118 8F"));
    }

    // Where the dice come to rest, and the shape of the landing: a "230"
    // before step 9 only when a die turns back, one always after the pause.
    void landingComesToRestOnTheFaces_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<PosaDado>("dado1");
        QTest::addColumn<PosaDado>("dado2");
        QTest::addColumn<QString>("forma");
        QTest::newRow("1, 1") << 1 << 1 << PosaDado{114, 56, 2} << PosaDado{114, 310, 2} << "♪118 2F 0.5 ♪230";
        QTest::newRow("2, 3") << 2 << 3 << PosaDado{310, 72, 4} << PosaDado{506, 346, 6} << "♪118 6F 0.5 ♪230";
        QTest::newRow("3, 5") << 3 << 5 << PosaDado{506, 88, 6} << PosaDado{506, 376, 10}
                              << "♪118 8F ♪230 2F 0.5 ♪230";
        QTest::newRow("5, 1") << 5 << 1 << PosaDado{506, 114, 10} << PosaDado{114, 310, 2}
                              << "♪118 8F ♪230 2F 0.5 ♪230";
        QTest::newRow("6, 5") << 6 << 5 << PosaDado{310, 180, 12} << PosaDado{506, 380, 10}
                              << "♪118 8F ♪230 4F 0.5 ♪230";
        QTest::newRow("6, 6") << 6 << 6 << PosaDado{310, 180, 12} << PosaDado{310, 390, 12}
                              << "♪118 8F ♪230 4F 0.5 ♪230";
        // Die 1 shows its four at the turning column; die 2 turns alone.
        QTest::newRow("4, 5") << 4 << 5 << PosaDado{702, 104, 8} << PosaDado{506, 380, 10}
                              << "♪118 8F ♪230 2F 0.5 ♪230";
        // Two fours run right to the edge together and never turn.
        QTest::newRow("4, 4") << 4 << 4 << PosaDado{702, 104, 8} << PosaDado{702, 370, 8} << "♪118 8F 0.5 ♪230";
        QTest::newRow("1, 6") << 1 << 6 << PosaDado{114, 56, 2} << PosaDado{310, 378, 12}
                              << "♪118 8F ♪230 4F 0.5 ♪230";
    }
    void landingComesToRestOnTheFaces()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(PosaDado, dado1);
        QFETCH(PosaDado, dado2);
        QFETCH(QString, forma);
        const Sequenza s = LancioDadi::atterraggio(a, b);
        const auto finale = posaFinale(s);
        QCOMPARE(finale[0], dado1);
        QCOMPARE(finale[1], dado2);
        QCOMPARE(riassunto(s), forma);
        // A resting die shows its face, the even frame of its value.
        QCOMPARE(finale[0].fotogramma, 2 * a);
        QCOMPARE(finale[1].fotogramma, 2 * b);
    }

    // Single landing steps, including the frames where one die waits.
    void landingStepMovesTheRightDice_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("k");
        QTest::addColumn<PosaDado>("dado1");
        QTest::addColumn<PosaDado>("dado2");
        // Two high values: die 1 tumbles backwards and drops faster.
        QTest::newRow("6, 6 first") << 6 << 6 << 1 << PosaDado{16, 55, 11} << PosaDado{16, 300, 1};
        QTest::newRow("6, 6 at the edge") << 6 << 6 << 8 << PosaDado{702, 160, 4} << PosaDado{702, 370, 8};
        QTest::newRow("6, 6 turned") << 6 << 6 << 9 << PosaDado{604, 165, 9} << PosaDado{604, 375, 9};
        QTest::newRow("5, 6 die 2 alone") << 5 << 6 << 11 << Fermo << PosaDado{408, 385, 11};
        // One die already on its face: the other goes on alone, by 8.
        QTest::newRow("2, 3 die 2 alone") << 2 << 3 << 5 << Fermo << PosaDado{408, 338, 5};
        QTest::newRow("5, 1 die 1 alone") << 5 << 1 << 3 << PosaDado{212, 64, 3} << Fermo;
        QTest::newRow("1, 6 die 2 turned alone") << 1 << 6 << 9 << Fermo << PosaDado{604, 363, 9};
        QTest::newRow("3, 5 together") << 3 << 5 << 2 << PosaDado{114, 56, 2} << PosaDado{114, 310, 2};
    }
    void landingStepMovesTheRightDice()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, k);
        QFETCH(PosaDado, dado1);
        QFETCH(PosaDado, dado2);
        const auto s = LancioDadi::atterraggio(a, b);
        const auto f = fotogrammi(s);
        QCOMPARE(int(f.size()), 2 * std::max(a, b));
        QCOMPARE(posaO(f[k - 1]->dadi[0]), dado1);
        QCOMPARE(posaO(f[k - 1]->dadi[1]), dado2);
    }

    // --- The draw ---

    void dieReadsTheUniformNumber_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<int>("valore");
        QTest::newRow("0") << 0.0 << 1;
        QTest::newRow("just under a sixth") << 0.1666 << 1;
        QTest::newRow("just over a sixth") << 0.1667 << 2;
        QTest::newRow("one half") << 0.5 << 4;
        QTest::newRow("just under five sixths") << 0.8333 << 5;
        QTest::newRow("0.9999") << 0.9999 << 6;
        QTest::newRow("largest below 1") << std::nextafter(1.0, 0.0) << 6;
    }
    void dieReadsTheUniformNumber()
    {
        QFETCH(double, u);
        QFETCH(int, valore);
        supporto::usaCopione(std::deque<double>{u});
        QCOMPARE(LancioDadi::estraiDado(), valore);
    }

    // With the program's generator, each face comes up about 1/6 of the
    // time and the two dice do not follow each other.
    void diceAreUniformAndIndependent()
    {
        ui::setRandomSource(std::make_unique<supporto::Semeato<>>(20240611u));
        constexpr int N = 36000;
        std::array<std::array<int, 6>, 6> coppie{};
        std::array<std::array<int, 6>, 2> facce{};
        for (int n = 0; n < N; ++n) {
            const int a = LancioDadi::estraiDado();
            const int b = LancioDadi::estraiDado();
            QVERIFY(a >= 1 && a <= 6 && b >= 1 && b <= 6);
            ++coppie[a - 1][b - 1];
            ++facce[0][a - 1];
            ++facce[1][b - 1];
        }
        for (int d = 0; d < 2; ++d) {
            double chi2 = 0;
            for (int v = 0; v < 6; ++v)
                chi2 += std::pow(facce[d][v] - N / 6.0, 2) / (N / 6.0);
            // 5 degrees of freedom: 25 is far in the tail.
            QVERIFY2(chi2 < 25, qPrintable(QStringLiteral("die %1: chi-square %2").arg(d + 1).arg(chi2)));
        }
        double chi2 = 0;
        for (const auto& riga : coppie)
            for (int c : riga)
                chi2 += std::pow(c - N / 36.0, 2) / (N / 36.0);
        // 35 degrees of freedom: 80 is far in the tail.
        QVERIFY2(chi2 < 80, qPrintable(QStringLiteral("pairs: chi-square %1").arg(chi2)));
    }

    // --- The window ---

    void rollStoresTotalPaintsFacesAndHandsBack_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("suoni");
        const QStringList corto{"118", "118", "118", "230"};
        const QStringList svolta{"118", "118", "118", "230", "230"};
        QTest::newRow("1, 1") << 1 << 1 << corto;
        QTest::newRow("2, 3") << 2 << 3 << corto;
        QTest::newRow("6, 1") << 6 << 1 << svolta;
        QTest::newRow("4, 5") << 4 << 5 << svolta;
        QTest::newRow("6, 6") << 6 << 6 << svolta;
    }
    void rollStoresTotalPaintsFacesAndHandsBack()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, suoni);
        lancia(a, b);

        QCOMPARE(mod_Quabel::TotaleDadi, a + b);
        QStringList sentiti;
        for (const auto& s : suoni_->suoni) {
            QVERIFY2(!s.wait, "the dice sounds overlap the animation");
            sentiti << s.path;
        }
        QStringList attesi;
        for (const QString& n : suoni)
            attesi << mod_Quabel::percorsoSuono(n);
        QCOMPARE(sentiti, attesi);

        FormQuabel& t = FormQuabel::get();
        QCOMPARE(t.PicDado1.size(), QSize(64, 64));
        QCOMPARE(facciaMostrata(t.PicDado1.canvas()), a);
        QCOMPARE(facciaMostrata(t.PicDado2.canvas()), b);
        QVERIFY(t.PicDado1.isVisibleTo(&t));
        QVERIFY(t.PicDado2.isVisibleTo(&t));
        QVERIFY(t.PicDadoOmbra1.isVisibleTo(&t));
        QVERIFY(t.PicDadoOmbra2.isVisibleTo(&t));

        // Gone, with no flag set: the board's next activation runs the move.
        QVERIFY(!Dadi::loaded());
        QVERIFY(!mod_Quabel::SaltaAttivazione);
        QVERIFY(!mod_Quabel::RitornoDaCitta);
        QVERIFY(!mod_Quabel::GruzzoloCambiato);
    }

    // The window beneath becomes active as the dice window closes, and by
    // then the total and both faces are in place for the move.
    void closingHandsBackWithTheTotalInPlace()
    {
        FormQuabel& t = FormQuabel::get();
        Sotto::get().show();
        QStringList attivazioni;
        Sotto::get().onActivate = [&] {
            attivazioni << QStringLiteral("%1 %2 %3")
                               .arg(mod_Quabel::TotaleDadi)
                               .arg(facciaMostrata(t.PicDado1.canvas()))
                               .arg(facciaMostrata(t.PicDado2.canvas()));
        };
        lancia(2, 5);
        QCOMPARE(attivazioni, QStringList{QStringLiteral("7 2 5")});
    }

    // The dice are sprites over the snapshot of the board: at each sound the
    // window shows the board everywhere but under the dice, and each die is
    // its picture inside its outline and the board around it.
    void diceAreDrawnOverTheBoard_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("suono");
        QTest::addColumn<PosaDado>("dado1");
        QTest::addColumn<PosaDado>("dado2");
        QTest::newRow("rolled in") << 3 << 5 << 1 << PosaDado{702, 0, 8} << PosaDado{702, 210, 3};
        QTest::newRow("rolled back, half outside") << 3 << 5 << 2 << PosaDado{-82, 40, 7} << PosaDado{-82, 290, 4};
        QTest::newRow("before the turn") << 3 << 5 << 3 << PosaDado{506, 88, 6} << PosaDado{702, 366, 8};
        QTest::newRow("landed 3, 5") << 3 << 5 << 4 << PosaDado{506, 88, 6} << PosaDado{506, 376, 10};
        QTest::newRow("landed 1, 1") << 1 << 1 << 3 << PosaDado{114, 56, 2} << PosaDado{114, 310, 2};
    }
    void diceAreDrawnOverTheBoard()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, suono);
        QFETCH(PosaDado, dado1);
        QFETCH(PosaDado, dado2);
        lancia(a, b);

        // Nothing of the dice is drawn before the first sound.
        const QImage tabellone = suoni_->suoni.at(0).tela;
        QVERIFY(!tabellone.isNull());
        const QImage board = FormQuabel::get().grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(rgb(tabellone, 400, 300), rgb(board, 400, 300));
        QCOMPARE(rgb(tabellone, 5, 595), rgb(board, 5, 595));

        const QImage tela = suoni_->suoni.at(suono).tela;
        const std::array<PosaDado, 2> dadi{dado1, dado2};
        QRegion sotto;
        for (const PosaDado& d : dadi) {
            const QRect r(d.x, d.y, LancioDadi::LarghezzaDado, LancioDadi::AltezzaDado);
            sotto += r;
            const QImage bianco = ui::designPicture(QStringLiteral("Dadi/DadoBianco%1").arg(d.fotogramma))
                                      .convertToFormat(QImage::Format_RGB32);
            const QImage nero = ui::designPicture(QStringLiteral("Dadi/DadoNero%1").arg(d.fotogramma))
                                    .convertToFormat(QImage::Format_RGB32);
            int dentro = 0, fuori = 0;
            for (int y = 0; y < r.height(); ++y)
                for (int x = 0; x < r.width(); ++x) {
                    const int sx = r.x() + x, sy = r.y() + y;
                    if (sx < 0 || sx >= 800 || sy < 0 || sy >= 600)
                        continue;
                    const QRgb m = rgb(nero, x, y);
                    if (m == 0) {
                        ++dentro;
                        QCOMPARE(rgb(tela, sx, sy), rgb(bianco, x, y));
                    } else if (m == 0xFFFFFF && rgb(bianco, x, y) == 0xFFFFFF) {
                        ++fuori;
                        QCOMPARE(rgb(tela, sx, sy), rgb(tabellone, sx, sy));
                    }
                }
            QVERIFY(dentro > 200);
            QVERIFY(fuori > 20);
        }
        // Every earlier position has been given back its piece of the board.
        for (int y = 0; y < 600; y += 3)
            for (int x = 0; x < 800; x += 3)
                if (!sotto.contains(QPoint(x, y)) && rgb(tela, x, y) != rgb(tabellone, x, y))
                    QFAIL(qPrintable(QStringLiteral("board not restored at %1, %2").arg(x).arg(y)));
    }
};

QTEST_MAIN(TestDadi)
#include "test_dadi.moc"
