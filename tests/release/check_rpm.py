#!/usr/bin/env python3
"""Checks the RPM that `tools/package.sh rpm` builds.

With rpm: its tags (version, a summary and a description that fit the terminal, the packager, a
changelog entry for the version, no relocation, since the game finds its instructions through the
prefix it was built for) and the requirements that rpmbuild read from the binary; its files, with
their modes, which must be exactly the game in /usr/bin, its instructions in /usr/share/voidfarer,
its compressed manual page and its copyright and changelog, the game stripped. rpmlint, set up as
Fedora sets it up (packaging/rpmlint.toml), must report no error. As root, the package is also
installed into a scratch root with `rpm -i --root`, together with the libraries the game links,
and the game is run there, shut in that root with chroot, from an empty directory: it must page
the instructions that the package installed. Nothing outside the scratch root is touched.

Usage: check_rpm.py PACKAGE.rpm
"""
import argparse
import os
import shutil
import subprocess
import tempfile

from release_check import (SOURCE, Report, check_compressed, check_file_list,
                           check_names_instructions, check_pages_instructions,
                           check_same_instructions, check_stripped, project_version, run, unpack)

GAME = "usr/bin/voidfarer"
INSTALLED_INSTRUCTIONS = "usr/share/voidfarer/voidfarer.doc"
MANUAL_PAGE = "usr/share/man/man6/voidfarer.6.gz"
FILES = {
    GAME: "-rwxr-xr-x",
    INSTALLED_INSTRUCTIONS: "-rw-r--r--",
    MANUAL_PAGE: "-rw-r--r--",
    "usr/share/doc/voidfarer/copyright": "-rw-r--r--",
    "usr/share/doc/voidfarer/changelog": "-rw-r--r--",
}
# Every folder above these belongs to the system's own packages.
FOLDERS = ["usr/share/doc/voidfarer", "usr/share/voidfarer"]
# Read by rpmbuild from the binary; a hand-written list would name packages, not libraries.
LIBRARIES = ["libc.so.6()(64bit)", "libstdc++.so.6()(64bit)"]
DESCRIPTION_WIDTH = 80
RPMLINT_CONFIGURATION = os.path.join(SOURCE, "packaging", "rpmlint.toml")


def query(package, form):
    return run(["rpm", "-qp", "--queryformat", form, package]).stdout


def check_tags(report, package, version):
    expected = {"NAME": "voidfarer", "VERSION": version, "RELEASE": "1", "ARCH": "x86_64",
                "PREFIXES": "(none)"}
    for tag, value in expected.items():
        if query(package, f"%{{{tag}}}") != value:
            report.fail(f"the tag {tag} reads {query(package, f'%{{{tag}}}')!r}, not {value!r}")
    if not query(package, "%{SUMMARY}")[:1].isupper():
        report.fail("the summary does not start with a capital")
    if "<" not in query(package, "%{PACKAGER}"):
        report.fail(f"the packager {query(package, '%{PACKAGER}')!r} gives no address")
    for line in query(package, "%{DESCRIPTION}").split("\n"):
        if len(line) > DESCRIPTION_WIDTH:
            report.fail(f"the description line {line!r} is wider than {DESCRIPTION_WIDTH} columns")
    latest = query(package, "%{CHANGELOGNAME}")
    if not latest.endswith(f" - {version}-1"):
        report.fail(f"the changelog's latest entry {latest!r} is not version {version}-1")
    requires = run(["rpm", "-qp", "--requires", package]).stdout.split("\n")
    for library in LIBRARIES:
        if library not in requires:
            report.fail(f"the requirements {requires} do not name {library}")


def check_contents(report, package):
    listed = {}
    form = "[%{FILEMODES:perms} %{FILEUSERNAME}/%{FILEGROUPNAME} %{FILENAMES}\n]"
    for line in query(package, form).splitlines():
        mode, owner, path = line.split(None, 2)
        listed[path.removeprefix("/")] = (mode, owner)
    check_file_list(report, listed, FILES, FOLDERS)


def check_unpacked(report, package):
    with tempfile.TemporaryDirectory() as tree:
        unpack(package, tree)
        check_same_instructions(report, os.path.join(tree, INSTALLED_INSTRUCTIONS))
        check_compressed(report, os.path.join(tree, MANUAL_PAGE))
        check_names_instructions(report, os.path.join(tree, MANUAL_PAGE),
                                 "/" + INSTALLED_INSTRUCTIONS)
        check_stripped(report, os.path.join(tree, GAME))


def check_rpmlint(report, package):
    result = subprocess.run(["rpmlint", "-c", RPMLINT_CONFIGURATION, package],
                            capture_output=True, text=True)
    errors = [line for line in result.stdout.splitlines() if ": E: " in line]
    if result.returncode != 0 or errors:
        report.fail("rpmlint reports:\n    " + "\n    ".join(errors or [result.stdout
                                                                        + result.stderr]))


def copy_linked_libraries(root, game):
    """Copies each library the game links, and the dynamic loader, to the same path in root."""
    for line in run(["ldd", game]).stdout.splitlines():
        words = line.split()
        path = words[2] if "=>" in words else words[0]
        if path.startswith("/"):
            target = root + path
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy(path, target)


def check_installed_in_scratch_root(report, package):
    with tempfile.TemporaryDirectory() as root:
        run(["rpm", "-i", "--root", root, "--nodeps", package])
        for path in FILES:
            if not os.path.isfile(os.path.join(root, path)):
                report.fail(f"/{path} is not installed in the scratch root")
        game = os.path.join(root, GAME)
        if not os.path.isfile(game):
            return
        copy_linked_libraries(root, game)
        os.mkdir(os.path.join(root, "empty"))

        def shut_in_root():
            os.chroot(root)
            os.chdir("/empty")

        check_pages_instructions(report, ["/" + GAME], "from an empty directory in the scratch "
                                 "root", preexec_fn=shut_in_root)


def main():
    parser = argparse.ArgumentParser(description="Checks the RPM of the game.")
    parser.add_argument("package")
    package = parser.parse_args().package

    report = Report(f"{package}:")
    check_tags(report, package, project_version())
    check_contents(report, package)
    check_unpacked(report, package)
    check_rpmlint(report, package)
    installed = os.geteuid() == 0
    if installed:
        check_installed_in_scratch_root(report, package)
    report.finish("tags, files and rpmlint clean" + (
        "; installed into a scratch root and played there" if installed else
        "; not installed into a scratch root here (that needs root, for chroot)"))


if __name__ == "__main__":
    main()
