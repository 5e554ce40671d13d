"""The raw material of sound effects: tones, noise and bubbles that follow a pitch contour."""

import math
import random
from dataclasses import dataclass
from functools import partial
from itertools import accumulate

from audio import RATE

TABLE_SIZE = 4096
#: Every sound starts and ends with a ramp this long, so that it cannot click.
RAMP_SECONDS = 0.003
NOISE_DAMPING = 0.6
BUBBLES_PER_SECOND = 55

#: Loudness over a sound's life, from 0 to 1.
SHAPES = {
    "hit": lambda t: math.exp(-4 * t) * (1 - t),
    "fall": lambda t: min(1, t * 12) * (1 - t) ** 1.5,
    "swell": lambda t: math.sin(math.pi * t) ** 2,
    "rise": lambda t: t ** 1.5 * min(1, (1 - t) * 12),
    "hold": lambda t: min(1, t * 10, (1 - t) * 4),
}


@dataclass(frozen=True)
class Tone:
    wave: str
    shape: str
    seconds: float
    #: Frequencies, evenly spaced in time, between which the pitch glides.
    contour: tuple
    #: Rate in hertz and depth in semitones.
    vibrato: tuple = (0, 0)


def frequencies(tone, count):
    octaves = [math.log2(hertz) for hertz in tone.contour]
    octaves.append(octaves[-1])
    rate, depth = tone.vibrato
    for index in range(count):
        blend, point = math.modf(index / count * (len(tone.contour) - 1))
        start, end = octaves[int(point):int(point) + 2]
        yield 2 ** (start + (end - start) * blend + depth / 12 * math.sin(math.tau * rate * index / RATE))


def periodic(harmonics, pitches):
    table = [sum(level * math.sin(math.tau * number * index / TABLE_SIZE) for number, level in harmonics.items())
             for index in range(TABLE_SIZE)]
    return [table[int(phase * TABLE_SIZE / RATE) % TABLE_SIZE] for phase in accumulate(pitches)]


def noise(pitches):
    """White noise through a resonant band, and a low-pass above it that takes the hiss off."""
    chance = random.Random(len(pitches))
    samples, low, band, smooth = [], 0.0, 0.0, 0.0
    for hertz in pitches:
        tuning = 2 * math.sin(math.pi * hertz / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - NOISE_DAMPING * band)
        smooth += min(1, 1.5 * tuning) * (band - smooth)
        samples.append(smooth / math.sqrt(tuning))
    return samples


def bubbles(pitches):
    """A cloud of bubbles. Each rings for a few dozen cycles and rises in pitch as it does."""
    chance = random.Random(len(pitches))
    samples, start = [0.0] * len(pitches), 0
    while start < len(samples):
        hertz = pitches[start] * 2 ** chance.uniform(-0.7, 0.7)
        level, length = chance.uniform(0.3, 1), int(RATE * 30 / hertz)
        for index in range(min(length, len(samples) - start)):
            age = index / length
            phase = math.tau * hertz * index / RATE * (1 + 0.4 * age)
            samples[start + index] += level * min(1, age * 20) * SHAPES["hit"](age) * math.sin(phase)
        start += int(RATE / BUBBLES_PER_SECOND * chance.uniform(0.2, 1.8))
    return samples


WAVES = {
    "sine": partial(periodic, {1: 1}),
    "soft": partial(periodic, {1: 1, 2: 0.35, 3: 0.15, 4: 0.05}),
    "hollow": partial(periodic, {number: number ** -1.3 for number in range(1, 10, 2)}),
    "reed": partial(periodic, {number: 1 / number for number in range(1, 15)}),
    "noise": noise,
    "bubbles": bubbles,
}


def synthesise(tone):
    count, ramp, shape = round(tone.seconds * RATE), RAMP_SECONDS * RATE, SHAPES[tone.shape]
    samples = WAVES[tone.wave](list(frequencies(tone, count)))
    return [sample * shape(index / count) * min(1, index / ramp, (count - index) / ramp)
            for index, sample in enumerate(samples)]
