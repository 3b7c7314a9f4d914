#!/usr/bin/env python3
"""Plays the same scripted games on every build a player can get, and compares what they show.

One clock gives one galaxy everywhere: the Linux game, the games the Debian package and the RPM
install, the Windows game under Wine and the web page in headless Chromium must each write, byte
for byte, the standard output of the Linux game, and end with its exit status, and the Linux
game must pass each script. The packages' games are taken from the packages themselves; the
Windows game and the page are given as the executables that stand in for them in the scripted
games (build/windows/voidfarer-wine, build/web/voidfarer-page).

The games: the first patrol and the trip to a starbase of the README, whose computer prints real
numbers, and a victory in another month's galaxy, which plays to the end report. Then the first
patrol typed into the page, line by line as a player types, and its record downloaded with the
page's own button: played on that record under the same frozen clock, every other build must
write the page's output. The page is the site beside its stand-in (build/web/site).
"""
import argparse
import os
import subprocess
import tempfile
import time

from release_check import SOURCE, Report, first_difference, play, scripted_games, unpack

GAMES = ["release_first_patrol", "release_trip_to_a_starbase", "weapons_victory"]
RECORDED = "release_first_patrol"
DOWNLOAD = os.path.join(SOURCE, "web", "tests", "downloadRecord.js")


def unpacked_game(package, tree):
    """The game a package installs, unpacked into tree."""
    unpack(package, tree)
    return os.path.join(tree, "usr", "games" if package.endswith(".deb") else "bin", "voidfarer")


def play_once(report, name, build, executable, script):
    """The game's result on one build, or None, the failure reported, if it cannot be played."""
    started = time.monotonic()
    try:
        result = play.run(executable, script)
    except subprocess.TimeoutExpired:
        report.fail(f"{name} on {build}: the game did not end in time")
        return None
    except OSError as error:
        report.fail(f"{name} on {build}: the game cannot be started: {error}")
        return None
    print(f"{name} on {build}: {time.monotonic() - started:.1f} s")
    return result


def play_everywhere(report, builds):
    """Each game on each build, compared with the first build's, which must pass the script."""
    (first, reference), *others = builds.items()
    for name in GAMES:
        script = scripted_games(name)[name]
        expected = play_once(report, name, first, reference, script)
        # Another build is no reference: what it shows may be just as wrong.
        if expected is None:
            report.fail(f"{name}: without {first}'s output, no other build is compared")
            continue
        for failure in play.check(script, expected):
            report.fail(f"{name} on {first}: {failure}")
        for build, executable in others:
            result = play_once(report, name, build, executable, script)
            if result is None:
                continue
            if result.returncode != expected.returncode:
                report.fail(f"{name} on {build}: exit status {result.returncode}, where {first} "
                            f"ends with {expected.returncode}")
            if result.stdout != expected.stdout:
                report.fail(f"{name} on {build}: the output differs from {first}'s: "
                            + first_difference(expected.stdout, result.stdout))


def page_record(site, script):
    """The page's output and its downloaded record for the script's lines, typed into it."""
    seconds = play.clock_seconds(script["clock"])
    with tempfile.TemporaryDirectory() as folder:
        record_file = os.path.join(folder, "record.txt")
        shown = subprocess.run(["node", DOWNLOAD, site, str(seconds), record_file],
                               input=bytes(script["input"]), capture_output=True,
                               env=play.real_clock(), timeout=120, check=False)
        if shown.returncode != 0:
            return None, shown.stderr.decode(errors="replace").strip()
        with open(record_file, "rb") as record:
            return (shown.stdout, record.read()), None


def replay_page_record(report, site, builds):
    """The first patrol's record, downloaded from the page, played on every other build."""
    script = scripted_games(RECORDED)[RECORDED]
    recorded, problem = page_record(site, script)
    if recorded is None:
        report.fail(f"{RECORDED} typed into the page: no record downloaded: {problem}")
        return
    page_output, record = recorded
    replayed = dict(script, input=record)
    for build, executable in builds:
        result = play_once(report, f"{RECORDED} from the page's record", build, executable,
                           replayed)
        if result is not None and result.stdout != page_output:
            report.fail(f"{RECORDED}, the page's record, on {build}: the output differs from "
                        "the page's: " + first_difference(page_output, result.stdout))


def main():
    parser = argparse.ArgumentParser(description="Plays the same galaxies on every build.")
    parser.add_argument("--linux", required=True, help="the Linux game")
    parser.add_argument("--deb", required=True, help="the Debian package")
    parser.add_argument("--rpm", required=True, help="the RPM")
    parser.add_argument("--windows", required=True, help="the Windows game's stand-in")
    parser.add_argument("--web", required=True, help="the web page's stand-in")
    options = parser.parse_args()

    report = Report("the same galaxy on every build")
    with tempfile.TemporaryDirectory() as deb_tree, tempfile.TemporaryDirectory() as rpm_tree:
        builds = {
            "the Linux game": options.linux,
            "the Debian package": unpacked_game(options.deb, deb_tree),
            "the RPM": unpacked_game(options.rpm, rpm_tree),
            "Windows under Wine": options.windows,
            "the web page": options.web,
        }
        play_everywhere(report, builds)
        replay_page_record(report, os.path.join(os.path.dirname(options.web), "site"),
                           [(build, executable) for build, executable in builds.items()
                            if executable != options.web])
    report.finish(f"{', '.join(GAMES)} show the same on {', '.join(builds)}, and the page's "
                  "record of a game replays it on every other build")


if __name__ == "__main__":
    main()
