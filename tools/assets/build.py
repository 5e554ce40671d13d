#!/usr/bin/env python3
"""Renders the sources in assets/ into the files that the game loads.

Each kind of asset is a module with a FOLDER, which is its name among both the sources and the outputs, and a
function jobs(source_folder) that yields pipeline.Job. Results are kept by content hash in the user's cache folder.
"""

import argparse
import fcntl
import hashlib
import inspect
import os
import shutil
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import art
import fonts
import music
import sounds
from pipeline import SourceError

KINDS = [art, fonts, music, sounds]

TOOL_FOLDER = Path(__file__).resolve().parent
REPOSITORY = TOOL_FOLDER.parent.parent
CACHE_LIFETIME_SECONDS = 30 * 24 * 3600


def code_of(module, seen):
    """The text of a module and of all the modules of this tool that it uses."""
    path = Path(getattr(module, "__file__", None) or "/").resolve()
    if path.parent != TOOL_FOLDER or path in seen:
        return b""
    seen.add(path)
    used = [inspect.getmodule(value) for value in vars(module).values()]
    return path.read_bytes() + b"".join(code_of(other, seen) for other in used)


def plan(kind, sources, cache):
    """Maps the cache entry of each of a kind's jobs to the job."""
    code = hashlib.sha256(code_of(kind, set())).digest()
    return {
        cache / hashlib.sha256(code + job.name.encode() + b"\0" + job.content).hexdigest(): job
        for job in kind.jobs(sources / kind.FOLDER)
    }


def describe(error, source):
    place = f"{error.source or source}:{error.line}" if error.line else error.source or source
    return f"{place}: error: {error.reason}"


def render(entry, job):
    """Fills a cache entry, wholly or not at all, and returns the complaint if there is one."""
    with tempfile.TemporaryDirectory(dir=entry.parent) as scratch:
        result = Path(scratch) / "result"
        target = result / job.name
        target.parent.mkdir(parents=True)
        try:
            job.render(target)
            result.rename(entry)
        except SourceError as error:
            return describe(error, job.source)
        except OSError as error:
            # Another checkout may have made the same entry in the meantime.
            if not entry.exists():
                return describe(SourceError(str(error)), job.source)
    return None


def render_missing(jobs):
    """Renders what the cache lacks and returns the complaints."""
    missing = {entry: job for entry, job in jobs.items() if not entry.exists()}
    if not missing:
        return []
    print(f"Rendering {len(missing)} of {len(jobs)} assets", flush=True)
    with ProcessPoolExecutor() as pool:
        return [complaint for complaint in pool.map(render, missing, missing.values()) if complaint]


def files_in(folder):
    return [path for path in folder.rglob("*") if path.is_file()]


def is_copy(copy, original):
    if not copy.is_file():
        return False
    ours, theirs = copy.stat(), original.stat()
    return (ours.st_size, ours.st_mtime_ns) == (theirs.st_size, theirs.st_mtime_ns)


def install(entries, folder):
    """Makes a folder hold the files of the cache entries and nothing else."""
    wanted = {folder / path.relative_to(entry): path for entry in entries for path in files_in(entry)}
    for path in sorted(folder.rglob("*"), reverse=True):
        if path.is_file() and path not in wanted:
            path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()
    for path, original in wanted.items():
        if not is_copy(path, original):
            path.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(original, path)


def tidy(cache, used):
    for entry in used:
        os.utime(entry)
    for entry in cache.iterdir():
        try:
            if time.time() - entry.stat().st_mtime > CACHE_LIFETIME_SECONDS:
                shutil.rmtree(entry)
        except FileNotFoundError:
            pass  # Another checkout's build has just removed it.


def build(sources, output, cache):
    """Brings the output up to date and returns the complaints; with any, the output stays as it was."""
    plans, complaints = {}, []
    for kind in KINDS:
        try:
            plans[kind.FOLDER] = plan(kind, sources, cache)
        except SourceError as error:
            complaints.append(describe(error, sources / kind.FOLDER))
    jobs = {entry: job for planned in plans.values() for entry, job in planned.items()}
    complaints += render_missing(jobs)
    if not complaints:
        for folder, entries in plans.items():
            install(entries, output / folder)
        tidy(cache, jobs)
    return complaints


def main():
    user_cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sources", type=Path, default=REPOSITORY / "assets")
    parser.add_argument("--output", type=Path, default=REPOSITORY / "build" / "assets")
    parser.add_argument("--cache", type=Path, default=user_cache / "kelvarra" / "assets")
    options = parser.parse_args()

    options.output.mkdir(parents=True, exist_ok=True)
    options.cache.mkdir(parents=True, exist_ok=True)
    # The presets share the output folder and may be built at the same time.
    with open(options.output / ".lock", "w", encoding="utf-8") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        complaints = build(options.sources, options.output, options.cache)
    for complaint in complaints:
        print(complaint, file=sys.stderr)
    return 1 if complaints else 0


if __name__ == "__main__":
    sys.exit(main())
