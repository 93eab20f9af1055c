/*
 * Turns the text of a GEDCOM file into indexed records of individuals, families, facts and notes
 * that point into that text instead of copying it. Lines go one by one to a reader that remembers
 * the open record and the tags above the current line; pointers to other records are set aside,
 * since their targets may come later. Once the last line is in, a closing step ends the open
 * individual, fills in the notes given by pointer and joins families and persons from both
 * directions. That step has to run before the result is used. A separate function puts a person's
 * notes together as lines of text.
 */
#include "exchange/gedcom_records.h"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "exchange/gedcom_lines.h"
#include "exchange/text_index.h"

namespace exchange {
namespace {

// The values index the array of pairs in linkFamilies, which has room for just these four.
enum class LinkKind { childOf, partnerIn, partner, child };

// The tags the reader looks at, known once per line.
enum class Tag {
    other,
    head,
    trailer,
    individual,
    family,
    note,
    name,
    givenName,
    surname,
    birth,
    death,
    date,
    typedDate,
    place,
    sex,
    christening,
    burial,
    marriage,
    occupation,
    title,
    residence,
    object,
    file,
    childOf,
    partnerIn,
    husband,
    wife,
    child,
    continued,
    concatenated
};

// A tag of up to four bytes as one number, the first byte lowest.
constexpr std::uint32_t packedTag(std::string_view tag) {
    std::uint32_t packed = 0;
    // The last byte goes in first and ends up highest: "SEX" gives 0x584553. Each byte is made
    // unsigned first, or one above 127 would be sign-extended and overwrite the bytes already
    // packed.
    for (std::size_t at = tag.size(); at-- > 0;)
        packed = packed << 8 | static_cast<std::uint8_t>(tag[at]);
    return packed;
}

// The length test has to come before packing: in a five-byte tag the last byte would be shifted
// out of the 32 bits, and "HEADX" would read as "HEAD". Since packedTag is constexpr, the tags
// below serve as case labels. Case counts, so "head" gives other.
Tag tagOf(std::string_view tag) {
    if (tag.size() < 3 || tag.size() > 4) return Tag::other;
    switch (packedTag(tag)) {
        case packedTag("HEAD"):
            return Tag::head;
        case packedTag("TRLR"):
            return Tag::trailer;
        case packedTag("INDI"):
            return Tag::individual;
        case packedTag("FAM"):
            return Tag::family;
        case packedTag("NOTE"):
            return Tag::note;
        case packedTag("NAME"):
            return Tag::name;
        case packedTag("GIVN"):
            return Tag::givenName;
        case packedTag("SURN"):
            return Tag::surname;
        case packedTag("BIRT"):
            return Tag::birth;
        case packedTag("DEAT"):
            return Tag::death;
        case packedTag("DATE"):
            return Tag::date;
        case packedTag("_TXT"):
            // No standard tag: the leading underscore marks an extension. Below BIRT or DEAT it
            // carries the date as typed, which the import prefers to DATE when it fits the field.
            return Tag::typedDate;
        case packedTag("PLAC"):
            return Tag::place;
        case packedTag("SEX"):
            return Tag::sex;
        case packedTag("CHR"):
            return Tag::christening;
        case packedTag("BURI"):
            return Tag::burial;
        case packedTag("MARR"):
            return Tag::marriage;
        case packedTag("OCCU"):
            return Tag::occupation;
        case packedTag("TITL"):
            return Tag::title;
        case packedTag("RESI"):
            return Tag::residence;
        case packedTag("OBJE"):
            return Tag::object;
        case packedTag("FILE"):
            return Tag::file;
        case packedTag("FAMC"):
            return Tag::childOf;
        case packedTag("FAMS"):
            return Tag::partnerIn;
        case packedTag("HUSB"):
            return Tag::husband;
        case packedTag("WIFE"):
            return Tag::wife;
        case packedTag("CHIL"):
            return Tag::child;
        case packedTag("CONT"):
            return Tag::continued;
        case packedTag("CONC"):
            return Tag::concatenated;
        default:
            return Tag::other;
    }
}

// A pointer as a line gives it, before the records it names are known.
struct PointerLine {
    LinkKind kind;
    std::size_t owner;  // the individual or the family whose line it is
    std::string_view target;
};

// The lines of one file, taken one at a time.
class RecordReader {
  public:
    explicit RecordReader(GedcomFile& file) : file_(file), text_(file.text->data()) {}

    // A line first has its depth checked, then is offered to the note being continued, and only
    // then goes to the record it belongs to. Lines that fit none of the branches are passed over
    // without being counted.
    void take(const GedcomLine& line) {
        // A line may go one level deeper than the line before it, no more.
        if (static_cast<std::size_t>(line.level) > tags_.size()) {
            // After a line of level 1 tags_ holds two entries, so level 2 is accepted and level 3
            // is counted here. tags_ stays as it was, so the lines that follow are measured
            // against the last accepted line.
            ++file_.unreadableLines;
            return;
        }
        const Tag tag = tagOf(line.tag);
        // Cuts off the deeper levels of earlier lines, so that afterwards the tag of this line is
        // the last entry and, for a line of level 2, tags_[1] is the tag it stands under.
        tags_.resize(line.level);
        tags_.push_back(tag);
        if (continuing_ && line.level == continuingLevel_ + 1 &&
            (tag == Tag::continued || tag == Tag::concatenated)) {
            addNotePart(line.value, tag == Tag::continued);
            // The parts of a note are one unbroken range of noteParts. That holds because a single
            // note is extended at a time, and a new one starts only after this one has been let
            // go.
            continuing_->end = static_cast<std::uint32_t>(file_.noteParts.size());
            return;
        }
        // A line at the note's own level or above ends the note; deeper lines of other tags leave
        // it open. This must happen before the line is dispatched, because a new NOTE may add to
        // file_.notes and so move the note that continuing_ points to.
        if (continuing_ && line.level <= continuingLevel_) continuing_ = nullptr;
        if (line.level == 0) {
            startRecord(line, tag);
        } else if (kind_ == Kind::head && line.level == 1 && line.tag == "_ROOT") {
            // The tag has five characters, so tagOf gives other for it and it is compared as text
            // above. A value that is no pointer leaves rootXref empty.
            file_.rootXref = pointerIn(line.value);
        } else if (kind_ == Kind::individual) {
            takeIndividualLine(line, tag);
        } else if (kind_ == Kind::family && line.level == 1) {
            takeFamilyLine(line, tag);
        } else if (kind_ == Kind::family && line.level == 2 && tags_[1] == Tag::marriage) {
            GedcomFamily& family = file_.families.back();
            // The first date that is not empty counts, so a second MARR of the same family fills
            // in just what the first left open.
            if (tag == Tag::date && family.marriageDate.empty())
                family.marriageDate = span(line.value);
            if (tag == Tag::place && family.marriagePlace.empty())
                family.marriagePlace = span(line.value);
        }
    }

    // True at the line 0 TRLR, after which nothing is read.
    static bool endsFile(const GedcomLine& line) {
        return line.level == 0 && tagOf(line.tag) == Tag::trailer;
    }

    // Call once, after the last line. The last individual has no following record to close it, and
    // notes and families can be resolved only now that every record has been read.
    void finish() {
        if (kind_ == Kind::individual) closeIndividual();
        resolveNotes();
        linkFamilies();
    }

  private:
    // The record whose lines are being read. Under other, lower lines are ignored, apart from the
    // CONT and CONC of a note record.
    enum class Kind { other, head, individual, family };

    // A value of a line, which lies in the text.
    TextSpan span(std::string_view value) const {
        // The value must be a view into the file's text, as the offset is the distance from its
        // start. The casts to 32 bits rely on the length limit that readGedcomRecords checks
        // first.
        return {static_cast<std::uint32_t>(value.data() - text_),
                static_cast<std::uint32_t>(value.size())};
    }

    void addNotePart(std::string_view value, bool newLine) {
        GedcomNotePart& part = file_.noteParts.emplace_back();
        part.offset = span(value).offset;
        // No line of a text below 4 GB is longer than 2 GB but one that is all of it.
        part.length = static_cast<std::uint32_t>(std::min<std::size_t>(value.size(), 0x7FFF'FFFF));
        part.newLine = newLine;
    }

    // Pre: no note is being continued, so `note` is not moved while it is.
    void startNote(GedcomNote& note, int level, std::string_view firstLine) {
        note.begin = static_cast<std::uint32_t>(file_.noteParts.size());
        addNotePart(firstLine, true);
        note.end = static_cast<std::uint32_t>(file_.noteParts.size());
        continuing_ = &note;
        continuingLevel_ = level;
    }

    std::uint32_t noteCount() const { return static_cast<std::uint32_t>(file_.notes.size()); }

    // Ends the ranges of notes and facts that startRecord opened; both are half-open. Must run
    // while the individual is still the last one in the list.
    void closeIndividual() {
        GedcomIndividual& individual = file_.individuals.back();
        individual.endOfNotes = noteCount();
        individual.endOfFacts = static_cast<std::uint32_t>(file_.facts.size());
        // A NAME of nothing but blanks and slashes, such as "//", counts as missing. GIVN "Anna"
        // and SURN "Berg" then give "Anna /Berg/". The name is a view of the composed string, so
        // composedNames must keep its strings in place.
        if (individual.name.find_first_not_of(" /") == std::string_view::npos &&
            !(givenName_.empty() && surname_.empty()))
            individual.name = file_.composedNames.emplace_back(std::string(givenName_) + " /" +
                                                               std::string(surname_) + "/");
    }

    void startRecord(const GedcomLine& line, Tag tag) {
        // Before kind_ changes and before another individual is added, since closing works on the
        // last individual and kind_ tells whether one is open.
        if (kind_ == Kind::individual) closeIndividual();
        kind_ = tag == Tag::head ? Kind::head : Kind::other;
        if (tag == Tag::individual) {
            kind_ = Kind::individual;
            GedcomIndividual& individual = file_.individuals.emplace_back();
            individual.xref = span(line.xref);
            individual.firstNote = noteCount();
            individual.firstFact = static_cast<std::uint32_t>(file_.facts.size());
            nameTaken_ = inFirstName_ = false;
            givenName_ = surname_ = {};
        } else if (tag == Tag::family) {
            kind_ = Kind::family;
            file_.families.push_back({span(line.xref), {}, {}});
        } else if (tag == Tag::note && !line.xref.empty()) {
            // A second record of one identifier is not read.
            if (noteRecordByXref_.insert(line.xref, noteRecords_.size()) == noteRecords_.size())
                startNote(noteRecords_.emplace_back(), 0, line.value);
        }
    }

    // A fact with a value; the first of each kind counts.
    void fact(FactKind kind, std::string_view value) {
        // A blank value does not use up the kind, so a later line with text can still supply it.
        if (value.find_first_not_of(' ') == std::string_view::npos) return;
        const auto individual = static_cast<std::uint32_t>(file_.individuals.size() - 1);
        // Looks through the facts of this individual alone, which begin at firstFact. As each kind
        // is stored once, the search stays short however large the file is.
        for (std::size_t at = file_.individuals.back().firstFact; at < file_.facts.size(); ++at)
            if (file_.facts[at].kind == kind) return;
        file_.facts.push_back({individual, kind, span(value)});
    }

    // A value that is no pointer is stored with an empty target, which linkFamilies counts as
    // broken.
    void pointer(LinkKind kind, std::size_t owner, std::string_view value) {
        pointers_.push_back({kind, owner, pointerIn(value)});
    }

    // Level 1 gives the name, the links, the notes and the facts with a value of their own; level
    // 2 is read by the tag it stands under, kept in tags_[1]. Anything deeper is ignored.
    void takeIndividualLine(const GedcomLine& line, Tag tag) {
        GedcomIndividual& individual = file_.individuals.back();
        const std::size_t owner = file_.individuals.size() - 1;
        if (line.level == 1) {
            // Any new line of level 1 ends the first NAME, so GIVN and SURN below a second NAME
            // are not taken.
            inFirstName_ = false;
            if (tag == Tag::name && !nameTaken_) {
                individual.name = line.value;
                nameTaken_ = inFirstName_ = true;
            } else if (tag == Tag::death) {
                // The line alone is enough, with or without a date. The import then writes "?"
                // when no date of death is known.
                individual.died = true;
            } else if (tag == Tag::sex || tag == Tag::occupation || tag == Tag::title ||
                       tag == Tag::residence) {
                fact(tag == Tag::sex          ? FactKind::sex
                     : tag == Tag::occupation ? FactKind::occupation
                     : tag == Tag::title      ? FactKind::title
                                              : FactKind::residence,
                     line.value);
            } else if (tag == Tag::childOf) {
                pointer(LinkKind::childOf, owner, line.value);
            } else if (tag == Tag::partnerIn) {
                pointer(LinkKind::partnerIn, owner, line.value);
            } else if (tag == Tag::note) {
                // Each NOTE line takes its entry at once, even when it is a pointer, so the
                // person's notes keep the order of the file. resolveNotes fills in the entry of a
                // pointer later.
                GedcomNote& note = file_.notes.emplace_back();
                if (std::string_view target = pointerIn(line.value); !target.empty())
                    notePointers_.emplace_back(file_.notes.size() - 1, target);
                else
                    startNote(note, 1, line.value);
            }
            return;
        }
        if (line.level != 2) return;
        const Tag event = tags_[1];
        if (tag == Tag::date && event == Tag::birth && individual.birthDate.empty())
            individual.birthDate = span(line.value);
        if (tag == Tag::date && event == Tag::death && individual.deathDate.empty())
            individual.deathDate = span(line.value);
        if (tag == Tag::place) {
            if (event == Tag::birth) fact(FactKind::birthPlace, line.value);
            if (event == Tag::death) fact(FactKind::deathPlace, line.value);
            if (event == Tag::christening) fact(FactKind::christeningPlace, line.value);
            if (event == Tag::burial) fact(FactKind::burialPlace, line.value);
            // Shares its kind with the value of the RESI line itself: "1 RESI" without a value
            // followed by "2 PLAC Turku" gives Turku, while a value on the RESI line wins over the
            // place.
            if (event == Tag::residence) fact(FactKind::residence, line.value);
        }
        if (tag == Tag::file && event == Tag::object) fact(FactKind::picture, line.value);
        if (tag == Tag::date && event == Tag::christening)
            fact(FactKind::christeningDate, line.value);
        if (tag == Tag::date && event == Tag::burial) fact(FactKind::burialDate, line.value);
        if (tag == Tag::typedDate && event == Tag::birth && individual.birthText.empty())
            individual.birthText = span(line.value);
        if (tag == Tag::typedDate && event == Tag::death && individual.deathText.empty())
            individual.deathText = span(line.value);
        if (inFirstName_ && tag == Tag::givenName) givenName_ = line.value;
        if (inFirstName_ && tag == Tag::surname) surname_ = line.value;
    }

    void takeFamilyLine(const GedcomLine& line, Tag tag) {
        const std::size_t owner = file_.families.size() - 1;
        // Husband and wife become partners alike; which of the two a person was is not kept.
        if (tag == Tag::husband || tag == Tag::wife) pointer(LinkKind::partner, owner, line.value);
        if (tag == Tag::child) pointer(LinkKind::child, owner, line.value);
    }

    void resolveNotes() {
        for (const auto& [note, target] : notePointers_) {
            // Copies the range of parts, not the text, so several persons may share one note
            // record.
            if (auto found = noteRecordByXref_.find(target))
                file_.notes[note] = noteRecords_[*found];
            else
                ++file_.brokenPointers;
        }
    }

    void linkFamilies() {
        const std::size_t individuals = file_.individuals.size();
        const std::size_t families = file_.families.size();
        // Separate indexes, so a family and an individual with the same identifier do not get in
        // each other's way.
        TextIndex individualByXref(individuals), familyByXref(families);
        // The first record of an identifier is the one its pointers name.
        for (std::size_t index = 0; index < individuals; ++index)
            individualByXref.insert(file_.at(file_.individuals[index].xref), index);
        for (std::size_t index = 0; index < families; ++index)
            familyByXref.insert(file_.at(file_.families[index].xref), index);
        std::vector<IndexLists::Pair> named[4];
        for (const PointerLine& line : pointers_) {
            const bool toFamily =
                line.kind == LinkKind::childOf || line.kind == LinkKind::partnerIn;
            const TextIndex& byXref = toFamily ? familyByXref : individualByXref;
            // Without the test for an empty target, a value that is no pointer could match a
            // record that has no identifier.
            auto found = line.target.empty() ? std::nullopt : byXref.find(line.target);
            if (!found) {
                ++file_.brokenPointers;
                continue;
            }
            named[static_cast<int>(line.kind)].emplace_back(line.owner, *found);
        }
        auto lists = [&](LinkKind kind, std::size_t owners, std::size_t items) {
            return IndexLists::fromPairs(owners, items, named[static_cast<int>(kind)]);
        };
        // The lists as each side wrote them. All four are made before any merge, because every
        // merge below needs the unmerged list of the opposite side.
        const IndexLists childOf = lists(LinkKind::childOf, individuals, families);
        const IndexLists partnerIn = lists(LinkKind::partnerIn, individuals, families);
        const IndexLists partners = lists(LinkKind::partner, families, individuals);
        const IndexLists children = lists(LinkKind::child, families, individuals);
        // A link may be written in the person, in the family or in both. Each list is therefore
        // merged with the opposite one turned round: if individual 2 names family 0 by FAMC and
        // that family has no CHIL for it, children of family 0 still gains individual 2.
        file_.childOf = childOf.mergedWith(children.transposed(individuals), families);
        file_.partnerIn = partnerIn.mergedWith(partners.transposed(individuals), families);
        file_.partners = partners.mergedWith(partnerIn.transposed(families), individuals);
        file_.children = children.mergedWith(childOf.transposed(families), individuals);
    }

    GedcomFile& file_;
    const char* text_;  // the start of the file's text, where spans count from
    // Kept in file order until linkFamilies, when every identifier is known.
    std::vector<PointerLine> pointers_;
    std::vector<std::pair<std::size_t, std::string_view>> notePointers_;  // note, target
    std::deque<GedcomNote> noteRecords_;  // a deque, so a note stays where it is while read
    // The identifier of a note record to its place in noteRecords_.
    TextIndex noteRecordByXref_;
    std::vector<Tag> tags_;  // the tag of the line at each level above this one
    Kind kind_ = Kind::other;
    bool nameTaken_ = false;
    bool inFirstName_ = false;
    std::string_view givenName_, surname_;  // GIVN and SURN of the first NAME
    GedcomNote* continuing_ = nullptr;      // the note that CONT and CONC add to
    int continuingLevel_ = 0;
};

// About how many individual records the text holds: its lines "0 @X@ INDI", at most.
std::size_t individualRecordsIn(std::string_view text) {
    std::size_t count = 0;
    // An estimate for reserving room, not a check: a note that ends in " INDI" is counted too, and
    // a record line with a blank after the tag is not. Either way just memory or a regrowth is at
    // stake.
    for (std::size_t at = text.find(" INDI"); at != std::string_view::npos;
         at = text.find(" INDI", at + 5))
        if (at + 5 == text.size() || text[at + 5] == '\n' || text[at + 5] == '\r') ++count;
    return count;
}

}  // namespace

// Gives nothing when the text is too long or when its first line that reads as GEDCOM is not "0
// HEAD". Faults further on do not stop the reading but are counted in the file.
std::optional<GedcomFile> readGedcomRecords(std::string utf8) {
    if (utf8.size() > longestGedcomText) return std::nullopt;
    GedcomFile file;
    // Held through a pointer, so the text keeps its address when the file is moved out to the
    // caller, and the views and spans into it stay good. It must be set before the readers below
    // are made, as they take its address.
    file.text = std::make_unique<const std::string>(std::move(utf8));
    // Room for the individuals at once: grown by doubling, a large file's would take half as
    // much again while it was copied.
    file.individuals.reserve(individualRecordsIn(*file.text));
    GedcomLineReader lines(*file.text);
    GedcomLine line;
    if (!lines.next(line) || line.level != 0 || line.tag != "HEAD") return std::nullopt;
    RecordReader records(file);
    records.take(line);
    while (lines.next(line) && !RecordReader::endsFile(line)) records.take(line);
    records.finish();
    // Added, not assigned: the records have already counted the lines that were too deep.
    file.unreadableLines += lines.unreadableLines();
    return file;
}

// Returns at most mostLines + 1 lines; the extra one lets the caller see that something did not
// fit. With mostLines 2, the lines "a", "b", "", "c", "d" give "a", "b", "c": the blank third line
// is reused for "c", and "d" ends the search.
std::vector<std::string> noteLinesOf(const GedcomFile& file, std::size_t individual,
                                     std::size_t mostLines) {
    std::vector<std::string> lines;
    auto hasText = [](const std::string& line) {
        return line.find_first_not_of(' ') != std::string::npos;
    };
    const GedcomIndividual& person = file.individuals[individual];
    for (std::size_t note = person.firstNote; note < person.endOfNotes; ++note)
        for (std::size_t part = file.notes[note].begin; part < file.notes[note].end; ++part) {
            const GedcomNotePart& piece = file.noteParts[part];
            // The first part of every note begins a new line, so two notes never run together. A
            // CONC part does not, and is added to the line before it, even to the extra one.
            if (piece.newLine || lines.empty()) {
                // Past the lines wanted, one more line is kept when it has text; a blank one
                // makes room for the next.
                if (lines.size() <= mostLines)
                    lines.emplace_back();
                else if (hasText(lines.back()))
                    return lines;
                else
                    lines.back().clear();
            }
            lines.back() += gedcomText({file.text->data() + piece.offset, piece.length});
        }
    return lines;
}

}  // namespace exchange
