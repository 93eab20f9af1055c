#pragma once
// Text that goes to other programs or comes from them, in UTF-8, and the code page of the
// records.
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// True when every byte is a printable ASCII character, which both encodings write alike.
bool isPrintableAscii(std::string_view text);

// UTF-8 to CP437: a character that the code page lacks becomes its closest letter (Š becomes
// S, ł becomes l, a letter with a combining mark the letter that carries that mark, or else the
// bare letter), and what has no closest letter a "?". Tabs, line ends and other control
// characters become blanks.
std::string toCp437ClosestLetters(std::string_view utf8);

// Text from a file as a message prints it: control characters, which would act on the
// terminal, become "?".
std::string withoutControls(std::string_view text);

// UTF-8 without the accents that stand alone as characters of their own (´ ¨ ¸ ¯ ˆ ˇ ˘ ˙ ˚ ˛
// ˜ ˝), which names from other programs carry where a letter with its accent was meant.
std::string withoutSpacingAccents(std::string_view utf8);

// The words of a text, between runs of blanks.
std::vector<std::string_view> blankSeparatedWords(std::string_view text);

// The text without the blanks at its start and end, or at its end only.
std::string_view withoutOuterBlanks(std::string_view text);
std::string_view withoutTrailingBlanks(std::string_view text);

// CP437 to UTF-8 with every byte the glyph the screen shows for it, the bytes below 32
// included, so no control character reaches the other program.
std::string glyphsAsUtf8(std::string_view cp437);
void appendGlyph(std::string& utf8, char cp437);

}  // namespace exchange
