#include "exchange/gedcom_values.h"

#include <algorithm>

#include "exchange/gedcom_dates.h"
#include "exchange/gedcom_lines.h"
#include "exchange/outside_text.h"

namespace exchange {
namespace {

constexpr std::size_t lineLength = tree::FreeTextLine::capacity;

// A name's parts as NAME writes them: "Given /Surname/ suffix".
struct NameParts {
    std::vector<std::string> given, surname, after;  // words, in CP437 capitals
};

// CP437 in capitals: the letters the code page has a capital of take it, the others their
// closest capital ("é" É, "â" A), "ß" SS.
std::string capitals(std::string_view cp437) {
    static constexpr std::string_view small = "\x87\x81\x82\x84\x86\x91\x94\xA4";
    static constexpr std::string_view capital = "\x80\x9A\x90\x8E\x8F\x92\x99\xA5";
    static constexpr std::string_view plainSmall =
        "\x83\x85\x88\x89\x8A\x8B\x8C\x8D\x93\x95\x96\x97\x98\xA0\xA1\xA2\xA3";
    static constexpr std::string_view plainCapital = "AAEEEIIIOOUUYAIOU";
    std::string text;
    for (char character : cp437) {
        if (character >= 'a' && character <= 'z') {
            text += static_cast<char>(character - 32);
        } else if (const std::size_t at = small.find(character); at != std::string_view::npos) {
            text += capital[at];
        } else if (const std::size_t plain = plainSmall.find(character);
                   plain != std::string_view::npos) {
            text += plainCapital[plain];
        } else if (character == '\xE1') {
            text += "SS";
        } else {
            text += character;
        }
    }
    return text;
}

// The words of a part of a name, runs of blanks made one.
std::vector<std::string> wordsOf(std::string_view utf8) {
    const std::string text = capitals(toCp437ClosestLetters(withoutSpacingAccents(utf8)));
    std::vector<std::string> words;
    for (std::string_view word : blankSeparatedWords(text)) words.emplace_back(word);
    return words;
}

NameParts namePartsOf(std::string_view utf8) {
    NameParts parts;
    const std::size_t open = utf8.find('/');
    if (open == std::string_view::npos) {
        parts.given = wordsOf(utf8);
        return parts;
    }
    const std::size_t close = utf8.find('/', open + 1);
    parts.given = wordsOf(utf8.substr(0, open));
    parts.surname = wordsOf(utf8.substr(
        open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
    // Anything after a third slash belongs to the suffix; the slash parts the words.
    if (close != std::string_view::npos) {
        std::string after(utf8.substr(close + 1));
        std::replace(after.begin(), after.end(), '/', ' ');
        parts.after = wordsOf(after);
    }
    return parts;
}

std::string joinedWords(const NameParts& parts) {
    std::string name;
    for (const auto* words : {&parts.given, &parts.surname, &parts.after})
        for (const std::string& word : *words) name += (name.empty() ? "" : " ") + word;
    return name;
}

// A name longer than the field keeps its surname whole: the given names become initials from
// the last middle name on, then the middle names go, then the first name is an initial.
std::string fittedName(NameParts parts) {
    std::string name = joinedWords(parts);
    auto initial = [](std::string& word) {
        if (word.size() > 2) word = word.substr(0, 1) + ".";
    };
    for (std::size_t at = parts.given.size(); at-- > 1 && name.size() > core::nameFieldLength;) {
        initial(parts.given[at]);
        name = joinedWords(parts);
    }
    while (parts.given.size() > 1 && name.size() > core::nameFieldLength) {
        parts.given.erase(parts.given.begin() + static_cast<long>(parts.given.size()) - 1);
        name = joinedWords(parts);
    }
    if (!parts.given.empty() && name.size() > core::nameFieldLength) {
        initial(parts.given.front());
        name = joinedWords(parts);
    }
    return name;
}

// Text of a long line up to 80 characters, broken at the last blank within them when there is
// one; what is left starts after the break.
std::string_view nextPiece(std::string_view& line) {
    if (line.size() <= lineLength) {
        std::string_view piece = line;
        line = {};
        return piece;
    }
    // The search includes the position just after a full line, so a word that ends exactly at the
    // limit stays whole.
    std::size_t cut = line.rfind(' ', lineLength);
    std::string_view piece;
    // A blank at the very start would give an empty piece and take nothing off the line, so it
    // counts as no break. Every call must shorten a long line, or the caller's loop would not end.
    if (cut == std::string_view::npos || cut == 0) {
        piece = line.substr(0, lineLength);
        line.remove_prefix(lineLength);
    } else {
        piece = withoutTrailingBlanks(line.substr(0, cut));
        line.remove_prefix(cut);
    }
    // Blanks at the break belong to neither piece. When only blanks are left the line becomes
    // empty, which tells the caller to stop.
    const std::size_t rest = line.find_first_not_of(' ');
    line = rest == std::string_view::npos ? std::string_view{} : line.substr(rest);
    return piece;
}

}  // namespace

void appendGedcomValue(std::string& gedcom, std::string_view cp437) {
    // Printable ASCII without "@" is the same bytes in both encodings, so it is added in one go.
    if (isPrintableAscii(cp437) && cp437.find('@') == std::string_view::npos) {
        gedcom += cp437;
        return;
    }
    for (char byte : cp437) {
        appendGlyph(gedcom, byte);
        if (byte == '@') gedcom += '@';
    }
}

// A part of a NAME value: a "/" of the name as U+2044 FRACTION SLASH, which other programs do
// not take for the surname's mark and the import reads as "/" again.
void appendNamePart(std::string& gedcom, std::string_view cp437) {
    for (std::size_t start = 0;;) {
        const std::size_t slash = cp437.find('/', start);
        appendGedcomValue(gedcom, cp437.substr(start, slash - start));
        if (slash == std::string_view::npos) return;
        gedcom += "\u2044";
        start = slash + 1;
    }
}

void appendGedcomName(std::string& gedcom, const core::NameField& name) {
    const std::string_view text = withoutOuterBlanks(core::nameFieldView(name));
    // The number or year that makes a repeated name unique follows the surname.
    std::size_t end = text.size();
    if (const std::size_t blank = text.rfind(' '); blank != std::string_view::npos) {
        const std::string_view last = text.substr(blank + 1);
        if (last.find_first_not_of("0123456789") == std::string_view::npos)
            end = withoutTrailingBlanks(text.substr(0, blank)).size();
    }
    const std::string_view name_ = text.substr(0, end);
    const std::size_t lastBlank = name_.rfind(' ');
    const std::size_t surname = lastBlank == std::string_view::npos ? 0 : lastBlank + 1;
    appendNamePart(gedcom, name_.substr(0, surname));
    gedcom += '/';
    appendNamePart(gedcom, name_.substr(surname));
    gedcom += '/';
    if (end < text.size()) appendGedcomValue(gedcom, text.substr(end));
}

// A name of printable ASCII that fits, as most are, read in one pass: the slashes dropped
// (one between two letters parts two words), runs of blanks made one, a..z in capitals.
std::optional<std::string> plainName(std::string_view value) {
    if (!isPrintableAscii(value)) return std::nullopt;
    std::string name;
    bool blank = false;
    for (std::size_t at = 0; at < value.size(); ++at) {
        char character = value[at];
        if (character == '@' && at + 1 < value.size() && value[at + 1] == '@') ++at;
        if (character == '/') character = ' ';
        if (character == ' ') {
            blank = !name.empty();
            continue;
        }
        if (blank) name += ' ';
        blank = false;
        name +=
            character >= 'a' && character <= 'z' ? static_cast<char>(character - 32) : character;
    }
    if (name.size() > core::nameFieldLength) return std::nullopt;
    return name;
}

core::NameField nameFromGedcom(std::string_view value, bool* shortened) {
    if (auto plain = plainName(value)) {
        if (shortened) *shortened = false;
        return core::toNameField(plain->empty() ? "NN" : *plain);
    }
    const NameParts parts = namePartsOf(gedcomText(value));
    const std::string name = fittedName(parts);
    if (shortened) *shortened = name != joinedWords(parts);
    return core::toNameField(name.empty() ? "NN" : name);
}

std::string gedcomDateValue(std::string_view cp437) {
    const std::string_view text = withoutOuterBlanks(cp437);
    if (auto date = gedcomDateOfField(text)) return *date;
    std::string phrase = "(";
    appendGedcomValue(phrase, text);
    return phrase + ")";
}

bool dateNeedsItsText(std::string_view cp437, std::string_view written) {
    const std::string_view text = withoutOuterBlanks(cp437);
    return fieldDateOfGedcom(gedcomText(written)).text != text;
}

FieldDate dateFromGedcom(std::string_view gedcomValue) {
    return fieldDateOfGedcom(gedcomText(gedcomValue));
}

// Whole runs of digits are measured: in "5.3.1850" the runs of one digit are passed over and 1850
// is returned, while "12345" gives nothing, not its first four digits.
std::optional<std::string> yearOfDate(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_of("0123456789", at);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_not_of("0123456789", start);
        if (end == std::string_view::npos) end = text.size();
        if (end - start == 4) return std::string(text.substr(start, 4));
        at = end;
    }
    return std::nullopt;
}

bool fillFreeText(const std::vector<std::string>& noteLinesUtf8,
                  std::array<tree::FreeTextLine, tree::freeTextLineCount>& freeText) {
    std::size_t filled = 0;
    bool cut = false;
    for (const std::string& noteLine : noteLinesUtf8) {
        const std::string converted = toCp437ClosestLetters(noteLine);
        std::string_view rest = withoutTrailingBlanks(converted);
        // The body runs at least once, so an empty note line still takes up one blank line.
        do {
            const std::string_view piece = nextPiece(rest);
            if (filled == freeText.size()) {
                cut = cut || !piece.empty();
                // Goes on to the loop's test with rest already shortened. The remaining pieces are
                // still looked at, because only one with text counts as left out.
                continue;
            }
            std::string line(piece);
            line.resize(lineLength, ' ');
            freeText[filled++].set(line);
        } while (!rest.empty());
    }
    // Lines the notes did not reach are overwritten too, so nothing of the array's earlier content
    // stays.
    for (; filled < freeText.size(); ++filled) freeText[filled].fillWithBlanks();
    return cut;
}

}  // namespace exchange
