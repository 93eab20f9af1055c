/*
 * Works out the heap size a tree file needs and shows the warnings for a tree loaded in part. Both
 * warnings stop until a line is read, so the user sees them before the program goes on.
 */
#include "tree/partial_load.h"

#include <string>

#include "core/program_state.h"
#include "platform/machine.h"
#include "shell/bilingual.h"
#include "tree/reserves.h"

namespace tree {
namespace {

using platform::machine;
using platform::screen;
using shell::say;

constexpr std::uint64_t adviceStepBytes = 100 * 1024;

// Without a size, as when memory is merely nearly full, the advice names the option but no figure.
std::string heapSizeAdvice(std::optional<std::uint64_t> heapBytes) {
    if (!heapBytes)
        return say("A larger --heap-size loads it whole.",
                   "Suuremmalla --heap-size-arvolla se latautuu kokonaan.");
    std::string size = std::to_string(*heapBytes / 1024) + "k";
    return say(
        "Start the program with --heap-size " + size + " to load it whole.",
        "Käynnistä ohjelma valitsimella --heap-size " + size + ", niin se latautuu kokonaan.");
}

}  // namespace

std::uint64_t heapBytesForWhole(std::uint64_t usedBefore, std::uint64_t fileRecordBytes) {
    std::uint64_t needed = usedBefore + fileRecordBytes + mainScreenMemoryShownBelow;
    // Adding one less than the step before dividing rounds up and leaves an exact multiple alone.
    // With nothing in use and 60000 bytes of records, 210000 are needed, which gives 307200, shown
    // as 300k.
    return (needed + adviceStepBytes - 1) / adviceStepBytes * adviceStepBytes;
}

void warnWhenTooBig(std::optional<std::uint64_t> heapBytes) {
    const bool warnsNearlyFull = core::traits().warnsOfANearlyFullHeap;
    bool nearlyFull = warnsNearlyFull && machine().heap().freeBytes() < tooBigWarningReserve;
    // Where the trait is set the screen is cleared even if no warning follows; otherwise only a
    // partial load clears it.
    if (warnsNearlyFull || heapBytes) screen().clearScreen();
    if (heapBytes || nearlyFull) {
        screen().writeLine(
            shell::text("THE FILE WAS TOO BIG... YOU GET TO SEE ONLY A PART OF IT !"));
        screen().writeLine(shell::text("press ENTER"));
        screen().writeLine();
        screen().writeLine(heapSizeAdvice(heapBytes));
        machine().readLine();
    }
    if (warnsNearlyFull) screen().textColor(14);
}

void warnOfUnreachedRecords(std::uint64_t unreached) {
    // One string serves both languages, as the number stands at a different place in each
    // sentence.
    const std::string count = std::to_string(unreached);
    screen().clearScreen();
    screen().writeLine(say(count + " RECORDS OF THE FILE ARE NOT REACHED BY ITS LINKS: THEY WERE "
                                   "NOT LOADED !",
                           "TIEDOSTON " + count +
                               " TIETUETTA ON LINKKIEN ULOTTUMATTOMISSA: NIITÄ "
                               "EI LADATTU !"));
    screen().writeLine(say("The file is not saved over: save the tree under another name.",
                           "Tiedoston päälle ei tallenneta: tallenna puu toisella nimellä."));
    screen().writeLine(say("press ENTER", "paina ENTER"));
    machine().readLine();
}

}  // namespace tree
