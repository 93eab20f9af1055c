#!/usr/bin/env python3
"""Check the UTF-8 sources of the help files.

Usage: check_help.py [FILE ...]

Without arguments the four help sources under data/help/ of the repository
are checked.  Each file must be UTF-8 text with LF line ends and hold
exactly 201 lines (numbered 0..200), each of at most 78 characters, using
only characters that exist in code page 437 (no tabs, no other control
characters).  The lines that the help viewer never shows (45..49, 95..99,
145..149, 195..200) must be empty.  Exits with status 1 and a message per
problem when a file does not pass.
"""

import os
import sys

LINE_COUNT = 201
MAX_WIDTH = 78
HIDDEN_LINES = (list(range(45, 50)) + list(range(95, 100)) +
                list(range(145, 150)) + list(range(195, 201)))
DEFAULT_FILES = ("help6.txt", "apu6.txt", "tilihelp.txt", "tiliapu.txt")


def check_file(path):
    """Return a list of problem messages for one help source file."""
    problems = []
    try:
        with open(path, "rb") as handle:
            raw = handle.read()
    except OSError as error:
        return ["cannot read file: %s" % error]

    if b"\r" in raw:
        problems.append("contains CR characters (write LF line ends only)")
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        return problems + ["not valid UTF-8: %s" % error]
    if text.startswith("\ufeff"):
        problems.append("starts with a byte order mark")
        text = text[1:]

    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()  # the final line end does not start another line
    else:
        problems.append("last line has no line end")
    if len(lines) != LINE_COUNT:
        problems.append("has %d lines, expected %d" % (len(lines), LINE_COUNT))

    for number, line in enumerate(lines):
        line = line.rstrip("\r")
        if len(line) > MAX_WIDTH:
            problems.append("line %d: %d characters, at most %d allowed"
                            % (number, len(line), MAX_WIDTH))
        for char in line:
            if char == "\t":
                problems.append("line %d: contains a tab" % number)
                break
            if ord(char) < 32 or ord(char) == 127:
                problems.append("line %d: control character U+%04X"
                                % (number, ord(char)))
                break
            try:
                char.encode("cp437")
            except UnicodeEncodeError:
                problems.append("line %d: character %r (U+%04X) is not in "
                                "code page 437" % (number, char, ord(char)))
        if line != line.rstrip(" "):
            problems.append("line %d: trailing blanks" % number)

    for number in HIDDEN_LINES:
        if number < len(lines) and lines[number] != "":
            problems.append("line %d: must be empty (never shown)" % number)
    return problems


def main(argv):
    paths = argv[1:]
    if not paths:
        root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        paths = [os.path.join(root, "data", "help", name)
                 for name in DEFAULT_FILES]
    failed = False
    for path in paths:
        problems = check_file(path)
        if problems:
            failed = True
            for problem in problems:
                print("%s: %s" % (path, problem), file=sys.stderr)
        else:
            print("%s: OK" % path)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
