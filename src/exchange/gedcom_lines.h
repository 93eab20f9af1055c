#pragma once
// The lines of a GEDCOM file: a level number, an optional cross-reference identifier, a tag and
// a value, one line each, ended by CR, LF or both.
#include <cstddef>
#include <string>
#include <string_view>

namespace exchange {

struct GedcomLine {
    int level = 0;
    std::string_view xref;   // the record's identifier without its @ signs; empty when none
    std::string_view tag;    // as written
    std::string_view value;  // everything after the one blank that follows the tag
};

// Reads the lines of a text in place: the text must outlive the reader and its lines.
class GedcomLineReader {
  public:
    explicit GedcomLineReader(std::string_view text);

    // The next line that reads as a GEDCOM line; false at the end of the text. Empty lines are
    // passed over; other lines without a level number and a tag are passed over and counted.
    bool next(GedcomLine& line);
    std::size_t unreadableLines() const { return unreadableLines_; }

  private:
    std::size_t lineEnd();

    std::string_view text_;
    std::size_t position_ = 0;
    // The first CR and the first LF found at the position or after it, or the end of the text.
    static constexpr std::size_t unsearched = static_cast<std::size_t>(-1);
    std::size_t carriageReturn_ = unsearched;
    std::size_t lineFeed_ = unsearched;
    std::size_t unreadableLines_ = 0;
};

// A value with its "@@" read as "@".
std::string gedcomText(std::string_view value);

// The identifier of a pointer value such as "@I12@", without its @ signs; empty when the value
// is no pointer.
std::string_view pointerIn(std::string_view value);

}  // namespace exchange
