#pragma once

#include <vector>

#include "camp/items/warehouse.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The night screen's list of the props that can be used in battle, and the popup that uses one.
class NightProps : public BaseUi {
 public:
  // The warehouse's stacks of such props, oldest first.
  static std::vector<SlotPtr> Slots();

  void ShowProp();
  void HidePropUse() const;

 private:
  void OnCreate() override;
  void OnWarehouseChange();
  void BindItem(const SlotPtr& slot, Object& item);
  void OpenPropUse(SlotPtr slot);
  void UseSelected();
  void StartEffect(const cfg::Prop& prop) const;

  SlotPtr _selectPropItem;
};

}  // namespace velkaro
