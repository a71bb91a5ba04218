#pragma once

#include <string_view>

namespace velkaro {

class HealtherFigure;

// Coloured smoke around a unit, for as long as a gas or a spray works on it.
struct Fumes {
  // A unit never has two of a kind.
  void Wrap(HealtherFigure& unit) const;
  // Does nothing for a unit without them, such as one that has been revived meanwhile.
  void Disperse(HealtherFigure& unit) const;

  std::string_view objectName;
  std::string_view loopAnim;
  std::string_view closingAnim;
};

}  // namespace velkaro
