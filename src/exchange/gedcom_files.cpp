/*
 * Converts between a tree file and a GEDCOM file in either direction, both on disk. Each
 * conversion first refuses an output path that is the same file as its input, then opens or reads
 * the input, converts it, and gathers counts for the caller. Export streams persons from the open
 * tree file through a repeatable walk, while import holds the whole GEDCOM text in memory.
 * Failures come back as text in the result's error field, and early ones return before the output
 * is written.
 */
#include "exchange/gedcom_files.h"

#include <algorithm>

#include "core/program_traits.h"
#include "exchange/character_sets.h"
#include "exchange/conversion_files.h"
#include "exchange/gedcom_records.h"
#include "exchange/gedcom_root.h"
#include "exchange/gedcom_values.h"
#include "exchange/outside_text.h"
#include "platform/node_heap.h"
#include "shell/graphics_mode.h"
#include "shell/settings.h"
#include "tree/partial_load.h"
#include "tree/reserves.h"

namespace exchange {
namespace {

// The names of files that the directory of `path` does not hold, in any letter case.
std::vector<std::string> missingBeside(const std::string& path,
                                       const std::vector<std::string>& names) {
    // Keeps the order of the names; a name listed twice and absent is reported twice.
    std::vector<std::string> missing;
    for (const std::string& name : names)
        if (!fileBeside(path, name)) missing.push_back(name);
    return missing;
}

// The heap kantelvo needs to open a tree of that many persons whole, when the default is not
// enough: the program's own charges, the records, and the reserve the loader keeps free.
std::optional<std::uint64_t> heapToOpen(std::size_t persons) {
    const std::uint64_t atStart = shell::heapChargedAtStart(core::kantelvoTraits);
    // Widening the record size first makes the product 64-bit even where size_t is narrower.
    const std::uint64_t records =
        persons * std::uint64_t{tree::personRecordSize} + tree::tooBigWarningReserve;
    // A sum equal to the default capacity still fits, so no heap size is suggested for it.
    if (atStart + records <= platform::NodeHeap::defaultCapacity) return std::nullopt;
    return tree::heapBytesForWhole(atStart, records);
}

}  // namespace
GedcomFileExport exportGedcomFile(const std::string& treePath, const std::string& gedcomPath) {
    GedcomFileExport exported;
    // The tree is still being read while the output is written, so the two must be different
    // files.
    if (sameFile(treePath, gedcomPath)) {
        exported.error = gedcomPath + " would replace the tree file";
        return exported;
    }
    // The notes beside the tree are kept in no other file.
    if (const auto notesFile = notesFileBeside(treePath);
        notesFile && sameFile(*notesFile, gedcomPath)) {
        exported.error = gedcomPath + " would replace the notes beside the tree";
        return exported;
    }
    FileError error;
    const OpenFile tree = openTreeFile<tree::PersonNode>(treePath, error);
    if (!tree) {
        exported.error = error.message;
        return exported;
    }
    const std::vector<std::string> notes = notesBeside(treePath);
    exported.notes = !notes.empty();
    // The persons straight from the file, each walk from its start.
    std::uint64_t reached = 0;
    // Rewinding lets writeGedcom walk the same open file twice. A walk ends early when the visitor
    // returns true, so the larger count of the walks is kept rather than the last.
    const PersonWalk persons = [&tree, &reached](const tree::NodeVisit<tree::PersonNode>& visit) {
        std::rewind(tree.get());
        const std::uint64_t visited = tree::walkTreeFile(tree.get(), visit);
        reached = std::max(reached, visited);
        return visited;
    };
    auto writeText = [&](const GedcomPieces& write) {
        exported.counts = writeGedcom(persons, notes, write);
        return exported.counts.written;
    };
    if (!writeFileInPieces(gedcomPath, writeText, error)) exported.error = error.message;
    // With 10 records in the file and a longest walk of 8 persons, 2 are unreached. This is
    // computed after a failed write too, when a walk cut short can raise the number.
    exported.unreached = tree::nodeRecordsIn<tree::PersonNode>(tree.get()) - reached;
    return exported;
}

GedcomFileImport importGedcomFile(const std::string& gedcomPath, const std::string& treePath,
                                  const std::optional<std::string>& rootXref) {
    GedcomFileImport imported;
    if (sameFile(gedcomPath, treePath)) {
        imported.error = treePath + " would replace the GEDCOM file";
        return imported;
    }
    FileError error;
    auto bytes = readWholeFile(gedcomPath, error);
    if (!bytes) {
        imported.error = error.message;
        return imported;
    }
    if (bytes->size() > longestGedcomText) {
        imported.error = gedcomPath + " is too large: a GEDCOM file of at most 4 GB is read";
        return imported;
    }
    // The bytes are moved away here, so the size check has to come before.
    auto file = readGedcomRecords(gedcomTextAsUtf8(std::move(*bytes)));
    if (!file) {
        imported.error = gedcomPath + " is not a GEDCOM file: it does not begin with a line 0 HEAD";
        return imported;
    }
    if (file->individuals.empty()) {
        imported.error = gedcomPath + " holds no individuals";
        return imported;
    }
    std::optional<std::size_t> root =
        rootXref ? individualNamed(*file, *rootXref) : defaultRoot(*file);
    // The message dereferences rootXref, so this branch relies on defaultRoot giving an index
    // whenever the file has individuals; the check for an empty list above comes first for that
    // reason.
    if (!root) {
        imported.error = gedcomPath + " has no individual " + *rootXref;
        return imported;
    }
    const GedcomIndividual& individual = file->individuals[*root];
    imported.root =
        "@" + withoutControls(file->at(individual.xref)) + "@ " +
        glyphsAsUtf8(withoutTrailingBlanks(core::nameFieldView(nameFromGedcom(individual.name))));
    imported.unreadableLines = file->unreadableLines;
    imported.brokenPointers = file->brokenPointers;
    // The fact lines in the language of the settings where the import runs.
    const ImportWrite written = writeDescendants(*file, *root, platform::HostPath{treePath},
                                                 shell::languageOfSettingsFile());
    imported.counts = written.counts;
    // A failed save does not return early: the counts, missing pictures and heap size are still
    // filled in, so callers must test error to know whether the tree was written.
    if (!written.saved) imported.error = "cannot write " + treePath + written.failure;
    // Absent pictures are only reported and do not make the import fail.
    imported.missingPictures = missingBeside(treePath, written.counts.pictures);
    imported.heapBytes = heapToOpen(written.counts.personsWritten);
    return imported;
}

}  // namespace exchange
