#pragma once

#include <string>
#include <string_view>

namespace velkaro {

// The key of a table row, typed by its table so that a sound cannot be passed for a text. Like a string view
// it does not own its characters: it is for constants and parameters.
//
//   constexpr TextId kNotEnoughCoins{"2278"};
template <class Table>
class Id {
 public:
  constexpr Id() = default;
  constexpr explicit Id(std::string_view key) : _key(key) {}

  constexpr std::string_view Key() const { return _key; }
  std::string String() const { return std::string(_key); }
  constexpr bool IsEmpty() const { return _key.empty(); }

  constexpr bool operator==(const Id&) const = default;
  constexpr bool operator==(std::string_view key) const { return _key == key; }

 private:
  std::string_view _key;
};

using TextId = Id<struct TextTable>;
using AudioId = Id<struct AudioTable>;

}  // namespace velkaro
