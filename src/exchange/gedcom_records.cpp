#include "exchange/gedcom_records.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "exchange/gedcom_lines.h"

namespace exchange {
namespace {

// A NOTE of an individual: its own text, or a pointer to a NOTE record.
struct NotePart {
    std::string pointer;
    std::vector<std::string> lines;
};

// What an individual or a family says about its links, before the pointers are followed.
struct IndividualPointers {
    std::vector<std::string> childOf, partnerIn;
    std::vector<NotePart> notes;
    std::string givenName, surname;  // GIVN and SURN of the first NAME
};

struct FamilyPointers {
    std::vector<std::string> partners, children;
};

std::string textOf(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t at = 0; at < value.size(); ++at) {
        text += value[at];
        if (value[at] == '@' && at + 1 < value.size() && value[at + 1] == '@') ++at;
    }
    return text;
}

std::uint64_t pairKey(std::size_t family, std::size_t individual) {
    return (static_cast<std::uint64_t>(family) << 32) | static_cast<std::uint32_t>(individual);
}

// The lines of one file, taken one at a time.
class RecordReader {
  public:
    void take(const GedcomLine& line) {
        // A line may go one level deeper than the line before it, no more.
        if (static_cast<std::size_t>(line.level) > tags_.size()) {
            ++file_.unreadableLines;
            return;
        }
        tags_.resize(line.level);
        tags_.push_back(line.tag);
        if (continuing_ && line.level == continuingLevel_ + 1 &&
            (line.tag == "CONT" || line.tag == "CONC")) {
            if (line.tag == "CONT" || continuing_->empty()) continuing_->emplace_back();
            continuing_->back() += textOf(line.value);
            return;
        }
        if (continuing_ && line.level <= continuingLevel_) continuing_ = nullptr;
        if (line.level == 0) {
            startRecord(line);
        } else if (kind_ == Kind::individual) {
            takeIndividualLine(line);
        } else if (kind_ == Kind::family && line.level == 1) {
            takeFamilyLine(line);
        }
    }

    GedcomFile finish() {
        resolveNotes();
        linkFamilies();
        return std::move(file_);
    }

  private:
    enum class Kind { other, individual, family };

    void continueWith(std::vector<std::string>& lines, int level, std::string_view firstLine) {
        lines.push_back(textOf(firstLine));
        continuing_ = &lines;
        continuingLevel_ = level;
    }

    void startRecord(const GedcomLine& line) {
        kind_ = Kind::other;
        if (line.tag == "INDI") {
            kind_ = Kind::individual;
            file_.individuals.emplace_back();
            file_.individuals.back().xref = line.xref;
            individualPointers_.emplace_back();
            nameTaken_ = false;
        } else if (line.tag == "FAM") {
            kind_ = Kind::family;
            file_.families.emplace_back();
            file_.families.back().xref = line.xref;
            familyPointers_.emplace_back();
        } else if (line.tag == "NOTE" && !line.xref.empty()) {
            auto [entry, added] = noteRecords_.try_emplace(std::string(line.xref));
            if (added) continueWith(entry->second, 0, line.value);
        }
    }

    void takeIndividualLine(const GedcomLine& line) {
        GedcomIndividual& individual = file_.individuals.back();
        IndividualPointers& pointers = individualPointers_.back();
        if (line.level == 1) {
            if (line.tag == "NAME" && !nameTaken_) {
                individual.name = textOf(line.value);
                nameTaken_ = true;
                inFirstName_ = true;
                return;
            }
            inFirstName_ = false;
            if (line.tag == "DEAT") individual.died = true;
            if (line.tag == "FAMC") pointers.childOf.emplace_back(pointerIn(line.value));
            if (line.tag == "FAMS") pointers.partnerIn.emplace_back(pointerIn(line.value));
            if (line.tag == "NOTE") {
                pointers.notes.emplace_back();
                if (std::string_view target = pointerIn(line.value); !target.empty())
                    pointers.notes.back().pointer = target;
                else
                    continueWith(pointers.notes.back().lines, 1, line.value);
            }
            return;
        }
        if (line.level != 2) return;
        const std::string_view event = tags_[1];
        if (line.tag == "DATE" && event == "BIRT" && individual.birthDate.empty())
            individual.birthDate = textOf(line.value);
        if (line.tag == "DATE" && event == "DEAT" && individual.deathDate.empty())
            individual.deathDate = textOf(line.value);
        if (inFirstName_ && line.tag == "GIVN") pointers.givenName = textOf(line.value);
        if (inFirstName_ && line.tag == "SURN") pointers.surname = textOf(line.value);
    }

    void takeFamilyLine(const GedcomLine& line) {
        FamilyPointers& pointers = familyPointers_.back();
        if (line.tag == "HUSB" || line.tag == "WIFE")
            pointers.partners.emplace_back(pointerIn(line.value));
        if (line.tag == "CHIL") pointers.children.emplace_back(pointerIn(line.value));
    }

    void resolveNotes() {
        for (std::size_t index = 0; index < file_.individuals.size(); ++index) {
            GedcomIndividual& individual = file_.individuals[index];
            IndividualPointers& pointers = individualPointers_[index];
            if (individual.name.find_first_not_of(" /") == std::string::npos &&
                !(pointers.givenName.empty() && pointers.surname.empty()))
                individual.name = pointers.givenName + " /" + pointers.surname + "/";
            for (NotePart& part : pointers.notes) {
                const std::vector<std::string>* lines = &part.lines;
                if (!part.pointer.empty()) {
                    auto found = noteRecords_.find(part.pointer);
                    if (found == noteRecords_.end()) {
                        ++file_.brokenPointers;
                        continue;
                    }
                    lines = &found->second;
                }
                individual.noteLines.insert(individual.noteLines.end(), lines->begin(),
                                            lines->end());
            }
        }
    }

    // Follows the pointers from both ends: links that only one end names are added at the
    // other end after the links it names itself.
    void linkFamilies() {
        std::unordered_map<std::string_view, std::size_t> individualByXref, familyByXref;
        for (std::size_t index = 0; index < file_.individuals.size(); ++index)
            individualByXref.try_emplace(file_.individuals[index].xref, index);
        for (std::size_t index = 0; index < file_.families.size(); ++index)
            familyByXref.try_emplace(file_.families[index].xref, index);
        auto resolve = [this](const auto& byXref,
                              const std::string& xref) -> std::optional<std::size_t> {
            auto found = xref.empty() ? byXref.end() : byXref.find(xref);
            if (found == byXref.end()) {
                ++file_.brokenPointers;
                return std::nullopt;
            }
            return found->second;
        };
        // Pairs of family and individual as each end names them.
        std::unordered_set<std::uint64_t> childNamedByIndividual, partnerNamedByIndividual;
        std::unordered_set<std::uint64_t> childNamedByFamily, partnerNamedByFamily;
        for (std::size_t index = 0; index < file_.individuals.size(); ++index) {
            GedcomIndividual& individual = file_.individuals[index];
            for (const std::string& xref : individualPointers_[index].childOf)
                if (auto family = resolve(familyByXref, xref))
                    if (childNamedByIndividual.insert(pairKey(*family, index)).second)
                        individual.childOf.push_back(*family);
            for (const std::string& xref : individualPointers_[index].partnerIn)
                if (auto family = resolve(familyByXref, xref))
                    if (partnerNamedByIndividual.insert(pairKey(*family, index)).second)
                        individual.partnerIn.push_back(*family);
        }
        for (std::size_t index = 0; index < file_.families.size(); ++index) {
            GedcomFamily& family = file_.families[index];
            for (const std::string& xref : familyPointers_[index].partners)
                if (auto individual = resolve(individualByXref, xref))
                    if (partnerNamedByFamily.insert(pairKey(index, *individual)).second)
                        family.partners.push_back(*individual);
            for (const std::string& xref : familyPointers_[index].children)
                if (auto individual = resolve(individualByXref, xref))
                    if (childNamedByFamily.insert(pairKey(index, *individual)).second)
                        family.children.push_back(*individual);
        }
        std::vector<std::size_t> partnersNamed, childrenNamed;
        for (const GedcomFamily& family : file_.families) {
            partnersNamed.push_back(family.partners.size());
            childrenNamed.push_back(family.children.size());
        }
        for (std::size_t index = 0; index < file_.individuals.size(); ++index) {
            for (std::size_t family : file_.individuals[index].partnerIn)
                if (!partnerNamedByFamily.count(pairKey(family, index)))
                    file_.families[family].partners.push_back(index);
            for (std::size_t family : file_.individuals[index].childOf)
                if (!childNamedByFamily.count(pairKey(family, index)))
                    file_.families[family].children.push_back(index);
        }
        for (std::size_t family = 0; family < file_.families.size(); ++family) {
            const GedcomFamily& named = file_.families[family];
            for (std::size_t at = 0; at < partnersNamed[family]; ++at)
                if (!partnerNamedByIndividual.count(pairKey(family, named.partners[at])))
                    file_.individuals[named.partners[at]].partnerIn.push_back(family);
            for (std::size_t at = 0; at < childrenNamed[family]; ++at)
                if (!childNamedByIndividual.count(pairKey(family, named.children[at])))
                    file_.individuals[named.children[at]].childOf.push_back(family);
        }
    }

    GedcomFile file_;
    std::vector<IndividualPointers> individualPointers_;
    std::vector<FamilyPointers> familyPointers_;
    std::unordered_map<std::string, std::vector<std::string>> noteRecords_;
    std::vector<std::string_view> tags_;  // the tag of the line at each level above this one
    Kind kind_ = Kind::other;
    bool nameTaken_ = false;
    bool inFirstName_ = false;
    std::vector<std::string>* continuing_ = nullptr;  // the note that CONT and CONC add to
    int continuingLevel_ = 0;
};

}  // namespace

std::optional<GedcomFile> readGedcomRecords(std::string_view utf8) {
    GedcomLineReader lines(utf8);
    GedcomLine line;
    if (!lines.next(line) || line.level != 0 || line.tag != "HEAD") return std::nullopt;
    RecordReader records;
    records.take(line);
    while (lines.next(line)) {
        if (line.level == 0 && line.tag == "TRLR") break;
        records.take(line);
    }
    GedcomFile file = records.finish();
    file.unreadableLines += lines.unreadableLines();
    return file;
}

}  // namespace exchange
