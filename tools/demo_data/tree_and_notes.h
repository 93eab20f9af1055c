#pragma once
// A demo tree file and the notes file beside it, as both programs' demo data are written.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "notes_records.h"
#include "tree/tree_file.h"

namespace demo {

// Writes the tree of `nodes` nodes from `root` to `treePath` and the notes to `notesPath`;
// false, with a line on standard error, when either could not be written whole.
template <typename Node>
bool writeTreeAndNotes(const std::string& treePath, const Node* root, const Node& blank,
                       std::size_t nodes, const std::string& notesPath,
                       const std::vector<std::string_view>& notes, NotesEnd end) {
    const tree::SaveResult saved = tree::writeTreeFile(treePath, root, blank);
    if (!saved.saved || saved.nodesWritten != nodes) {
        std::cerr << "ks_demo_data: cannot write " << treePath << "\n";
        return false;
    }
    if (!writeNotesFile(notesPath, notes, end)) {
        std::cerr << "ks_demo_data: cannot write " << notesPath << "\n";
        return false;
    }
    return true;
}

}  // namespace demo
