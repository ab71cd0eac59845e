// SDL playback: waiting lasts the sound, starting returns at once, a file
// that cannot be played gives the default sound.
#include "ui/Audio.h"

#include "Supporto.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

class TestSoundBackend : public QObject {
    Q_OBJECT
private slots:
    void waitingLastsTheSoundAndStartingDoesNot()
    {
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("t.wav"));
        QVERIFY(supporto::scriviSilenzio(wav, 0.3));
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
