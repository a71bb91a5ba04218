#include "ui/features/expedition/tan_suo_work_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/outings/tan_suo_inst.h"
#include "camp/state/prop_use_inst.h"
#include "camp/survivors/survivor_inst.h"
#include "config/day_rows.h"
#include "engine/core/numbers.h"
#include "engine/scene/template.h"
#include "ui/features/expedition/tan_suo_rewards.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/survivors/survivor_equip_choose_item.h"

namespace velkaro {
namespace {

constexpr AudioId kOpenSound{"361"};
constexpr TextId kUnknownPlace{"1577"};
constexpr TextId kListComma{"widgets.list_comma"};

}  // namespace

void TanSuoWorkModal::OnCreate() { AddCloseListener("Content/Close", /*sound=*/{}); }

void TanSuoWorkModal::OnStart() { PlayAudioEffect(kOpenSound); }

void TanSuoWorkModal::Set(const std::shared_ptr<PropUseInst>& useInst) {
  const PropUseInst::Param& trip = useInst->ParamVal;
  const auto place = Camp().TanSuo().Place(TryParseInt(trip.survivorId).value_or(0));
  if (place && place->IsVisit) {
    const cfg::TanSuo& row = place->Data();
    SetLabel("Content/Info/Place/Value", TextId{row.Name});
    // A place lists a kind again to make it likelier; the player is told of each kind once.
    std::string kinds;
    for (auto kind = row.Rewards.begin(); kind != row.Rewards.end(); ++kind) {
      if (std::find(row.Rewards.begin(), kind, *kind) != kind) continue;
      if (!kinds.empty()) kinds += Translate(kListComma);
      kinds += Translate(TanSuoRewards::ListName(*kind));
    }
    SetLabel("Content/Info/Reward/Value", UiText(kinds));
  } else {
    SetLabel("Content/Info/Place/Value", kUnknownPlace);
    SetLabel("Content/Info/Reward/Value", UiText(Translate(kUnknownPlace)));
  }
  // The planned length of the trip, which stays the same while it runs.
  SetLabelArgs("Content/Info/RemainDay/Value", {place ? place->RemainDay : 0});

  Object& list = Child("Content/List");
  ClearChild(list);
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (std::ranges::count(trip.survivorIds, survivor->Id()) == 0) continue;
    // A tap on the portrait shows the member's sheet, without its actions while they are away.
    Instantiate("Prefabs/Game/Day/TanSuo/WorkSurvivorItem", list)
        .Get<SurvivorEquipChooseItem>()
        .Set(survivor, false);
  }
}

}  // namespace velkaro
