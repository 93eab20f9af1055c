/*
 * Turns a saved account tree into a journal, a CSV table or a chart, and a journal into a tree,
 * each as a command-line conversion that returns an exit status. The exports share one path: the
 * arguments are read, loadInput refuses an output that would replace the input or its notes and
 * loads the tree, the result is formed in memory and then written, and a summary goes to standard
 * output. The import hands both file names to importJournalFile and reports its counts. Nothing is
 * kept between calls but the constant usage records, which serve the argument reader, the error
 * messages and the table that accountConversions returns.
 */
#include "exchange/account_conversions.h"

#include <charconv>
#include <iostream>

#include "accounts/sum_format.h"
#include "exchange/chart_command.h"
#include "exchange/conversion_arguments.h"
#include "exchange/conversion_files.h"
#include "exchange/csv_export.h"
#include "exchange/journal_export.h"
#include "exchange/journal_import.h"
#include "exchange/money_chart.h"
#include "platform/dos_files.h"
#include "shell/settings.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

// An option stands here twice, in the text shown to the user and in the list given to the argument
// reader; a new one must go into both.
const ConversionUsage journalUsage{
    "saldoma", "--export-journal", "TREE.mkp OUT.journal [--year YYYY]", {"--year"}};
const ConversionUsage csvUsage{"saldoma", "--export-csv", "TREE.mkp OUT.csv", {}};
const ConversionUsage importUsage{"saldoma",
                                  "--import-journal",
                                  "IN.journal OUT.mkp [--root TITLE] [--commodity SYMBOL]",
                                  {"--root", "--commodity"}};

// paperUsage() runs while namespace-scope objects are being initialized, so it must not depend on
// such an object of another source file that needs initializing at run time.
const ConversionUsage chartUsage{
    "saldoma",
    "--export-chart",
    "TREE.mkp OUT.svg|OUT.pdf|OUT.png " + paperUsage() + " [--year YYYY]",
    {"--paper", "--year"},
    {"--landscape"}};

std::optional<int> yearIn(const std::string& text) {
    int year = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    // from_chars reports no error when it stops early: "202x" gives 202, and only the comparison
    // with the end refuses it. The length test refuses "24" and "02024", which are whole numbers
    // but not four characters long.
    if (error != std::errc() || end != text.data() + text.size() || text.size() != 4)
        return std::nullopt;
    return year;
}

// Loads the input of a conversion that must not write over it.
bool loadInput(const ConversionUsage& usage, const ConversionArguments& files,
               LoadedTree<tree::AccountNode>& loaded, int& status) {
    // Set before the checks, so that each early return leaves a failure status behind. It is still
    // 1 on success, so callers may use it only when the result is false.
    status = 1;
    // Both comparisons come before the tree is loaded, so a refused output costs no reading and
    // leaves the files as they were.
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

// The year of --year, or nothing after saying what is wrong with it.
bool readYear(const ConversionUsage& usage, const ConversionArguments& files,
              std::optional<int>& year) {
    const std::optional<std::string> yearGiven = files.value("--year");
    // Assigns and tests in one step. Without --year the right side is not evaluated: year stays
    // empty, which is no error, and defaultYear fills it later. The test is whether a value is
    // there, so "0000" passes as the year 0.
    if (yearGiven && !(year = yearIn(*yearGiven))) {
        std::cerr << "saldoma: " << usage.option << ": --year needs a year of four digits\n";
        return false;
    }
    return true;
}

// A date without a year takes --year, by default the year in which the tree file was last
// changed.
int defaultYear(const ConversionArguments& files, std::optional<int> year) {
    if (year) return *year;
    auto date = platform::fileDate(platform::HostPath{files.input});
    // A file whose date cannot be had gives the year 0; the conversion goes on.
    return date ? date->year : 0;
}

int exportJournal(const std::vector<std::string>& arguments) {
    auto files = readConversionArguments(journalUsage, arguments);
    if (!files) return badArgumentsStatus;
    std::optional<int> year;
    // Checked before the tree is loaded, so a mistyped year is reported as a bad argument whatever
    // state the input file is in.
    if (!readYear(journalUsage, *files, year)) return badArgumentsStatus;
    LoadedTree<tree::AccountNode> loaded;
    int status = 0;
    if (!loadInput(journalUsage, *files, loaded, status)) return status;
    year = defaultYear(*files, year);
    const JournalOutcome outcome = journalOfTree(*loaded.root, *year);
    // The journal is complete in memory before the output is written, so a tree that cannot be
    // converted leaves an existing output file alone.
    if (!outcome.journal) return conversionFailed(journalUsage, outcome.error);
    FileError error;
    if (!writeWholeFile(files->output, outcome.journal->text, error))
        return conversionFailed(journalUsage, error.message);
    std::cout << "saldoma: " << files->output << ": " << outcome.journal->transactions
              << " transactions; assets:cash " << outcome.journal->cash << "\n";
    std::string rootSum = accounts::formatSum(loaded.root->sum);
    // The two sums are compared as text, so blanks in front must go: "  12.50" and "12.50" would
    // otherwise count as different. A difference only adds a note, and the status stays 0.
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
    // csvOfTree returns only the text, so the nodes are counted by a second walk over the tree;
    // the order of the walk does not matter here.
    std::size_t rows = 0;
    tree::forEachPreorder(loaded.root, [&rows](const tree::AccountNode&) { ++rows; });
    std::cout << "saldoma: " << files->output << ": " << rows << " rows\n"
              << unreachedNote(loaded.unreached);
    return 0;
}

int exportChart(const std::vector<std::string>& arguments) {
    auto files = readConversionArguments(chartUsage, arguments);
    if (!files) return badArgumentsStatus;
    auto command = readChartCommand(chartUsage, *files);
    std::optional<int> year;
    // When the chart options are refused, --year is not looked at, so its message is not added to
    // theirs.
    if (!command || !readYear(chartUsage, *files, year)) return badArgumentsStatus;
    LoadedTree<tree::AccountNode> loaded;
    int status = 0;
    if (!loadInput(chartUsage, *files, loaded, status)) return status;
    // One meter serves both the layout and the writing, so texts are measured alike in both. The
    // output settings hold a pointer to it, so it must live until writeChart returns.
    TextMeter meter;
    const MoneyChart chart = moneyChart(
        *loaded.root, {defaultYear(*files, year), shell::languageOfSettingsFile(), todayText()},
        meter);
    // These settings are completed only now because the title comes from the finished chart; the
    // rest of the output settings are those readChartCommand made from the arguments.
    command->output.smallestText = moneyChartLegibleSize;
    command->output.meter = &meter;
    command->output.title = chart.rootTitle;
    const ChartWritten written =
        writeChart(chart.scene, files->output, command->format, command->output);
    if (!written.error.empty()) return conversionFailed(chartUsage, written.error);
    std::cout << "saldoma: " << files->output << ": " << chart.accounts << " accounts and "
              << chart.receipts << " receipts; expenses " << centsText(chart.expenseCents)
              << ", income " << centsText(chart.incomeCents) << ", " << chart.months
              << (chart.months == 1 ? " month" : " months")
              << (chart.undated ? ", " + std::to_string(chart.undated) + " receipts without a date"
                                : "")
              << writtenNote(*command, written) << "\n"
              << unreachedNote(loaded.unreached);
    return 0;
}

// The summary of an import, one count a line; counts of what was passed over only when there
// was some.
void printImport(const std::string& output, const JournalImportCounts& counts) {
    std::cout << "saldoma: " << output << ": " << counts.receipts << " receipts in "
              << counts.accounts << " accounts\n"
              << "transactions read: " << counts.transactions << "\n";
    // The order here is the order of printing. A count of 0 leaves its line out, so a journal
    // without transfers says nothing of them.
    const std::pair<std::size_t, const char*> others[] = {
        {counts.transfers, "transfers without income or expenses, skipped"},
        {counts.otherCommodity, "transactions in other commodities, skipped"},
        {counts.assertions, "balance assertions, not checked"},
        {counts.periodicTransactions, "periodic transactions, ignored"},
        {counts.automatedTransactions, "automated transactions, ignored"},
        {counts.renumbered, "receipts numbered anew (a code that is no free number)"},
        {counts.textsCut, "titles and explanations cut to their fields"},
    };
    for (const auto& [count, what] : others)
        if (count > 0) std::cout << what << ": " << count << "\n";
    // Present only when the import gave a heap size. It is in bytes and is shown in units of 1024:
    // 1048576 appears as 1024k.
    if (counts.heapBytes)
        std::cout << "note: the tree needs more than the default memory: open it with "
                     "saldoma --heap-size "
                  << *counts.heapBytes / 1024 << "k\n";
}

// loadInput is not used, since the input is a journal and not a tree file.
int importJournal(const std::vector<std::string>& arguments) {
    auto files = readConversionArguments(importUsage, arguments);
    if (!files) return badArgumentsStatus;
    // An option that was not given is passed on as an empty value, so its default is left to the
    // import.
    JournalImportOptions options{files->value("--root"), files->value("--commodity")};
    const JournalImport imported = importJournalFile(files->input, files->output, options);
    if (!imported.error.empty()) return conversionFailed(importUsage, imported.error);
    printImport(files->output, imported.counts);
    return 0;
}

}  // namespace

// The conversion functions are local to this source file and are reached only through this table.
// Option names and argument texts are taken from the usage records, so the table cannot differ
// from what the argument reader was given.
std::vector<platform::Conversion> accountConversions() {
    return {
        {journalUsage.option, journalUsage.arguments,
         "the receipts as a journal; a date without a year takes --year, by default\n"
         "      the year in which the tree file was last changed",
         exportJournal},
        {csvUsage.option, csvUsage.arguments, "every node as a row of comma-separated values",
         exportCsv},
        {importUsage.option, importUsage.arguments,
         "a journal's income and expenses as a tree file: its accounts nested by \":\",\n"
         "      a receipt for every posting to them",
         importJournal},
        {chartUsage.option, chartUsage.arguments,
         "a treemap of the accounts, the expenses and the income in proportion to their\n"
         "      sums, and the months as bars, as SVG, PDF or PNG; a date without a year\n"
         "      takes --year as in --export-journal",
         exportChart},
    };
}

}  // namespace exchange
