/*
 * Moves the camp's countdowns on by one night and carries out what falls due. `CoolDownDay` goes
 * through survivors, then buildings, then the timed uses such as expeditions and courses. They
 * share `CountDown`, which is true only on the step from 1 to 0, so a counter resting at 0 does
 * not fire again. Results are written straight into the survivors, buildings and trip records,
 * mostly with a report for the morning.
 */
#include "camp/camp_manager.h"

#include <algorithm>

#include "camp/builds/build_handler_factory.h"
#include "camp/supplies/supplier_effect_factory.h"
#include "config/global_keys.h"
#include "engine/core/numbers.h"

namespace velkaro {
namespace {

// Tells whether this was the last night.
bool CountDown(int& nights) { return nights > 0 && --nights == 0; }

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::find(ids, id) != ids.end();
}

void CoolDownSurvivor(SurvivorInst& survivor) {
  // Effects get their last night's action before the overdue ones are removed.
  for (const SupplierEffectPtr& effect : survivor.SupplierEffects()) {
    SupplierEffectFactory::CreateEffectInterface(*effect)->OnNightFinish(survivor, *effect);
  }
  survivor.RemoveOverdueEffects();

  CountDown(survivor.zhiliaoRemainDay);
  // Tests the counter and not the result of `CountDown`, so a patient whose counter was already at
  // 0 is released too.
  if (survivor.WorkState == SurvivorWorkStateEnum::ZhiLiao && survivor.zhiliaoRemainDay <= 0) {
    survivor.WorkState = SurvivorWorkStateEnum::IN_HOUSE;
    survivor.ganRanDu = survivor.ZhiliaoTargetGanRanDu();
  }
}

void ReportJobDone(CampManager& camp, const BuildInst& build) {
  const ExtFunData& job = build.extFunData;
  if (build.isFarmer()) {
    // A finished mutation is reported only if its survivor can still be found.
    camp.AddReport(ReportId::kCropRipe);
  } else if (build.isShengHua() && camp.FindSurvivor(job.survivorId)) {
    camp.AddReport(ReportId::kMutationDone);
  } else if (build.isWuQi()) {
    camp.AddReport(job.isDuanZao ? ReportId::kForgingDone : ReportId::kRemakeDone);
  }
}

void CoolDownStandingBuild(CampManager& camp, BuildInst& build) {
  CountDown(build.extFunRemainDay);
  if (CountDown(build.buildRemainDay)) {
    build.isBuildFinishTip = true;
    camp.AddReport(ReportId::kBuilt, build.id);
  }
  if (CountDown(build.levelUpRemainDay)) {
    build.isBuildFinishTip = true;
    // The building stays at its old level throughout the work and grows only when the countdown
    // ends.
    camp.LevelUpBuild(build.Kind());
    camp.AddReport(ReportId::kUpgraded, build.id);
  }
  if (CountDown(build.extFunData.remainDay)) ReportJobDone(camp, build);
  // Comes last, so the handler sees tonight's new level and finished job.
  BuildHandlerFactory::CreateHandler(build.Kind())->OnNightFinish(build);
}

void CoolDownBuild(CampManager& camp, BuildInst& build) {
  if (build.status == BuildStatus::Normal) {
    // Only a standing building runs its other countdowns. Under repair they are frozen, and on the
    // night the repair ends they do not move yet.
    CoolDownStandingBuild(camp, build);
  } else if (build.status == BuildStatus::Repairing && --build.repairRemainDay == 0) {
    build.status = BuildStatus::Normal;
    build.isRepairFinishTip = true;
    camp.AddReport(ReportId::kRepaired, build.id);
  }
}

void BringHome(CampManager& camp, PropUseInst::Param& trip, const SurvivorPtr& member) {
  member->WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  member->isIgnoreNextFenPei = true;
  // Added before the outcome is known, so `survivors` also holds those who died or were hurt.
  trip.survivors.push_back(member);
  if (!Contains(trip.failSurvivorIds, member->Id())) return;
  // A failed trip kills only those for whom `IsBinSi` holds; the others come back with extra
  // infection and are listed as injured.
  if (member->IsBinSi()) {
    camp.SurvivorDead(member, SurvivorDeadTypeEnum::TanSuo);
    trip.deadSurvivorIds.push_back(member->Id());
    camp.AddReport(ReportId::kDiedOnExpedition, member->Id());
  } else {
    member->ganRanDu += Global(kExpeditionInjuryInfection);
    trip.fushangSurvivorIds.push_back(member->Id());
  }
}

void EndExpedition(CampManager& camp, PropUseInst::Param& trip) {
  // For an expedition `survivorId` holds the number of the place. A number that is not on the map
  // marks nothing.
  if (const auto place = camp.TanSuo().Place(ParseInt(trip.survivorId))) place->IsVisit = true;
  // The result lists are rebuilt from the camp's survivors, so members who are no longer among
  // them are left out.
  trip.survivors.clear();
  trip.deadSurvivorIds.clear();
  trip.fushangSurvivorIds.clear();
  for (const SurvivorPtr& survivor : SurvivorList(camp.Survivors())) {
    if (Contains(trip.survivorIds, survivor->Id())) BringHome(camp, trip, survivor);
  }
  camp.AddReport(ReportId::kExpeditionBack);
}

void CoolDownCourse(const CampManager& camp, PropUseInst& course) {
  const SurvivorPtr pupil = camp.FindSurvivor(course.ParamVal.survivorId);
  if (!pupil || pupil->IsDead()) {
    // A course without a living pupil ends at once, and the flag lets `CoolDownPropUses` remove it
    // the same night.
    course.RemainDay = 0;
    course.IsClearZero = true;
  } else if (CountDown(course.RemainDay)) {
    pupil->SetRoleId(RoleId{course.ParamVal.roleId});
  }
}

}  // namespace

// Expeditions end last, so returning members have already had their own countdowns, and an injury
// is added on top of tonight's result.
void CampManager::CoolDownDay() {
  for (const SurvivorPtr& survivor : _survivors) CoolDownSurvivor(*survivor);
  for (const BuildPtr& build : _builds) CoolDownBuild(*this, *build);
  CoolDownPropUses();
}

void CampManager::CoolDownPropUses() {
  for (const PropUsePtr& use : _propUseInsts) {
    // Courses are taken out first because `CoolDownCourse` does its own counting; the branch below
    // would take off a second night.
    if (use->Is(kNightSchoolCourse)) {
      CoolDownCourse(*this, *use);
    } else if (CountDown(use->RemainDay) && use->Is(kExpeditionUse)) {
      EndExpedition(*this, use->ParamVal);
    }
  }
  // Removed after the loop, which erasing would upset. A use that is over but lacks `IsClearZero`
  // stays in the list.
  std::erase_if(_propUseInsts, [](const PropUsePtr& use) { return use->IsOver() && use->IsClearZero; });
}

}  // namespace velkaro
