"""Reads as much of a standard MIDI file as is needed to tell how long it is."""

from dataclasses import dataclass

META, SET_TEMPO = 0xFF, 0x51
NOTE_ON, PROGRAM_CHANGE, CHANNEL_PRESSURE = 0x90, 0xC0, 0xD0


@dataclass
class Timing:
    #: The length of the longest track that has notes.
    quarter_notes: float
    #: Every tempo that is set, in seconds a quarter note.
    tempos: set


def read_number(data):
    """Reads a variable-length number from an iterator of bytes."""
    value = 0
    for byte in data:
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value
    return None


def read_events(track):
    """Yields (tick, kind, data) for a track that states every status, as those of abc2midi do."""
    data, tick = iter(track), 0
    while (delta := read_number(data)) is not None:
        tick += delta
        status = next(data)
        if status == META:
            kind, size = next(data), read_number(data)
        else:
            kind = status & 0xF0
            size = 1 if kind in (PROGRAM_CHANGE, CHANNEL_PRESSURE) else 2
        yield tick, kind, bytes(next(data) for _ in range(size))


def read_tracks(file):
    start = 14
    while start < len(file):
        size = int.from_bytes(file[start + 4:start + 8], "big")
        yield list(read_events(file[start + 8:start + 8 + size]))
        start += 8 + size


def read_timing(file):
    ticks_per_quarter = int.from_bytes(file[12:14], "big")
    timing = Timing(0, set())
    for events in read_tracks(file):
        timing.tempos |= {int.from_bytes(data, "big") / 1e6 for _, kind, data in events if kind == SET_TEMPO}
        if any(kind == NOTE_ON for _, kind, _ in events):
            # abc2midi ends a track a few ticks after its last bar line.
            sixteenths = round(events[-1][0] * 4 / ticks_per_quarter)
            timing.quarter_notes = max(timing.quarter_notes, sixteenths / 4)
    return timing
