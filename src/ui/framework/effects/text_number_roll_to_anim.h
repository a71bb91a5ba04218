#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace velkaro {

// Rolls the number in its label from what it shows to a new value, in real time. The label must hold a whole
// number, or match the pattern.
//
// Attributes: duration; pattern (a regular expression whose groups are the numbers, such as "(\d+)/(\d+)").
class TextNumberRollToAnim : public Behaviour {
 public:
  void SetText(const std::string& text, bool animated);
  void SetNum(int toNum) { RollTo({toNum}); }
  void SetNum(int toNum1, int toNum2) { RollTo({toNum1, toNum2}); }

 private:
  void Configure(const Attributes& attributes) override;
  void RollTo(std::vector<int> targets);
  Routine RollWhole(int target);
  Routine RollGroups(std::vector<int> targets);

  std::string _pattern;
  float _duration = 1;
};

}  // namespace velkaro
