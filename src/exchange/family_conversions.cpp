#include "exchange/family_conversions.h"

#include <iostream>

#include "exchange/conversion_arguments.h"
#include "exchange/conversion_files.h"
#include "exchange/gedcom_files.h"

namespace exchange {
namespace {

const ConversionUsage exportUsage{"kantelvo", "--export-gedcom", "TREE.SMP OUT.ged", {}};
const ConversionUsage importUsage{
    "kantelvo", "--import-gedcom", "IN.ged OUT.SMP [--root XREF]", {"--root"}};

int exportGedcom(const std::vector<std::string>& arguments) {
    auto files = readConversionArguments(exportUsage, arguments);
    if (!files) return badArgumentsStatus;
    const GedcomFileExport exported = exportGedcomFile(files->input, files->output);
    if (!exported.error.empty()) return conversionFailed(exportUsage, exported.error);
    const GedcomCounts& counts = exported.counts;
    std::cout << "kantelvo: " << files->output << ": " << counts.persons << " persons, "
              << counts.partners << " partners and " << counts.families << " families"
              << (exported.notes ? "; the notes beside the tree are a note of the root" : "")
              << "\n"
              << unreachedNote(exported.unreached);
    return 0;
}

// The summary of an import, one count a line.
void printImport(const GedcomFileImport& imported) {
    const ImportCounts& counts = imported.counts;
    std::cout << "kantelvo: the descendants of " << imported.root << "\n"
              << "persons written: " << counts.personsWritten << "\n"
              << "persons outside the chosen branch: " << counts.outsideBranch << "\n"
              << "names made unique: " << counts.namesMadeUnique << "\n"
              << "repeated descendants: " << counts.repeatedDescendants << "\n"
              << "notes cut: " << counts.notesCut << "\n";
    if (counts.namesShortened > 0)
        std::cout << "names shortened to 30 characters: " << counts.namesShortened << "\n";
    if (counts.datesInText > 0)
        std::cout << "dates kept in the text as well: " << counts.datesInText << "\n";
    if (counts.factsInText > 0)
        std::cout << "facts written to the text (sex, places, marriages...): " << counts.factsInText
                  << "\n";
    if (counts.factsDropped > 0)
        std::cout << "facts dropped, past the ten lines: " << counts.factsDropped << "\n";
    if (!counts.pictures.empty())
        std::cout << "pictures named in first text lines: " << counts.pictures.size() << "\n";
    if (!imported.missingPictures.empty()) {
        std::cout << "pictures not beside the tree:";
        for (const std::string& name : imported.missingPictures) std::cout << " " << name;
        std::cout << "\n";
    }
    if (imported.heapBytes)
        std::cout << "note: the tree needs more than the default memory: open it with "
                     "kantelvo --heap-size "
                  << *imported.heapBytes / 1024 << "k\n";
    if (counts.picturesLeftOut > 0)
        std::cout << "pictures left out (not a PCX file of a short name): "
                  << counts.picturesLeftOut << "\n";
    if (imported.unreadableLines > 0)
        std::cout << "lines skipped as unreadable or out of place: " << imported.unreadableLines
                  << "\n";
    if (imported.brokenPointers > 0)
        std::cout << "pointers to records that are not there: " << imported.brokenPointers << "\n";
}

int importGedcom(const std::vector<std::string>& arguments) {
    auto files = readConversionArguments(importUsage, arguments);
    if (!files) return badArgumentsStatus;
    const GedcomFileImport imported =
        importGedcomFile(files->input, files->output, files->value("--root"));
    if (!imported.error.empty()) return conversionFailed(importUsage, imported.error);
    printImport(imported);
    return 0;
}

}  // namespace

std::vector<platform::Conversion> familyConversions() {
    return {
        {exportUsage.option, exportUsage.arguments,
         "the tree as GEDCOM 5.5.1 in UTF-8, with the notes beside it", exportGedcom},
        {importUsage.option, importUsage.arguments,
         "the descendants of one individual of a GEDCOM file as a tree file; by\n"
         "      default of the one with the most descendants",
         importGedcom},
    };
}

}  // namespace exchange
