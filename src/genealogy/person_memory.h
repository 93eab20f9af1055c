#pragma once
// The free-memory reserve that stops the family tree from taking the last of the heap.
namespace genealogy {

// True when free memory is at least addReserve, so one more person may be added.
bool roomForAnotherPerson();

// The three lines that refuse an addition for want of memory, then Enter.
void noMoreRecordsMessage();

}  // namespace genealogy
