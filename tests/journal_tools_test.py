#!/usr/bin/env python3
"""saldoma's journals against the accounting tools that read them, when they are installed:
the README's recipe from a bank's CSV through hledger's rules to a tree whose every account
holds what hledger's balance says, to the cent; and the demo household's journal, which
`hledger check accounts` and `ledger --strict` accept without a word.

    journal_tools_test.py --bin BUILD/bin
"""

import argparse
import csv
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from decimal import Decimal

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
BIN = None


def readme_files():
    """The files the README shows: a line ending in "`NAME`:" and the fenced block after it."""
    files = {}
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as readme:
        lines = readme.read().split("\n")
    for at, line in enumerate(lines):
        named = re.search(r"`([\w.]+)`:$", line)
        if not named or lines[at + 1:at + 3] != ["", "```"]:
            continue
        end = lines.index("```", at + 3)
        files[named.group(1)] = "\n".join(lines[at + 3:end]) + "\n"
    return files


def run(*command, cwd):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True, check=False)


def hledger_balances(folder, journal):
    """Every account's balance with the accounts below it, as Decimals."""
    out = run("hledger", "-f", journal, "bal", "--flat", "-O", "csv", "--no-total", cwd=folder)
    leaves = {row["account"]: Decimal(row["balance"].replace(",", "."))
              for row in csv.DictReader(out.stdout.splitlines())}
    totals = {}
    for account, balance in leaves.items():
        parts = account.split(":")
        for length in range(1, len(parts) + 1):
            prefix = ":".join(parts[:length])
            totals[prefix] = totals.get(prefix, Decimal(0)) + balance
    return totals


@unittest.skipUnless(shutil.which("hledger"), "hledger is not installed")
class BankStatementRecipe(unittest.TestCase):
    def test_the_tree_holds_what_hledger_balances_say(self):
        files = readme_files()
        with tempfile.TemporaryDirectory(prefix="journal-recipe-") as folder:
            for name in ("pankki.csv", "pankki.csv.rules"):
                with open(os.path.join(folder, name), "w", encoding="utf-8") as file:
                    file.write(files[name])
            printed = run("hledger", "-f", "pankki.csv", "--rules-file", "pankki.csv.rules",
                          "print", cwd=folder)
            self.assertEqual(printed.returncode, 0, printed.stderr)
            with open(os.path.join(folder, "pankki.journal"), "w", encoding="utf-8") as file:
                file.write(printed.stdout)
            imported = run(os.path.join(BIN, "saldoma"), "--import-journal", "pankki.journal",
                           "KOTI.mkp", "--root", "KOTI", cwd=folder)
            self.assertEqual(imported.returncode, 0, imported.stderr)
            self.assertIn("10 receipts in 8 accounts", imported.stdout)
            exported = run(os.path.join(BIN, "saldoma"), "--export-csv", "KOTI.mkp", "koti.csv",
                           cwd=folder)
            self.assertEqual(exported.returncode, 0, exported.stderr)
            balances = hledger_balances(folder, "pankki.journal")
            with open(os.path.join(folder, "koti.csv"), encoding="utf-8", newline="") as file:
                rows = [row for row in csv.DictReader(file) if row["kind"] != "receipt"]
            self.assertEqual(len(rows), 8)
            for row in rows:
                sum_ = Decimal(row["sum"])
                if row["depth"] == "0":
                    money = balances["income"] + balances["expenses"]
                    self.assertEqual(sum_, -money)
                    self.assertEqual(sum_, balances["assets"])
                    continue
                # expenses:KOTI:asuminen is expenses:asuminen in the journal
                kind, _, *titles = row["account"].split(":")
                self.assertEqual(sum_, -balances[":".join([kind] + titles)], row["account"])


@unittest.skipUnless(shutil.which("hledger") and shutil.which("ledger"),
                     "hledger and ledger are not installed")
class StrictReaders(unittest.TestCase):
    def test_the_demo_journal_declares_every_account(self):
        demo = os.path.join(ROOT, "data", "demo", "saldoma", "KOTI.mkp")
        with tempfile.TemporaryDirectory(prefix="journal-strict-") as folder:
            shutil.copy(demo, folder)
            exported = run(os.path.join(BIN, "saldoma"), "--export-journal", "KOTI.mkp",
                           "koti.journal", "--year", "2026", cwd=folder)
            self.assertEqual(exported.returncode, 0, exported.stderr)
            checked = run("hledger", "-f", "koti.journal", "check", "accounts", cwd=folder)
            self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))
            strict = run("ledger", "--strict", "-f", "koti.journal", "bal", cwd=folder)
            self.assertEqual((strict.returncode, strict.stderr), (0, ""))


def main():
    global BIN
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    arguments, rest = parser.parse_known_args()
    BIN = os.path.abspath(arguments.bin)
    unittest.main(argv=[sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
