#!/usr/bin/env python3
"""Lints the manual page as installed, with both of Debian's manual page formatters.

mandoc -Tlint reports errors, warnings and style faults; groff with every warning on (-ww)
reports what man(1) would stumble on when it formats the page. Either one saying anything fails
the check. The page must also describe each of the nine commands, keep the sections of a section
6 page in their usual order, quote every prompt so that no word of it is hyphenated, and give as
its example the first patrol of the scripted game, with the same frozen clock.
"""
import argparse
import re
import shutil
import subprocess

from release_check import COMMANDS, Report, scripted_games

LEADING_SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS"]
TRAILING_SECTIONS = ["ENVIRONMENT", "FILES", "EXIT STATUS", "EXAMPLES", "SEE ALSO", "BUGS"]
LINTERS = [
    ["mandoc", "-Tlint", "-W", "style"],
    ["groff", "-man", "-ww", "-z"],
]


def problems(page):
    for linter in LINTERS:
        if shutil.which(linter[0]) is None:
            yield f"{linter[0]} is missing (bash tools/dependencies.sh installs it)"
            continue
        result = subprocess.run(linter + [page], capture_output=True, text=True)
        said = (result.stdout + result.stderr).strip()
        if result.returncode != 0 or said:
            yield f"{' '.join(linter)} (status {result.returncode}):\n{said}"
    with open(page, encoding="ascii") as text:
        lines = text.read().split("\n")
    for command in COMMANDS:
        if f".B {command}" not in lines:
            yield f"the page has no entry for the command {command}"
    sections = [line[4:].strip('"') for line in lines if line.startswith(".SH ")]
    leading, trailing = len(LEADING_SECTIONS), len(TRAILING_SECTIONS)
    if (sections[:leading] != LEADING_SECTIONS or sections[-trailing:] != TRAILING_SECTIONS
            or len(sections) <= leading + trailing):
        yield (f"the sections run {sections}: expected {LEADING_SECTIONS}, the game's own, "
               f"then {TRAILING_SECTIONS}")
    source = "\n".join(lines)
    # The mark goes before the opening quote: after it, the quote and the word are one word, and
    # the formatter may break that word right after the quote.
    for marked, quoted in re.findall(r"(\\%)?\\\(lq(.*?)\\\(rq", source, re.S):
        bare = re.findall(r"(?<![\\%\w])[A-Za-z]{2,}", quoted)[1 if marked else 0:]
        if bare:
            yield f"the quoted {quoted!r} leaves {bare} open to hyphenation (mark them with \\%)"
    for width in range(60, 101, 2):
        formatted = subprocess.run(["groff", "-man", "-Tascii", f"-rLL={width}n", "-P-cbou", page],
                                   capture_output=True, text=True).stdout
        broken = [line for line in formatted.split("\n") if line.endswith('"-')]
        if broken:
            yield f"at {width} columns a quote is broken by a hyphen: {broken}"
    clock = scripted_games("release_first_patrol")["release_first_patrol"]["clock"]
    example = f"faketime \\-f \\(aq{clock.replace('-', chr(92) + '-')}\\(aq voidfarer"
    if example not in source:
        yield f"EXAMPLES does not start the first patrol with {example!r}"


def main():
    parser = argparse.ArgumentParser(description="Lints the manual page as installed.")
    parser.add_argument("page")
    page = parser.parse_args().page
    report = Report(f"{page}:")
    for problem in problems(page):
        report.fail(problem)
    report.finish("clean for mandoc and groff")


if __name__ == "__main__":
    main()
