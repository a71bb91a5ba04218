/*
 * Returns the VELKARO_VERSION macro as a view, which owns no text.
 */
#include "app/version.h"

namespace velkaro {

std::string_view GameVersion() { return VELKARO_VERSION; }

}  // namespace velkaro
