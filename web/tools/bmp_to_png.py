#!/usr/bin/env python3
"""Converts the game's BMP files (res/) to PNG for the web page, pixel for pixel.

usage: bmp_to_png.py IN.bmp OUT.png

Reads uncompressed BMPs of 8 bits with a palette (what tools/drawlamps
writes), or 24 or 32 bits, bottom-up or top-down, and writes an 8-bit RGB
PNG with Python's zlib: no image is drawn again, only its file format changes.
"""
import struct
import sys
import zlib


def read_bmp(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    header_size, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if compression not in (0, 3) or bits not in (8, 24, 32):
        raise ValueError(f"{path}: {bits}-bit BMP with compression {compression} is not supported")
    palette = []
    if bits == 8:
        colours = struct.unpack_from("<I", data, 46)[0] or 256
        start = 14 + header_size
        for i in range(colours):
            b, g, r, _ = data[start + 4 * i:start + 4 * i + 4]
            palette.append(bytes((r, g, b)))
    top_down = height < 0
    height = abs(height)
    stride = (width * bits // 8 + 3) & ~3
    rows = []
    for y in range(height):
        source_row = y if top_down else height - 1 - y
        raw = data[offset + source_row * stride:offset + source_row * stride + width * bits // 8]
        if bits == 8:
            rows.append(b"".join(palette[i] for i in raw))
        else:
            step = bits // 8
            rows.append(b"".join(bytes((raw[i + 2], raw[i + 1], raw[i])) for i in range(0, len(raw), step)))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    pixels = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) +
                chunk(b"IEND", b""))


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    write_png(argv[2], *read_bmp(argv[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
