#pragma once

#include <functional>
#include <span>

#include "ui/framework/base_ui.h"

namespace velkaro {

// Rules (FaZhe) in two columns, the boons ("Buff") beside the handicaps ("Debuff"). Each shows its card while
// the pointer rests on it. It shares its object with a `ListContext`.
//
// Attributes: open-mode (the cards say whether a rule is chosen, and not whether it is unlocked).
class FaZheListView : public BaseUi {
 public:
  using BindEntry = std::function<void(int ruleId, Object& entry)>;

  void Set(std::span<const int> fazheIds, const BindEntry& callback, bool isInGame);
  void InitHover(int fazheId, Object& entry, bool isInGame);

 private:
  void Configure(const Attributes& attributes) override;

  bool _isDetOpenMode = false;
};

// The card of one rule: what it does, and how it stands with the player.
class FaZheDetView : public BaseUi {
 public:
  void Set(int id, bool isOpenMode, bool isInGame) const;
};

}  // namespace velkaro
