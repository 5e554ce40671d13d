"""Renders the recipes for sound effects to mono Ogg Vorbis. See docs/sound.md."""

from array import array
from functools import partial

import audio
from pipeline import Job, SourceError
from recipes import read_sounds
from synth import Tone, synthesise

FOLDER = "sounds"

LOUDNESS_DB = -17.0
LOUDNESS_WINDOW_SECONDS = 0.05
#: Samples pass through sox this far below full scale, so that effects may boost.
HEADROOM_DB = -36.0
#: Room for reverberation to ring out; what stays silent is trimmed again.
TAIL_SECONDS = 2
#: Keeps every effect free of offset and of shrillness.
TONE = ("highpass", 40, "lowpass", 6500)


def jobs(folder):
    for name, recipe in read_sounds(folder).items():
        yield Job(recipe.source, name, repr(recipe).encode(), partial(render, recipe))


def with_peak(samples, decibels):
    gain = audio.amplitude(decibels) / audio.peak(samples)
    return array("f", [sample * gain for sample in samples])


def process(samples, effects):
    padded = ("pad", 0, TAIL_SECONDS, *effects)
    return audio.trim_tail(audio.sox(with_peak(samples, HEADROOM_DB), 1, padded), 1)


def add_layer(samples, layer):
    material = synthesise(layer.material) if isinstance(layer.material, Tone) else mix(layer.material)
    for index, semitones in enumerate(layer.semitones):
        note = process(material, ("speed", 2 ** (semitones / 12), "rate", audio.RATE, *layer.effects))
        start = round((layer.start + index * layer.interval) * audio.RATE)
        audio.mix_into(samples, with_peak(note, layer.gain_db), start)


def mix(recipe):
    samples, line = array("f"), recipe.line
    try:
        for layer in recipe.layers:
            line = layer.line
            add_layer(samples, layer)
        line = recipe.line
        return process(samples, recipe.effects if recipe.is_part else recipe.effects + TONE)
    except SourceError as error:
        raise SourceError(error.reason, error.line or line, error.source or recipe.source) from None


def render(recipe, target):
    samples = mix(recipe)
    if recipe.loop_seconds:
        samples = audio.fold(samples, round(recipe.loop_seconds * audio.RATE))
    gain_db = LOUDNESS_DB - recipe.quieter_db - audio.loudness(samples, 1, LOUDNESS_WINDOW_SECONDS)
    audio.write_ogg(samples, 1, gain_db, target)
