#!/usr/bin/env python3
"""Checks the Debian packages that tools/package.sh builds: the game's, its -dbgsym package and the
source package beside them.

With dpkg-deb: the game's fields (section games, a priority, dependencies found from the binary,
a description that fits the terminal, the version of the changelog), and its files, which must
be exactly the game, its instructions, its manual page, its copyright (debian/copyright), its
changelog and NEWS, the desktop entry, metainfo and icons (release_check.check_software_centre),
the compressed ones compressed as Debian asks, the game stripped, its symbols in the -dbgsym
package under its build ID. lintian must report no error and no warning on any of the three. The
source package is of the upstream release: 3.0 (quilt), the version the project's with a Debian
revision, and its .orig.tar.gz, with --upstream, the release's source archive byte for byte.
Unpacked with dpkg-source -x and built with dpkg-buildpackage -b alone, its tests run, with no
SOURCE_DATE_EPOCH and another time zone and umask, it gives both packages byte for byte, and
debian/rules clean then leaves the tree as it was unpacked. Where CI=true and the check runs as
root, on a machine that is thrown away afterwards, it also installs the package, plays the
installed game from an empty directory, pages its instructions and its manual page, and removes
the package, leaving the machine as it found it.

Usage: check_package.py [--upstream SOURCE.tar.gz] PACKAGE.deb
"""
import argparse
import filecmp
import gzip
import hashlib
import os
import re
import shutil
import stat
import subprocess
import tempfile

from release_check import (SOURCE, Report, build_id, check_compressed, check_file_list,
                           check_names_instructions, check_pages_instructions,
                           check_same_instructions, check_software_centre, check_stripped,
                           check_symbols_beside, debian_version, project_version, run,
                           software_centre_files, unpack)

FILES = {
    "usr/games/voidfarer": "-rwxr-xr-x",
    "usr/share/games/voidfarer/voidfarer.doc": "-rw-r--r--",
    "usr/share/man/man6/voidfarer.6.gz": "-rw-r--r--",
    "usr/share/doc/voidfarer/copyright": "-rw-r--r--",
    "usr/share/doc/voidfarer/changelog.Debian.gz": "-rw-r--r--",
    "usr/share/doc/voidfarer/NEWS.gz": "-rw-r--r--",
    "usr/share/lintian/overrides/voidfarer": "-rw-r--r--",
    **{path: "-rw-r--r--" for path in software_centre_files()},
}
COMPRESSED = ["usr/share/man/man6/voidfarer.6.gz", "usr/share/doc/voidfarer/changelog.Debian.gz",
              "usr/share/doc/voidfarer/NEWS.gz"]
DESCRIPTION_WIDTH = 80


def check_fields(report, package, version):
    def field(name):
        return run(["dpkg-deb", "--field", package, name]).stdout.rstrip("\n")

    architecture = run(["dpkg", "--print-architecture"]).stdout.strip()
    expected = {"Package": "voidfarer", "Version": version, "Section": "games",
                "Priority": "optional", "Architecture": architecture}
    for name, value in expected.items():
        if field(name) != value:
            report.fail(f"the field {name} reads {field(name)!r}, not {value!r}")
    depends = field("Depends")
    for library in ["libc6", "libstdc++6"]:
        if not re.search(rf"(^|, ){re.escape(library)} \(>= [^)]+\)", depends):
            report.fail(f"the dependencies {depends!r} do not name {library} with its lowest "
                        "version")
    if not re.fullmatch(r"[^<>]+ <[^@\s]+@[^@\s]+\.[a-z]+>", field("Maintainer")):
        report.fail(f"the maintainer {field('Maintainer')!r} is not a name and an address")
    description = field("Description").split("\n")
    if len(description) < 2:
        report.fail("the description has no long part")
    for line in description:
        if len(line) > DESCRIPTION_WIDTH:
            report.fail(f"the description line {line!r} is wider than {DESCRIPTION_WIDTH} columns")


def folders_above(paths):
    folders = set()
    for path in paths:
        while path := os.path.dirname(path):
            folders.add(path)
    return folders


def check_contents(report, package):
    listed = {}
    for line in run(["dpkg-deb", "--contents", package]).stdout.splitlines():
        mode, owner, _size, _date, _time, path = line.split(None, 5)
        # dpkg-deb names the package's root "./", as debhelper's packages have it.
        if path != "./":
            listed[path.removeprefix("./").rstrip("/")] = (mode, owner)
    check_file_list(report, listed, FILES, folders_above(FILES))
    return sorted(listed)


def check_unpacked(report, tree, version):
    check_same_instructions(report, os.path.join(tree, "usr/share/games/voidfarer/voidfarer.doc"))
    for path in COMPRESSED:
        check_compressed(report, os.path.join(tree, path))
    check_names_instructions(report, os.path.join(tree, "usr/share/man/man6/voidfarer.6.gz"),
                             "/usr/share/games/voidfarer/voidfarer.doc")
    with gzip.open(os.path.join(tree, "usr/share/doc/voidfarer/changelog.Debian.gz"), "rt") as log:
        latest = log.readline()
    if not latest.startswith(f"voidfarer ({version}) "):
        report.fail(f"the changelog's latest entry {latest.strip()!r} is not version {version}")
    check_stripped(report, os.path.join(tree, "usr/games/voidfarer"))
    check_software_centre(report, tree, "/usr/games/voidfarer")
    with open(os.path.join(SOURCE, "debian", "copyright"), "rb") as ours, \
            open(os.path.join(tree, "usr/share/doc/voidfarer/copyright"), "rb") as packed:
        if packed.read() != ours.read():
            report.fail("the packaged copyright is not debian/copyright")


def check_debug_symbols(report, package, tree, version):
    """The -dbgsym package beside the game's holds its symbols, under the game's build ID."""
    # dpkg-deb lists a member as its mode, owner, size, date and time, then "./" and its path.
    def listing(path):
        return [line.split(maxsplit=5)[5].removeprefix(".")
                for line in run(["dpkg-deb", "--contents", path]).stdout.splitlines()]
    symbols = check_symbols_beside(report, package, "voidfarer_", "voidfarer-dbgsym_", listing,
                                   build_id(os.path.join(tree, "usr/games/voidfarer")))
    if symbols is None:
        return None
    depends = run(["dpkg-deb", "--field", symbols, "Depends"]).stdout.strip()
    if depends != f"voidfarer (= {version})":
        report.fail(f"{symbols} does not depend on voidfarer (= {version})")
    return symbols


def check_lintian(report, packages):
    result = subprocess.run(["lintian", "--fail-on", "error,warning", *packages],
                            capture_output=True, text=True)
    reported = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
    if result.returncode != 0 or reported:
        said = reported or [result.stdout + result.stderr]
        report.fail("lintian reports:\n    " + "\n    ".join(said))


def check_source_package(report, source, version, upstream):
    """A source package of an upstream release: 3.0 (quilt), with the upstream version's
    .orig.tar.gz beside it, which is the release's source archive, byte for byte."""
    with open(source, encoding="utf-8") as dsc:
        fields = dsc.read()
    if not re.search(r"^Format: 3\.0 \(quilt\)$", fields, re.M):
        report.fail(f"{os.path.basename(source)} is not of the format 3.0 (quilt)")
    if not version.startswith(project_version() + "-"):
        report.fail(f"the version {version} is not the project's {project_version()} with a "
                    "Debian revision")
    orig = os.path.join(os.path.dirname(source), f"voidfarer_{project_version()}.orig.tar.gz")
    if not re.search(rf"^ [0-9a-f]{{64}} \d+ {re.escape(os.path.basename(orig))}$", fields, re.M):
        report.fail(f"{os.path.basename(source)} does not name {os.path.basename(orig)}")
    elif not os.path.isfile(orig):
        report.fail(f"there is no {os.path.basename(orig)} beside the source package")
    elif upstream and not filecmp.cmp(orig, upstream, shallow=False):
        report.fail(f"{os.path.basename(orig)} is not {upstream}, byte for byte")


def tree_state(tree):
    """Every path below tree, with its kind, mode and contents."""
    state = {}
    for folder, folders, files in os.walk(tree):
        for name in folders + files:
            path = os.path.join(folder, name)
            mode = os.lstat(path).st_mode
            if stat.S_ISLNK(mode):
                state[os.path.relpath(path, tree)] = ("link", os.readlink(path))
            elif stat.S_ISDIR(mode):
                state[os.path.relpath(path, tree)] = ("folder", stat.S_IMODE(mode))
            else:
                with open(path, "rb") as contents:
                    state[os.path.relpath(path, tree)] = (
                        "file", stat.S_IMODE(mode), hashlib.sha256(contents.read()).digest())
    return state


def check_plain_build(report, packages, source):
    """dpkg-source -x and dpkg-buildpackage -b alone, as a Debian maintainer builds, with no
    SOURCE_DATE_EPOCH and another time zone and umask, give these packages byte for byte; then
    debian/rules clean leaves the tree as it was unpacked."""
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("SOURCE_DATE_EPOCH", "DEB_BUILD_OPTIONS",
                                   "PYTHONDONTWRITEBYTECODE")}
    environment["TZ"] = "UTC+11"
    jobs = os.environ.get("JOBS") or str(os.cpu_count())
    with tempfile.TemporaryDirectory() as work:
        tree = os.path.join(work, "voidfarer")
        run(["dpkg-source", "-x", source, tree], env=environment)
        unpacked = tree_state(tree)
        built = subprocess.run(["dpkg-buildpackage", "-b", "-us", "-uc", f"-j{jobs}"], cwd=tree,
                               env=environment, preexec_fn=lambda: os.umask(0o002),
                               capture_output=True, text=True)
        if built.returncode != 0:
            report.fail(f"dpkg-buildpackage -b fails on the unpacked source package:\n"
                        f"{(built.stdout + built.stderr)[-3000:]}")
            return
        for package in packages:
            plain = os.path.join(work, os.path.basename(package))
            if not os.path.isfile(plain) or not filecmp.cmp(plain, package, shallow=False):
                report.fail(f"dpkg-buildpackage alone does not give {os.path.basename(package)}"
                            " byte for byte")
        run(["debian/rules", "clean"], cwd=tree, env=environment)
        cleaned = tree_state(tree)
    if cleaned != unpacked:
        changed = sorted(path for path in set(unpacked) | set(cleaned)
                         if unpacked.get(path) != cleaned.get(path))
        report.fail(f"debian/rules clean after a build leaves the tree other than unpacked: "
                    f"{changed[:10]}")


def package_is_installed():
    result = subprocess.run(["dpkg-query", "-W", "-f=${Status}", "voidfarer"],
                            capture_output=True, text=True)
    return result.returncode == 0 and "not-installed" not in result.stdout


def snapshot(paths):
    return {path: os.path.lexists("/" + path) for path in paths}


def play_installed_game(report):
    with tempfile.TemporaryDirectory() as empty:
        check_pages_instructions(report, ["/usr/games/voidfarer"], "from an empty directory",
                                 cwd=empty)
    if shutil.which("man"):
        manual = subprocess.run(["man", "-P", "cat", "6", "voidfarer"], capture_output=True,
                                text=True, env={**os.environ, "MANWIDTH": "80"})
        if manual.returncode != 0 or "EXIT STATUS" not in manual.stdout:
            report.fail(f"man does not page the installed manual page: {manual.stderr.strip()}")


def check_install_and_removal(report, package, paths):
    if package_is_installed():
        report.fail("voidfarer is already installed here, so the package is not installed over it")
        return
    before = snapshot(paths)
    if any(before[path] for path in FILES):
        report.fail("files of the package are already on this machine, so it is not installed here")
        return
    try:
        run(["dpkg", "-i", package])
        play_installed_game(report)
    finally:
        run(["dpkg", "--purge", "voidfarer"])
    if package_is_installed():
        report.fail("the package is still installed after its removal")
    after = snapshot(paths)
    changed = [path for path in paths if before[path] != after[path]]
    if changed:
        report.fail(f"installing and removing the package left these paths changed: {changed}")


def check_installed_tests(report, package, source):
    """The package's own tests, debian/tests, run by autopkgtest on this machine against the
    installed package, which is purged after them."""
    if package_is_installed():
        report.fail("voidfarer is already installed here, so its installed tests are not run")
        return
    with tempfile.TemporaryDirectory() as work:
        summary_file = os.path.join(work, "summary")
        try:
            result = subprocess.run(["autopkgtest", "--quiet", f"--summary-file={summary_file}",
                                     source, package, "--", "null"],
                                    capture_output=True, text=True)
        finally:
            subprocess.run(["dpkg", "--purge", "voidfarer"], capture_output=True)
        summary = open(summary_file, encoding="utf-8").read() \
            if os.path.isfile(summary_file) else ""
    # Status 0 is every test passed; 2 is a test skipped, 8 no test at all.
    if result.returncode != 0 or not re.search(r"^installed-game\s+PASS$", summary, re.M):
        report.fail(f"autopkgtest ends with status {result.returncode}; its summary:\n{summary}"
                    f"and the end of its output:\n{(result.stdout + result.stderr)[-2000:]}")
    if package_is_installed():
        report.fail("the package is still installed after its installed tests")


def main():
    parser = argparse.ArgumentParser(description="Checks the Debian package of the game.")
    parser.add_argument("package")
    parser.add_argument("--upstream", help="the release's source archive, which the source "
                        "package must hold as its .orig.tar.gz")
    arguments = parser.parse_args()
    package, upstream = arguments.package, arguments.upstream
    version = debian_version()

    report = Report(f"{package}:")
    check_fields(report, package, version)
    paths = check_contents(report, package)
    with tempfile.TemporaryDirectory() as tree:
        unpack(package, tree)
        check_unpacked(report, tree, version)
        symbols = check_debug_symbols(report, package, tree, version)
    source = os.path.join(os.path.dirname(package), f"voidfarer_{version}.dsc")
    if not os.path.isfile(source):
        report.fail(f"there is no source package {os.path.basename(source)} beside the package")
    check_lintian(report, [path for path in [source, package, symbols]
                           if path and os.path.isfile(path)])
    if os.path.isfile(source):
        check_source_package(report, source, version, upstream)
        check_plain_build(report, [path for path in [package, symbols] if path], source)
    installed = os.environ.get("CI") == "true" and os.geteuid() == 0
    if installed:
        check_install_and_removal(report, package, paths)
    # autopkgtest's null runner installs the package on this machine and runs apt-get update.
    tested = os.geteuid() == 0 and os.path.isfile("/etc/debian_version") and \
        shutil.which("autopkgtest") is not None and os.path.isfile(source)
    if tested:
        check_installed_tests(report, package, source)

    report.finish("fields, files, debug symbols, lintian clean on the source and both binaries, "
                  "a source package of the upstream release, and dpkg-buildpackage alone gives "
                  "both packages, and a tree that debian/rules cleans as it was unpacked"
           + ("; installed, played, paged and removed" if installed else
              "; not installed here (that needs CI=true and root)")
           + ("; its installed tests pass under autopkgtest" if tested else
              "; its installed tests not run here (autopkgtest needs root on Debian)"))


if __name__ == "__main__":
    main()
