#!/usr/bin/env python3
"""Lints the manual page as installed, with both of Debian's manual page formatters.

mandoc -Tlint reports errors, warnings and style faults; groff with every warning on (-ww)
reports what man(1) would stumble on when it formats the page. Either one saying anything fails
the check. The page must also describe each of the nine commands.
"""
import shutil
import subprocess
import sys

COMMANDS = ["NAV", "SRS", "LRS", "PHA", "TOR", "SHE", "DAM", "COM", "XXX"]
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


def main():
    found = list(problems(sys.argv[1]))
    if found:
        print(f"{sys.argv[1]}: FAILED")
        for problem in found:
            print("  " + problem)
        sys.exit(1)
    print(f"{sys.argv[1]}: clean for mandoc and groff")


if __name__ == "__main__":
    main()
