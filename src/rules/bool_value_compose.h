#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace velkaro {

// A flag made of named reasons, true while any is held. A frozen, stunned zombie walks on only when both the
// frost and the stun have let go.
class BoolValueCompose {
 public:
  using KeySet = std::set<std::string, std::less<>>;

  // Gives the flag afterwards.
  bool Set(std::string_view fromKey, bool held) {
    if (held) {
      _fromKeys.emplace(fromKey);
    } else {
      _fromKeys.erase(std::string(fromKey));
    }
    return Get();
  }

  bool Get() const { return !_fromKeys.empty(); }
  bool HasKey(std::string_view key) const { return _fromKeys.contains(key); }
  bool OnlyHasKey(std::string_view key) const { return _fromKeys.size() == 1 && HasKey(key); }
  const KeySet& Keys() const { return _fromKeys; }

 private:
  KeySet _fromKeys;
};

}  // namespace velkaro
