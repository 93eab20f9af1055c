#!/usr/bin/env python3
"""The layering check passes on the source tree and fails on an include planted in a copy of
it that goes up the layers or sideways."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECK = os.path.join(ROOT, "scripts", "check_layers.py")


def check(source_folder):
    return subprocess.run([sys.executable, CHECK, source_folder], capture_output=True, text=True)


class LayersTest(unittest.TestCase):
    def test_the_tree_passes(self):
        result = check(os.path.join(ROOT, "src"))
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_planted_includes_fail(self):
        cases = [("tree/notes_file.cpp", "view/record_kind.h", "a layer above"),
                 ("view/scroll_window.cpp", "editor/notes_editor.h", "beside it"),
                 ("platform/cp437.cpp", "core/program_state.h", "a layer above"),
                 ("platform/sdl/keymap.cpp", "platform/headless/headless_front_end.h", "beside it"),
                 ("platform/script/script.cpp", "platform/sdl/keymap.h", "a layer above")]
        for source, header, complaint in cases:
            with self.subTest(source=source, header=header), \
                    tempfile.TemporaryDirectory(prefix="layers-") as scratch:
                copy = os.path.join(scratch, "src")
                shutil.copytree(os.path.join(ROOT, "src"), copy)
                with open(os.path.join(copy, source), "a", encoding="utf-8") as planted:
                    planted.write(f'\n#include "{header}"\n')
                result = check(copy)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"{source}:", result.stderr)
                self.assertIn(complaint, result.stderr)


if __name__ == "__main__":
    unittest.main()
