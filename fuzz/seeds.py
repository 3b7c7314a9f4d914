#!/usr/bin/env python3
"""Writes one fuzz seed for each scripted game, so that the seeds play what the tests play.

Usage: seeds.py OUTPUT_DIR SCRIPT...
A seed is what the fuzz target reads: the clock that seeds the script's galaxy, in seconds since
the epoch (UTC) as four bytes with the least significant first, then the bytes the player types.
"""
import calendar
import os
import struct
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import play  # noqa: E402


def seed(script):
    seconds = calendar.timegm(time.strptime(script["clock"], "%Y-%m-%d %H:%M:%S"))
    return struct.pack("<I", seconds) + bytes(script["input"])


def main():
    output, scripts = sys.argv[1], sys.argv[2:]
    os.makedirs(output, exist_ok=True)
    for path in scripts:
        name = os.path.splitext(os.path.basename(path))[0]
        with open(os.path.join(output, name), "wb") as out:
            out.write(seed(play.parse(path)))


if __name__ == "__main__":
    main()
