#pragma once
// The label mode of a picture on the screen (showPhoto step 4): a right click asks for a text
// for that point, and moving the pointer near a labelled point shows its text at the top left.
#include "genealogy/photo_labels.h"

namespace genealogy {

// Runs until a left click, Esc or Space; true when a text was typed for a point (the labels
// have then changed, even when the text found no label to go into).
bool runLabelMode(PhotoLabels& labels);

}  // namespace genealogy
