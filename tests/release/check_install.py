#!/usr/bin/env python3
"""Builds the game for a prefix of its own, installs it there, and plays it from elsewhere.

The prefix holds a space, so the instructions' path baked into the game must survive quoting.
Checks that the executable (stripped, without --strip), the instructions, the manual page, the
copyright and the changelog land where a packager expects them, that a staged install (DESTDIR)
lays out the same tree, and that the installed game, started from another directory and answered
"y", pages its installed instructions, also when what stands there under the instructions' name
is no file it can page.
"""
import argparse
import os
import shutil
import struct
import subprocess

from release_check import GAME_TIME_LIMIT_SECONDS, PROMPT, fail, finish, run

PAGE_LINES = 22

def expect_installed(root, relative, executable=False):
    path = os.path.join(root, relative)
    if not os.path.isfile(path):
        fail(f"{relative} is not installed under {root}")
    elif executable and not os.access(path, os.X_OK):
        fail(f"{relative} is installed but cannot be run")
    return path


def is_stripped(executable):
    """True when the ELF file has no symbol table (section type SHT_SYMTAB)."""
    with open(executable, "rb") as elf:
        data = elf.read()
    if data[:4] != b"\x7fELF" or data[4] != 2:
        return True
    order = "<" if data[5] == 1 else ">"
    offset, = struct.unpack_from(order + "Q", data, 0x28)
    size, count = struct.unpack_from(order + "HH", data, 0x3A)
    return all(struct.unpack_from(order + "I", data, offset + i * size + 4)[0] != 2
               for i in range(count))


def check_tree(root, source):
    game = expect_installed(root, "games/voidfarer", executable=True)
    doc = expect_installed(root, "share/games/voidfarer/voidfarer.doc")
    page = expect_installed(root, "share/man/man6/voidfarer.6")
    expect_installed(root, "share/doc/voidfarer/copyright")
    expect_installed(root, "share/doc/voidfarer/changelog")
    if os.path.isfile(game) and not is_stripped(game):
        fail(f"{game} keeps its symbols: a plain install should strip it")
    if os.path.isfile(doc):
        with open(doc, "rb") as installed, open(os.path.join(source, "voidfarer.doc"), "rb") as ours:
            if installed.read() != ours.read():
                fail(f"{doc} differs from the voidfarer.doc of the source tree")
    return page


def check_manual_page_names(page, prefix):
    if not os.path.isfile(page):
        return
    with open(page, encoding="ascii") as text:
        body = text.read()
    if "@" in body:
        fail(f"{page} keeps a placeholder that configuring should have filled in")
    if f"{prefix}/share/games/voidfarer/voidfarer.doc" not in body:
        fail(f"{page} does not name the installed instructions under {prefix}")


def write_large_file(path):
    with open(path, "wb") as large:
        large.write(b"x" * ((1 << 20) + 1))


# What may stand under the instructions' name in the player's directory without being a file the
# game can page: the installed instructions are paged instead.
NOT_PAGED_HERE = {
    "nothing": lambda path: None,
    "a directory": os.mkdir,
    "a FIFO with no writer": os.mkfifo,
    "a link to /dev/zero": lambda path: os.symlink("/dev/zero", path),
    "a file of more than 1 MiB": write_large_file,
}


def check_installed_game_pages(prefix, source, elsewhere):
    game = os.path.join(prefix, "games", "voidfarer")
    with open(os.path.join(source, "voidfarer.doc"), encoding="ascii") as doc:
        first_page = doc.read().split("\n")[:PAGE_LINES]
    for number, (kind, make) in enumerate(NOT_PAGED_HERE.items()):
        directory = os.path.join(elsewhere, str(number))
        os.makedirs(directory)
        make(os.path.join(directory, "voidfarer.doc"))
        check_pages_installed_copy(game, directory, first_page, f"with {kind} as voidfarer.doc")


def check_pages_installed_copy(game, directory, first_page, where):
    try:
        result = subprocess.run([game], input=b"y\n", cwd=directory, capture_output=True,
                                timeout=GAME_TIME_LIMIT_SECONDS)
    except subprocess.TimeoutExpired:
        fail(f"the installed game, run {where}, did not end within {GAME_TIME_LIMIT_SECONDS} s")
        return
    if result.returncode != 0:
        fail(f"the installed game, run {where}, ended with status {result.returncode}")
    shown = result.stdout.decode("latin-1").split("\n")
    start = next((i for i, line in enumerate(shown) if line.startswith(PROMPT)), None)
    if start is None:
        fail(f"the installed game, run {where}, never asked whether the player needs instructions")
        return
    shown[start] = shown[start][len(PROMPT):]
    if shown[start:start + PAGE_LINES] != first_page:
        context = "\n".join(f"    {line!r}" for line in shown[start:start + 4])
        fail(f"the installed game, run {where}, does not page its installed instructions; after "
             f"the prompt it shows:\n{context}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--generator", required=True)
    parser.add_argument("settings", nargs="*", help="further -D settings for the build")
    options = parser.parse_args()

    work = os.path.abspath(options.work)
    shutil.rmtree(work, ignore_errors=True)
    build = os.path.join(work, "build")
    prefix = os.path.join(work, "games prefix")
    cmake = options.cmake
    run([cmake, "-S", options.source, "-B", build, "-G", options.generator,
         f"-DCMAKE_INSTALL_PREFIX={prefix}", "-DBUILD_TESTING=OFF", *options.settings])
    run([cmake, "--build", build, "--target", "voidfarer", "-j", str(os.cpu_count() or 2)])
    run([cmake, "--install", build])
    staged = os.path.join(work, "stage")
    run([cmake, "--install", build], env={**os.environ, "DESTDIR": staged})

    page = check_tree(prefix, options.source)
    check_tree(staged + prefix, options.source)
    check_manual_page_names(page, prefix)
    check_installed_game_pages(prefix, options.source, os.path.join(work, "elsewhere"))

    finish("install check", "games/ (stripped), share/games/voidfarer/, share/man/man6/, "
           "share/doc/voidfarer/, and the instructions found from other directories")

if __name__ == "__main__":
    main()
