#pragma once

namespace velkaro {

// Gives the pages that the heap holds free back to the system. Freed memory otherwise stays with the process,
// scattered among what is still in use, and what is allocated later is spread over all of it.
void GiveBackFreedMemory();

}  // namespace velkaro
