#!/usr/bin/env python3
"""Plays a script's game, each case of a table or the one named, on the Linux game and on the
Windows game, and checks that both give the same standard output byte for byte, the same standard
error and the same exit status, the one the script expects.

Usage: same_output.py LINUX_GAME WINDOWS_GAME SCRIPT [CASE], where WINDOWS_GAME runs as a Linux
program would, such as build/windows/voidfarer-wine. Each game runs in an empty directory of its own,
with the script's instructions file, under the script's frozen clock.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import play  # noqa: E402

# Wine's start takes its time on top of the game's.
TIME_LIMIT_SECONDS = 60


def run(game, script):
    """The game's result, or None when it did not end within the time limit."""
    try:
        return play.run(game, script, TIME_LIMIT_SECONDS)
    except subprocess.TimeoutExpired:
        return None


def first_difference(one, other):
    where = next((i for i, (a, b) in enumerate(zip(one, other)) if a != b), min(len(one), len(other)))
    start = max(0, where - 40)
    return f"byte {where}: {one[start:where + 40]!r}\n  against {other[start:where + 40]!r}"


def differences(linux_game, windows_game, script):
    linux, windows = run(linux_game, script), run(windows_game, script)
    found = [f"the {system} game did not end within {TIME_LIMIT_SECONDS} s"
             for system, result in [("Windows", windows), ("Linux", linux)] if result is None]
    if found:
        return found
    if windows.returncode != script["status"] or linux.returncode != script["status"]:
        found.append(f"exit status {windows.returncode} on Windows, {linux.returncode} on Linux; "
                     f"expected {script['status']}")
    for name, ours, theirs in [("standard output", windows.stdout, linux.stdout),
                               ("standard error", windows.stderr, linux.stderr)]:
        if ours != theirs:
            found.append(f"{name} differs from the Linux game's at "
                         + first_difference(ours, theirs))
    return found


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit("usage: same_output.py LINUX_GAME WINDOWS_GAME SCRIPT [CASE]")
    linux_game, windows_game, path, chosen = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    if not os.access(linux_game, os.X_OK):
        sys.exit(f"{linux_game} is missing: build the release preset first, or configure with "
                 "-DVOIDFARER_LINUX_GAME=...")
    failed = False
    named = [(f"{os.path.basename(path)} {case}", play.parse(path, case)) for case in chosen]
    for name, script in named or play.games(path):
        found = differences(linux_game, windows_game, script)
        print(f"{name}: {'FAILED on Windows' if found else 'the same on Windows'}")
        for difference in found:
            print("  " + difference)
        failed = failed or bool(found)
    if failed:
        sys.exit(1)


if __name__ == "__main__":
    main()
