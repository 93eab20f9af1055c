#pragma once
// One input of the GEDCOM fuzz target, checked: the bytes are read as a GEDCOM file whatever
// they hold, and when they have individuals, the tree of the one with the most descendants and
// the tree of the last individual are built. Each tree must be sound (every link invariant),
// hold as many persons as its count says, each with a name of its own, and come back whole
// when it is exported and imported again. The fuzz target aborts on a fault; the unit tests
// run the seed corpus and every input the fuzzer ever broke the import with
// (tests/exchange/fixtures/gedcom/) through the same check.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "exchange/character_sets.h"
#include "exchange/gedcom_export.h"
#include "exchange/gedcom_import.h"
#include "exchange/gedcom_records.h"
#include "exchange/gedcom_root.h"
#include "support/link_invariants.h"

namespace exchange::testing {

inline std::vector<std::string> sortedNames(const std::vector<tree::PersonNode>& persons) {
    std::vector<std::string> names;
    for (const tree::PersonNode& person : persons)
        names.push_back(core::nameFieldText(person.name));
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string checkTree(const GedcomFile& file, const ImportedTree& imported) {
    if (imported.persons.empty()) return "no persons";
    const ImportCounts& counts = imported.counts;
    if (counts.personsWritten != imported.persons.size()) return "the count of persons is wrong";
    if (counts.personsWritten + counts.outsideBranch != file.individuals.size())
        return "persons written and outside do not add up to the individuals";
    std::vector<const tree::PersonNode*> preorder;
    const std::string fault = tree::findLinkFault(&imported.persons.front(), preorder);
    if (!fault.empty()) return fault;
    if (preorder.size() != imported.persons.size()) return "persons are missing from the tree";
    std::unordered_set<std::string> names;
    for (const tree::PersonNode* person : preorder) {
        if (core::isBlankName(person->name)) return "a blank name";
        if (!names.insert(core::nameFieldText(person->name)).second) return "a name twice";
        if (person->dateOfBirth.length > 12 || person->dateOfDeath.length > 12)
            return "a date longer than its field";
    }
    const GedcomExport exported = gedcomOfTree(imported.persons.front(), {});
    auto again = readGedcomRecords(exported.text);
    if (!again) return "the export does not read";
    if (again->unreadableLines != 0 || again->brokenPointers != 0)
        return "the export has lines or pointers that do not read";
    const ImportedTree reimported = importDescendants(*again, defaultRoot(*again));
    if (sortedNames(reimported.persons) != sortedNames(imported.persons))
        return "the exported tree does not come back with the same persons";
    return {};
}

// The fault found with this input, or an empty string.
inline std::string checkGedcomInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto file = readGedcomRecords(gedcomTextAsUtf8(std::string(bytes)));
    if (!file || file->individuals.empty()) return {};
    for (std::size_t root : {individualWithMostDescendants(*file), file->individuals.size() - 1}) {
        const std::string fault = checkTree(*file, importDescendants(*file, root));
        if (!fault.empty()) return fault;
    }
    return {};
}

}  // namespace exchange::testing
