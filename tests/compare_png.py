#!/usr/bin/env python3
"""Compares a screenshot with its golden picture as the toolkit's snapshots
do: at most 0.5 % of the pixels may differ by more than 8 in a channel.
DUVA_UPDATE_GOLDEN=1 copies the screenshot over the golden instead.
Usage: compare_png.py ACTUAL GOLDEN"""
import os
import shutil
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat, width, height, depth, colour, interlace = 8, b"", 0, 0, 0, 0, 0
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = {2: 3, 6: 4, 0: 1, 4: 2}.get(colour)
    if depth != 8 or channels is None or interlace != 0:
        raise ValueError(path + ": only 8-bit, non-interlaced grey or colour pictures are read")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def main():
    actual, golden = sys.argv[1], sys.argv[2]
    if os.environ.get("DUVA_UPDATE_GOLDEN") == "1":
        shutil.copyfile(actual, golden)
        print("golden written: " + golden)
        return 0
    aw, ah, ac, arows = read_png(actual)
    gw, gh, gc, grows = read_png(golden)
    if (aw, ah) != (gw, gh):
        print("size %dx%d, golden %dx%d" % (aw, ah, gw, gh))
        return 1
    off = 0
    for y in range(ah):
        a, g = arows[y], grows[y]
        for x in range(aw):
            pa = a[x * ac:x * ac + 3] if ac >= 3 else a[x * ac:x * ac + 1] * 3
            pg = g[x * gc:x * gc + 3] if gc >= 3 else g[x * gc:x * gc + 1] * 3
            if any(abs(pa[i] - pg[i]) > 8 for i in range(3)):
                off += 1
    limit = aw * ah * 0.005
    if off > limit:
        print("%d pixels off (at most %d allowed)" % (off, int(limit)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
