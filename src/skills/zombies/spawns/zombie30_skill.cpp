#include "skills/zombies/spawns/zombie30_skill.h"

#include "combat/healther_controller.h"
#include "combat/visuals/healther_bar.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {
namespace {

constexpr std::string_view kRoarAnim = "咆哮";
constexpr std::string_view kBurstAnim = "心脏爆炸2";
constexpr std::string_view kFirstHeart = "心脏1";
constexpr std::string_view kSecondHeart = "心脏3";
constexpr std::string_view kLastHeart = "心脏2";
constexpr std::string_view kRisingStop = "zs30";

}  // namespace

Zombie30SkillHandler::Zombie30SkillHandler(const cfg::Zombie& zombieData)
    : ZombieSkillHandler(zombieData), _remainLive(ParseInt(zombieData.SkillParam0)) {}

void Zombie30SkillHandler::OnInit(HealtherController& zombie) {
  // Every halt puts the skin back in its setup pose, hearts and all. The figure owns the listener, because
  // the skin will be another zombie's.
  zombie.SkeletonAnimation()->OnEntryStart.Connect(
      &zombie, [&zombie, self = SharedAs<Zombie30SkillHandler>()] { self->HideLostHearts(zombie); });
}

void Zombie30SkillHandler::OnPrepareDead(HealtherController& zombie) {
  if (--_remainLive <= 0) return LoseHeart(zombie, kLastHeart);

  PlaySkillAudio(_zombieData);
  Healther& unit = *zombie.GetHealther();
  unit.SetIsDead(false);
  unit.SetIsFight(false);
  // It has no health until it has risen, so the rest of the same volley would take a life each.
  unit.IsIgnoreDead = true;
  zombie.SetStop(kRisingStop, true);
  if (_remainLive == 1) LoseHeart(zombie, kFirstHeart);
  zombie.GetHealtherBar()->PlayFromToAnim(0, unit.FinalInitHealth(), unit.FinalInitHealth());
  WhenOver(zombie, zombie.PlayTempAnim(kRoarAnim), {this, [this, &zombie] { PlayBurst(zombie); }});
}

void Zombie30SkillHandler::PlayBurst(HealtherController& zombie) {
  const AnimationEntryPtr burst = zombie.PlayTempAnim(kBurstAnim);
  if (burst) burst->OnEvent.Connect(this, [this, figure = Ref(zombie)] { BurstNextHeart(*figure); });
  WhenOver(zombie, burst, {this, [this, &zombie] { Rise(zombie); }});
}

void Zombie30SkillHandler::BurstNextHeart(HealtherController& zombie) {
  if (_remainLive == 2) LoseHeart(zombie, kFirstHeart);
  if (_remainLive == 1) LoseHeart(zombie, kSecondHeart);
}

void Zombie30SkillHandler::Rise(HealtherController& zombie) {
  Healther& unit = *zombie.GetHealther();
  unit.SetHealth(0);
  zombie.AddHealth(unit.InitHealth());
  unit.IsIgnoreDead = false;
  zombie.SetToIdle();
  // The burst may have been cut short before its event.
  BurstNextHeart(zombie);
  RejoinFight(unit);
  zombie.SetStop(kRisingStop, false);
}

void Zombie30SkillHandler::LoseHeart(HealtherController& zombie, std::string_view slot) {
  _lostHearts.push_back(slot);
  HideLostHearts(zombie);
}

void Zombie30SkillHandler::HideLostHearts(HealtherController& zombie) const {
  for (const std::string_view slot : _lostHearts)
    zombie.SkeletonAnimation()->SetSlotColor(slot, kWhite.WithAlpha(0));
}

}  // namespace velkaro
