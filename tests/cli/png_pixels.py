"""Prints a PNG's pixels as hex RRGGBB, one row of the picture per line, for the process tests.

Reads only what Qt writes: 8-bit RGB or RGBA, not interlaced. Usage: png_pixels.py FILE [--over
RRGGBB]; with --over, a fully transparent pixel prints as that colour and a partly transparent
one as "partly". Other tests import rows() from it.
"""
import struct
import sys
import zlib


def rows(path, over=None):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    at, compressed, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"{path}: depth {depth}, colour type {colour}, interlace {interlace}")
    channels = 3 if colour == 2 else 4
    raw, stride, previous = zlib.decompress(compressed), width * channels, bytearray(width * channels)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        previous = line
        if over is None or channels == 3:
            yield [line[x * channels:x * channels + 3].hex() for x in range(width)]
        else:
            yield [line[x * 4:x * 4 + 3].hex() if line[x * 4 + 3] == 255 else
                   over if line[x * 4 + 3] == 0 else "partly" for x in range(width)]


if __name__ == "__main__":
    over = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--over" else None
    for row in rows(sys.argv[1], over):
        print(" ".join(row))
