#pragma once

#include "ui/features/props/prop_use_view.h"

namespace velkaro {

// The seed fund: the player stakes food, which comes back with a return some nights later.
class Prop15UseConfirmModal : public BaseUi {
 private:
  void OnCreate() override;
  void More();
  void Fewer();
  void Confirm();

  int _step = 1;
  int _val = 1;
  int _totalVal = 0;  // the food in store when the dialog opened
};

// A stake at work.
class Prop15UsingModal : public PropUseView {
 private:
  void OnCreate() override;
  void Show() override;
};

// The stake and its return, to be collected.
class Prop15UseEndModal : public PropUseView {
 private:
  void OnCreate() override;
  void Show() override;
  void Collect();
};

}  // namespace velkaro
