/*
 * Shows how a fought night ended and pays it out when the player continues. `OnCreate` sorts the
 * survivors, queues their entrances and lists the rewards. The rewards stay in `RewardManager`
 * until `Continue` hands them over, so a doubling taken in between changes what is paid.
 * `_hasDead` is noted at the start and decides at the end whether the run goes on.
 */
#include "ui/night/summary/night_end_modal2.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/time_scale.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/rewards/reward_manager.h"
#include "engine/anim/tweens.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/dialog_ad.h"
#include "ui/framework/effects/anim_helper.h"
#include "ui/framework/lists/list_context.h"
#include "ui/night/morning/zi_mu_modal.h"
#include "ui/night/results/fail_modal.h"
#include "ui/widgets/items/item_slot_item_cont.h"
#include "ui/widgets/survivors/survivor_live_dead_cont.h"
#include "ui/widgets/talnet_trigger_modal.h"

namespace velkaro {
namespace {

constexpr TextId kExperience{"2001"};
constexpr TextId kDoublingOffer{"2766"};
constexpr TextId kDoubled{"2767"};

constexpr AudioId kOpenSound{"317"};
constexpr AudioId kUnhurtSound{"318"};
constexpr AudioId kHurtSound{"319"};
constexpr AudioId kCountersSound{"320"};
constexpr AudioId kContinueSound{"325"};
constexpr AudioId kTalentSound{"2000014"};

constexpr std::string_view kSurvivorRow = "Content/SurvivorList/Viewport/Content";
constexpr std::string_view kRewardList = "Content/Bottom/RewardList/Viewport/Content";

constexpr float kRollCallDelay = 0.4f;
constexpr float kEntranceSeconds = 0.3f;
constexpr float kPauseAfterCell = 0.1f;
constexpr float kCellStride = 206;
constexpr int kLastCellInView = 4;
constexpr float kMusicFadeSeconds = 0.5f;
constexpr int kRewardFactor = 2;

void BindReward(const RewardItem& reward, Object& cell) {
  cell.Get<ItemSlotItemCont>("Content/InventoryItem").SetItem(reward, /*showNum=*/true, reward.num);
  BaseUi::SetLabel(cell.Child("Content/Name"), TextId(reward.inventoryItem->Name));
}

bool IsCoins(const RewardItem& reward) { return reward.inventoryItem->Type == ItemType::JinBi; }

}  // namespace

void NightEndModal2::OnCreate() {
  AddEventListener("Content/Bottom/AdBtn").OnClick(this, &NightEndModal2::OfferDoubling);
  AddEventListener("Content/Bottom/OkBtn").PlaySound(kContinueSound).OnClick(this, &NightEndModal2::Continue);
  AddEventListener("Content/OccTrigger").PlaySound(kTalentSound).OnClick(this, [] {
    Canvas().ShowModal<TalnetTriggerModal>().SetOccupation(kTeacherRole);
  });

  const RewardManager& rewards = Game().Rewards();
  SetLabelArgs("Content/Day", {Camp().Day()});
  SetLabel("Content/ExpBg/Exp", {kExperience, {rewards.Experience()}});
  SetShown("Content/OccTrigger", rewards.IsWhiteCollarTrigger());
  ShowSurvivors();
  // Looks at the rewards as they were earned, before any doubling. The flag is only ever raised
  // here, never lowered.
  if (std::ranges::none_of(rewards.RewardItems, IsCoins)) Camp().isNextChestJinBi = true;
  ShowRewards();
}

void NightEndModal2::OnStart() {
  ResetTimeScale();
  PlayAudioEffect(kOpenSound);
}

void NightEndModal2::ShowSurvivors() {
  SurvivorList healthy, wounded, dead;
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivors()) {
    (survivor->IsFuShang() ? wounded : survivor->IsDead() ? dead : healthy).push_back(survivor);
  }
  // Kept in a field because `Continue` needs the answer after the night has been settled.
  _hasDead = !dead.empty();
  SetLabelArgs("Content/SurvivorNum", {healthy.size()});
  SetLabelArgs("Content/SurvivorFuShangNum", {wounded.size()});
  SetLabelArgs("Content/SurvivorDeadNum", {dead.size()});

  // One sequence carries all three groups and then the counters. After the delay of 0.4 seconds
  // each survivor takes 0.3 to enter and 0.1 of pause, so with six of them the counters start at
  // 2.8.
  const Sequence rollCall = Sequence(this).AppendInterval(kRollCallDelay);
  QueueSurvivors(rollCall, healthy, kUnhurtSound);
  QueueSurvivors(rollCall, wounded, kHurtSound);
  QueueSurvivors(rollCall, dead, kHurtSound);
  const auto fadeIn = [this](const char* path) {
    return AnimHelper::MyFadeIn(Child(path), kEntranceSeconds);
  };
  rollCall.Append(fadeIn("Content/SurvivorNum").OnStart(this, [] { PlayAudioEffect(kCountersSound); }))
      .Join(fadeIn("Content/SurvivorFuShangNum"))
      .Join(fadeIn("Content/SurvivorDeadNum"));
}

void NightEndModal2::QueueSurvivors(const Sequence& rollCall, const SurvivorList& survivors, AudioId sound) {
  Object& row = Child(kSurvivorRow);
  for (const SurvivorPtr& survivor : survivors) {
    // Read before the cell is added, this is the new cell's own position. The three groups share
    // the row, so the numbers run on: after four healthy survivors in an empty row the first
    // wounded one gets 4.
    const int index = row.ChildCount();
    Object& cell = Instantiate("Prefabs/Game/Night/SurvivorItem", row);
    cell.Get<SurvivorLiveDeadCont>().Set(*survivor, false);
    const Tween entrance = AnimHelper::MyWipeLeft(cell.Child("Content"), kEntranceSeconds);
    // All cells are created at once but enter later, when this function has returned, so the sound
    // and the index are captured by value.
    entrance.OnStart(this, [this, sound, index] {
      PlayAudioEffect(sound);
      ScrollToCell(index);
    });
    rollCall.Append(entrance).AppendInterval(kPauseAfterCell);
  }
}

// Cells up to index 4 fit in view and need no scrolling. Beyond that the list moves one stride per
// cell, as a share of the scroll range: index 6 over a range of 800 gives 2 * 206 / 800 = 0.515.
// Index 9 would give 1.29 and is held at 1. The test for a range of zero also guards the division.
void NightEndModal2::ScrollToCell(int index) const {
  auto& scroll = Get<ScrollView>("Content/SurvivorList");
  if (index <= kLastCellInView || scroll.Range().x <= 0) return;
  const float position = kCellStride * static_cast<float>(index - kLastCellInView) / scroll.Range().x;
  TweenProperty(scroll, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition,
                {std::min(position, 1.0f), 1}, kEntranceSeconds);
}

void NightEndModal2::ShowRewards() {
  Get<ListContext>(kRewardList).SetEnterAnim().Refresh(Game().Rewards().RewardItems, BindReward);
}

void NightEndModal2::OfferDoubling() {
  DialogAd::Show().Set(kDoublingOffer, {this, &NightEndModal2::DoubleRewards}).SetAdId(SlotIdNight).HideTip();
}

// Hiding the button allows the doubling once. The manager is changed first, then the rows already
// on show are bound again by index, which relies on `RewardItems` keeping its order and having an
// entry for each row. The extra rewards are added last, so that their rows do not take part in
// that matching.
void NightEndModal2::DoubleRewards() {
  Canvas().ShowTip2(kDoubled);
  SetShown("Content/Bottom/AdBtn", false);
  SetShown("Content/Bottom/AdFinish", true);
  RewardManager& rewards = Game().Rewards();
  rewards.Multiple(kRewardFactor);

  auto& list = Get<ListContext>(kRewardList);
  const std::vector<Ref<Object>> cells = list.Rows();
  for (size_t i = 0; i < cells.size(); ++i) BindReward(rewards.RewardItems.at(i), *cells[i]);
  list.Add(rewards.RewardItemsMultipleAdd, BindReward);
}

// Items and experience are handed out before `JieSuan`, so the settlement finds them already in
// place.
void NightEndModal2::Continue() {
  ResetTimeScale();
  const RewardManager& rewards = Game().Rewards();
  for (const RewardItem& reward : rewards.RewardItems) {
    Camp().Warehouse().AddItem(reward.inventoryItem, reward.num);
  }
  for (const SurvivorPtr& survivor : Camp().InHouseSurvivors()) {
    survivor->GainExperience(rewards.Experience(), true);
  }
  Audio().FadeBackground(kMusicFadeSeconds);
  Game().JieSuan(true);

  Canvas().CloseModal();
  // A death ends the run only under the rule against it. `SetFailByFaZhe` is called on the modal
  // once it is open, to replace the usual title and take away the retry.
  if (_hasDead && Camp().IsFaZheOpen(RuleId::kNoDeaths)) {
    Canvas().ShowModal<FailModal>().SetFailByFaZhe();
  } else {
    Canvas().ShowModal<ZiMuModal>();
  }
}

}  // namespace velkaro
