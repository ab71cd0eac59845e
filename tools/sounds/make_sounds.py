#!/usr/bin/python3
"""Writes the game's 22 sounds into Suoni/ (16-bit PCM mono WAV, 44100 Hz).

Usage: /usr/bin/python3 tools/sounds/make_sounds.py [output folder]
The output folder defaults to Suoni/ at the root of the source tree.
Every sound is synthesised here; the random parts use fixed seeds, so the
files come out identical on every run.
"""

import pathlib
import sys

sys.dont_write_bytecode = True

import numpy as np

from synth import (RATE, additive, bandpass, env_adsr, env_perc, finish, fit,
                   highpass, lowpass, midi_hz, noise, phase_of, place, resonator,
                   reverb, samples, sine_glide, svf_bandpass, times,
                   write_wav)

ROOT = pathlib.Path(__file__).resolve().parents[2]


# =============================================================== instruments

def lead(freq, seconds, release=0.10):
    """Soft flute-like voice with delayed vibrato."""
    partials = [(1, 1.0, None), (2, 0.28, None), (3, 0.14, None),
                (4, 0.05, None), (5, 0.03, None)]
    env = env_adsr(seconds, attack=0.03, decay=0.25, sustain=0.72, release=release)
    tone = additive(freq, len(env) / RATE, partials, vibrato=(5.2, 0.004), vib_delay=0.12)
    return tone * env


def music_box(freq, seconds=0.8):
    """Celesta-like strike used to mark note onsets."""
    partials = [(1, 1.0, 0.35), (2, 0.15, 0.15), (3.98, 0.25, 0.05), (8.1, 0.05, 0.02)]
    return additive(freq, seconds, partials) * env_perc(seconds, 0.002, 1.0)


def bell(freq, seconds=1.0, tau=0.5):
    """Glockenspiel-like bar: inharmonic partials, the high ones dying first."""
    partials = [(1, 1.0, tau), (2.756, 0.45, tau * 0.4),
                (5.404, 0.22, tau * 0.18), (8.933, 0.10, tau * 0.08)]
    return additive(freq, seconds, partials) * env_perc(seconds, 0.0015, 10.0)


def marimba(freq, seconds=0.5, tau=0.25):
    partials = [(1, 1.0, tau), (3.93, 0.30, tau * 0.2), (9.2, 0.08, tau * 0.06)]
    return additive(freq, seconds, partials) * env_perc(seconds, 0.002, 10.0)


def vibes(freq, seconds=0.9, tau=0.45):
    """Vibraphone: near-sine bar with a slow tremolo."""
    partials = [(1, 1.0, tau), (4.0, 0.12, tau * 0.15)]
    t = times(samples(seconds))
    trem = 1 - 0.18 * (1 - np.cos(2 * np.pi * 6.0 * t)) / 2
    return additive(freq, seconds, partials) * env_perc(seconds, 0.002, 10.0) * trem


def pluck(freq, seconds=0.9, tau=0.35):
    """Harp-like plucked string: bright start, the upper harmonics decay faster."""
    partials = [(k, 1.0 / k ** 1.3, tau / (1 + 0.5 * (k - 1))) for k in range(1, 9)]
    return additive(freq, seconds, partials) * env_perc(seconds, 0.0015, 10.0)


def brass(freq, seconds, attack=0.035, release=0.08, vib=0.004, bright=1.0):
    """Brass-like voice: the upper harmonics grow with the loudness (no filter needed)."""
    env = env_adsr(seconds, attack=attack, decay=0.15, sustain=0.8, release=release)
    n = len(env)
    t = times(n)
    f = freq * (1 - 0.02 * np.exp(-t / 0.02))                # small lip scoop into the note
    f = f * (1 + vib * np.clip((t - 0.15) / 0.2, 0, 1) * np.sin(2 * np.pi * 5.5 * t))
    ph = phase_of(f, n)
    out = np.zeros(n)
    for k in range(1, 16):
        if k * freq > RATE * 0.45:
            break
        out += (1.0 / k) * env ** (1 + 0.35 * (k - 1) / bright) * np.sin(k * ph)
    return out


def pad(notes, seconds, attack=0.12, release=0.3):
    """Warm string pad: three slightly detuned saw-like voices per note, low-passed."""
    env = env_adsr(seconds, attack=attack, decay=0.5, sustain=0.85, release=release)
    n = len(env)
    out = np.zeros(n)
    for note in notes:
        for detune in (-0.003, 0.0, 0.003):
            f = midi_hz(note) * (1 + detune)
            ph = phase_of(f, n) + 2 * np.pi * (detune * 97 % 1)
            for k in range(1, 9):
                out += np.sin(k * ph) / k
    return lowpass(out, 1500.0) * env / (3 * len(notes))


def bass(note, seconds, release=0.12):
    f = midi_hz(note)
    partials = [(1, 1.0, None), (2, 0.35, None), (3, 0.12, None)]
    env = env_adsr(seconds, attack=0.008, decay=0.35, sustain=0.35, release=release)
    return additive(f, len(env) / RATE, partials) * env


def woodblock(freq, seconds=0.1, tau=0.018):
    partials = [(1, 1.0, tau), (2.31, 0.35, tau * 0.6), (4.1, 0.12, tau * 0.3)]
    return additive(freq, seconds, partials) * env_perc(seconds, 0.0008, 10.0)


def crackle(rng, seconds, rate, lo=1500.0, hi=9000.0):
    """Paper: many tiny random noise bursts."""
    n = samples(seconds)
    out = np.zeros(n)
    count = int(rate * seconds)
    for _ in range(count):
        at = rng.integers(0, n)
        ln = rng.integers(samples(0.0008), samples(0.006))
        burst = rng.standard_normal(ln) * np.exp(-np.arange(ln) / (ln / 3))
        amp = rng.uniform(0.2, 1.0) ** 2
        end = min(n, at + ln)
        out[at:end] += amp * burst[: end - at]
    return bandpass(out, lo, hi)


def rustle(rng, seconds, shape):
    """Paper being handled: crackles plus a soft swish, under an envelope."""
    n = samples(seconds)
    env = shape(np.linspace(0, 1, n))
    swish = bandpass(rng.standard_normal(n), 700.0, 4000.0) * 0.35
    return (crackle(rng, seconds, 900) + swish) * env


def coin(rng, freq=None, seconds=0.45):
    """One metal coin hitting a hard surface."""
    f0 = freq or rng.uniform(2600, 4200)
    ratios = [1.0, 1.47, 2.09, 2.83, 3.62]
    partials = [(r, rng.uniform(0.4, 1.0) / (1 + i), rng.uniform(0.08, 0.25) / (1 + 0.6 * i))
                for i, r in enumerate(ratios)]
    ping = additive(f0, seconds, partials) * env_perc(seconds, 0.0008, 10.0)
    tick = highpass(rng.standard_normal(samples(0.003)), 3000) * 0.5
    return place(ping, tick, 0)


def clack(rng, freq, tau=0.012, seconds=0.06):
    """A die hitting the table or another die: a short hard resonant knock."""
    n = samples(seconds)
    exc = np.zeros(n)
    ln = samples(0.0015)
    exc[:ln] = rng.standard_normal(ln)
    body = resonator(exc, freq, 35) + 0.6 * resonator(exc, freq * 1.73, 40)
    body *= np.exp(-times(n) / tau)
    thump = additive(rng.uniform(140, 220), seconds, [(1, 0.25, 0.012)])
    return body / (np.abs(body).max() + 1e-9) + thump


def clap(rng, seconds=0.03):
    n = samples(seconds)
    burst = rng.standard_normal(n) * np.exp(-times(n) / rng.uniform(0.004, 0.009))
    return resonator(burst, rng.uniform(900, 2400), 2.5)


# =============================================================== the anthem

# The "Ode to Joy" theme (Beethoven, Symphony no. 9), in C major.
# Notes are MIDI numbers with their length in beats.
_A_HEAD = [(76, 1), (76, 1), (77, 1), (79, 1), (79, 1), (77, 1), (76, 1), (74, 1),
           (72, 1), (72, 1), (74, 1), (76, 1)]
PHRASE_A = _A_HEAD + [(76, 1.5), (74, 0.5), (74, 2)]
PHRASE_A2 = _A_HEAD + [(74, 1.5), (72, 0.5), (72, 2)]
PHRASE_B = [(74, 1), (74, 1), (76, 1), (72, 1),
            (74, 1), (76, 0.5), (77, 0.5), (76, 1), (72, 1),
            (74, 1), (76, 0.5), (77, 0.5), (76, 1), (74, 1),
            (72, 1), (74, 1), (67, 2)]
# The first two phrases, at a walking tempo, fill the anthem's 18 s.
MELODY = PHRASE_A + PHRASE_A2

# One chord per half bar (two beats), as pad voicings below the melody.
CHORDS = {
    "C": [55, 60, 64], "G": [55, 59, 62], "G7": [53, 55, 59, 62], "D7": [54, 57, 60, 62],
}
BASS_ROOT = {"C": 48, "G": 43, "G7": 43, "D7": 50}
HARMONY = (["C", "C", "G7", "C", "C", "G", "C", "G"]
           + ["C", "C", "G7", "C", "C", "G", "G7", "C"])

ANTHEM_SECONDS = 18.0
BEAT = 0.48            # seconds per beat; the last bar slows down
RIT_FROM = 28          # the beat where the last bar starts
START = 0.06


def beat_time(b):
    """Seconds at beat b: steady, then a ritardando over the last bar."""
    if b <= RIT_FROM:
        return START + b * BEAT
    return START + RIT_FROM * BEAT + (b - RIT_FROM) * BEAT * 1.3


def inno(rng):
    total = samples(ANTHEM_SECONDS)
    mel = np.zeros(total)
    box = np.zeros(total)
    beat = 0.0
    for i, (note, length) in enumerate(MELODY):
        t0 = beat_time(beat)
        last = i == len(MELODY) - 1
        t1 = ANTHEM_SECONDS - 1.4 if last else beat_time(beat + length)
        hold = (t1 - t0) * (1.0 if last else 0.9)
        f = midi_hz(note)
        mel = place(mel, lead(f, hold, 0.7 if last else 0.10), t0)
        box = place(box, music_box(2 * f, 1.6 if last else 0.7), t0)
        beat += length
    harm = np.zeros(total)
    low = np.zeros(total)
    for i, name in enumerate(HARMONY):
        t0 = beat_time(2 * i)
        last = i == len(HARMONY) - 1
        t1 = ANTHEM_SECONDS - 1.4 if last else beat_time(2 * i + 2)
        harm = place(harm, pad(CHORDS[name] if not last else [48, 55, 60, 64], t1 - t0 + 0.05,
                               attack=0.08, release=0.8 if last else 0.25), t0)
        root = BASS_ROOT[name]
        if last:
            low = place(low, bass(36, t1 - t0, 0.6), t0)
            low = place(low, bass(48, t1 - t0, 0.6), t0, 0.5)
        else:
            # root on the first beat, fifth on the second: a gentle walking pulse
            low = place(low, bass(root, BEAT * 0.9), t0)
            low = place(low, bass(root + 7, BEAT * 0.9), beat_time(2 * i + 1), 0.7)
    mix = (fit(mel, ANTHEM_SECONDS) * 1.0 + fit(box, ANTHEM_SECONDS) * 0.22
           + fit(harm, ANTHEM_SECONDS) * 0.55 + fit(low, ANTHEM_SECONDS) * 0.45)
    # final sparkle on the last chord
    end = beat_time(RIT_FROM + 2)
    for k, note in enumerate([72, 76, 79, 84]):
        mix = place(mix, bell(midi_hz(note + 12), 2.0, 0.8), end + 0.06 * k, 0.12)
    mix = fit(reverb(mix, 1.6, wet=0.22, rng=rng), ANTHEM_SECONDS)
    out = finish(mix, fade_in=0.01, fade_out=0.9)
    return fit(out, ANTHEM_SECONDS)


# =============================================================== short sounds

def s101_trophy(rng):
    """Brass fanfare with a timpani roll and a cymbal for the trophy."""
    g4, c5, e5, g5 = (midi_hz(n) for n in (67, 72, 76, 79))
    line = [(g4, 0.0, 0.10), (g4, 0.12, 0.10), (g4, 0.24, 0.10), (c5, 0.36, 0.40),
            (g4, 0.80, 0.16), (c5, 1.00, 0.14), (e5, 1.16, 0.14), (g5, 1.32, 1.0)]
    out = np.zeros(samples(3.0))
    for f, at, ln in line:
        out = place(out, brass(f, ln, release=0.12), at)
        out = place(out, brass(f / 1.26, ln, release=0.12), at, 0.45)   # a third below
    out = place(out, brass(midi_hz(60), 1.0, release=0.3), 1.32, 0.55)
    out = place(out, brass(midi_hz(48), 1.0, release=0.3), 1.32, 0.4)
    # timpani roll under the last note
    for k in range(16):
        hit = additive(midi_hz(43) * 1.0, 0.4, [(1, 1.0, 0.25), (1.5, 0.4, 0.12), (1.98, 0.2, 0.08)])
        out = place(out, hit * env_perc(0.4, 0.002, 10.0), 1.28 + 0.05 * k, 0.08 + 0.02 * (k / 15))
    crash = highpass(noise(1.6, rng), 4000) * env_perc(1.6, 0.002, 0.5)
    out = place(out, crash, 1.32, 0.18)
    return reverb(out, 1.2, wet=0.2, rng=rng)


def s102_click(rng):
    """Soft button click."""
    n = samples(0.045)
    exc = np.zeros(n)
    exc[: samples(0.0012)] = rng.standard_normal(samples(0.0012))
    body = resonator(exc, 1900, 6) * np.exp(-times(n) / 0.006)
    tone = additive(1250, 0.045, [(1, 0.6, 0.008)])
    return lowpass(body / np.abs(body).max() + tone, 6000)


def s103_card_turn(rng):
    """Whoosh of a large card turning, with the flick of its edge."""
    secs = 1.0
    n = samples(secs)
    x = np.linspace(0, 1, n)
    centre = 500 + 2600 * np.sin(np.pi * x) ** 2
    swoosh = svf_bandpass(rng.standard_normal(n), centre, q=1.6)
    swoosh *= np.sin(np.pi * x) ** 1.5
    out = swoosh / np.abs(swoosh).max()
    for at in (0.02, 0.93):
        flick = rustle(rng, 0.06, lambda u: np.exp(-u * 4))
        out = place(out, flick / (np.abs(flick).max() + 1e-9), at, 0.5)
    return out


def s104_square(rng):
    """Bright two-note pick: a square of the board was chosen."""
    out = np.zeros(samples(0.5))
    out = place(out, marimba(midi_hz(79), 0.4), 0.0)
    out = place(out, marimba(midi_hz(84), 0.45), 0.075)
    out = place(out, bell(midi_hz(96), 0.35, 0.15), 0.075, 0.15)
    return reverb(out, 0.5, wet=0.15, rng=rng)


def s105_paper(rng):
    """A sheet of paper unfolded or folded away."""
    secs = 0.75

    def shape(u):
        return (np.exp(-((u - 0.25) / 0.15) ** 2) + 0.7 * np.exp(-((u - 0.65) / 0.12) ** 2))
    return rustle(rng, secs, shape)


def s106_success(rng):
    """Success jingle: a quick rising arpeggio landing on a bright chord."""
    out = np.zeros(samples(1.3))
    notes = [72, 76, 79, 84]
    for k, note in enumerate(notes):
        out = place(out, marimba(midi_hz(note), 0.5), 0.085 * k)
        out = place(out, bell(midi_hz(note + 12), 0.5, 0.25), 0.085 * k, 0.25)
    land = 0.085 * len(notes)
    for note in (84, 88, 91):
        out = place(out, vibes(midi_hz(note), 0.9, 0.35), land, 0.6)
        out = place(out, bell(midi_hz(note + 12), 0.8, 0.35), land + 0.02, 0.2)
    return reverb(out, 0.6, wet=0.18, rng=rng)


def s110_congratulations(rng):
    """Applause with a short brass "ta-da" in front."""
    secs = 3.2
    out = np.zeros(samples(secs))
    t = 0.0
    while t < secs - 0.05:
        u = t / secs
        dens = min(1.0, u / 0.12) * (1.0 if u < 0.6 else max(0.0, 1 - (u - 0.6) / 0.4))
        if dens > 0:
            out = place(out, clap(rng), t, rng.uniform(0.3, 1.0) * dens)
        t += rng.exponential(1 / 180.0)
    out = out / np.abs(out).max() * 0.55
    for at, ln in ((0.0, 0.12), (0.16, 0.8)):
        for note in (72, 76, 79):
            out = place(out, brass(midi_hz(note), ln, release=0.15), at, 0.22)
    return reverb(out, 0.8, wet=0.15, rng=rng)


def s112_coins(rng):
    """A shower of coins."""
    out = np.zeros(samples(1.0))
    t = 0.0
    while t < 0.55:
        out = place(out, coin(rng), t, rng.uniform(0.3, 1.0) * (1 - t / 0.8))
        t += rng.exponential(0.035)
    return out


def s116_step(rng):
    """Short wooden tick for each square walked."""
    out = woodblock(880, 0.09, 0.016)
    knock = bandpass(rng.standard_normal(samples(0.004)), 1500, 6000) * 0.3
    return place(out, knock, 0)


def s117_open(rng):
    """Harp-like rising flourish: something opens or appears."""
    out = np.zeros(samples(1.2))
    notes = [72, 76, 79, 84, 88, 91]
    for k, note in enumerate(notes):
        out = place(out, pluck(midi_hz(note), 0.9, 0.4), 0.04 * k, 0.8)
    out = place(out, bell(midi_hz(96), 0.8, 0.3), 0.04 * len(notes), 0.2)
    return reverb(out, 0.9, wet=0.2, rng=rng)


def s118_dice_roll(rng):
    """Dice tumbling: irregular clacks of two dice, with a low rumble."""
    secs = 0.85
    out = np.zeros(samples(secs + 0.1))
    t = 0.0
    while t < secs:
        shake = 0.6 + 0.4 * np.sin(2 * np.pi * 7 * t) ** 2
        out = place(out, clack(rng, rng.uniform(1800, 4200), rng.uniform(0.006, 0.014)),
                    t, rng.uniform(0.3, 1.0) * shake)
        t += rng.uniform(0.018, 0.055)
    rumble = lowpass(noise(secs, rng), 300) * env_adsr(secs - 0.1, 0.05, 0.3, 0.8, 0.1)[: samples(secs)]
    return place(out, rumble, 0, 0.25)


def s119_close(rng):
    """Descending two-note close."""
    out = np.zeros(samples(0.5))
    out = place(out, marimba(midi_hz(84), 0.35), 0.0)
    out = place(out, marimba(midi_hz(79), 0.45), 0.08)
    return reverb(out, 0.5, wet=0.15, rng=rng)


def s120_newspaper(rng):
    """A coin on the counter, then the newspaper handed over."""
    out = np.zeros(samples(1.05))
    out = place(out, coin(rng, 3300, 0.4), 0.0)
    out = place(out, coin(rng, 3300, 0.3), 0.09, 0.45)      # the coin's small bounce
    out = place(out, coin(rng, 3300, 0.25), 0.15, 0.2)

    def shape(u):
        return np.exp(-((u - 0.4) / 0.22) ** 2)
    paper = rustle(rng, 0.7, shape)
    return place(out, paper / np.abs(paper).max() * 0.8, 0.3)


def s122_question(rng):
    """Rising two-note vibraphone call: a question is asked."""
    out = np.zeros(samples(1.0))
    out = place(out, vibes(midi_hz(81), 0.6, 0.3), 0.0)
    out = place(out, vibes(midi_hz(86), 0.85, 0.4), 0.16)
    return reverb(out, 0.7, wet=0.18, rng=rng)


def s123_cash(rng):
    """Cash register: mechanical "ka", then the bright "ching" and a few coins."""
    out = np.zeros(samples(1.1))
    ka = lowpass(noise(0.05, rng), 1800) * env_perc(0.05, 0.001, 0.012)
    ka += additive(120, 0.05, [(1, 0.8, 0.02)])
    out = place(out, ka, 0.0, 0.9)
    out = place(out, lowpass(noise(0.08, rng), 900) * env_perc(0.08, 0.002, 0.03), 0.05, 0.5)
    ching = (bell(2100, 0.95, 0.35) + 0.7 * bell(2650, 0.95, 0.3)
             + 0.4 * additive(3150, 0.95, [(1, 1.0, 0.2)]))
    out = place(out, ching, 0.1, 0.55)
    for at in (0.16, 0.22, 0.27):
        out = place(out, coin(rng, seconds=0.3), at, 0.22)
    return out


def s124_failure(rng):
    """Sad trombone: three falling steps and a long wobbling last note."""
    out = np.zeros(samples(1.25))
    notes = [(62, 0.0, 0.2), (61, 0.24, 0.2), (60, 0.48, 0.2)]
    for note, at, ln in notes:
        out = place(out, brass(midi_hz(note - 12), ln, attack=0.03, release=0.05, vib=0.0, bright=0.7), at)
    last = 0.72
    ln = 0.42
    n = samples(ln + 0.08)
    t = times(n)
    f = midi_hz(59 - 12) * (1 + 0.012 * np.sin(2 * np.pi * 6 * t)) * (1 - 0.03 * t / ln)
    env = env_adsr(ln, attack=0.03, decay=0.2, sustain=0.8, release=0.08)[:n]
    ph = phase_of(f, n)
    tone = sum((1.0 / k) * env ** (1 + 0.5 * (k - 1)) * np.sin(k * ph) for k in range(1, 14))
    out = place(out, tone, last)
    return lowpass(out, 2500)


def s212_lift(rng):
    """Tile lifted: a short rising pop."""
    secs = 0.11
    pop = sine_glide(380, 1100, secs) * env_perc(secs, 0.002, 0.04)
    return place(pop, woodblock(1400, 0.03, 0.006) * 0.3, 0)


def s214_drop(rng):
    """Tile set down: a short falling knock."""
    secs = 0.12
    knock = sine_glide(700, 260, secs) * env_perc(secs, 0.001, 0.035)
    return knock + woodblock(620, secs, 0.02) * 0.6


def s215_tick(rng):
    """Clock tick-tock: the prize is about to step down."""
    out = np.zeros(samples(0.32))
    for at, f, gain in ((0.004, 2500.0, 1.0), (0.2, 1650.0, 0.85)):
        body = additive(f, 0.07, [(1, 1.0, 0.012), (2.23, 0.5, 0.006), (3.61, 0.3, 0.003)])
        body *= env_perc(0.07, 0.0005, 10.0)
        knock = highpass(rng.standard_normal(samples(0.002)), 2500) * 0.4
        out = place(out, place(body, knock, 0), at, gain)
    return out


def s230_dice_land(rng):
    """Dice coming to rest: a few clacks of decreasing strength and a table thud."""
    out = np.zeros(samples(0.4))
    for at, g in ((0.0, 1.0), (0.05, 0.75), (0.09, 0.55), (0.16, 0.35), (0.21, 0.2)):
        out = place(out, clack(rng, rng.uniform(2000, 3600), 0.012), at, g)
    thud = additive(95, 0.2, [(1, 1.0, 0.05), (2.1, 0.3, 0.02)]) * env_perc(0.2, 0.002, 10)
    return place(out, thud, 0.0, 0.6)


def s231_surprise(rng):
    """Magic sparkle: a quick upward run of chimes and a shimmering chord."""
    out = np.zeros(samples(1.4))
    run = [72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96]
    for k, note in enumerate(run):
        out = place(out, bell(midi_hz(note), 0.6, 0.2), 0.04 * k, 0.5 + 0.05 * k)
    land = 0.04 * len(run)
    for note in (84, 88, 91, 96):
        out = place(out, bell(midi_hz(note), 0.95, 0.45), land, 0.5)
    sh = highpass(noise(0.9, rng), 6000) * env_adsr(0.6, 0.2, 0.3, 0.5, 0.3)[: samples(0.9)]
    out = place(out, sh, 0.1, 0.05)
    return reverb(out, 0.9, wet=0.22, rng=rng)


SOUNDS = {
    "101": s101_trophy, "102": s102_click, "103": s103_card_turn, "104": s104_square,
    "105": s105_paper, "106": s106_success, "110": s110_congratulations, "112": s112_coins,
    "116": s116_step, "117": s117_open, "118": s118_dice_roll, "119": s119_close,
    "120": s120_newspaper, "122": s122_question, "123": s123_cash, "124": s124_failure,
    "212": s212_lift, "214": s214_drop, "215": s215_tick, "230": s230_dice_land,
    "231": s231_surprise,
}

# Sounds that the game waits for are held to these lengths (seconds).
LONGEST = {"106": 1.3, "123": 1.1, "214": 0.15}


def main():
    out_dir = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "Suoni"
    out_dir.mkdir(parents=True, exist_ok=True)
    write_wav(out_dir / "inno.wav", inno(np.random.default_rng(1)))
    print("inno.wav")
    for seed, (name, make) in enumerate(SOUNDS.items(), start=100):
        x = finish(make(np.random.default_rng(seed)), longest=LONGEST.get(name))
        write_wav(out_dir / f"{name}.wav", x)
        print(f"{name}.wav")


if __name__ == "__main__":
    main()
