/*
 * Shows one survivor's outcome: name and skin first, then the injured or the dead look over them.
 * An injured survivor's picture explains the infection that comes with the injury, and a dead
 * one's mark opens the sheet without actions.
 */
#include "ui/widgets/survivors/survivor_live_dead_cont.h"

#include "camp/survivors/survivor_inst.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "night/survivors/survivor_skin.h"
#include "rules/my_util.h"
#include "ui/framework/views/tip_dialog3.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr TextId kInjuredTitle{"2510"};
constexpr TextId kInjuredHelp{"2512"};

void ExplainInjury(bool isFromTanSuo) {
  // The two ways of getting hurt have separate infection settings, so the flag decides which
  // percentage the help text quotes.
  const float infection = Global(isFromTanSuo ? kExpeditionInjuryInfection : kKnockDownInfection);
  TipDialog3::Show().SetTitle(kInjuredTitle).SetContent({kInjuredHelp, {MyUtil::ToPercentShow(infection)}});
}

}  // namespace

void SurvivorLiveDeadCont::Set(SurvivorInst& survivor, bool isFromTanSuo) {
  Set(survivor, isFromTanSuo, survivor.IsDead(), survivor.IsFuShang());
}

// Takes the outcome from the caller instead of asking the survivor. With both flags false only the
// name and skin are set, and no tap is added.
void SurvivorLiveDeadCont::Set(SurvivorInst& survivor, bool isFromTanSuo, bool isDead, bool isFuShang) {
  SetLabel("Content/Name", survivor.NickNameLocalization());
  SetSkin(Get<Skeleton>("Content/Icon"), survivor);
  if (isFuShang) {
    ShowInjured(isFromTanSuo);
  } else if (isDead) {
    ShowDead(survivor);
  }
}

void SurvivorLiveDeadCont::ShowInjured(bool isFromTanSuo) {
  SetShown("Content/FuShang", true);
  SetShown("Content/Image", false);
  AddEventListener("Content/FuShang/Image").OnClick(this, [isFromTanSuo] { ExplainInjury(isFromTanSuo); });
}

void SurvivorLiveDeadCont::ShowDead(SurvivorInst& survivor) {
  SetSkinDeadColor(Get<Skeleton>("Content/Icon"));
  SetShown("Content/Dead", true);
  SetShown("Content/Image", false);
  // Captures a shared pointer, because the reference may not outlive this call while the tap comes
  // later.
  AddEventListener("Content/Dead").OnClick(this, [fallen = survivor.Shared()] {
    SurvivorDetModal::Show(fallen, false);
  });
}

}  // namespace velkaro
