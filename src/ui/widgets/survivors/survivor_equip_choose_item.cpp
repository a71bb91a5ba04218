/*
 * Fills one portrait cell with a survivor's skin and name, and can let a tap open that survivor's
 * sheet.
 */
#include "ui/widgets/survivors/survivor_equip_choose_item.h"

#include "camp/survivors/survivor_inst.h"
#include "engine/anim/skeleton.h"
#include "night/survivors/survivor_skin.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr AudioId kPortraitSound{"95"};

}  // namespace

void SurvivorEquipChooseItem::Set(const SurvivorInst& survivor) {
  Self().SetName(survivor.Id());
  SetSkin(Get<Skeleton>("AvatarMask/Avatar"), survivor);
  SetLabel("NickName", survivor.NickNameLocalization());
  AddEventListener("Click").PlaySound(kPortraitSound);
}

// Leaves the looks to the plain overload and adds only the tap. The handler holds a shared
// pointer, so the survivor stays alive for as long as the handler does.
void SurvivorEquipChooseItem::Set(const std::shared_ptr<SurvivorInst>& survivor, bool hasInteractive) {
  Set(*survivor);
  AddEventListener("Click").OnClick(
      this, [survivor, hasInteractive] { SurvivorDetModal::Show(survivor, hasInteractive); });
}

}  // namespace velkaro
