"""What a kind of asset needs from the asset build."""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class SourceError(Exception):
    """A source cannot be built. The driver adds the name of the file unless it is given here."""

    def __init__(self, reason, line=None, source=None):
        super().__init__(reason, line, source)
        self.reason, self.line, self.source = reason, line, source


@dataclass(frozen=True)
class Job:
    """One piece of rendering, done again only when its name, its content or its kind's code changes."""

    source: Path
    #: Where the result goes in the kind's folder, without an extension: "creatures/sprat".
    name: str
    #: Everything that the result depends on.
    content: bytes
    #: Called in another process with a path that ends in `name`; writes its files beside or below that path.
    #: A module-level function, or a functools.partial of one.
    render: Callable[[Path], None]


def find_sources(folder, extension):
    """Yields (path, name) for every source in and below a folder."""
    for path in sorted(folder.rglob(f"*.{extension}")):
        yield path, path.relative_to(folder).with_suffix("").as_posix()


def run(*command, stdin=b""):
    """Runs a program to its end and returns the finished process, with its output as bytes."""
    try:
        process = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise SourceError(f"{command[0]} is not installed; see tools/setup/packages.txt") from None
    if process.returncode != 0:
        complaint = (process.stderr or process.stdout).decode(errors="replace").strip()
        raise SourceError(f"{command[0]} failed: {complaint}")
    return process
