"""VELDANE's four pieces, written as note lists for synth.py.

Run  python3 tools/music/songs.py [output folder]  to render
machi.wav, dungeon.wav, battle.wav and LevelUp.wav (by default into
assets/sound/ of the repository).

Ticks are sixteenth notes in the three loops (16 to a 4/4 bar) and eighth-note
triplets in the level-up jingle.
"""

from __future__ import annotations

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from synth import (  # noqa: E402
    SAMPLE_RATE,
    Echo,
    Instrument,
    Song,
    Track,
    render,
    to_pcm16,
    write_wav,
)


def tick_samples(bpm: float, ticks_per_beat: int) -> int:
    return round(SAMPLE_RATE * 60.0 / (bpm * ticks_per_beat))


def bars(*chunks: str) -> str:
    return " | ".join(chunks)


def offbeat_chords(first: str, second: str | None = None) -> str:
    """Light after-beat chords: rest on the beat, chord on the 'and'."""
    second = second or first
    return f"r:2 {first}:2 r:2 {first}:2 r:2 {second}:2 r:2 {second}:2"


def stabs(first: str, second: str | None = None) -> str:
    """Driving 3+3+2 chord hits, twice a bar."""
    if second is None:
        return f"{first}:3 {first}:3 {first}:2 {first}:3 {first}:3 {first}:2"
    return f"{first}:3 {first}:3 {first}:2 {second}:3 {second}:3 {second}:2"


def octave_eighths(first: str, second: str | None = None) -> str:
    """Bass jumping between a root and its octave in eighth notes."""
    def half(root: str) -> str:
        name, octave = root[:-1], int(root[-1])
        up = f"{name}{octave + 1}"
        return f"{root}:2 {up}:2 {root}:2 {up}:2"
    return f"{half(first)} {half(second or first)}"


def pedal_ostinato(low: str, *tops: str) -> str:
    """Dungeon bass: a low pedal tone answered by four falling notes."""
    return " ".join(f"{low}:2 {top}:2" for top in tops)


# ---------------------------------------------------------------------------
# 町 (machi) - the town. F major, 100 BPM, sixteen bars.
#
#   F | Bb | C | F || F | Bb | Gm C | F || Dm | Am | Bb | C || F | Bb | Gm C7 | F C7

MACHI_LEAD = Instrument(
    wave="square", duty=0.25, attack=0.01, decay=0.18, sustain=0.6, release=0.15,
    gain=0.30, gate=0.9, vibrato_depth=0.18, vibrato_rate=5.2, vibrato_delay=0.3,
)
MACHI_CHORDS = Instrument(
    wave="square", duty=0.125, attack=0.004, decay=0.08, sustain=0.35, release=0.06,
    gain=0.1, gate=0.7,
)
MACHI_BASS = Instrument(
    wave="triangle", attack=0.005, decay=0.2, sustain=0.55, release=0.08,
    gain=0.38, gate=0.75,
)

F, BB, C, GM, C7, DM, AM = (
    "A3+C4+F4", "Bb3+D4+F4", "G3+C4+E4", "G3+Bb3+D4", "G3+Bb3+E4", "A3+D4+F4", "A3+C4+E4",
)

MACHI = Song(
    name="machi",
    tick_samples=tick_samples(100, 4),
    ticks_per_bar=16,
    bars=16,
    seed=0x3A71,
    drum_gain=0.38,
    tracks=[
        Track(MACHI_LEAD, bars(
            "C5:6 A4:2 F4:4 A4:4",
            "Bb4:6 D5:2 C5:4 Bb4:4",
            "G4:4 E4:2 F4:2 G4:4 Bb4:4",
            "A4:12 r:4",
            "C5:6 A4:2 F5:4 E5:2 D5:2",
            "D5:6 Bb4:2 D5:4 F5:4",
            "Bb4:4 D5:2 Bb4:2 G4:2 C5:2 E5:4",
            "F5:12 r:4",
            "D5:4 F5:2 E5:2 D5:4 A4:4",
            "C5:4 E5:2 D5:2 C5:4 A4:4",
            "Bb4:2 C5:2 D5:2 F5:2 D5:4 Bb4:4",
            "C5:4 E5:4 G5:6 r:2",
            "A5:6 F5:2 C5:4 F5:4",
            "D5:6 F5:2 Bb5:4 A5:2 G5:2",
            "G5:4 D5:2 Bb4:2 C5:4 E5:4",
            "F5:8 E5:2 C5:2 Bb4:2 G4:2",
        ), echo=Echo(delay_ticks=3, feedback=0.22, repeats=2)),
        Track(MACHI_CHORDS, bars(
            offbeat_chords(F), offbeat_chords(BB), offbeat_chords(C), offbeat_chords(F),
            offbeat_chords(F), offbeat_chords(BB), offbeat_chords(GM, C), offbeat_chords(F),
            offbeat_chords(DM), offbeat_chords(AM), offbeat_chords(BB), offbeat_chords(C),
            offbeat_chords(F), offbeat_chords(BB), offbeat_chords(GM, C7), offbeat_chords(F, C7),
        )),
        Track(MACHI_BASS, bars(
            "F2:4 C3:4 A2:4 C3:4",
            "Bb2:4 F3:4 D3:4 F3:4",
            "C3:4 G2:4 E2:4 G2:4",
            "F2:4 C3:4 A2:4 C3:4",
            "F2:4 C3:4 A2:4 C3:4",
            "Bb2:4 F3:4 D3:4 F3:4",
            "G2:4 D3:4 C3:4 G2:4",
            "F2:4 C3:4 F2:4 E2:4",
            "D2:4 A2:4 F2:4 A2:4",
            "A2:4 E3:4 C3:4 E3:4",
            "Bb2:4 F3:4 D3:4 F3:4",
            "C3:4 G2:4 E2:4 G2:4",
            "F2:4 C3:4 A2:4 C3:4",
            "Bb2:4 F3:4 D3:4 F3:4",
            "G2:4 D3:4 C3:4 Bb2:4",
            "F2:4 A2:4 C3:4 E2:4",
        )),
    ],
    drums=[
        bars(*(["k.......k......."] * 7 + ["k.......k...s.s."]) * 2),
        bars(*["..h...h...h...h."] * 16),
    ],
)


# ---------------------------------------------------------------------------
# 迷宮 (dungeon) - E minor with a Phrygian shadow, 80 BPM, twelve bars.
#
#   Em | F/E | Em | B7 || Em | C | Am | B7 || C | Am | F | B7

DUNGEON_LEAD = Instrument(
    wave="square", duty=0.25, attack=0.04, decay=0.3, sustain=0.65, release=0.3,
    gain=0.26, gate=0.92, vibrato_depth=0.25, vibrato_rate=4.6, vibrato_delay=0.35,
)
DUNGEON_PAD = Instrument(
    wave="square", duty=0.125, attack=0.45, decay=0.5, sustain=0.8, release=0.7,
    gain=0.055, gate=0.9,
)
DUNGEON_BASS = Instrument(
    wave="triangle", attack=0.006, decay=0.25, sustain=0.5, release=0.1,
    gain=0.40, gate=0.7,
)

DUNGEON = Song(
    name="dungeon",
    tick_samples=tick_samples(80, 4),
    ticks_per_bar=16,
    bars=12,
    seed=0x0D6E,
    drum_gain=0.34,
    tracks=[
        Track(DUNGEON_LEAD, bars(
            "r:4 B4:8 C5:2 B4:2",
            "A4:6 G4:2 F4:8",
            "r:4 E4:4 G4:4 B4:4",
            "A4:8 D#5:4 C5:2 B4:2",
            "E5:8 D5:4 B4:4",
            "C5:6 B4:2 G4:4 E4:4",
            "A4:6 B4:2 C5:4 E5:4",
            "D#5:12 r:4",
            "G5:8 F#5:4 E5:4",
            "E5:6 D5:2 C5:4 A4:4",
            "F5:8 E5:4 C5:4",
            "A4:4 B4:4 C5:4 D#5:4",
        ), echo=Echo(delay_ticks=3, feedback=0.35, repeats=3)),
        Track(DUNGEON_PAD, bars(
            "E3+G3+B3:16", "F3+A3+C4:16", "E3+G3+B3:16", "D#3+F#3+A3:16",
            "E3+G3+B3:16", "E3+G3+C4:16", "E3+A3+C4:16", "D#3+F#3+A3:16",
            "E3+G3+C4:16", "E3+A3+C4:16", "F3+A3+C4:16", "D#3+F#3+B3:16",
        )),
        Track(DUNGEON_BASS, bars(
            pedal_ostinato("E2", "E3", "D3", "C3", "B2"),
            pedal_ostinato("E2", "F3", "E3", "C3", "A2"),
            pedal_ostinato("E2", "E3", "D3", "C3", "B2"),
            pedal_ostinato("B1", "B2", "A2", "F#2", "D#2"),
            pedal_ostinato("E2", "E3", "D3", "C3", "B2"),
            pedal_ostinato("C2", "C3", "B2", "G2", "E2"),
            pedal_ostinato("A1", "A2", "G2", "E2", "C2"),
            pedal_ostinato("B1", "B2", "A2", "F#2", "D#2"),
            pedal_ostinato("C2", "C3", "B2", "G2", "E2"),
            pedal_ostinato("A1", "A2", "G2", "E2", "C2"),
            pedal_ostinato("F2", "F3", "E3", "C3", "A2"),
            pedal_ostinato("B1", "B2", "A2", "F#2", "D#2"),
        )),
    ],
    drums=[
        bars(*["K..k............", "K..k............", "K..k............",
               "K..k....t...t.t."] * 3),
        bars(*["....h.......h..."] * 12),
    ],
)


# ---------------------------------------------------------------------------
# 戦闘 (battle) - A minor, 150 BPM, sixteen bars.
#
#   Am | F | G | E || Am | F | G | Am || Dm | Am | F | E || Am F | G E | Am | E

BATTLE_LEAD = Instrument(
    wave="square", duty=0.5, attack=0.004, decay=0.08, sustain=0.7, release=0.06,
    gain=0.26, gate=0.88, vibrato_depth=0.15, vibrato_rate=6.0, vibrato_delay=0.18,
)
BATTLE_STABS = Instrument(
    wave="square", duty=0.25, attack=0.003, decay=0.06, sustain=0.4, release=0.04,
    gain=0.085, gate=0.45,
)
BATTLE_BASS = Instrument(
    wave="triangle", attack=0.003, decay=0.1, sustain=0.6, release=0.04,
    gain=0.40, gate=0.7,
)

B_AM, B_F, B_G, B_E, B_DM = "A3+C4+E4", "A3+C4+F4", "B3+D4+G4", "B3+E4+G#4", "A3+D4+F4"

BATTLE = Song(
    name="battle",
    tick_samples=tick_samples(150, 4),
    ticks_per_bar=16,
    bars=16,
    seed=0xBA77,
    drum_gain=0.42,
    tracks=[
        Track(BATTLE_LEAD, bars(
            "A4:2 C5:2 E5:2 A5:4 G5:2 E5:2 C5:2",
            "F5:6 E5:2 D5:2 C5:2 A4:4",
            "B4:2 D5:2 G5:2 B5:4 A5:2 G5:2 D5:2",
            "G#5:4 E5:2 F5:2 G#5:4 B5:4",
            "A5:6 E5:2 C5:2 E5:2 A5:4",
            "C6:6 A5:2 F5:4 A5:4",
            "B5:4 G5:2 D5:2 B4:4 D5:4",
            "C5:2 B4:2 A4:4 r:2 E5:2 A5:4",
            "F5:6 D5:2 A4:2 D5:2 F5:4",
            "E5:6 C5:2 A4:2 C5:2 E5:4",
            "F5:4 G5:4 A5:4 C6:4",
            "B5:8 G#5:4 E5:4",
            "A5:4 E5:4 F5:4 C5:4",
            "D5:4 G5:4 G#5:4 B5:4",
            "A5:2 B5:2 C6:2 B5:2 A5:2 G5:2 E5:2 C5:2",
            "E5:4 B4:4 G#4:2 B4:2 D5:2 G#4:2",
        )),
        Track(BATTLE_STABS, bars(
            stabs(B_AM), stabs(B_F), stabs(B_G), stabs(B_E),
            stabs(B_AM), stabs(B_F), stabs(B_G), stabs(B_AM),
            stabs(B_DM), stabs(B_AM), stabs(B_F), stabs(B_E),
            stabs(B_AM, B_F), stabs(B_G, B_E), stabs(B_AM), stabs(B_E),
        )),
        Track(BATTLE_BASS, bars(
            octave_eighths("A2"), octave_eighths("F2"), octave_eighths("G2"), octave_eighths("E2"),
            octave_eighths("A2"), octave_eighths("F2"), octave_eighths("G2"), octave_eighths("A2"),
            octave_eighths("D2"), octave_eighths("A2"), octave_eighths("F2"), octave_eighths("E2"),
            octave_eighths("A2", "F2"), octave_eighths("G2", "E2"), octave_eighths("A2"),
            octave_eighths("E2"),
        )),
    ],
    drums=[
        bars(*(["k...S.k.k...S..."] * 7 + ["k...S.k.k.s.sSSS"]) * 2),
        bars(*(["h.h.h.h.h.h.h.h."] * 3 + ["h.h.h.h.h.h.h.o."]) * 4),
        bars(*(["C..............."] + ["................"] * 3) * 4),
    ],
)


# ---------------------------------------------------------------------------
# レベルアップ (LevelUp) - a two-second fanfare in C: three quick triplet
# arpeggios on C, F and G, then a held C with the whole band.

FANFARE_LEAD = Instrument(
    wave="square", duty=0.5, attack=0.004, decay=0.12, sustain=0.75, release=0.3,
    gain=0.28, gate=0.95, vibrato_depth=0.22, vibrato_rate=6.0, vibrato_delay=0.3,
)
FANFARE_HARMONY = Instrument(
    wave="square", duty=0.25, attack=0.004, decay=0.12, sustain=0.6, release=0.3,
    gain=0.14, gate=0.95,
)
FANFARE_BASS = Instrument(
    wave="triangle", attack=0.004, decay=0.2, sustain=0.7, release=0.3,
    gain=0.45, gate=0.95,
)

LEVEL_UP = Song(
    name="LevelUp",
    tick_samples=2450,  # eighth-note triplets at 180 BPM: 18 ticks are 2.0 s
    ticks_per_bar=3,
    bars=6,
    seed=0x1E7E,
    loop=False,
    tail_seconds=0.45,
    drum_gain=0.3,
    tracks=[
        Track(FANFARE_LEAD, "C5:1 E5 G5 | F5 A5 C6 | G5 B5 D6 | C6:9"),
        Track(FANFARE_HARMONY, "E4:1 G4 C5 | A4 C5 F5 | B4 D5 G5 | E5+G5:9"),
        Track(FANFARE_BASS, "C3:3 | F2:3 | G2:3 | C3:9"),
    ],
    drums=[
        "sss | sss | sSS | K........",
        "... | ... | ... | C........",
    ],
)

SONGS = [MACHI, DUNGEON, BATTLE, LEVEL_UP]


def main(argv: list[str]) -> int:
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "sound")
    os.makedirs(out_dir, exist_ok=True)
    for song in SONGS:
        pcm = to_pcm16(render(song))
        path = os.path.join(out_dir, song.name + ".wav")
        write_wav(path, pcm)
        print(f"{song.name + '.wav':12s} {len(pcm) / SAMPLE_RATE:6.2f} s  -> {os.path.normpath(path)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
