#!/usr/bin/env python3
"""The digest of a saved game folder: one line per top-level file and one
per sub-folder (every file below it, in name order), each an MD5 over the
relative names and contents. What a seeded run cannot repeat is blanked
first: the wall-clock time of the save in a list file's header, the day
the reports were written on in their pages' bottom line, and the keys
drawn from the system's random source (the world's key, a human manager's
cipher key) with their length words."""
import hashlib
import os
import re
import sys

# A list file's header: "DUVA" tag, then the save's day, month, year, hour,
# minute and second from byte 86 (the game date before them is kept).
SAVE_STAMP = slice(86, 112)
# The keys as stored: the world's scrambled to base64, a manager's
# enciphered as "%02X " per character. No name or text of the play is one
# unbroken run of this length.
SYSTEM_KEYS = re.compile(rb'[A-Za-z0-9+/]{40,}={0,2}|(?:[0-9A-F]{2} ){10,}')
FILES_WITH_KEYS = ('world.dat', 'human_managers.dat')
# A report page's bottom line names the real day it was written on
# ("Sunday, January 3rd, 2027 - ..."): the same play gives another page
# tomorrow.
BOTTOM_LINE = re.compile(rb'(<div class="bottom_line">)[^<]*(</div>)')


def blank_keys(data):
    out = bytearray()
    last = 0
    for key in SYSTEM_KEYS.finditer(data):
        start = max(last, key.start() - 4)
        out += data[last:start] + b'<key>'
        last = key.end()
    return bytes(out + data[last:])


def file_bytes(path):
    with open(path, 'rb') as f:
        data = bytearray(f.read())
    if path.endswith('.dat') and len(data) >= 172 and b'DUVA' in data[:8]:
        data[SAVE_STAMP] = bytes(SAVE_STAMP.stop - SAVE_STAMP.start)
    if os.path.basename(path) in FILES_WITH_KEYS:
        return blank_keys(bytes(data))
    if path.endswith('.html'):
        return BOTTOM_LINE.sub(rb'\1\2', bytes(data))
    return bytes(data)


def digest(folder):
    lines = []
    for entry in sorted(os.listdir(folder)):
        full = os.path.join(folder, entry)
        md5 = hashlib.md5()
        if os.path.isdir(full):
            names = []
            for root, _, files in os.walk(full):
                names += [os.path.relpath(os.path.join(root, f), folder) for f in files]
            for name in sorted(names):
                md5.update(name.encode() + b'\0')
                md5.update(file_bytes(os.path.join(folder, name)))
            lines.append('%s/ %d %s' % (entry, len(names), md5.hexdigest()))
        else:
            md5.update(file_bytes(full))
            lines.append('%s %s' % (entry, md5.hexdigest()))
    return lines


if __name__ == '__main__':
    print('\n'.join(digest(sys.argv[1])))
