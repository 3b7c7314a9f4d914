#!/usr/bin/env python3
"""Plays the Windows game under Wine as a Windows player meets it outside the game: unpacked in a
folder of its own with its instructions beside it, and with standard streams it cannot use.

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


CLOSED = "closed"


def broken_pipe(_folder):
    reader, writer = os.pipe()
    os.close(reader)
    return writer


def cases(first_instructions_line):
    """Each case: name, what the player types, standard input and output (None for a pipe,
    CLOSED, or a function of the working folder that opens a descriptor), the exit status,
    standard error, and a line the output must show. The failures' words are the Linux game's."""
    return [
        ("instructions beside the game, played from another folder", b"y\n" + b"\n" * 20 + RESIGN,
         None, None, 0, b"", "Do you need instructions (y/n): " + first_instructions_line),
        ("output into a pipe whose reader has gone", RESIGN, None, broken_pipe,
         1, b"voidfarer: cannot write to standard output: Broken pipe\n", None),
        ("output to a full disk", RESIGN, None, lambda _: os.open("/dev/full", os.O_WRONLY),
         1, b"voidfarer: cannot write to standard output: No space left on device\n", None),
        ("closed standard output", RESIGN, None, CLOSED,
         1, b"voidfarer: cannot write to standard output: Bad file descriptor\n", None),
        ("standard input a directory", b"", lambda folder: os.open(folder, os.O_RDONLY), None,
         1, b"voidfarer: cannot read standard input: Is a directory\n", None),
        ("closed standard input", b"", CLOSED, None,
         1, b"voidfarer: cannot read standard input: Bad file descriptor\n", None),
    ]


def play(wine, game, typed, source, output):
    """Runs the game from an empty folder beside the one it is unpacked in, whose name, like many
    a player's folder's, is not ASCII."""
    with tempfile.TemporaryDirectory() as root:
        unpacked = os.path.join(root, "Voidfarer \u00e5\u2605")
        elsewhere = os.path.join(root, "elsewhere")
        os.mkdir(unpacked)
        os.mkdir(elsewhere)
        for path in game:
            shutil.copy(path, unpacked)
        opened = {}
        for number, stream in ((0, source), (1, output)):
            if callable(stream):
                opened[number] = stream(elsewhere)

        def close_streams():
            for number, stream in ((0, source), (1, output)):
                if stream == CLOSED:
                    os.close(number)

        try:
            return subprocess.run([wine, os.path.join(unpacked, os.path.basename(game[0]))],
                                  input=typed if 0 not in opened else None,
                                  stdin=opened.get(0), stdout=opened.get(1, subprocess.PIPE),
                                  stderr=subprocess.PIPE, cwd=elsewhere,
                                  timeout=TIME_LIMIT_SECONDS, preexec_fn=close_streams)
        finally:
            for descriptor in opened.values():
                os.close(descriptor)


def main():
    wine, exe, source = sys.argv[1:4]
    game = [exe, os.path.join(source, "voidfarer.doc")]
    with open(game[1], encoding="latin-1") as doc:
        first_line = doc.readline().rstrip("\n")
    failures = []
    for name, typed, source, output, status, stderr, shown in cases(first_line):
        result = play(wine, game, typed, source, output)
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
