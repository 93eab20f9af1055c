/*
 * Offers three conversions to the launcher as a table of option, arguments, help text and handler.
 * Each handler reads its arguments against a usage constant, does the work and ends with a status:
 * badArgumentsStatus for arguments it cannot use, the result of conversionFailed for a conversion
 * that fails, 0 after a summary on standard output. The same constants fill the table, so the
 * listed options and those the handlers read stay in step. The GEDCOM handlers leave reading and
 * writing the files to one call each, while the chart handler loads, lays out and writes in steps
 * of its own.
 */
#include "exchange/family_conversions.h"

#include <charconv>
#include <iostream>

#include "exchange/chart_command.h"
#include "exchange/conversion_arguments.h"
#include "exchange/conversion_files.h"
#include "exchange/family_chart.h"
#include "exchange/gedcom_files.h"
#include "shell/settings.h"

namespace exchange {
namespace {

const ConversionUsage exportUsage{"kantelvo", "--export-gedcom", "TREE.SMP OUT.ged", {}};
const ConversionUsage importUsage{
    "kantelvo", "--import-gedcom", "IN.ged OUT.SMP [--root XREF]", {"--root"}};

// The first list holds the options that are followed by a value, the second the one that stands
// alone. paperUsage() is called while the globals are being initialised, so it must not count on
// globals of other source files being ready.
const ConversionUsage chartUsage{
    "kantelvo",
    "--export-chart",
    "TREE.SMP OUT.svg|OUT.pdf|OUT.png [--root NAME] [--generations N] " + paperUsage(),
    {"--root", "--generations", "--paper"},
    {"--landscape"}};

// The whole text must be one number: "3x" is read as 3 but stops at the "x" and is refused, as are
// an empty text and a number too large for an int. "0" and "-2" are read whole and fail the test
// for at least 1.
std::optional<int> generationsIn(const std::string& text) {
    int generations = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), generations);
    if (error != std::errc() || end != text.data() + text.size() || generations < 1)
        return std::nullopt;
    return generations;
}

int exportChart(const std::vector<std::string>& arguments) {
    auto files = readConversionArguments(chartUsage, arguments);
    if (!files) return badArgumentsStatus;
    auto command = readChartCommand(chartUsage, *files);
    if (!command) return badArgumentsStatus;
    // The generations start as not given and are filled in below, so that an unusable number ends
    // the command while a missing option leaves the chart without a limit of its own.
    FamilyChartOptions options{files->value("--root"), std::nullopt,
                               shell::languageOfSettingsFile(), todayText()};
    if (const auto generations = files->value("--generations")) {
        options.generations = generationsIn(*generations);
        if (!options.generations) {
            std::cerr << "kantelvo: --export-chart: --generations needs a number from 1 up\n";
            return badArgumentsStatus;
        }
    }
    // Tested before anything is loaded or written, since writing the chart to the same file would
    // destroy the tree it is drawn from.
    if (sameFile(files->input, files->output))
        return conversionFailed(chartUsage, files->output + " would replace the tree file");
    LoadedTree<tree::PersonNode> loaded;
    FileError error;
    if (!loadTreeFile(files->input, loaded, error))
        return conversionFailed(chartUsage, error.message);
    // One meter serves both the layout and the writing. The output keeps a pointer to this local,
    // so it has to live until writeChart has returned.
    TextMeter meter;
    const FamilyChart chart = familyChart(*loaded.root, options, meter);
    // A chart with an error has no scene worth writing, so this comes before any use of its other
    // fields.
    if (!chart.error.empty()) return conversionFailed(chartUsage, chart.error);
    command->output.smallestText = chartNameSize;
    command->output.meter = &meter;
    command->output.title = "descendants/ " + chart.rootName;
    const ChartWritten written =
        writeChart(chart.scene, files->output, command->format, command->output);
    if (!written.error.empty()) return conversionFailed(chartUsage, written.error);
    std::cout << "kantelvo: " << files->output << ": the descendants of " << chart.rootName << ", "
              << chart.persons << (chart.persons == 1 ? " person" : " persons") << " in "
              << chart.generations << (chart.generations == 1 ? " generation" : " generations")
              << writtenNote(*command, written) << "\n"
              << unreachedNote(loaded.unreached);
    return 0;
}

int exportGedcom(const std::vector<std::string>& arguments) {
    auto files = readConversionArguments(exportUsage, arguments);
    if (!files) return badArgumentsStatus;
    const GedcomFileExport exported = exportGedcomFile(files->input, files->output);
    if (!exported.error.empty()) return conversionFailed(exportUsage, exported.error);
    const GedcomCounts& counts = exported.counts;
    // Printed only once the export has reported no error, so the counts describe a finished file.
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
    // The counts above are printed even when they are 0; from here on a line appears only when
    // there is something to tell.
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
    // Set only when the tree needs more memory than the default. The division comes before the
    // output and turns bytes into the unit of the option: 655360 would be shown as 640k.
    if (imported.heapBytes)
        std::cout << "note: the tree needs more than the default memory: open it with "
                     "kantelvo --heap-size "
                  << *imported.heapBytes / 1024 << "k\n";
    if (counts.picturesLeftOut > 0)
        std::cout << "pictures left out (not a picture file of a name a text line holds): "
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
    // Without --root an empty optional goes on, and the import picks the individual itself.
    const GedcomFileImport imported =
        importGedcomFile(files->input, files->output, files->value("--root"));
    if (!imported.error.empty()) return conversionFailed(importUsage, imported.error);
    printImport(imported);
    return 0;
}

}  // namespace

// The option and its arguments come from the usage constants; only the help text is written here,
// with its own line breaks and indents for the listing.
std::vector<platform::Conversion> familyConversions() {
    return {
        {exportUsage.option, exportUsage.arguments,
         "the tree as GEDCOM 5.5.1 in UTF-8, with the notes beside it", exportGedcom},
        {importUsage.option, importUsage.arguments,
         "the descendants of one individual of a GEDCOM file as a tree file; by\n"
         "      default of the one with the most descendants",
         importGedcom},
        {chartUsage.option, chartUsage.arguments,
         "a wall chart of the descendants of the root, or of the person NAME, as SVG,\n"
         "      PDF or PNG; with --paper a PDF of that paper, spread over pages when the\n"
         "      names would be smaller than 6 points",
         exportChart},
    };
}

}  // namespace exchange
