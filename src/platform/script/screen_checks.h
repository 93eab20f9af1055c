#pragma once
// The expect-* lines of a script, tested against the screen as it is shown now. Text
// expectations hold only while the text screen is shown, pixel ones only in graphics, since a
// person sees only the shown screen.
#include <string>

#include "platform/script/script.h"
#include "platform/video.h"

namespace platform {

// Pre: expectation.isExpectation().
bool expectationHolds(const ScriptCommand& expectation, const Video& video);

// What the screen showed where the expectation looked, for the failure report: the row of an
// expect-text, the whole text screen for expect-contains, the cell, the pixel or the mode.
// Several lines, each ended by a line feed.
std::string describeScreenFor(const ScriptCommand& expectation, const Video& video);

}  // namespace platform
