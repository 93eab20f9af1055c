#!/usr/bin/env python3
"""A whole program in a real window on SDL's offscreen driver, in real time: after a change,
FILE / QUIT answered N ends the program within a few seconds of the script's own waits.

    window_pacing_test.py --bin BUILD/bin
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "scenarios", "fixtures")
# The script's waits and the pauses of the program without speed-up add up to about 25 s;
# the star field paced as a wait for a key took 160 s more.
BOUND_SECONDS = 60
BIN = None


class WindowPacing(unittest.TestCase):
    def test_quit_after_a_change_ends_promptly(self):
        with tempfile.TemporaryDirectory(prefix="window-pacing-") as folder:
            shutil.copy(os.path.join(FIXTURES, "FAMILY.SMP"), folder)
            with open(os.path.join(folder, "asetuk.set"), "wb") as settings:
                # speed-up off, so the closing effect runs
                settings.write(bytes.fromhex("00 01 00 08 00 08 00 01 00"))
            environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                               SDL_RENDER_DRIVER="software")
            command = [os.path.join(BIN, "kantelvo"), "--mute", "--script",
                       os.path.join(HERE, "window", "quit_after_a_change.script")]
            started = time.monotonic()
            try:
                result = subprocess.run(command, cwd=folder, env=environment, capture_output=True,
                                        timeout=BOUND_SECONDS)
            except subprocess.TimeoutExpired:
                self.fail(f"the program was still running after {BOUND_SECONDS} s")
            seconds = time.monotonic() - started
            self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))
            print(f"ended after {seconds:.1f} s", file=sys.stderr)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    known, rest = parser.parse_known_args()
    BIN = os.path.abspath(known.bin)
    unittest.main(argv=[sys.argv[0]] + rest)
