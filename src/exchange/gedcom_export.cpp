#include "exchange/gedcom_export.h"

#include <charconv>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "exchange/day_month_dates.h"
#include "exchange/fact_lines.h"
#include "exchange/gedcom_dates.h"
#include "exchange/gedcom_values.h"
#include "exchange/index_lists.h"
#include "exchange/outside_text.h"
#include "genealogy/picture_files.h"
#include "genealogy/show_photo.h"
#include "tree/tree_walk.h"

namespace exchange {
namespace {

constexpr std::size_t none = static_cast<std::size_t>(-1);

struct Family {
    std::size_t person;   // the person of the tree
    std::size_t partner;  // the other partner, counted among the partners, or none
};

// A MOTHER/FATHER or SPOUSE text as a partner: every blank name is the same none.
core::NameField partnerKey(const core::NameField& name) {
    return core::isBlankName(name) ? core::blankNameField() : name;
}

// The families of one person, by the partner text of each, while its children are walked: a
// few are looked up one by one, many through a table.
class PartnerFamilies {
  public:
    void clear() {
        families_.clear();
        table_.reset();
    }

    std::size_t find(const core::NameField& key) const {
        if (table_) {
            auto found = table_->find(core::nameFieldView(key));
            return found == table_->end() ? none : found->second;
        }
        for (const auto& [name, family] : families_)
            if (name == key) return family;
        return none;
    }

    void add(const core::NameField& key, std::size_t family) {
        families_.emplace_back(key, family);
        if (!table_ && families_.size() > fewFamilies) {
            table_ = std::make_unique<std::unordered_map<std::string_view, std::size_t>>();
            for (const auto& [name, number] : families_)
                table_->emplace(core::nameFieldView(name), number);
        } else if (table_) {
            table_->emplace(core::nameFieldView(families_.back().first), family);
        }
    }

  private:
    static constexpr std::size_t fewFamilies = 16;
    // A deque keeps each name where it is, so the table can look at it.
    std::deque<std::pair<core::NameField, std::size_t>> families_;
    std::unique_ptr<std::unordered_map<std::string_view, std::size_t>> table_;
};

// The tree is walked twice: once for its families, once to write its persons, so no more of it
// needs to be at hand than one person at a time.
class GedcomWriter {
  public:
    explicit GedcomWriter(const PersonWalk& persons) : persons_(persons) {
        persons_([this](const tree::PersonNode& person, int depth) {
            visit(person, static_cast<std::size_t>(depth));
            return false;
        });
        finishLevelsFrom(0);
        familiesOf_ = IndexLists::fromPairs(personCount(), families_.size(), personFamilies_);
        children_ = IndexLists::fromPairs(families_.size(), personCount(), familyChildren_);
        numberFamilies();
    }

    GedcomCounts write(const std::vector<std::string>& notes, const GedcomPieces& pieces) {
        out_.reserve(2 * pieceBytes);
        bool written = true;
        // Each record is written whole before the piece may go out.
        auto recordDone = [&] {
            if (out_.size() < pieceBytes) return;
            written = written && pieces(out_);
            out_.clear();
        };
        writeHeader();
        sex_.assign(personCount(), 0);
        std::size_t index = 0;
        // The walk ends early when a write fails, or when the tree has more persons than before.
        persons_([&](const tree::PersonNode& person, int) {
            if (index == personCount()) return true;
            writePerson(index, person, index == 0 ? &notes : nullptr);
            ++index;
            recordDone();
            return !written;
        });
        // The tree changed between the walks: its families are not those written.
        written = written && index == personCount();
        for (std::size_t index = 0; index < partnerNames_.size() && written; ++index) {
            writePartner(index);
            recordDone();
        }
        for (std::size_t number = 0; number < familyOrder_.size() && written; ++number) {
            writeFamily(number);
            recordDone();
        }
        writeRootParents();
        out_ += "0 TRLR\n";
        written = written && pieces(out_);
        return {personCount(), partnerNames_.size() + rootParents_.size(),
                families_.size() + (rootParents_.empty() ? 0 : 1), written};
    }

  private:
    static constexpr std::size_t pieceBytes = 1 << 20;

    // A person on the path of the walk, with the families of its children so far.
    struct Level {
        std::size_t person = 0;
        core::NameField spouse;
        PartnerFamilies families;
    };

    std::size_t personCount() const { return childOf_.size(); }

    void visit(const tree::PersonNode& person, std::size_t depth) {
        finishLevelsFrom(depth);
        const std::size_t index = personCount();
        childOf_.push_back(none);
        spouseFamily_.push_back(none);
        if (depth == 0) {
            for (const core::NameField* parent : {&person.treeParentName, &person.otherParentName})
                if (!core::isBlankName(*parent)) rootParents_.push_back(*parent);
        } else {
            const std::size_t family = familyFor(levels_[depth - 1], person.otherParentName);
            childOf_[index] = family;
            familyChildren_.emplace_back(family, index);
        }
        if (levels_.size() == depth) levels_.emplace_back();
        levels_[depth].person = index;
        levels_[depth].spouse = person.spouseName;
        levels_[depth].families.clear();
        depth_ = depth + 1;
    }

    // The family of the person at this level with the partner of that text, made when new.
    std::size_t familyFor(Level& level, const core::NameField& partner) {
        const core::NameField key = partnerKey(partner);
        std::size_t family = level.families.find(key);
        if (family == none) {
            family = newFamily(level.person, core::isBlankName(key) ? none : newPartner(key));
            level.families.add(key, family);
        }
        return family;
    }

    // The persons at these depths and below have all their children: their SPOUSE finds its
    // family now, one of theirs or a new one without children.
    void finishLevelsFrom(std::size_t depth) {
        for (; depth_ > depth; --depth_) {
            Level& level = levels_[depth_ - 1];
            const core::NameField& spouse = level.spouse;
            if (core::isBlankName(spouse)) continue;
            std::size_t family = level.families.find(spouse);
            if (family == none) family = newFamily(level.person, newPartner(spouse));
            spouseFamily_[level.person] = family;
        }
    }

    std::size_t newPartner(const core::NameField& name) {
        partnerNames_.push_back(name);
        return partnerNames_.size() - 1;
    }

    // Individuals are numbered from 1: the persons, then the partners.
    std::size_t partnerNumber(std::size_t partner) const { return personCount() + partner + 1; }

    std::size_t newFamily(std::size_t person, std::size_t partner) {
        families_.push_back({person, partner});
        // Each partner individual is made for one family.
        if (partner != none) familyOfPartner_.push_back(families_.size() - 1);
        personFamilies_.emplace_back(person, families_.size() - 1);
        return families_.size() - 1;
    }

    // Families are numbered as they are written: person by person, the SPOUSE's first.
    void numberFamilies() {
        numberOf_.assign(families_.size(), 0);
        auto number = [this](std::size_t family) {
            numberOf_[family] = familyOrder_.size() + 1;
            familyOrder_.push_back(family);
        };
        for (std::size_t person = 0; person < personCount(); ++person) {
            if (spouseFamily_[person] != none) number(spouseFamily_[person]);
            for (std::size_t family : familiesOf_[person])
                if (family != spouseFamily_[person]) number(family);
        }
    }

    void line(char level, std::string_view tag, std::string_view value = {}) {
        out_ += level;
        out_ += ' ';
        out_ += tag;
        if (!value.empty()) {
            out_ += ' ';
            out_ += value;
        }
        out_ += '\n';
    }

    void appendNumber(std::size_t number) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        out_.append(digits, end);
    }

    void pointerLine(std::string_view tag, char kind, std::size_t number) {
        out_ += "1 ";
        out_ += tag;
        out_ += " @";
        out_ += kind;
        appendNumber(number);
        out_ += "@\n";
    }

    void recordLine(char kind, std::size_t number, std::string_view tag) {
        out_ += "0 @";
        out_ += kind;
        appendNumber(number);
        out_ += "@ ";
        out_ += tag;
        out_ += '\n';
    }

    void writeHeader() {
        line('0', "HEAD");
        line('1', "SOUR", "KANTELVO");
        line('2', "NAME", "kantelvo");
        line('1', "SUBM", "@U1@");
        line('1', "GEDC");
        line('2', "VERS", "5.5.1");
        line('2', "FORM", "LINEAGE-LINKED");
        line('1', "CHAR", "UTF-8");
        // The root of the tree, which an import chooses by default over the one with the most
        // descendants (the root's parents have more).
        line('1', "_ROOT", "@I1@");
        recordLine('U', 1, "SUBM");
        line('1', "NAME", "kantelvo");
    }

    // `whole` is the date as a text line keeps it when the field could not hold it all.
    void writeEvent(std::string_view tag, const tree::PersonDate& date,
                    const std::optional<std::string>& whole, std::string_view place) {
        const std::string_view text = withoutOuterBlanks(lineText(date));
        if (text.empty() && !whole && place.empty()) return;
        out_ += "1 ";
        out_ += tag;
        out_ += '\n';
        if (whole) {
            out_ += "2 DATE ";
            appendDateOfLine(*whole);
            out_ += '\n';
        } else if (appendWholeDay(text)) {
        } else if (!text.empty()) {
            const std::string value = gedcomDateValue(text);
            out_ += "2 DATE " + value + "\n";
            // The field's own text, where the date alone would come back in other words.
            if (dateNeedsItsText(text, value)) {
                out_ += "2 _TXT ";
                appendGedcomValue(out_, text);
                out_ += '\n';
            }
        }
        writePlace(place);
    }

    // "2 DATE 5 MAR 1850" for a whole day written as the fields write it, 5.3.1850, which comes
    // back as it is; false for any other text.
    bool appendWholeDay(std::string_view text) {
        const auto day = readDayMonthDate(text);
        if (!day || !day->year || text.size() > 10 || text.front() == '0' ||
            text[text.find('.') + 1] == '0')
            return false;
        // Two digits of a day and four of a year, written without formatting a stream.
        char digits[8];
        out_ += "2 DATE ";
        out_.append(digits, std::to_chars(digits, digits + sizeof digits, day->day).ptr);
        out_ += ' ';
        out_ += monthAbbreviation(day->month);
        out_ += ' ';
        out_.append(digits, std::to_chars(digits, digits + sizeof digits, *day->year).ptr);
        out_ += '\n';
        return true;
    }

    // An event of a text line: its date, in the fields' notation or as GEDCOM has it, and its
    // place.
    void writeEvent(std::string_view tag, const EventLine& event) {
        out_ += "1 ";
        out_ += tag;
        out_ += '\n';
        writeDateOfLine(event.date);
        writePlace(event.place);
    }

    void writeDateOfLine(std::string_view date) {
        if (date.empty()) return;
        out_ += "2 DATE ";
        if (auto gedcom = gedcomDateOfField(date))
            out_ += *gedcom;
        else
            appendDateOfLine(date);
        out_ += '\n';
    }

    void writePlace(std::string_view place) {
        if (place.empty()) return;
        out_ += "2 PLAC ";
        appendGedcomValue(out_, place);
        out_ += '\n';
    }

    // The person's own picture, "*TALO.PCX" in the first text line, as an OBJE of that file;
    // a line of the name alone is then no note line. A photograph of another kind is named by
    // the whole rest of the line, a PCX picture by its first 13 characters.
    void writePicture(const tree::PersonNode& person, std::vector<bool>& factLines) {
        const std::string_view line = lineText(person.freeText[0]);
        if (line.empty() || line.front() != '*') return;
        const std::string_view whole = withoutOuterBlanks(line.substr(1));
        const bool photograph = genealogy::hasPhotographName(whole);
        const std::string_view name =
            photograph ? whole : withoutOuterBlanks(line.substr(1, genealogy::photoNameLength));
        if (name.empty()) return;
        // A line that says more than the name stays a note line too.
        const bool nameAlone =
            photograph ||
            withoutOuterBlanks(line.substr(std::min(line.size(), 1 + genealogy::photoNameLength)))
                .empty();
        out_ += "1 OBJE\n2 FILE ";
        appendGedcomValue(out_, name);
        out_ += '\n';
        if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
            std::string form(name.substr(dot + 1));
            for (char& character : form)
                if (character >= 'A' && character <= 'Z')
                    character = static_cast<char>(character + 32);
            // GEDCOM's own names of the kinds it lists.
            if (form == "jpg" || form == "jpe") form = "jpeg";
            if (form == "tif") form = "tiff";
            out_ += "3 FORM " + form + "\n";
        }
        factLines[0] = nameAlone;
    }

    void writeValue(std::string_view tag, std::string_view value) {
        if (value.empty()) return;
        out_ += "1 ";
        out_ += tag;
        out_ += ' ';
        appendGedcomValue(out_, value);
        out_ += '\n';
    }

    // A date as a text line has it: a calendar escape ("@#DFRENCH R@") as it is, the rest
    // with its "@" doubled.
    void appendDateOfLine(std::string_view date) {
        if (date.substr(0, 3) == "@#D") {
            const std::size_t end = date.find('@', 3);
            if (end != std::string_view::npos) {
                out_ += date.substr(0, end + 1);
                date.remove_prefix(end + 1);
            }
        }
        appendGedcomValue(out_, date);
    }

    // Lines of CP437; blanks at the ends of lines and empty lines at the end are left out.
    template <typename Lines>
    void writeNote(const Lines& lines) {
        // One pass over the lines from the first, as they lie in memory.
        noteLines_.clear();
        for (const auto& line : lines) noteLines_.push_back(withoutTrailingBlanks(lineText(line)));
        writeNoteLines({});
    }

    // noteLines_ as a NOTE, those marked in `skip` left out.
    void writeNoteLines(const std::vector<bool>& skip) {
        std::size_t count = 0;
        for (std::size_t at = 0; at < noteLines_.size(); ++at)
            if (!noteLines_[at].empty() && !(at < skip.size() && skip[at])) count = at + 1;
        bool first = true;
        for (std::size_t at = 0; at < count; ++at) {
            if (at < skip.size() && skip[at]) continue;
            const std::string_view line = noteLines_[at];
            out_ += first ? "1 NOTE" : "2 CONT";
            first = false;
            if (!line.empty()) {
                out_ += ' ';
                appendGedcomValue(out_, line);
            }
            out_ += '\n';
        }
    }

    template <int Capacity>
    static std::string_view lineText(const core::ShortString<Capacity>& line) {
        return {reinterpret_cast<const char*>(line.bytes.data()), line.textLength()};
    }
    static std::string_view lineText(const std::string& line) { return line; }

    void writeName(const core::NameField& name) {
        if (withoutOuterBlanks(core::nameFieldView(name)).empty()) return;
        out_ += "1 NAME ";
        appendGedcomName(out_, name);
        out_ += '\n';
    }

    void writePerson(std::size_t index, const tree::PersonNode& person,
                     const std::vector<std::string>* notes) {
        recordLine('I', index + 1, "INDI");
        writeName(person.name);
        PersonFacts facts;
        std::vector<bool>& factLines = factLines_;
        factLines.assign(person.freeText.size(), false);
        noteLines_.clear();
        for (std::size_t at = 0; at < person.freeText.size(); ++at) {
            const std::string_view line = withoutTrailingBlanks(lineText(person.freeText[at]));
            noteLines_.push_back(line);
            factLines[at] = !line.empty() && readFactLine(line, facts);
        }
        if (facts.sex) out_ += std::string("1 SEX ") + facts.sex + "\n";
        writeEvent("BIRT", person.dateOfBirth, facts.birthDate, facts.birthPlace);
        writeEvent("DEAT", person.dateOfDeath, facts.deathDate, facts.deathPlace);
        if (facts.christening) writeEvent("CHR", *facts.christening);
        if (facts.burial) writeEvent("BURI", *facts.burial);
        writeValue("OCCU", facts.occupation);
        writeValue("TITL", facts.title);
        if (!facts.residence.empty()) {
            out_ += "1 RESI\n";
            writePlace(facts.residence);
        }
        writePicture(person, factLines);
        sex_[index] = facts.sex;
        if (!facts.marriages.empty()) marriages_[index] = std::move(facts.marriages);
        if (childOf_[index] != none) pointerLine("FAMC", 'F', numberOf_[childOf_[index]]);
        if (index == 0 && !rootParents_.empty()) pointerLine("FAMC", 'F', rootFamilyNumber());
        if (spouseFamily_[index] != none) pointerLine("FAMS", 'F', numberOf_[spouseFamily_[index]]);
        for (std::size_t family : familiesOf_[index])
            if (family != spouseFamily_[index]) pointerLine("FAMS", 'F', numberOf_[family]);
        writeNoteLines(factLines);
        if (notes) writeNote(*notes);
    }

    // The root's FATHER/MOTHER and MOTHER/FATHER as the partners of a family of its own, which
    // the root is the child of; they come after the partners and the families.
    void writeRootParents() {
        if (rootParents_.empty()) return;
        const std::size_t first = partnerNumber(partnerNames_.size());
        for (std::size_t parent = 0; parent < rootParents_.size(); ++parent) {
            recordLine('I', first + parent, "INDI");
            writeName(rootParents_[parent]);
            pointerLine("FAMS", 'F', rootFamilyNumber());
        }
        recordLine('F', rootFamilyNumber(), "FAM");
        pointerLine("HUSB", 'I', first);
        if (rootParents_.size() > 1) pointerLine("WIFE", 'I', first + 1);
        pointerLine("CHIL", 'I', 1);
    }

    std::size_t rootFamilyNumber() const { return familyOrder_.size() + 1; }

    void writePartner(std::size_t index) {
        recordLine('I', partnerNumber(index), "INDI");
        writeName(partnerNames_[index]);
        // A partner is taken to be of the other sex than the person of the tree, when its
        // lines say which that is.
        const char sex = sex_[families_[familyOfPartner_[index]].person];
        if (sex == 'M' || sex == 'F') out_ += sex == 'M' ? "1 SEX F\n" : "1 SEX M\n";
        pointerLine("FAMS", 'F', numberOf_[familyOfPartner_[index]]);
    }

    // The marriage line of the family's person that names its partner, or, for the family of
    // the person's SPOUSE, the first that names nobody of the person's other families; each
    // line is one family's.
    std::optional<EventLine> marriageOf(std::size_t index) {
        const Family& family = families_[index];
        const auto found = marriages_.find(family.person);
        if (found == marriages_.end()) return std::nullopt;
        std::vector<EventLine>& marriages = found->second;
        const std::string partner = family.partner == none
                                        ? std::string()
                                        : std::string(withoutOuterBlanks(
                                              core::nameFieldView(partnerNames_[family.partner])));
        auto take = [&](auto at) {
            EventLine marriage = *at;
            marriages.erase(at);
            return marriage;
        };
        for (auto at = marriages.begin(); at != marriages.end(); ++at)
            if (!partner.empty() && at->spouse == partner) return take(at);
        if (spouseFamily_[family.person] != index) return std::nullopt;
        for (auto at = marriages.begin(); at != marriages.end(); ++at)
            if (at->spouse.empty() || !namesAPartner(family.person, at->spouse)) return take(at);
        return std::nullopt;
    }

    bool namesAPartner(std::size_t person, std::string_view name) const {
        for (std::size_t family : familiesOf_[person]) {
            const std::size_t partner = families_[family].partner;
            if (partner != none &&
                withoutOuterBlanks(core::nameFieldView(partnerNames_[partner])) == name)
                return true;
        }
        return false;
    }

    void writeFamily(std::size_t number) {
        const std::size_t index = familyOrder_[number];
        const Family& family = families_[index];
        recordLine('F', number + 1, "FAM");
        // The roles follow the sex of the person of the tree; without it the person is HUSB.
        if (sex_[family.person] == 'F') {
            if (family.partner != none) pointerLine("HUSB", 'I', partnerNumber(family.partner));
            pointerLine("WIFE", 'I', family.person + 1);
        } else {
            pointerLine("HUSB", 'I', family.person + 1);
            if (family.partner != none) pointerLine("WIFE", 'I', partnerNumber(family.partner));
        }
        for (std::size_t child : children_[index]) pointerLine("CHIL", 'I', child + 1);
        if (auto marriage = marriageOf(index)) writeEvent("MARR", *marriage);
    }

    const PersonWalk& persons_;
    std::vector<std::size_t> childOf_;           // for each person in preorder, its parents' family
    std::vector<std::size_t> spouseFamily_;      // for each person, its SPOUSE's family
    std::vector<Level> levels_;                  // the path of the walk...
    std::size_t depth_ = 0;                      // ...as deep as this
    std::vector<core::NameField> partnerNames_;  // the partners, in the order they were met
    std::vector<core::NameField> rootParents_;   // the root's FATHER/MOTHER, MOTHER/FATHER
    std::vector<std::size_t> familyOfPartner_;   // the family each of them was made for
    std::vector<Family> families_;
    std::vector<IndexLists::Pair> personFamilies_;  // (person, family) as they were made
    std::vector<IndexLists::Pair> familyChildren_;  // (family, child) in preorder
    std::vector<bool> factLines_;  // of the person being written: its lines that hold a fact
    std::vector<char> sex_;        // of each person, as its lines say ('M', 'F', 'U'), or 0
    std::unordered_map<std::size_t, std::vector<EventLine>> marriages_;  // by person
    IndexLists familiesOf_;
    IndexLists children_;
    std::vector<std::size_t> familyOrder_;     // the families as they are written
    std::vector<std::size_t> numberOf_;        // each family's number in that order
    std::vector<std::string_view> noteLines_;  // of the note being written
    std::string out_;
};

}  // namespace

GedcomCounts writeGedcom(const PersonWalk& persons, const std::vector<std::string>& notes,
                         const GedcomPieces& write) {
    return GedcomWriter(persons).write(notes, write);
}

GedcomExport gedcomOfTree(const tree::PersonNode& root, const std::vector<std::string>& notes) {
    const PersonWalk persons = [&root](const tree::NodeVisit<tree::PersonNode>& visit) {
        std::uint64_t visited = 0;
        tree::walkPreorderWithDepthUntil(&root, [&](const tree::PersonNode& person, int depth) {
            ++visited;
            return visit(person, depth);
        });
        return visited;
    };
    GedcomExport exported;
    exported.counts = writeGedcom(persons, notes, [&exported](std::string_view piece) {
        exported.text += piece;
        return true;
    });
    return exported;
}

}  // namespace exchange
