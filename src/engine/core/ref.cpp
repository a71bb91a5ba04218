/*
 * Turns type information into short readable names for errors about empty handles, and supplies
 * the owner that never ends.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/error.h"

namespace velkaro {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = full ? full.get() : type.name();
  if (name.ends_with('*')) name.pop_back();
  // Searching back from the first '<' ignores scopes inside template arguments: a::Box<b::C> gives
  // Box<b::C>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyRef(const std::type_info& type) {
  throw Error("Used a {} that is missing or destroyed", TypeName(type));
}

Owner Owner::Forever() {
  // Never deleted, so its flag stays true even during static destruction.
  static const auto* const forever = new Tracked;
  return forever;
}

}  // namespace velkaro
