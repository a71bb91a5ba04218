/*
 * Lets the player tick kinds of goods and passes them to the caller's callback once a video has
 * been rewarded. SetAction must come first: it names the toggles after the kinds, and Confirm
 * finds them by those names. Confirm leaves the ticked kinds in _chosen, where they wait for
 * OnAdEnd.
 */
#include "ui/features/trade/trade_refresh_modal.h"

#include <array>

#include "app/audio_manager.h"
#include "camp/items/inventory_item.h"
#include "engine/ui/toggle.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/sel_ad_show_modal.h"

namespace velkaro {
namespace {

constexpr TextId kChooseAKind{"815"};
constexpr TextId kNoVideo{"742"};
constexpr TextId kRefreshed{"816"};

constexpr AudioId kToggleSound{"161"};
constexpr AudioId kCancelSound{"162"};
constexpr AudioId kOkSound{"163"};

constexpr float kInfoSeconds = 3;
constexpr std::array kKinds{ItemType::Supplies, ItemType::Prop, ItemType::Weapon};

}  // namespace

void TradeRefreshModal::OnCreate() {
  AddEventListener("Content/CancelBtn").PlaySound(kCancelSound).OnClick(this, [this] {
    _okAction = {};
    Canvas().CloseModal();
  });
  AddEventListener("Content/OkBtn").PlaySound(kOkSound).OnClick(this, &TradeRefreshModal::Confirm);
}

void TradeRefreshModal::SetAction(Callback<std::vector<ItemType>> okAction) {
  SetInteractable("Content/OkBtn", false);
  _okAction = std::move(okAction);
  Object& list = Child("Content/TypeList");
  const std::vector<Ref<Object>> choices = list.Children();
  for (size_t i = 0; i < choices.size(); ++i) {
    Object& choice = *choices[i];
    // Names go by position, so kKinds must follow the order of the toggles in the layout.
    if (i < kKinds.size()) choice.SetName(std::string(EnumName(kKinds[i])));
    auto& toggle = choice.Get<Toggle>();
    toggle.SetOnSilently(false);
    toggle.OnChanged.Connect(this, [this](bool on) {
      SetInteractable("Content/OkBtn", on);
      PlayAudioEffect(kToggleSound);
    });
  }
}

void TradeRefreshModal::Confirm() {
  _chosen.clear();
  for (const ItemType kind : kKinds) {
    const Ref<Object> choice = Find("Content/TypeList/" + std::string(EnumName(kind)));
    if (choice && choice->Get<Toggle>().IsOn()) _chosen.push_back(kind);
  }
  // Stops before the video, so none is watched for an empty choice.
  if (_chosen.empty()) {
    Canvas().ShowTip2(kChooseAKind);
    return;
  }
  SelAdShowModal::Show({this, &TradeRefreshModal::OnAdEnd});
}

void TradeRefreshModal::OnAdEnd(bool rewarded) {
  // The dialog and its action stay as they are, so the player can press OK again.
  if (!rewarded) {
    Canvas().ShowInfoTip(kNoVideo, Child("Content"), 0, kInfoSeconds);
    return;
  }
  // Emptied before the action runs, so an action that calls SetAction anew does not have its
  // callback wiped afterwards.
  const Callback<std::vector<ItemType>> action = std::move(_okAction);
  _okAction = {};
  Canvas().CloseModal();
  Canvas().ShowTip2(kRefreshed);
  action(_chosen);
}

}  // namespace velkaro
