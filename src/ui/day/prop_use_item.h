#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base_ui.h"

namespace velkaro {

struct PropUseInst;

// A prop at work or an expedition on its way, in the day screen's list, with the days that it has left.
class PropUseItem : public BaseUi {
 public:
  void Set(const std::shared_ptr<PropUseInst>& use);
  // Where `Set` puts the pictures that the table gives, which the template leaves out, and each of them.
  static constexpr std::string_view kIconPlace = "Icon";
  static std::vector<std::string> Icons();

 private:
  void ShowIcon(const PropUseInst& use);
};

}  // namespace velkaro
