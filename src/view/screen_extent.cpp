#include "view/screen_extent.h"

#include "core/program_state.h"
#include "platform/machine.h"

namespace view {

Extent readScreenExtent() {
    core::ProgramState& state = core::state();
    state.screenMaxX = platform::machine().graphics().maxX();
    state.screenMaxY = platform::machine().graphics().maxY();
    return {state.screenMaxX, state.screenMaxY};
}

}  // namespace view
