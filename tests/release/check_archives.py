#!/usr/bin/env python3
"""Checks the release's archives, each against what was built and tested before it was packed.

  check_archives.py windows ZIP EXE   the Windows zip: one folder holding exactly the tested
      executable (a 64-bit Windows console program with its icon, version and manifest, read
      with objdump), the instructions, a README with CR LF line ends that names the version,
      the terminal the game needs and how each shell starts it, and LICENSE, in CR LF
  check_archives.py web TAR SITE      the web site: one folder holding exactly the tested site
      and LICENSE
  check_archives.py linux TAR GAME REFERENCE   the Linux archive: one folder holding exactly the
      tested game GAME, stripped (the same build ID), its instructions, manual page, README and
      LICENSE; the game hardened, as its ELF headers and GAME's own functions read; the
      game, unpacked and started from another folder, pages the instructions beside it; as root,
      unpacked in a Debian bullseye root made by mmdebstrap (build/bullseye-root, kept for the
      next time), the game, started there from another folder, pages the instructions beside it,
      and shows what REFERENCE, a Linux game under a clock frozen at the same second, shows
  check_archives.py source TAR        the source: one folder holding exactly the files of the
      commit and the RPM's spec, voidfarer.spec, whose version and change log are the project's
      and debian/changelog's; from it, without a repository, the quick tests pass and
      the game built plays the first patrol of the README
How each is packed, in order and at the source date, check_packed.py checks.
"""
import argparse
import os
import re
import shutil
import subprocess
import tarfile
import tempfile
import time
import zipfile

from release_check import (INSTRUCTIONS, SOURCE, Report, build_id, check_pages_instructions,
                           check_spec_release, check_stripped, play, project_version, run,
                           scripted_games)

README_WIDTH = 80
TERMINAL = "80 by 24"


def check_entries(report, archive, listed, expected):
    if sorted(listed) != sorted(expected):
        missing, extra = sorted(set(expected) - set(listed)), sorted(set(listed) - set(expected))
        report.fail(f"{archive} lacks {missing} and holds besides {extra}")


def check_readme(report, name, readme):
    """Filled in, within the terminal's width, its title underlined to its own width."""
    lines = readme.split("\n")
    if "@" in readme or any(len(line) > README_WIDTH for line in lines):
        report.fail(f"{name} keeps a placeholder or a line wider than {README_WIDTH}")
    if len(lines) < 2 or lines[1] != "=" * len(lines[0]):
        report.fail(f"{name}'s title {lines[0]!r} is not underlined by as many '='")


def check_windows_text(report, name, text):
    """Text for Windows: every line ends in CR LF."""
    lines = text.split(b"\r\n")
    if lines[-1] or any(b"\r" in line or b"\n" in line for line in lines):
        report.fail(f"{name} has a line end other than CR LF, or none at its end")
    return text.replace(b"\r\n", b"\n").decode("ascii", errors="replace")


def check_windows(report, archive, executable, version):
    folder = f"voidfarer-{version}-windows-x86_64/"
    names = ["voidfarer.exe", "voidfarer.doc", "README.txt", "LICENSE.txt"]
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
    for needed in [f"Voidfarer {version}", TERMINAL, ".\\voidfarer.exe", "PowerShell",
                   "Command Prompt", "plain text", "Notepad", "LICENSE.txt"]:
        if needed not in readme:
            report.fail(f"README.txt never says {needed!r}")
    check_readme(report, "README.txt", readme)
    licence = check_windows_text(report, "LICENSE.txt", read.get("LICENSE.txt", b""))
    with open(os.path.join(SOURCE, "LICENSE"), encoding="utf-8") as ours:
        if licence != ours.read():
            report.fail("LICENSE.txt is not the LICENSE of the source tree")
    check_windows_resources(report, executable, version)


# The resource types a program's icon, version and manifest are kept under.
RESOURCE_TYPES = {3: "icon", 14: "icon group", 16: "version", 24: "manifest"}


def check_windows_resources(report, executable, version):
    """The executable's resources, as objdump reads them: its icon, its version and description,
    and a manifest declaring UTF-8 as the code page, long paths and the supported Windows."""
    objdump = shutil.which("x86_64-w64-mingw32-objdump") or "objdump"
    directory = run([objdump, "-p", executable]).stdout
    # The types are the entries of the resource directory's first level.
    types = {int(number, 16) for number in
             re.findall(r"^\d+ {3}Entry: ID: 0x([0-9a-f]+),", directory, re.M)}
    for number, name in RESOURCE_TYPES.items():
        if number not in types:
            report.fail(f"{executable} has no {name} resource (resource types {sorted(types)})")
    dump = run([objdump, "-s", "-j", ".rsrc", executable]).stdout
    data = bytes.fromhex("".join("".join(line.split()[1:5]) for line in dump.splitlines()
                                 if re.match(r" [0-9a-f]+ ", line)))
    for key, value in [("ProductName", "Voidfarer"), ("FileVersion", version),
                       ("ProductVersion", version), ("OriginalFilename", "voidfarer.exe"),
                       ("FileDescription",
                        "Voidfarer, a turn-based space strategy game for the text console")]:
        if not re.search(re.escape(key.encode("utf-16-le")) + b"(\0\0)+"
                         + re.escape(value.encode("utf-16-le")), data):
            report.fail(f"the version resource gives no {key} of {value!r}")
    for needed in [b"<activeCodePage", b">UTF-8</activeCodePage>", b">true</longPathAware>",
                   b"<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"]:
        if needed not in data:
            report.fail(f"the manifest does not hold {needed.decode()}")


def check_web(report, archive, site, version):
    folder = f"voidfarer-{version}-web/"
    built = {folder + "LICENSE": os.path.join(SOURCE, "LICENSE")}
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
                          [folder + path for path in {*committed, "voidfarer.spec"}])
        run(["tar", "-xzf", archive, "-C", work])
        tree = os.path.join(work, folder)
        spec = os.path.join(tree, "voidfarer.spec")
        if os.path.isfile(spec):
            with open(spec, encoding="utf-8") as written:
                check_spec_release(report, written.read(), "the archive's voidfarer.spec")
        # The README's commands, in a tree with no repository above it.
        quick = subprocess.run(["bash", "tools/test.sh", "--quick"], cwd=tree,
                               capture_output=True, text=True,
                               env={**os.environ, "GIT_CEILING_DIRECTORIES": work})
        if quick.returncode != 0:
            report.fail(f"the quick tests fail in the unpacked source:\n"
                        f"{(quick.stdout + quick.stderr)[-3000:]}")
            return
        script = scripted_games("release_first_patrol")["release_first_patrol"]
        try:
            failures = play.check(script, play.run(os.path.join(tree, "build", "release",
                                                                "voidfarer"), script))
        except subprocess.TimeoutExpired:
            failures = ["the game did not end in time"]
        for failure in failures:
            report.fail(f"the game built from {archive}, in the first patrol: {failure}")


def check_linux(report, archive, game, reference, version):
    folder = f"voidfarer-{version}-linux-x86_64/"
    names = ["voidfarer", "voidfarer.doc", "voidfarer.6", "README", "LICENSE"]
    with tarfile.open(archive) as packed:
        members = {member.name: member for member in packed.getmembers() if member.isfile()}
        check_entries(report, archive, members, [folder + name for name in names])
        read = {name: packed.extractfile(members[folder + name]).read() for name in names
                if folder + name in members}
        if folder + "voidfarer" in members and members[folder + "voidfarer"].mode != 0o755:
            report.fail("the archive's game is not a program of mode 755")
    for name, source in [("voidfarer.doc", INSTRUCTIONS),
                         ("LICENSE", os.path.join(SOURCE, "LICENSE"))]:
        with open(source, "rb") as ours:
            if read.get(name) != ours.read():
                report.fail(f"the archive's {name} differs from the source tree's")
    with tempfile.NamedTemporaryFile() as shipped:
        shipped.write(read.get("voidfarer", b""))
        shipped.flush()
        check_stripped(report, shipped.name)
        if build_id(shipped.name) != build_id(game):
            report.fail(f"the archive's game is not the tested {game}, stripped")
        hardening = check_hardened(report, shipped.name, game)
    readme = read.get("README", b"").decode("ascii", errors="replace")
    for needed in [f"Voidfarer {version}", TERMINAL, "./voidfarer", "LICENSE", "/proc"]:
        if needed not in readme:
            report.fail(f"README never says {needed!r}")
    check_readme(report, "README", readme)
    if folder in read.get("voidfarer.6", b"").decode("ascii", errors="replace"):
        report.fail(f"the manual page names the instructions by the relative path {folder}")
    # Here too, wherever it is unpacked and from whatever folder it is started.
    with tempfile.TemporaryDirectory() as unpacked, tempfile.TemporaryDirectory() as elsewhere:
        run(["tar", "-xzf", archive, "-C", unpacked])
        check_pages_instructions(report, [os.path.join(unpacked, folder, "voidfarer")],
                                 "unpacked here, from another folder", cwd=elsewhere)
    if os.geteuid() == 0:
        check_in_old_distribution(report, archive, folder, reference)
    return hardening


# The folders of the game's own sources; their classes name the game's functions in its symbols.
GAME_FOLDERS = ["game", "galaxy", "ship", "navigation", "sensors", "weapons", "io"]


def own_functions(game):
    """The instructions of each of the game's own functions, read from its unstripped build: main,
    playGame and the members of the classes its headers are named after. The C library linked
    in brings its own stack checks, so only these tell how the game itself was compiled."""
    classes = {"main", "playGame"} | {
        os.path.splitext(name)[0] for folder in GAME_FOLDERS
        for name in os.listdir(os.path.join(SOURCE, folder)) if name.endswith(".h")}
    functions, body = {}, None
    for line in run(["objdump", "-d", "--no-show-raw-insn", "-C", game]).stdout.splitlines():
        heading = re.match(r"[0-9a-f]+ <(.*)>:$", line)
        if heading:
            name = heading.group(1)
            owner = re.match(r"\w+", name)
            body = functions.setdefault(name, []) if owner and owner.group() in classes else None
        elif body is not None and "\t" in line:
            body.append(line.split("\t", 1)[1].strip())
    return functions


def check_hardened(report, shipped, game):
    """The shipped game is a static PIE with immediate binding and RELRO, as readelf reads its
    headers; the unstripped build's own functions carry the stack protector (calls of
    __stack_chk_fail) and control-flow protection (endbr64 at main's entry, and the IBT and
    SHSTK properties, which the linker keeps only when every object linked has them). Returns
    what was found, for the report."""
    header = run(["readelf", "-hW", shipped]).stdout
    if not re.search(r"^\s*Type:\s+DYN\b", header, re.M):
        report.fail("the archive's game is not position-independent (its type is not DYN)")
    dynamic = run(["readelf", "-dW", shipped]).stdout
    flags = re.search(r"\(FLAGS_1\)\s+Flags:(.*)", dynamic)
    if not flags or not {"NOW", "PIE"} <= set(flags.group(1).split()):
        report.fail("the archive's game has no FLAGS_1 of NOW and PIE: "
                    + (flags.group(1).strip() if flags else "no FLAGS_1 at all"))
    if "(NEEDED)" in dynamic:
        report.fail("the archive's game needs shared libraries")
    segments = run(["readelf", "-lW", shipped]).stdout
    if "GNU_RELRO" not in segments:
        report.fail("the archive's game has no GNU_RELRO segment")
    if "INTERP" in segments:
        report.fail("the archive's game asks for a dynamic loader: it is not linked statically")
    functions = own_functions(game)
    protected = [name for name, body in functions.items()
                 if any(re.search(r"call.*<__stack_chk_fail", step) for step in body)]
    if not protected:
        report.fail(f"none of the {len(functions)} functions of the game in {game} checks its "
                    "stack: it was compiled without the stack protector")
    if not functions.get("main", [""])[0].startswith("endbr64"):
        report.fail(f"main in {game} does not begin with endbr64: it was compiled without "
                    "control-flow protection")
    properties = re.search(r"x86 feature: (.*)", run(["readelf", "-nW", shipped]).stdout)
    marked = properties and {"IBT", "SHSTK"} <= set(properties.group(1).replace(",", " ").split())
    return (f"a static PIE, NOW, RELRO; {len(protected)} of its {len(functions)} own functions "
            "check their stack; endbr64 at main; "
            + ("marked IBT and SHSTK" if marked else
               "not marked IBT and SHSTK, as the C library linked in is not"))


OLD_DISTRIBUTION = "bullseye"
OLD_ROOT = os.path.join(SOURCE, "build", f"{OLD_DISTRIBUTION}-root")


def check_in_old_distribution(report, archive, folder, reference):
    """In a root of the oldest Debian the game is for, /proc mounted, the unpacked game pages its
    instructions from another folder and shows what the reference game shows."""
    if not os.path.isfile(os.path.join(OLD_ROOT, "etc", "debian_version")):
        shutil.rmtree(OLD_ROOT, ignore_errors=True)
        run(["mmdebstrap", "--variant=minbase", "--quiet", OLD_DISTRIBUTION, OLD_ROOT,
             "http://deb.debian.org/debian"])
    games = os.path.join(OLD_ROOT, "opt")
    shutil.rmtree(os.path.join(games, folder), ignore_errors=True)
    run(["tar", "-xzf", archive, "-C", games])
    proc = os.path.join(OLD_ROOT, "proc")
    run(["mount", "-t", "proc", "proc", proc])
    try:
        def shut_in_root():
            os.chroot(OLD_ROOT)
            os.chdir("/tmp")

        game = f"/opt/{folder}voidfarer"
        check_pages_instructions(report, [game], f"in {OLD_DISTRIBUTION} from another folder",
                                 preexec_fn=shut_in_root)
        check_same_second(report, ["chroot", OLD_ROOT, game], reference)
    finally:
        run(["umount", proc])
        shutil.rmtree(os.path.join(games, folder), ignore_errors=True)


# A game that fits any galaxy: every report, a move, and resignation.
ANY_GALAXY = b"n\n\nsrs\nlrs\ncom 0\ncom 1\ncom 2\ndam\nnav 1 0.125\nxxx\n\n"


def check_same_second(report, command, reference):
    """A game linked statically cannot be given a frozen clock, so it plays the clock's galaxy,
    and the reference plays under a clock frozen at the second the game started in."""
    for _attempt in range(5):
        before = int(time.time())
        shown = subprocess.run(command, input=ANY_GALAXY, capture_output=True,
                               timeout=play.TIME_LIMIT_SECONDS)
        if int(time.time()) != before:
            continue
        clock = play.clock_date(before)
        expected = play.run(reference, {**scripted_games("release_first_patrol")[
            "release_first_patrol"], "clock": clock, "input": ANY_GALAXY})
        if (shown.returncode, shown.stdout) != (expected.returncode, expected.stdout):
            report.fail(f"the game in {OLD_DISTRIBUTION} shows other bytes or ends otherwise "
                        f"than {reference} at {clock}")
        return
    report.fail("the game never played within one second of the clock")


def main():
    parser = argparse.ArgumentParser(description="Checks the release's archives.")
    kinds = parser.add_subparsers(dest="kind", required=True)
    windows = kinds.add_parser("windows", help="the Windows zip")
    windows.add_argument("archive")
    windows.add_argument("executable", help="the tested voidfarer.exe")
    web = kinds.add_parser("web", help="the web site's archive")
    web.add_argument("archive")
    web.add_argument("site", help="the tested site's folder")
    linux = kinds.add_parser("linux", help="the Linux archive")
    linux.add_argument("archive")
    linux.add_argument("game", help="the tested game, linked statically, before it was stripped")
    linux.add_argument("reference", help="a Linux game that can be run under faketime")
    source = kinds.add_parser("source", help="the source archive")
    source.add_argument("archive")
    options = parser.parse_args()

    version = project_version()
    report = Report(f"{options.archive}:")
    hardening = ""
    if options.kind == "windows":
        check_windows(report, options.archive, options.executable, version)
    elif options.kind == "web":
        check_web(report, options.archive, options.site, version)
    elif options.kind == "linux":
        hardening = check_linux(report, options.archive, options.game, options.reference,
                                version)
    else:
        check_source(report, options.archive, version)
    report.finish({"windows": "the tested game, its instructions and texts for Windows",
                   "web": "the tested site and LICENSE, ready for any static host",
                   "linux": f"the tested game, linked statically, and its files; {hardening}"
                            + (f"; played in {OLD_DISTRIBUTION}" if os.geteuid() == 0 else
                               f"; not played in {OLD_DISTRIBUTION} (that needs root)"),
                   "source": "the commit's files and the spec, filled in from "
                             "debian/changelog, whose quick tests pass without a repository "
                             "and whose game plays the first patrol"}[options.kind])


if __name__ == "__main__":
    main()
