// The picture a person's free text names, the chooser's rows, and names that reach outside the
// current directory.
#include "genealogy/show_photo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "genealogy/photo_chooser.h"
#include "photo_input_check.h"
#include "platform/machine.h"
#include "support/fuzz_inputs.h"
#include "support/scratch_directory.h"
#include "tree/nodes.h"

namespace genealogy {
namespace {

using platform::machine;

tree::PersonNode personWithFirstLine(const std::string& line, std::size_t length) {
    tree::PersonNode person{};
    tree::clearPersonNode(person);
    person.freeText[0].set(line);
    // Set after the text, because the length decides how much of the line counts: the case with
    // length 0 keeps its star in the buffer and still names no picture.
    person.freeText[0].length = static_cast<std::uint8_t>(length);
    return person;
}

TEST(PhotoNamedBy, TheFirstLineBeginningWithAStarNamesThePictureInCharacters2To14) {
    struct Case {
        std::string line;
        std::size_t length;
        std::optional<std::string> name;
    };
    // The star, eight letters and 71 blanks fill 80 characters. Characters 2 to 14 are then
    // ANNA.PCX and five blanks, so the name comes back 13 long, with its padding.
    const std::string padded = "*ANNA.PCX" + std::string(71, ' ');
    const Case cases[] = {
        {padded, 80, "ANNA.PCX     "},
        {"*ANNA1234567890.PCX and more", 28, "ANNA123456789"},
        {"*A", 2, "A"},
        {"*", 1, ""},
        {" *ANNA.PCX", 10, std::nullopt},
        {"*ANNA.PCX", 0, std::nullopt},
        {"ANNA.PCX", 8, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + " / " + std::to_string(c.length));
        EXPECT_EQ(photoNamedBy(personWithFirstLine(c.line, c.length)), c.name);
    }
    tree::PersonNode person = personWithFirstLine("no picture", 10);
    person.freeText[1].set("*SECOND.PCX");
    EXPECT_EQ(photoNamedBy(person), std::nullopt) << "only the first line counts";
}

TEST(PhotoListEntry, IsTheNamePaddedTo20AndTheDateWithoutLeadingZeros) {
    EXPECT_EQ(photoListEntry({"KUVA.PCX", 10, {2024, 3, 5}}), "KUVA.PCX            5.3.2024");
    EXPECT_EQ(photoListEntry({"NINETEEN_LETTERS.JP", 10, {2024, 3, 5}}),
              "NINETEEN_LETTERS.JP 5.3.2024");
    // The 23 characters are cut to 19 and one blank follows, so the date starts in column 21 as it
    // does for short names.
    EXPECT_EQ(photoListEntry({"IMG_20240301_121314.jpg", 10, {1999, 12, 31}}),
              "IMG_20240301_121314 31.12.1999")
        << "a long name is shown in part, a blank before its date";
}

// Keeps row 25 of the text screen as it was at each pause.
class NoticeWatcher : public platform::FrontEnd {
  public:
    // Moves the clock on at each poll, so that a wait measured by this clock can end without real
    // time passing.
    void poll(platform::Machine& pc, platform::PollKind) override { pc.clock().advanceBy(1); }
    // The row is read during the pause, while the notice is still up; what the screen holds after
    // showPhoto returns would not tell.
    void pause(platform::Machine& pc, std::uint64_t ms) override {
        pc.clock().advanceBy(ms);
        std::string row = pc.console().rowText(25);
        shown.push_back(row.erase(row.find_last_not_of(' ') + 1));
    }
    std::vector<std::string> shown;
};

TEST(ShowPhoto, ANameWithADirectoryPartIsAFileThatCannotBeFound) {
    testsupport::ScratchDirectory outside;
    // The file really exists one level above the directory the test moves into, so "../PIC.PCX" is
    // refused for its directory part and not because nothing is there.
    testsupport::writeFile("PIC.PCX", std::string(200, '\0'));
    std::filesystem::create_directory("inner");
    std::filesystem::current_path("inner");
    machine().reset();
    core::resetState(core::Program::kantelvo);
    NoticeWatcher watcher;
    machine().setFrontEnd(&watcher);
    for (const char* name : {"../PIC.PCX", "..\\PIC.PCX", "/etc/passwd", "NONE.PCX      "}) {
        watcher.shown.clear();
        showPhoto(name);
        ASSERT_FALSE(watcher.shown.empty()) << name;
        std::string typed = name;
        // The notice shows the name without its padding: "NONE.PCX      " is reported as "cannot
        // find file :NONE.PCX".
        EXPECT_EQ(watcher.shown.front(),
                  "cannot find file :" + typed.erase(typed.find_last_not_of(' ') + 1));
        EXPECT_EQ(machine().video().display(), platform::DisplayKind::text);
    }
    // The watcher is local to this test, so the machine shared with other tests must not keep its
    // address.
    machine().setFrontEnd(nullptr);
    // No label file may appear beside the picture that was refused.
    EXPECT_FALSE(std::filesystem::exists("../PIC.nim"));
    std::filesystem::current_path(outside.path());
}

// The fuzz target's seed corpus and every input with which it once found a fault, through the
// fuzz target's own check: each picture is shown or reported, and a label placed on it.
TEST(ShowPhoto, FuzzCorpusAndPastFindingsShowAndLabelSoundly) {
    // checkPhotoInput returns an empty text for an input without a fault, which includes one under
    // three bytes, and otherwise the fault in words.
    testsupport::expectEveryFuzzInputPasses(KS_TEST_DATA_DIR, "genealogy", "photo",
                                            testing::checkPhotoInput);
}

}  // namespace
}  // namespace genealogy
