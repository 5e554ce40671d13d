"""The asset build, run as CMake runs it, on small scores and recipes."""

import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

BUILD = Path(__file__).resolve().parents[3] / "tools" / "assets" / "build.py"
RATE = 44100

BEEP = "sound beep\n0 0 sine hold 0.3 440\n"
HEADER = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"
# The vibraphone rings on well after the last bar line.
TWO_BARS = HEADER + "%%MIDI program 11\nz4 | z3c |\n"


def peak(samples):
    return max(map(abs, samples))


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.sources, self.output, self.cache = (Path(scratch.name) / name for name in ("sources", "output", "cache"))

    def write(self, name, text):
        path = self.sources / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def run_build(self):
        command = [sys.executable, BUILD, "--sources", self.sources, "--output", self.output, "--cache", self.cache]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def build(self):
        result = self.run_build()
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def listen(self, clip):
        command = ["sox", self.output / f"{clip}.ogg", "-t", "f32", "-c", "1", "-"]
        return array("f", subprocess.run(command, capture_output=True, check=True).stdout)

    def test_a_bad_source_fails_with_its_place_and_the_reason(self):
        cases = [
            ("music/a.abc", HEADER + "CDEF | CD?F |\n", ":6: error: Unrecognized character"),
            ("music/a.abc", HEADER + "CDEF | CDE | CDEF |\n", ":6: error: Track 0 Bar 1 has 3 time units"),
            ("music/a.abc", HEADER + "V:1\nC4 | C4 |\nV:2\nE4 |\n", ":\\d+: error: Track 2 is 4.* long not 8"),
            ("music/a.abc", HEADER + "C4 |\nQ:1/4=90\nC4 |\n", ": error: a looping score needs exactly one tempo"),
            ("music/a.abc", HEADER + "z4 |\n", ": error: there are no notes"),
            ("music/a.abc", "", ": error: No tune"),
            ("sounds/a.sfx", "# nothing\n", ": error: there is no recipe"),
            ("sounds/a.sfx", "0 0 sine hit 1 440\n", ":1: error: expected 'sound NAME'"),
            ("sounds/a.sfx", "sound ../a\n", ":1: error: expected a name"),
            ("sounds/a.sfx", "sound a\n", ":1: error: 'a' has no layers"),
            ("sounds/a.sfx", BEEP + BEEP, ":3: error: 'beep' is already in"),
            ("sounds/a.sfx", BEEP + "0 0 sine hit 0.1 440/9000\n", ":3: error: expected hertz from 20 to 6000"),
            ("sounds/a.sfx", BEEP + "0 0 sine wobble 0.1 440\n", ":3: error: expected a shape"),
            ("sounds/a.sfx", BEEP + "0 0 gong\n", ":3: error: expected a wave .* or a part, found 'gong'"),
            ("sounds/a.sfx", BEEP + "0 0 p\npart p\n0 0 p\n", ":5: error: the part 'p' contains itself"),
            ("sounds/a.sfx", BEEP + "0 0 p\npart p\n0 0 sine hit 0.1 440 lowpas 9\n", ":5: error: sox failed"),
            ("sounds/a.sfx", BEEP + "then gain 50\n", ":1: error: the effects clip"),
            ("sounds/a.sfx", BEEP + "then vol 0\n", ":1: error: it is silent"),
        ]
        for name, text, complaint in cases:
            with self.subTest(text=text):
                source = self.write(name, text)
                result = self.run_build()
                source.unlink()
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, name + complaint)

    def test_only_what_changed_is_rendered_and_outputs_follow_their_sources(self):
        self.write("sounds/parts.sfx", "part ping\n0 0 sine hit 0.2 600\n")
        source = self.write("sounds/ui/all.sfx", BEEP + "sound tap\n0 0 ping\n")
        self.build()
        self.assertEqual(self.build(), "")

        before = len(self.listen("sounds/ui/tap"))
        self.write("sounds/parts.sfx", "part ping\n0 0 sine hit 0.6 600\n")
        self.assertIn("Rendering 1 of", self.build())
        self.assertGreater(len(self.listen("sounds/ui/tap")), 2 * before)

        source.unlink()
        self.build()
        self.assertEqual(list(self.output.rglob("*.ogg")), [])

        self.write("sounds/ui/moved.sfx", "# the same recipe\n" + BEEP)
        self.assertEqual(self.build(), "")
        self.assertTrue((self.output / "sounds/ui/beep.ogg").exists())

    def test_a_loop_lasts_its_bars_with_the_tail_over_its_start_and_a_jingle_rings_out(self):
        self.write("music/loop.abc", TWO_BARS)
        self.write("music/jingle.abc", TWO_BARS + "%%kelvarra once\n")
        self.build()
        loop, jingle = self.listen("music/loop"), self.listen("music/jingle")

        self.assertEqual(len(loop), 4 * RATE)
        self.assertGreater(peak(loop[:400]), peak(loop[-400:]) / 2)
        self.assertGreater(len(jingle), 4.2 * RATE)
        self.assertLess(peak(jingle[:RATE]), 0.001)

    def test_effects_are_levelled_alike_and_never_clip(self):
        self.write("sounds/all.sfx", BEEP + "sound faint\n0 -40 sine hold 0.3 440\n"
                   "sound half quieter 6\n0 0 sine hold 0.3 440\nsound click\n0 0 noise hit 0.01 2000\n")
        self.build()
        peaks = {name: peak(self.listen(f"sounds/{name}")) for name in ("beep", "faint", "half", "click")}

        self.assertAlmostEqual(peaks["faint"] / peaks["beep"], 1, delta=0.05)
        self.assertAlmostEqual(peaks["half"] / peaks["beep"], 0.5, delta=0.05)
        self.assertLess(peaks["click"], 0.95)
