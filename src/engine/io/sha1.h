#pragma once

#include <string>
#include <string_view>

namespace velkaro {

// Forty lower-case hexadecimal digits.
std::string Sha1Hex(std::string_view data);

}  // namespace velkaro
