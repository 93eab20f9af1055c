#include "editor/editor_lines.h"

#include <algorithm>

namespace editor {
namespace {

constexpr int lineLength = tree::notesLineLength;

std::string blankLine() {
    return std::string(lineLength, ' ');
}

// Lines from..lineCount move up by `count`; the freed lines at the end become blank.
void closeGap(tree::NotesText& text, int from, int count) {
    int last = text.lineCount();
    for (int number = from; number <= last; ++number)
        text.line(number) = number + count <= last ? text.line(number + count) : blankLine();
}

// The lines with text among the last `count`, in front of the records the text keeps.
void keepPushedLines(tree::NotesText& text, int from, int count) {
    std::string records;
    for (int number = std::max(from, text.lineCount() - count + 1); number <= text.lineCount();
         ++number) {
        const std::string& line = text.line(number);
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        records += line;
        records += '#';
    }
    text.keepInFront(records);
}

// Lines from..lineCount move down by `count`; the lines pushed past the end are lost (or kept,
// see above) and the opened lines keep what was there (the caller fills them).
void openGap(tree::NotesText& text, int from, int count) {
    if (text.hasKeptRecords()) keepPushedLines(text, from, count);
    for (int number = text.lineCount(); number >= from + count; --number)
        text.line(number) = text.line(number - count);
}

}  // namespace

void insertCharacter(tree::NotesText& text, int line, int column, char character) {
    std::string& row = text.line(line);
    row.insert(static_cast<std::size_t>(column - 1), 1, character);
    row.resize(lineLength);
}

void removeCharacter(tree::NotesText& text, int line, int column) {
    std::string& row = text.line(line);
    row.erase(static_cast<std::size_t>(column - 1), 1);
    row.resize(lineLength, ' ');
}

bool restIsBlank(const tree::NotesText& text, int line, int column) {
    return text.line(line).find_first_not_of(' ', static_cast<std::size_t>(column - 1)) ==
           std::string::npos;
}

void splitLine(tree::NotesText& text, int line, int column) {
    std::string& row = text.line(line);
    std::string moved = row.substr(static_cast<std::size_t>(column - 1));
    row.replace(static_cast<std::size_t>(column - 1), moved.size(), moved.size(), ' ');
    if (line == text.lineCount()) return;  // the new line would be past the end
    openGap(text, line + 1, 1);
    text.line(line + 1) = moved + std::string(lineLength - moved.size(), ' ');
}

void joinNextLine(tree::NotesText& text, int line, int column) {
    if (line >= text.lineCount()) return;
    std::size_t room = static_cast<std::size_t>(lineLength - column + 1);
    text.line(line).replace(static_cast<std::size_t>(column - 1), room,
                            text.line(line + 1).substr(0, room));
    closeGap(text, line + 1, 1);
}

void cutBlock(tree::NotesText& text, int firstLine, int lastLine, CutLines& cut) {
    int count = std::min(lastLine - firstLine + 1, cutLinesCapacity);
    cut.lines.clear();
    for (int number = firstLine; number < firstLine + count; ++number)
        cut.lines.push_back(text.line(number));
    cut.ready = true;
    closeGap(text, firstLine, count);
}

void pasteLines(tree::NotesText& text, int belowLine, const CutLines& cut) {
    int lastPastable = text.lineCount() - 2;
    int count = std::min(static_cast<int>(cut.lines.size()), lastPastable - belowLine);
    if (count <= 0) return;
    openGap(text, belowLine + 1, count);
    for (int i = 0; i < count; ++i) text.line(belowLine + 1 + i) = cut.lines[i];
}

}  // namespace editor
