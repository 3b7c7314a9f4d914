#!/usr/bin/env python3
"""Writes one fuzz seed for each scripted game, so that the seeds play what the tests play; each
case of a table of cases is a game of its own, with a seed of its own.

Usage: seeds.py OUTPUT_DIR MAX_BYTES SCRIPT...
A seed is what the fuzz target reads: the clock that seeds the script's galaxy, in seconds since
the epoch (UTC) as four bytes with the least significant first, then the bytes the player types.
A seed longer than MAX_BYTES, the most the fuzzer reads of an input, is left out: cut short it
would play another game, and the fuzzer would start its inputs at that length, which is slow.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import play  # noqa: E402


def seed(script):
    return struct.pack("<I", play.clock_seconds(script["clock"])) + bytes(script["input"])


def main():
    output, max_bytes, scripts = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    os.makedirs(output, exist_ok=True)
    for path in scripts:
        for name, script in play.games(path):
            data = seed(script)
            if len(data) > max_bytes:
                continue
            with open(os.path.join(output, name), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
