#!/usr/bin/env python3
"""Plays the game against hostile standard streams and instructions files.

Each case runs the real executable in an empty directory under a time limit and a memory limit
and checks its exit status, its standard error and the lines it shows. The game must end with a
clear word: a standard stream it cannot use ends the run with status 1 and one line on standard
error; a hostile instructions file counts as a missing one; hundreds of megabytes of one word or
number leave its memory flat.

Usage: check_hostile_streams.py GAME [--sanitized]. A sanitized build reserves far more address
space than it uses, so there only the peak resident memory is held to the limit.
"""
import argparse
import fcntl
import os
import resource
import signal
import subprocess
import tempfile
import termios
import threading
import time

from release_check import GAME_TIME_LIMIT_SECONDS, PROMPT, Report

MEMORY_LIMIT_BYTES = 64 << 20
ADDRESS_SPACE_LIMIT_BYTES = 512 << 20
FLOOD_BYTES = 256 << 20
KEPT_OUTPUT_BYTES = 16 << 20
ORDERS = b"n\n\n"
CANNOT_OPEN = PROMPT + 'Cannot open the instructions file "voidfarer.doc".'


class Flood:
    """Many megabytes of one byte, made as they are written."""

    def __init__(self, byte, count=FLOOD_BYTES):
        self.byte, self.count = byte, count


class Endless:
    """The same bytes for ever, until the game stops reading: `yes` on the other end."""

    def __init__(self, text):
        self.text = text


class Pause:
    """The player waits a while before typing on."""

    def __init__(self, seconds):
        self.seconds = seconds


# Ctrl-S and Ctrl-Q: a terminal stops its output, and starts it again.
STOP_OUTPUT, START_OUTPUT = b"\x13", b"\x11"
SCANS = [ORDERS, b"srs\n" * 150, b"xxx\n\n"]


def pieces(typed):
    for part in typed:
        if isinstance(part, Pause):
            time.sleep(part.seconds)
        elif isinstance(part, Flood):
            chunk = part.byte * (1 << 20)
            for start in range(0, part.count, len(chunk)):
                yield chunk[:part.count - start]
        elif isinstance(part, Endless):
            chunk = part.text * (1 << 16)
            while True:
                yield chunk
        else:
            yield part


def fifo_without_writer(path):
    os.mkfifo(path)


def directory(path):
    os.mkdir(path)


def link_to(target):
    return lambda path: os.symlink(target, path)


def file_of(size):
    def make(path):
        with open(path, "wb") as doc:
            doc.write(b"x" * size)
    return make


# Each case: name, what the player types, the instructions file, standard input, standard output,
# the exit status, standard error, and lines the output must show in this order.
CASES = [
    ("output to a full device", [ORDERS, b"xxx\n\n"], None, "pipe", "/dev/full",
     1, "voidfarer: cannot write to standard output: No space left on device\n", []),
    ("endless answers into a full device", [Endless(b"y\n")], None, "pipe", "/dev/full",
     1, "voidfarer: cannot write to standard output: No space left on device\n", []),
    ("closed standard output", [ORDERS, b"xxx\n\n"], None, "pipe", "closed",
     1, "voidfarer: cannot write to standard output: Bad file descriptor\n", []),
    ("output into a pipe whose reader has gone, SIGPIPE ignored", [ORDERS, b"xxx\n\n"], None,
     "pipe", "broken pipe",
     1, "voidfarer: cannot write to standard output: Broken pipe\n", []),
    ("output into a non-blocking pipe read slowly", SCANS, None, "pipe",
     "slow non-blocking pipe", 0, "", ["Command? It is stardate"]),
    ("a terminal left non-blocking, its output stopped with Ctrl-S and started with Ctrl-Q",
     [STOP_OUTPUT] + SCANS + [Pause(1), START_OUTPUT], None, "non-blocking terminal", "terminal",
     0, "", ["Command? It is stardate"]),
    ("standard input a directory", [], None, "directory", "pipe",
     1, "voidfarer: cannot read standard input: Is a directory\n", []),
    ("closed standard input", [], None, "closed", "pipe",
     1, "voidfarer: cannot read standard input: Bad file descriptor\n", []),
    ("standard input left non-blocking, typed late", [ORDERS, b"foo\nxxx\n\n"], None,
     "late non-blocking pipe", "pipe",
     0, "", ["Command? Bad command. ", "Enter one of the following:"]),
    ("hundreds of megabytes of NUL bytes at the command prompt",
     [ORDERS, Flood(b"\0"), b"\nxxx\n\n"], None, "pipe", "pipe",
     0, "", ["Command? Bad command. ", "Enter one of the following:", "   XXX - Resign Commission",
             "Command? It is stardate"]),
    ("hundreds of megabytes of digits at the warp factor prompt",
     [ORDERS, b"nav 1\n", Flood(b"9"), b"\nxxx\n\n"], None, "pipe", "pipe",
     0, "", ["Command? Course (1-9): ", "Warp Factor (0-8): Command? It is stardate"]),
    ("hundreds of megabytes of blanks before a command",
     [ORDERS, Flood(b" "), b"\nxxx\n\n"], None, "pipe", "pipe",
     0, "", ["Command? It is stardate"]),
    ("instructions file a link to /dev/zero", [b"y\n\n\nxxx\n\n"], link_to("/dev/zero"),
     "pipe", "pipe", 0, "", [CANNOT_OPEN]),
    ("instructions file a link to /dev/urandom", [b"y\n\n\nxxx\n\n"], link_to("/dev/urandom"),
     "pipe", "pipe", 0, "", [CANNOT_OPEN]),
    ("instructions file a FIFO with no writer", [b"y\n\n\nxxx\n\n"], fifo_without_writer,
     "pipe", "pipe", 0, "", [CANNOT_OPEN]),
    ("instructions file a directory", [b"y\n\n\nxxx\n\n"], directory,
     "pipe", "pipe", 0, "", [CANNOT_OPEN]),
    ("instructions file of 100 MB without a line end", [b"y\n\n\nxxx\n\n"], file_of(100 << 20),
     "pipe", "pipe", 0, "", [CANNOT_OPEN]),
]


def feed(descriptor, typed, delay):
    time.sleep(delay)
    try:
        for piece in pieces(typed):
            write_all(descriptor, piece)
    except (BrokenPipeError, OSError):
        pass
    finally:
        os.close(descriptor)


def write_all(descriptor, data):
    view = memoryview(data)
    while view:
        try:
            view = view[os.write(descriptor, view):]
        except BlockingIOError:
            time.sleep(0.001)


def collect(descriptor, into, piece=1 << 16, pause=0):
    """Keeps the first megabytes of what the game writes and drains the rest, a piece at a time.

    A terminal's other end reports an error once the game has closed it, where a pipe ends."""
    kept = bytearray()
    with os.fdopen(descriptor, "rb", buffering=0) as stream:
        try:
            while chunk := stream.read(piece):
                if len(kept) < KEPT_OUTPUT_BYTES:
                    kept += chunk
                time.sleep(pause)
        except OSError:
            pass
    into.append(bytes(kept))


def watch_peak(pid, peak):
    """The game's own high-water mark of resident memory, read until it exits."""
    while True:
        try:
            with open(f"/proc/{pid}/status") as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        peak[0] = max(peak[0], int(line.split()[1]) * 1024)
        except OSError:
            return
        time.sleep(0.02)


def play(game, case, workdir, sanitized):
    name, typed, doc, stdin_kind, stdout_kind = case[:5]
    if doc is not None:
        doc(os.path.join(workdir, "voidfarer.doc"))
    closers, threads, shown, errors = [], [], [], []

    if stdin_kind == "non-blocking terminal":
        screen, stdin = os.openpty()
        # Only the game's own output comes back, so the lines read as on a pipe.
        attributes = termios.tcgetattr(stdin)
        attributes[3] &= ~termios.ECHO
        termios.tcsetattr(stdin, termios.TCSANOW, attributes)
        # The game's input and output share this one open file: both are non-blocking.
        fcntl.fcntl(stdin, fcntl.F_SETFL, fcntl.fcntl(stdin, fcntl.F_GETFL) | os.O_NONBLOCK)
        threads.append(threading.Thread(target=feed, args=(os.dup(screen), typed, 0)))
        closers.append(stdin)
    elif stdin_kind == "directory":
        stdin = os.open(workdir, os.O_RDONLY | os.O_DIRECTORY)
        closers.append(stdin)
    elif stdin_kind == "closed":
        stdin = os.open("/dev/null", os.O_RDONLY)
        closers.append(stdin)
    else:
        stdin, writer = os.pipe()
        if stdin_kind == "late non-blocking pipe":
            fcntl.fcntl(stdin, fcntl.F_SETFL, fcntl.fcntl(stdin, fcntl.F_GETFL) | os.O_NONBLOCK)
        delay = 0.5 if stdin_kind == "late non-blocking pipe" else 0
        threads.append(threading.Thread(target=feed, args=(writer, typed, delay)))
        closers.append(stdin)

    if stdout_kind == "terminal":
        stdout = stdin
        threads.append(threading.Thread(target=collect, args=(screen, shown)))
    elif stdout_kind in ("pipe", "slow non-blocking pipe"):
        reader, stdout = os.pipe()
        slow = stdout_kind == "slow non-blocking pipe"
        if slow:
            fcntl.fcntl(stdout, fcntl.F_SETFL, fcntl.fcntl(stdout, fcntl.F_GETFL) | os.O_NONBLOCK)
        reading = (reader, shown, 4096, 0.01) if slow else (reader, shown)
        threads.append(threading.Thread(target=collect, args=reading))
        closers.append(stdout)
    elif stdout_kind == "broken pipe":
        reader, stdout = os.pipe()
        os.close(reader)
        closers.append(stdout)
    else:
        stdout = os.open("/dev/full" if stdout_kind == "/dev/full" else "/dev/null", os.O_WRONLY)
        closers.append(stdout)
    error_reader, error_writer = os.pipe()
    threads.append(threading.Thread(target=collect, args=(error_reader, errors)))
    closers.append(error_writer)

    def limits():
        if not sanitized:
            resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_SPACE_LIMIT_BYTES,) * 2)
        signal.signal(signal.SIGPIPE, signal.SIG_IGN)
        if stdin_kind == "closed":
            os.close(0)
        if stdout_kind == "closed":
            os.close(1)

    process = subprocess.Popen([game], stdin=stdin, stdout=stdout, stderr=error_writer,
                               cwd=workdir, preexec_fn=limits)
    for descriptor in closers:
        os.close(descriptor)
    for thread in threads:
        thread.daemon = True
        thread.start()
    peak = [0]
    # Sampled while the game runs: memory that grows with the input is caught on its way up.
    watcher = threading.Thread(target=watch_peak, args=(process.pid, peak), daemon=True)
    watcher.start()
    try:
        process.wait(GAME_TIME_LIMIT_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    watcher.join()
    for thread in threads[-2:]:
        thread.join(GAME_TIME_LIMIT_SECONDS)
    shown_text = (shown[0] if shown else b"").decode("latin-1")
    return process.returncode, peak[0], shown_text, (errors or [b""])[0]


def problems(case, status, peak, shown, errors):
    expected_status, expected_errors, expected_lines = case[5:]
    if status != expected_status:
        yield f"exit status {status}, expected {expected_status}"
    if errors.decode("latin-1") != expected_errors:
        yield f"standard error reads {errors[:200]!r}, expected {expected_errors!r}"
    if peak > MEMORY_LIMIT_BYTES:
        yield f"peak memory {peak >> 20} MiB, more than {MEMORY_LIMIT_BYTES >> 20} MiB"
    lines = shown.split("\n")
    position = 0
    for expected in expected_lines:
        found = next((i for i in range(position, len(lines)) if lines[i].startswith(expected)),
                     None)
        if found is None:
            yield f"no line {expected!r} after output line {position}"
            return
        position = found + 1


def main():
    parser = argparse.ArgumentParser(description="Plays the game against hostile streams.")
    parser.add_argument("game")
    parser.add_argument("--sanitized", action="store_true",
                        help="the game is built with the sanitizers: hold only its resident "
                             "memory to the limit")
    options = parser.parse_args()
    game = os.path.abspath(options.game)
    report = Report("hostile streams and files")
    for case in CASES:
        with tempfile.TemporaryDirectory() as workdir:
            started = time.monotonic()
            status, peak, shown, errors = play(game, case, workdir, options.sanitized)
            found = list(problems(case, status, peak, shown, errors))
            seconds = time.monotonic() - started
        verdict = "FAILED" if found else "passed"
        print(f"{case[0]}: {verdict} (status {status}, {seconds:.1f} s, {peak >> 20} MiB)")
        for problem in found:
            report.fail(f"{case[0]}: {problem}")
    report.finish("every stream and file met with the game's own answer")


if __name__ == "__main__":
    main()
