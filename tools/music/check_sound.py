"""Listen-check for the game's sound files.

    python3 tools/music/check_sound.py [sound folder]

Prints, per file: duration, peak and RMS in dBFS, and the seam jump.  For the
loops the seam is |last - first| (the step heard when the file is played back
to back); for the one-shot jingle it is the larger of |first| and |last| (the
step from and into silence).  The jump is shown as a fraction of full scale
and relative to the mean sample-to-sample step of the file.

Exits with 1 when a file is missing or unreadable, a sample reaches full scale
(clipping), a seam jump is big, or the files differ in loudness by more than
a few dB.
"""

from __future__ import annotations

import math
import os
import sys
import wave
from array import array

FILES = [  # name, loops?
    ("machi", True),
    ("dungeon", True),
    ("battle", True),
    ("LevelUp", False),
]

FULL_SCALE = 32768.0
MAX_SEAM_FRACTION = 0.02  # of full scale
MAX_SEAM_RATIO = 4.0  # times the mean sample-to-sample step
MAX_RMS_SPREAD_DB = 4.0


def read_samples(path: str) -> tuple[array, int, int]:
    """Samples of the first channel, sample rate, channel count."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError("not 16-bit PCM")
        channels = w.getnchannels()
        rate = w.getframerate()
        data = array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return data[::channels], rate, channels


def dbfs(x: float) -> float:
    return 20.0 * math.log10(x) if x > 0 else -math.inf


def check(folder: str) -> int:
    failures: list[str] = []
    rms_values: dict[str, float] = {}
    print(f"{'file':12s} {'length':>8s} {'peak':>9s} {'RMS':>9s} {'seam':>8s} {'seam/step':>10s}")
    for name, loops in FILES:
        path = os.path.join(folder, name + ".wav")
        try:
            s, rate, channels = read_samples(path)
        except (OSError, EOFError, ValueError, wave.Error) as err:
            failures.append(f"{name}: cannot read ({err})")
            continue
        n = len(s)
        if n < 2:
            failures.append(f"{name}: empty")
            continue
        peak = max(abs(v) for v in s)
        rms = math.sqrt(sum(v * v for v in s) / n)
        mean_step = sum(abs(s[i + 1] - s[i]) for i in range(n - 1)) / (n - 1)
        seam = abs(s[-1] - s[0]) if loops else max(abs(s[0]), abs(s[-1]))
        ratio = seam / mean_step if mean_step else 0.0
        rms_values[name] = rms
        print(
            f"{name + '.wav':12s} {n / rate:7.2f}s {dbfs(peak / FULL_SCALE):6.1f}dBFS"
            f" {dbfs(rms / FULL_SCALE):6.1f}dBFS {seam / FULL_SCALE:7.2%} {ratio:9.2f}x"
        )
        clipped = sum(1 for v in s if v >= 32767 or v <= -32767)
        if clipped:
            failures.append(f"{name}: {clipped} samples at full scale")
        if seam / FULL_SCALE > MAX_SEAM_FRACTION or ratio > MAX_SEAM_RATIO:
            failures.append(f"{name}: seam jump {seam} is too big")
    if rms_values:
        levels = [dbfs(v / FULL_SCALE) for v in rms_values.values()]
        spread = max(levels) - min(levels)
        print(f"RMS spread across files: {spread:.1f} dB")
        if spread > MAX_RMS_SPREAD_DB:
            failures.append(f"loudness differs by {spread:.1f} dB")
    for f in failures:
        print("FAIL", f)
    if not failures:
        print("OK")
    return 1 if failures else 0


def main(argv: list[str]) -> int:
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "sound")
    return check(folder)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
