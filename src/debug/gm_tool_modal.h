#pragma once

#include <string_view>

#include "ui/framework/base_ui.h"

namespace velkaro {

// A developer's dialog for the running camp: brings a zombie kind into the coming nights, puts supplies or
// props into the warehouse, and wipes every stored preference. Nothing in the game opens it.
class GMToolModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/GMToolModal";
  // Two of each, as a test needs.
  static constexpr int kItemCount = 2;

 private:
  void OnCreate() override;
  void AddZombie();
  void AddSupplies();
  void AddProp();
  void ClearPreferences();
};

}  // namespace velkaro
