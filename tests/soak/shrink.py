"""Shrinks a failing soak script: drops pieces of its input for as long as what is left still
fails in the same way (delta debugging), so that a fault can be read and kept as a short
scenario. The header (comments, "#!" lines, settings of the player) always stays."""


def split_script(text):
    """The header lines and the input in pieces: each input line with the waits after it."""
    header, pieces = [], []
    for line in text.splitlines():
        if line.startswith("wait ") and pieces:
            pieces[-1].append(line)
        elif line.startswith(("#", "patience ")) or not line.strip():
            header.append(line)
        else:
            pieces.append([line])
    return header, pieces


def join_script(header, pieces):
    return "\n".join(header + [line for piece in pieces for line in piece]) + "\n"


def shrink(text, still_fails, most_tries=3000):
    """The shortest script found whose still_fails(script text) is true; text must fail."""
    header, pieces = split_script(text)
    parts, tries = 2, 0
    while len(pieces) >= 2 and tries < most_tries:
        size = -(-len(pieces) // parts)  # pieces per part, rounded up
        for start in range(0, len(pieces), size):
            rest = pieces[:start] + pieces[start + size:]
            tries += 1
            if still_fails(join_script(header, rest)):
                pieces, parts = rest, max(parts - 1, 2)
                break
        else:
            if parts >= len(pieces):
                break
            parts = min(parts * 2, len(pieces))
    return join_script(header, pieces)
