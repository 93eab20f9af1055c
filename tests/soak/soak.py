#!/usr/bin/env python3
"""A random soak of both programs: random scripts played headless on copies of the demo data,
in both languages, for a bounded time.

    soak.py --bin BUILD/bin [--seconds 90] [--seed N] [--jobs 2] [--failures DIR]
    soak.py --bin BUILD/bin --replay SCRIPT [SCRIPT ...] [--shrink]

Each script gets its own seed (the run's seed, then one more for each script), printed with
every failure; --seed N --runs 1 writes and plays the script of seed N again. A failing
script is kept in the failures folder, with the failure on its first line; --replay plays kept
scripts again and says whether they still fail, and --shrink writes beside each failing one
the shortest script found that fails the same way (NAME.short.script). Run it on a sanitizer
build.
"""

import argparse
import itertools
import os
import sys
import tempfile
import threading
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import shrink  # noqa: E402
import soak_fixtures  # noqa: E402
import soak_run  # noqa: E402
from script_writer import ScriptWriter, program_of  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEMO_DATA = os.path.join(REPOSITORY, "data", "demo")


def input_lines(text, before_line=0):
    """The input lines of a script (keys, typing, pointer; not waits and settings), all of
    them or those before a line number."""
    lines = text.splitlines()[:before_line - 1] if before_line else text.splitlines()
    return sum(1 for line in lines if line and not line.startswith(("#", "wait ", "patience ")))


class Tally:
    def __init__(self):
        self.lock = threading.Lock()
        self.scripts = 0
        self.by_kind = {}
        self.events = 0
        self.ended_early = 0
        self.slowest_seconds = 0.0
        self.graphics_failure_ends = 0
        self.failures = []

    def add(self, writer, text, outcome):
        language = "Finnish" if writer.finnish else "English"
        with self.lock:
            self.scripts += 1
            key = f"{writer.program} in {language}"
            self.by_kind[key] = self.by_kind.get(key, 0) + 1
            self.events += input_lines(text, outcome.ended_at_line)
            self.ended_early += bool(outcome.ended_at_line)
            self.slowest_seconds = max(self.slowest_seconds, outcome.seconds)
            self.graphics_failure_ends += outcome.status == soak_run.GRAPHICS_FAILURE_EXIT


def keep_failure(folder, writer, text, outcome):
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, f"{writer.program}-{writer.seed}.script")
    with open(path, "w", encoding="utf-8") as kept:
        kept.write(f"# soak failure: {outcome.failure}\n" + text)
    return path


def soak_one(arguments, seed, scratch, tally):
    program = program_of(seed)
    demo = os.path.join(arguments.fixtures, program)
    writer = ScriptWriter(seed, arguments.events, *soak_fixtures.demo_tree(demo, program))
    text = writer.write(soak_fixtures.demo_files(demo))
    path = os.path.join(scratch, f"{seed}.script")
    with open(path, "w", encoding="utf-8") as script:
        script.write(text)
    outcome = soak_run.play(arguments.bin, path, arguments.fixtures, arguments.timeout)
    tally.add(writer, text, outcome)
    if outcome.failed:
        kept = keep_failure(arguments.failures, writer, text, outcome)
        with tally.lock:
            tally.failures.append(kept)
            print(f"FAILED (seed {seed}, {writer.program}): {outcome.failure}\n  kept: {kept}",
                  flush=True)
            for line in outcome.log[:25]:
                print("    | " + line, flush=True)


def soak(arguments):
    seed = arguments.seed if arguments.seed is not None else int(time.time() * 1000) % 10**9
    print(f"soak: seed {seed}, {arguments.seconds} s, {arguments.jobs} at a time,"
          f" {arguments.events} events a script; failures go to {arguments.failures}", flush=True)
    tally = Tally()
    seeds = itertools.count(seed)
    seeds_lock = threading.Lock()
    deadline = time.monotonic() + arguments.seconds
    started = time.monotonic()

    with tempfile.TemporaryDirectory(prefix="soak-scripts-") as scratch:
        def worker():
            while time.monotonic() < deadline:
                with seeds_lock:
                    next_seed = next(seeds)
                    if arguments.runs and next_seed - seed >= arguments.runs:
                        return
                try:
                    soak_one(arguments, next_seed, scratch, tally)
                except Exception:  # a fault of the soak itself must not pass for a clean run
                    with tally.lock:
                        tally.failures.append(f"the soak itself, at seed {next_seed}")
                        traceback.print_exc()
                    return

        threads = [threading.Thread(target=worker) for _ in range(arguments.jobs)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()

    kinds = ", ".join(f"{count} {kind}" for kind, count in sorted(tally.by_kind.items()))
    print(f"soak: {tally.scripts} scripts ({kinds}), {tally.events} input events played"
          f" ({tally.ended_early} scripts ended before their last line,"
          f" {tally.graphics_failure_ends} of them by a failed graphics start),"
          f" {time.monotonic() - started:.0f} s (the slowest script {tally.slowest_seconds:.1f} s);"
          f" seeds {seed} to {seed + tally.scripts - 1}")
    if tally.failures:
        print(f"soak: {len(tally.failures)} FAILED; the scripts that replay them are in"
              f" {arguments.failures} (replay one with --replay)")
        return 1
    print("soak: no failures")
    return 0


def shrunk_script(arguments, path, outcome):
    """Writes the shortest script found that fails as the kept one does; returns its path."""
    with open(path, encoding="utf-8") as script:
        text = script.read()
    with tempfile.TemporaryDirectory(prefix="soak-shrink-") as scratch:
        trial = os.path.join(scratch, os.path.basename(path))

        def still_fails(candidate):
            with open(trial, "w", encoding="utf-8") as script:
                script.write(candidate)
            result = soak_run.play(arguments.bin, trial, arguments.fixtures, arguments.timeout)
            return result.kind == outcome.kind

        short = shrink.shrink(text, still_fails)
    target = path.removesuffix(".script") + ".short.script"
    with open(target, "w", encoding="utf-8") as script:
        script.write(short)
    return target


def replay(arguments):
    still_failing = 0
    for path in arguments.replay:
        outcome = soak_run.play(arguments.bin, path, arguments.fixtures, arguments.timeout,
                                keep=arguments.keep)
        if outcome.failed:
            still_failing += 1
            print(f"FAILS: {path}: {outcome.failure}")
            for line in outcome.log:
                print("    | " + line)
            if arguments.shrink:
                print(f"  shrunk to {shrunk_script(arguments, path, outcome)}")
        else:
            print(f"passes: {path} ({outcome.seconds:.1f} s)")
            for line in outcome.log if arguments.keep else []:
                print("    | " + line)
    return 1 if still_failing else 0


def main():
    parser = argparse.ArgumentParser(description="Plays random scripts against both programs.")
    parser.add_argument("--bin", required=True, help="the build's folder of executables")
    parser.add_argument("--seconds", type=float, default=90,
                        help="how long to go on starting scripts")
    parser.add_argument("--seed", type=int,
                        help="the seed of the first script (default: from the clock)")
    parser.add_argument("--runs", type=int, default=0, help="stop after this many scripts")
    parser.add_argument("--jobs", type=int, default=1, help="scripts played at the same time")
    parser.add_argument("--events", type=int, default=250, help="input events in each script")
    parser.add_argument("--timeout", type=float, default=60,
                        help="seconds before a run counts as hung")
    parser.add_argument("--failures", default="soak-failures",
                        help="where failing scripts are kept")
    parser.add_argument("--demo", default=DEMO_DATA, help="the demo data, one folder a program")
    parser.add_argument("--replay", nargs="+", metavar="SCRIPT", help="play kept scripts again")
    parser.add_argument("--keep", action="store_true",
                        help="with --replay: keep the run's directory")
    parser.add_argument("--shrink", action="store_true",
                        help="with --replay: write the shortest script that fails the same way")
    arguments = parser.parse_args()
    arguments.failures = os.path.abspath(arguments.failures)
    arguments.bin = os.path.abspath(arguments.bin)
    for program in ("kantelvo", "saldoma"):
        if not os.access(os.path.join(arguments.bin, program), os.X_OK):
            parser.error(f"{program} is not built in {arguments.bin}")
    with tempfile.TemporaryDirectory(prefix="soak-fixtures-") as fixtures:
        arguments.fixtures = os.path.join(fixtures, "demo")
        soak_fixtures.make_fixtures(arguments.demo, arguments.fixtures)
        return replay(arguments) if arguments.replay else soak(arguments)


if __name__ == "__main__":
    sys.exit(main())
