#pragma once

#include <string>

namespace velkaro {

class RandomStream;

// A saved JSON text with one fault: cut short, a bit flipped, or a value somewhere in it replaced by one of
// the wrong kind, an unknown id or a huge number.
std::string DamageJson(std::string text, RandomStream& random);

}  // namespace velkaro
