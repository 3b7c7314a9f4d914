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
The game runs in an empty temporary directory, with a time limit, so a hang fails the script.
When the environment variable VOIDFARER_GAME_WRAPPER holds a command (for example
"valgrind --error-exitcode=99 --leak-check=full"), the game runs under it, with a longer limit.
"""
import glob
import os
import shlex
import signal
import subprocess
import sys
import tempfile

TIME_LIMIT_SECONDS = 30
WRAPPER = shlex.split(os.environ.get("VOIDFARER_GAME_WRAPPER", ""))
if WRAPPER:
    TIME_LIMIT_SECONDS *= 10


def raw_bytes(text):
    return text.encode("latin-1").decode("unicode_escape").encode("latin-1")


def parse(path):
    script = {"clock": "2026-01-01 00:00:00", "doc": None, "status": 0,
              "input": bytearray(), "expect": []}
    with open(path, encoding="utf-8") as lines:
        for number, raw in enumerate(lines, 1):
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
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
            else:
                sys.exit(f"{path}:{number}: cannot read the directive {line!r}")
    return script


def run(executable, script):
    with tempfile.TemporaryDirectory() as workdir:
        if script["doc"] is not None:
            with open(os.path.join(workdir, "voidfarer.doc"), "w") as doc:
                doc.writelines(f"Line {n}\n" for n in range(1, script["doc"] + 1))
        # faketime's library is preloaded directly: its wrapper keeps named semaphores that a
        # reused process id can collide with, and it would stand between a hung game and the kill.
        # The clock is read in UTC, so a script's galaxy is the same in every time zone.
        environment = dict(os.environ, TZ="UTC", FAKETIME=script["clock"],
                           LD_PRELOAD=frozen_clock_library())
        # The game and whatever it starts form a group of their own, killed whole on a time-out.
        with subprocess.Popen([*WRAPPER, os.path.abspath(executable)], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=workdir,
                              env=environment, start_new_session=True) as game:
            try:
                stdout, stderr = game.communicate(bytes(script["input"]), TIME_LIMIT_SECONDS)
            except subprocess.TimeoutExpired:
                os.killpg(game.pid, signal.SIGKILL)
                game.communicate()
                raise
        return subprocess.CompletedProcess(game.args, game.returncode, stdout, stderr)


def frozen_clock_library():
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
    if not found:
        sys.exit("libfaketime is missing (bash tools/dependencies.sh installs it)")
    return found[0]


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


def main():
    executable, path = sys.argv[1], sys.argv[2]
    script = parse(path)
    try:
        result = run(executable, script)
    except subprocess.TimeoutExpired:
        sys.exit(f"{path}: the game did not end within {TIME_LIMIT_SECONDS} s")
    failures = check(script, result)
    if failures:
        print(f"{path}: FAILED")
        for failure in failures:
            print("  " + failure)
        if result.stderr:
            print("  stderr:\n" + result.stderr.decode("latin-1"))
        sys.exit(1)
    print(f"{path}: passed")


if __name__ == "__main__":
    main()
