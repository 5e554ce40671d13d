"""The rendering of drawings, on small sources."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "assets"))

import art
from pipeline import SourceError

DOT = '<circle cx="50" cy="50" r="5"/>'


def build(body, attributes='viewBox="0 0 100 100"'):
    text = f'<svg xmlns="{art.SVG}" width="100" height="100" data-width="100" {attributes}>{body}</svg>'
    with tempfile.TemporaryDirectory() as folder:
        art.build_drawing(text.encode(), Path(folder) / "drawing")
        return json.loads((Path(folder) / "drawing.json").read_text())


def part(name, body=DOT, attributes=""):
    return f'<g id="{name}" data-pivot="50 50" {attributes}>{body}</g>'


class ArtBuildTest(unittest.TestCase):
    def test_a_part_is_trimmed_to_its_ink(self):
        cases = [
            ('<rect x="20" y="30" width="10" height="40"/>', [-30, -20, -20, 20]),
            ('<rect x="60" y="60" width="90" height="90"/>', [10, -50, 50, -10]),
            ('<path d="M50 10L80 50L50 90L20 50Z"/>', [-30, -40, 30, 40]),
            ('<use href="#other" x="30"/>', [25, -5, 35, 5]),
        ]
        for shape, ink in cases:
            with self.subTest(shape):
                trimmed = build(part("shape", shape) + part("other"))["parts"][0]
                box = [side + art.PART_MARGIN for side in trimmed["min"]]
                box += [side - art.PART_MARGIN for side in trimmed["max"]]
                for found, expected in zip(box, ink):
                    self.assertAlmostEqual(found, expected, delta=1)

    def test_a_bad_drawing_is_refused_with_the_reason(self):
        cases = [
            ("mismatched tag", "<g>"),
            ("viewBox", DOT, 'viewBox="0 0 100"'),
            ("belongs to no part", part("a") + DOT),
            ("in another part", part("a", part("b"))),
            ("defined twice", part("a") + part("a")),
            ("circle", part("a", DOT, 'data-parent="b"') + part("b", DOT, 'data-parent="a"')),
            ("no part", part("a", DOT, 'data-parent="b"')),
            ("data-bones", part("a", DOT, 'data-bones="1 2, 1 2"')),
            ("data-hiden", part("a", DOT, 'data-hiden=""')),
            ("#skin", '<circle r="5" fill="url(#skin)"/>'),
            ("draws nothing", part("a", "")),
        ]
        for reason, *source in cases:
            with self.subTest(reason), self.assertRaisesRegex(SourceError, reason):
                build(*source)
