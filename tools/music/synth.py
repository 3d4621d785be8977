"""A tiny chip-style synthesizer for VELDANE's music and jingles.

Voices: pulse (square with a chosen duty), triangle and noise, each shaped by
an attack/decay/sustain/release envelope.  A song is a set of tracks, each an
instrument plus a note list in a small text notation, and a few drum lanes.
Everything runs on the Python standard library and is fully deterministic:
noise comes from our own seeded LCG, so the same song gives the same bytes.

Note lists
    Tokens are separated by blanks.  A token is a pitch or a chord and a
    length in ticks:  ``C5:4``  ``Bb3:2``  ``F#4+A4+C5:3``  ``r:8`` (rest).
    The length may be left out and is then the same as the token before.
    ``|`` marks a bar line; the text between two bar lines must fill whole
    bars, which catches slips while writing the music.

Drum lanes
    One character per tick, ``|`` bar lines, ``.`` for nothing.
    k kick, s snare, h closed hat, o open hat, c crash, t low tom.
    An upper-case letter plays the same drum accented.

Loops
    A looping song is rendered into a circular buffer of exactly its bars:
    tails of notes and echoes that run past the end come round to the start,
    filters are run twice round the loop so their state meets itself, and the
    buffer is finally turned by a few milliseconds so that the file starts and
    ends on a quiet sample.  Played back to back, the seam is then just one
    more ordinary sample step.
"""

from __future__ import annotations

import math
import re
import sys
import wave
from array import array
from dataclasses import dataclass, field

SAMPLE_RATE = 22050
FULL_SCALE = 32767

# Loudness every piece is brought to, and the ceiling its peaks must stay under.
TARGET_RMS_DBFS = -17.0
PEAK_CEILING = 10 ** (-1.0 / 20)  # -1 dBFS


# --------------------------------------------------------------------------
# Noise


class Lcg:
    """32-bit linear congruential generator (Numerical Recipes constants)."""

    def __init__(self, seed: int) -> None:
        self.state = seed & 0xFFFFFFFF

    def next_float(self) -> float:
        """Next value, evenly spread over [-1, 1)."""
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return (self.state >> 8) / 8388608.0 - 1.0


# --------------------------------------------------------------------------
# Pitches

_NOTE_RE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
_SEMITONE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_frequency(name: str) -> float:
    """Equal-tempered frequency of a note name such as 'A4', 'Bb3', 'F#5'."""
    m = _NOTE_RE.match(name)
    if not m:
        raise ValueError(f"bad note name {name!r}")
    letter, accidental, octave = m.groups()
    semis = _SEMITONE[letter.upper()] + {"": 0, "#": 1, "b": -1}[accidental]
    midi = 12 * (int(octave) + 1) + semis
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# --------------------------------------------------------------------------
# Instruments and songs


@dataclass(frozen=True)
class Instrument:
    wave: str = "square"  # "square", "triangle" or "noise"
    duty: float = 0.5  # pulse width of the square voice
    attack: float = 0.005  # seconds
    decay: float = 0.1  # seconds
    sustain: float = 0.7  # level 0..1
    release: float = 0.1  # seconds
    gain: float = 0.3
    gate: float = 0.9  # part of the written length the key is held
    vibrato_depth: float = 0.0  # semitones
    vibrato_rate: float = 5.5  # Hz
    vibrato_delay: float = 0.2  # seconds before the vibrato fades in
    noise_hold: int = 1  # noise voice: samples each random value is held


@dataclass(frozen=True)
class Echo:
    delay_ticks: int
    feedback: float
    repeats: int = 3


@dataclass
class Track:
    instrument: Instrument
    notes: str
    echo: Echo | None = None


@dataclass
class Song:
    name: str
    tick_samples: int  # length of one tick in samples
    ticks_per_bar: int
    bars: int
    tracks: list[Track]
    drums: list[str] = field(default_factory=list)
    drum_gain: float = 0.4
    loop: bool = True
    tail_seconds: float = 0.0  # silence room after a one-shot piece
    seed: int = 1

    @property
    def music_samples(self) -> int:
        return self.tick_samples * self.ticks_per_bar * self.bars


# --------------------------------------------------------------------------
# Note list parsing


@dataclass(frozen=True)
class Event:
    tick: int
    length: int
    frequencies: tuple[float, ...]


def parse_notes(text: str, ticks_per_bar: int) -> tuple[list[Event], int]:
    """Parse a note list; returns its events and its total length in ticks."""
    events: list[Event] = []
    tick = 0
    length = None
    for segment in text.split("|"):
        seg_start = tick
        for token in segment.split():
            pitch, _, ticks = token.partition(":")
            if ticks:
                length = int(ticks)
            if length is None or length <= 0:
                raise ValueError(f"note {token!r} has no length")
            if pitch.lower() != "r":
                freqs = tuple(note_frequency(p) for p in pitch.split("+"))
                events.append(Event(tick, length, freqs))
            tick += length
        if (tick - seg_start) % ticks_per_bar:
            raise ValueError(
                f"bar ending at tick {tick} holds {tick - seg_start} ticks, "
                f"not a multiple of {ticks_per_bar}: {segment.strip()!r}"
            )
    return events, tick


def parse_drums(text: str, ticks_per_bar: int) -> tuple[list[tuple[int, str]], int]:
    hits: list[tuple[int, str]] = []
    tick = 0
    for segment in text.split("|"):
        seg = "".join(segment.split())
        if len(seg) % ticks_per_bar:
            raise ValueError(f"drum bar {seg!r} is not whole bars")
        for ch in seg:
            if ch != ".":
                if ch.lower() not in DRUMS:
                    raise ValueError(f"unknown drum {ch!r}")
                hits.append((tick, ch))
            tick += 1
    return hits, tick


# --------------------------------------------------------------------------
# Voices


def _polyblep(t: float, dt: float) -> float:
    """Band-limited step correction, keeps the pulse edges from aliasing."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def _envelope(inst: Instrument, held: int) -> list[float]:
    """Envelope levels for a note held `held` samples, release included."""
    sr = SAMPLE_RATE
    a = max(1, int(inst.attack * sr))
    d = max(1, int(inst.decay * sr))
    r = max(1, int(inst.release * sr))
    s = inst.sustain
    env = []
    for n in range(held):
        if n < a:
            level = n / a
        elif n < a + d:
            x = (n - a) / d
            level = s + (1.0 - s) * (1.0 - x) * (1.0 - x)
        else:
            level = s
        env.append(level)
    last = env[-1] if env else 0.0
    for n in range(r):
        x = 1.0 - (n + 1) / r
        env.append(last * x * x)
    return env


def render_voice(inst: Instrument, freq: float, held: int, rng: Lcg) -> list[float]:
    env = _envelope(inst, held)
    sr = SAMPLE_RATE
    out = [0.0] * len(env)
    phase = 0.0
    base_dt = freq / sr
    vib = inst.vibrato_depth
    vib_w = 2.0 * math.pi * inst.vibrato_rate / sr
    vib_delay = int(inst.vibrato_delay * sr)
    vib_ramp = int(0.25 * sr)
    wave_kind = inst.wave
    duty = inst.duty
    dc = 2.0 * duty - 1.0
    gain = inst.gain
    hold = max(1, inst.noise_hold)
    noise_val = 0.0
    for n, level in enumerate(env):
        dt = base_dt
        if vib and n > vib_delay:
            depth = vib * min(1.0, (n - vib_delay) / vib_ramp)
            dt = base_dt * 2.0 ** (depth * math.sin(vib_w * (n - vib_delay)) / 12.0)
        if wave_kind == "square":
            v = 1.0 if phase < duty else -1.0
            v += _polyblep(phase, dt)
            t2 = phase - duty
            if t2 < 0.0:
                t2 += 1.0
            v -= _polyblep(t2, dt)
            v -= dc  # keep the pulse centred on zero whatever its width
        elif wave_kind == "triangle":
            v = 4.0 * abs(phase - 0.5) - 1.0
        else:
            if n % hold == 0:
                noise_val = rng.next_float()
            v = noise_val
        out[n] = v * level * gain
        phase += dt
        if phase >= 1.0:
            phase -= 1.0
    return out


# --------------------------------------------------------------------------
# Drums


def _kick(rng: Lcg, accent: float) -> list[float]:
    n = int(0.35 * SAMPLE_RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / SAMPLE_RATE
        f = 48.0 + 120.0 * math.exp(-t / 0.025)
        phase += f / SAMPLE_RATE
        env = math.exp(-t / 0.09) * min(1.0, i / 22.0)
        out.append(math.sin(2.0 * math.pi * phase) * env * accent)
    return _fade_tail(out)


def _snare(rng: Lcg, accent: float) -> list[float]:
    n = int(0.2 * SAMPLE_RATE)
    out = []
    phase = 0.0
    prev = 0.0
    for i in range(n):
        t = i / SAMPLE_RATE
        phase += (175.0 + 60.0 * math.exp(-t / 0.02)) / SAMPLE_RATE
        body = (4.0 * abs(phase % 1.0 - 0.5) - 1.0) * math.exp(-t / 0.045) * 0.6
        x = rng.next_float()
        noise = (x - 0.6 * prev) * math.exp(-t / 0.06) * 0.55
        prev = x
        out.append((body + noise) * min(1.0, i / 11.0) * accent)
    return _fade_tail(out)


def _hat(rng: Lcg, accent: float, decay: float, length: float) -> list[float]:
    n = int(length * SAMPLE_RATE)
    out = []
    prev = 0.0
    for i in range(n):
        t = i / SAMPLE_RATE
        x = rng.next_float()
        out.append((x - prev) * 0.5 * math.exp(-t / decay) * min(1.0, i / 6.0) * accent)
        prev = x
    return _fade_tail(out)


def _tom(rng: Lcg, accent: float) -> list[float]:
    n = int(0.45 * SAMPLE_RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / SAMPLE_RATE
        phase += (85.0 + 50.0 * math.exp(-t / 0.05)) / SAMPLE_RATE
        env = math.exp(-t / 0.12) * min(1.0, i / 22.0)
        out.append((4.0 * abs(phase % 1.0 - 0.5) - 1.0) * env * accent)
    return _fade_tail(out)


def _fade_tail(samples: list[float], fade: int = 256) -> list[float]:
    n = len(samples)
    for i in range(min(fade, n)):
        samples[n - 1 - i] *= i / fade
    return samples


DRUMS = {
    "k": lambda rng, acc: _kick(rng, acc * 1.0),
    "s": lambda rng, acc: _snare(rng, acc * 0.8),
    "h": lambda rng, acc: _hat(rng, acc * 0.5, 0.012, 0.06),
    "o": lambda rng, acc: _hat(rng, acc * 0.45, 0.09, 0.3),
    "c": lambda rng, acc: _hat(rng, acc * 0.5, 0.45, 1.4),
    "t": lambda rng, acc: _tom(rng, acc * 0.9),
}


# --------------------------------------------------------------------------
# Mixing


def _add(buf: array, start: int, samples: list[float], wrap: bool) -> None:
    n = len(buf)
    if wrap:
        start %= n
        first = min(len(samples), n - start)
        for i in range(first):
            buf[start + i] += samples[i]
        pos = 0
        for i in range(first, len(samples)):
            buf[pos] += samples[i]
            pos += 1
            if pos == n:
                pos = 0
    else:
        if start + len(samples) > n:
            raise ValueError("a note runs past the end of a one-shot piece")
        for i, v in enumerate(samples):
            buf[start + i] += v


def _one_pole_lowpass(buf: array, cutoff: float, circular: bool) -> array:
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff / SAMPLE_RATE)
    y = 0.0
    if circular:  # one warm-up lap so the filter state meets itself at the seam
        for x in buf:
            y += a * (x - y)
    out = array("d", bytes(8 * len(buf)))
    for i, x in enumerate(buf):
        y += a * (x - y)
        out[i] = y
    return out


def _apply_echo(track_buf: array, echo: Echo, tick_samples: int, wrap: bool) -> array:
    n = len(track_buf)
    d = echo.delay_ticks * tick_samples
    out = array("d", track_buf)
    g = 1.0
    for k in range(1, echo.repeats + 1):
        g *= echo.feedback
        shift = k * d
        for i in range(n):
            j = i - shift
            if j < 0:
                if not wrap:
                    continue
                j %= n
            out[i] += g * track_buf[j]
    return out


def render(song: Song) -> array:
    """Render a song to float samples in [-1, 1]."""
    total = song.music_samples
    tail = 0 if song.loop else int(song.tail_seconds * SAMPLE_RATE)
    length = total + tail
    wrap = song.loop
    total_ticks = song.ticks_per_bar * song.bars
    rng = Lcg(song.seed)
    mix = array("d", bytes(8 * length))

    for track in song.tracks:
        events, ticks = parse_notes(track.notes, song.ticks_per_bar)
        if ticks != total_ticks:
            raise ValueError(f"{song.name}: a track is {ticks} ticks, not {total_ticks}")
        tbuf = array("d", bytes(8 * length)) if track.echo else mix
        for ev in events:
            held = max(1, int(ev.length * song.tick_samples * track.instrument.gate))
            for f in ev.frequencies:
                voice = render_voice(track.instrument, f, held, rng)
                _add(tbuf, ev.tick * song.tick_samples, voice, wrap)
        if track.echo:
            tbuf = _apply_echo(tbuf, track.echo, song.tick_samples, wrap)
            for i in range(length):
                mix[i] += tbuf[i]

    for lane in song.drums:
        hits, ticks = parse_drums(lane, song.ticks_per_bar)
        if ticks != total_ticks:
            raise ValueError(f"{song.name}: a drum lane is {ticks} ticks, not {total_ticks}")
        for tick, ch in hits:
            accent = 1.0 if ch.isupper() else 0.65
            hit = DRUMS[ch.lower()](rng, accent * song.drum_gain)
            _add(mix, tick * song.tick_samples, hit, wrap)

    mix = _one_pole_lowpass(mix, 7500.0, circular=wrap)
    _normalise(mix)
    if wrap:
        mix = _turn_to_quiet_seam(mix)
    else:
        _settle_to_silence(mix, total)
    return mix


def _normalise(buf: array) -> None:
    n = len(buf)
    rms = math.sqrt(sum(x * x for x in buf) / n)
    peak = max(abs(x) for x in buf)
    gain = 10 ** (TARGET_RMS_DBFS / 20) / rms
    if peak * gain > PEAK_CEILING:
        gain = PEAK_CEILING / peak
    for i in range(n):
        buf[i] *= gain


def _turn_to_quiet_seam(buf: array, search_ms: float = 20.0) -> array:
    """Rotate the loop by a few ms so that it starts and ends on a quiet,
    smooth spot: the first sample is near zero and the last one meets it."""
    n = len(buf)
    reach = int(search_ms * SAMPLE_RATE / 1000)
    best_k, best_score = 0, float("inf")
    for k in range(-reach, reach + 1):
        first = buf[k % n]
        last = buf[(k - 1) % n]
        score = abs(first - last) + 0.5 * abs(first) + 1e-7 * abs(k)
        if score < best_score:
            best_k, best_score = k, score
    k = best_k % n
    return buf[k:] + buf[:k]


def _settle_to_silence(buf: array, music_end: int) -> None:
    """One-shot pieces: fade the very end so the file stops on exact zero."""
    n = len(buf)
    fade = min(n - music_end, int(0.05 * SAMPLE_RATE))
    start = n - fade
    for i in range(fade):
        buf[start + i] *= 1.0 - (i + 1) / fade
    lead = int(0.002 * SAMPLE_RATE)  # and start from exact zero as well
    for i in range(lead):
        buf[i] *= i / lead


# --------------------------------------------------------------------------
# Output


def to_pcm16(buf: array) -> array:
    out = array("h")
    for x in buf:
        v = int(round(x * FULL_SCALE))
        if v >= FULL_SCALE or v <= -FULL_SCALE:
            raise ValueError("sample reaches full scale; the mix needs more headroom")
        out.append(v)
    return out


def write_wav(path: str, pcm: array) -> None:
    data = array("h", pcm)
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SAMPLE_RATE)
        w.writeframes(data.tobytes())
