"""Small additive/subtractive synthesiser used by make_sounds.py.

Everything works on mono float64 numpy arrays at RATE samples per second.
Random parts take an explicit numpy Generator so that every run writes
byte-identical files.
"""

import wave

import numpy as np
from scipy import signal

RATE = 44100
PEAK_DBFS = -1.0


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def times(n):
    return np.arange(n) / RATE


# ---------------------------------------------------------------- envelopes

def env_adsr(seconds, attack=0.01, decay=0.1, sustain=0.7, release=0.1):
    """Attack/decay/sustain over `seconds`, then a release tail after it."""
    n = samples(seconds)
    nr = samples(release)
    t = times(n)
    env = np.where(t < attack, t / max(attack, 1e-9),
                   sustain + (1 - sustain) * np.exp(-(t - attack) / max(decay, 1e-9)))
    last = env[-1]
    tail = last * np.exp(-times(nr) / (release / 5.0))
    tail *= np.linspace(1.0, 0.0, nr)
    return np.concatenate([env, tail])


def env_perc(seconds, attack=0.003, tau=0.2):
    """Fast attack, exponential decay with time constant tau, faded to 0 at the end."""
    n = samples(seconds)
    t = times(n)
    env = np.minimum(1.0, t / max(attack, 1e-9)) * np.exp(-np.maximum(t - attack, 0) / tau)
    fade = min(n, samples(0.01))
    env[n - fade:] *= np.linspace(1.0, 0.0, fade)
    return env


# ---------------------------------------------------------------- oscillators

def phase_of(freq, n):
    """Running phase (radians) for a constant or per-sample frequency."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    return 2 * np.pi * np.cumsum(f) / RATE


def additive(freq, seconds, partials, vibrato=(0.0, 0.0), vib_delay=0.0):
    """Sum of sine partials.

    partials: list of (ratio, amplitude, decay) where decay is a time constant
    in seconds (None = no decay of its own).
    vibrato: (rate Hz, depth as a fraction of the frequency).
    """
    n = samples(seconds)
    t = times(n)
    f = np.full(n, float(freq))
    rate, depth = vibrato
    if depth > 0:
        ramp = np.clip((t - vib_delay) / 0.15, 0, 1)
        f = f * (1 + depth * ramp * np.sin(2 * np.pi * rate * t))
    ph = phase_of(f, n)
    out = np.zeros(n)
    for ratio, amp, decay in partials:
        if ratio * freq >= RATE / 2 * 0.95:
            continue
        p = amp * np.sin(ratio * ph)
        if decay:
            p *= np.exp(-t / decay)
        out += p
    return out


def sweep(f0, f1, seconds, curve="exp"):
    """Per-sample frequency gliding from f0 to f1."""
    n = samples(seconds)
    x = np.linspace(0, 1, n)
    if curve == "exp":
        return f0 * (f1 / f0) ** x
    return f0 + (f1 - f0) * x


def sine_glide(f0, f1, seconds, curve="exp"):
    f = sweep(f0, f1, seconds, curve)
    return np.sin(phase_of(f, len(f)))


def noise(seconds, rng):
    return rng.standard_normal(samples(seconds))


# ---------------------------------------------------------------- filters

def lowpass(x, hz, order=2):
    sos = signal.butter(order, hz, "lowpass", fs=RATE, output="sos")
    return signal.sosfilt(sos, x)


def highpass(x, hz, order=2):
    sos = signal.butter(order, hz, "highpass", fs=RATE, output="sos")
    return signal.sosfilt(sos, x)


def bandpass(x, lo, hi, order=2):
    sos = signal.butter(order, [lo, hi], "bandpass", fs=RATE, output="sos")
    return signal.sosfilt(sos, x)


def resonator(x, hz, q):
    """Two-pole resonant band-pass (a struck body ringing at hz)."""
    b, a = signal.iirpeak(hz, q, fs=RATE)
    return signal.lfilter(b, a, x)


def svf_bandpass(x, cutoff, q=2.0):
    """State-variable band-pass with a per-sample cutoff (for sweeps)."""
    n = len(x)
    fc = np.broadcast_to(np.asarray(cutoff, dtype=float), (n,))
    f = 2 * np.sin(np.pi * np.clip(fc, 20, RATE / 6) / RATE)
    damp = 1.0 / q
    low = band = 0.0
    out = np.empty(n)
    for i in range(n):
        high = x[i] - low - damp * band
        band += f[i] * high
        low += f[i] * band
        out[i] = band
    return out


# ---------------------------------------------------------------- mixing

def place(buf, sig, at, gain=1.0):
    """Add sig into buf starting at `at` seconds, growing buf if needed."""
    start = samples(at) if at > 0 else 0
    end = start + len(sig)
    if end > len(buf):
        buf = np.concatenate([buf, np.zeros(end - len(buf))])
    buf[start:end] += gain * sig
    return buf


def fit(sig, seconds):
    """Cut or pad sig to exactly `seconds`."""
    n = samples(seconds)
    if len(sig) >= n:
        return sig[:n].copy()
    return np.concatenate([sig, np.zeros(n - len(sig))])


def reverb(x, seconds=1.2, wet=0.25, damping=4000.0, rng=None):
    """Convolution with an exponentially decaying, low-passed noise tail."""
    rng = rng or np.random.default_rng(7)
    n = samples(seconds)
    t = times(n)
    ir = rng.standard_normal(n) * np.exp(-t * 6.9 / seconds)
    ir = lowpass(ir, damping)
    ir[: samples(0.012)] = 0.0          # short pre-delay keeps the dry attack clear
    ir /= np.sqrt(np.sum(ir ** 2))
    tail = signal.fftconvolve(x, ir)
    dry = np.concatenate([x, np.zeros(len(tail) - len(x))])
    return (1 - wet) * dry + wet * tail * 2.0


# ---------------------------------------------------------------- output

def finish(x, fade_in=0.002, fade_out=0.012, trim_db=-70.0, longest=None):
    """Remove DC, trim the inaudible tail, fade both ends, normalise to PEAK_DBFS.

    longest: when given (seconds), a longer tail is faded out over its last
    quarter second and cut there.
    """
    x = highpass(np.asarray(x, dtype=float), 25.0, order=2)
    level = np.abs(x)
    peak = level.max()
    if peak <= 0:
        raise ValueError("silent sound")
    above = np.nonzero(level > peak * 10 ** (trim_db / 20))[0]
    x = x[: above[-1] + 1]
    if longest is not None and len(x) > samples(longest):
        x = x[: samples(longest)]
        fade_out = max(fade_out, 0.25)
    fi = min(len(x) // 4, samples(fade_in))
    fo = min(len(x) // 4, samples(fade_out))
    x[:fi] *= np.linspace(0.0, 1.0, fi) ** 2
    x[len(x) - fo:] *= np.linspace(1.0, 0.0, fo) ** 2
    x *= 10 ** (PEAK_DBFS / 20) / np.abs(x).max()
    return x


def write_wav(path, x):
    pcm = np.clip(np.round(x * 32767.0), -32767, 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())
