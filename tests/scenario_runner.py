#!/usr/bin/env python3
"""Runs one scenario: a whole program run headless with a script, in a fresh directory.

    scenario_runner.py --bin BUILD/bin [--fixtures DIR] [--keep] SCRIPT

The script's own comment lines starting with "#!" say how to run it and what to check:

    #! program: platform_demo          the executable in the bin folder (required)
    #! args: --no-mouse --adapter CGA  more options after --headless --script SCRIPT
    #! command-line: --export-csv A B  the whole command line instead: the program runs without
                                       a script (a command-line conversion); the script holds
                                       only these lines
    #! exit: 99                        the expected exit status (default 0)
    #! env: NAME=VALUE                 an environment variable for the run
    #! limit-file-size: BYTES          no file the program writes may grow past BYTES
    #! limit-memory: BYTES             the program's address space is at most BYTES; in a build
                                       with AddressSanitizer (KS_SANITIZED set), whose shadow
                                       memory needs far more, the scenario passes unrun
    #! file NAME hex: 00 01 ff         a file made before the run, from bytes
    #! file NAME text: Äiti\\r\\n       ... from text as it is written here (UTF-8)
    #! file NAME cp437: Äiti\\r\\n      ... from text in code page 437, as the programs store it
    #! file NAME from: FIXTURE         ... as a copy of a file under the fixtures folder
    #! file NAME repeat N text: ...    ... from a text written N times (a large input)
    #! read-only NAME                  a file made before the run is left without write permission
    #! unreadable NAME                 ... without any permission at all
    #! make NAME fifo|directory          a FIFO or a directory of that name made before the run
    #! link NAME -> TARGET             a symbolic link made before the run (TARGET relative, in
                                       the run's directory; it need not exist)
    #! check-file NAME hex: ...        after the run: the file holds exactly these bytes
    #! check-file NAME text: ...       ... exactly this UTF-8 text (dumps, printer output)
    #! check-file NAME cp437: ...      ... exactly this text in code page 437 (notes, labels)
    #! check-file NAME contains: ...   ... this UTF-8 text somewhere
    #! check-file NAME contains-cp437: ...  ... this text in code page 437 somewhere
    #! check-file NAME size: N         ... exactly N bytes
    #! check-file NAME same-as: FIXTURE  ... the same bytes as a fixture file
    #! check-file NAME same-nodes-as: FIXTURE  ... the same node records as a tree file fixture,
                                       from the third record on (the two leading blank records
                                       hold the day of the save in saldoma)
    #! check-file-contains NAME text: ...  the same as check-file NAME contains: ...
    #! check-missing NAME              ... the file does not exist
    #! check-kind NAME fifo|directory|link  ... NAME is still of that kind
    #! check-png NAME X Y RRGGBB        a picture the script dumped has that colour at (X, Y)
    #! check-only-files: NAME ...      the run's directory holds these files and no others
    #! check-stdout-contains TEXT      the standard output holds TEXT
    #! check-stderr-contains TEXT      the standard error holds TEXT
    #! case NAME: KEY=VALUE; KEY=VALUE   one case of a table: the scenario runs once for each
                                       case line, with every {KEY} in the script (directives
                                       included) replaced by the case's VALUE

Several "file" or "check-file" lines of one kind for the same NAME join up, so a text file can
be written over several lines. A text runs to the end of its line, blanks included. Texts take the escapes \\n, \\r, \\t and \\\\. Names are
relative to the run's directory; a checked name that is not there as written is also looked
for without regard to case, as the programs match names the DOS way. Dumps written by the
script with relative paths land in the run's directory too.
"""

import argparse
import os
import re
import resource
import shlex
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import zlib

TIMEOUT_SECONDS = 120


class ScenarioError(Exception):
    """A directive that cannot be understood: the scenario itself is wrong."""


def unescape(text):
    replacements = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\"}
    return re.sub(r"\\(.)", lambda m: replacements.get(m.group(1), m.group(0)), text)


def parse_hex(text, line_number):
    try:
        return bytes(int(byte, 16) for byte in text.split())
    except ValueError:
        raise ScenarioError(f"line {line_number}: not hexadecimal bytes: {text}")


def encode_text(text, line_number, code_page):
    try:
        return unescape(text).encode(code_page)
    except UnicodeEncodeError as error:
        raise ScenarioError(f"line {line_number}: code page 437 has no {error.object[error.start]!r}")


def safe_name(name, line_number):
    if not name or os.path.isabs(name) or ".." in name.replace("\\", "/").split("/"):
        raise ScenarioError(f"line {line_number}: a file name must stay in the run's directory: {name}")
    return name


def read_fixture(fixtures, name, line_number):
    source = os.path.join(fixtures, name)
    if not os.path.isfile(source):
        raise ScenarioError(f"line {line_number}: no fixture {source}")
    with open(source, "rb") as fixture:
        return fixture.read()


class Scenario:
    def __init__(self):
        self.program = None
        self.args = []
        self.command_line = None   # the arguments in place of --headless --script SCRIPT
        self.exit_status = 0
        self.files = {}            # name -> bytes to write before the run
        self.read_only = []        # names of those files left without write permission
        self.unreadable = []       # names of those files left without any permission
        self.file_kinds = {}       # name -> "hex"/"text"/"from", so kinds are not mixed
        self.checks = []           # (kind, name, value, line)
        self.environment = {}
        self.file_size_limit = None
        self.memory_limit = None
        self.only_files = None     # the names the directory must hold after the run
        self.only_files_line = 0
        self.stdout_contains = []
        self.stderr_contains = []
        self.specials = []         # (name, "fifo" or "directory")
        self.links = []            # (name, target)


FILE_DIRECTIVE = re.compile(r"^file\s+(\S+)\s+(?:repeat\s+(\d+)\s+)?(hex|text|cp437|from):\s?(.*)$")
CHECK_FILE_DIRECTIVE = re.compile(
    r"^check-file\s+(\S+)\s+(hex|text|cp437|contains|contains-cp437|size|same-as|same-nodes-as):\s?(.*)$")
CHECK_FILE_CONTAINS_DIRECTIVE = re.compile(r"^check-file-contains\s+(\S+)\s+(text|cp437):\s?(.*)$")
MAKE_DIRECTIVE = re.compile(r"^make\s+(\S+)\s+(fifo|directory)$")
LINK_DIRECTIVE = re.compile(r"^link\s+(\S+)\s+->\s+(\S+)$")
CHECK_KIND_DIRECTIVE = re.compile(r"^check-kind\s+(\S+)\s+(fifo|directory|link)$")
CHECK_PNG_DIRECTIVE = re.compile(r"^check-png\s+(\S+)\s+(\d+)\s+(\d+)\s+([0-9a-fA-F]{6})$")
# How the text of each kind becomes bytes.
CODE_PAGES = {"text": "utf-8", "contains": "utf-8", "cp437": "cp437", "contains-cp437": "cp437"}


def read_scenario(script_path, fixtures):
    scenario = Scenario()
    joined_checks = {}  # (name, kind) -> index in scenario.checks
    with open(script_path, encoding="utf-8") as script:
        lines = script.read().splitlines()
    for number, line in enumerate(lines, start=1):
        if not line.startswith("#!"):
            continue
        # Only the start is trimmed: a text may end in blanks that matter.
        directive = line[2:].lstrip()
        if directive.startswith("program:"):
            scenario.program = directive[len("program:"):].strip()
        elif directive.startswith("args:"):
            scenario.args += shlex.split(directive[len("args:"):])
        elif directive.startswith("command-line:"):
            scenario.command_line = shlex.split(directive[len("command-line:"):])
        elif directive.startswith("env:"):
            name, equals, value = directive[len("env:"):].strip().partition("=")
            if not name or not equals:
                raise ScenarioError(f"line {number}: env: needs NAME=VALUE")
            scenario.environment[name] = value
        elif directive.startswith("limit-file-size:"):
            try:
                scenario.file_size_limit = int(directive[len("limit-file-size:"):])
            except ValueError:
                raise ScenarioError(f"line {number}: the file size limit must be a number")
        elif directive.startswith("limit-memory:"):
            try:
                scenario.memory_limit = int(directive[len("limit-memory:"):])
            except ValueError:
                raise ScenarioError(f"line {number}: the memory limit must be a number")
        elif directive.startswith("exit:"):
            try:
                scenario.exit_status = int(directive[len("exit:"):])
            except ValueError:
                raise ScenarioError(f"line {number}: the exit status must be a number")
        elif match := FILE_DIRECTIVE.match(directive):
            name, kind, value = safe_name(match[1], number), match[3], match[4]
            repeat = int(match[2] or 1)
            if scenario.file_kinds.setdefault(name, kind) != kind:
                raise ScenarioError(f"line {number}: {name} is already made another way")
            if kind == "hex":
                content = parse_hex(value, number)
            elif kind in CODE_PAGES:
                content = encode_text(value, number, CODE_PAGES[kind])
            else:
                content = read_fixture(fixtures, value.strip(), number)
            scenario.files[name] = scenario.files.get(name, b"") + content * repeat
        elif (match := CHECK_FILE_DIRECTIVE.match(directive)) or (
                match := CHECK_FILE_CONTAINS_DIRECTIVE.match(directive)):
            name, kind, value = safe_name(match[1], number), match[2], match[3]
            if match.re is CHECK_FILE_CONTAINS_DIRECTIVE:
                kind = "contains" if kind == "text" else "contains-cp437"
            if kind == "size":
                try:
                    expected = int(value)
                except ValueError:
                    raise ScenarioError(f"line {number}: the size must be a number")
            elif kind == "hex":
                expected = parse_hex(value, number)
            elif kind in ("same-as", "same-nodes-as"):
                if kind == "same-nodes-as" and os.path.splitext(name)[1].lower() not in TREE_RECORD_SIZES:
                    raise ScenarioError(f"line {number}: same-nodes-as needs a .SMP or .mkp file")
                expected = read_fixture(fixtures, value.strip(), number)
            else:
                expected = encode_text(value, number, CODE_PAGES[kind])
            if kind in ("hex", "text", "cp437") and (name, kind) in joined_checks:
                index = joined_checks[(name, kind)]
                old = scenario.checks[index]
                scenario.checks[index] = (kind, name, old[2] + expected, old[3])
            else:
                joined_checks[(name, kind)] = len(scenario.checks)
                scenario.checks.append((kind, name, expected, number))
        elif match := MAKE_DIRECTIVE.match(directive):
            scenario.specials.append((safe_name(match[1], number), match[2]))
        elif match := LINK_DIRECTIVE.match(directive):
            scenario.links.append((safe_name(match[1], number), safe_name(match[2], number)))
        elif match := CHECK_PNG_DIRECTIVE.match(directive):
            scenario.checks.append(("png", safe_name(match[1], number),
                                    (int(match[2]), int(match[3]), match[4].lower()), number))
        elif match := CHECK_KIND_DIRECTIVE.match(directive):
            scenario.checks.append(("kind", safe_name(match[1], number), match[2], number))
        elif directive.startswith("unreadable "):
            scenario.unreadable.append(safe_name(directive[len("unreadable "):].strip(), number))
        elif directive.startswith("read-only "):
            scenario.read_only.append(safe_name(directive[len("read-only "):].strip(), number))
        elif directive.startswith("check-missing "):
            name = safe_name(directive[len("check-missing "):].strip(), number)
            scenario.checks.append(("missing", name, None, number))
        elif directive.startswith("check-only-files:"):
            names = directive[len("check-only-files:"):].split()
            scenario.only_files = [safe_name(name, number) for name in names]
            scenario.only_files_line = number
        elif directive.startswith("check-stdout-contains "):
            scenario.stdout_contains.append(unescape(directive[len("check-stdout-contains "):]))
        elif directive.startswith("check-stderr-contains "):
            scenario.stderr_contains.append(unescape(directive[len("check-stderr-contains "):]))
        else:
            raise ScenarioError(f"line {number}: unknown directive: {line}")
    if not scenario.program:
        raise ScenarioError("no '#! program:' line")
    return scenario


def find_file(folder, name):
    """The path of NAME in folder: as written, else the one entry that matches without case."""
    exact = os.path.join(folder, name)
    if os.path.exists(exact):
        return exact
    parent, base = os.path.split(exact)
    if os.path.isdir(parent):
        for entry in sorted(os.listdir(parent)):
            if entry.lower() == base.lower():
                return os.path.join(parent, entry)
    return None


def show_bytes(content, code_page, limit=200):
    text = content[:limit].decode(code_page, "replace")
    return repr(text) + (f" ... ({len(content)} bytes)" if len(content) > limit else "")


def first_difference_index(content, expected):
    return next((i for i, (a, b) in enumerate(zip(content, expected)) if a != b),
                min(len(content), len(expected)))


def first_difference(content, expected):
    return (f"from byte {first_difference_index(content, expected)} on"
            f" ({len(content)} bytes, the fixture {len(expected)})")


# Record sizes of the two programs' tree files, by extension.
TREE_RECORD_SIZES = {".smp": 972, ".mkp": 101}


def record_size(name):
    return TREE_RECORD_SIZES[os.path.splitext(name)[1].lower()]


def png_pixel(path, x, y):
    """The colour at (x, y) of an 8-bit RGB or RGBA picture as "rrggbb", as the programs' dumps
    write them; None when the file is no such picture or the point lies outside it."""
    with open(path, "rb") as picture:
        data = picture.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    position, compressed, width, height, kind = 8, b"", 0, 0, 0
    while position + 8 <= len(data):
        length = int.from_bytes(data[position:position + 4], "big")
        tag, body = data[position + 4:position + 8], data[position + 8:position + 8 + length]
        position += 12 + length
        if tag == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            kind = body[9]
        elif tag == b"IDAT":
            compressed += body
    pixel_bytes = {2: 3, 6: 4}.get(kind)
    if not pixel_bytes or not (0 <= x < width and 0 <= y < height):
        return None
    raw = zlib.decompress(compressed)
    stride = width * pixel_bytes
    previous = bytearray(stride)
    for row in range(y + 1):
        start = row * (stride + 1)
        method, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for at in range(stride):
            left = line[at - pixel_bytes] if at >= pixel_bytes else 0
            up = previous[at]
            corner = previous[at - pixel_bytes] if at >= pixel_bytes else 0
            if method == 1:
                line[at] = (line[at] + left) & 255
            elif method == 2:
                line[at] = (line[at] + up) & 255
            elif method == 3:
                line[at] = (line[at] + (left + up) // 2) & 255
            elif method == 4:
                guess = left + up - corner
                best = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - corner), 2, corner))[2]
                line[at] = (line[at] + best) & 255
        previous = line
    return previous[x * pixel_bytes:x * pixel_bytes + 3].hex()


def check_files(scenario, folder):
    failures = []
    for kind, name, expected, line in scenario.checks:
        path = find_file(folder, name)
        where = f"line {line}: {name}"
        if kind == "kind":
            exact = os.path.join(folder, name)
            is_kind = {"fifo": lambda: stat.S_ISFIFO(os.lstat(exact).st_mode),
                       "directory": lambda: os.path.isdir(exact) and not os.path.islink(exact),
                       "link": lambda: os.path.islink(exact)}[expected]
            if not os.path.lexists(exact) or not is_kind():
                failures.append(f"{where} is no longer a {expected}")
            continue
        if kind == "png":
            colour = png_pixel(path, expected[0], expected[1]) if path else None
            if colour != expected[2]:
                failures.append(f"{where} has {colour} at ({expected[0]}, {expected[1]}),"
                                f" expected {expected[2]}")
            continue
        if kind == "missing":
            if path:
                failures.append(f"{where} should not exist, but it does")
            continue
        if not path or not os.path.isfile(path):
            failures.append(f"{where} was not written")
            continue
        with open(path, "rb") as written:
            content = written.read()
        if kind == "size" and len(content) != expected:
            failures.append(f"{where} has {len(content)} bytes, expected {expected}")
        elif kind == "same-as" and content != expected:
            failures.append(f"{where} differs from its fixture {first_difference(content, expected)}")
        elif kind == "same-nodes-as":
            size = record_size(name)
            nodes, expected_nodes = content[2 * size:], expected[2 * size:]
            if nodes != expected_nodes:
                differ = first_difference_index(nodes, expected_nodes)
                failures.append(f"{where} differs from its fixture in node {differ // size + 1},"
                                f" byte {differ % size} of the record ({len(content)} bytes,"
                                f" the fixture {len(expected)})")
        elif kind == "hex" and content != expected:
            failures.append(f"{where} holds {content.hex(' ')}\n    expected {expected.hex(' ')}")
        elif kind in ("text", "cp437") and content != expected:
            code_page = CODE_PAGES[kind]
            failures.append(f"{where} holds {show_bytes(content, code_page)}\n"
                            f"    expected {show_bytes(expected, code_page)}")
        elif kind.startswith("contains") and expected not in content:
            code_page = CODE_PAGES[kind]
            failures.append(f"{where} does not contain {show_bytes(expected, code_page)};"
                            f" it holds {show_bytes(content, code_page, 2000)}")
    if scenario.only_files is not None:
        failures += check_only_files(scenario.only_files, scenario.only_files_line, folder)
    return failures


def check_only_files(names, line, folder):
    """Files of the directory (at any depth) that are not among the names, and names that are
    missing; names match without regard to case."""
    wanted = {name.lower() for name in names}
    present = set()
    failures = []
    for parent, _, files in os.walk(folder):
        for entry in files:
            relative = os.path.relpath(os.path.join(parent, entry), folder)
            present.add(relative.lower())
            if relative.lower() not in wanted:
                failures.append(f"line {line}: {relative} should not exist, but it does")
    for name in names:
        if name.lower() not in present:
            failures.append(f"line {line}: {name} was not written")
    return failures


def limits(file_size, memory):
    """What the child runs before the program: a cap on file sizes, as `ulimit -f` sets it, and
    on its address space, as `ulimit -v` does. The file-size signal keeps its default action,
    which ends the process, so the program itself must make a write past the cap fail instead."""
    if file_size is None and memory is None:
        return None

    def apply():
        if file_size is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_size, file_size))
        if memory is not None:
            resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
    return apply


def tail(text, lines=40):
    kept = text.splitlines()[-lines:]
    return "\n".join("    | " + line for line in kept) if kept else "    (nothing)"


CASE_DIRECTIVE = re.compile(r"^#!\s*case\s+([^:]+):\s*(.*)$")


def cases_of(text):
    """The cases of a table scenario as (name, {key: value}), in order; none for a plain one."""
    cases = []
    for number, line in enumerate(text.splitlines(), start=1):
        if match := CASE_DIRECTIVE.match(line):
            values = {}
            for pair in filter(None, (part.strip() for part in match[2].split(";"))):
                key, equals, value = pair.partition("=")
                if not equals:
                    raise ScenarioError(f"line {number}: a case needs KEY=VALUE pairs: {pair}")
                values[key.strip()] = value.strip()
            cases.append((match[1].strip(), values))
    return cases


def run(arguments):
    script = os.path.abspath(arguments.script)
    with open(script, encoding="utf-8") as source:
        text = source.read()
    try:
        cases = cases_of(text)
    except ScenarioError as error:
        print(f"{script}: {error}", file=sys.stderr)
        return 2
    if not cases:
        return run_one(arguments, script)
    failed = 0
    for name, values in cases:
        case_text = "\n".join(line for line in text.splitlines() if not CASE_DIRECTIVE.match(line))
        for key, value in values.items():
            case_text = case_text.replace("{" + key + "}", value)
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".script",
                                         prefix=os.path.basename(script).removesuffix(".script") +
                                         f"-{name}-", delete=False) as case_script:
            case_script.write(case_text + "\n")
        try:
            status = run_one(arguments, case_script.name)
        finally:
            os.unlink(case_script.name)
        if status != 0:
            print(f"  (case {name} of {script})", file=sys.stderr)
            failed = failed or status
    return failed


def run_one(arguments, script):
    fixtures = arguments.fixtures or os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenarios", "fixtures")
    try:
        scenario = read_scenario(script, fixtures)
    except ScenarioError as error:
        print(f"{script}: {error}", file=sys.stderr)
        return 2
    executable = os.path.join(arguments.bin, scenario.program)
    if not os.access(executable, os.X_OK):
        print(f"{script}: the program {executable} is not built", file=sys.stderr)
        return 2

    if scenario.memory_limit is not None and os.environ.get("KS_SANITIZED"):
        print(f"{script}: not run: a memory limit and AddressSanitizer do not go together")
        return 0
    folder = tempfile.mkdtemp(prefix="scenario-")
    try:
        for name, content in scenario.files.items():
            path = os.path.join(folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as made:
                made.write(content)
        for name in scenario.read_only:
            os.chmod(os.path.join(folder, name), 0o444)
        for name in scenario.unreadable:
            os.chmod(os.path.join(folder, name), 0)
        for name, kind in scenario.specials:
            path = os.path.join(folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            os.mkfifo(path) if kind == "fifo" else os.makedirs(path, exist_ok=True)
        for name, target in scenario.links:
            os.symlink(target, os.path.join(folder, name))
        if scenario.command_line is not None:
            command = [executable] + scenario.command_line
        else:
            command = [executable, "--headless", "--script", script] + scenario.args
        failures = []
        try:
            result = subprocess.run(command, cwd=folder, capture_output=True, timeout=TIMEOUT_SECONDS,
                                    env=dict(os.environ, **scenario.environment),
                                    preexec_fn=limits(scenario.file_size_limit, scenario.memory_limit))
            stdout = result.stdout.decode("utf-8", "replace")
            stderr = result.stderr.decode("utf-8", "replace")
            if result.returncode != scenario.exit_status:
                failures.append(f"the exit status was {result.returncode}, expected {scenario.exit_status}")
        except subprocess.TimeoutExpired as expired:
            stdout = (expired.stdout or b"").decode("utf-8", "replace")
            stderr = (expired.stderr or b"").decode("utf-8", "replace")
            failures.append(f"the program did not end within {TIMEOUT_SECONDS} s")
        for text in scenario.stdout_contains:
            if text not in stdout:
                failures.append(f"the standard output does not contain {text!r}")
        for text in scenario.stderr_contains:
            if text not in stderr:
                failures.append(f"the standard error does not contain {text!r}")
        failures += check_files(scenario, folder)

        if not failures:
            return 0
        print(f"FAILED: {script}", file=sys.stderr)
        print("  ran: " + " ".join(shlex.quote(part) for part in command), file=sys.stderr)
        print(f"  in:  {folder}" + ("" if arguments.keep else " (removed; --keep keeps it)"), file=sys.stderr)
        for failure in failures:
            print("  - " + failure, file=sys.stderr)
        print("  standard output:\n" + tail(stdout), file=sys.stderr)
        print("  standard error:\n" + tail(stderr), file=sys.stderr)
        return 1
    finally:
        if not arguments.keep:
            shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description="Runs one scenario script headless and checks the outcome.")
    parser.add_argument("--bin", required=True, help="the build's folder of executables")
    parser.add_argument("--fixtures", help="the folder of fixture files (default: scenarios/fixtures here)")
    parser.add_argument("--keep", action="store_true", help="keep the run's directory")
    parser.add_argument("script")
    return run(parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
