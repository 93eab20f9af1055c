#pragma once
// showPhoto: a picture full-screen with its labels, and the photograph a person's free text
// names.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tree {
struct PersonNode;
}

namespace genealogy {

// A person's own PCX picture is named in the first line of its text, "*TALO.PCX": the name of
// such a picture is at most this long.
inline constexpr std::size_t photoNameLength = 13;

// Shows the picture (a name of up to 30 characters; blanks after it are ignored) and runs the
// label mode until a left click, Esc or Space; the label file is written when the labels
// changed. Returns in 80 x 25 colour text mode. A name with a directory part names no file of
// the current directory and is not found.
void showPhoto(std::string_view name);

// The picture named by a first free-text line that begins with "*": the rest of the line
// without the blanks at its end, when a file has that name, else its characters 2 to 14.
std::optional<std::string> photoNamedBy(const tree::PersonNode& person);

// The nine-branch view's right press on a person, after the person's data: with a VGA-class
// driver, the pointer goes to (100, 100) and the person's photograph is shown.
void showPersonPhoto(const tree::PersonNode& person);

}  // namespace genealogy
