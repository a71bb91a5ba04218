#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "entry/zooming_panel.h"
#include "rules/ids.h"

namespace velkaro {

class InventoryItem;

// The run setup, a box for each choice: the rules (FaZhe), the first survivor's occupation and weapon, a
// building, items to start with and items to keep out (PingBi). It shows `RunSetup()`, and starts the run.
class FaZheConfigModal : public ZoomingPanel {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheConfigModal";

  FaZheConfigModal() : ZoomingPanel(0.4f) {}

  void OnActivePanel() override { Refresh(); }
  // First takes back whatever the chosen rules no longer allow.
  void Refresh();

 private:
  void OnCreate() override;
  void OnStart() override;

  void RefreshRules();
  void RefreshRole() const;
  void RefreshWeapon() const;
  void RefreshBuilding() const;
  void RefreshItems(std::string_view path, RuleId rule, std::vector<std::shared_ptr<InventoryItem>> slots,
                    std::string_view detail) const;

  // Opens the dialog while the rule counts, and says which rule it needs while it does not.
  void BindRuleArrow(std::string_view path, RuleId rule, TextId ruleName, std::string_view dialog);
  void OfferVideo();
  void RewardVideo();
  void StartRun() const;
};

}  // namespace velkaro
