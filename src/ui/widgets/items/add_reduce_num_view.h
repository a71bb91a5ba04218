#pragma once

#include <string>

#include "ui/framework/base_ui.h"

namespace velkaro {

// Chooses how many, with a minus and a plus button: the kit's `<Stepper>`.
class AddReduceNumView : public BaseUi {
 public:
  // The toast for a press on plus at the maximum.
  AddReduceNumView& SetFullTipTextId(TextId fullTipTextId);
  // The least is 1, unless the maximum is lower. A value above the maximum becomes 0. The action hears the
  // value now and after every press.
  void Set(int value, int max, int step, Callback<int> changeAction);

 private:
  void OnCreate() override;
  void Increase();
  void ChangeBy(int amount);
  void ShowAndReport();

  int _min = 1;
  int _max = 1;
  int _value = 1;
  int _step = 1;
  Callback<int> _changeAction;
  std::string _fullTipTextId;
};

}  // namespace velkaro
