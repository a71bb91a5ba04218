/*
 * Declares the accessor for the game's version text, a non-owning view.
 */
#pragma once

#include <string_view>

namespace velkaro {

std::string_view GameVersion();

}  // namespace velkaro
