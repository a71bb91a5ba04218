/*
 * Turns a survivor's death into a revival for as long as the supply lasts. OnStartFight keeps the
 * effect and hooks the handler onto the figure; OnDead uses up one of the supply, clears the dead
 * flag and puts a new figure of the same survivor where the old one fell.
 */
#include "skills/supplies/shen_shang_xian_su_effect_handler.h"

#include "camp/game_manager.h"
#include "combat/visuals/healther_bar.h"
#include "config/item_rows.h"
#include "engine/core/numbers.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "rules/game_utils.h"

namespace velkaro {

void ShenShangXianSuEffectHandler::OnStartFight(HealtherController& survivor,
                                                const SupplierEffectPtr& effect) {
  _effect = effect;
  survivor.AddEffectInterceptor(effect->EffectKey(*survivor.GetHealther()),
                                {std::shared_ptr<EffectInterceptor>(shared_from_this(), this)});
}

void ShenShangXianSuEffectHandler::OnDead(const EffectTag& tag, HealtherController& fallen) {
  _effect->ReduceNum();
  if (_effect->RemainNum() <= 0) fallen.RemoveEffectInterceptor(tag.key);
  const SurvivorPtr survivor = fallen.GetHealther()->As<SurvivorInst>()->Shared();
  survivor->SetIsDead(false);

  // Read before the new figure is made, while the fallen one is still at hand.
  const Vec2 place = fallen.Position();
  HealtherController& risen = SurvivorManager::Instance().CreateFightSurvivor(survivor);
  survivor->SetHealth(
      GameUtils::PercentCal(survivor->FinalInitHealth(), ParseFloat(_effect->SupplierData().Param0)));
  // The figure was created before the health was set, so its bar is brought up to date here.
  if (HealtherBar* bar = risen.GetHealtherBar()) bar->SetHealth(*survivor);
  risen.FuHuo();
  risen.Self().SetPosition(place);
  Game().NotifySurvivorFuHuo(*survivor);
}

}  // namespace velkaro
