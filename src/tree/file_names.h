#pragma once
// How the programs form file names: a typed name is cut and given the program's extension, and
// a tree file's notes live in the file of the same name with ".doc". A name always keeps its
// extension whole: the part before it is cut so that the whole name fits in 30 characters.
#include <string>
#include <string_view>

namespace tree {

inline constexpr std::size_t fileNameLength = 30;

// Trailing blanks of a 30-character name buffer removed.
std::string trimmedName(std::string_view name);
// A name padded with blanks to 30 characters (or cut to 30).
std::string nameBuffer(std::string_view name);

// True when both name the same file: names match in any letter case, trailing blanks aside.
bool sameFileName(std::string_view a, std::string_view b);

// The part before the first "." with the extension appended; that part is cut so that the
// whole name fits in 30 characters.
std::string withExtension(std::string_view name, std::string_view extension);

// A name of a file in the directory, fitted into 30 characters: a longer one keeps its extension
// (from its last ".") whole, and the part before it is cut.
std::string fittedName(std::string_view name);

// The name typed in the file chooser, by the program's table: kantelvo cuts it at the first
// "." and appends ".smp"; saldoma keeps a name that has a "." and appends ".mkp" to one that
// has none.
std::string chooserName(std::string_view typed);

// The notes file of a tree file: the part before the last "." with ".doc", that part cut so
// that ".doc" stays whole. A result that would be the tree file's own name (a tree file that
// itself ends in ".doc") gets "_" before ".doc", so copying notes never overwrites the tree.
std::string notesFileName(std::string_view treeFileName);

// Why a typed name cannot name a file of the current directory.
enum class NameProblem {
    none,
    directoryPart,  // it holds a "/" or a "\"
    emptyBase,      // nothing is left before the first "."
};
NameProblem nameProblem(std::string_view typed);
// What the user is told about a refused name, in the current language (CP437).
std::string nameProblemText(NameProblem problem);

}  // namespace tree
