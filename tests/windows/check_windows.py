#!/usr/bin/env python3
"""Plays the Windows game under Wine as a Windows player meets it outside the game: unpacked in a
folder of its own with its instructions beside it, and with standard output it cannot use.

Usage: check_windows.py WINE GAME_EXE SOURCE_DIR. WINE runs a Windows program, as the build's
`wine` does; SOURCE_DIR holds the instructions, voidfarer.doc.
"""
import os
import shutil
import subprocess
import sys
import tempfile

TIME_LIMIT_SECONDS = 60
RESIGN = b"n\n\nxxx\n\n"


def broken_pipe():
    reader, writer = os.pipe()
    os.close(reader)
    return writer


def cases(first_instructions_line):
    """Each case: name, what the player types, standard output (None for a pipe that is read),
    the exit status, standard error, and a line the output must show."""
    return [
        ("instructions beside the game, played from another folder", b"y\n" + b"\n" * 20 + RESIGN,
         None, 0, b"", "Do you need instructions (y/n): " + first_instructions_line),
        ("output into a pipe whose reader has gone", RESIGN, broken_pipe,
         1, b"voidfarer: cannot write to standard output: Broken pipe\n", None),
        ("output to a full disk", RESIGN, lambda: os.open("/dev/full", os.O_WRONLY),
         1, b"voidfarer: cannot write to standard output: No space left on device\n", None),
    ]


def play(wine, game, typed, output):
    """Runs the game from an empty folder beside the one it is unpacked in."""
    with tempfile.TemporaryDirectory() as root:
        unpacked, elsewhere = os.path.join(root, "Voidfarer"), os.path.join(root, "elsewhere")
        os.mkdir(unpacked)
        os.mkdir(elsewhere)
        for path in game:
            shutil.copy(path, unpacked)
        stdout = output() if output else subprocess.PIPE
        try:
            return subprocess.run([wine, os.path.join(unpacked, os.path.basename(game[0]))],
                                  input=typed, stdout=stdout, stderr=subprocess.PIPE,
                                  cwd=elsewhere, timeout=TIME_LIMIT_SECONDS)
        finally:
            if output:
                os.close(stdout)


def main():
    wine, exe, source = sys.argv[1:4]
    game = [exe, os.path.join(source, "voidfarer.doc")]
    with open(game[1], encoding="latin-1") as doc:
        first_line = doc.readline().rstrip("\n")
    failures = []
    for name, typed, output, status, stderr, shown in cases(first_line):
        result = play(wine, game, typed, output)
        lines = (result.stdout or b"").decode("latin-1").split("\n")
        if result.returncode != status or result.stderr != stderr:
            failures.append(f"{name}: status {result.returncode}, standard error {result.stderr!r}"
                            f"; expected {status} and {stderr!r}")
        elif shown is not None and shown not in lines:
            failures.append(f"{name}: no line {shown!r} in the output")
    for failure in failures:
        print("FAILED: " + failure)
    if failures:
        sys.exit(1)
    print("The game outside the game: as expected on Windows")


if __name__ == "__main__":
    main()
