/*
 * Adds remarks, errands to piles and the change to fighting to the plain stroll. Each arrival may
 * bring a remark, provided that nobody in the camp is talking. ClearLaJi replaces the stroll's
 * next target with a pile, and PrepareFight lets the walk go on until the delay is over.
 */
#include "night/walkers/free_walk.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "night/piles/la_ji_mono.h"
#include "night/piles/la_jis.h"
#include "night/survivors/survivor_controller.h"
#include "night/walkers/talk_panel.h"
#include "rules/game_utils.h"
#include "rules/table_helper.h"

namespace velkaro {
namespace {

constexpr AudioId kTalkSound{"201"};
constexpr std::string_view kIdleLinesModule = "11";
constexpr std::string_view kErrandLine = "Prefabs/Game/Survivor/ChestLine";

bool IsAnyoneTalking() {
  return std::ranges::any_of(Camp().InHouseSurvivors(), [](const SurvivorPtr& survivor) {
    const HealtherController* figure = survivor->Controller();
    return figure && figure->Get<TalkPanel>("TalkPanel").IsShown();
  });
}

}  // namespace

SurvivorController& FreeWalk::Figure() const {
  // The cast is unchecked, so this walk belongs only on a survivor's figure.
  return static_cast<SurvivorController&>(*_healtherController);
}

void FreeWalk::OnCreate() {
  CampWalk::OnCreate();
  _talkPanel = Get<TalkPanel>("TalkPanel");
  UpdateWalkAnim();
}

void FreeWalk::OnPhysicsStep() {
  CampWalk::OnPhysicsStep();
  UpdateIndicateLines();
}

void FreeWalk::OnDestroy() {
  CampWalk::OnDestroy();
  // The bubble is not part of the walk and could otherwise stay up after the walk has gone.
  if (_talkPanel) _talkPanel->Hide();
}

float FreeWalk::MoveSpeed() const {
  return GameUtils::ConvertPxToUnit(static_cast<float>(Global(kSurvivorStrollSpeed)));
}

void FreeWalk::UpdateWalkAnim() {
  // Depends on the weapon in hand, so it has to be called again when that changes.
  Figure().SetMoveAnimName(_healther->IsRemoteAttack() ? "Remote walk" : "walk");
}

void FreeWalk::ClearLaJi(const LaJiInst& pile) {
  const Ref<LaJiMono> onField = LaJis::Instance().PileOf(pile);
  if (!onField) return;
  // Comes before the new target: a start still pending from the pause would send the survivor to a
  // random point instead. SetTargetPos then sets a new time-out.
  CancelPlans();
  SetTargetPos(onField->Self().Position());
  onField->SetMoveSurvivor(Figure());
  // The call is repeated during the errand, and one line is enough.
  if (HasIndicateLine(kChestErrand)) return;
  // The setting is a transparency, so 0.3 gives an alpha of 0.7.
  AddIndicateLine(kChestErrand, kErrandLine).SetAlpha(1 - Global(kErrandLineTransparency));
}

void FreeWalk::ShowTalk() {
  if (_isStopTalk || IsAnyoneTalking()) return;
  const auto lines = TableHelper::RowsWhere(
      Tables().TbLanguage, [](const cfg::Language& row) { return row.Module == kIdleLinesModule; });
  if (lines.empty()) return;
  PlayAudioEffect(kTalkSound);
  _talkPanel->Say(TextId{Random().Pick(lines)->Id}, Position());
}

void FreeWalk::StopTalk() {
  _talkPanel->Hide();
  // Nothing in this class clears the flag, so a later stop brings no remark either.
  _isStopTalk = true;
}

void FreeWalk::PrepareFight(float delay) { After(delay, &FreeWalk::AddFightMoveComponent); }

void FreeWalk::AddFightMoveComponent() {
  // The night may have been won meanwhile, and the weapon put away.
  if (Figure().AttackAI()) Figure().SetToFightMoveComponent();
}

}  // namespace velkaro
