#pragma once
// A tree file that does not fit in the node heap, or whose links do not reach all of its
// records, is loaded in part. The user is told so, and told the --heap-size that would hold it
// whole.
#include <cstdint>
#include <optional>

namespace tree {

// The heap size that holds what was in use before the load, the file's records, and room to
// work, rounded up to a whole hundred kilobytes.
std::uint64_t heapBytesForWhole(std::uint64_t usedBefore, std::uint64_t fileRecordBytes);

// The warning after OPEN or combining. heapBytes is set when the file just read was loaded in
// part (both programs); kantelvo also warns whenever free memory is nearly gone, as it does
// after every OPEN, and then clears the screen and leaves the text colour yellow.
void warnWhenTooBig(std::optional<std::uint64_t> heapBytes);

// The warning after OPEN or combining a file whose links do not reach all of its records: how
// many were left out, and that the file is not saved over under its own name. Waits for Enter.
void warnOfUnreachedRecords(std::uint64_t unreached);

}  // namespace tree
