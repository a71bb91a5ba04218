#include "ui/widgets/survivors/survivor_equip_choose_item.h"

#include "camp/survivors/survivor_inst.h"
#include "engine/anim/skeleton.h"
#include "night/survivors/survivor_skin.h"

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

}  // namespace velkaro
