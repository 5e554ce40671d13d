"""Copies the game's two typefaces, with their licences, from the system's packages."""

from functools import partial
from pathlib import Path

from pipeline import Job, SourceError

FOLDER = "fonts"

# Name in the game: package, file.
FONTS = {
    "text": ("fonts-dosis", "dosis/Dosis-ExtraBold.otf"),
    "title": ("fonts-cherrybomb", "cherrybomb/CherryBomb-Regular.otf"),
}


def jobs(_folder):
    for name, (package, file) in FONTS.items():
        source = Path("/usr/share/fonts/opentype") / file
        try:
            font = source.read_bytes()
            licence = Path(f"/usr/share/doc/{package}/copyright").read_bytes()
        except OSError as error:
            raise SourceError(f"{error.strerror}; install {package}", source=error.filename) from None
        yield Job(source, name, font + licence, partial(write, font, licence))


def write(font, licence, target):
    target.with_suffix(".otf").write_bytes(font)
    target.with_name(f"{target.name}-licence.txt").write_bytes(licence)
