/*
 * Runs one plot through day and night. SetBuildInst shows the building's picture and marks,
 * BeginNight wraps it in a unit and prepares the bar, and from then on the damage callbacks move
 * the bar and the numbers. BeginDay puts the bar, the shield and the light away. _buildInst must
 * be set first, since the picture, the marks and the night setup all read it. A fall ends the game
 * for a house, while any other building goes through Collapse.
 */
#include "buildings/build_controller.h"

#include "app/audio_manager.h"
#include "app/translation.h"
#include "buildings/build_destroy_anim.h"
#include "buildings/build_healther.h"
#include "buildings/builds.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "combat/visuals/damage_text.h"
#include "combat/visuals/healther_bar.h"
#include "config/build_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "rules/damage_context.h"
#include "ui/framework/blink_warning_view.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr Color kDamageColor = Color::Rgb(0xFF7E05);
constexpr AudioId kFallSound{"266"};
constexpr TextId kBuildFell{"2254"};

// How far above a picture's lower edge its plot lies, in pixels.
constexpr float kPlotHeight = 25.5f;
constexpr float kUnusableAlpha = 0.5f;
constexpr float kWoundedBarAlpha = 0.4f;
constexpr float kShieldBarSeconds = 3;
constexpr float kCollapseSeconds = 1;

constexpr std::string_view kShockEffect = "dian";
constexpr Vec2 kShockOffset{0, 0.2f};

// A whole of 0 gives 0 instead of a division by zero; 30 of 120 gives 0.25.
float Share(int part, int whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

void Spark(Object& effect) {
  effect.SetActive(true);
  effect.Get<Skeleton>().Play("on");
}

}  // namespace

void BuildController::OnCreate() {
  HealtherController::OnCreate();
  _deadFadeTime = 0;
  _spriteRenderer = Get<Sprite>("Icon");
}

// --- By day ---

void BuildController::SetBuildInst(BuildPtr build) {
  _buildInst = std::move(build);
  ShowPicture();
  ShowMarks(true);
}

void BuildController::ShowPicture() {
  Sprite& icon = Get<Sprite>("Icon");
  icon.SetPicture("BuildIcon/build" + _buildInst->id);
  // The picture rises by half its height less 25.5 pixels. One that is 151 pixels high goes up by
  // 75.5 - 25.5 = 50 pixels, converted to units. The foot is set to the opposite of the lift,
  // which brings it back to the plot's own origin.
  const float lift = (icon.GetPicture()->Size().y / 2 - kPlotHeight) / kPixelsPerUnit;
  icon.Self().SetLocalPosition({0, lift});
  icon.SetFoot(-lift);
  // A fade still running from Collapse must end before the colour is set, or it would go on
  // pulling the alpha to 0.
  KillTweens(icon);
  icon.SetColor(kWhite.WithAlpha(_buildInst->IsUsable() ? 1 : kUnusableAlpha));
}

void BuildController::ShowMarks(bool byDay) {
  const velkaro::BuildInst& build = *_buildInst;
  // Construction outranks every status mark, and night hides them all. LevelUp also needs the
  // Normal status, so a building in repair with levelUpRemainDay at 2 shows just Repairing.
  const bool isBuilt = byDay && !build.IsUnderConstruction();
  Child("Building").SetActive(byDay && !isBuilt);
  Child("Repairing").SetActive(isBuilt && build.status == BuildStatus::Repairing);
  Child("Destroy").SetActive(isBuilt && build.status == BuildStatus::Destroy);
  Child("LevelUp").SetActive(isBuilt && build.status == BuildStatus::Normal && build.levelUpRemainDay > 0);
  const bool hasPost = byDay && build.IsUnlockGly();
  Child("HasGly").SetActive(hasPost && build.HasGly());
  Child("NoGly").SetActive(hasPost && !build.HasGly());
}

void BuildController::BeginDay() {
  ShowHealthBar(false);
  HideShield();
  Child("Light").SetActive(false);
}

// --- By night ---

void BuildController::BeginNight(float shieldShare) {
  // BuildHealther copies durability, defense and level when it is made, so a new unit each night
  // picks up what the day has changed.
  SetHealther(std::make_shared<BuildHealther>(_buildInst));
  ShowHealthBar(true);
  GetHealtherBar()->SetAlpha(0);
  // The share is rounded down: 0.3 of a durability of 55 is 16.5, which gives a shield of 16. The
  // bar stays invisible until the first change to shield or health.
  ShowShield(FloorToInt(shieldShare * static_cast<float>(_buildInst->durable)), _buildInst->durable);
  ShowMarks(false);
  Child("Light").SetActive(true);
}

void BuildController::ShowShield(int value, int max) {
  // OnHealthChange reads this value to tell whether the shield still covers the building.
  _shield = value;
  GetHealtherBar()->ShowShield(true);
  GetHealtherBar()->SetShieldFill(Share(value, max));
  HideHealthBar();
}

void BuildController::HideShield() { GetHealtherBar()->ShowShield(false); }

void BuildController::HideHealthBar() { GetHealtherBar()->SetOverallAlpha(0); }

void BuildController::OnShieldChange(int oldShield, int newShield, bool add) {
  HealtherBar& bar = *GetHealtherBar();
  bar.SetAlpha(1);
  bar.SetOverallAlpha(1);
  bar.SetShieldFill(Share(newShield, _buildInst->durable));
  // Each change restarts the 3 seconds, so the bar stays up under steady fire and goes out 3
  // seconds after the last change.
  _hideHealthBar.Restart(kShieldBarSeconds, {this, &BuildController::HideHealthBar});
  ShowChangeNumber(oldShield, newShield, add, kDamageColor);
}

void BuildController::OnHealthChange(int oldHealth, int newHealth, bool add) {
  // While the shield holds, a health change shows no bar or number and sends no notice.
  if (_shield > 0) return;
  // The shield's timer could still be pending and would hide the bar of a wounded building.
  _hideHealthBar.Cancel();
  const bool isSound = newHealth == _healther->FinalInitHealth();
  GetHealtherBar()->SetOverallAlpha(isSound ? 0 : 1);
  GetHealtherBar()->SetAlpha(isSound ? 0 : kWoundedBarAlpha);
  HealtherController::OnHealthChange(oldHealth, newHealth, add);
  ShowChangeNumber(oldHealth, newHealth, add, kDamageColor);
  // Repairs stop here; the damage notice and the house's warning are for losses.
  if (add) return;
  Game().NotifyBuildTakeDamge();
  if (_buildInst->isHouse()) BlinkWarningView::Show(1);
}

// With an administrator in the power room, every building is a live wire.
void BuildController::OnTakeDamage(DamageContext& hit) {
  const HealtherPtr zombie = hit.from;
  // The shock needs a zombie that is present on the field, so a hit without a source or from
  // another kind of unit ends here.
  if (!zombie || !zombie->ZombieData() || !zombie->HasTransform()) return;
  const BuildPtr powerRoom = Camp().FindBuild(kPowerRoom);
  if (!powerRoom || !powerRoom->HasGly()) return;

  HealtherController& attacker = *zombie->Controller();
  // An attacker that already carries the effect has it replayed, so repeated hits don't pile up
  // copies.
  if (const Ref<Object> shock = attacker.GetEffectObject(kShockEffect)) {
    Spark(*shock);
  } else {
    attacker.AddEffectObject(kShockEffect, "Prefabs/Game/Effect/Dian").SetLocalPosition(kShockOffset);
  }
  // The damage depends on the attacker's full health, not on the strength of its hit: a Param0 of
  // 0.05 against 200 health gives about 10.
  const float damage =
      ParseFloat(powerRoom->GlyData().Param0) * static_cast<float>(zombie->FinalInitHealth());
  attacker.OnDamage(DamageContext(_healther, zombie, damage));
  Spark(Child("Dian"));
}

void BuildController::OnPrepareDead() { PlayAudioEffect(kFallSound); }

// A fallen house skips Collapse, so it keeps its status and its place among tonight's fighters.
void BuildController::OnDead() {
  if (!_buildInst->isHouse()) return Collapse();
  // A shot can outlive the last zombie, but not take back a night that has been won.
  if (Game().IsInFight) Game().FailGame(FailEnum::Camp);
}

void BuildController::Collapse() {
  Canvas().ShowTip({kBuildFell, {Translate(TextId(_buildInst->buildData().Name))}});
  _buildInst->status = BuildStatus::Destroy;
  // _healther still holds the unit after it leaves the list, so it can be cleared further down.
  Builds::Instance().RemoveFighter(*_healther);
  Camp().AddReport(ReportId::kBuildingFell, _buildInst->id);
  BuildDestroyAnim::Show(Position());
  HideShield();
  TweenFade(Get<Sprite>("Icon"), 0, kCollapseSeconds).OnComplete(this, [this] {
    // The plot goes inactive before the mesh is rebuilt, because Footprints() leaves out inactive
    // plots. Until the fade ends, the ruin still counts as taking up ground.
    Self().SetActive(false);
    Builds::BuildNavMesh();
  });
  _healther->ClearFightStatus();
  Game().NotifyBuildDestroy(*_buildInst);
}

}  // namespace velkaro
