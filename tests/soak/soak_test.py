"""Tests of the soak's own judgement and of its shrinker: a judge that missed a failure would
let the soak pass over the faults it is there to find."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import shrink  # noqa: E402
import soak_run  # noqa: E402
from script_writer import ScriptWriter, program_of  # noqa: E402


def account_tree(*links):
    """A saldoma tree file: two blank records, then one record per (firstChild, nextSibling)
    pair of presence flags."""
    content = bytes(2 * 101)
    for has_child, has_sibling in links:
        record = bytearray(101)
        record[89:93] = b"\x04\x00\x10\x00" if has_child else bytes(4)
        record[93:97] = b"\x08\x00\x10\x00" if has_sibling else bytes(4)
        content += bytes(record)
    return content


class JudgeTest(unittest.TestCase):
    def judge(self, returncode=0, stderr="", timed_out=False, outside=(), files=None,
              program="kantelvo"):
        with tempfile.TemporaryDirectory() as folder:
            for name, content in (files or {}).items():
                with open(os.path.join(folder, name), "wb") as made:
                    made.write(bytes(content) if isinstance(content, int) else content)
            failure = soak_run.judge(returncode, stderr, timed_out, 60, folder, list(outside),
                                     program=program)
        return failure.partition(":")[0]

    def test_each_kind_of_failure_is_told(self):
        cases = [
            ("a good run", {}, ""),
            ("the run ran out of time", {"timed_out": True, "returncode": None}, "hang"),
            ("a signal", {"returncode": -11}, "crash"),
            ("an address report", {"returncode": 1, "stderr": "==1==ERROR: AddressSanitizer: SEGV"},
             "sanitizer"),
            ("undefined behaviour", {"returncode": 1, "stderr": "a.cpp:3:7: runtime error: shift"},
             "sanitizer"),
            ("a leak at the end", {"stderr": "==1==ERROR: LeakSanitizer: detected memory leaks"},
             "sanitizer"),
            ("a program that only pauses", {"returncode": 99, "stderr":
             "s.script:9: the program took this event but did not poll again: key a"}, "hang"),
            ("an event not taken while pausing", {"returncode": 99, "stderr":
             "s.script:9: the program did not take this event: click 1 1"}, "hang"),
            ("a script the program did not understand", {"returncode": 2}, "exit status"),
            ("the end after a failed graphics start", {"returncode": 1}, ""),
            ("a file beside the run's folder", {"outside": ["x.SMP"]}, "wrote outside"),
        ]
        for name, arguments, kind in cases:
            with self.subTest(name):
                self.assertEqual(self.judge(**arguments), kind)

    def test_tree_and_notes_files_must_be_whole_records_whatever_the_case_of_the_name(self):
        self.assertEqual(self.judge(files={"A.SMP": 972 * 3, "b.smp": 972 * 3, "E.doc": 81 * 2,
                                           "printer.txt": 7, "asetuk.set": 13}), "")
        self.assertEqual(self.judge(files={"C.mkp": account_tree((1, 0), (0, 0)),
                                           "d.MKP": account_tree((0, 0))}, program="saldoma"), "")
        for name, size, program in [("A.SMP", 972 * 3 + 1, "kantelvo"), ("b.smp", 971, "kantelvo"),
                                    ("C.mkp", 303 - 1, "saldoma"), ("E.DOC", 80, "kantelvo")]:
            with self.subTest(name):
                self.assertEqual(self.judge(files={name: size}, program=program),
                                 "misshapen file")

    def test_a_file_open_would_not_list_is_stray(self):
        for name, program in [("abcdefghijklmnopqrstuvwxyz12.S", "kantelvo"), (".SMP", "kantelvo"),
                              (".doc", "saldoma"), ("KOTI.mkp.tmp-a1B2c3", "saldoma"),
                              ("SUKU.SMP", "saldoma")]:
            with self.subTest(name):
                self.assertEqual(self.judge(files={name: 0}, program=program), "stray file")
        made = {"uusi.mkp": account_tree((0, 0)), "uusi.doc": 81, "printer.txt": 1, "s.png": 1}
        self.assertEqual(self.judge(files=made, program="saldoma"), "")


class TreeShapeTest(unittest.TestCase):
    def test_the_links_must_make_one_tree_of_exactly_the_records(self):
        cases = [
            ("a root alone", [(0, 0)], ""),
            ("a root with two children, the first with a child", [(1, 0), (1, 1), (0, 0), (0, 0)],
             ""),
            ("no root", [], "holds no root"),
            ("a sibling of the root", [(0, 1), (0, 0)], "gives the root a next sibling"),
            ("a child past the end", [(1, 0)], "promises nodes past its end"),
            ("a sibling past the end", [(1, 0), (0, 1)], "promises nodes past its end"),
            ("a record after the tree", [(1, 0), (0, 0), (0, 0)], "ends its tree at node 2 of 3"),
        ]
        for name, links, problem in cases:
            with self.subTest(name):
                self.assertEqual(soak_run.tree_shape_problem(account_tree(*links), 101, (89, 93)),
                                 problem)


class WriterTest(unittest.TestCase):
    def test_a_seed_writes_the_same_script_again(self):
        def script(seed):
            files = ["SUKU.SMP", "SUKU.doc"] if program_of(seed) == "kantelvo" else ["KOTI.mkp",
                                                                                   "KOTI.doc"]
            return ScriptWriter(seed, 300, ["AINO"], [5]).write(files)

        self.assertEqual(script(1234), script(1234))
        self.assertNotEqual(script(1234), script(1235))


class ShrinkTest(unittest.TestCase):
    def test_only_the_input_that_makes_the_failure_stays_with_its_waits_and_the_header(self):
        header = ["# soak failure: x", "#! program: kantelvo", "patience 2000"]
        pieces = [f"key {letter}\nwait 10" for letter in "abcdefghijklmnopqrstuvwxyz"]
        text = "\n".join(header + pieces) + "\n"
        tries = []

        def still_fails(candidate):
            tries.append(candidate)
            return "key e\n" in candidate and "key t\n" in candidate

        short = shrink.shrink(text, still_fails)
        self.assertEqual(short, "\n".join(header + ["key e", "wait 10", "key t", "wait 10"]) + "\n")
        self.assertTrue(all(candidate.startswith("\n".join(header)) for candidate in tries))


if __name__ == "__main__":
    unittest.main()
