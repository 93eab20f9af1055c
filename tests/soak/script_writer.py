"""Writes one random script for a soak run: the header that sets up its run (program, options,
settings and demo files, as scenario_runner.py reads them) and the input of a person who uses
the program at random.

The input is weighted so that it reaches deep: most of it opens a menu and chooses a row, and
what follows fits the command that row runs (a file name at a save prompt, fields and F9 in a
form, clicks on the configuration screen, keys in the editor). The rest is noise of every kind:
typed text with letters beyond ASCII, single keys, pointer moves over the whole screen, clicks
and drags. Every event is followed by a short wait, as a person looks before the next key.
"""

import random

import soak_fixtures

# Pointer positions in the driver's coordinates: text cell (column c, row r), 1-based, covers
# x = 8(c - 1) .. 8(c - 1) + 7 and y = 8(r - 1) .. 8(r - 1) + 7; the graphic views run in
# 640 x 480.
SCREEN_WIDTH, SCREEN_HEIGHT = 640, 480

LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZäöåÄÖÅéü"
DIGITS = "0123456789"
# Everything else a person may type, "\" and "\"" included (the writer escapes them). "/" is
# left out of random text, so that no typed name can be an absolute path: file names get their
# paths from file_name() alone.
OTHERS = " .,-:;!?()*+=_'#&%@<>[]{}|~\\\"ß½°"

NAMED_KEYS = ["Enter", "Esc", "Space", "Backspace", "Tab", "Up", "Down", "Left", "Right", "Home",
              "End", "PgUp", "PgDn", "Ins", "Del", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
              "F9", "F10", "Shift+F5", "Ctrl+C"]
EDITOR_KEYS = ["Enter", "Backspace", "Del", "Up", "Down", "Left", "Right", "PgUp", "PgDn", "Home",
               "End", "F5", "F6", "F7", "F8"]
ANSWERS = ["Y", "K", "y", "k", "N", "E", "n", "Esc", "Enter"]

# The menus: title column of each band and the rows that each program's menus hold, with the
# kind of screen the row's command shows (what the input after the choice is made for).
MENU_COLUMNS = [(4, 18), (23, 39), (43, 59), (63, 77)]  # cells that highlight a row
FILE_ROWS = {4: "new", 5: "open", 6: "save", 7: "save_as", 8: "help", 9: "quit", 10: "none",
             11: "language"}
MENUS = {
    "kantelvo": [
        FILE_ROWS,
        {4: "person_form", 5: "person_search", 6: "remove", 7: "person_form", 8: "editor",
         9: "none", 10: "none", 11: "none"},
        {4: "person_search", 5: "person_search", 6: "view", 7: "view", 8: "list", 9: "photos",
         10: "list_search", 11: "branch_list"},
        {4: "name_entry", 5: "name_entry", 6: "list", 7: "list", 8: "list", 9: "configure",
         10: "help", 11: "list", 15: "rename"},
    ],
    "saldoma": [
        FILE_ROWS,
        {4: "number_entry", 5: "account_form", 6: "editor", 7: "none", 8: "none", 9: "none",
         10: "none", 11: "none"},
        {4: "view", 5: "view", 6: "list", 7: "list", 8: "list_search", 9: "branch_list",
         10: "list", 11: "none"},
        {4: "name_entry", 5: "name_entry", 6: "list", 7: "configure", 8: "help", 9: "none",
         10: "none", 11: "none"},
    ],
}
# How often each menu is chosen: FILE saves, opens and quits, the others reach the features.
MENU_WEIGHTS = [3, 3, 3, 2]

PATIENCE_MS = 2000
# Driver and mode pairs the graphics mode dialog offers; other numbers make the graphic screens
# fail, and the five-branch view then ends the program.
GRAPHICS_MODES = [(1, 0), (1, 4), (2, 5), (3, 1), (4, 0), (5, 3), (7, 0), (8, 2), (9, 0), (9, 1),
                  (9, 2), (10, 0), (0, 0)]
ADAPTERS = ["VGA"] * 12 + ["EGA", "EGA64", "CGA", "MCGA", "HERC", "ATT", "EGAMONO", "PC3270"]


def program_of(seed):
    """The program a script of this seed runs: the first draw of its random numbers."""
    return random.Random(seed).choice(sorted(MENUS))


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class ScriptWriter:
    """seed: the script's own; events: how many input lines to write at least; names and
    receipts: what the demo tree holds, so that a name typed at a prompt is often found."""

    def __init__(self, seed, events, names=(), receipts=()):
        self.rng = random.Random(seed)
        self.seed = seed
        self.wanted_events = events
        self.names = list(names) or ["X"]
        self.receipts = list(receipts) or [1]
        self.lines = []
        self.events = 0
        self.program = program_of(seed)
        self.finnish = self.rng.random() < 0.5
        self.options = self.choose_options()

    # -- the run's set-up --------------------------------------------------------------------

    def settings_file(self):
        """One record of the language of the run, now and then after others or before a part
        of one, and with values out of range, as a file from elsewhere may hold them."""
        rng = self.rng

        def record(language):
            speed_up = 1 if rng.random() < 0.7 else 0
            background_five, background_nine = rng.randrange(16), rng.randrange(16)
            if rng.random() < 0.05:
                speed_up, background_five, background_nine = 7, 300, 65535
            return (bytes([speed_up, rng.randrange(2), 0]) + background_five.to_bytes(2, "little")
                    + background_nine.to_bytes(2, "little") + language.to_bytes(2, "little"))

        language = 2 if self.finnish else rng.choice([1, 1, 1, 0])
        content = record(language)
        if rng.random() < 0.1:
            content = record(rng.choice([0, 1, 2, 3, 9999])) + content
        if rng.random() < 0.05:
            content += bytes(rng.randrange(1, 9))
        return content

    def start_files(self, demo_files):
        """The files of the run's directory and the fixture each is copied from: the demo
        files, now and then with long notes, a tree file cut short or a page of copies."""
        rng = self.rng
        extension = soak_fixtures.TREE_EXTENSIONS[self.program]
        files = {name: name for name in demo_files}
        tree = next(name for name in demo_files if name.endswith(extension))
        notes = next(name for name in demo_files if name.lower().endswith(".doc"))
        roll = rng.random()
        if roll < 0.15:
            files[notes] = soak_fixtures.LONG_NOTES
        elif roll < 0.2:
            files[notes] = soak_fixtures.CUT_NOTES
        if rng.random() < 0.1:
            files["OSA" + extension] = soak_fixtures.cut_tree(self.program)
        if rng.random() < 0.08:
            for number in range(rng.randrange(18, 26)):
                files[f"KOPIO{number:02d}{extension}"] = tree
        return files

    def odd_names(self, files):
        """Now and then the tree file is a link to a file in a folder below, or the notes file's
        name is taken by a FIFO or by a link to nothing; the judge checks that they stay so
        and that nothing is made where the link points."""
        rng = self.rng
        extension = soak_fixtures.TREE_EXTENSIONS[self.program]
        tree = next(name for name in files if name.endswith(extension))
        notes = next((name for name in files if name.lower().endswith(".doc")), None)
        roll = rng.random()
        if roll < 0.05:
            files["linked/" + tree] = files.pop(tree)
            return [f"#! link {tree} -> linked/{tree}"]
        if roll < 0.08 and notes:
            files.pop(notes)
            return [f"#! make {notes} fifo"]
        if roll < 0.11 and notes:
            files.pop(notes)
            return ["#! make elsewhere directory", f"#! link {notes} -> elsewhere/planted.doc"]
        return []

    def choose_options(self):
        rng = self.rng
        options = ["--printer", "printer.txt" if rng.random() < 0.8 else "none"]
        adapter = rng.choice(ADAPTERS)
        if adapter != "VGA":
            options += ["--adapter", adapter]
        if rng.random() < 0.05:
            options.append("--no-mouse")
        if rng.random() < 0.1:
            options += ["--heap-size", rng.choice(["30k", "64k", "100k", "200k", "2M"])]
        return options

    def header(self, demo_files):
        language = "Finnish" if self.finnish else "English"
        lines = [f"# soak script, seed {self.seed}: {self.program} in {language}",
                 f"#! program: {self.program}",
                 "#! args: " + " ".join(self.options),
                 "#! file asetuk.set hex: " + self.settings_file().hex(" ")]
        files = self.start_files(demo_files)
        lines += self.odd_names(files)
        lines += [f"#! file {name} from: {self.program}/{source}" for name, source in files.items()]
        if self.rng.random() < 0.03:
            lines.append("#! env: KANTELVO_SALDOMA_DATA=/nonexistent")  # no help files
        # A person who does not wait for ever when a key or click goes unread.
        lines.append(f"patience {PATIENCE_MS}")
        return lines

    # -- events ------------------------------------------------------------------------------

    def event(self, line):
        self.lines.append(line)
        self.events += 1
        self.pause()

    def pause(self):
        roll = self.rng.random()
        if roll < 0.85:
            ms = self.rng.randrange(20, 150)
        elif roll < 0.97:
            ms = self.rng.randrange(150, 1200)
        else:
            ms = self.rng.randrange(1200, 4000)
        self.lines.append(f"wait {ms}")

    def wait(self, ms):
        self.lines.append(f"wait {ms}")

    def key(self, name, times=1):
        self.event(f"key {name}" + (f" x{times}" if times > 1 else ""))

    def type_text(self, text):
        if text:
            self.event("type " + quoted(text))

    def cell_point(self, column, row):
        return (8 * (column - 1) + self.rng.randrange(8), 8 * (row - 1) + self.rng.randrange(8))

    def anywhere(self):
        rng = self.rng
        if rng.random() < 0.05:  # past the edges: the driver confines the pointer
            return (rng.randrange(-50, SCREEN_WIDTH + 50), rng.randrange(-50, SCREEN_HEIGHT + 50))
        if rng.random() < 0.6:  # the text screen
            return (rng.randrange(640), rng.randrange(200))
        return (rng.randrange(SCREEN_WIDTH), rng.randrange(SCREEN_HEIGHT))

    def move(self, point):
        self.event(f"move {point[0]} {point[1]}")

    def click(self, point=None, command="click"):
        self.event(command + (f" {point[0]} {point[1]}" if point else ""))

    def drag(self):
        rng = self.rng
        button = rng.choice(["left", "left", "left", "right"])
        start = self.anywhere()
        self.event(f"press {button} {start[0]} {start[1]}")
        for _ in range(rng.randrange(1, 5)):
            self.move(self.anywhere())
        end = self.anywhere()
        self.event(f"release {button} {end[0]} {end[1]}")

    # -- text a person types -----------------------------------------------------------------

    def word(self, length=None):
        rng = self.rng
        length = length or rng.randrange(1, 12)
        return "".join(rng.choice(LETTERS) for _ in range(length))

    def random_text(self):
        rng = self.rng
        length = rng.choice([1, 3, 8, 15, 30, 31, 45, 80, 120])
        pool = LETTERS * 4 + DIGITS + OTHERS
        return "".join(rng.choice(pool) for _ in range(length))

    def person_name(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.5:
            name = rng.choice(self.names)
            return name.lower() if rng.random() < 0.3 else name
        if roll < 0.9:
            return self.word(rng.randrange(2, 10)) + " " + self.word(rng.randrange(2, 12))
        return self.random_text()

    def name_part(self):
        """A piece of a known name, as a search by part of a name takes it."""
        name = self.rng.choice(self.names)
        start = self.rng.randrange(len(name))
        return name[start:start + self.rng.randrange(1, 8)]

    def date(self):
        rng = self.rng
        forms = [f"{rng.randrange(1, 32)}.{rng.randrange(1, 13)}.{rng.randrange(1600, 2030)}",
                 str(rng.randrange(1500, 2100)), "", self.random_text()[:12]]
        return rng.choice(forms)

    def sum_text(self):
        rng = self.rng
        forms = [str(rng.randrange(0, 100000)),
                 f"{rng.randrange(0, 10000)}.{rng.randrange(100):02d}",
                 f"-{rng.randrange(1000)}", "1e30", "99999999999", self.word(3)]
        return rng.choice(forms)

    def file_name(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.5:
            return self.word(rng.randrange(1, 9))
        if roll < 0.65:
            return self.word(rng.randrange(20, 34))  # long names: the extension must survive
        if roll < 0.75:
            return self.word(4) + rng.choice([".SMP", ".mkp", ".doc", ".txt", ".", ".s"])
        if roll < 0.82:
            return rng.choice(["SUKU", "suku", "KOTI", "koti", "asetuk.set", "help6", "tilihelp"])
        if roll < 0.88:
            # Paths the programs refuse; relative ones only, so that one a program took would
            # land beside the run's directory, where the soak looks, and never elsewhere.
            folder = rng.choice(["..", self.word(3)])
            return folder + rng.choice(["/", "\\"]) + self.word(5)
        return self.random_text()[:rng.randrange(1, 40)]

    # -- what follows a menu choice ----------------------------------------------------------

    def answer(self):
        self.key(self.rng.choice(ANSWERS))

    def name_prompt(self):
        rng = self.rng
        if rng.random() < 0.85:
            self.type_text(self.file_name())
        self.key("Enter")
        if rng.random() < 0.3:
            self.answer()

    def open_file(self):
        rng = self.rng
        if rng.random() < 0.3:  # the question about unsaved changes
            self.answer()
            if rng.random() < 0.3:
                self.name_prompt()
        self.wait(2200)  # the "wait" animation
        roll = rng.random()
        if roll < 0.45:
            self.key("Enter")
        elif roll < 0.65:
            self.key("Down", rng.randrange(1, 5))
            self.key(rng.choice(["Enter", "Space"]))
        elif roll < 0.8:
            self.click(self.cell_point(rng.randrange(1, 41), rng.randrange(2, 12)),
                       rng.choice(["click", "rclick"]))
        elif roll < 0.9:
            self.type_text(self.file_name())
            self.key("Enter")
        else:
            self.key(rng.choice(["Esc", "PgDn", "PgUp"]))
        self.wait(1200)  # the count of records read
        if rng.random() < 0.3:
            self.key("Enter")

    def quit(self):
        if self.rng.random() < 0.5:
            self.answer()
            if self.rng.random() < 0.4:
                self.name_prompt()
        if self.rng.random() < 0.5:
            self.answer()  # the question about changed notes

    def form(self, fields):
        rng = self.rng
        for _ in range(rng.randrange(1, 12)):
            roll = rng.random()
            if roll < 0.5:
                self.type_text(rng.choice(fields)())
                self.key("Enter")
            elif roll < 0.75:
                self.key(rng.choice(["Enter", "Down", "Up", "Tab", "PgDn", "PgUp", "Backspace",
                                     "Del", "Left", "Right", "Home", "End"]))
            elif roll < 0.85:
                self.click(self.cell_point(rng.randrange(1, 81), rng.randrange(1, 26)))
            else:
                self.type_text(self.random_text())
        self.key(rng.choice(["F9", "F9", "F9", "Esc", "Esc", "F1", "F10"]))
        self.wait(1500)
        if rng.random() < 0.5:
            self.key(rng.choice(["Enter", "Y", "N", "Esc"]))

    def person_form(self):
        self.form([self.person_name, self.person_name, self.date, self.random_text])

    def account_form(self):
        self.form([self.person_name, self.sum_text, self.date, self.random_text,
                   lambda: str(self.rng.choice(self.receipts + [0, -1, 999]))])

    def name_entry(self):
        self.type_text(self.person_name() if self.rng.random() < 0.7 else self.name_part())
        self.key("Enter")
        self.page_keys()

    def number_entry(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.6:
            self.type_text(str(rng.choice(self.receipts)))
        elif roll < 0.9:
            self.type_text(str(rng.randrange(-2, 300)))
        else:
            self.type_text(self.word(3))
        self.key("Enter")
        if self.rng.random() < 0.6:
            self.account_form()

    def page_keys(self):
        rng = self.rng
        for _ in range(rng.randrange(0, 6)):
            self.key(rng.choice(["Enter", "Space", "Esc", "Q", "q", "PgDn", "Y", "N"]))

    def list_command(self):
        if self.rng.random() < 0.5:
            self.answer()  # "printed ?"
        self.page_keys()

    def editor(self):
        rng = self.rng
        for _ in range(rng.randrange(3, 25)):
            roll = rng.random()
            if roll < 0.3:
                self.type_text(self.random_text())
            elif roll < 0.65:
                self.key(rng.choice(EDITOR_KEYS), rng.choice([1, 1, 1, 3, 20]))
            elif roll < 0.72:
                self.key(rng.choice(["Enter", "Down", "PgDn"]), rng.randrange(40, 460))
            elif roll < 0.8:
                self.mark_block()
            elif roll < 0.85:
                self.click(self.cell_point(rng.randrange(1, 81), rng.randrange(1, 51)))
            elif roll < 0.9:
                self.key("F10")
                self.type_text(str(rng.randrange(-5, 600)))
                self.key("Enter")
                self.type_text(str(rng.randrange(-5, 600)))
                self.key("Enter")
                self.key(rng.choice(["Enter", "Esc"]))
            else:
                self.key("F9")
                self.wait(1100)
        self.key(rng.choice(["Esc", "Esc", "Ctrl+C"]))

    def mark_block(self):
        """Lines marked by a drag of the left button down the editor's rows, then cut and
        pasted, as often as not."""
        rng = self.rng
        first = rng.randrange(1, 41)
        last = min(50, first + rng.randrange(0, 45))
        column = rng.randrange(1, 81)
        self.event(f"press left {8 * (column - 1)} {8 * (first - 1)}")
        self.move(self.cell_point(column, last))
        self.event(f"release left {8 * (column - 1)} {8 * (last - 1)}")
        if rng.random() < 0.7:
            self.key("Del")
            self.move(self.cell_point(rng.randrange(1, 81), rng.randrange(2, 40)))
            self.click()
            self.key("F8", rng.choice([1, 1, 2, 15]))

    def configure(self):
        rng = self.rng
        self.wait(5000)  # the running figure
        for _ in range(rng.randrange(0, 8)):
            row = rng.choice([8, 10, 12, 14, 16, rng.randrange(1, 26)])
            self.click(self.cell_point(rng.randrange(30, 81), row - 1))
        if rng.random() < 0.15:
            self.click(self.cell_point(rng.randrange(40, 81), 17))  # change graphic mode
            self.key(rng.choice(["k", "K", "n"]))
            pair = rng.choice(GRAPHICS_MODES) if rng.random() < 0.8 else (rng.randrange(-2, 12),
                                                                          rng.randrange(-2, 7))
            for number in pair:
                self.type_text(str(number))
                self.key("Enter")
        self.click(self.cell_point(rng.randrange(1, 81), rng.choice([19, 21])))

    def help_viewer(self):
        rng = self.rng
        for _ in range(rng.randrange(1, 8)):
            roll = rng.random()
            if roll < 0.5:
                self.click(self.cell_point(rng.randrange(1, 81), rng.randrange(1, 26)))
            else:
                self.key(rng.choice(["PgDn", "PgUp", "Up", "Down", "Enter", "Esc", "Space"]))
        self.key("Esc")

    def tree_view(self):
        rng = self.rng
        for _ in range(rng.randrange(2, 15)):
            roll = rng.random()
            if roll < 0.55:
                self.click((rng.randrange(SCREEN_WIDTH), rng.randrange(SCREEN_HEIGHT)),
                           rng.choice(["click", "click", "click", "rclick", "mclick"]))
            elif roll < 0.7:
                self.drag()
            elif roll < 0.85:
                self.key(rng.choice(NAMED_KEYS + ["Y", "N"]))
            else:
                self.type_text(self.person_name())
                self.key("Enter")
        self.key("Esc")

    def follow(self, kind):
        follow_ups = {
            "open": self.open_file, "save": self.name_prompt, "save_as": self.name_prompt,
            "new": self.person_form if self.program == "kantelvo" else self.name_entry,
            "quit": self.quit, "help": self.help_viewer, "person_form": self.person_form,
            "account_form": self.account_form, "person_search": self.name_entry,
            "name_entry": self.name_entry, "number_entry": self.number_entry,
            "remove": self.name_entry, "rename": self.name_entry, "editor": self.editor,
            "configure": self.configure, "view": self.tree_view, "photos": self.tree_view,
            "list": self.list_command, "list_search": self.tree_view,
            "branch_list": self.name_entry,
        }
        if kind in follow_ups:
            follow_ups[kind]()

    # -- choosing a menu row -----------------------------------------------------------------

    def choose_menu_row(self, menu=None, row=None):
        rng = self.rng
        menus = MENUS[self.program]
        if menu is None:
            menu = rng.choices(range(4), MENU_WEIGHTS)[0]
        while row is None or (menus[menu][row] == "quit" and rng.random() < 0.85):
            # Quitting ends the run: a script quits now and then, and always at its end.
            row = rng.choice(sorted(menus[menu]))
        first, last = MENU_COLUMNS[menu]
        self.move(self.cell_point(rng.randrange(first, last + 1), 3))
        if rng.random() < 0.7 or row > 11:
            self.click(self.cell_point(rng.randrange(first, last + 1), row))
        else:
            if row > 3:
                self.key("Down", row - 3)
            self.key(rng.choice(["Enter", "Enter", "Space"]))
        self.follow(menus[menu][row])

    def noise(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.2:
            self.type_text(self.random_text())
        elif roll < 0.45:
            self.key(rng.choice(NAMED_KEYS), rng.choice([1, 1, 1, 1, 2, 5]))
        elif roll < 0.55:
            self.answer()
        elif roll < 0.75:
            self.move(self.anywhere())
        elif roll < 0.9:
            self.click(self.anywhere(), rng.choice(["click", "click", "rclick", "mclick"]))
        else:
            self.drag()

    def start(self):
        """Most runs begin with a tree: the demo file opened, or a new root."""
        if "--no-mouse" in self.options:
            self.answer()  # to the question whether to stop without a mouse
        roll = self.rng.random()
        if roll < 0.75:
            self.choose_menu_row(0, 5)
        elif roll < 0.9:
            self.choose_menu_row(0, 4)

    def write(self, demo_files):
        self.lines = self.header(demo_files)
        self.wait(100)
        self.start()
        while self.events < self.wanted_events:
            if self.rng.random() < 0.55:
                self.choose_menu_row()
            else:
                self.noise()
        if self.rng.random() < 0.5:  # save under a new name, then quit
            self.choose_menu_row(0, 7)
        self.choose_menu_row(0, 9)
        return "\n".join(self.lines) + "\n"
