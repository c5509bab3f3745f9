#!/usr/bin/env python3
"""Draws the Windows edition's icons as .ico files:

  zelvar.ico            the application icon, 32 x 32 and 16 x 16 in 16 colours,
                        the very drawing of scripts/draw-app-icon.py;
  tray-cross.ico        the tray's first picture: a red disc with a white
                        diagonal cross, a dark-red rim and a grey shadow to the
                        lower right;
  tray-exclamation.ico  its second: a yellow disc with a black rim and a black
                        exclamation mark.

The tray pictures are 16 x 16, 24-bit colour with a one-bit mask, drawn from
the same shapes as the Linux edition's (qt/ui/tray_images.cpp): each pixel is
sampled 16 x 16 times, takes the colour of the shapes that cover it and is
opaque when they cover at least half of it. The output depends on nothing but
this file and draw-app-icon.py, so running it again gives the same bytes:
    python3 scripts/draw-windows-icons.py [output folder, win32/resources by default]
"""
import math
import pathlib
import runpy
import struct
import sys
import types

HERE = pathlib.Path(__file__).resolve().parent


def _app_icon_drawing():
    """The drawing of draw-app-icon.py, whose name is no module name."""
    return types.SimpleNamespace(**runpy.run_path(str(HERE / "draw-app-icon.py")))


APP = _app_icon_drawing()

# The 16 colours of the classic palette, in its order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

# -- the tray pictures, as shapes on a 16 x 16 grid ------------------------

SIZE = 16
SAMPLES = 16  # per pixel and axis

RED = (220, 0, 0, 1.0)
DARK_RED = (128, 0, 0, 1.0)
SHADOW = (128, 128, 128, 200 / 255)
WHITE = (255, 255, 255, 1.0)
YELLOW = (255, 224, 0, 1.0)
BLACK = (0, 0, 0, 1.0)


def ellipse(left, top, width, height):
    cx, cy, rx, ry = left + width / 2, top + height / 2, width / 2, height / 2
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def ring(left, top, width, height, pen):
    """The outline of an ellipse drawn with a pen of the given width, centred on it."""
    outer = ellipse(left - pen / 2, top - pen / 2, width + pen, height + pen)
    inner = ellipse(left + pen / 2, top + pen / 2, width - pen, height - pen)
    return lambda x, y: outer(x, y) and not inner(x, y)


def line(x1, y1, x2, y2, pen):
    """A straight stroke with flat ends."""
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length

    def inside(x, y):
        along = (x - x1) * ux + (y - y1) * uy
        across = -(x - x1) * uy + (y - y1) * ux
        return 0.0 <= along <= length and abs(across) <= pen / 2
    return inside


def polygon(points):
    """A convex polygon, its corners in order."""
    def inside(x, y):
        signs = set()
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax)
            if cross:
                signs.add(cross > 0)
        return len(signs) <= 1
    return inside


def rectangle(left, top, width, height):
    return lambda x, y: left <= x <= left + width and top <= y <= top + height


# Painted in order, each over what is there.
RED_CROSS = [
    (ellipse(2.0, 2.0, 13.5, 13.5), SHADOW),
    (ellipse(1.0, 1.0, 12.5, 12.5), RED),
    (ring(1.0, 1.0, 12.5, 12.5, 1.0), DARK_RED),
    (line(4.5, 4.5, 10.0, 10.0, 2.0), WHITE),
    (line(10.0, 4.5, 4.5, 10.0, 2.0), WHITE),
]

YELLOW_EXCLAMATION = [
    (ellipse(0.5, 0.5, 15.0, 15.0), YELLOW),
    (ring(0.5, 0.5, 15.0, 15.0, 1.0), BLACK),
    # The stroke narrows towards its foot, the dot sits below it.
    (polygon([(6.6, 3.0), (9.4, 3.0), (8.7, 9.5), (7.3, 9.5)]), BLACK),
    (rectangle(7.0, 10.8, 2.0, 2.0), BLACK),
]


def sample(shapes, x, y):
    """The premultiplied colour at one point: the shapes painted source-over."""
    r = g = b = a = 0.0
    for inside, (sr, sg, sb, sa) in shapes:
        if inside(x, y):
            r, g, b = sr * sa + r * (1 - sa), sg * sa + g * (1 - sa), sb * sa + b * (1 - sa)
            a = sa + a * (1 - sa)
    return r, g, b, a


def render(shapes):
    """Rows of (r, g, b) or None for a transparent pixel."""
    rows = []
    step = 1.0 / SAMPLES
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    value = sample(shapes, px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                    total = [t + v for t, v in zip(total, value)]
            alpha = total[3] / SAMPLES ** 2
            if alpha < 0.5:
                row.append(None)
            else:
                row.append(tuple(min(255, round(c / total[3])) for c in total[:3]))
        rows.append(row)
    return rows


# -- .ico files --------------------------------------------------------------

def mask_rows(rows):
    """The AND mask, bottom row first: a set bit lets the background through."""
    size = len(rows)
    stride = ((size + 31) // 32) * 4
    data = b""
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, pixel in enumerate(row):
            if pixel is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        data += bytes(bits)
    return data


def bitmap_header(size, bits, colours):
    image_bytes = 0  # may be 0 for uncompressed bitmaps
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, image_bytes,
                       0, 0, colours, 0)


def image_24(rows):
    size = len(rows)
    stride = ((size * 3 + 3) // 4) * 4
    xor = b""
    for row in reversed(rows):
        line_bytes = b"".join(bytes(reversed(pixel or (0, 0, 0))) for pixel in row)
        xor += line_bytes + b"\0" * (stride - len(line_bytes))
    return bitmap_header(size, 24, 0) + xor + mask_rows(rows), 0, 24


def image_16_colours(rows):
    size = len(rows)
    stride = ((size * 4 + 31) // 32) * 4
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    xor = b""
    for row in reversed(rows):
        indices = [PALETTE.index(pixel) if pixel else 0 for pixel in row]
        packed = bytes((indices[x] << 4) | indices[x + 1] for x in range(0, size, 2))
        xor += packed + b"\0" * (stride - len(packed))
    return bitmap_header(size, 4, 16) + palette + xor + mask_rows(rows), 16, 4


def ico_bytes(images):
    """An .ico file of (bitmap, colour count, bits per pixel, size) entries."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    directory, data = b"", b""
    for bitmap, colours, bits, size in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits,
                                 len(bitmap), offset + len(data))
        data += bitmap
    return header + directory + data


def app_icon_rows(drawing, size):
    return [[(r, g, b) if a else None for r, g, b, a in row]
            for row in APP.paint(drawing, size)]


def main():
    if len(sys.argv) > 1:
        out = pathlib.Path(sys.argv[1])
    else:
        out = HERE.parent / "win32" / "resources"
    out.mkdir(parents=True, exist_ok=True)
    app = [(*image_16_colours(app_icon_rows(APP.DRAWING_32, 32)), 32),
           (*image_16_colours(app_icon_rows(APP.DRAWING_16, 16)), 16)]
    (out / "zelvar.ico").write_bytes(ico_bytes(app))
    for name, shapes in (("tray-cross.ico", RED_CROSS),
                         ("tray-exclamation.ico", YELLOW_EXCLAMATION)):
        (out / name).write_bytes(ico_bytes([(*image_24(render(shapes)), SIZE)]))


if __name__ == "__main__":
    main()
