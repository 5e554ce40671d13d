"""Reads the .sfx recipes for sound effects. docs/sound.md describes the format."""

import re
from dataclasses import dataclass, field, replace
from pathlib import Path

from pipeline import SourceError
from synth import SHAPES, WAVES, Tone

NUMBER = re.compile(r"[+-]?\d+(\.\d+)?")
LONGEST_SECONDS = 10


@dataclass(frozen=True)
class Layer:
    start: float
    gain_db: float
    #: A Tone, or a part: first its name, and once linked its Recipe.
    material: object
    #: The layer sounds once for each of these transpositions, `interval` seconds apart.
    semitones: tuple
    interval: float
    effects: tuple
    line: int = field(repr=False)


@dataclass
class Recipe:
    """Its repr holds all that decides how it sounds, and nothing about where it was written."""

    name: str
    is_part: bool
    source: Path = field(repr=False)
    line: int = field(repr=False)
    quieter_db: float = 0
    loop_seconds: float = 0
    layers: list = field(default_factory=list)
    effects: tuple = ()


def number(word, meaning, lowest, highest):
    if not NUMBER.fullmatch(word) or not lowest <= float(word) <= highest:
        raise SourceError(f"expected {meaning} from {lowest} to {highest}, found '{word}'")
    return float(word)


class Words:
    """The words of a line, taken from the left."""

    def __init__(self, text):
        self.rest = text.partition("#")[0].split()

    def take(self):
        return self.rest.pop(0) if self.rest else ""

    def accept(self, keyword):
        return self.rest[:1] == [keyword] and bool(self.take())

    def number(self, meaning, lowest, highest):
        return number(self.take(), meaning, lowest, highest)

    def at_number(self):
        return bool(self.rest and NUMBER.fullmatch(self.rest[0]))


def parse_heading(words, source, line):
    is_part, name = words.take() == "part", words.take()
    if not re.fullmatch(r"[a-z][a-z0-9_]*", name) or (is_part and name in WAVES):
        raise SourceError(f"expected a name of its own in lower case, found '{name}'")
    recipe = Recipe(name, is_part, source, line)
    if not is_part and words.accept("quieter"):
        recipe.quieter_db = words.number("decibels", 0, 20)
    if not is_part and words.accept("loop"):
        recipe.loop_seconds = words.number("seconds", 0.1, LONGEST_SECONDS)
    if words.rest:
        raise SourceError(f"unexpected '{words.take()}'")
    return recipe


def parse_tone(wave, words):
    shape = words.take()
    if shape not in SHAPES:
        raise SourceError(f"expected a shape ({', '.join(SHAPES)}), found '{shape}'")
    seconds = words.number("seconds", 0.01, LONGEST_SECONDS)
    contour = tuple(number(word, "hertz", 20, 6000) for word in words.take().split("/"))
    tone = Tone(wave, shape, seconds, contour)
    if words.accept("vibrato"):
        return replace(tone, vibrato=(words.number("hertz", 0, 200), words.number("semitones", 0, 12)))
    return tone


def parse_layer(words, line):
    start = words.number("a start in seconds", 0, LONGEST_SECONDS)
    gain_db = words.number("a gain in decibels", -60, 0)
    name = words.take()
    material = parse_tone(name, words) if name in WAVES else name
    semitones = []
    while words.at_number():
        semitones.append(words.number("semitones", -36, 36))
    interval = words.number("seconds", 0, LONGEST_SECONDS) if words.accept("every") else 0
    return Layer(start, gain_db, material, tuple(semitones or [0]), interval, tuple(words.rest), line)


def parse(source):
    recipes = []
    for line, text in enumerate(source.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        words = Words(text)
        if not words.rest:
            continue
        try:
            if words.rest[0] in ("sound", "part"):
                recipes.append(parse_heading(words, source, line))
            elif not recipes:
                raise SourceError("expected 'sound NAME' or 'part NAME'")
            elif words.accept("then"):
                recipes[-1].effects += tuple(words.rest)
            else:
                recipes[-1].layers.append(parse_layer(words, line))
        except SourceError as error:
            raise SourceError(error.reason, line, source) from None
    if not recipes:
        raise SourceError("there is no recipe in it", source=source)
    return recipes


def link(recipe, parts, users=()):
    """The recipe with the parts that it names put in their places."""
    if not recipe.layers:
        raise SourceError(f"'{recipe.name}' has no layers", recipe.line, recipe.source)

    def linked(layer):
        name = layer.material
        if isinstance(name, Tone):
            return layer
        if name not in parts:
            raise SourceError(f"expected a wave ({', '.join(WAVES)}) or a part, found '{name}'", layer.line,
                              recipe.source)
        if name in users:
            raise SourceError(f"the part '{name}' contains itself", layer.line, recipe.source)
        return replace(layer, material=link(parts[name], parts, (*users, name)))

    return replace(recipe, layers=[linked(layer) for layer in recipe.layers])


def read_sounds(folder):
    """Maps the name of every sound in and below a folder to its linked recipe. Parts are shared by all files."""
    sounds, parts = {}, {}
    for source in sorted(folder.rglob("*.sfx")):
        for recipe in parse(source):
            path = (source.parent.relative_to(folder) / recipe.name).as_posix()
            table, name = (parts, recipe.name) if recipe.is_part else (sounds, path)
            if name in table:
                raise SourceError(f"'{name}' is already in {table[name].source}", recipe.line, source)
            table[name] = recipe
    return {name: link(recipe, parts) for name, recipe in sounds.items()}
