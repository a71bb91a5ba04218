#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// The choice of language. Each child of "Content" is named after the language that it offers.
class LanModal : public BaseUi {
 public:
  static void Show();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Choose(Object& choice);
};

}  // namespace velkaro
