#include "exchange/account_conversions.h"

#include <charconv>
#include <iostream>

#include "accounts/sum_format.h"
#include "exchange/conversion_arguments.h"
#include "exchange/conversion_files.h"
#include "exchange/csv_export.h"
#include "exchange/journal_export.h"
#include "platform/dos_files.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

const ConversionUsage journalUsage{"saldoma", "--export-journal",
                                   "TREE.mkp OUT.journal [--year YYYY]", "--year"};
const ConversionUsage csvUsage{"saldoma", "--export-csv", "TREE.mkp OUT.csv", ""};

std::optional<int> yearIn(const std::string& text) {
    int year = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (error != std::errc() || end != text.data() + text.size() || text.size() != 4)
        return std::nullopt;
    return year;
}

// Loads the input of a conversion that must not write over it.
bool loadInput(const ConversionUsage& usage, const ConversionArguments& files,
               LoadedTree<tree::AccountNode>& loaded, int& status) {
    status = 1;
    if (sameFile(files.input, files.output)) {
        conversionFailed(usage, files.output + " would replace the tree file");
        return false;
    }
    // The notes beside the tree are kept in no other file.
    if (const auto notesFile = notesFileBeside(files.input);
        notesFile && sameFile(*notesFile, files.output)) {
        conversionFailed(usage, files.output + " would replace the notes beside the tree");
        return false;
    }
    FileError error;
    if (!loadTreeFile(files.input, loaded, error)) {
        conversionFailed(usage, error.message);
        return false;
    }
    return true;
}

int exportJournal(const std::vector<std::string>& arguments) {
    auto files = readConversionArguments(journalUsage, arguments);
    if (!files) return badArgumentsStatus;
    std::optional<int> year;
    if (files->flagValue && !(year = yearIn(*files->flagValue))) {
        std::cerr << "saldoma: --export-journal: --year needs a year of four digits\n";
        return badArgumentsStatus;
    }
    LoadedTree<tree::AccountNode> loaded;
    int status = 0;
    if (!loadInput(journalUsage, *files, loaded, status)) return status;
    if (!year) {
        auto date = platform::fileDate(platform::HostPath{files->input});
        year = date ? date->year : 0;
    }
    const JournalOutcome outcome = journalOfTree(*loaded.root, *year);
    if (!outcome.journal) return conversionFailed(journalUsage, outcome.error);
    FileError error;
    if (!writeWholeFile(files->output, outcome.journal->text, error))
        return conversionFailed(journalUsage, error.message);
    std::cout << "saldoma: " << files->output << ": " << outcome.journal->transactions
              << " transactions; assets:cash " << outcome.journal->cash << "\n";
    std::string rootSum = accounts::formatSum(loaded.root->sum);
    rootSum.erase(0, rootSum.find_first_not_of(' '));
    if (rootSum != outcome.journal->cash)
        std::cout << "note: the root's sum in the tree file is " << rootSum
                  << ", not the total of its receipts\n";
    std::cout << unreachedNote(loaded.unreached);
    return 0;
}

int exportCsv(const std::vector<std::string>& arguments) {
    auto files = readConversionArguments(csvUsage, arguments);
    if (!files) return badArgumentsStatus;
    LoadedTree<tree::AccountNode> loaded;
    int status = 0;
    if (!loadInput(csvUsage, *files, loaded, status)) return status;
    FileError error;
    if (!writeWholeFile(files->output, csvOfTree(*loaded.root), error))
        return conversionFailed(csvUsage, error.message);
    std::size_t rows = 0;
    tree::forEachPreorder(loaded.root, [&rows](const tree::AccountNode&) { ++rows; });
    std::cout << "saldoma: " << files->output << ": " << rows << " rows\n"
              << unreachedNote(loaded.unreached);
    return 0;
}

}  // namespace

std::vector<platform::Conversion> accountConversions() {
    return {
        {journalUsage.option, journalUsage.arguments,
         "the receipts as a journal; a date without a year takes --year, by default\n"
         "      the year in which the tree file was last changed",
         exportJournal},
        {csvUsage.option, csvUsage.arguments, "every node as a row of comma-separated values",
         exportCsv},
    };
}

}  // namespace exchange
