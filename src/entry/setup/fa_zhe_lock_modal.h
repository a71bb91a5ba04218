#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/rows_fwd.h"
#include "engine/scene/routine.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The rules (FaZhe) that points have bought and those still to buy, with the points to spend.
class FaZheLockModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheLockModal";

  void OnActiveModal() override;
  void Refresh();
  // Hides the object after a moment, if it is still there.
  Routine DelayHideBlink(Ref<Object> obj);

 private:
  void OnCreate() override;
  std::vector<int> UnlockedToShow();

  // As this dialog last listed them; none before its first listing.
  std::optional<std::vector<int>> _unlockFaZheIds;
};

// One locked rule at a time, with its price and the button that pays it; or, for an unlocked one, a pager
// through the unlocked rules.
class FaZheUnlockModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheUnlockModal";

  void Set(const cfg::FaZhe& faze);
  std::vector<const cfg::FaZhe*> FaZheList() const;
  void Refresh();

 private:
  void OnCreate() override;
  void Unlock();

  const cfg::FaZhe* _fazhe = nullptr;
  bool _isUnlock = false;
};

}  // namespace velkaro
