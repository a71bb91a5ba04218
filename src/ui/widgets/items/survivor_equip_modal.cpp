/*
 * Hands one given weapon to a survivor picked by toggle. SetData must come first, since it stores
 * the weapon and fills the list. Each toggle reports to OnToggle, which redraws the comparison and
 * sets the state of the equip button. Equip does not rely on anything remembered from OnToggle: it
 * asks the group for the active toggle again and finds the survivor through the name of its cell.
 */
#include "ui/widgets/items/survivor_equip_modal.h"

#include "app/audio_manager.h"
#include "app/rich_text.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/survivors/survivor_inst.h"
#include "engine/ui/toggle.h"
#include "rules/ids.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/items/weapon_det_cont.h"
#include "ui/widgets/survivors/survivor_equip_choose_item.h"
#include "ui/widgets/survivors/survivor_middle_cont.h"

namespace velkaro {
namespace {

constexpr TextId kEquipped{"712"};
constexpr AudioId kChooseSound{"2000012"};
constexpr AudioId kUnchooseSound{"97"};
constexpr AudioId kCloseSound{"99"};
constexpr AudioId kEquipSound{"100"};
constexpr std::string_view kNameColour = "#DDB861";
constexpr std::string_view kList = "Content/SurvivorList/Viewport/Content";

}  // namespace

void SurvivorEquipModal::SetData(ItemPtr weapon, Action okAction) {
  _weapon = std::move(weapon);
  _okAction = std::move(okAction);
  ShowNobodyChosen();

  SurvivorList candidates = Camp().InHouseSurvivorsDefSort();
  // Survivors with the Juggernaut mutation get no cell, so they can't be given a weapon from here.
  std::erase_if(candidates, [](const SurvivorPtr& survivor) {
    return !survivor->IsInHouse() || survivor->ShengHua().Is(MutationId::kJuggernaut);
  });
  Get<ListContext>(kList).RefreshWithToggle(candidates, [this](const SurvivorPtr& survivor, Object& cell) {
    cell.Get<SurvivorEquipChooseItem>().Set(survivor, /*hasInteractive=*/false);
    cell.Child("Toggle").Get<Toggle>().OnChanged.Connect(
        this, [this, survivor](bool on) { OnToggle(survivor, on); });
  });
}

void SurvivorEquipModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddCloseListener("Content/CancelBtn", kCloseSound);
  AddEventListener("Content/EquipBtn").OnClick(this, &SurvivorEquipModal::Equip);
}

void SurvivorEquipModal::ShowNobodyChosen() {
  // With no second weapon the card compares this one with itself, which clears the arrows left by
  // an earlier choice.
  Get<WeaponDetCont>("Content/WeaponDet").SetData(*_weapon);
  SetInteractable("Content/EquipBtn", false);
  SetShown("Content/Left/ChooseTip", true);
  SetShown("Content/Left/NoWeaponTip", false);
  SetShown("Content/Left/WeaponDet", false);
  Get<SurvivorMiddleCont>("Content/UserInfo").Set(nullptr);
}

void SurvivorEquipModal::OnToggle(const SurvivorPtr& survivor, bool on) {
  const bool anyOn = !!Get<ToggleGroup>(kList).ActiveToggle();
  SetInteractable("Content/EquipBtn", anyOn);
  if (!on) {
    // When the choice moves to another survivor, the old toggle may report off while the new one
    // is already on. Such a report is ignored; the panels are reset only when nobody is left
    // chosen.
    if (anyOn) return;
    PlayAudioEffect(kUnchooseSound);
    return ShowNobodyChosen();
  }
  PlayAudioEffect(kChooseSound);
  SetShown("Content/Left/ChooseTip", false);
  const ItemPtr held = survivor->Weapon();
  if (held) {
    // The offered weapon is measured against the held one, so its arrows tell what the survivor
    // would gain or lose. The held weapon's own card gets no arrows.
    Get<WeaponDetCont>("Content/WeaponDet").SetData(*_weapon, held.get());
    Get<WeaponDetCont>("Content/Left/WeaponDet").SetData(*held);
  } else {
    Get<WeaponDetCont>("Content/WeaponDet").SetData(*_weapon);
  }
  SetShown("Content/Left/WeaponDet", !!held);
  SetShown("Content/Left/NoWeaponTip", !held);
  Get<SurvivorMiddleCont>("Content/UserInfo").Set(survivor.get());
}

void SurvivorEquipModal::Equip() {
  const Ref<Toggle> chosen = Get<ToggleGroup>(kList).ActiveToggle();
  if (!chosen) return;
  PlayAudioEffect(kEquipSound);
  // The toggle sits directly inside its cell, and the cell's name is taken as the survivor's id. A
  // change to the nesting or the naming would make the search below find nobody, and Equip would
  // end without a hand-over.
  const std::string& id = chosen->Self().Parent()->Name();
  const auto found = std::ranges::find(Camp().Survivors(), id, &SurvivorInst::Id);
  if (found == Camp().Survivors().end()) return;
  const SurvivorPtr survivor = *found;
  // The weapon and the callback are copied out of the members because both are needed after
  // CloseModal, when this dialog may be gone.
  const ItemPtr weapon = _weapon;
  const Action okAction = _okAction;
  survivor->SetWeapon(weapon);
  Canvas().CloseModal();
  okAction();
  Canvas().ShowTip2(
      {kEquipped,
       {survivor->NickNameLocalization(), WrapColor(Translate(TextId(weapon->Name)), kNameColour),
        WrapColor(std::to_string(weapon->Level), kNameColour)}});
}

}  // namespace velkaro
