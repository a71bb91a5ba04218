/*
 * Shows the given survivor's name, level and skin, or the blank when there is none.
 */
#include "ui/widgets/survivors/survivor_middle_cont.h"

#include "camp/survivors/survivor_inst.h"
#include "engine/anim/skeleton.h"
#include "night/survivors/survivor_skin.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

void SurvivorMiddleCont::Set(const SurvivorInst* survivor) {
  // Set before the null check, so the blank also goes away when a survivor follows null.
  Child("Empty").SetActive(!survivor);
  if (!survivor) return;
  BaseUi::SetLabel(Child("Top/Name"), survivor->NickNameLocalization());
  BaseUi::SetLabel(Child("Top/Lv"), survivor->Level());
  SetSkin(Get<Skeleton>("Icon"), *survivor);
}

}  // namespace velkaro
