"""The files soak scripts start from: a copy of the demo data, one folder a program, with a few
variants of it beside, made from the demo files the same way every time so that a kept script
replays on the same bytes:

- variants/long.doc: the demo notes repeated to 1000 lines, more than either editor holds;
- variants/cut.SMP, variants/cut.mkp: the demo tree cut off in the middle of a record;
- variants/cut.doc: the demo notes cut off in the middle of a line.
"""

import os
import shutil

RECORD_SIZES = {"kantelvo": 972, "saldoma": 101}
TREE_EXTENSIONS = {"kantelvo": ".SMP", "saldoma": ".mkp"}
NOTES_RECORD = 81
LONG_NOTES_LINES = 1000
LONG_NOTES = "variants/long.doc"
CUT_NOTES = "variants/cut.doc"


def cut_tree(program):
    return "variants/cut" + TREE_EXTENSIONS[program]


def demo_files(folder):
    """The demo files of one program, in its subfolders too, without the variants."""
    found = []
    for directory, subfolders, names in os.walk(folder):
        subfolders[:] = [name for name in subfolders if directory != folder or name != "variants"]
        found += [os.path.relpath(os.path.join(directory, name), folder) for name in names]
    return sorted(found)


def make_fixtures(demo, target):
    """Copies the demo folder to target and adds the variants of each program's first tree."""
    for program in RECORD_SIZES:
        source = os.path.join(demo, program)
        folder = os.path.join(target, program)
        shutil.copytree(source, folder)
        os.mkdir(os.path.join(folder, "variants"))
        files = demo_files(folder)
        tree = next(name for name in files if name.endswith(TREE_EXTENSIONS[program]))
        notes = next(name for name in files if name.lower().endswith(".doc"))
        with open(os.path.join(folder, tree), "rb") as file:
            content = file.read()
        with open(os.path.join(folder, cut_tree(program)), "wb") as cut:
            cut.write(content[:len(content) // 2 // RECORD_SIZES[program] * RECORD_SIZES[program]
                              + RECORD_SIZES[program] // 2])
        with open(os.path.join(folder, notes), "rb") as file:
            lines = [line for line in iter(lambda: file.read(NOTES_RECORD), b"")
                     if len(line) == NOTES_RECORD]
        with open(os.path.join(folder, CUT_NOTES), "wb") as cut:
            half = len(lines) // 2
            cut.write(b"".join(lines[:half]) + lines[half][:NOTES_RECORD // 2])
        with open(os.path.join(folder, LONG_NOTES), "wb") as long_notes:
            long_notes.write(b"".join(lines[i % len(lines)] for i in range(LONG_NOTES_LINES)))


def demo_tree(folder, program):
    """The names (kantelvo) or titles and receipt numbers (saldoma) of the demo tree files."""
    record = RECORD_SIZES[program]
    name_at = 0 if program == "kantelvo" else 18
    names, receipts = set(), set()
    for entry in demo_files(folder):
        if not entry.lower().endswith(TREE_EXTENSIONS[program].lower()):
            continue
        with open(os.path.join(folder, entry), "rb") as tree:
            content = tree.read()
        for start in range(2 * record, len(content) - record + 1, record):
            names.add(content[start + name_at:start + name_at + 30].decode("cp437").rstrip())
            if program == "saldoma":
                receipts.add(int.from_bytes(content[start + 16:start + 18], "little", signed=True))
    return sorted(name for name in names if name), sorted(receipts)
