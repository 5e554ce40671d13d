"""Samples as arrays of floats, and the steps that music and effects share: sox, looping, levelling, encoding."""

import re
from array import array
from operator import add

from pipeline import SourceError, run

RATE = 44100
#: Leaves room for the overshoot of lossy encoding.
PEAK_CEILING_DB = -2.0
SILENCE_DB = -90.0
#: A tail is over where it has fallen this far below the peak.
TAIL_END_DB = -60.0


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    highest = max(max(samples, default=0), -min(samples, default=0))
    if highest == 0:
        raise SourceError("it is silent")
    return highest


def raw_format(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def sox(samples, channels, effects):
    """Passes samples through a chain of sox effects."""
    raw = raw_format(channels)
    process = run("sox", "-R", *raw, "-", *raw, "-", *effects, stdin=samples.tobytes())
    if b"clipped" in process.stderr:
        raise SourceError("the effects clip; boost less")
    return array("f", process.stdout)


def mix_into(samples, addition, start):
    """Adds samples from an index on, growing the array as needed."""
    end = start + len(addition)
    samples.extend([0.0] * (end - len(samples)))
    samples[start:end] = array("f", map(add, samples[start:end], addition))


def fold(samples, length):
    """A loop of the given length in which whatever rings on past the end sounds over the start."""
    loop = array("f", bytes(length * samples.itemsize))
    for start in range(0, len(samples), length):
        mix_into(loop, samples[start:start + length], 0)
    return loop


def trim_tail(samples, channels):
    threshold = peak(samples) * amplitude(TAIL_END_DB)
    last = next((index for index in reversed(range(len(samples))) if abs(samples[index]) > threshold), 0)
    return samples[:(last // channels + 1) * channels]


def loudness(samples, channels, window=None):
    """The level in dB, without the deep bass that small speakers lose: overall, or of the loudest window (seconds)."""
    # sox ignores the first few windows, so they are filled with silence.
    effects = ["highpass", 100] + (["pad", 1, 1, "stats", "-w", window] if window else ["stats"])
    report = run("sox", *raw_format(channels), "-", "-n", *effects, stdin=samples.tobytes()).stderr.decode()
    found = re.search(rf"RMS {'Pk' if window else 'lev'} dB\s+(\S+)", report)
    if not found or float(found[1]) < SILENCE_DB:
        raise SourceError("it is silent")
    return float(found[1])


def write_ogg(samples, channels, gain_db, target):
    """Encodes with the given gain, or as much of it as the peak allows."""
    gain = min(amplitude(gain_db), amplitude(PEAK_CEILING_DB) / peak(samples))
    pcm = run("sox", "-R", *raw_format(channels), "-", "-t", "s16", "-L", "-", "vol", gain, stdin=samples.tobytes())
    run("oggenc", "--quiet", "--raw", "--raw-chan", channels, "--raw-rate", RATE, "--quality", 5, "--serial", 1,
        "--output", f"{target}.ogg", "-", stdin=pcm.stdout)
