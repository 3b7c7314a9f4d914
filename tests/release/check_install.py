#!/usr/bin/env python3
"""Builds the game for a prefix of its own, installs it there, and plays it from elsewhere.

The prefix holds a space, so the instructions' path baked into the game must survive quoting.
Checks that the executable (stripped, without --strip), the instructions, the manual page, the
licence and NEWS land where a packager expects them, that a staged install (DESTDIR)
lays out the same tree, and that the installed game, started from another directory and answered
"y", pages its installed instructions, also when what stands there under the instructions' name
is no file it can page.
"""
import argparse
import os
import shutil

from release_check import (Report, check_pages_instructions, check_same_instructions, check_stripped,
                           run)


def expect_installed(report, root, relative, executable=False):
    path = os.path.join(root, relative)
    if not os.path.isfile(path):
        report.fail(f"{relative} is not installed under {root}")
    elif executable and not os.access(path, os.X_OK):
        report.fail(f"{relative} is installed but cannot be run")
    return path


def check_tree(report, root):
    game = expect_installed(report, root, "games/voidfarer", executable=True)
    doc = expect_installed(report, root, "share/games/voidfarer/voidfarer.doc")
    page = expect_installed(report, root, "share/man/man6/voidfarer.6")
    expect_installed(report, root, "share/doc/voidfarer/LICENSE")
    expect_installed(report, root, "share/doc/voidfarer/NEWS")
    if os.path.isfile(game):
        check_stripped(report, game)
    if os.path.isfile(doc):
        check_same_instructions(report, doc)
    return page


def check_manual_page_names(report, page, prefix):
    if not os.path.isfile(page):
        return
    with open(page, encoding="ascii") as text:
        body = text.read()
    if "@" in body:
        report.fail(f"{page} keeps a placeholder that configuring should have filled in")
    if f"{prefix}/share/games/voidfarer/voidfarer.doc" not in body:
        report.fail(f"{page} does not name the installed instructions under {prefix}")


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


def check_installed_game_pages(report, prefix, elsewhere):
    game = os.path.join(prefix, "games", "voidfarer")
    for number, (kind, make) in enumerate(NOT_PAGED_HERE.items()):
        directory = os.path.join(elsewhere, str(number))
        os.makedirs(directory)
        make(os.path.join(directory, "voidfarer.doc"))
        check_pages_instructions(report, [game], f"with {kind} as voidfarer.doc", cwd=directory)


def main():
    parser = argparse.ArgumentParser(description="Installs the game into a prefix and plays it.")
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

    report = Report("install check")
    page = check_tree(report, prefix)
    check_tree(report, staged + prefix)
    check_manual_page_names(report, page, prefix)
    check_installed_game_pages(report, prefix, os.path.join(work, "elsewhere"))

    report.finish("games/ (stripped), share/games/voidfarer/, share/man/man6/, "
           "share/doc/voidfarer/, and the instructions found from other directories")


if __name__ == "__main__":
    main()
