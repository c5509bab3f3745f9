#!/usr/bin/env python3
"""Draws the application icon: a computer monitor with a light-grey casing
edged with yellow dots, a grey screen and a small stand.

The drawing is a list of pixel-aligned rectangles per size, painted in order.
From it the script writes the 16 x 16 and 32 x 32 PNGs of the program's
resources and an SVG of the 32 x 32 drawing for the desktop packaging. The
output depends on nothing but this file, so running it again gives the same
bytes:  python3 scripts/draw-app-icon.py [output folder, qt/ui/resources by default]
"""
import pathlib
import struct
import sys
import zlib

# Colours of the classic 16-colour palette.
BLACK = (0, 0, 0)
GREY = (128, 128, 128)
LIGHT_GREY = (192, 192, 192)
WHITE = (255, 255, 255)
YELLOW = (255, 255, 0)


def dots_ring(left, top, right, bottom, step, colour):
    """One-pixel dots every `step` pixels around a rectangle's edge."""
    spots = set()
    for x in range(left, right + 1, step):
        spots.add((x, top))
        spots.add((x, bottom))
    for y in range(top, bottom + 1, step):
        spots.add((left, y))
        spots.add((right, y))
    return [(x, y, 1, 1, colour) for x, y in sorted(spots)]


# (left, top, width, height, colour), painted in this order.
DRAWING_32 = [
    (1, 1, 29, 23, BLACK),        # casing outline
    (2, 2, 27, 21, LIGHT_GREY),   # casing
    (2, 2, 27, 1, WHITE),         # lit upper edge
    (2, 2, 1, 21, WHITE),         # lit left edge
    (2, 22, 27, 1, GREY),         # shaded lower edge
    (28, 2, 1, 21, GREY),         # shaded right edge
    *dots_ring(3, 3, 27, 21, 2, YELLOW),
    (5, 5, 21, 15, BLACK),        # screen frame
    (6, 6, 19, 13, GREY),         # screen
    (7, 7, 4, 1, LIGHT_GREY),     # glare on the glass
    (7, 8, 1, 2, LIGHT_GREY),
    (12, 24, 7, 2, GREY),         # neck of the stand
    (8, 26, 15, 4, BLACK),        # foot outline
    (9, 27, 13, 2, LIGHT_GREY),   # foot
    (9, 27, 13, 1, WHITE),
]

DRAWING_16 = [
    (0, 0, 15, 13, BLACK),
    (1, 1, 13, 11, LIGHT_GREY),
    *dots_ring(1, 1, 13, 11, 2, YELLOW),
    (3, 3, 9, 7, BLACK),
    (4, 4, 7, 5, GREY),
    (5, 5, 2, 1, LIGHT_GREY),
    (6, 13, 3, 1, GREY),
    (4, 14, 7, 2, BLACK),
    (5, 14, 5, 1, LIGHT_GREY),
]


def paint(drawing, size):
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for left, top, width, height, (r, g, b) in drawing:
        for y in range(top, top + height):
            for x in range(left, left + width):
                pixels[y][x] = (r, g, b, 255)
    return pixels


def png_bytes(pixels):
    """An RGBA PNG without timestamps or other varying chunks."""
    size = len(pixels)
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg_text(drawing, size):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
        f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">',
        "  <title>Zelvar</title>",
    ]
    for left, top, width, height, colour in drawing:
        fill = "#%02x%02x%02x" % colour
        lines.append(f'  <rect x="{left}" y="{top}" width="{width}" height="{height}" '
                     f'fill="{fill}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) > 1:
        out = pathlib.Path(sys.argv[1])
    else:
        out = pathlib.Path(__file__).resolve().parent.parent / "ui" / "resources"
    out.mkdir(parents=True, exist_ok=True)
    (out / "zelvar-32.png").write_bytes(png_bytes(paint(DRAWING_32, 32)))
    (out / "zelvar-16.png").write_bytes(png_bytes(paint(DRAWING_16, 16)))
    (out / "zelvar.svg").write_text(svg_text(DRAWING_32, 32), encoding="utf-8")


if __name__ == "__main__":
    main()
