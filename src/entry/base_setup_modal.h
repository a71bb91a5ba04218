#pragma once

#include <string_view>

#include "ui/framework/base_ui.h"

namespace velkaro {

// What the title's settings and the day's menu share: the two volumes and the window's size. Each change is
// stored and applied at once. Its template holds the kit's <CommonSettings>.
class BaseSetupModal : public BaseUi {
 public:
  void OnActiveModal() override;

 protected:
  void OnCreate() override;

 private:
  void OnStart() override;
  void BindVolume(std::string_view path, std::string_view key, void (*apply)(float));
};

}  // namespace velkaro
