#!/usr/bin/env python3
"""The charts of the demo data read by other programs: the SVG by an XML reader (every box a
rectangle, no two overlapping, every name once), the PDF by poppler (pdfinfo, pdftotext and
pdftoppm, which renders it), and the PNG by netpbm, each agreeing with what the conversion
said it wrote.

    chart_tools_test.py --bin BUILD/bin
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DEMO = os.path.join(ROOT, "data", "demo")
SVG = "{http://www.w3.org/2000/svg}"
BIN = None


def run(*command, cwd):
    return subprocess.run(command, cwd=cwd, capture_output=True, check=False)


class ChartFolder(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="charts-")
        self.addCleanup(shutil.rmtree, self.folder)

    def chart(self, program, tree, output, *options):
        done = run(os.path.join(BIN, program), "--export-chart", tree, output, *options,
                   cwd=self.folder)
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        return done.stdout.decode()

    def svg(self, name):
        document = ElementTree.parse(os.path.join(self.folder, name)).getroot()
        rects = [{key: float(rect.get(key)) for key in ("x", "y", "width", "height")}
                 for rect in document.iter(SVG + "rect") if rect.get("x") is not None]
        texts = [(text.text or "", text.get("font-weight") == "bold")
                 for text in document.iter(SVG + "text")]
        return rects, texts

    def pdf_pages(self, name):
        info = run("pdfinfo", name, cwd=self.folder).stdout.decode()
        return int(re.search(r"Pages:\s+(\d+)", info).group(1))

    def rendered_ink(self, name):
        """The share of pixels that are not white on the first page as pdftoppm renders it."""
        done = run("pdftoppm", "-r", "30", "-f", "1", "-l", "1", "-gray", name, "page",
                   cwd=self.folder)
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        page = [f for f in os.listdir(self.folder) if f.startswith("page")][0]
        with open(os.path.join(self.folder, page), "rb") as file:
            data = file.read()
        header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", data)
        pixels = data[header.end():]
        return sum(1 for value in pixels if value < 250) / len(pixels)


def overlapping(a, b):
    return (a["x"] + 1e-6 < b["x"] + b["width"] and b["x"] + 1e-6 < a["x"] + a["width"] and
            a["y"] + 1e-6 < b["y"] + b["height"] and b["y"] + 1e-6 < a["y"] + a["height"])


@unittest.skipUnless(shutil.which("pdftoppm") and shutil.which("pngtopnm"),
                     "poppler-utils or netpbm is not installed")
class DescendantChart(ChartFolder):
    def test_every_reader_finds_every_person(self):
        tree = os.path.join(DEMO, "kantelvo", "SUKU.SMP")
        said = self.chart("kantelvo", tree, "suku.svg")
        persons = int(re.search(r"(\d+) persons in", said).group(1))
        rects, texts = self.svg("suku.svg")
        self.assertEqual(len(rects), persons)
        for at, rect in enumerate(rects):
            for other in rects[at + 1:]:
                self.assertFalse(overlapping(rect, other), (rect, other))
        self.assertIn(f"count: {persons}", texts[1][0])
        names = [text for text, bold in texts[1:] if bold and text != "*"]
        self.assertEqual(len(names), persons)
        self.assertEqual(len(set(names)), persons, "a name twice")

        self.chart("kantelvo", tree, "suku.pdf")
        self.assertEqual(self.pdf_pages("suku.pdf"), 1)
        words = run("pdftotext", "suku.pdf", "-", cwd=self.folder).stdout.decode()
        for name in names:
            self.assertIn(name, words)
        self.assertGreater(self.rendered_ink("suku.pdf"), 0.02)

    def test_a_poster_has_the_pages_it_says(self):
        tree = os.path.join(DEMO, "kantelvo", "SUKU.SMP")
        said = self.chart("kantelvo", tree, "poster.pdf", "--paper", "A4")
        pages = int(re.search(r"(\d+) pages of A4", said).group(1))
        self.assertGreater(pages, 1)
        self.assertEqual(self.pdf_pages("poster.pdf"), pages)
        info = run("pdfinfo", "poster.pdf", cwd=self.folder).stdout.decode()
        self.assertIn("595.276 x 841.89 pts (A4)", info)

    def test_the_png_is_the_size_it_says(self):
        tree = os.path.join(DEMO, "kantelvo", "SUKU.SMP")
        said = self.chart("kantelvo", tree, "suku.png")
        width, height = re.search(r"(\d+) x (\d+) pixels", said).groups()
        done = subprocess.run(f"pngtopnm suku.png | pnmfile", shell=True, cwd=self.folder,
                              capture_output=True, text=True, check=False)
        self.assertIn(f"{width} by {height}", done.stdout)


@unittest.skipUnless(shutil.which("pdftoppm"), "poppler-utils is not installed")
class MoneyChart(ChartFolder):
    def test_the_sides_and_the_accounts_read_back(self):
        tree = os.path.join(DEMO, "saldoma", "KOTI.mkp")
        said = self.chart("saldoma", tree, "koti.svg")
        expenses, income = re.search(r"expenses (-?\d+\.\d\d), income (-?\d+\.\d\d)", said).groups()
        rects, texts = self.svg("koti.svg")
        words = [text for text, _ in texts]
        self.assertIn(f"EXPENSES {expenses}", words)
        self.assertIn(f"INCOME {income}", words)
        self.assertGreater(len(rects), 10)
        self.chart("saldoma", tree, "koti.pdf", "--paper", "A4", "--landscape")
        self.assertEqual(self.pdf_pages("koti.pdf"), 1)
        found = run("pdftotext", "koti.pdf", "-", cwd=self.folder).stdout.decode()
        self.assertIn(f"EXPENSES {expenses}", found)
        self.assertGreater(self.rendered_ink("koti.pdf"), 0.05)


class ReadmePictures(ChartFolder):
    """The README's pictures are what its commands make of the demo data."""

    def test_the_pictures_are_what_the_commands_make(self):
        readme = open(os.path.join(ROOT, "README.md"), encoding="utf-8").read()
        commands = re.findall(r"^SOURCE_DATE_EPOCH=(\d+) (kantelvo|saldoma) (.*)$", readme, re.M)
        self.assertEqual(len(commands), 2)
        for epoch, program, arguments in commands:
            option, tree, picture, *rest = arguments.split()
            made = os.path.basename(picture)
            done = subprocess.run([os.path.join(BIN, program), option, os.path.join(ROOT, tree),
                                   made, *rest], cwd=self.folder, capture_output=True,
                                  check=False, env=dict(os.environ, SOURCE_DATE_EPOCH=epoch))
            self.assertEqual(done.returncode, 0, done.stderr.decode())
            with open(os.path.join(ROOT, picture), "rb") as kept, \
                    open(os.path.join(self.folder, made), "rb") as again:
                self.assertEqual(kept.read(), again.read(), f"{picture} is not what {program} makes")


def main():
    global BIN
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    arguments, rest = parser.parse_known_args()
    BIN = os.path.abspath(arguments.bin)
    unittest.main(argv=[sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
