#pragma once
// How the programs form file names: a typed name is cut and given the program's extension, and
// a tree file's notes live in the file of the same name with ".doc".
#include <string>
#include <string_view>

namespace tree {

inline constexpr std::size_t fileNameLength = 30;

// Trailing blanks of a 30-character name buffer removed.
std::string trimmedName(std::string_view name);
// A name padded with blanks to 30 characters (or cut to 30).
std::string nameBuffer(std::string_view name);

// The part before the first "." with the extension appended, cut to 30 characters.
std::string withExtension(std::string_view name, std::string_view extension);

// The name typed in the file chooser: kantelvo cuts it at the first "." and appends ".smp";
// saldoma keeps a name that has a "." and appends ".mkp" to one that has none.
std::string chooserName(std::string_view typed, bool kantelvo);

// The notes file of a tree file: the part before the last "." with ".doc", cut to 30
// characters. A result that would be the tree file's own name (a name of 30 characters without
// a dot) keeps only 26 characters before ".doc", so copying notes never overwrites the tree.
std::string notesFileName(std::string_view treeFileName);

}  // namespace tree
