"""Renders the drawings (docs/art.md): NAME.svg gives NAME.png, a NAME#PART.png for each part, and NAME.json."""

import copy
import dataclasses
import json
import math
import re
import struct
import zlib
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

from pipeline import Job, SourceError, find_sources, run

FOLDER = "art"

SVG = "http://www.w3.org/2000/svg"
SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "use", "text", "image"}
CONTAINERS = {"svg", "g", "a"}
PART_ATTRIBUTES = {"data-pivot", "data-parent", "data-hidden", "data-bones"}
ROOT_ATTRIBUTES = {"data-pivot", "data-width", "data-slice", "data-tile", "data-bones"}
DRAWING_UNITS_PER_WORLD_UNIT = 128
LARGEST_SIDE = 4096
# Clear pixels kept round a part, so that its edge stays smooth when it is drawn small.
PART_MARGIN = 6
FILTERS_FROM_ABOVE = {2, 3, 4}

ElementTree.register_namespace("", SVG)
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")


def tag_of(element):
    return element.tag.removeprefix(f"{{{SVG}}}")


def numbers(element, attribute, count=None, default=None):
    text = element.get(attribute)
    if text is None and default is not None:
        return default
    try:
        values = [float(word.removesuffix("px")) for word in re.split(r"[\s,]+", (text or "").strip())]
    except ValueError:
        values = []
    if not values or count not in (None, len(values)) or not all(map(math.isfinite, values)):
        raise SourceError(f"{attribute} of {name_of(element)}: expected {count or 'a list of'} number(s), found {text!r}")
    return values


def name_of(element):
    return f"#{element.get('id')}" if "id" in element.attrib else f"<{tag_of(element)}>"


@dataclasses.dataclass
class Frame:
    """Relates a drawing's pixels, its own coordinates (y down) and world units about its pivot (y up)."""

    view_box: list
    width: int
    height: int
    pivot: list
    units_per_world_unit: float

    @classmethod
    def of(cls, root):
        left, top, across, down = view_box = numbers(root, "viewBox", 4)
        width, height = (round(numbers(root, side, 1)[0]) for side in ("width", "height"))
        (world_width,) = numbers(root, "data-width", 1, [across / DRAWING_UNITS_PER_WORLD_UNIT])
        if min(across, down, world_width) <= 0 or min(width, height) < 1 or max(width, height) > LARGEST_SIDE:
            raise SourceError(f"sizes must be positive, and width and height at most {LARGEST_SIDE}")
        pivot = numbers(root, "data-pivot", 2, [left + across / 2, top + down / 2])
        return cls(view_box, width, height, pivot, across / world_width)

    def to_world(self, x, y):
        return [(x - self.pivot[0]) / self.units_per_world_unit, (self.pivot[1] - y) / self.units_per_world_unit]

    def from_pixel(self, x, y):
        left, top, across, down = self.view_box
        return left + x * across / self.width, top + y * down / self.height

    def describe(self, box):
        left, top, right, bottom = box
        return {
            "pixels": [right - left, bottom - top],
            "min": self.to_world(*self.from_pixel(left, bottom)),
            "max": self.to_world(*self.from_pixel(right, top)),
        }

    def bones(self, element):
        values = numbers(element, "data-bones", default=[])
        joints = [self.to_world(x, y) for x, y in zip(values[::2], values[1::2])]
        if len(values) % 2 or len(joints) == 1 or any(a == b for a, b in zip(joints, joints[1:])):
            raise SourceError(f"data-bones of {name_of(element)}: expected two or more different points")
        return joints


def check_attributes(element, known):
    for attribute in element.attrib:
        if attribute.startswith("data-") and attribute not in known:
            raise SourceError(f"{name_of(element)} cannot have {attribute}")


def check_references(root):
    ids = [element.get("id") for element in root.iter() if "id" in element.attrib]
    for name in ids:
        if ids.count(name) > 1:
            raise SourceError(f"#{name} is defined twice")
    for element in root.iter():
        for attribute, value in element.attrib.items():
            for name in re.findall(r"^#(.+)" if attribute.endswith("href") else r"url\(#([^)]+)\)", value):
                if name not in ids:
                    raise SourceError(f"{name_of(element)} refers to #{name}, which is not defined")


def pieces(element):
    """Yields, in document order, each part and each shape outside the parts."""
    for child in element:
        if "data-pivot" in child.attrib or tag_of(child) in SHAPES:
            yield child
        elif tag_of(child) in CONTAINERS:
            yield from pieces(child)


def find_parts(root):
    parts = {piece.get("id", ""): piece for piece in pieces(root) if "data-pivot" in piece.attrib}
    check_attributes(root, ROOT_ATTRIBUTES)
    for element in root.iterfind(".//*"):
        if "data-pivot" in element.attrib and element not in parts.values():
            raise SourceError(f"{name_of(element)} has a pivot but lies in another part or in a definition")
        check_attributes(element, PART_ATTRIBUTES if "data-pivot" in element.attrib else ())
    for piece in pieces(root):
        if parts and piece not in parts.values():
            raise SourceError(f"{name_of(piece)} belongs to no part")
    for name in parts:
        if not re.fullmatch(r"[\w-]+", name):
            raise SourceError(f"a part needs an id of letters, digits, - and _, found {name!r}")
        check_parents(parts, name)
    return parts


def check_parents(parts, name):
    line = [name]
    while parent := parts[line[-1]].get("data-parent"):
        if parent not in parts or parent in line:
            raise SourceError(f"data-parent of #{line[-1]}: {parent!r} is no part, or makes a circle")
        line.append(parent)


def without(root, names):
    """A copy in which the named parts are not drawn, though other parts may still refer to what they hold."""
    root = copy.deepcopy(root)
    for parent in list(root.iter()):
        for index, child in enumerate(parent):
            if child.get("id") in names:
                parent[index] = ElementTree.Element(f"{{{SVG}}}defs")
                parent[index].append(child)
    return root


def render(root, box):
    """The PNG of a box of the drawing's pixels; the box may reach beyond the drawing."""
    left, top, right, bottom = box
    width, height = right - left, bottom - top
    page = ElementTree.Element(
        f"{{{SVG}}}svg", width=str(width), height=str(height), viewBox=f"{left} {top} {width} {height}"
    )
    page.append(root)
    return run("rsvg-convert", stdin=ElementTree.tostring(page)).stdout


def filtered_rows(png):
    """Each row's filter type and filtered bytes."""
    data, offset = b"", 8
    while offset < len(png):
        length, kind = struct.unpack_from(">I4s", png, offset)
        if kind == b"IDAT":
            data += png[offset + 8 : offset + 8 + length]
        offset += length + 12
    data = zlib.decompress(data)
    stride = len(data) // struct.unpack_from(">I", png, 20)[0]
    return [(data[start], data[start + 1 : start + stride]) for start in range(0, len(data), stride)]


def inked_box(root, frame):
    # Undoing a PNG's filters is slow in Python, and needless: with a clear strip on the right, the filtered bytes
    # are zero outside the inked box, give or take a pixel. A row of zeros is clear or repeats the row above.
    inked, left, right = [], frame.width, 0
    for y, (filter_type, row) in enumerate(filtered_rows(render(root, (0, 0, frame.width + 1, frame.height)))):
        if row.strip(b"\0"):
            left = min(left, (len(row) - len(row.lstrip(b"\0"))) // 4)
            right = max(right, math.ceil(len(row.rstrip(b"\0")) / 4))
            inked.append(y)
        elif filter_type in FILTERS_FROM_ABOVE and inked[-1:] == [y - 1]:
            inked.append(y)
    if not inked:
        return None
    return left - PART_MARGIN, inked[0] - PART_MARGIN, right + PART_MARGIN, inked[-1] + 1 + PART_MARGIN


def build_part(root, frame, parts, name, stem):
    part = parts[name]
    alone = without(root, parts.keys() - {name})
    box = inked_box(alone, frame)
    if not box:
        raise SourceError(f"#{name} draws nothing inside the viewBox")
    Path(f"{stem}#{name}.png").write_bytes(render(alone, box))
    return frame.describe(box) | {
        "name": name,
        "pivot": frame.to_world(*numbers(part, "data-pivot", 2)),
        "parent": list(parts).index(part.get("data-parent")) if part.get("data-parent") else -1,
        "hidden": "data-hidden" in part.attrib,
        "bones": frame.bones(part),
    }


def build_drawing(text, stem):
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise SourceError(str(error), line=error.position[0]) from None
    if root.tag != f"{{{SVG}}}svg":
        raise SourceError(f'the root must be <svg xmlns="{SVG}">')
    frame = Frame.of(root)
    root.attrib.update(width=str(frame.width), height=str(frame.height), preserveAspectRatio="none")
    check_references(root)
    parts = find_parts(root)
    whole = (0, 0, frame.width, frame.height)
    metadata = frame.describe(whole) | {
        "unitsPerWorldUnit": frame.units_per_world_unit,
        "slice": numbers(root, "data-slice", 4, [0] * 4),
        "tile": "data-tile" in root.attrib,
        "bones": frame.bones(root),
        "parts": [build_part(root, frame, parts, name, stem) for name in parts],
    }
    hidden = {name for name, part in parts.items() if "data-hidden" in part.attrib}
    Path(f"{stem}.png").write_bytes(render(without(root, hidden), whole))
    Path(f"{stem}.json").write_text(json.dumps(metadata), encoding="utf-8")


def jobs(folder):
    for source, name in find_sources(folder, "svg"):
        text = source.read_bytes()
        yield Job(source, name, text, partial(build_drawing, text))
