#!/usr/bin/env python3
"""Plays a scripted game, or each game of a table of cases, on the Linux game and on the Windows
game, and checks that both give the same standard output byte for byte, the same standard error
and the same exit status, the one the script expects.

Usage: same_output.py LINUX_GAME WINDOWS_GAME SCRIPT, where WINDOWS_GAME runs as a Linux program
would, such as build/windows/voidfarer-wine. Each game runs in an empty directory of its own,
with the script's instructions file, under the script's frozen clock.
"""
import glob
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import play  # noqa: E402

TIME_LIMIT_SECONDS = 60


def run(game, script):
    with tempfile.TemporaryDirectory() as workdir:
        if script["doc"] is not None:
            with open(os.path.join(workdir, "voidfarer.doc"), "w") as doc:
                doc.writelines(f"Line {n}\n" for n in range(1, script["doc"] + 1))
        frozen_clock = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))[0]
        environment = dict(os.environ, TZ="UTC", FAKETIME=script["clock"], LD_PRELOAD=frozen_clock)
        return subprocess.run([os.path.abspath(game)], input=bytes(script["input"]),
                              capture_output=True, cwd=workdir, env=environment,
                              timeout=TIME_LIMIT_SECONDS)


def first_difference(one, other):
    where = next((i for i, (a, b) in enumerate(zip(one, other)) if a != b), min(len(one), len(other)))
    start = max(0, where - 40)
    return f"byte {where}: {one[start:where + 40]!r}\n  against {other[start:where + 40]!r}"


def differences(linux_game, windows_game, script):
    linux, windows = run(linux_game, script), run(windows_game, script)
    failures = []
    if windows.returncode != script["status"] or linux.returncode != script["status"]:
        failures.append(f"exit status {windows.returncode} on Windows, {linux.returncode} on "
                        f"Linux; expected {script['status']}")
    for name, ours, theirs in [("standard output", windows.stdout, linux.stdout),
                               ("standard error", windows.stderr, linux.stderr)]:
        if ours != theirs:
            failures.append(f"{name} differs from the Linux game's at "
                            + first_difference(ours, theirs))
    return failures


def main():
    linux_game, windows_game, path = sys.argv[1:4]
    failed = False
    # A table of cases plays each of its games.
    for name, script in play.games(path):
        failures = differences(linux_game, windows_game, script)
        if failures:
            print(f"{name}: FAILED on Windows")
            for failure in failures:
                print("  " + failure)
            failed = True
        else:
            print(f"{name}: the same on Windows")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
