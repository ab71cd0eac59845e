// SDL playback: waiting lasts the sound, starting returns at once, a file
// that cannot be played gives the default sound.
#include "ui/Audio.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <fstream>

namespace {

// A mono 16-bit silent WAV of the given length.
QString writeWav(const QString& dir, double seconds)
{
    const std::uint32_t rate = 22050;
    const auto frames = std::uint32_t(rate * seconds);
    const std::uint32_t data = frames * 2;
    const QString path = dir + "/t.wav";
    std::ofstream out(path.toStdString(), std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4); u32(36 + data); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.write("data", 4); u32(data);
    std::vector<char> zeros(data, 0);
    out.write(zeros.data(), std::streamsize(zeros.size()));
    return path;
}

} // namespace

class TestSoundBackend : public QObject {
    Q_OBJECT
private slots:
    void waitingLastsTheSoundAndStartingDoesNot()
    {
        QTemporaryDir dir;
        const QString wav = writeWav(dir.path(), 0.3);
        ui::SdlSoundBackend sound;
        QElapsedTimer t;
        t.start();
        sound.play(wav, false);
        QVERIFY(t.elapsed() < 150);
        t.restart();
        sound.play(wav, true);
        // The device takes the last block up to one buffer (about 23 ms) early.
        QVERIFY2(t.elapsed() >= 250, qPrintable(QString::number(t.elapsed())));
        QVERIFY(t.elapsed() < 2500);
    }

    void missingFileGivesTheDefaultSound()
    {
        ui::SdlSoundBackend sound;
        QElapsedTimer t;
        t.start();
        sound.play("/nonexistent/Suoni/999.wav", true);
        // The default beep is heard (and waited for) instead.
        QVERIFY(t.elapsed() >= 150);
        QVERIFY(t.elapsed() < 2500);
    }

    void brokenFileGivesTheDefaultSound()
    {
        QTemporaryDir dir;
        QFile f(dir.path() + "/bad.wav");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("RIFF not really a wave file");
        f.close();
        ui::SdlSoundBackend sound;
        QElapsedTimer t;
        t.start();
        sound.play(f.fileName(), true);
        QVERIFY(t.elapsed() >= 150);
    }
};

QTEST_GUILESS_MAIN(TestSoundBackend)
#include "test_sound_backend.moc"
