#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder above its own, or of a folder beside
it on the same layer. The layers, from the bottom up:

    platform, core, shell, tree, view / editor / help, genealogy / accounts, exchange, programs

and inside platform: its own files, then script/ (the scripts both front ends play), then the
front ends headless/ and sdl/ beside each other, then launch/ (which picks one of them).

    scripts/check_layers.py [SOURCE_FOLDER]     (default: src/ of this checkout)
"""

import os
import re
import sys

LAYERS = [["platform"], ["core"], ["shell"], ["tree"], ["view", "editor", "help"],
          ["genealogy", "accounts"], ["exchange"], ["programs"]]
PLATFORM_LAYERS = [["platform"], ["platform/script"], ["platform/headless", "platform/sdl"],
                   ["platform/launch"]]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def rank_of(folder):
    """The layer of a folder (as "view" or "platform/sdl") and its own name there."""
    for rank, names in enumerate(PLATFORM_LAYERS):
        if folder in names:
            return (0, rank), folder
    top = folder.split("/")[0]
    for rank, names in enumerate(LAYERS):
        if top in names:
            return (rank, 0), top
    return None, folder


def folder_of(path):
    """The folder of a source or header path relative to src/, to the depth the layers name."""
    parts = path.split("/")[:-1]
    if parts and parts[0] == "platform" and len(parts) > 1:
        return "/".join(parts[:2])
    return parts[0] if parts else ""


def problems(source_folder):
    found = []
    for directory, _, names in os.walk(source_folder):
        for name in sorted(names):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, source_folder).replace(os.sep, "/")
            own_rank, own = rank_of(folder_of(relative))
            if own_rank is None:
                continue
            with open(path, encoding="utf-8") as source:
                for number, line in enumerate(source, start=1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    rank, other = rank_of(folder_of(match[1]))
                    if rank is None or other == own:
                        continue
                    if rank > own_rank:
                        found.append(f"{relative}:{number}: includes {match[1]}, a layer above")
                    elif rank == own_rank:
                        found.append(f"{relative}:{number}: includes {match[1]}, beside it")
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    source_folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    found = problems(source_folder)
    for problem in found:
        print(problem, file=sys.stderr)
    if found:
        print(f"check_layers: {len(found)} includes go up or sideways", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
