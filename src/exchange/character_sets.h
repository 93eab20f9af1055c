#pragma once
// The character sets GEDCOM files are written in, all read into UTF-8.
#include <string>
#include <string_view>

namespace exchange {

// The text of a GEDCOM file as UTF-8, whatever character set it was written in: UTF-8, with or
// without a byte order mark; UTF-16 of either byte order, known by its byte order mark or by
// the zero byte beside the "0" that starts the file; or, as the CHAR line of the header says,
// ANSEL, ANSI (Windows-1252, of which Latin-1 is a part), IBM PC (code page 437) or ASCII. A
// file without a CHAR line is read as UTF-8 when it is valid UTF-8, else as ANSEL, the
// default of the format. Bytes that stand for no character become U+FFFD. Text that is UTF-8
// already is given back as it came, without a copy.
std::string gedcomTextAsUtf8(std::string bytes);

}  // namespace exchange
