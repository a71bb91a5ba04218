#pragma once

#include <functional>

#include "camp/items/warehouse.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Asks whether to use one stack of the warehouse: its name, count and description, with OK and cancel. The
// opener hears the answer through its callback, and may set the OK label, the sounds and tests first.
class InventoryUseAskModal : public BaseUi {
 public:
  using UseAction = Callback<bool, ItemPtr>;
  using ItemTest = std::function<bool(const InventoryItem&)>;

  static constexpr AudioId kDefaultOkSound{"119"};
  static constexpr AudioId kDefaultCancelSound{"118"};

  InventoryUseAskModal& SetOkTextId(TextId textId);
  InventoryUseAskModal& SetAudioId(AudioId okAudioId, AudioId cancelAudioId);
  // OK is refused, silently, while the test fails.
  InventoryUseAskModal& SetOkChecker(ItemTest checker);
  // OK keeps the dialog open where the test fails.
  InventoryUseAskModal& SetCloseModalChecker(ItemTest checker);

  // Call it last: it fills the dialog, and the piggy bank's own sounds win over those set before.
  void Set(SlotPtr itemSlot, UseAction useAction = {});

 private:
  void OnCreate() override;
  void ShowPropState(const InventoryItem& prop);
  void Cancel();
  void Ok();

  SlotPtr _itemSlot;
  UseAction _useAction;
  ItemTest _okChecker;
  ItemTest _closeModalChecker;
  AudioId _okAudioId = kDefaultOkSound;
  AudioId _cancelAudioId = kDefaultCancelSound;
};

}  // namespace velkaro
