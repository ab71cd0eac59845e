#!/usr/bin/python3
"""Checks the generated sounds by analysis.

Usage: /usr/bin/python3 tools/sounds/check_sounds.py [sound folder] [sheet.png]

Prints duration, peak and loudness of every file, finds the anthem's notes
from its spectrum (onsets from the music-box strikes, pitch from the melody
band) and compares them with the theme, and, when a PNG path is given, draws
a sheet with the waveform and spectrogram of every sound.
"""

import pathlib
import sys

sys.dont_write_bytecode = True
import wave

import numpy as np
from scipy import signal

from make_sounds import BEAT, MELODY, ROOT

NAMES = ["inno", "101", "102", "103", "104", "105", "106", "110", "112", "116", "117",
         "118", "119", "120", "122", "123", "124", "212", "214", "215", "230", "231"]
NOTE_NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]


def read(path):
    with wave.open(str(path), "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1
        rate = w.getframerate()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float)
    return rate, data / 32768.0


def note_name(midi):
    return f"{NOTE_NAMES[midi % 12]}{midi // 12 - 1}"


def anthem_notes(rate, x):
    """Onsets from spectral flux in the strike band, pitch from the melody band."""
    hop = 256
    f, t, z = signal.stft(x, rate, nperseg=2048, noverlap=2048 - hop)
    mag = np.abs(z)
    strike = (f > 3000) & (f < 7000)
    flux = np.maximum(np.diff(np.log1p(50 * mag[strike]), axis=1), 0).sum(axis=0)
    flux = np.concatenate([[0], flux])
    peaks, _ = signal.find_peaks(flux, height=flux.max() * 0.4, distance=int(0.45 * BEAT * rate / hop))
    onsets = t[peaks]
    band = (f > 360) & (f < 850)
    notes = []
    for i, on in enumerate(onsets):
        off = onsets[i + 1] if i + 1 < len(onsets) else on + 0.5
        cols = (t > on + 0.04) & (t < max(on + 0.06, off - 0.03))
        spec = mag[band][:, cols].mean(axis=1)
        k = int(np.argmax(spec))
        if 0 < k < len(spec) - 1:                       # parabolic peak refinement
            a, b, c = np.log(spec[k - 1: k + 2] + 1e-12)
            k = k + 0.5 * (a - c) / (a - 2 * b + c)
        hz = f[band][0] + k * (f[1] - f[0])
        notes.append((on, hz, int(round(69 + 12 * np.log2(hz / 440.0)))))
    return notes


def sheet(entries, path):
    from PIL import Image, ImageDraw, ImageFont
    font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12)
    pw, ph, wave_h = 640, 150, 40
    cols = 2
    rows = (len(entries) + cols - 1) // cols
    img = Image.new("RGB", (cols * pw, rows * ph), "white")
    draw = ImageDraw.Draw(img)
    for i, (name, rate, x) in enumerate(entries):
        ox, oy = (i % cols) * pw, (i // cols) * ph
        f, t, z = signal.stft(x, rate, nperseg=1024, noverlap=768)
        keep = f <= 11000
        db = 20 * np.log10(np.abs(z[keep]) + 1e-9)
        db = np.clip((db - db.max() + 80) / 80, 0, 1)
        spec = Image.fromarray((255 * (1 - db[::-1])).astype(np.uint8))
        spec = spec.resize((pw - 10, ph - wave_h - 22))
        img.paste(spec, (ox + 5, oy + 18 + wave_h))
        chunk = max(1, len(x) // (pw - 10))
        for c in range(min(pw - 10, len(x) // chunk)):
            seg = x[c * chunk:(c + 1) * chunk]
            mid = oy + 18 + wave_h // 2
            draw.line([(ox + 5 + c, mid - seg.max() * wave_h / 2),
                       (ox + 5 + c, mid - seg.min() * wave_h / 2)], fill=(0, 60, 160))
        draw.text((ox + 5, oy + 2), f"{name}  {len(x) / rate:.3f} s", fill="black", font=font)
        draw.rectangle([ox, oy, ox + pw - 1, oy + ph - 1], outline=(180, 180, 180))
    img.save(path)


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "Suoni"
    entries = []
    for name in NAMES:
        rate, x = read(folder / f"{name}.wav")
        peak = np.abs(x).max()
        rms = np.sqrt(np.mean(x ** 2))
        print(f"{name:>5}: {len(x) / rate:6.3f} s  peak {20 * np.log10(peak):6.2f} dBFS  "
              f"rms {20 * np.log10(rms):6.1f} dBFS  ends {abs(x[0]):.4f}/{abs(x[-1]):.4f}")
        entries.append((name, rate, x))
    rate, x = entries[0][1], entries[0][2]
    found = anthem_notes(rate, x)
    want = [note for note, _ in MELODY]
    got = [m for _, _, m in found]
    print("anthem notes found:", " ".join(note_name(m) for m in got))
    print("anthem notes match the theme:", got[:len(want)] == want, f"({len(want)} notes)")
    extra = found[len(want):]
    if extra:
        print("onsets after the theme (closing chord's bells):",
              " ".join(f"{on:.2f}s" for on, _, _ in extra))
    worst = max(abs(12 * np.log2(hz / 440.0) + 69 - m) for _, hz, m in found[:len(want)])
    print(f"largest pitch error: {worst * 100:.0f} cents")
    if len(sys.argv) > 2:
        sheet(entries, sys.argv[2])


if __name__ == "__main__":
    main()
