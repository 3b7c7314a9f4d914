#!/usr/bin/env python3
"""Checks that the instructions file reads well through the game's pager.

The pager prints 22 lines, then pauses, and pauses once more at the end, after an empty line of
its own. So every page starts with its heading, and the last page leaves room for that empty
line: were it a full page, the player would meet two pauses in a row. The file is plain ASCII
for any terminal, at most 72 characters a line (it names the 80 by 24 terminal the game needs),
and covers every command of the game. Every answer of the computer that it quotes, and every
warp move of its worked trip, is one that a release scripted game gets from the real game.
"""
import argparse
import re

from release_check import COMMANDS, PAGE_LINES, Report, scripted_games

WIDTH = 72
TERMINAL = "80 by 24"
GLYPHS = ["<V>", "]Z[", ">B<"]
CONDITIONS = ["GREEN", "YELLOW", "*RED*", "DOCKED"]
COMPUTER_ANSWER = re.compile(r"(DIRECTION=|DISTANCE = )(\d+(?:\.\d+)?)")
WARP_MOVE = re.compile(r'"(nav \d+(?:\.\d+)? \d+(?:\.\d+)?)"')


def played_in_release_scripts():
    """The lines the release scripts type, and the output lines they expect."""
    typed, shown = set(), set()
    for script in scripted_games("release_*").values():
        typed.update(bytes(script["input"]).decode("latin-1").split("\n"))
        shown.update(text for _kind, text, _line in script["expect"])
    return typed, shown


def unpinned_examples(text):
    typed, shown = played_in_release_scripts()
    for label, value in COMPUTER_ANSWER.findall(text):
        if not any(label + value == line.strip() or line.endswith(label + value) for line in shown):
            yield f"the computer's {label}{value} is shown by no release scripted game"
    for move in WARP_MOVE.findall(text):
        if move not in typed:
            yield f"the move {move!r} is played by no release scripted game"


def problems(text):
    if not text.endswith("\n"):
        yield "the last line has no line end"
    lines = text[:-1].split("\n") if text.endswith("\n") else text.split("\n")
    for number, line in enumerate(lines, 1):
        if not line.isascii() or any(ord(c) < 32 for c in line):
            yield f"line {number} holds characters other than printable ASCII"
        if len(line) > WIDTH:
            yield f"line {number} has {len(line)} characters, more than {WIDTH}"
        if line != line.rstrip():
            yield f"line {number} ends in blanks"
    pages = [lines[start:start + PAGE_LINES] for start in range(0, len(lines), PAGE_LINES)]
    for number, page in enumerate(pages, 1):
        if not page[0].strip():
            yield f"page {number} starts with an empty line, not its heading"
    if len(pages[-1]) > PAGE_LINES - 2:
        yield (f"the last page has {len(pages[-1])} lines: with the pager's closing empty line it "
               "fills the page, and two pauses follow each other")
    for command in COMMANDS:
        if not any(line.startswith(command + " - ") for line in lines):
            yield f"no section starts with the command {command}"
    if TERMINAL not in text:
        yield f"the terminal size ({TERMINAL}) is never stated"
    for word in GLYPHS + CONDITIONS:
        if word not in text:
            yield f"{word} is never explained"
    yield from unpinned_examples(text)


def main():
    parser = argparse.ArgumentParser(description="Checks the instructions file for the pager.")
    parser.add_argument("instructions")
    instructions = parser.parse_args().instructions
    report = Report(f"{instructions}:")
    with open(instructions, encoding="latin-1") as doc:
        for problem in problems(doc.read()):
            report.fail(problem)
    report.finish("reads well through the pager")


if __name__ == "__main__":
    main()
