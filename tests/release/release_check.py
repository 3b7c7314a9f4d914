"""What the release checks share: the game's pager and commands as a player meets them, the
scripted games, the tools every check runs, and the report that gathers a check's failures."""
import argparse
import datetime
import email.utils
import glob
import gzip
import os
import re
import struct
import subprocess
import sys
import tempfile

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))
import play  # noqa: E402  (the one reader of the scripted games)

GAME_TIME_LIMIT_SECONDS = 30
PROMPT = "Do you need instructions (y/n): "
PAUSE = "====Press [Enter] to continue ===="
# The pager shows this many lines of the instructions, then pauses.
PAGE_LINES = 22
COMMANDS = ["NAV", "SRS", "LRS", "PHA", "TOR", "SHE", "DAM", "COM", "XXX"]
INSTRUCTIONS = os.path.join(SOURCE, "voidfarer.doc")


def scripted_games(pattern):
    """The games of the scripts tests/e2e/PATTERN.play by name, as their own player reads them."""
    paths = sorted(glob.glob(os.path.join(SOURCE, "tests", "e2e", pattern + ".play")))
    return {name: script for path in paths for name, script in play.games(path)}


class Report:
    """The failures one check finds, printed together when it finishes."""

    def __init__(self, subject):
        self.subject = subject
        self.failures = []

    def fail(self, message):
        self.failures.append(message)

    def finish(self, passed):
        """Prints every failure and exits with status 1, or prints what passed."""
        if self.failures:
            print(f"{self.subject} FAILED")
            for failure in self.failures:
                print("  " + failure)
            sys.exit(1)
        print(f"{self.subject} passed: {passed}")


def run(command, **options):
    """Runs a tool that must succeed; its failure ends the check with everything it said."""
    result = subprocess.run(command, capture_output=True, **{"text": True, **options})
    if result.returncode != 0:
        said = result.stdout + result.stderr
        sys.exit(f"{' '.join(command)} failed with status {result.returncode}:\n"
                 f"{said.decode('latin-1') if isinstance(said, bytes) else said}")
    return result


def first_difference(expected, shown):
    """Where a game's output first parts from the output it must show."""
    expected_lines, shown_lines = expected.split(b"\n"), shown.split(b"\n")
    for number, (wanted, seen) in enumerate(zip(expected_lines, shown_lines), 1):
        if wanted != seen:
            return f"line {number} reads {seen!r}, where it must read {wanted!r}"
    return (f"it shows {len(shown_lines)} lines, where it must show {len(expected_lines)}; the "
            f"first {min(len(shown_lines), len(expected_lines))} agree")


def project_version():
    """The version every artifact carries, from the one place that gives it: CMake's project."""
    with open(os.path.join(SOURCE, "CMakeLists.txt"), encoding="utf-8") as lists:
        return re.search(r"^project\(\w+ VERSION ([\d.]+)", lists.read(), re.M).group(1)


def unpack(package, tree):
    """Unpacks the files of a Debian package or an RPM into tree, as they would be installed."""
    if package.endswith(".deb"):
        run(["dpkg-deb", "--extract", package, tree])
    else:
        archive = run(["rpm2cpio", package], text=False).stdout
        run(["cpio", "-idm", "--quiet"], input=archive, cwd=tree, text=False)


def check_file_list(report, listed, files, folders):
    """A package holds exactly these files and folders, each of root's with its mode.

    listed maps each path the package holds to its mode and owner ("-rw-r--r--", "root/root"),
    files each file to its mode; every folder is drwxr-xr-x."""
    expected = {**{folder: "drwxr-xr-x" for folder in folders}, **files}
    if sorted(listed) != sorted(expected):
        report.fail(f"the package holds {sorted(listed)}, not {sorted(expected)}")
    for path, (mode, owner) in sorted(listed.items()):
        if path in expected and (mode, owner) != (expected[path], "root/root"):
            report.fail(f"{path} is {mode} {owner}, not {expected[path]} root/root")


def check_compressed(report, path):
    """Compressed by gzip -9n, as both package systems ask: at the highest level, with no time."""
    with open(path, "rb") as compressed:
        header = compressed.read(10)
    # Bytes 4 to 7 hold the time stamp, byte 8 the level: 2 is the highest.
    if header[:2] != b"\x1f\x8b" or header[4:8] != b"\0\0\0\0" or header[8] != 2:
        report.fail(f"{path} is not compressed by gzip -9n (at the highest level, without a time)")


def check_names_instructions(report, manual_page, instructions):
    """The compressed manual page names where the package installs the instructions."""
    with gzip.open(manual_page, "rt") as page:
        manual = page.read()
    if instructions not in manual or "@" in manual:
        report.fail(f"the packaged manual page does not name the installed instructions "
                    f"{instructions}")


def check_same_instructions(report, installed):
    with open(INSTRUCTIONS, "rb") as ours, open(installed, "rb") as packed:
        if packed.read() != ours.read():
            report.fail(f"{installed} differs from the voidfarer.doc of the source tree")


def check_stripped(report, executable):
    described = run(["file", "-b", executable]).stdout.strip()
    if "ELF" not in described or ", stripped" not in described:
        report.fail(f"{executable} is not a stripped executable: {described}")


def appstream_id():
    """The game's id in software centres, which names its desktop entry, metainfo and icon."""
    with open(os.path.join(SOURCE, "packaging", "appstream-id"), encoding="ascii") as named:
        return named.readline().strip()


ICON_SIZES = [16, 32, 48, 64, 128, 256]


def software_centre_files():
    """The paths, below the root, of what software centres read, as both packages install it."""
    identity = appstream_id()
    return [f"usr/share/applications/{identity}.desktop",
            f"usr/share/metainfo/{identity}.metainfo.xml",
            f"usr/share/icons/hicolor/scalable/apps/{identity}.svg"] + [
        f"usr/share/icons/hicolor/{size}x{size}/apps/{identity}.png" for size in ICON_SIZES]


def debian_changelog():
    """The entries of debian/changelog, latest first: each one's upstream version (Debian's
    revision left out), signer, date and changes, as one line of words."""
    with open(os.path.join(SOURCE, "debian", "changelog"), encoding="utf-8") as log:
        text = log.read()
    entries = []
    for match in re.finditer(r"^\S+ \(([^)]+)\).*\n((?:(?! -- ).*\n)*) -- (.+?)  (.+)$", text,
                             re.M):
        version, changes, signer, signed = match.groups()
        changes = [re.sub(r"^  \* ", "", line) for line in changes.split("\n")]
        entries.append({"version": re.sub(r"-[^-]*$", "", version), "signer": signer,
                        "date": email.utils.parsedate_to_datetime(signed).date(),
                        "changes": " ".join(" ".join(changes).split())})
    return entries


def debian_version():
    """The version of debian/changelog's latest entry, Debian's revision and all."""
    with open(os.path.join(SOURCE, "debian", "changelog"), encoding="utf-8") as log:
        return re.match(r"\S+ \(([^)]+)\)", log.readline()).group(1)


def debian_release():
    """The upstream version and the date, as YYYY-MM-DD, of debian/changelog's latest entry."""
    latest = debian_changelog()[0]
    return latest["version"], latest["date"].isoformat()


def spec_sections(spec):
    """The spec's preamble, under "", and each of its sections by name, as lists of lines."""
    sections, name = {"": []}, ""
    for line in spec.split("\n"):
        heading = re.match(r"%(prep|build|install|check|files|changelog|description|package)\b",
                           line)
        if heading:
            name = heading.group(1)
            sections.setdefault(name, [])
        else:
            sections[name].append(line)
    return sections


def debian_description():
    """debian/control's description of the package: its summary, and its text as paragraphs."""
    with open(os.path.join(SOURCE, "debian", "control"), encoding="utf-8") as control:
        found = re.search(r"^Description: (.+)\n((?: .*\n?)*)", control.read(), re.M)
    lines = ["" if line == " ." else line[1:] for line in found.group(2).rstrip("\n").split("\n")]
    return found.group(1), " ".join(lines).split()


def check_spec_release(report, spec, name):
    """The spec's version is the project's, its summary and description are debian/control's,
    and its change log, entry by entry, is debian/changelog's: the date, the signer, the version
    with the RPM's release 1, the changes."""
    sections = spec_sections(spec)
    summary = re.search(r"^Summary:\s*(.+)$", "\n".join(sections[""]), re.M)
    debian_summary, debian_text = debian_description()
    if not summary or summary.group(1).lower() != debian_summary.lower():
        report.fail(f"{name}'s summary {summary and summary.group(1)!r} is not debian/control's "
                    f"{debian_summary!r}")
    if " ".join(sections.get("description", [])).split() != debian_text:
        report.fail(f"{name}'s description is not debian/control's")
    version = re.search(r"^Version:\s*(\S+)$", "\n".join(sections[""]), re.M)
    if not version or version.group(1) != project_version():
        report.fail(f"{name} gives the version {version and version.group(1)!r}, not the "
                    f"project's {project_version()}")
    logged = []
    for line in sections.get("changelog", []):
        heading = re.match(r"\* (\w{3} \w{3} +\d+ \d{4}) (.+) - (\S+)-1$", line)
        if heading:
            logged.append({"version": heading.group(3), "signer": heading.group(2),
                           "date": datetime.datetime.strptime(heading.group(1),
                                                              "%a %b %d %Y").date(),
                           "changes": ""})
        elif logged and line.strip():
            logged[-1]["changes"] = " ".join([*logged[-1]["changes"].split(),
                                              *re.sub(r"^- ", "", line).split()])
    if logged != debian_changelog():
        report.fail(f"{name}'s change log is not debian/changelog's: it reads {logged}, where "
                    f"debian/changelog reads {debian_changelog()}")


def check_software_centre(report, tree, game):
    """The desktop entry opens the installed game in a terminal, in the game categories; the
    metainfo is a console application that provides the binary, with debian/changelog's
    release; the icons are the page's, at their folders' sizes; desktop-file-validate and
    appstreamcli find nothing to say."""
    desktop, metainfo, svg, *pngs = [os.path.join(tree, path)
                                     for path in software_centre_files()]
    if not all(os.path.isfile(path) for path in [desktop, metainfo, svg, *pngs]):
        return
    for command in [["desktop-file-validate", desktop],
                    ["appstreamcli", "validate", "--no-net", "--pedantic", metainfo]]:
        result = subprocess.run(command, capture_output=True, text=True)
        said = [line for line in (result.stdout + result.stderr).splitlines()
                if re.match(r"\s*[EWIP]: |.*(error|warning|hint)", line)]
        if result.returncode != 0 or said:
            report.fail(f"{command[0]} reports on {os.path.basename(command[-1])}:\n    "
                        + "\n    ".join(said or [result.stdout + result.stderr]))
    with open(desktop, encoding="utf-8") as entry:
        fields = dict(line.split("=", 1) for line in entry.read().splitlines() if "=" in line)
    wanted = {"Type": "Application", "Exec": game, "Icon": appstream_id(), "Terminal": "true",
              "Categories": "Game;StrategyGame;"}
    for key, value in wanted.items():
        if fields.get(key) != value:
            report.fail(f"the desktop entry's {key} is {fields.get(key)!r}, not {value!r}")
    with open(metainfo, encoding="utf-8") as info:
        data = info.read()
    version, date = debian_release()
    for needed in ['<component type="console-application">', f"<id>{appstream_id()}</id>",
                   "<binary>voidfarer</binary>", f'<release version="{version}" date="{date}"/>']:
        if needed not in data:
            report.fail(f"the metainfo does not hold {needed}")
    with open(svg, "rb") as installed, open(os.path.join(SOURCE, "web", "icon.svg"), "rb") as ours:
        if installed.read() != ours.read():
            report.fail("the scalable icon is not web/icon.svg")
    for size, png in zip(ICON_SIZES, pngs):
        with open(png, "rb") as icon:
            header = icon.read(24)
        if header[:8] != b"\x89PNG\r\n\x1a\n" or header[16:24] != struct.pack(">II", size, size):
            report.fail(f"{png} is not a PNG of {size} by {size}")


def build_id(executable):
    """The build ID that the linker wrote into an ELF executable, in hexadecimal."""
    notes = run(["readelf", "--notes", executable]).stdout
    return re.search(r"Build ID: ([0-9a-f]+)", notes).group(1)


def build_id_path(identity):
    """Where a package's .build-id folder keeps what belongs to the build ID identity."""
    return f".build-id/{identity[:2]}/{identity[2:]}"


def check_symbols_beside(report, package, name, symbols_name, listing, identity):
    """The debug package beside a package, its file name with symbols_name for name, holds the
    game's symbols under the game's build ID; returns its path, or None where there is none.
    listing(path) gives the paths a package holds, each from the root."""
    folder, file_name = os.path.split(package)
    symbols = os.path.join(folder, file_name.replace(name, symbols_name, 1))
    if not os.path.isfile(symbols):
        report.fail(f"there is no {os.path.basename(symbols)} beside the package")
        return None
    debug_file = f"/usr/lib/debug/{build_id_path(identity)}.debug"
    if debug_file not in listing(symbols):
        report.fail(f"{symbols} does not hold the game's symbols, {debug_file}")
    return symbols


def check_pages_instructions(report, command, where, cwd=None, preexec_fn=None):
    """The game, answered "y" and Enter at every pause, shows the whole instructions file."""
    with open(INSTRUCTIONS, encoding="ascii") as doc:
        instructions = doc.read().split("\n")[:-1]
    answers = b"y\n" + b"\n" * (len(instructions) // PAGE_LINES + 2)
    try:
        result = subprocess.run(command, input=answers, cwd=cwd, preexec_fn=preexec_fn,
                                capture_output=True, timeout=GAME_TIME_LIMIT_SECONDS)
    except subprocess.TimeoutExpired:
        report.fail(f"the game, run {where}, did not end within {GAME_TIME_LIMIT_SECONDS} s")
        return
    if result.returncode != 0:
        report.fail(f"the game, run {where}, ended with status {result.returncode}")
    # Each pause stands below an empty line of the pager's own.
    shown = result.stdout.decode("latin-1").replace(f"\n\n{PAUSE}\n", "\n").split("\n")
    start = next((i for i, line in enumerate(shown) if line.startswith(PROMPT)), None)
    if start is None:
        report.fail(f"the game, run {where}, never asked whether the player needs instructions")
        return
    shown[start] = shown[start][len(PROMPT):]
    paged = shown[start:start + len(instructions)]
    if paged != instructions:
        wrong = next(i for i, line in enumerate(paged + [None]) if line != instructions[i])
        context = "\n".join(f"    {line!r}" for line in paged[wrong:wrong + 3])
        report.fail(f"the game, run {where}, does not page its installed instructions: their "
                    f"line {wrong + 1} is {instructions[wrong]!r}, and it shows:\n{context}")


if __name__ == "__main__":
    questions = argparse.ArgumentParser(
        description="Answers the release command's questions, and checks an installed game.")
    questions.add_argument("question", choices=["version", "pages"],
                           help="the project's version, or whether GAME, started from an empty "
                                "folder, pages the instructions of this tree")
    questions.add_argument("game", nargs="?")
    asked = questions.parse_args()
    if asked.question == "version":
        print(project_version())
    else:
        found = Report(f"{asked.game}:")
        with tempfile.TemporaryDirectory() as empty:
            check_pages_instructions(found, [asked.game], "from an empty folder", cwd=empty)
        found.finish("pages its instructions from an empty folder")
