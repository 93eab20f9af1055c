#include "exchange/family_conversions.h"

#include <iostream>

#include "exchange/character_sets.h"
#include "exchange/conversion_arguments.h"
#include "exchange/conversion_files.h"
#include "exchange/gedcom_export.h"
#include "exchange/gedcom_import.h"
#include "exchange/gedcom_root.h"
#include "exchange/gedcom_values.h"
#include "exchange/outside_text.h"
#include "tree/tree_file.h"

namespace exchange {
namespace {

const ConversionUsage exportUsage{"kantelvo", "--export-gedcom", "TREE.SMP OUT.ged", ""};
const ConversionUsage importUsage{"kantelvo", "--import-gedcom", "IN.ged OUT.SMP [--root XREF]",
                                  "--root"};

std::string trimmedName(const core::NameField& name) {
    std::string text = glyphsAsUtf8(core::nameFieldText(name));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

int exportGedcom(const std::vector<std::string>& arguments) {
    auto files = readConversionArguments(exportUsage, arguments);
    if (!files) return badArgumentsStatus;
    if (sameFile(files->input, files->output))
        return conversionFailed(exportUsage, files->output + " would replace the tree file");
    LoadedTree<tree::PersonNode> loaded;
    FileError error;
    if (!loadTreeFile(files->input, loaded, error))
        return conversionFailed(exportUsage, error.message);
    const std::vector<std::string> notes = notesBeside(files->input);
    const GedcomExport gedcom = gedcomOfTree(*loaded.root, notes);
    if (!writeWholeFile(files->output, gedcom.text, error))
        return conversionFailed(exportUsage, error.message);
    std::cout << "kantelvo: " << files->output << ": " << gedcom.persons << " persons, "
              << gedcom.partners << " partners and " << gedcom.families << " families"
              << (notes.empty() ? "" : "; the notes beside the tree are a note of the root")
              << "\n";
    return 0;
}

// The summary of an import, one count a line.
void printImport(const GedcomFile& file, std::size_t root, const ImportCounts& counts) {
    const GedcomIndividual& individual = file.individuals[root];
    std::cout << "kantelvo: the descendants of @" << individual.xref << "@ "
              << trimmedName(nameFromGedcom(individual.name)) << "\n"
              << "persons written: " << counts.personsWritten << "\n"
              << "persons outside the chosen branch: " << counts.outsideBranch << "\n"
              << "names made unique: " << counts.namesMadeUnique << "\n"
              << "repeated descendants: " << counts.repeatedDescendants << "\n"
              << "notes cut: " << counts.notesCut << "\n";
    if (file.unreadableLines > 0)
        std::cout << "lines skipped as unreadable or out of place: " << file.unreadableLines
                  << "\n";
    if (file.brokenPointers > 0)
        std::cout << "pointers to records that are not there: " << file.brokenPointers << "\n";
}

int importGedcom(const std::vector<std::string>& arguments) {
    auto files = readConversionArguments(importUsage, arguments);
    if (!files) return badArgumentsStatus;
    if (sameFile(files->input, files->output))
        return conversionFailed(importUsage, files->output + " would replace the GEDCOM file");
    FileError error;
    auto bytes = readWholeFile(files->input, error);
    if (!bytes) return conversionFailed(importUsage, error.message);
    auto file = readGedcomRecords(gedcomTextAsUtf8(*bytes));
    if (!file)
        return conversionFailed(importUsage, files->input +
                                                 " is not a GEDCOM file: it does not begin with "
                                                 "a line 0 HEAD");
    if (file->individuals.empty())
        return conversionFailed(importUsage, files->input + " holds no individuals");
    std::size_t root = 0;
    if (files->flagValue) {
        auto named = individualNamed(*file, *files->flagValue);
        if (!named)
            return conversionFailed(importUsage,
                                    files->input + " has no individual " + *files->flagValue);
        root = *named;
    } else {
        root = individualWithMostDescendants(*file);
    }
    const ImportedTree imported = importDescendants(*file, root);
    tree::PersonNode blank;
    tree::clearPersonNode(blank);
    if (!tree::writeTreeFile(platform::HostPath{files->output}, &imported.persons.front(), blank)
             .saved)
        return conversionFailed(importUsage, "cannot write " + files->output);
    printImport(*file, root, imported.counts);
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
