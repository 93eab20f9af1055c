"""Plays one soak script against its program and judges the run.

A run fails when the program crashes, a sanitizer reports, the run hangs (it does not end
within the time limit, or the program stops polling for input), the program ends with a
status other than 0 or 1 (its end after a failed graphics start), it writes a file outside its
directory or one that OPEN would not list (a tree file without its extension, a hidden name, a
temporary file left behind), replaces a link or a FIFO it found, makes a file where a link to
nothing points, or a tree or notes file it wrote is not a whole number of records (or, for a
tree, not one tree). The script itself says how it runs, in the "#!" lines that
scenario_runner.py reads.
"""

import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import scenario_runner  # noqa: E402  (the directives of a script and their meaning)

RECORD_SIZES = {".smp": 972, ".mkp": 101, ".doc": 81}
# Where a tree record keeps its firstChild and nextSibling links: present when non-zero.
LINK_OFFSETS = {".smp": (960, 964), ".mkp": (89, 93)}
TREE_EXTENSIONS = {"kantelvo": ".smp", "saldoma": ".mkp"}
SANITIZER_MARKS = ["ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "UndefinedBehaviorSanitizer", "SUMMARY: AddressSanitizer"]
# The script player's words for a program that has stopped polling for input: with the
# patience the soak scripts set, an event the program merely ignores is passed over, so only a
# program that pauses for ever meets the player's stall limit.
HANG_MARKS = ["took this event but did not poll again", "did not poll again after the last line",
              "did not take this event"]
ENDED_MARK = re.compile(r":(\d+): the program ended \(exit status \d+\) before this line")
GRAPHICS_FAILURE_EXIT = 1
SANITIZER_OPTIONS = {"ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0",
                     "UBSAN_OPTIONS": "print_stacktrace=1"}


@dataclass
class Outcome:
    failure: str = ""  # what went wrong, empty for a good run
    seconds: float = 0.0
    ended_at_line: int = 0  # the first line not played when the program ended by itself
    status: int = 0  # the exit status, when the run ended
    log: list = field(default_factory=list)  # the tail of the program's output, for a report

    @property
    def failed(self):
        return bool(self.failure)

    @property
    def kind(self):
        """The kind of failure (crash, sanitizer, hang, exit status, wrote outside, stray file,
        misshapen file), to tell whether a shorter script fails the same way."""
        return self.failure.partition(":")[0]


def sanitizer_report(stderr):
    """The lines of the first sanitizer report, from its first line on; none without one."""
    found = [at for at in (stderr.find(mark) for mark in SANITIZER_MARKS) if at >= 0]
    return stderr[min(found):].splitlines() if found else []


def tree_shape_problem(content, record, links):
    """What is wrong with the links of a tree file of whole records, or "": after the two
    leading records, the nodes in preorder must form one tree that ends with the last record."""
    first_child, next_sibling = links
    nodes = len(content) // record - 2
    if nodes < 1:
        return "holds no root"
    siblings_due = []  # for each open subtree: whether a next sibling follows it
    for number in range(nodes):
        start = (number + 2) * record
        has_child = any(content[start + first_child:start + first_child + 4])
        has_sibling = any(content[start + next_sibling:start + next_sibling + 4])
        if number == 0 and has_sibling:
            return "gives the root a next sibling"
        if has_child:
            siblings_due.append(has_sibling)
            continue
        while not has_sibling and siblings_due:
            has_sibling = siblings_due.pop()
        if not has_sibling and number < nodes - 1:
            return f"ends its tree at node {number + 1} of {nodes}"
    if has_child or has_sibling:
        return "promises nodes past its end"
    return ""


def misshapen_files(folder, unchanged=None):
    """Tree and notes files that are not a whole number of records, and tree files whose links
    do not make one tree of exactly their records; files that still hold what they held at the
    start (unchanged: name -> bytes) are the run's input, not its output, and are passed over."""
    problems = []
    for name in sorted(os.listdir(folder)):
        extension = os.path.splitext(name)[1].lower()
        path = os.path.join(folder, name)
        if extension not in RECORD_SIZES or not os.path.isfile(path):
            continue
        with open(path, "rb") as file:
            content = file.read()
        if (unchanged or {}).get(name) == content:
            continue
        size = RECORD_SIZES[extension]
        if len(content) % size:
            problems.append(f"{name} has {len(content)} bytes,"
                            f" not a whole number of {size}-byte records")
        elif extension in LINK_OFFSETS and (shape := tree_shape_problem(
                content, size, LINK_OFFSETS[extension])):
            problems.append(f"{name} {shape}")
    return problems


def stray_files(folder, program, unchanged):
    """Files the run made that OPEN would not list: every tree file must end in the program's
    own extension, and no name may start with a dot (hidden) or be a temporary file left
    behind. Notes, the settings, photo labels, the printer's file and dumps are the other
    files a run makes."""
    kept_endings = (TREE_EXTENSIONS[program], ".doc", ".set", ".nim", ".txt", ".png")
    return [name for name in sorted(os.listdir(folder))
            if name not in unchanged and os.path.isfile(os.path.join(folder, name))
            and (name.startswith(".") or not name.lower().endswith(kept_endings))]


def replaced_names(folder, specials, links):
    """Links and FIFOs of the run's start that are no longer what they were, and files made
    where a link to nothing pointed."""
    problems = []
    for name, kind in specials:
        path = os.path.join(folder, name)
        if kind == "fifo" and not (os.path.lexists(path) and stat.S_ISFIFO(os.lstat(path).st_mode)):
            problems.append(f"the FIFO {name} was replaced")
    for name, target in links:
        path = os.path.join(folder, name)
        if not os.path.islink(path) or os.readlink(path) != target:
            problems.append(f"the link {name} was replaced")
        elif target.startswith("elsewhere/") and os.path.lexists(os.path.join(folder, target)):
            problems.append(f"{target} was made through the link {name}")
    return problems


def judge(returncode, stderr, timed_out, timeout, folder, outside, unchanged=None,
          program="kantelvo", specials=(), links=()):
    """The failure of a finished run as "KIND: what happened", or "" when it went well."""
    if timed_out:
        return f"hang: the run did not end within {timeout} s"
    if returncode < 0:
        return f"crash: ended by signal {signal.Signals(-returncode).name}"
    report = sanitizer_report(stderr)
    if report:
        return "sanitizer: " + report[0]
    for mark in HANG_MARKS:
        if mark in stderr:
            return "hang: " + next(line for line in stderr.splitlines() if mark in line)
    # 1 is the programs' own end after a graphics start that failed, as after unsuitable
    # numbers typed in the graphics mode dialog: a specified end, counted but not a failure.
    if returncode not in (0, GRAPHICS_FAILURE_EXIT):
        return f"exit status: {returncode}"
    if outside:
        return "wrote outside: " + ", ".join(outside)
    if stray := stray_files(folder, program, unchanged or {}):
        return "stray file: " + ", ".join(stray)
    if replaced := replaced_names(folder, specials, links):
        return "replaced name: " + "; ".join(replaced)
    problems = misshapen_files(folder, unchanged)
    return "misshapen file: " + "; ".join(problems) if problems else ""


def play(bin_folder, script_path, fixtures, timeout, keep=False):
    """Runs the script in a fresh directory; returns its Outcome."""
    scenario = scenario_runner.read_scenario(script_path, fixtures)
    executable = os.path.join(bin_folder, scenario.program)
    # The run's directory lies in a folder of its own, so a file written beside it is seen.
    parent = tempfile.mkdtemp(prefix="soak-")
    folder = os.path.join(parent, "run")
    os.mkdir(folder)
    try:
        for name, content in scenario.files.items():
            os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
            with open(os.path.join(folder, name), "wb") as made:
                made.write(content)
        for name, kind in scenario.specials:
            path = os.path.join(folder, name)
            os.mkfifo(path) if kind == "fifo" else os.makedirs(path, exist_ok=True)
        for name, target in scenario.links:
            os.symlink(target, os.path.join(folder, name))
        command = [executable, "--headless", "--script", os.path.abspath(script_path)]
        command += scenario.args
        environment = dict(os.environ, **SANITIZER_OPTIONS, **scenario.environment)
        started = time.monotonic()
        timed_out = False
        try:
            result = subprocess.run(command, cwd=folder, capture_output=True, timeout=timeout,
                                    env=environment)
            returncode, stderr = result.returncode, result.stderr.decode("utf-8", "replace")
        except subprocess.TimeoutExpired as expired:
            timed_out, returncode = True, None
            stderr = (expired.stderr or b"").decode("utf-8", "replace")
        outcome = Outcome(seconds=time.monotonic() - started, status=returncode or 0)
        outside = sorted(set(os.listdir(parent)) - {"run"})
        outcome.failure = judge(returncode, stderr, timed_out, timeout, folder, outside,
                                scenario.files, scenario.program, scenario.specials,
                                scenario.links)
        if ended := ENDED_MARK.search(stderr):
            outcome.ended_at_line = int(ended.group(1))
        outcome.log = sanitizer_report(stderr)[:40] or stderr.splitlines()[-30:]
        if keep:
            outcome.log.append(f"(the run's directory is kept: {folder})")
        return outcome
    finally:
        if not keep:
            shutil.rmtree(parent, ignore_errors=True)
