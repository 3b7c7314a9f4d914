#!/usr/bin/env python3
"""Checks the RPM that `tools/package.sh rpm` builds, and the SRPM and debuginfo RPM beside it.

With rpm: its tags (version, a summary and a description that fit the terminal, the packager, a
changelog entry for the version, no relocation, since the game finds its instructions through the
prefix it was built for, the SRPM it names, which must lie beside it) and the requirements that
rpmbuild read from the binary; its files, with their modes, which must be exactly the game in
/usr/bin with its build ID's link, its instructions in /usr/share/voidfarer, its compressed manual
page, LICENSE in /usr/share/licenses/voidfarer and NEWS, the desktop entry, metainfo and icons
(release_check.check_software_centre), the game stripped, its symbols in the
debuginfo RPM under its build ID. rpmlint, set up as Fedora sets it up (packaging/rpmlint.toml),
must report no error on any of the three. The SRPM's spec, the source archive's, has the project's
version and debian/changelog's entries, sets no compiler's or linker's flag of its own, and
keeps no macro unexpanded when rpmspec expands it with Fedora's macros for Debian's rpm
(packaging/fedora.macros). As root, the package is also
installed into a scratch root with `rpm -i --root`, together with the libraries the game links,
and the game is run there, shut in that root with chroot, from an empty directory: it must page
the instructions that the package installed. Nothing outside the scratch root is touched.

Usage: check_rpm.py PACKAGE.rpm
"""
import argparse
import os
import re
import shutil
import subprocess
import tempfile

from release_check import (SOURCE, Report, build_id, build_id_path, check_compressed,
                           check_file_list, check_names_instructions, check_pages_instructions,
                           check_same_instructions, check_software_centre, check_stripped,
                           check_spec_release, check_symbols_beside, project_version, run,
                           software_centre_files, spec_sections, unpack)

GAME = "usr/bin/voidfarer"
INSTALLED_INSTRUCTIONS = "usr/share/voidfarer/voidfarer.doc"
MANUAL_PAGE = "usr/share/man/man6/voidfarer.6.gz"
FILES = {
    GAME: "-rwxr-xr-x",
    INSTALLED_INSTRUCTIONS: "-rw-r--r--",
    MANUAL_PAGE: "-rw-r--r--",
    "usr/share/licenses/voidfarer/LICENSE": "-rw-r--r--",
    "usr/share/doc/voidfarer/NEWS": "-rw-r--r--",
    **{path: "-rw-r--r--" for path in software_centre_files()},
}
# Every folder above these belongs to the system's own packages.
FOLDERS = ["usr/share/doc/voidfarer", "usr/share/licenses/voidfarer", "usr/share/voidfarer",
           "usr/lib/.build-id"]
# Read by rpmbuild from the binary; a hand-written list would name packages, not libraries.
LIBRARIES = ["libc.so.6()(64bit)", "libstdc++.so.6()(64bit)"]
DESCRIPTION_WIDTH = 80
RPMLINT_CONFIGURATION = os.path.join(SOURCE, "packaging", "rpmlint.toml")
# Fedora's macros for Debian's rpm, which tools/package.sh loads.
MACROS = os.path.join(SOURCE, "packaging", "fedora.macros")
# What an expanded spec keeps of its own words: its sections and the marks of its files.
SPEC_WORDS = {"package", "description", "prep", "build", "install", "check", "files", "changelog",
              "license", "doc", "dir"}
# A flag set by the spec itself, which would replace or lower one of the distribution's.
OWN_FLAG = re.compile(r"CMAKE_\w*(FLAGS|LINKER)\w*\b|_FORTIFY_SOURCE|-Wl,|-specs=|"
                      r"\s-O[0-3gs]?\b|\s-f[a-z]")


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
    source = query(package, "%{SOURCERPM}")
    if source != f"voidfarer-{version}-1.src.rpm":
        report.fail(f"the package names the SRPM {source!r}, not voidfarer-{version}-1.src.rpm")
    elif not os.path.isfile(os.path.join(os.path.dirname(package), source)):
        report.fail(f"the SRPM it names, {source}, is not beside the package")
    requires = run(["rpm", "-qp", "--requires", package]).stdout.split("\n")
    for library in LIBRARIES:
        if library not in requires:
            report.fail(f"the requirements {requires} do not name {library}")


def check_contents(report, package, identity):
    """The files, and the link from the game's build ID to the game, as Fedora's packages have."""
    listed = {}
    form = "[%{FILEMODES:perms} %{FILEUSERNAME}/%{FILEGROUPNAME} %{FILENAMES} %{FILELINKTOS}\n]"
    link = "usr/lib/" + build_id_path(identity)
    for line in query(package, form).splitlines():
        mode, owner, path, *target = line.split()
        listed[path.removeprefix("/")] = (mode, owner)
        if path == "/" + link and target != ["../../../../" + GAME]:
            report.fail(f"/{link} links to {target}, not the game")
    check_file_list(report, listed, {**FILES, link: "lrwxrwxrwx"},
                    FOLDERS + [os.path.dirname(link)])


def check_debuginfo(report, package, identity):
    return check_symbols_beside(report, package, "voidfarer-", "voidfarer-debuginfo-",
                                lambda path: run(["rpm", "-qpl", path]).stdout.split("\n"),
                                identity)


def check_unpacked(report, tree):
    check_same_instructions(report, os.path.join(tree, INSTALLED_INSTRUCTIONS))
    check_compressed(report, os.path.join(tree, MANUAL_PAGE))
    check_names_instructions(report, os.path.join(tree, MANUAL_PAGE),
                             "/" + INSTALLED_INSTRUCTIONS)
    check_stripped(report, os.path.join(tree, GAME))
    check_software_centre(report, tree, "/" + GAME)
    with open(os.path.join(SOURCE, "LICENSE"), "rb") as ours, \
            open(os.path.join(tree, "usr/share/licenses/voidfarer/LICENSE"), "rb") as packed:
        if packed.read() != ours.read():
            report.fail("the packaged LICENSE is not the source tree's")


def check_spec(report, srpm):
    """The SRPM's spec, as the source archive holds it: filled in from debian/changelog, written
    with Fedora's macros, all of which Fedora's macros for Debian's rpm expand, and with no
    compiler's or linker's flag of its own."""
    with tempfile.TemporaryDirectory() as unpacked:
        unpack(srpm, unpacked)
        path = os.path.join(unpacked, "voidfarer.spec")
        if not os.path.isfile(path):
            report.fail(f"{srpm} holds no voidfarer.spec")
            return
        with open(path, encoding="utf-8") as written:
            spec = written.read()
        expanded = run(["rpmspec", "-P", "--load", MACROS, path]).stdout
    check_spec_release(report, spec, "the SRPM's spec")
    for line in spec.split("\n"):
        if not line.startswith("#") and OWN_FLAG.search(line):
            report.fail(f"the spec sets a flag of its own: {line.strip()!r}")
    unexpanded = [line.strip() for line in expanded.split("\n") if not line.startswith("#")
                  and set(re.findall(r"%\{?\??(\w+)", line)) - SPEC_WORDS]
    if unexpanded:
        report.fail(f"its expanded spec keeps macros unexpanded: {unexpanded}")
    if not any(re.match(r"\s*\S*/ctest ", line)
               for line in spec_sections(expanded).get("check", [])):
        report.fail("its %check runs no ctest")


def check_rpmlint(report, packages):
    result = subprocess.run(["rpmlint", "-c", RPMLINT_CONFIGURATION, *packages],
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
    version = project_version()
    check_tags(report, package, version)
    with tempfile.TemporaryDirectory() as tree:
        unpack(package, tree)
        identity = build_id(os.path.join(tree, GAME))
        check_unpacked(report, tree)
    check_contents(report, package, identity)
    debuginfo = check_debuginfo(report, package, identity)
    source = os.path.join(os.path.dirname(package), f"voidfarer-{version}-1.src.rpm")
    if os.path.isfile(source):
        check_spec(report, source)
    check_rpmlint(report, [path for path in [source, package, debuginfo]
                           if path and os.path.isfile(path)])
    installed = os.geteuid() == 0
    if installed:
        check_installed_in_scratch_root(report, package)
    report.finish("tags, files, debuginfo, and rpmlint clean on the SRPM and both RPMs" + (
        "; installed into a scratch root and played there" if installed else
        "; not installed into a scratch root here (that needs root, for chroot)"))


if __name__ == "__main__":
    main()
