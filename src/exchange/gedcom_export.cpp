#include "exchange/gedcom_export.h"

#include <string_view>
#include <unordered_map>

#include "exchange/gedcom_values.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

constexpr std::size_t none = static_cast<std::size_t>(-1);

struct Family {
    std::size_t person;   // the person of the tree
    std::size_t partner;  // the individual of the other partner, or none
    std::vector<std::size_t> children;
};

std::string nameText(const core::NameField& name) {
    return std::string(name.begin(), name.end());
}

class GedcomWriter {
  public:
    explicit GedcomWriter(const tree::PersonNode& root) {
        tree::forEachPreorder(&root, [this](const tree::PersonNode& person) {
            indexOf_.emplace(&person, persons_.size());
            persons_.push_back(&person);
        });
        familiesOf_.resize(persons_.size());
        childOf_.assign(persons_.size(), none);
        for (std::size_t index = 0; index < persons_.size(); ++index) makeFamilies(index);
        numberFamilies();
    }

    GedcomExport write(const std::vector<std::string>& notes) {
        out_.reserve(persons_.size() * 256);
        writeHeader();
        for (std::size_t index = 0; index < persons_.size(); ++index)
            writePerson(index, index == 0 ? &notes : nullptr);
        for (std::size_t index = 0; index < partnerNames_.size(); ++index) writePartner(index);
        for (std::size_t number = 0; number < familyOrder_.size(); ++number) writeFamily(number);
        out_ += "0 TRLR\n";
        return {std::move(out_), persons_.size(), partnerNames_.size(), families_.size()};
    }

  private:
    std::size_t newPartner(const core::NameField& name) {
        partnerNames_.push_back(name);
        return persons_.size() + partnerNames_.size() - 1;
    }

    std::size_t newFamily(std::size_t person, std::size_t partner) {
        families_.push_back({person, partner, {}});
        // Each partner individual is made for one family.
        if (partner != none) familyOfPartner_.push_back(families_.size() - 1);
        return families_.size() - 1;
    }

    // One family for each different MOTHER/FATHER text of the children, and the SPOUSE's
    // family first.
    void makeFamilies(std::size_t index) {
        const tree::PersonNode& person = *persons_[index];
        familyByPartner_.clear();
        std::vector<std::size_t> families;
        for (const tree::PersonNode* child = person.firstChild; child; child = child->nextSibling) {
            const bool named = !core::isBlankName(child->otherParentName);
            const std::string key = named ? nameText(child->otherParentName) : std::string();
            auto [entry, added] = familyByPartner_.try_emplace(key, 0);
            if (added) {
                entry->second = newFamily(index, named ? newPartner(child->otherParentName) : none);
                families.push_back(entry->second);
            }
            const std::size_t childIndex = indexOf_.at(child);
            families_[entry->second].children.push_back(childIndex);
            childOf_[childIndex] = entry->second;
        }
        if (!core::isBlankName(person.spouseName)) {
            auto found = familyByPartner_.find(nameText(person.spouseName));
            std::size_t spouseFamily = 0;
            if (found != familyByPartner_.end()) {
                spouseFamily = found->second;
                std::erase(families, spouseFamily);
            } else {
                spouseFamily = newFamily(index, newPartner(person.spouseName));
            }
            families.insert(families.begin(), spouseFamily);
        }
        familiesOf_[index] = std::move(families);
    }

    // Families are numbered as they are written: person by person, each in its own order.
    void numberFamilies() {
        numberOf_.assign(families_.size(), 0);
        for (const auto& families : familiesOf_)
            for (std::size_t family : families) {
                numberOf_[family] = familyOrder_.size() + 1;
                familyOrder_.push_back(family);
            }
    }

    void line(int level, std::string_view tag, std::string_view value = {}) {
        out_ += static_cast<char>('0' + level);
        out_ += ' ';
        out_ += tag;
        if (!value.empty()) {
            out_ += ' ';
            out_ += value;
        }
        out_ += '\n';
    }

    void pointerLine(int level, std::string_view tag, char kind, std::size_t number) {
        line(level, tag, "@" + std::string(1, kind) + std::to_string(number) + "@");
    }

    void recordLine(char kind, std::size_t number, std::string_view tag) {
        out_ += "0 @";
        out_ += kind;
        out_ += std::to_string(number);
        out_ += "@ ";
        out_ += tag;
        out_ += '\n';
    }

    void writeHeader() {
        line(0, "HEAD");
        line(1, "SOUR", "KANTELVO");
        line(2, "NAME", "kantelvo");
        line(1, "SUBM", "@U1@");
        line(1, "GEDC");
        line(2, "VERS", "5.5.1");
        line(2, "FORM", "LINEAGE-LINKED");
        line(1, "CHAR", "UTF-8");
        recordLine('U', 1, "SUBM");
        line(1, "NAME", "kantelvo");
    }

    void writeEvent(std::string_view tag, const tree::PersonDate& date) {
        const std::string value = gedcomDateOf(date.text());
        if (value.empty()) return;
        line(1, tag);
        line(2, "DATE", value);
    }

    void writeNote(const std::vector<std::string>& lines) {
        if (lines.empty()) return;
        line(1, "NOTE", gedcomValueOf(lines.front()));
        for (std::size_t at = 1; at < lines.size(); ++at) line(2, "CONT", gedcomValueOf(lines[at]));
    }

    void writeName(const core::NameField& name) {
        if (std::string value = gedcomNameOf(name); !value.empty()) line(1, "NAME", value);
    }

    void writePerson(std::size_t index, const std::vector<std::string>* notes) {
        const tree::PersonNode& person = *persons_[index];
        recordLine('I', index + 1, "INDI");
        writeName(person.name);
        writeEvent("BIRT", person.dateOfBirth);
        writeEvent("DEAT", person.dateOfDeath);
        if (childOf_[index] != none) pointerLine(1, "FAMC", 'F', numberOf_[childOf_[index]]);
        for (std::size_t family : familiesOf_[index])
            pointerLine(1, "FAMS", 'F', numberOf_[family]);
        writeNote(noteLinesOf(person.freeText));
        if (notes) writeNote(*notes);
    }

    void writePartner(std::size_t index) {
        const std::size_t individual = persons_.size() + index;
        recordLine('I', individual + 1, "INDI");
        writeName(partnerNames_[index]);
        pointerLine(1, "FAMS", 'F', numberOf_[familyOfPartner_[index]]);
    }

    void writeFamily(std::size_t number) {
        const Family& family = families_[familyOrder_[number]];
        recordLine('F', number + 1, "FAM");
        pointerLine(1, "HUSB", 'I', family.person + 1);
        if (family.partner != none) pointerLine(1, "WIFE", 'I', family.partner + 1);
        for (std::size_t child : family.children) pointerLine(1, "CHIL", 'I', child + 1);
    }

    std::vector<const tree::PersonNode*> persons_;  // in preorder
    std::unordered_map<const tree::PersonNode*, std::size_t> indexOf_;
    std::vector<core::NameField> partnerNames_;  // individuals after the persons
    std::vector<std::size_t> familyOfPartner_;   // the family each of them was made for
    std::vector<Family> families_;
    std::vector<std::vector<std::size_t>> familiesOf_;  // for each person, its families in order
    std::vector<std::size_t> childOf_;                  // for each person, its parents' family
    std::vector<std::size_t> familyOrder_;              // the families as they are written
    std::vector<std::size_t> numberOf_;                 // each family's number in that order
    std::unordered_map<std::string, std::size_t> familyByPartner_;  // of the person at hand
    std::string out_;
};

}  // namespace

GedcomExport gedcomOfTree(const tree::PersonNode& root, const std::vector<std::string>& notes) {
    return GedcomWriter(root).write(notes);
}

}  // namespace exchange
