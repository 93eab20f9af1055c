#include "tree/save_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_state.h"
#include "platform/machine.h"
#include "support/scratch_directory.h"
#include "support/scripted_program.h"
#include "tree/file_names.h"
#include "tree/node_allocation.h"
#include "tree/tree_links.h"

namespace tree {
namespace {

// The virtual time a SAVE of a chain of `nodes` persons takes without speed-up: the listing's
// pauses and the one second of the "saved" message.
std::uint64_t saveTimeMs(int nodes) {
    testsupport::ScratchDirectory directory;
    testsupport::ScriptedProgram program(core::Program::kantelvo);
    std::vector<PersonNode> people(static_cast<std::size_t>(nodes));
    for (PersonNode& person : people) {
        clearPersonNode(person);
        person.name = core::toNameField("P" + std::to_string(&person - &people.front()));
        if (&person != &people.front()) linkAsFirstChild(*(&person - 1), person);
    }
    core::ProgramState& state = core::state();
    state.persons.treeRoot = &people.front();
    state.speedUp = false;
    state.saveUnderCurrentName = true;
    state.currentFileName = nameBuffer("BIG.SMP");
    const std::uint64_t start = platform::machine().clock().nowMs();
    EXPECT_TRUE(program.run(saveDialog<PersonNode>));
    EXPECT_FALSE(state.saveFailed);
    return platform::machine().clock().nowMs() - start;
}

// A tree of the size the machine was made for is listed at 50 ms a node; the pauses of a
// larger one add up to three seconds, however many nodes it has.
TEST(SaveListing, PausesOfALargeTreeShareThreeSeconds) {
    struct Case {
        int nodes;
        std::uint64_t fromMs, toMs;
    };
    for (const Case& wanted :
         {Case{40, 3000, 3100}, Case{60, 4000, 4100}, Case{1000, 4000, 4100}}) {
        SCOPED_TRACE(wanted.nodes);
        const std::uint64_t took = saveTimeMs(wanted.nodes);
        EXPECT_GE(took, wanted.fromMs);
        EXPECT_LE(took, wanted.toMs);
    }
}

}  // namespace
}  // namespace tree
