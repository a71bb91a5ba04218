/*
 * Uses glibc's malloc_trim, and does nothing with another C library.
 */
#include "engine/core/memory.h"

#include <malloc.h>

namespace velkaro {

void GiveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace velkaro
