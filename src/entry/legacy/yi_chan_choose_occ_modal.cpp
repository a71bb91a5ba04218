/*
 * Lists the open occupations and gives the chosen id to the caller's action. A tap on a row opens
 * the pager, whose selection comes back through SetSelectId and redraws the list. The saved unlock
 * flag decides whether OK or the video button is shown; a rewarded video sets the flag and
 * finishes the dialog without a further tap.
 */
#include "entry/legacy/yi_chan_choose_occ_modal.h"

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "config/tables.h"
#include "entry/legacy/sel_roe_det_modal.h"
#include "rules/game_utils.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/sel_ad_show_modal.h"

namespace velkaro {
namespace {

constexpr int kUnlocked = 1;
constexpr float kRefusalSeconds = 3;

bool IsLegacyUnlocked() { return PersistentData::GetInt(kLegacyKey) == kUnlocked; }

}  // namespace

void YiChanChooseOccModal::OnCreate() {
  AddCloseListener("Content/Close", /*sound=*/{});
  AddEventListener("Content/OkBtn").OnClick(this, &YiChanChooseOccModal::Finish);
  AddEventListener("Content/AdBtn").OnClick(this, [this] {
    SelAdShowModal::Show({this, &YiChanChooseOccModal::OnVideoEnd});
  });
}

YiChanChooseOccModal& YiChanChooseOccModal::SetSelectId(std::string roleId) {
  _selectRoleId = std::move(roleId);
  Refresh();
  return *this;
}

void YiChanChooseOccModal::Refresh() {
  const bool isUnlocked = IsLegacyUnlocked();
  SetShown("Content/AdBtn", !isUnlocked);
  SetShown("Content/OkBtn", isUnlocked);
  // Even when the legacy is unlocked, OK cannot be pressed until an occupation is selected.
  // SetSelectId refreshes the dialog, and that is what enables the button.
  if (isUnlocked) SetInteractable("Content/OkBtn", !_selectRoleId.empty());

  std::vector<std::string> roles;
  for (const cfg::Role& role : Tables().TbRole.DataList()) {
    if (role.OpenStatus == 1) roles.push_back(role.Id);
  }
  // The callback fills each row from the current selection, so the mark moves only when the list
  // is refreshed.
  Get<ListContext>("Content/List").Refresh(roles, [this](const std::string& roleId, Object& item) {
    SetImage(item.Child("IconBg/Icon"), GameUtils::RoleIcon(roleId));
    item.Child("Select").SetActive(roleId == _selectRoleId);
    AddEventListener(item).OnClick(this, [this, roleId] {
      auto& pager = Canvas().ShowModal<SelRoeDetModal>(SelRoeDetModal::kTemplate);
      // The pager searches its own card list for this id, so a role that is open here but has no
      // card there makes it throw.
      pager.SetData(roleId);
      pager.SetSelectAction({this, [this](const std::string& chosen) { SetSelectId(chosen); }});
    });
  });
}

void YiChanChooseOccModal::Finish() {
  // Action and id are copied before the close, as the members may not outlive it. The caller's
  // action then runs with this dialog already out of the way.
  const SelectAction action = _selectAction;
  const std::string roleId = _selectRoleId;
  Canvas().CloseModal();
  action(roleId);
}

void YiChanChooseOccModal::OnVideoEnd(bool rewarded) {
  // Without a reward nothing is saved and the dialog stays open, with the refusal shown for 3
  // seconds.
  if (!rewarded) return Canvas().ShowInfoTip(kAdFailedText, Self(), 0, kRefusalSeconds);
  // Saved before the dialog finishes, so that the unlock already counts if the game is closed
  // right afterwards.
  PersistentData::SetInt(kLegacyKey, kUnlocked);
  PersistentData::Save();
  Finish();
}

}  // namespace velkaro
