#pragma once
// How both programs write their lists. A list is a walk that hands its lines here: each line
// goes to the screen in its colours and, while printCopy is set, the same line to the printer.
// The line counter (listLineCount) and the page prompts decide where a screenful ends; an Esc
// at the prompt sets listInterrupted, and the lists write no more lines while it is set.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/short_string.h"

namespace shell {

// A piece of a list line: CP437 text in a text colour.
struct LinePart {
    int colour;
    std::string text;
};

// Writes the parts in their colours and ends the line. While printCopy is set, the printer gets
// the parts' text, or `printed` where the printer copy of the line differs from the screen.
void writeListLine(std::initializer_list<LinePart> parts);
void writeListLine(std::initializer_list<LinePart> parts, std::string_view printed);
// A line of the printer copy alone: sent only while printCopy is set.
void printListLine(std::string_view cp437 = {});

// Counts one more line of the list. Before every 22nd line comes the page prompt.
void countListLine();
// The page prompt: 200 Hz for 50 ms, pending keys dropped, "press ENTER...interrupt=ESC" on a
// line of its own, and one key, kept in lastKey. Esc sets listInterrupted.
void pagePrompt();

// The start of the lists of every node: "interrupt= press Esc" and "press ENTER" on two lines,
// then one key, kept in lastKey; Esc there lists nothing.
void listStartPrompt();

// The alphabetical lists: lines 1 to `lines`, each given by `line` and followed by a 50 ms
// pause; before every 22nd "press ENTER for more" in light red waits for Enter, and the list
// goes on in white.
void writeAlphabeticalList(int lines, const std::function<std::string(int)>& line);

// The prompt of the branch reports: an empty line and "press ENTER for more.. Esc interrupts"
// in white, then one key. True when the key was Esc. The colour stays white.
bool branchPagePrompt();

// The start of one search by a part of a name: the list's line counter and listInterrupted
// reset, the prompt, the part read with nameInput into a blank field, the screen cleared.
core::NameField readSearchPart(std::string_view english, std::string_view finnish);
// The count line that ends such a search, on the screen and, with printCopy, on the printer
// with two empty lines after it.
void writeSearchCount(std::string_view count);

// The colour of a generation in the branch reports, the chosen node's being depth 0: 1, 2, 3,
// 4, 5, 7, 9, 10 and on to 15, skipping the dark 6 and 8. From the 14th generation on the
// bright colours 9 to 15 come round again, so no generation is ever written in black.
int generationColour(int depth);

// A line of 64 "=" under the heading of a branch report.
std::string headingRule();

}  // namespace shell
