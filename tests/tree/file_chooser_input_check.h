#pragma once
// One input of the file chooser fuzz target, checked. The input builds a scratch directory of
// odd entries and then plays OPEN's chooser over it:
//
//   byte 0        bit 0 the program (kantelvo, saldoma), bit 1 combining, bit 2 Finnish
//   byte 1        the number of keys and clicks that follow (up to 15), each one byte:
//                 Up, Down, PgDn, PgUp, Enter, or a click on text row (byte / 8) % 25 + 1
//   then entries  a kind byte, a name length byte and the name's bytes ("/" and NUL dropped);
//                 a file also has a size (2 bytes, times a unit the kind byte picks) and a
//                 date (4 bytes of seconds, signed, shifted by 30 bits when it says so)
//
// Kind byte: bits 0..2 a regular file (and 6, 7), a directory, a link to an earlier entry, a
// dangling link, a link to itself or a FIFO; bit 3 appends the program's tree file extension,
// bit 4 in lower case; bits 5 and 6 the size unit (1 byte, one record, 64 KB, 16 MB); bit 7
// the date shift. Files hold zeros (sparse), so a chosen one loads as a lone root.
//
// Esc and three Enters end the keys. The chooser must list, page and open without a crash and end
// without waiting for more input; a tree it loaded must be sound and have a name. The fuzz target
// aborts on a fault; the unit tests run the seed corpus and every past finding through the same
// check.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/program_state.h"
#include "platform/keyboard.h"
#include "support/link_invariants.h"
#include "support/scratch_directory.h"
#include "support/scripted_program.h"
#include "tree/file_chooser.h"
#include "tree/file_names.h"
#include "tree/nodes.h"
#include "tree/tree_file.h"

namespace tree::testing {

// The input read front to back; past its end every byte reads as 0.
class InputBytes {
  public:
    InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool ended() const { return at_ >= size_; }
    std::uint8_t next() { return ended() ? 0 : data_[at_++]; }
    std::uint64_t word() {
        const std::uint64_t low = next();
        return low | (std::uint64_t{next()} << 8);
    }
    std::int64_t signedLong() {
        std::uint32_t value = next();
        for (int shift = 8; shift < 32; shift += 8) value |= std::uint32_t{next()} << shift;
        return static_cast<std::int32_t>(value);
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

inline void playChooserKeys(InputBytes& input, testsupport::InputScript& script) {
    // A click after the choice meets a warning that reads a line and never looks at the
    // pointer: it is passed over, and the Enters at the end answer the warning.
    script.setPatienceMs(2000);
    constexpr std::uint8_t moves[] = {platform::scan::up, platform::scan::down,
                                      platform::scan::pageDown, platform::scan::pageUp};
    const int count = input.next() & 15;
    for (int step = 0; step < count; ++step) {
        const std::uint8_t key = input.next();
        const int what = key % 6;
        if (what < 4)
            script.extended(moves[what]);
        else if (what == 4)
            script.key(testsupport::enter);
        else
            script.click(8, 8 * ((key / 8) % 25));
    }
    script.key(testsupport::escape);
    // Answer the warnings after a file whose links leave records unreached (a file of zeros
    // holds a lone root), the first Enter perhaps taken by a typed name or a key list that ended
    // in a choice; a chooser that has ended leaves them unread.
    for (int answer = 0; answer < 3; ++answer) script.key(testsupport::enter);
}

template <typename Node>
void makeChooserFile(const std::string& name, std::uint8_t kind, InputBytes& input) {
    constexpr std::uint64_t units[] = {1, RecordSize<Node>::size, 1 << 16, 1 << 24};
    const std::uint64_t size = input.word() * units[(kind >> 5) & 3];
    const std::int64_t seconds = input.signedLong() * ((kind & 0x80) ? (std::int64_t{1} << 30) : 1);
    const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (descriptor < 0) return;
    [[maybe_unused]] int sized = ::ftruncate(descriptor, static_cast<off_t>(size));
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ::futimens(descriptor, times);
    ::close(descriptor);
}

// Makes the entries the input describes in the current directory.
template <typename Node>
void makeChooserEntries(InputBytes& input) {
    constexpr std::size_t mostEntries = 64, longestName = 255;
    const bool kantelvo = std::is_same_v<Node, PersonNode>;
    std::vector<std::string> names;
    while (!input.ended() && names.size() < mostEntries) {
        const std::uint8_t kind = input.next();
        const std::size_t length = input.next();
        std::string name;
        for (std::size_t i = 0; i < length; ++i)
            if (std::uint8_t byte = input.next(); byte != '/' && byte != 0) name += char(byte);
        std::string extension =
            (kind & 0x10) ? (kantelvo ? ".smp" : ".mkp") : (kantelvo ? ".SMP" : ".MKP");
        if (kind & 0x08) name = name.substr(0, longestName - extension.size()) + extension;
        if (name.empty() || name == "." || name == ".." || name.size() > longestName) continue;
        [[maybe_unused]] int linked = 0;
        switch (kind & 7) {
            case 1:
                ::mkdir(name.c_str(), 0755);
                break;
            // An entry that cannot be made is simply not there.
            case 2:
                linked = ::symlink(names.empty() ? "." : names[input.next() % names.size()].c_str(),
                                   name.c_str());
                break;
            case 3:
                linked = ::symlink("missing-target", name.c_str());
                break;
            case 4:
                linked = ::symlink(name.c_str(), name.c_str());
                break;
            case 5:
                ::mkfifo(name.c_str(), 0644);
                break;
            default:
                makeChooserFile<Node>(name, kind, input);
                break;
        }
        names.push_back(name);
    }
}

// OPEN replaces the tree and says whether there is one; combining reads a branch beside it.
template <typename Node>
std::string chooserFault(bool combining) {
    const core::TreeLinks<Node>& links = core::treeLinks<Node>();
    const Node* loaded = combining ? links.graftRoot : links.treeRoot;
    if (!combining && core::state().noTree != !loaded)
        return "whether the program has a tree differs from the tree loaded";
    if (!loaded) return {};
    std::vector<const Node*> preorder;
    if (std::string fault = findLinkFault<Node>(loaded, preorder); !fault.empty()) return fault;
    if (trimmedName(core::state().currentFileName).empty()) return "the loaded tree has no name";
    return {};
}

template <typename Node>
std::string checkChooser(std::uint8_t choice, InputBytes& input) {
    testsupport::ScratchDirectory directory;
    testsupport::ScriptedProgram program(std::is_same_v<Node, PersonNode> ? core::Program::kantelvo
                                                                          : core::Program::saldoma);
    const bool combining = choice & 2;
    core::state().combining = combining;
    core::state().language = (choice & 4) ? core::Language::finnish : core::Language::english;
    playChooserKeys(input, program.script);
    makeChooserEntries<Node>(input);
    if (!program.run(chooseAndLoad<Node>)) return "the chooser still waited after its last key";
    return chooserFault<Node>(combining);
}

// The fault found with this input, or an empty string.
inline std::string checkFileChooserInput(const std::uint8_t* data, std::size_t size) {
    InputBytes input(data, size);
    const std::uint8_t choice = input.next();
    if (choice & 1) return checkChooser<AccountNode>(choice, input);
    return checkChooser<PersonNode>(choice, input);
}

}  // namespace tree::testing
