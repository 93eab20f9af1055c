#include "exchange/gedcom_import.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "exchange/gedcom_values.h"
#include "tree/tree_links.h"

namespace exchange {
namespace {

constexpr std::size_t none = static_cast<std::size_t>(-1);

// Where each descendant stands: its place in preorder, its parent there and the family
// through which it came.
struct Placement {
    std::vector<std::size_t> individuals;  // in preorder
    std::vector<std::size_t> parentAt;     // the parent's place, none for the root
    std::vector<std::size_t> family;       // the family it came through, none for the root
    std::vector<std::size_t> placeOf;      // for every individual: its place, or none
    std::size_t repeated = 0;
};

// Preorder without recursion, since a line of descent may be a hundred thousand long.
Placement placeDescendants(const GedcomFile& file, std::size_t root) {
    Placement placement;
    placement.placeOf.assign(file.individuals.size(), none);
    auto place = [&](std::size_t individual, std::size_t parentAt, std::size_t family) {
        placement.placeOf[individual] = placement.individuals.size();
        placement.individuals.push_back(individual);
        placement.parentAt.push_back(parentAt);
        placement.family.push_back(family);
    };
    struct Frame {
        std::size_t at;
        std::size_t family = 0;  // the next of the person's families
        std::size_t child = 0;   // the next child of that family
    };
    place(root, none, none);
    std::vector<Frame> frames{{0}};
    while (!frames.empty()) {
        Frame& frame = frames.back();
        const auto& families = file.individuals[placement.individuals[frame.at]].partnerIn;
        if (frame.family == families.size()) {
            frames.pop_back();
            continue;
        }
        const std::size_t family = families[frame.family];
        const auto& children = file.families[family].children;
        if (frame.child == children.size()) {
            ++frame.family;
            frame.child = 0;
            continue;
        }
        const std::size_t child = children[frame.child++];
        if (placement.placeOf[child] != none) {
            ++placement.repeated;
            continue;
        }
        const std::size_t parentAt = frame.at;
        place(child, parentAt, family);
        frames.push_back({placement.individuals.size() - 1});
    }
    return placement;
}

std::string nameText(const core::NameField& name) {
    return std::string(name.begin(), name.end());
}

// Names given out so far, and for each name made new by a number, the number to try next.
class UniqueNames {
  public:
    // The name as it is when it is new, else with the year or a number after it.
    core::NameField unique(const core::NameField& name, const std::optional<std::string>& year,
                           bool& changed) {
        changed = false;
        if (taken_.insert(nameText(name)).second) return name;
        changed = true;
        if (year) {
            core::NameField withYear = withSuffix(name, " " + *year);
            if (taken_.insert(nameText(withYear)).second) return withYear;
        }
        int& number = nextNumber_.try_emplace(nameText(name), 2).first->second;
        for (;; ++number) {
            core::NameField numbered = withSuffix(name, " " + std::to_string(number));
            if (taken_.insert(nameText(numbered)).second) return numbered;
        }
    }

  private:
    // The suffix after the name, the name cut as far as the suffix needs room.
    static core::NameField withSuffix(const core::NameField& name, const std::string& suffix) {
        std::string text = nameText(name);
        text.resize(core::nameFieldLength - suffix.size());
        text.erase(text.find_last_not_of(' ') + 1);
        return core::toNameField(text + suffix);
    }

    std::unordered_set<std::string> taken_;
    std::unordered_map<std::string, int> nextNumber_;
};

// The first partner of the family other than `individual`; none when there is none.
std::size_t otherPartner(const GedcomFamily& family, std::size_t individual) {
    for (std::size_t partner : family.partners)
        if (partner != individual) return partner;
    return none;
}

// A date without text keeps the blanks of a new record.
void setDate(tree::PersonDate& field, const std::string& text) {
    if (!text.empty()) field.set(text);
}

class TreeBuilder {
  public:
    TreeBuilder(const GedcomFile& file, std::size_t root)
        : file_(file), placement_(placeDescendants(file, root)) {}

    ImportedTree build() {
        ImportedTree built;
        const std::size_t count = placement_.individuals.size();
        built.persons.resize(count);
        names_.resize(count);
        UniqueNames unique;
        for (std::size_t at = 0; at < count; ++at) {
            const GedcomIndividual& individual = file_.individuals[placement_.individuals[at]];
            bool changed = false;
            names_[at] = unique.unique(nameFromGedcom(individual.name),
                                       yearOfDate(individual.birthDate), changed);
            if (changed) ++built.counts.namesMadeUnique;
        }
        for (std::size_t at = 0; at < count; ++at)
            if (fillPerson(at, built.persons[at])) ++built.counts.notesCut;
        // From the last place back, each person goes to the head of its parent's children, so
        // every child list ends up in preorder.
        for (std::size_t at = count; at-- > 1;)
            tree::linkAsFirstChild(built.persons[placement_.parentAt[at]], built.persons[at]);
        built.counts.personsWritten = count;
        built.counts.outsideBranch = file_.individuals.size() - count;
        built.counts.repeatedDescendants = placement_.repeated;
        return built;
    }

  private:
    // The name of a descendant as the tree has it, of anyone else as the file gives it.
    core::NameField nameOf(std::size_t individual) const {
        if (individual == none) return core::blankNameField();
        const std::size_t at = placement_.placeOf[individual];
        if (at != none) return names_[at];
        return nameFromGedcom(file_.individuals[individual].name);
    }

    // Returns true when the notes were cut.
    bool fillPerson(std::size_t at, tree::PersonNode& person) const {
        const std::size_t self = placement_.individuals[at];
        const GedcomIndividual& individual = file_.individuals[self];
        tree::clearPersonNode(person);
        person.name = names_[at];
        if (placement_.parentAt[at] != none) {
            const std::size_t parent = placement_.individuals[placement_.parentAt[at]];
            person.treeParentName = names_[placement_.parentAt[at]];
            person.otherParentName =
                nameOf(otherPartner(file_.families[placement_.family[at]], parent));
        } else {
            for (std::size_t family : individual.childOf) {
                const auto& partners = file_.families[family].partners;
                if (partners.empty()) continue;
                person.treeParentName = nameOf(partners[0]);
                if (partners.size() > 1) person.otherParentName = nameOf(partners[1]);
                break;
            }
        }
        for (std::size_t family : individual.partnerIn) {
            const std::size_t partner = otherPartner(file_.families[family], self);
            if (partner == none) continue;
            person.spouseName = nameOf(partner);
            break;
        }
        setDate(person.dateOfBirth, dateFromGedcom(individual.birthDate));
        if (individual.died) {
            std::string death = dateFromGedcom(individual.deathDate);
            // Without a date of death the person would count as living.
            setDate(person.dateOfDeath, death.empty() ? "?" : death);
        }
        return fillFreeText(individual.noteLines, person.freeText);
    }

    const GedcomFile& file_;
    Placement placement_;
    std::vector<core::NameField> names_;  // by place
};

}  // namespace

std::optional<std::size_t> individualNamed(const GedcomFile& file, std::string_view xref) {
    if (xref.size() >= 2 && xref.front() == '@' && xref.back() == '@')
        xref = xref.substr(1, xref.size() - 2);
    for (std::size_t index = 0; index < file.individuals.size(); ++index)
        if (file.individuals[index].xref == xref) return index;
    return std::nullopt;
}

ImportedTree importDescendants(const GedcomFile& file, std::size_t root) {
    return TreeBuilder(file, root).build();
}

}  // namespace exchange
