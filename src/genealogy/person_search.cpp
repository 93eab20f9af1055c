/*
 * Hands the search to tree::findByKey with a callback for the match, which sets the text
 * background to 0 even when quietSearch keeps the person from being shown.
 */
#include "genealogy/person_search.h"

#include "core/program_state.h"
#include "genealogy/person_display.h"
#include "platform/machine.h"
#include "tree/name_search.h"
#include "tree/nodes.h"

namespace genealogy {

void findByName(const core::NameField& name, tree::PersonNode* start) {
    tree::findByKey(name, start, [](tree::PersonNode& found) {
        platform::screen().textBackground(0);
        if (!core::state().quietSearch) showPerson(found);
    });
}

}  // namespace genealogy
