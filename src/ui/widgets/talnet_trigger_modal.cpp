/*
 * Pops up a talent that has taken effect, with its level, its description and two numbers: the
 * initial value and the resulting one. Show opens the popup and fills it in one call. The numbers
 * come from the caller's getters, except for the teacher, whose values are read from the night's
 * rewards.
 */
#include "ui/widgets/talnet_trigger_modal.h"

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/rewards/reward_manager.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kCloseSound{"101"};

// What the two numbers are, for the roles whose talent has a word of its own for it.
constexpr std::pair<RoleId, TextId> kGains[] = {
    {kTeacherRole, TextId{"851"}},     {kBuilderRole, TextId{"852"}},   {kHagglerRole, TextId{"809"}},
    {kSoldierRole, TextId{"653"}},     {kPoliceRole, TextId{"654"}},    {kDoctorRole, TextId{"655"}},
    {kScientistRole, TextId{"1884"}},  {kEngineerRole, TextId{"1885"}}, {kRangerRole, TextId{"1886"}},
    {kAuctioneerRole, TextId{"1887"}},
};

}  // namespace

TalnetTriggerModal& TalnetTriggerModal::Show(RoleId role, const ValueGetter& initValue,
                                             const ValueGetter& value) {
  auto& popup = Canvas().ShowModal<TalnetTriggerModal>();
  popup.SetOccupation(role, initValue, value);
  return popup;
}

void TalnetTriggerModal::OnCreate() { AddCloseListener("Content/Close", kCloseSound); }

// Fits the teacher alone, whose branch returns before the empty getters would be called.
void TalnetTriggerModal::SetOccupation(RoleId role) { SetOccupation(role, {}, {}); }

// For roles other than the teacher both getters must be callable. They are called once, during
// this call.
void TalnetTriggerModal::SetOccupation(RoleId role, const ValueGetter& initValue, const ValueGetter& value) {
  const Talent talent = Camp().OccupationTalent(role);
  SetLabel("Content/Name", talent.Name());
  SetLabel("Content/Level", fmt::format("Lv.{}", talent.level));
  SetLabel("Content/Desc", {talent.Desc(), talent.ParamShow()});
  // A role that is not in the table leaves the gain label as the template has it.
  if (const auto* gain = std::ranges::find(kGains, role, &std::pair<RoleId, TextId>::first);
      gain != std::end(kGains)) {
    SetLabel("Content/Gain", gain->second);
  }
  // The teacher's gain is the night's experience, which the popup reads itself.
  if (role == kTeacherRole) {
    SetLabel("Content/InitNum", Game().Rewards().InitExperience());
    SetLabel("Content/Num", Game().Rewards().Experience());
    return;
  }
  SetLabel("Content/InitNum", initValue());
  SetLabel("Content/Num", value());
}

}  // namespace velkaro
