#include "exchange/gedcom_import.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "exchange/fact_lines.h"
#include "exchange/gedcom_lines.h"
#include "exchange/gedcom_values.h"
#include "exchange/outside_text.h"
#include "exchange/text_index.h"
#include "genealogy/picture_files.h"
#include "genealogy/show_photo.h"
#include "tree/tree_file.h"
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
        const auto families = file.partnerIn[placement.individuals[frame.at]];
        if (frame.family == families.size()) {
            frames.pop_back();
            continue;
        }
        const std::size_t family = families[frame.family];
        const auto children = file.children[family];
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

// Names given out so far, and for each name made new by a number, the number to try next.
class UniqueNames {
  public:
    explicit UniqueNames(std::size_t count) : taken_(count) {}

    // The name as it is when it is new, else with the year of the birth date or a number after
    // it.
    core::NameField unique(const core::NameField& name, std::string_view birthDate, bool& changed) {
        changed = !take(name);
        if (!changed) return name;
        if (const std::optional<std::string> year = yearOfDate(birthDate)) {
            const core::NameField withYear = withSuffix(name, *year);
            if (take(withYear)) return withYear;
        }
        const std::size_t base = numberFor_.insert(kept(name), nextNumber_.size());
        if (base == nextNumber_.size()) nextNumber_.push_back(2);
        for (int& number = nextNumber_[base];; ++number) {
            const core::NameField numbered = withSuffix(name, std::to_string(number));
            if (take(numbered)) return numbered;
        }
    }

  private:
    // A copy of the name that stays where it is, for the tables to look at.
    std::string_view kept(const core::NameField& name) {
        return core::nameFieldView(names_.emplace_back(name));
    }

    // False when the name is taken already.
    bool take(const core::NameField& name) {
        const std::size_t added = names_.size();
        if (taken_.insert(kept(name), added) == added) return true;
        names_.pop_back();
        return false;
    }

    // A blank and the suffix after the name, the name cut as far as they need room.
    static core::NameField withSuffix(const core::NameField& name, std::string_view suffix) {
        std::string text(withoutTrailingBlanks(
            core::nameFieldView(name).substr(0, core::nameFieldLength - suffix.size() - 1)));
        text += ' ';
        text += suffix;
        return core::toNameField(text);
    }

    std::deque<core::NameField> names_;
    TextIndex taken_;
    TextIndex numberFor_;  // a name made new by numbers: its entry in nextNumber_
    std::vector<int> nextNumber_;
};

// The first partner of the family other than `individual`; none when there is none.
std::size_t otherPartner(const GedcomFile& file, std::size_t family, std::size_t individual) {
    for (std::size_t partner : file.partners[family])
        if (partner != individual) return partner;
    return none;
}

// A date without text keeps the blanks of a new record.
void setDate(tree::PersonDate& field, const std::string& text) {
    if (!text.empty()) field.set(text);
}

// The date field of an event: the text a tree of ours wrote beside the date, or the date.
FieldDate fieldDateOf(const GedcomFile& file, TextSpan date, TextSpan typed) {
    if (typed.empty()) return dateFromGedcom(file.at(date));
    FieldDate field{toCp437ClosestLetters(gedcomText(file.at(typed))), true};
    if (field.text.size() > tree::PersonDate::capacity) return dateFromGedcom(file.at(date));
    return field;
}

class TreeBuilder {
  public:
    TreeBuilder(const GedcomFile& file, std::size_t root, core::Language language)
        : file_(file),
          placement_(placeDescendants(file, root)),
          outsideNames_(),
          language_(language) {}

    // Hands each person, in preorder, to `take` with the links the tree gives it; the person
    // is valid during the call only. Returns the counts.
    template <typename Take>
    ImportCounts forEachPerson(Take take) {
        ImportCounts counts;
        const std::size_t count = placement_.individuals.size();
        names_.resize(count);
        UniqueNames unique(count);
        for (std::size_t at = 0; at < count; ++at) {
            const GedcomIndividual& individual = file_.individuals[placement_.individuals[at]];
            bool changed = false;
            bool shortened = false;
            const core::NameField name = nameFromGedcom(individual.name, &shortened);
            if (shortened) ++counts.namesShortened;
            names_[at] = unique.unique(name, file_.at(individual.birthDate), changed);
            if (changed) ++counts.namesMadeUnique;
        }
        // The first and the last child of each place.
        std::vector<std::size_t> firstChild(count, none), lastChild(count, none);
        for (std::size_t at = 1; at < count; ++at) {
            const std::size_t parent = placement_.parentAt[at];
            if (firstChild[parent] == none) firstChild[parent] = at;
            lastChild[parent] = at;
        }
        tree::PersonNode person;
        for (std::size_t at = 0; at < count; ++at) {
            if (fillPerson(at, person, counts)) ++counts.notesCut;
            const std::size_t parent = placement_.parentAt[at];
            take(person, tree::LinkPresence{parent != none, firstChild[at] != none,
                                            parent != none && lastChild[parent] != at,
                                            parent != none && firstChild[parent] != at});
        }
        counts.personsWritten = count;
        counts.pictures = pictures_;
        counts.picturesLeftOut = picturesLeftOut_;
        counts.outsideBranch = file_.individuals.size() - count;
        counts.repeatedDescendants = placement_.repeated;
        return counts;
    }

    // Where each person stands in the tree: its parent's place, none for the root.
    const std::vector<std::size_t>& parentPlaces() const { return placement_.parentAt; }

  private:
    // The name of a descendant as the tree has it, of anyone else as the file gives it; a
    // partner from outside is named again for each child.
    core::NameField nameOf(std::size_t individual) {
        if (individual == none) return core::blankNameField();
        const std::size_t at = placement_.placeOf[individual];
        if (at != none) return names_[at];
        auto [outside, made] = outsideNames_.try_emplace(individual);
        if (made) outside->second = nameFromGedcom(file_.individuals[individual].name);
        return outside->second;
    }

    // Returns true when the notes were cut.
    bool fillPerson(std::size_t at, tree::PersonNode& person, ImportCounts& counts) {
        const std::size_t self = placement_.individuals[at];
        const GedcomIndividual& individual = file_.individuals[self];
        tree::clearPersonNode(person);
        person.name = names_[at];
        if (placement_.parentAt[at] != none) {
            const std::size_t parent = placement_.individuals[placement_.parentAt[at]];
            person.treeParentName = names_[placement_.parentAt[at]];
            person.otherParentName = nameOf(otherPartner(file_, placement_.family[at], parent));
        } else {
            for (std::size_t family : file_.childOf[self]) {
                const auto partners = file_.partners[family];
                if (partners.empty()) continue;
                person.treeParentName = nameOf(partners[0]);
                if (partners.size() > 1) person.otherParentName = nameOf(partners[1]);
                break;
            }
        }
        for (std::size_t family : file_.partnerIn[self]) {
            const std::size_t partner = otherPartner(file_, family, self);
            if (partner == none) continue;
            person.spouseName = nameOf(partner);
            break;
        }
        std::vector<std::string> lines = factLinesOf(self);
        for (const std::string& line : lines) counts.factsInText += line.front() != '*';
        // A date that the field cannot hold whole is kept in a text line as well.
        auto keep = [&](const FieldDate& field, TextSpan date, FactLabel label) {
            if (field.whole) return;
            lines.push_back(factLabel(label, language_) + gedcomText(file_.at(date)));
            ++counts.datesInText;
        };
        const FieldDate birth = fieldDateOf(file_, individual.birthDate, individual.birthText);
        setDate(person.dateOfBirth, birth.text);
        keep(birth, individual.birthDate, FactLabel::birthDate);
        if (individual.died) {
            const FieldDate death = fieldDateOf(file_, individual.deathDate, individual.deathText);
            // Without a date of death the person would count as living.
            setDate(person.dateOfDeath, death.text.empty() ? "?" : death.text);
            keep(death, individual.deathDate, FactLabel::deathDate);
        }
        std::vector<std::string> notes = noteLinesOf(file_, self, person.freeText.size());
        // A note that begins with the picture's line, as the export writes a line that says
        // more than the name, names the picture itself.
        if (!lines.empty() && lines.front().front() == '*' && !notes.empty() &&
            notes.front().rfind(lines.front(), 0) == 0)
            lines.erase(lines.begin());
        if (lines.empty()) return fillFreeText(notes, person.freeText);
        if (lines.size() > person.freeText.size())
            counts.factsDropped += lines.size() - person.freeText.size();
        lines.insert(lines.end(), std::make_move_iterator(notes.begin()),
                     std::make_move_iterator(notes.end()));
        return fillFreeText(lines, person.freeText);
    }

    // The facts of an individual that the tree has no field for, as lines of its text.
    std::vector<std::string> factLinesOf(std::size_t self) {
        const GedcomIndividual& individual = file_.individuals[self];
        std::vector<std::string> lines;
        std::string_view values[factKinds] = {};
        for (std::size_t at = individual.firstFact; at < individual.endOfFacts; ++at)
            values[static_cast<std::size_t>(file_.facts[at].kind)] =
                file_.at(file_.facts[at].value);
        auto value = [&](FactKind kind) { return values[static_cast<std::size_t>(kind)]; };
        auto add = [&](FactLabel label, std::string_view text) {
            if (!text.empty()) lines.push_back(factLabel(label, language_) + gedcomText(text));
        };
        if (const std::string picture = pictureName(gedcomText(value(FactKind::picture)));
            !picture.empty()) {
            lines.push_back("*" + picture);
            pictures_.push_back(picture);
        } else if (!value(FactKind::picture).empty()) {
            ++picturesLeftOut_;
        }
        add(FactLabel::sex, sexInLine(value(FactKind::sex), language_));
        add(FactLabel::birthPlace, value(FactKind::birthPlace));
        add(FactLabel::deathPlace, value(FactKind::deathPlace));
        add(FactLabel::christening,
            eventText(value(FactKind::christeningDate), value(FactKind::christeningPlace)));
        add(FactLabel::burial,
            eventText(value(FactKind::burialDate), value(FactKind::burialPlace)));
        for (std::size_t family : file_.partnerIn[self]) {
            const GedcomFamily& marriage = file_.families[family];
            if (marriage.marriageDate.empty() && marriage.marriagePlace.empty()) continue;
            std::string text =
                eventText(file_.at(marriage.marriageDate), file_.at(marriage.marriagePlace));
            const std::size_t partner = otherPartner(file_, family, self);
            if (partner != none)
                text += " (" +
                        glyphsAsUtf8(std::string(
                            withoutTrailingBlanks(core::nameFieldView(nameOf(partner))))) +
                        ")";
            lines.push_back(factLabel(FactLabel::marriage, language_) + text);
        }
        add(FactLabel::occupation, value(FactKind::occupation));
        add(FactLabel::title, value(FactKind::title));
        add(FactLabel::residence, value(FactKind::residence));
        return lines;
    }

    // "5.3.1850 in Turku": the date in the fields' notation when it is whole there, else as
    // GEDCOM has it, and the place after "in".
    static std::string eventText(std::string_view date, std::string_view place) {
        std::string text;
        if (!date.empty()) {
            const FieldDate field = dateFromGedcom(date);
            text = field.whole ? glyphsAsUtf8(field.text) : gedcomText(date);
        }
        if (!place.empty()) text += (text.empty() ? "in " : " in ") + gedcomText(place);
        return text;
    }

    // The name of a picture file as a first text line names it: the file's own name, when it
    // is a PCX picture of a name of at most 13 characters, or a photograph of another kind (by
    // its extension) of a name the rest of the line holds; else empty.
    static std::string pictureName(const std::string& file) {
        const std::size_t slash = file.find_last_of("/\\");
        std::string name = file.substr(slash == std::string::npos ? 0 : slash + 1);
        name = std::string(withoutOuterBlanks(name));
        if (name.size() < 5 || !isPrintableAscii(name)) return {};
        std::string extension = name.substr(name.size() - 4);
        for (char& character : extension)
            if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 32);
        if (extension == ".PCX") return name.size() <= genealogy::photoNameLength ? name : "";
        return genealogy::hasPhotographName(name) && name.size() < tree::FreeTextLine::capacity
                   ? name
                   : "";
    }

    std::vector<std::string> pictures_;  // the persons' first lines name these
    std::size_t picturesLeftOut_ = 0;

    static constexpr std::size_t factKinds = static_cast<std::size_t>(FactKind::picture) + 1;

    const GedcomFile& file_;
    Placement placement_;
    std::vector<core::NameField> names_;  // by place
    // By individual, for those outside the branch whom a person names (a partner, the other
    // parent): a file of a hundred thousand individuals names a few of them.
    std::unordered_map<std::size_t, core::NameField> outsideNames_;
    core::Language language_;  // of the fact lines
};

}  // namespace

std::optional<std::size_t> individualNamed(const GedcomFile& file, std::string_view xref) {
    if (xref.size() >= 2 && xref.front() == '@' && xref.back() == '@')
        xref = xref.substr(1, xref.size() - 2);
    for (std::size_t index = 0; index < file.individuals.size(); ++index)
        if (file.at(file.individuals[index].xref) == xref) return index;
    return std::nullopt;
}

ImportedTree importDescendants(const GedcomFile& file, std::size_t root, core::Language language) {
    TreeBuilder builder(file, root, language);
    ImportedTree built;
    built.counts =
        builder.forEachPerson([&built](const tree::PersonNode& person, const tree::LinkPresence&) {
            built.persons.push_back(person);
        });
    // From the last place back, each person goes to the head of its parent's children, so every
    // child list ends up in preorder.
    const std::vector<std::size_t>& parentAt = builder.parentPlaces();
    for (std::size_t at = built.persons.size(); at-- > 1;)
        tree::linkAsFirstChild(built.persons[parentAt[at]], built.persons[at]);
    return built;
}

ImportWrite writeDescendants(const GedcomFile& file, std::size_t root,
                             const platform::HostPath& path, core::Language language) {
    tree::PersonNode blank;
    tree::clearPersonNode(blank);
    tree::TreeFileWriter<tree::PersonNode> writer(path, blank);
    ImportWrite written;
    written.counts = TreeBuilder(file, root, language)
                         .forEachPerson([&writer](const tree::PersonNode& person,
                                                  const tree::LinkPresence& links) {
                             writer.add(person, links);
                         });
    written.saved = writer.finish().saved;
    if (!written.saved && !writer.failure().empty()) written.failure = ": " + writer.failure();
    return written;
}

}  // namespace exchange
