#pragma once
// kantelvo's two conversions from file to file, as the command line runs them (without their
// messages) and as the benchmark measures them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exchange/gedcom_export.h"
#include "exchange/gedcom_import.h"

namespace exchange {

struct GedcomFileExport {
    GedcomCounts counts;
    bool notes = false;           // the notes beside the tree went into the file
    std::uint64_t unreached = 0;  // records of the tree file its links do not reach
    std::string error;            // empty when the file was written
};

// The tree file at `treePath` as a GEDCOM file at `gedcomPath`.
GedcomFileExport exportGedcomFile(const std::string& treePath, const std::string& gedcomPath);

struct GedcomFileImport {
    ImportCounts counts;
    std::string root;                 // the root's identifier and name: "@I1@ JOHAN LIND"
    std::size_t unreadableLines = 0;  // of the GEDCOM file, see GedcomFile
    std::size_t brokenPointers = 0;
    std::vector<std::string> missingPictures;  // of the pictures named, those not beside the tree
    std::optional<std::uint64_t> heapBytes;    // the --heap-size that opens it, when the default
                                               // does not
    std::string error;                         // empty when the file was written
};

// The GEDCOM file at `gedcomPath` as a tree file at `treePath`: the descendants of the
// individual `rootXref` names, or of the one with the most descendants.
GedcomFileImport importGedcomFile(const std::string& gedcomPath, const std::string& treePath,
                                  const std::optional<std::string>& rootXref);

}  // namespace exchange
