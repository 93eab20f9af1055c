/*
 * Guards additions to the tree by comparing the free heap with a fixed reserve, and tells the user
 * when there is no room.
 */
#include "genealogy/person_memory.h"

#include "platform/machine.h"
#include "shell/bilingual.h"
#include "tree/reserves.h"

namespace genealogy {

bool roomForAnotherPerson() {
    // Exactly addReserve bytes free still counts as room.
    return platform::machine().heap().freeBytes() >= tree::addReserve;
}

void noMoreRecordsMessage() {
    platform::Machine& pc = platform::machine();
    platform::TextConsole& screen = pc.console();
    // The same English words in both languages.
    screen.writeLine(shell::text("no more records in this file...you have better to split your"));
    screen.writeLine(shell::text("tree to two branches (two files), if you want to add records"));
    screen.writeLine(shell::text("press ENTER"));
    // Holds the message until Enter; the line read is dropped.
    pc.readLine();
}

}  // namespace genealogy
