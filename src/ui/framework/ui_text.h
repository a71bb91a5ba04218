#pragma once

#include <concepts>
#include <string>

#include "engine/core/id.h"
#include "engine/core/strings.h"

namespace velkaro {

class Label;

// What a label, tip or dialog says: a row of the language table, which follows a change of language, or a
// name or number as it stands.
//
//   kSaved      {kSold, {name, coins}}      survivor.Name()      42
class UiText {
 public:
  UiText(TextId id, FormatArgs args = {}) : _id(id.Key()), _args(std::move(args)) {}
  template <std::convertible_to<FormatArg> Literal>
  UiText(const Literal& literal) : _literal(FormatArg(literal).Text()) {}

  void ShowIn(Label& label) const;

 private:
  std::string _id;
  FormatArgs _args;
  std::string _literal;
};

}  // namespace velkaro
