#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class Object;
class SurvivorInst;

// The sheet of one survivor: looks, numbers, occupation, supplies, weapon, mutation and infection. With its
// actions it is also where every change to a survivor starts; view-only, it greys them but still answers
// taps.
class SurvivorDetModal : public BaseUi {
 public:
  static void Show(const std::shared_ptr<SurvivorInst>& survivor, bool hasInteractive);

  // Renders every part; callable again at any time.
  void SetData(const std::shared_ptr<SurvivorInst>& survivor, bool hasInteractive);
  // True, after a tip beside `control`, when the survivor may not be acted on now.
  bool CheckAndTipIsBusy(const Object& control) const;

  void OnActiveModal() override;

 private:
  std::shared_ptr<SurvivorInst> _survivor;
  bool _hasInteractive = false;
};

}  // namespace velkaro
