#!/usr/bin/env python3
"""Checks that the licence is told the same everywhere it is given.

LICENSE holds the owners' terms. debian/copyright, in Debian's machine-readable form, must give
its text, line for line, in its stand-alone License paragraph or its one Files paragraph, and
name it by the identifier that the RPM's spec gives its License tag (%global licence in
packaging/voidfarer.spec.in). Changing the licence is a change of those three.

Usage: check_licence.py [SOURCE]
"""
import argparse
import os
import re

from release_check import SOURCE, Report


def read(source, relative):
    with open(os.path.join(source, relative), encoding="utf-8") as text:
        return text.read()


def copyright_licences(copyright_text):
    """Each licence debian/copyright names, with the text it gives after the name, if any."""
    licences = {}
    for paragraph in re.split(r"\n\s*\n", copyright_text.strip()):
        field = re.search(r"^License: *(.*)\n?((?: .*\n?)*)", paragraph, re.M)
        if field:
            body = [line[1:] for line in field.group(2).rstrip("\n").split("\n") if line]
            text = "".join("\n" if line == "." else line + "\n" for line in body)
            licences.setdefault(field.group(1).strip(), "")
            licences[field.group(1).strip()] += text
    return licences


def main():
    parser = argparse.ArgumentParser(description="Checks that the licence agrees everywhere.")
    parser.add_argument("source", nargs="?", default=SOURCE)
    source = parser.parse_args().source

    report = Report("the licence")
    licence = read(source, "LICENSE")
    spec = re.search(r"^%global licence (\S+)$", read(source, "packaging/voidfarer.spec.in"),
                     re.M)
    if not spec:
        report.fail("packaging/voidfarer.spec.in gives no %global licence")
    if not re.search(r"^License: +%\{licence\}$", read(source, "packaging/voidfarer.spec.in"),
                     re.M):
        report.fail("the spec's License tag is not %{licence}")
    copyright_text = read(source, "debian/copyright")
    if not copyright_text.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"):
        report.fail("debian/copyright is not in Debian's machine-readable format")
    named = copyright_licences(copyright_text)
    if spec and list(named) != [spec.group(1)]:
        report.fail(f"debian/copyright names the licences {list(named)}, where the spec names "
                    f"{spec.group(1)} alone")
    for name, text in named.items():
        if text != licence:
            report.fail(f"debian/copyright's text of {name} is not LICENSE's")
    report.finish("LICENSE, debian/copyright and the spec's License tag agree")


if __name__ == "__main__":
    main()
