/*
 * Handles the radio's night skill and its transmitter project. OnNightUse brings in one helper, or
 * two with an administrator, and gives each a timed effect whose interceptor is another instance
 * of this same class. When that effect ends, OnRemoveEffect sends the helper walking up out of
 * view under a second timed effect, whose own end takes the helper off the field. The handler
 * keeps no state of its own: the effect's key tells the two stages apart and its data carries the
 * building's id.
 */
#include "buildings/handlers/dian_tai_build_handler.h"

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"
#include "combat/effects/effect_manager.h"
#include "combat/effects/target_providers.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "combat/healther_move.h"
#include "config/build_rows.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "night/survivors/survivor_check_leave.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "ui/buildings/projects/build_ext_fun_dialogs.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr int kLeastHelperLevelParam = 1;
constexpr int kMostHelperLevelParam = 2;
constexpr int kTransmitterUnlockParam = 3;
constexpr int kStayParam = 4;

constexpr TextId kTransmitter{"767"};
constexpr TextId kTransmitterLocked{"1405"};
constexpr TextId kCannotAffordTransmitter{"1414"};
constexpr TextId kTransmitterStarted{"1415"};

constexpr AudioId kOpenSound{"327"};
constexpr AudioId kConfirmSound{"330"};
constexpr AudioId kCancelSound{"328"};

constexpr std::string_view kStayPrefix = "help-";
constexpr std::string_view kLeaveKey = "helpleave";
constexpr std::string_view kWalkKey = "def";
constexpr std::string_view kCallEffect = "呼叫救援_SkeletonData";
constexpr Vec2 kCallEffectOffset{0, -0.81f};
// Helpers come in from beyond the top of the view, and leave the same way.
constexpr float kBeyondTop = 2;

// Both ends of the range are read at the same level, giving a text such as "3~5".
std::string HelperLevels(const BuildInst& radio, int level) {
  return fmt::format("{}~{}", radio.paramLevelValueInt(kLeastHelperLevelParam, level),
                     radio.paramLevelValueInt(kMostHelperLevelParam, level));
}

float AboveView() { return Camera::View().max.y + kBeyondTop; }

}  // namespace

void DianTaiBuildHandler::OnAddLevelUpInfos(const BuildInst& build, BuildLevelUpInfos& infos) const {
  infos.push_back({std::string(build.Param(kLeastHelperLevelParam).nameId), HelperLevels(build, build.level),
                   HelperLevels(build, build.level + 1)});
  CheckAddLockInfo(build, infos, kTransmitterUnlockParam);
}

void DianTaiBuildHandler::OnNightUse(BuildInst& build) {
  ++Stats().useDianTaiCounter;
  const SurvivorPtr first = SurvivorManager::Instance().AddHelpSurvivor(build, 0);
  AddHelper(build, first);
  if (build.HasGly()) {
    // The second helper's level is a share of the first one's, rounded down, so the first must
    // exist by now. With a Param0 of 0.5 and a first helper of level 7, the result is 3.5, passed
    // on as 3.
    const int level = FloorToInt(ParseFloat(build.GlyData().Param0) * static_cast<float>(first->Level()));
    AddHelper(build, SurvivorManager::Instance().AddHelpSurvivor(build, level));
  }
  GameUtils::PlaySkeletonEffect(kCallEffect, Vec2(0) + kCallEffectOffset);
}

void DianTaiBuildHandler::AddHelper(const BuildInst& radio, const SurvivorPtr& helper) {
  HealtherController& figure = *helper->Controller();
  // The post is read before the figure is moved above the view, since it is where the walk must
  // end.
  const Vec2 post = figure.Self().LocalPosition();
  figure.Self().SetLocalPosition({post.x, AboveView()});
  figure.ForceMoveTo(post, true, kWalkKey);
  // The new id gives each helper a key of its own, and the prefix is what OnRemoveEffect looks
  // for. The radio's id goes along as data, to find the closing sound later.
  EffectManager::Instance().AddEffect(
      fmt::format("{}{}", kStayPrefix, NewGuid()), std::make_shared<SingleTargetProvider>(helper),
      std::make_shared<DianTaiBuildHandler>(), radio.paramLevelValue(kStayParam), radio.id);
}

// Runs twice for each helper: first when the stay ends, then when the walk out ends.
void DianTaiBuildHandler::OnRemoveEffect(const EffectTag& tag, HealtherController& helper) {
  if (tag.key.starts_with(kStayPrefix)) {
    PlayAudioEffect(AudioId(Tables().TbBuild[tag.data].SkillEndAudio));
    const float top = AboveView();
    const float from = helper.Self().LocalPosition().y;
    // A helper without a move component counts as having a speed of 1, which keeps the division
    // below defined.
    const float pace = helper.Move() ? helper.Move()->FinalMoveSpeed() : 1;
    helper.SetStopControlMove(kLeaveKey, true);
    helper.ForceMoveTo({helper.Self().Position().x, top}, false, kWalkKey);
    // The effect lasts as long as the walk should take: from a height of 1 to a top of 7 at speed
    // 2 is 3 seconds. Its key "helpleave" does not begin with "help-", so its removal passes the
    // test above and reaches the code below.
    helper.AddEffect(kLeaveKey, (top - from) / pace,
                     {.effectInterceptor = std::make_shared<DianTaiBuildHandler>(), .data = tag.data});
    return;
  }
  // The cast is unchecked, so these effects may be put on survivors only.
  auto& figure = static_cast<SurvivorController&>(helper);
  // A helper still in view when the time is up is not removed at once but gets a
  // SurvivorCheckLeave; one out of view is removed here.
  if (MyUtil::IsInScreen(figure.Self())) {
    figure.Self().GetOrAdd<SurvivorCheckLeave>();
  } else {
    SurvivorManager::Instance().RemoveHelpSurvivor(figure.Survivor().Shared());
  }
}

void DianTaiBuildHandler::OnNightFinish(BuildInst& build) {
  // The project advances once per finished night, and only after it has been started.
  if (build.extFunData.isBuild) build.extFunData.AddProcess(Global(kRadioDailyProgress));
}

TextId DianTaiBuildHandler::ExtFunNameId(const BuildInst&) const { return kTransmitter; }

BuildHandler::ExtFunOpenParams DianTaiBuildHandler::GetExtFunIsOpen(const BuildInst& build) const {
  // Below the unlock level the default parameters are returned, which OnClickExtFunBtn reads as
  // not open.
  if (build.level < UnlockLevel(build, kTransmitterUnlockParam)) return {};
  return {.Open = true,
          .IsShowTipText = true,
          .Cost = Global(kRadioProjectCost),
          .ProgressModalPrefabName = "BuildBaohuajiProcessModal",
          .BuildJinBiInsufficientTipTextId = kCannotAffordTransmitter,
          .TipTextComponentType = "DianTaiTextUI"};
}

void DianTaiBuildHandler::OnClickExtFunBtn(BuildInst& build) {
  if (!GetExtFunIsOpen(build).Open) return Canvas().ShowTip2(kTransmitterLocked);
  PlayAudioEffect(kOpenSound);
  // The dialogs take a shared pointer while this method has a plain reference, so the building is
  // looked up again by its kind.
  const BuildPtr radio = Camp().FindBuild(build.Kind());
  // A project under way shows its progress; otherwise the player is asked to confirm the start.
  if (build.extFunData.isBuild) {
    Canvas()
        .ShowModal<BuildExtFunProcessModal>("Prefabs/Game/UIPanel/BuildBaohuajiProcessModal")
        .SetBuildInst(radio);
  } else {
    Canvas()
        .ShowModal<BuildExtFunConfirmModal>("Prefabs/Game/UIPanel/BuildBaohuajiConfirmModal")
        .SetBuildInst(radio, kConfirmSound, kCancelSound);
  }
}

void DianTaiBuildHandler::OnExtFunStartBuild(BuildInst&) {
  Canvas().ShowTip2(kTransmitterStarted);
  Camp().AddLogInst(LogTypeEnum::BaoHuajiStartBuild);
}

}  // namespace velkaro
