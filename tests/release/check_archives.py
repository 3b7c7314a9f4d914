#!/usr/bin/env python3
"""Checks the release's archives, each against what was built and tested before it was packed.

  check_archives.py windows ZIP EXE   the Windows zip: one folder holding exactly the tested
      executable (a 64-bit Windows console program), the instructions, a README with CR LF line
      ends that names the version and the terminal the game needs, and the copyright, in CR LF
  check_archives.py web TAR SITE      the web site: one folder holding exactly the tested site
  check_archives.py source TAR        the source: one folder holding exactly the files of the
      commit; the game built from it plays the first patrol of the README
"""
import argparse
import os
import subprocess
import tarfile
import tempfile
import zipfile

from release_check import (INSTRUCTIONS, SOURCE, Report, play, project_version, run,
                           scripted_games)

README_WIDTH = 80
TERMINAL = "80 by 24"


def check_entries(report, archive, listed, expected):
    if sorted(listed) != sorted(expected):
        missing, extra = sorted(set(expected) - set(listed)), sorted(set(listed) - set(expected))
        report.fail(f"{archive} lacks {missing} and holds besides {extra}")


def check_windows_text(report, name, text):
    """Text for Windows: every line ends in CR LF."""
    lines = text.split(b"\r\n")
    if lines[-1] or any(b"\r" in line or b"\n" in line for line in lines):
        report.fail(f"{name} has a line end other than CR LF, or none at its end")
    return text.replace(b"\r\n", b"\n").decode("ascii", errors="replace")


def check_windows(report, archive, executable, version):
    folder = f"voidfarer-{version}-windows-x86_64/"
    names = ["voidfarer.exe", "voidfarer.doc", "README.txt", "COPYRIGHT.txt"]
    with zipfile.ZipFile(archive) as packed:
        check_entries(report, archive, [entry for entry in packed.namelist()
                                        if not entry.endswith("/")],
                      [folder + name for name in names])
        read = {name: packed.read(folder + name) for name in names
                if folder + name in packed.namelist()}
    with open(executable, "rb") as tested:
        if read.get("voidfarer.exe") != tested.read():
            report.fail(f"the zip's voidfarer.exe is not the tested {executable}")
    with tempfile.NamedTemporaryFile() as unpacked:
        unpacked.write(read.get("voidfarer.exe", b""))
        unpacked.flush()
        described = run(["file", "-b", unpacked.name]).stdout
    if not described.startswith("PE32+ executable (console) x86-64"):
        report.fail(f"the zip's voidfarer.exe is no 64-bit Windows console program: {described}")
    with open(INSTRUCTIONS, "rb") as ours:
        if read.get("voidfarer.doc") != ours.read():
            report.fail("the zip's voidfarer.doc differs from the source tree's")
    readme = check_windows_text(report, "README.txt", read.get("README.txt", b""))
    for needed in [f"Voidfarer {version}", TERMINAL, "voidfarer.exe", "COPYRIGHT.txt"]:
        if needed not in readme:
            report.fail(f"README.txt never says {needed!r}")
    if "@" in readme or any(len(line) > README_WIDTH for line in readme.split("\n")):
        report.fail(f"README.txt keeps a placeholder or a line wider than {README_WIDTH}")
    copyright_text = check_windows_text(report, "COPYRIGHT.txt", read.get("COPYRIGHT.txt", b""))
    with open(os.path.join(SOURCE, "packaging", "copyright"), encoding="ascii") as ours:
        if copyright_text != ours.read():
            report.fail("COPYRIGHT.txt is not the copyright of the source tree")


def check_web(report, archive, site, version):
    folder = f"voidfarer-{version}-web/"
    built = {}
    for directory, _folders, files in os.walk(site):
        for name in files:
            path = os.path.join(directory, name)
            built[folder + os.path.relpath(path, site)] = path
    with tarfile.open(archive) as packed:
        members = {member.name: member for member in packed.getmembers() if member.isfile()}
        check_entries(report, archive, members, built)
        for name, member in sorted(members.items()):
            if name in built:
                with open(built[name], "rb") as tested:
                    if packed.extractfile(member).read() != tested.read():
                        report.fail(f"{name} is not the tested {built[name]}")
            if member.mode & 0o777 != 0o644 or member.uname or member.uid:
                report.fail(f"{name} is not a file of root's with mode 644 for any host")
    if folder + "index.html" not in members:
        report.fail(f"the site has no {folder}index.html for a host to serve")


def check_source(report, archive, version):
    folder = f"voidfarer-{version}/"
    committed = run(["git", "-C", SOURCE, "ls-tree", "-r", "-z", "--name-only", "HEAD"]
                    ).stdout.split("\0")[:-1]
    with tempfile.TemporaryDirectory() as work:
        with tarfile.open(archive) as packed:
            check_entries(report, archive, [member.name for member in packed.getmembers()
                                            if not member.isdir()],
                          [folder + path for path in committed])
        run(["tar", "-xzf", archive, "-C", work])
        tree, build = os.path.join(work, folder), os.path.join(work, "build")
        run(["cmake", "-S", tree, "-B", build, "-DBUILD_TESTING=OFF"])
        run(["cmake", "--build", build, "--target", "voidfarer", "-j",
             os.environ.get("JOBS", str(os.cpu_count() or 2))])
        script = scripted_games("release_first_patrol")["release_first_patrol"]
        try:
            failures = play.check(script, play.run(os.path.join(build, "voidfarer"), script))
        except subprocess.TimeoutExpired:
            failures = ["the game did not end in time"]
        for failure in failures:
            report.fail(f"the game built from {archive}, in the first patrol: {failure}")


def main():
    parser = argparse.ArgumentParser(description="Checks the release's archives.")
    kinds = parser.add_subparsers(dest="kind", required=True)
    windows = kinds.add_parser("windows", help="the Windows zip")
    windows.add_argument("archive")
    windows.add_argument("executable", help="the tested voidfarer.exe")
    web = kinds.add_parser("web", help="the web site's archive")
    web.add_argument("archive")
    web.add_argument("site", help="the tested site's folder")
    source = kinds.add_parser("source", help="the source archive")
    source.add_argument("archive")
    options = parser.parse_args()

    version = project_version()
    report = Report(f"{options.archive}:")
    if options.kind == "windows":
        check_windows(report, options.archive, options.executable, version)
    elif options.kind == "web":
        check_web(report, options.archive, options.site, version)
    else:
        check_source(report, options.archive, version)
    report.finish({"windows": "the tested game, its instructions and texts for Windows",
                   "web": "the tested site, ready for any static host",
                   "source": "the commit's files, which build a game that plays the first "
                             "patrol"}[options.kind])


if __name__ == "__main__":
    main()
