#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/io/xml.h"

namespace velkaro {

// The vocabulary of templates, read from the files in `assets/kit/`: the theme's named values, the styles and
// the defined elements (see docs/templates.md).
class Kit {
 public:
  Kit();

  // The theme's value of that name, or else the word itself.
  std::string_view Resolve(std::string_view word) const;
  // Throws if the theme has no such colour.
  Color GetColor(std::string_view name) const;

  // Replaces styles, defined elements and used templates, until only `<Object>`s are left.
  XmlElement Expand(const XmlElement& root) const;

 private:
  class Expander;
  using Definitions = std::map<std::string, XmlElement, std::less<>>;

  std::map<std::string, std::string, std::less<>> _values;
  Definitions _styles;
  Definitions _elements;
};

const Kit& Theme();

}  // namespace velkaro
