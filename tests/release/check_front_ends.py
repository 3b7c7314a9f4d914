#!/usr/bin/env python3
"""Plays the same inputs on every front end and compares what each shows with the Linux console
game, the reference: its standard output byte for byte, its exit status where the front end has
one, and on the page that the game ended.

The inputs: every scripted game (tests/e2e/*.play), on its own clock and with its own
instructions file, and every input of the corpora named (fuzz/corpus/), read as the fuzz target
reads one: its first four bytes are the clock, least significant first, the rest is standard
input; these play with the shipped instructions beside the game.

The front ends: the page's game module under node and the Windows game under Wine, on every
input; the page in headless Chromium, on an even sample of the scripted games and of the corpus,
since a game there takes half a second; the page in Firefox and in WebKit, the other engines
players meet, on every scripted game and an even sample of the corpus, each game in a fresh
context or browser, the three browsers at once. Any difference fails the check, naming the front
end, the input and the first line that differs.
"""
import argparse
import base64
import concurrent.futures
import json
import os
import subprocess
import sys
import time

from release_check import INSTRUCTIONS, SOURCE, Report, first_difference, play, scripted_games

TIME_LIMIT_SECONDS = 30
# Wine's start takes its time on top of the game's.
WINE_TIME_LIMIT_SECONDS = 60
CLOCK_BYTES = 4
PLAY_GAMES = os.path.join(SOURCE, "web", "tests", "playGames.js")


def page_clock(clock):
    """The page's clock for a galaxy: the console seeds with the clock's low 32 bits, unsigned,
    and the page's time_t has 32 bits, signed, so a clock past 2^31 - 1 is the one 2^32 below it,
    which draws the same galaxy there."""
    return clock - 2**32 if clock >= 2**31 else clock


def corpus_games(folders):
    """The corpus inputs by name, each as a game: its clock, its typed bytes, the shipped
    instructions."""
    with open(INSTRUCTIONS, "rb") as doc:
        instructions = doc.read()
    games = {}
    for folder in folders:
        for entry in sorted(os.listdir(folder)):
            with open(os.path.join(folder, entry), "rb") as data:
                raw = data.read()
            games[os.path.join(folder, entry)] = {
                "clock": int.from_bytes(raw[:CLOCK_BYTES], "little"),
                "input": raw[CLOCK_BYTES:], "doc": instructions}
    return games


def script_games():
    """The scripted games by name, each with the instructions file its script gives, if any."""
    return {f"the scripted game {name}": play.game_of(script)
            for name, script in scripted_games("*").items()}


def run_executable(executable, game, time_limit):
    """An executable's result on a game, run as the scripted games run one; None when it did not
    end in time."""
    try:
        result = play.run_game(executable, game, time_limit)
    except subprocess.TimeoutExpired:
        return None
    return {"stdout": result.stdout, "stderr": result.stderr, "status": result.returncode}


def run_everywhere(executable, games, names, jobs, time_limit):
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = pool.map(lambda name: run_executable(executable, games[name], time_limit),
                           names)
        return dict(zip(names, results))


def run_under_wine(executable, games, names, jobs):
    """The Windows game's results. On a loaded machine Wine now and then ends a game with status
    1 before it has written a byte, or never starts it: a game that ran has always said something,
    so such a game is played once more, and named, and its second result is the one compared."""
    results = run_everywhere(executable, games, names, jobs, WINE_TIME_LIMIT_SECONDS)
    unstarted = [name for name, result in results.items() if result is None or (
        result["status"] != 0 and not result["stdout"] and not result["stderr"])]
    if unstarted:
        print(f"Windows under Wine: played again, as Wine ran nothing: {', '.join(unstarted)}")
        results.update(run_everywhere(executable, games, unstarted, jobs,
                                      WINE_TIME_LIMIT_SECONDS))
    return results


def run_pages(site, games, names, jobs, engine=None):
    """The page's results, from playGames.js: in node, the games shared among jobs processes; in
    a browser engine, one browser playing jobs games at once. WebKit's needs an X display; the
    retries its sessions needed are shown."""
    shares = [names] if engine else [names[i::jobs] for i in range(jobs) if names[i::jobs]]

    def play_share(share):
        manifest = [{"name": name, "clock": page_clock(games[name]["clock"]),
                     "input": base64.b64encode(games[name]["input"]).decode(),
                     "doc": None if games[name]["doc"] is None
                     else games[name]["doc"].decode("latin-1")} for name in share]
        command = ["node", PLAY_GAMES, *([f"--browser={engine}", f"--jobs={jobs}"] if engine
                                          else []), site]
        if engine == "webkit":
            command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", *command]
        # The page runs on the real clock: its galaxy is the one it is given.
        done = subprocess.run(command, input=json.dumps(manifest).encode(), capture_output=True,
                              env=play.real_clock(), check=False)
        results = {}
        for line in done.stdout.decode().splitlines():
            result = json.loads(line)
            if "note" in result:
                print(result["note"])
                continue
            results[result["name"]] = {"stdout": base64.b64decode(result["output"]),
                                       "ended": result["ended"], "error": result["error"]}
        if done.returncode != 0 or len(results) != len(share):
            sys.exit(f"{' '.join(command)} failed with status {done.returncode}:\n"
                     + done.stderr.decode("latin-1"))
        return results

    results = {}
    with concurrent.futures.ThreadPoolExecutor(len(shares)) as pool:
        for share in pool.map(play_share, shares):
            results.update(share)
    return results


def compare(report, front_end, reference, results, page):
    """Reports every input on which a front end's results differ from the console's."""
    for name, result in results.items():
        expected = reference[name]
        problems = []
        if result is None:
            problems.append("the game did not end in time")
        elif page:
            if not result["ended"]:
                problems.append(f"the game did not end ({result['error']})")
        elif result["status"] != expected["status"]:
            problems.append(f"exit status {result['status']}, where the console ends with "
                            f"{expected['status']}; its standard error: {result['stderr']!r}")
        if result is not None and result["stdout"] != expected["stdout"]:
            problems.append(first_difference(expected["stdout"], result["stdout"]))
        for problem in problems:
            report.fail(f"{front_end}, {name}: {problem}")


def sample(names, size):
    """size names spread evenly over the sorted names, the first and the last among them."""
    if size >= len(names):
        return list(names)
    if size <= 1:
        return list(names[:size])
    return [names[round(i * (len(names) - 1) / (size - 1))] for i in range(size)]


FRONT_ENDS = ["node", "chromium", "firefox", "webkit", "windows"]
ENGINES = {"chromium": "Chromium", "firefox": "Firefox", "webkit": "WebKit"}


def timed(front_end, play_all):
    """A front end's results, its time said once it has played them."""
    started = time.monotonic()
    results = play_all()
    print(f"{front_end}: {len(results)} inputs in {time.monotonic() - started:.1f} s")
    return results


def main():
    parser = argparse.ArgumentParser(description="Plays the same inputs on every front end.")
    parser.add_argument("--linux", required=True, help="the Linux console game, the reference")
    parser.add_argument("--site", required=True, help="the page's site folder (build/web/site)")
    parser.add_argument("--windows",
                        help="the Windows game's stand-in (build/windows/voidfarer-wine)")
    parser.add_argument("--browser-sample", type=int, default=20,
                        help="how many corpus inputs, and as many scripted games, play in "
                        "Chromium (default 20)")
    parser.add_argument("--engine-sample", type=int, default=100,
                        help="how many corpus inputs play in Firefox and in WebKit, beside every "
                        "scripted game (default 100)")
    parser.add_argument("--front-ends", default=",".join(FRONT_ENDS),
                        help=f"which front ends play, of {','.join(FRONT_ENDS)} (default all)")
    parser.add_argument("corpus", nargs="+", help="folders of inputs as the fuzz target reads them")
    options = parser.parse_args()
    chosen = options.front_ends.split(",")
    if not set(chosen) <= set(FRONT_ENDS):
        parser.error(f"--front-ends names one that is not of {','.join(FRONT_ENDS)}")
    if "windows" in chosen and not options.windows:
        parser.error("the Windows game plays only with --windows")
    jobs = int(os.environ.get("JOBS", os.cpu_count()))

    scripts, corpus = script_games(), corpus_games(options.corpus)
    games = {**scripts, **corpus}
    every = list(games)
    in_browser = {
        "chromium": sample(sorted(scripts), options.browser_sample)
        + sample(sorted(corpus), options.browser_sample),
        "firefox": sorted(scripts) + sample(sorted(corpus), options.engine_sample)}
    in_browser["webkit"] = in_browser["firefox"]

    report = Report("the same inputs on every front end")
    started = time.monotonic()
    reference = run_everywhere(options.linux, games, every, jobs, TIME_LIMIT_SECONDS)
    for name, result in reference.items():
        if result is None:
            report.fail(f"the console, {name}: the game did not end in time")
    # Without the reference, nothing is compared.
    if report.failures:
        report.finish("")
    print(f"the console: {len(every)} inputs in {time.monotonic() - started:.1f} s")

    counts = {}

    def check(front_end, results, page):
        counts[front_end] = len(results)
        compare(report, front_end, reference, results, page)

    if "node" in chosen:
        check("the page under node", timed("the page under node",
              lambda: run_pages(options.site, games, every, jobs)), True)
    # The browsers play at once, each in its own process, sharing the jobs; Chromium, whose
    # sample is small, one game at a time.
    engines = [engine for engine in ENGINES if engine in chosen]
    engine_jobs = {engine: 1 if engine == "chromium" else max(1, jobs // len(engines))
                   for engine in engines}
    with concurrent.futures.ThreadPoolExecutor(max(1, len(engines))) as pool:
        playing = {engine: pool.submit(timed, f"the page in {ENGINES[engine]}",
                                       lambda engine=engine: run_pages(
                                           options.site, games, in_browser[engine],
                                           engine_jobs[engine], engine))
                   for engine in engines}
        for engine, results in playing.items():
            check(f"the page in {ENGINES[engine]}", results.result(), True)
    if "windows" in chosen:
        check("Windows under Wine", timed("Windows under Wine",
              lambda: run_under_wine(options.windows, games, every, jobs)), False)
    report.finish(", ".join(f"{count} inputs on {front_end}" for front_end, count in counts.items())
                  + " show what the console shows")


if __name__ == "__main__":
    main()
