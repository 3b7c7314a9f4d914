#!/usr/bin/env python3
"""Checks the Debian package that tools/package.sh builds.

With dpkg-deb: its fields (section games, a priority, dependencies found from the binary, a
description that fits the terminal, the version of the changelog), and its files, which must be
exactly the game, its instructions, its manual page, its copyright and its changelog, the
compressed ones compressed as Debian asks, the game stripped. lintian must report no error and no
warning. Where CI=true and the check runs as root, on a machine that is thrown away afterwards,
it also installs the package, plays the installed game from an empty directory, pages its
instructions and its manual page, and removes the package, leaving the machine as it found it.

Usage: check_package.py --source SOURCE_TREE PACKAGE.deb
"""
import argparse
import gzip
import os
import re
import shutil
import subprocess
import tempfile

from release_check import GAME_TIME_LIMIT_SECONDS, PROMPT, fail, finish, run

FILES = {
    "usr/games/voidfarer": "-rwxr-xr-x",
    "usr/share/games/voidfarer/voidfarer.doc": "-rw-r--r--",
    "usr/share/man/man6/voidfarer.6.gz": "-rw-r--r--",
    "usr/share/doc/voidfarer/copyright": "-rw-r--r--",
    "usr/share/doc/voidfarer/changelog.gz": "-rw-r--r--",
}
COMPRESSED = ["usr/share/man/man6/voidfarer.6.gz", "usr/share/doc/voidfarer/changelog.gz"]
DESCRIPTION_WIDTH = 80

def project_version(source):
    with open(os.path.join(source, "CMakeLists.txt"), encoding="utf-8") as lists:
        return re.search(r"project\(\w+ VERSION ([\d.]+)", lists.read()).group(1)


def check_fields(package, version):
    def field(name):
        return run(["dpkg-deb", "--field", package, name]).stdout.rstrip("\n")

    expected = {"Package": "voidfarer", "Version": version, "Section": "games",
                "Priority": "optional", "Architecture": run(["dpkg", "--print-architecture"]).stdout.strip()}
    for name, value in expected.items():
        if field(name) != value:
            fail(f"the field {name} reads {field(name)!r}, not {value!r}")
    depends = field("Depends")
    for library in ["libc6", "libstdc++6"]:
        if not re.search(rf"(^|, ){re.escape(library)} \(>= [^)]+\)", depends):
            fail(f"the dependencies {depends!r} do not name {library} with its lowest version")
    if not re.fullmatch(r"[^<>]+ <[^@\s]+@[^@\s]+\.[a-z]+>", field("Maintainer")):
        fail(f"the maintainer {field('Maintainer')!r} is not a name and an address")
    description = field("Description").split("\n")
    if len(description) < 2:
        fail("the description has no long part")
    for line in description:
        if len(line) > DESCRIPTION_WIDTH:
            fail(f"the description line {line!r} is wider than {DESCRIPTION_WIDTH} columns")


def check_contents(package):
    listed = {}
    for line in run(["dpkg-deb", "--contents", package]).stdout.splitlines():
        mode, owner, _size, _date, _time, path = line.split(None, 5)
        listed[path.removeprefix("./").rstrip("/")] = (mode, owner)
    files = {path: entry for path, entry in listed.items() if not entry[0].startswith("d")}
    if sorted(files) != sorted(FILES):
        fail(f"the package holds {sorted(files)}, not {sorted(FILES)}")
    for path, (mode, owner) in listed.items():
        expected = FILES.get(path, "drwxr-xr-x")
        if (mode, owner) != (expected, "root/root"):
            fail(f"{path} is {mode} {owner}, not {expected} root/root")
    return sorted(listed)


def check_unpacked(tree, source, version):
    with open(os.path.join(source, "voidfarer.doc"), "rb") as ours, \
            open(os.path.join(tree, "usr/share/games/voidfarer/voidfarer.doc"), "rb") as packed:
        if packed.read() != ours.read():
            fail("the packaged instructions differ from the voidfarer.doc of the source tree")
    for path in COMPRESSED:
        with open(os.path.join(tree, path), "rb") as compressed:
            header = compressed.read(10)
        # Bytes 4 to 7 hold the time stamp, byte 8 the level: 2 is the highest.
        if header[:2] != b"\x1f\x8b" or header[4:8] != b"\0\0\0\0" or header[8] != 2:
            fail(f"{path} is not compressed by gzip -9n (at the highest level, without a time)")
    with gzip.open(os.path.join(tree, "usr/share/man/man6/voidfarer.6.gz"), "rt") as page:
        manual = page.read()
    if "/usr/share/games/voidfarer/voidfarer.doc" not in manual or "@" in manual:
        fail("the packaged manual page does not name the installed instructions under /usr")
    with gzip.open(os.path.join(tree, "usr/share/doc/voidfarer/changelog.gz"), "rt") as log:
        latest = log.readline()
    if not latest.startswith(f"voidfarer ({version}) "):
        fail(f"the changelog's latest entry {latest.strip()!r} is not version {version}")
    described = run(["file", "-b", os.path.join(tree, "usr/games/voidfarer")]).stdout
    if "ELF" not in described or ", stripped" not in described:
        fail(f"the packaged game is not a stripped executable: {described.strip()}")


def check_lintian(package):
    result = subprocess.run(["lintian", "--fail-on", "error,warning", package],
                            capture_output=True, text=True)
    reported = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
    if result.returncode != 0 or reported:
        fail("lintian reports:\n    " + "\n    ".join(reported or [result.stdout + result.stderr]))


def package_is_installed():
    result = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "voidfarer"],
                            capture_output=True, text=True)
    return result.returncode == 0 and "not-installed" not in result.stdout


def snapshot(paths):
    return {path: os.path.lexists("/" + path) for path in paths}


def play_installed_game(source):
    with open(os.path.join(source, "voidfarer.doc"), encoding="ascii") as doc:
        instructions = doc.read().split("\n")[:-1]
    pages = len(instructions) // 22 + 1
    with tempfile.TemporaryDirectory() as empty:
        try:
            result = subprocess.run(["/usr/games/voidfarer"], input=b"y\n" + b"\n" * pages,
                                    cwd=empty, capture_output=True, timeout=GAME_TIME_LIMIT_SECONDS)
        except subprocess.TimeoutExpired:
            fail(f"the installed game did not end within {GAME_TIME_LIMIT_SECONDS} s")
            return
    if result.returncode != 0:
        fail(f"the installed game ended with status {result.returncode}")
    shown = [line for line in result.stdout.decode("latin-1").split("\n")
             if not line.startswith("====Press [Enter]")]
    start = next((i for i, line in enumerate(shown) if line.startswith(PROMPT)), None)
    if start is None:
        fail("the installed game never asked whether the player needs instructions")
        return
    shown[start] = shown[start][len(PROMPT):]
    wanted = [line for line in instructions if line]
    if [line for line in shown[start:] if line][:len(wanted)] != wanted:
        fail("the installed game, run from an empty directory, does not page its installed "
             "instructions")
    if shutil.which("man"):
        manual = subprocess.run(["man", "-P", "cat", "6", "voidfarer"], capture_output=True,
                                text=True, env={**os.environ, "MANWIDTH": "80"})
        if manual.returncode != 0 or "EXIT STATUS" not in manual.stdout:
            fail(f"man does not page the installed manual page: {manual.stderr.strip()}")


def check_install_and_removal(package, paths, source):
    if package_is_installed():
        fail("voidfarer is already installed here, so the package is not installed over it")
        return
    before = snapshot(paths)
    if any(before[path] for path in FILES):
        fail("files of the package are already on this machine, so it is not installed here")
        return
    try:
        run(["dpkg", "-i", package])
        play_installed_game(source)
    finally:
        run(["dpkg", "--purge", "voidfarer"])
    if package_is_installed():
        fail("the package is still installed after its removal")
    after = snapshot(paths)
    changed = [path for path in paths if before[path] != after[path]]
    if changed:
        fail(f"installing and removing the package left these paths changed: {changed}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("package")
    options = parser.parse_args()
    version = project_version(options.source)

    check_fields(options.package, version)
    paths = check_contents(options.package)
    with tempfile.TemporaryDirectory() as tree:
        run(["dpkg-deb", "--extract", options.package, tree])
        check_unpacked(tree, options.source, version)
    check_lintian(options.package)
    installed = os.environ.get("CI") == "true" and os.geteuid() == 0
    if installed:
        check_install_and_removal(options.package, paths, options.source)

    finish(f"{options.package}:", "fields, files and lintian clean"
           + ("; installed, played, paged and removed" if installed else
              "; not installed here (that needs CI=true and root)"))

if __name__ == "__main__":
    main()
