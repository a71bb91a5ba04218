/*
 * Turns the record of a finished trip into a screen and, on OK, into goods. Set reads the record
 * once to fill the counters and build the member and reward cells, then hands over to Reveal,
 * which animates those same cells one after another. Confirm reads the record again, grants the
 * experience and rewards, and removes it from the camp. Nothing is granted before Confirm, and
 * both Reveal and Confirm dereference the record, so Set has to come first.
 */
#include "ui/features/expedition/tan_suo_finish_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/event_center.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/state/prop_use_inst.h"
#include "camp/survivors/survivor_inst.h"
#include "engine/anim/tweens.h"
#include "engine/core/numbers.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/effects/anim_helper.h"
#include "ui/widgets/items/item_slot_item_cont.h"
#include "ui/widgets/survivors/survivor_live_dead_cont.h"

namespace velkaro {
namespace {

constexpr AudioId kUnhurtSound{"363"};
constexpr AudioId kDeadSound{"364"};
constexpr AudioId kRewardSound{"365"};
constexpr AudioId kOkSound{"366"};
constexpr AudioId kCountersSound{"320"};

constexpr std::string_view kMemberList = "Content/SurvivorList/Viewport/Content";
constexpr std::string_view kRewardList = "Content/GetList/Viewport/Content";
constexpr std::string_view kRewardCell = "Prefabs/Game/Day/TanSuo/RewardItem";

constexpr float kFirstPause = 0.4f;
constexpr float kEntranceSeconds = 0.3f;
constexpr float kPause = 0.1f;
// Reward cells are this far apart, and seven fit in the view.
constexpr float kRewardStride = 138;
constexpr float kRewardsInView = 966;
constexpr int kLastRewardInView = 7;

// The prefab must carry an ItemSlotItemCont somewhere among its children, because the result is
// dereferenced without a check.
ItemSlotItemCont& RewardCell(Object& list) {
  return *Instantiate(kRewardCell, list).TryGetInChildren<ItemSlotItemCont>();
}

bool Has(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::count(ids, id) > 0;
}

}  // namespace

void TanSuoFinishModal::OnCreate() {
  AddEventListener("Content/OkBtn").OnClick(this, &TanSuoFinishModal::Confirm);
}

void TanSuoFinishModal::Set(std::shared_ptr<PropUseInst> propUseInst) {
  _propUseInst = std::move(propUseInst);
  const PropUseInst::Param& trip = _propUseInst->ParamVal;
  const auto total = static_cast<int>(trip.survivorIds.size());
  const auto dead = static_cast<int>(trip.deadSurvivorIds.size());
  const auto injured = static_cast<int>(trip.fushangSurvivorIds.size());
  // The dead and the injured must be separate lists: an id in both would be subtracted twice. With
  // 4 members, 1 dead and 1 injured, 2 are unhurt.
  const int unhurt = total - dead - injured;
  const bool anybodyBack = unhurt + injured > 0;
  SetLabelArgs("Content/SurvivorNum", {unhurt});
  SetLabelArgs("Content/SurvivorFuShangNum", {injured});
  SetLabelArgs("Content/SurvivorDeadNum", {dead});
  // The extra one is the experience cell, which is not part of trip.rewards: 3 rewards with
  // somebody back are announced as 4. When nobody is back the number is 0, whatever the record
  // holds.
  SetLabelArgs("Content/GetTip", {anybodyBack ? static_cast<int>(trip.rewards.size()) + 1 : 0});

  Object& members = Child(kMemberList);
  ClearChild(members);
  const SurvivorList team = trip.TanSuoSurvivors();
  for (const SurvivorPtr& member : team) {
    Instantiate("Prefabs/Game/Night/SurvivorItem", members)
        .Get<SurvivorLiveDeadCont>()
        .Set(*member, /*isFromTanSuo=*/true, Has(trip.deadSurvivorIds, member->Id()),
             Has(trip.fushangSurvivorIds, member->Id()));
  }

  Object& rewards = Child(kRewardList);
  ClearChild(rewards);
  if (anybodyBack) {
    // The cell shows the sum for the team, while Confirm gives trip.rewardExp to each member: 50
    // with 3 back reads 150. The product is formed in 64 bits, so that it cannot overflow before
    // it is cut to the int range.
    RewardCell(rewards).SetExp(SaturateToInt(int64_t{trip.rewardExp} * (unhurt + injured)));
    for (const RewardItem& reward : trip.rewards) RewardCell(rewards).SetItem(reward, true, reward.num);
  }
  Reveal(static_cast<int>(team.size()), anybodyBack);
}

// Builds a single sequence in which each Append waits for the steps before it. The cells must
// already exist, and memberCells must not exceed the size of the team or the number of cells,
// since both are indexed with it.
void TanSuoFinishModal::Reveal(int memberCells, bool anybodyBack) {
  const PropUseInst::Param& trip = _propUseInst->ParamVal;
  const Sequence reveal = Sequence(this).AppendInterval(kFirstPause);
  const std::vector<Ref<Object>> members = Child(kMemberList).Children();
  const SurvivorList team = trip.TanSuoSurvivors();
  for (int i = 0; i < memberCells; ++i) {
    // Cells and team are matched by index alone, which works because Set creates one cell per
    // member in the order of TanSuoSurvivors. Only death has a sound of its own; the injured share
    // that of the unhurt.
    const AudioId sound =
        Has(trip.deadSurvivorIds, team[static_cast<size_t>(i)]->Id()) ? kDeadSound : kUnhurtSound;
    reveal
        .Append(AnimHelper::MyWipeLeft(members[static_cast<size_t>(i)]->Child("Content"), kEntranceSeconds)
                    .OnStart(this, [sound] { PlayAudioEffect(sound); }))
        .AppendInterval(kPause);
  }
  // Join runs the three counters side by side, so one sound on the first serves them all.
  reveal
      .Append(AnimHelper::MyFadeIn(Child("Content/SurvivorNum"), kEntranceSeconds)
                  .OnStart(this, [] { PlayAudioEffect(kCountersSound); }))
      .Join(AnimHelper::MyFadeIn(Child("Content/SurvivorDeadNum"), kEntranceSeconds))
      .Join(AnimHelper::MyFadeIn(Child("Content/SurvivorFuShangNum"), kEntranceSeconds));

  if (anybodyBack) {
    const std::vector<Ref<Object>> cells = Child(kRewardList).Children();
    for (size_t i = 0; i < cells.size(); ++i) {
      // The experience comes first and is not counted: reward i is cell i + 1.
      const int reward = static_cast<int>(i);
      reveal
          .Append(AnimHelper::MyWipeLeft(cells[i]->Child("Content"), kEntranceSeconds)
                      .OnStart(this,
                               [this, reward] {
                                 PlayAudioEffect(kRewardSound);
                                 if (reward <= kLastRewardInView) return;
                                 auto& scroll = Get<ScrollView>("Content/GetList");
                                 // The range is read when the cell starts to appear, not when the
                                 // sequence is built. Zero or less leaves nothing to scroll and
                                 // would also spoil the division below.
                                 const float range = scroll.Range().x;
                                 if (range <= 0) return;
                                 // The scroll position is a fraction of the range. Reward 8 gives
                                 // 8 * 138 - 966 = 138, which is 0.5 of a range of 276; the clamp
                                 // keeps later rewards from passing 1.
                                 const float x =
                                     (static_cast<float>(reward) * kRewardStride - kRewardsInView) / range;
                                 TweenProperty(scroll, &ScrollView::NormalizedPosition,
                                               &ScrollView::SetNormalizedPosition,
                                               {std::clamp(x, 0.0f, 1.0f), 1}, kEntranceSeconds);
                               }))
          .AppendInterval(kPause);
    }
  }
  reveal.AppendInterval(kPause)
      .Append(AnimHelper::MyFadeIn(Child("Content/GetTip"), kEntranceSeconds))
      .AppendInterval(kPause)
      .Append(AnimHelper::MyFadeIn(Child("Content/OkBtn"), kEntranceSeconds));
}

void TanSuoFinishModal::Confirm() {
  PlayAudioEffect(kOkSound);
  const PropUseInst::Param& trip = _propUseInst->ParamVal;
  SurvivorList back = trip.TanSuoSurvivors();
  // Only the dead are left out, so the injured gain as much as the unhurt. If nobody remains, the
  // whole payout is skipped, but the record is still removed below.
  std::erase_if(back, [&](const SurvivorPtr& member) { return Has(trip.deadSurvivorIds, member->Id()); });
  if (!back.empty()) {
    for (const SurvivorPtr& member : back) member->GainExperience(trip.rewardExp, false);
    for (const RewardItem& reward : trip.rewards) {
      switch (reward.rewardType) {
        case RewardType::Inventory: Camp().Warehouse().AddItem(reward.inventoryItem, reward.num); break;
        // Experience found as a reward goes in full to each member who is back; it is not divided
        // among them.
        case RewardType::Exp:
          for (const SurvivorPtr& member : back) member->GainExperience(reward.num, false);
          break;
        case RewardType::JinBi: Camp().Coins().ModifyCoins(reward.num); break;
        case RewardType::Survivor: break;
      }
    }
    // Raised once, after all the gains, rather than for each member or reward.
    Events().PlayerLevelUp.Raise();
  }
  // The removal follows the payout and precedes the notice, so listeners find the camp without
  // this trip. The modal's own shared pointer keeps the record, and the reference into it, valid
  // until the end.
  Camp().RemovePropUse(*_propUseInst);
  Game().NotifySurvivorChange();
  Canvas().CloseModal();
}

}  // namespace velkaro
