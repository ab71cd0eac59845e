// Checks the WAV files in Suoni/: a header the platform player accepts,
// a length that fits the moment each sound plays, and clean levels.

#include <QFile>
#include <QString>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

struct Wav {
    int channels = 0;
    int sampleRate = 0;
    QByteArray pcm;   // 16-bit little-endian samples, channels interleaved

    qsizetype frames() const { return pcm.size() / (2 * channels); }
    double seconds() const { return double(frames()) / sampleRate; }
    qint16 sample(qsizetype i) const
    {
        return qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
    }
    qsizetype sampleCount() const { return pcm.size() / 2; }
};

quint32 u32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// Reads a RIFF/WAVE file holding 16-bit PCM. On failure returns nothing and
// says why in `error`.
std::optional<Wav> readWav(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open ") + path;
        return std::nullopt;
    }
    const QByteArray b = file.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
        error = QStringLiteral("not a RIFF/WAVE file");
        return std::nullopt;
    }
    if (u32(b, 4) != quint32(b.size() - 8)) {
        error = QStringLiteral("RIFF size %1 does not match the file size %2").arg(u32(b, 4)).arg(b.size());
        return std::nullopt;
    }
    Wav wav;
    bool haveFmt = false;
    int blockAlign = 0;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = u32(b, at + 4);
        const qsizetype body = at + 8;
        if (body + qsizetype(size) > b.size()) {
            error = QStringLiteral("chunk '%1' runs past the end of the file").arg(QString::fromLatin1(id));
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16) {
                error = QStringLiteral("fmt chunk too short");
                return std::nullopt;
            }
            const int format = u16(b, body);
            wav.channels = u16(b, body + 2);
            wav.sampleRate = int(u32(b, body + 4));
            const quint32 byteRate = u32(b, body + 8);
            blockAlign = u16(b, body + 12);
            const int bits = u16(b, body + 14);
            if (format != 1 || bits != 16) {
                error = QStringLiteral("format %1 with %2 bits, expected PCM 16-bit").arg(format).arg(bits);
                return std::nullopt;
            }
            if (wav.channels < 1 || wav.channels > 2 || blockAlign != 2 * wav.channels
                || byteRate != quint32(wav.sampleRate * blockAlign)) {
                error = QStringLiteral("inconsistent fmt chunk");
                return std::nullopt;
            }
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt) {
                error = QStringLiteral("data chunk before the fmt chunk");
                return std::nullopt;
            }
            if (size % quint32(blockAlign) != 0) {
                error = QStringLiteral("data size %1 is not a whole number of frames").arg(size);
                return std::nullopt;
            }
            wav.pcm = b.mid(body, size);
            return wav;
        }
        at = body + size + (size & 1);   // chunks are padded to an even length
    }
    error = haveFmt ? QStringLiteral("no data chunk") : QStringLiteral("no fmt chunk");
    return std::nullopt;
}

QString soundPath(const QString &name)
{
    return QStringLiteral(QUABEL_SOURCE_DIR "/Suoni/") + name + QStringLiteral(".wav");
}

} // namespace

class TestSounds : public QObject
{
    Q_OBJECT

private slots:
    void soundFits_data();
    void soundFits();
};

void TestSounds::soundFits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minSeconds");
    QTest::addColumn<double>("maxSeconds");

    // The registration screen keeps its clicks quiet for the 18 s the anthem lasts.
    QTest::newRow("inno: opening anthem") << "inno" << 17.0 << 19.0;
    QTest::newRow("101: trophy fanfare") << "101" << 0.5 << 5.0;
    QTest::newRow("102: button click") << "102" << 0.01 << 0.3;
    QTest::newRow("103: card turn") << "103" << 0.2 << 2.0;
    QTest::newRow("104: square picked") << "104" << 0.05 << 1.5;
    QTest::newRow("105: map opens, newspaper closes") << "105" << 0.1 << 2.0;
    // Waited for after a quiz or puzzle is solved: the window is frozen meanwhile.
    QTest::newRow("106: success, waited") << "106" << 0.3 << 1.5;
    QTest::newRow("110: congratulations") << "110" << 0.5 << 5.0;
    QTest::newRow("112: dice gain") << "112" << 0.1 << 2.0;
    // Played at every square of a walk that moves on every 0.4 s.
    QTest::newRow("116: walk step") << "116" << 0.01 << 0.399;
    QTest::newRow("117: opening") << "117" << 0.1 << 2.5;
    // Started at each of the dice roll's phases, which last about a second.
    QTest::newRow("118: dice rolling") << "118" << 0.3 << 1.2;
    QTest::newRow("119: closing") << "119" << 0.05 << 1.5;
    QTest::newRow("120: newspaper bought") << "120" << 0.2 << 2.0;
    QTest::newRow("122: question") << "122" << 0.1 << 2.0;
    // Waited for after every money count-up.
    QTest::newRow("123: money, waited") << "123" << 0.2 << 1.5;
    // Followed by a 1.2 s pause before the token goes back.
    QTest::newRow("124: failure") << "124" << 0.3 << 1.3;
    QTest::newRow("212: tile lifted") << "212" << 0.02 << 0.5;
    // Waited for at every tile drop: it must not slow the puzzle down.
    QTest::newRow("214: tile dropped, waited") << "214" << 0.02 << 0.3;
    // Every fourth second of a quiz countdown.
    QTest::newRow("215: countdown tick") << "215" << 0.02 << 1.0;
    // Played as the dice slow down and again 0.5 s later as they land.
    QTest::newRow("230: dice landing") << "230" << 0.05 << 0.6;
    QTest::newRow("231: surprise") << "231" << 0.2 << 3.0;
}

void TestSounds::soundFits()
{
    QFETCH(QString, name);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);

    QString error;
    const std::optional<Wav> wav = readWav(soundPath(name), error);
    QVERIFY2(wav.has_value(), qPrintable(error));
    QVERIFY2(wav->sampleRate == 22050 || wav->sampleRate == 44100,
             qPrintable(QStringLiteral("sample rate %1").arg(wav->sampleRate)));
    QVERIFY(wav->frames() > 0);

    const double seconds = wav->seconds();
    QVERIFY2(seconds >= minSeconds && seconds <= maxSeconds,
             qPrintable(QStringLiteral("lasts %1 s, expected %2 to %3 s").arg(seconds).arg(minSeconds).arg(maxSeconds)));

    int peak = 0;
    for (qsizetype i = 0; i < wav->sampleCount(); ++i)
        peak = std::max(peak, std::abs(int(wav->sample(i))));
    // A sample at full scale means the waveform was clipped.
    QVERIFY2(peak < 32767, qPrintable(QStringLiteral("peak %1 reaches full scale").arg(peak)));
    // Louder than -12 dBFS: the sound is heard over the others.
    QVERIFY2(peak > 8192, qPrintable(QStringLiteral("peak %1 is too quiet").arg(peak)));

    // Starting or stopping away from zero is heard as a click.
    const int edge = 328;   // 1 % of full scale
    for (int c = 0; c < wav->channels; ++c) {
        const int first = std::abs(int(wav->sample(c)));
        const int last = std::abs(int(wav->sample(wav->sampleCount() - wav->channels + c)));
        QVERIFY2(first <= edge && last <= edge,
                 qPrintable(QStringLiteral("edges at %1 and %2").arg(first).arg(last)));
    }
}

QTEST_GUILESS_MAIN(TestSounds)
#include "test_sounds.moc"
