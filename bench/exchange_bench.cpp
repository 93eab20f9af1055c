// The command-line conversions on large files, each beside a plain read and write of the same
// bytes: a GEDCOM file of 100,000 individuals imported as a tree file, a tree of 100,000
// persons exported as GEDCOM, and a journal of 100,000 transactions imported as an account
// tree. Each should take at most twice the plain transfer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "bench_trees.h"
#include "exchange/gedcom_files.h"
#include "exchange/journal_import.h"
#include "platform/dos_files.h"
#include "tree/tree_file.h"

namespace {

using tree::PersonNode;

// A family as genealogy programs write one: the descendants of one couple, most of them
// married to someone from outside with no parents in the file, each couple with 0 to 5
// children, every individual with a name and a birth, many with a death and a note.
std::string familyGedcom(std::size_t individuals) {
    std::mt19937 random(1801);
    std::uniform_int_distribution<int> childCount(0, 5), percent(0, 99);
    std::string text =
        "0 HEAD\n1 SOUR BENCH\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
    std::string families;
    std::size_t made = 0, familiesMade = 0;
    std::vector<std::string> individualFamilies(individuals);  // FAMC and FAMS lines
    auto person = [&](std::size_t number) {
        const std::string id = std::to_string(number);
        text += "0 @I" + id + "@ INDI\n1 NAME Person " + id + " /Surname" +
                std::to_string(number % 997) + "/\n1 SEX " + (number % 2 ? "M" : "F") +
                "\n1 BIRT\n2 DATE " + std::to_string(1 + number % 28) + " MAR " +
                std::to_string(1700 + number % 300) + "\n2 PLAC Village " +
                std::to_string(number % 97) + "\n";
        if (number % 3 == 0)
            text += "1 DEAT\n2 DATE ABT " + std::to_string(1760 + number % 300) + "\n";
        if (number % 4 == 0)
            text += "1 NOTE Lived in the village of " + std::to_string(number % 97) +
                    " and kept the farm.\n2 CONT A second line of notes.\n";
        text += individualFamilies[number];
    };
    std::vector<std::size_t> descendants{made++};
    for (std::size_t next = 0; next < descendants.size() && made < individuals; ++next) {
        const std::size_t descendant = descendants[next];
        const std::string family = "@F" + std::to_string(++familiesMade) + "@";
        families += "0 " + family + " FAM\n1 HUSB @I" + std::to_string(descendant) + "@\n";
        individualFamilies[descendant] += "1 FAMS " + family + "\n";
        if (percent(random) < 80 && made < individuals) {
            families += "1 WIFE @I" + std::to_string(made) + "@\n";
            individualFamilies[made++] += "1 FAMS " + family + "\n";
        }
        // The last one made so far always has children, so the family never dies out early.
        int children = childCount(random);
        if (next + 1 == descendants.size()) children = std::max(children, 1);
        for (; children > 0 && made < individuals; --children) {
            families += "1 CHIL @I" + std::to_string(made) + "@\n";
            individualFamilies[made] += "1 FAMC " + family + "\n";
            descendants.push_back(made++);
        }
    }
    for (std::size_t number = 0; number < made; ++number) person(number);
    return text + families + "0 TRLR\n";
}

// A household's years as a bank's rules make them: every transaction between the bank account
// and one of some fifty income and expense accounts, two or three levels deep, many with a
// code and a comment.
std::string householdJournal(std::size_t transactions) {
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> account(0, 49), cents(1, 250'000), day(1, 28);
    std::string text = "account assets:bank\n    ; type: Asset\n\n";
    for (std::size_t number = 0; number < transactions; ++number) {
        const int which = account(random);
        const bool income = which < 5;
        const std::string name = income ? "income:salary:employer " + std::to_string(which)
                                        : "expenses:group " + std::to_string(which % 7) +
                                              ":account " + std::to_string(which);
        const int amount = income ? cents(random) * 4 : cents(random) / 10 + 1;
        const std::string value = std::to_string(amount / 100) + "." +
                                  std::to_string(amount % 100 / 10) + std::to_string(amount % 10);
        const int year = 2000 + static_cast<int>(number / 4000);
        const int month = 1 + static_cast<int>(number / 333 % 12);
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day(random));
        text += std::string(date) + " (" + std::to_string(number % 30000 + 1) + ") Payee number " +
                std::to_string(number % 1000) + "\n";
        if (number % 3 == 0) text += "    ; paid by card\n";
        text += "    " + name + "  " + (income ? "-" : "") + value + " EUR\n";
        text += "    assets:bank\n\n";
    }
    return text;
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    std::fclose(file);
}

// The files, written once per run in a directory of their own, and removed at the end.
struct Files {
    bench::ScratchDirectory scratch{"exchange-bench"};
    const std::filesystem::path& directory = scratch.path();
    std::filesystem::path gedcom = directory / "family.ged";      // 100,000 individuals
    std::filesystem::path imported = directory / "IMPORTED.SMP";  // the tree file the import writes
    std::filesystem::path persons = directory / "FAMILY.SMP";     // a tree file of 100,000 persons
    std::filesystem::path exported =
        directory / "exported.ged";  // the GEDCOM file the export writes
    std::filesystem::path journal = directory / "household.journal";  // 100,000 transactions
    std::filesystem::path accounts = directory / "HOUSEHOLD.mkp";     // the tree the import writes

    Files() {
        writeBytes(gedcom, familyGedcom(100'000));
        writeBytes(journal, householdJournal(100'000));
        const bench::BuiltTree<PersonNode> family = bench::makeFamily(100'000);
        if (!tree::writeTreeFile(persons.string(), &family.nodes[0], family.blank).saved)
            std::abort();
    }
};

const Files& files() {
    static const Files made;
    return made;
}

// As kantelvo --import-gedcom does it, from reading the file to writing the tree.
void importGedcom() {
    if (!exchange::importGedcomFile(files().gedcom.string(), files().imported.string(), {})
             .error.empty())
        std::abort();
}

// As kantelvo --export-gedcom does it.
void exportGedcom() {
    if (!exchange::exportGedcomFile(files().persons.string(), files().exported.string())
             .error.empty())
        std::abort();
}

// As saldoma --import-journal does it.
void importJournal() {
    if (!exchange::importJournalFile(files().journal.string(), files().accounts.string(), {})
             .error.empty())
        std::abort();
}

std::vector<char> readAll(const std::filesystem::path& path) {
    std::vector<char> bytes(std::filesystem::file_size(path));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file || std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    std::fclose(file);
    return bytes;
}

// The same bytes read and written plainly: the input into one buffer, the output from one,
// through the temporary file, fsync and rename that the conversions write theirs with.
class PlainTransfer {
  public:
    PlainTransfer(const std::filesystem::path& input, const std::filesystem::path& output)
        : input_(input),
          written_(readAll(output)),
          buffer_(std::filesystem::file_size(input)),
          target_{(files().directory / "plain").string()} {}

    void run() {
        std::FILE* in = std::fopen(input_.c_str(), "rb");
        if (!in || std::fread(buffer_.data(), 1, buffer_.size(), in) != buffer_.size())
            std::abort();
        std::fclose(in);
        platform::AtomicFileWriter out(target_);
        if (!out.write(written_.data(), written_.size()) || !out.commit()) std::abort();
        benchmark::DoNotOptimize(buffer_.data());
    }

  private:
    std::filesystem::path input_;
    std::vector<char> written_;
    std::vector<char> buffer_;
    platform::HostPath target_;
};

// Each conversion is followed by a plain transfer of its bytes, untimed, for the counter
// per_plain_transfer: side by side the two meet the same conditions of a machine shared with
// other work, so their ratio holds steadier than that of two benchmarks run one after the other.
void convert(benchmark::State& state, void (*conversion)(), const std::filesystem::path& input,
             const std::filesystem::path& output) {
    conversion();
    PlainTransfer plain(input, output);
    double conversionSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto conversionStart = std::chrono::steady_clock::now();
        conversion();
        conversionSeconds += bench::secondsSince(conversionStart);
        state.PauseTiming();
        const auto plainStart = std::chrono::steady_clock::now();
        plain.run();
        plainSeconds += bench::secondsSince(plainStart);
        state.ResumeTiming();
    }
    state.counters["per_plain_transfer"] = conversionSeconds / plainSeconds;
    state.counters["input_mb"] = std::filesystem::file_size(input) / 1e6;
    state.counters["output_mb"] = std::filesystem::file_size(output) / 1e6;
}

void plainOnly(benchmark::State& state, void (*conversion)(), const std::filesystem::path& input,
               const std::filesystem::path& output) {
    conversion();
    PlainTransfer plain(input, output);
    for (auto _ : state) plain.run();
}

void import(benchmark::State& state) {
    convert(state, importGedcom, files().gedcom, files().imported);
}

void importPlain(benchmark::State& state) {
    plainOnly(state, importGedcom, files().gedcom, files().imported);
}

void exportTree(benchmark::State& state) {
    convert(state, exportGedcom, files().persons, files().exported);
}

void exportPlain(benchmark::State& state) {
    plainOnly(state, exportGedcom, files().persons, files().exported);
}

void journalImport(benchmark::State& state) {
    convert(state, importJournal, files().journal, files().accounts);
}

void journalPlain(benchmark::State& state) {
    plainOnly(state, importJournal, files().journal, files().accounts);
}

void registerAll() {
    auto add = [](const char* name, void (*run)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, run)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(2.0);
    };
    add("gedcom_import_100k/import", import);
    add("gedcom_import_100k/plain_read_and_write", importPlain);
    add("gedcom_export_100k/export", exportTree);
    add("gedcom_export_100k/plain_read_and_write", exportPlain);
    add("journal_import_100k/import", journalImport);
    add("journal_import_100k/plain_read_and_write", journalPlain);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, registerAll);
}
