/*
 * Switches a survivor's figure between its day form, with a stroll and a tap listener, and its
 * fight form, with a fight move and an attack AI. Retired components are treated as gone at once,
 * so that the next one can be added in the same call. InitFightData and SetToFightMoveComponent
 * are separate steps, because a figure may stroll on for a while after its fight data are ready.
 * The rest keeps what is shown in step: signals come for all survivors, so handlers first check
 * that their own is meant.
 */
#include "night/survivors/survivor_controller.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "buildings/builds.h"
#include "camp/game_manager.h"
#include "combat/retire.h"
#include "combat/skills/jin_zhan_skill_handler.h"
#include "combat/visuals/damage_text.h"
#include "combat/visuals/healther_bar.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/field/field_screens.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_attack_ai.h"
#include "night/survivors/survivor_manager.h"
#include "night/survivors/survivor_moves.h"
#include "night/survivors/survivor_skin.h"
#include "night/survivors/target_choice.h"
#include "night/walkers/free_walk.h"
#include "rules/healther_skill_factory.h"
#include "rules/table_helper.h"
#include "ui/framework/sprite_click_listener.h"

namespace velkaro {
namespace {

constexpr AudioId kTapSound{"51"};
constexpr AudioId kKnockDownSound{"265"};

constexpr std::string_view kIdleAnim = "idle";
constexpr std::string_view kGunIdleAnim = "Remote idle";
constexpr std::string_view kHelperHealthFill = "FightStatus/HealthBlue";
constexpr std::string_view kUnscaledChildren[] = {"TalkPanel", "IndicateLine1", "IndicateLine2",
                                                  "EffectNoScale"};
// The charges that a live wire's hits leave on a survivor.
constexpr std::string_view kChargeCounter = "zs28";
constexpr float kBlockHoldSeconds = 0.3f;
constexpr float kBlockFadeSeconds = 0.3f;

bool HasTactic(const SurvivorInst& survivor, int tacticId) {
  return std::ranges::count(survivor.ZhanShuIds(), tacticId) > 0;
}

// A doomed move counts as none. This is what lets a caller retire one move and add another without
// waiting for the first to be gone.
template <class Movement>
Movement* CurrentAs(HealtherMove* move) {
  return move && !move->IsDoomed() ? dynamic_cast<Movement*>(move) : nullptr;
}

}  // namespace

SurvivorController* SurvivorController::Of(const SurvivorInst& survivor) {
  // The cast is unchecked and relies on a survivor being given no other kind of controller; null
  // stays null.
  return static_cast<SurvivorController*>(survivor.Controller());
}

FreeWalk* SurvivorController::DayWalk() const { return CurrentAs<FreeWalk>(Move()); }

SurvivorBaseMove* SurvivorController::FightMove() const { return CurrentAs<SurvivorBaseMove>(Move()); }

void SurvivorController::OnStart() {
  _deadFadeTime = GlobalSeconds(kSurvivorFadeTime);
  if (Survivor().IsHelp) GetHealtherBar()->SetValueImage(kHelperHealthFill);
  Game().OnSurvivorFightCounterChange.Connect(this, &SurvivorController::ShowCharges);
  Game().OnSurvivorZhanShuChange.Connect(this, &SurvivorController::ShowTactic);
  UpdateIdleAnim();
}

// --- Day and night ---

void SurvivorController::SetToDayComponent() {
  // May run on a figure that is in its day form already, as both OnGameEnd and BeginDay call it.
  // That is why the stroll and the listener are added only where they are lacking.
  Retire(FightMove());
  Retire(AttackAI());
  Child("Light").SetActive(false);
  ShowHealthBar(false);
  if (!DayWalk()) Self().Add<FreeWalk>();

  SpriteClickListener& taps = Child("Click").GetOrAdd<SpriteClickListener>();
  // A second connection would open the sheet twice on one tap.
  if (!taps.OnClick.HasListeners()) taps.OnClick.Connect(this, &SurvivorController::OpenSheet);
}

void SurvivorController::SetToFightMoveComponent() {
  if (FightMove()) return;
  // Fetched before it is retired, since DayWalk would give null afterwards. The pointer is used
  // again below, so the stroll has to outlive Retire until the end of this method.
  FreeWalk* const stroll = DayWalk();
  Retire(stroll);
  switch (Survivor().MoveType()) {
    case MoveType::TYPE1: Self().Add<SurvivorAMove>(); break;
    case MoveType::TYPE2: Self().Add<SurvivorBMove>(); break;
    case MoveType::TYPE3: Self().Add<SurvivorCMove>(); break;
  }
  // Whoever was seized or knocked down during the opening stroll must not walk off now.
  if (stroll) Move()->TakeStopsFrom(*stroll);
}

void SurvivorController::InitFightData() {
  // Taps open the sheet by day only; SetToDayComponent puts the listener back.
  Retire(TryGet<SpriteClickListener>("Click").Get());
  // Nothing in this fight would lift a stop from before it.
  if (HealtherMove* move = Move()) move->ClearStops();
  // Has to come before the bar is set, so that the bar shows the health with which the fight
  // begins.
  Survivor().InitFightData();
  GetHealtherBar()->SetHealth(Survivor());
  InitFight();
  Child("Light").SetActive(true);
  // The attack AI asks the skills for its bullet, animation and sound only when it starts, so each
  // fight needs a new one, added after the skills are set up.
  Retire(AttackAI());
  Child("AttackAI").Add<SurvivorAttackAI>();
}

void SurvivorController::OnPrevInitSkill(SkillHandlerList& skills) {
  // Bare hands add no skills. A close-combat weapon and a weapon's feature each add one, so a
  // single weapon can bring two.
  const ItemPtr weapon = Survivor().Weapon();
  if (!weapon) return;
  if (TableHelper::IsJinZhan(weapon->WeaponData())) skills.push_back(std::make_shared<JinZhanSkillHandler>());
  if (auto feature = HealtherSkillFactory::CreateWeaponFeatureSkill(weapon->FeatureInst)) {
    skills.push_back(std::move(feature));
  }
}

void SurvivorController::OpenSheet() {
  PlayAudioEffect(kTapSound);
  Screens().OpenSurvivor(Survivor().Shared());
}

// --- Targets ---

HealtherPtr SurvivorController::ChooseTarget() {
  // For walking, the choice depends on whether the survivor has the boss tactic; for striking,
  // only on those in reach.
  return TargetChoice::ToWalkTo(*this, HasTactic(Survivor(), kBossFocusTactic));
}

HealtherPtr SurvivorController::ChooseTarget(const std::vector<HealtherPtr>& targets) {
  return TargetChoice::ToStrike(*this, targets);
}

// --- What the figure shows ---

void SurvivorController::RefreshLook() {
  SetSkin(*SkeletonAnimation(), Survivor());
  // A smaller figure has been swallowed or taken into the infirmary, and must not pop out.
  if (Self().Scale().x >= 1) SetShengHuaSkin();
  if (FreeWalk* walk = DayWalk()) walk->UpdateWalkAnim();
  UpdateIdleAnim();
}

// The new idle starts at once only if the other one is playing. A survivor who takes up a gun
// while standing in "idle" changes to "Remote idle", but a run or an attack is not cut short.
void SurvivorController::UpdateIdleAnim() {
  const bool hasGun = Survivor().IsRemoteAttack();
  const std::string_view idle = hasGun ? kGunIdleAnim : kIdleAnim;
  SetIdleAnimName(idle);
  if (SkeletonAnimation()->IsPlaying(hasGun ? kIdleAnim : kGunIdleAnim)) {
    SkeletonAnimation()->Play(idle, true);
  }
}

void SurvivorController::SetShengHuaSkin() {
  const bool isJuggernaut = Survivor().ShengHua().Is(MutationId::kJuggernaut);
  // The children get the inverse, so that they keep their size on screen: at a scale of 1.25 they
  // are set to 0.8, and 1.25 * 0.8 = 1.
  const float scale = isJuggernaut ? Global(kJuggernautScale) : 1;
  // A figure that is no juggernaut is set back to 1 only if it is larger. One that has been shrunk
  // stays as it is.
  if (isJuggernaut || Self().Scale().x > 1) Self().SetScale(scale);
  for (const std::string_view child : kUnscaledChildren) Child(child).SetScale(1 / scale);
}

void SurvivorController::ShowSelect(bool show) { Child("Select").SetActive(show); }

void SurvivorController::ShowCharges(Healther& unit) {
  if (&unit != _healther.get()) return;
  const int charges = unit.FightKeyToInt().ValueOr(kChargeCounter);
  // At zero the whole mark is hidden, so its old number can stay as it is.
  Child("DianHe").SetActive(charges > 0);
  if (charges > 0) Get<Label>("DianHe/Num").SetText(charges);
}

void SurvivorController::ShowTactic(SurvivorInst& survivor, int, bool) {
  // Asks the survivor afresh instead of relying on the arguments, so the mark is right whichever
  // tactic has changed.
  if (&survivor == &Survivor()) Child("ZhanShu4").SetActive(HasTactic(survivor, kGroupMoveTactic));
}

void SurvivorController::OnClearEffect() { Child("ZhanShu4").SetActive(false); }

void SurvivorController::OnHealthChange(int oldHealth, int newHealth, bool add) {
  HealtherController::OnHealthChange(oldHealth, newHealth, add);
  Game().NotifySurvivorHealthChange(Survivor());
  ShowChangeNumber(oldHealth, newHealth, add, kDefenderDamageColor);
  // Healing raises only the general notice above; a loss of health raises both.
  if (!add) Game().NotifySurvivorTakeDamage(Survivor());
}

void SurvivorController::OnGeDang(DamageContext&) {
  Sprite& shield = Get<Sprite>("GeDang");
  shield.Self().SetActive(true);
  // A second block during the fade starts over: the old tween is ended and the full colour
  // restored, or the shield would begin half faded. It then holds for 0.3 s and fades for 0.3 s.
  KillTweens(shield);
  shield.SetColor(kWhite);
  TweenFade(shield, 0, kBlockFadeSeconds).Delay(kBlockHoldSeconds).SetEase(Ease::Linear);
}

// --- Death ---

void SurvivorController::OnPrepareDead() {
  PlayAudioEffect(kKnockDownSound);
  Game().NotifySurvivorPrepareDead(Survivor());
}

// The manager destroys this figure in the call, so nothing that needs the figure should be added
// after it.
void SurvivorController::OnDead() { SurvivorManager::Instance().SurvivorDead(Survivor().Shared()); }

}  // namespace velkaro
