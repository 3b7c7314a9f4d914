#!/usr/bin/env python3
"""Plays one scripted game against the real executable and checks what the player sees.

A script is a text file, one directive a line:
  # ...            a comment
  < text           a line the player types (a line end is added); "<" alone is an empty line
  << text          raw bytes the player types, with Python escapes (\\n, \\r, \\x00, ...);
                   no line end is added
  @repeat N text   the raw bytes of text (escapes as for <<) typed N times over; no line end
  > text           a later line of the output must read exactly this
  | text           the output line right after the last one matched must read exactly this
  @clock TIME      the frozen clock that seeds the galaxy (default 2026-01-01 00:00:00)
  @doc N           the working directory holds an instructions file of N lines "Line 1"...
  @status N        the exit status the game must end with (default 0)
  @end-report N    the lines of the end report after its stardate must follow the last line
                   matched: N Zorathi Battlecruisers left, and the final pause
  @case NAME       starts a case of a table (NAME is one word)
A script with cases is a table: each case is a game of its own, played with the directives before
the first @case and then its own, and named after the script and the case (the case "course" of
badinput_end_at.play is the game badinput_end_at_course). parse(path, case) reads one game, and
games(path) every game of a script with its name.

Usage: play.py GAME SCRIPT [CASE] plays the script's game, its case CASE, or every case in turn.
The game runs in an empty temporary directory, with a time limit, so a hang fails the script.
When the environment variable VOIDFARER_GAME_WRAPPER holds a command (for example
"valgrind --error-exitcode=99 --leak-check=full"), the game runs under it, with a longer limit.
"""
import calendar
import glob
import os
import re
import shlex
import signal
import subprocess
import sys
import tempfile
import time

TIME_LIMIT_SECONDS = 30
CLOCK_FORMAT = "%Y-%m-%d %H:%M:%S"
WRAPPER = shlex.split(os.environ.get("VOIDFARER_GAME_WRAPPER", ""))
if WRAPPER:
    TIME_LIMIT_SECONDS *= 10


def raw_bytes(text):
    return text.encode("latin-1").decode("unicode_escape").encode("latin-1")


def end_report(enemies_left):
    return ["", f"There were {enemies_left} Zorathi Battlecruisers left at the",
            " end of your mission.", "", "", "====Press [Enter] to continue ===="]


def sections(path):
    """The numbered directives before the first @case, and those of each case by its name."""
    shared, table, current = [], {}, None
    with open(path, encoding="utf-8") as lines:
        for number, raw in enumerate(lines, 1):
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("@case "):
                name = line[len("@case "):]
                if not re.fullmatch(r"\w+", name) or name in table:
                    sys.exit(f"{path}:{number}: the case needs a new one-word name: {line!r}")
                current = table[name] = []
            else:
                (shared if current is None else current).append((number, line))
    return shared, table


def build(path, directives):
    script = {"clock": "2026-01-01 00:00:00", "doc": None, "status": 0,
              "input": bytearray(), "expect": []}
    for number, line in directives:
        if line.startswith("<<"):
            text = line[3:] if line.startswith("<< ") else line[2:]
            script["input"] += raw_bytes(text)
        elif line.startswith("@repeat "):
            count, _, text = line[len("@repeat "):].partition(" ")
            script["input"] += raw_bytes(text) * int(count)
        elif line.startswith("<"):
            script["input"] += (line[2:] if line.startswith("< ") else line[1:]).encode() + b"\n"
        elif line.startswith((">", "|")):
            text = line[2:] if len(line) > 1 and line[1] == " " else line[1:]
            script["expect"].append((line[0], text, number))
        elif line.startswith("@clock "):
            script["clock"] = line[len("@clock "):]
        elif line.startswith("@doc "):
            script["doc"] = int(line[len("@doc "):])
        elif line.startswith("@status "):
            script["status"] = int(line[len("@status "):])
        elif line.startswith("@end-report "):
            script["expect"] += [("|", text, number)
                                 for text in end_report(int(line[len("@end-report "):]))]
        else:
            sys.exit(f"{path}:{number}: cannot read the directive {line!r}")
    return script


def parse(path, case=None):
    """The game a script plays; in a table of cases, the one named."""
    shared, table = sections(path)
    if case is None and table:
        sys.exit(f"{path} is a table: name one of its cases, {', '.join(table)}")
    if case is not None and case not in table:
        sys.exit(f"{path} has no case {case!r}")
    return build(path, shared + (table[case] if table else []))


def games(path):
    """Every game a script plays, by its name: the script's own, or one for each case of a table."""
    shared, table = sections(path)
    stem = os.path.splitext(os.path.basename(path))[0]
    if not table:
        return [(stem, build(path, shared))]
    return [(f"{stem}_{case}", build(path, shared + directives))
            for case, directives in table.items()]


def clock_seconds(date):
    """A clock as a script gives it, read in UTC, in seconds since the epoch."""
    return calendar.timegm(time.strptime(date, CLOCK_FORMAT))


def clock_date(seconds):
    """Seconds since the epoch as a script gives a clock, in UTC."""
    return time.strftime(CLOCK_FORMAT, time.gmtime(seconds))


def frozen_clock(seconds):
    """The environment of a game whose clock stands at seconds since the epoch."""
    # faketime's library is preloaded directly: its wrapper keeps named semaphores that a
    # reused process id can collide with, and it would stand between a hung game and the kill.
    # The clock is read in UTC, so a script's galaxy is the same in every time zone.
    return dict(os.environ, TZ="UTC", FAKETIME=clock_date(seconds),
                LD_PRELOAD=frozen_clock_library())


def real_clock():
    """The environment of a game on the real clock, such as the page, which is handed its
    galaxy's second."""
    return {name: value for name, value in os.environ.items()
            if name not in ("LD_PRELOAD", "FAKETIME")}


def frozen_clock_library():
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
    if not found:
        sys.exit("libfaketime is missing (bash tools/dependencies.sh installs it)")
    return found[0]


def game_of(script):
    """What a script's game is played with: its clock in seconds, the bytes typed, and the bytes
    of its instructions file, or None for none."""
    lines = script["doc"]
    return {"clock": clock_seconds(script["clock"]), "input": bytes(script["input"]),
            "doc": None if lines is None else
            "".join(f"Line {n}\n" for n in range(1, lines + 1)).encode()}


def run(executable, script, time_limit=TIME_LIMIT_SECONDS):
    return run_game(executable, game_of(script), time_limit)


def run_game(executable, game, time_limit=TIME_LIMIT_SECONDS):
    """The executable's result on a game (as game_of gives one), run in an empty folder with the
    game's instructions file, its clock frozen; TimeoutExpired when it did not end in time."""
    with tempfile.TemporaryDirectory() as workdir:
        if game["doc"] is not None:
            with open(os.path.join(workdir, "voidfarer.doc"), "wb") as doc:
                doc.write(game["doc"])
        # The game and whatever it starts form a group of their own, killed whole on a time-out.
        with subprocess.Popen([*WRAPPER, os.path.abspath(executable)], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=workdir,
                              env=frozen_clock(game["clock"]), start_new_session=True) as process:
            try:
                stdout, stderr = process.communicate(game["input"], time_limit)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.communicate()
                raise
        return subprocess.CompletedProcess(process.args, process.returncode, stdout, stderr)


def check(script, result):
    failures = []
    if result.returncode != script["status"]:
        failures.append(f"exit status {result.returncode}, expected {script['status']}")
    lines = result.stdout.decode("latin-1").split("\n")
    position = -1
    for kind, text, number in script["expect"]:
        if kind == "|":
            found = position + 1 < len(lines) and lines[position + 1] == text
            where = position + 1
        else:
            where = next((i for i in range(position + 1, len(lines)) if lines[i] == text), None)
            found = where is not None
        if not found:
            shown = position + 1
            context = "\n".join(f"    {line!r}" for line in lines[shown:shown + 6])
            failures.append(f"line {number}: expected {kind} {text!r} after output line "
                            f"{position + 1}; the output there reads:\n{context}")
            break
        position = where
    return failures


def passes(executable, label, script):
    try:
        result = run(executable, script)
        # Every game writes its title first: one that failed having written nothing, not even
        # to standard error, was never started by its launcher, as Wine now and then does on a
        # loaded machine. It is played once more, and said so.
        if result.returncode != 0 and not result.stdout and not result.stderr:
            print(f"{label}: played again, as it wrote nothing and ended with status "
                  f"{result.returncode}")
            result = run(executable, script)
    except subprocess.TimeoutExpired:
        print(f"{label}: the game did not end within {TIME_LIMIT_SECONDS} s")
        return False
    failures = check(script, result)
    if failures:
        print(f"{label}: FAILED")
        for failure in failures:
            print("  " + failure)
        if result.stderr:
            print("  stderr:\n" + result.stderr.decode("latin-1"))
        return False
    print(f"{label}: passed")
    return True


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: play.py GAME SCRIPT [CASE]")
    executable, path, chosen = sys.argv[1], sys.argv[2], sys.argv[3:]
    cases = chosen or list(sections(path)[1]) or [None]
    # Every case is played, so that one run reports every failing case of a table.
    results = [passes(executable, path if case is None else f"{path} {case}", parse(path, case))
               for case in cases]
    if not all(results):
        sys.exit(1)


if __name__ == "__main__":
    main()
