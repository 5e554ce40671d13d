"""Renders ABC scores to stereo Ogg Vorbis through abc2midi and FluidSynth. See docs/sound.md."""

import re
import tempfile
from array import array
from functools import partial
from pathlib import Path

import audio
import midi
from pipeline import Job, SourceError, find_sources, run

FOLDER = "music"

SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
CHANNELS = 2
LOUDNESS_DB = -21.0
#: Takes the rumble and the glitter off, as water would.
TONE = ["highpass", 35, "treble", -4, 7000]
SYNTH_SETTINGS = [
    "audio.file.type=raw", "audio.file.format=float", "synth.gain=0.25", "synth.dynamic-sample-loading=1",
    "synth.reverb.room-size=0.7", "synth.reverb.damp=0.4", "synth.reverb.width=0.9", "synth.reverb.level=0.7",
]


def jobs(folder):
    for source, name in find_sources(folder, "abc"):
        yield Job(source, name, source.read_bytes(), partial(render, source))


def to_midi(source, file):
    # abc2midi exits with 0 whatever it finds, and calls a bar of the wrong length a mere warning.
    report = run("abc2midi", source, "-o", file).stdout.decode(errors="replace")
    if problem := re.search(r"^(?:Error|Warning)(?: in line-char (\d+)-\d+)? *:? *(.*)", report, re.MULTILINE):
        raise SourceError(problem[2], line=int(problem[1] or 0))


def loop_seconds(timing):
    if len(timing.tempos) != 1:
        raise SourceError("a looping score needs exactly one tempo")
    return timing.quarter_notes * min(timing.tempos)


def synthesise(file):
    # Without its soundfont FluidSynth renders silence and reports success.
    if not SOUNDFONT.is_file():
        raise SourceError(f"{SOUNDFONT} is missing; install fluid-soundfont-gm")
    raw = file.with_suffix(".raw")
    settings = [word for setting in SYNTH_SETTINGS for word in ("-o", setting)]
    run("fluidsynth", "-niq", "-r", audio.RATE, *settings, "-F", raw, SOUNDFONT, file)
    return audio.sox(array("f", raw.read_bytes()), CHANNELS, TONE)


def render(source, target):
    with tempfile.TemporaryDirectory() as scratch:
        file = Path(scratch) / "score.mid"
        to_midi(source, file)
        timing = midi.read_timing(file.read_bytes())
        if not timing.quarter_notes:
            raise SourceError("there are no notes in it")
        samples = synthesise(file)
    if re.search(rb"^%%kelvarra once\s*$", source.read_bytes(), re.MULTILINE):
        samples = audio.trim_tail(samples, CHANNELS)
    else:
        samples = audio.fold(samples, round(loop_seconds(timing) * audio.RATE) * CHANNELS)
    audio.write_ogg(samples, CHANNELS, LOUDNESS_DB - audio.loudness(samples, CHANNELS), target)
