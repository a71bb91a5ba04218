#pragma once

#include <string_view>

#include "ui/framework/base_ui.h"

namespace velkaro {

// The rules (FaZhe) in two columns. Before a run: every unlocked rule, each with a switch for the run being
// set up. In a run: the run's own rules, to read.
class FaZheListModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheListModal";

  void SetFromInGame();
  void OnActiveModal() override;

 private:
  void OnCreate() override;
  void Refresh();
  void RefreshFactor() const;
  void BindEntry(int ruleId, Object& entry);

  bool _isInGame = false;
};

// What the rules are and how they are won, opened from the lists of rules.
class FaZheHelpModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheHelpModal";

 private:
  void OnCreate() override;
};

}  // namespace velkaro
