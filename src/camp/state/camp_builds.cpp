/*
 * Adds and upgrades the camp's buildings and decides from their research whether the run is won.
 * Each kind of building has at most one instance, looked up by `FindBuild`, and its special
 * behaviour sits in a handler made for each call. Research in the infirmary leads to the perfect
 * ending and research at the radio station to the normal one, both helped by the scientists'
 * talent.
 */
#include "camp/camp_manager.h"

#include <algorithm>

#include "camp/builds/build_handler_factory.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"

namespace velkaro {
namespace {

// In percent of the research.
float ScientistBonus(const CampManager& camp) {
  // The talent is a fraction: 0.15 adds 15 points.
  const Talent talent = camp.OccupationTalent(kScientistRole);
  return talent.IsActive() ? talent.Param0LevelValue() * 100 : 0;
}

}  // namespace

BuildPtr CampManager::FindBuild(BuildId id) const {
  const auto found = std::ranges::find(_builds, id, &BuildInst::Kind);
  return found == _builds.end() ? nullptr : *found;
}

int CampManager::BuildTotalLevel() const {
  int total = 0;
  for (const BuildPtr& build : _builds) total += build->level;
  return total;
}

BuildPtr CampManager::AddBuild(const cfg::Build& row, int pos) {
  // Asking for a kind that already stands returns that building and uses up none of
  // `buildableNum`.
  if (BuildPtr standing = FindBuild(BuildId{row.Id})) return standing;
  --buildableNum;
  BuildPtr build = BuildInst::Create(row, pos);
  build->buildRemainDay = Global(kConstructionDays);
  // `OnInit` runs before the building joins `_builds`, so `FindBuild` cannot find it yet;
  // listeners are told only once it is there.
  BuildHandlerFactory::CreateHandler(build->Kind())->OnInit(*build);
  _builds.push_back(build);
  Game().NotifyBuildChange();
  return build;
}

BuildPtr CampManager::LevelUpBuild(BuildId id) {
  BuildPtr build = FindBuild(id);
  // Returns null if there is no such building, and the building itself if it could not grow. A
  // non-null result therefore does not prove that a level was gained.
  if (!build || !build->Grow()) return build;
  // The tip is set only on reaching exactly the unlock level, with the post still empty.
  if (build->glyId.empty() && build->level == Global(kAdministratorUnlockLevel)) build->isGlyTip = true;
  BuildHandlerFactory::CreateHandler(id)->OnLevelUp(*build);
  Game().NotifyBuildLevelUp();
  return build;
}

void CampManager::SetBuildExtFunRemainDay(BuildId id, int remainDay) {
  if (const BuildPtr build = FindBuild(id)) build->extFunRemainDay = remainDay;
}

int CampManager::DiantaiProgress() const {
  const BuildPtr radio = DiantaiBuild();
  return radio ? radio->extFunData.processVal : 0;
}

int CampManager::YiLiaoShiProgress() const {
  const BuildPtr infirmary = YiLiaoShiBuild();
  if (!infirmary || !infirmary->extFunData.IsSet()) return 0;
  return std::min(ExtFunData::kComplete,
                  infirmary->extFunData.processVal + RoundToInt(ScientistBonus(*this)));
}

bool CampManager::IsResearchComplete(BuildId id) const {
  const BuildPtr build = FindBuild(id);
  if (!build || !build->extFunData.IsSet()) return false;
  // The bonus is not rounded here: 90 points and a bonus of 9.6 make 99.6, whereas
  // `YiLiaoShiProgress` counts the bonus as 10.
  return static_cast<float>(build->extFunData.processVal) + ScientistBonus(*this) >= ExtFunData::kComplete;
}

bool CampManager::IsPerfectPass() const { return IsResearchComplete(kInfirmary); }

bool CampManager::IsWon() const { return IsPerfectPass() || IsResearchComplete(kRadioStation); }

// More than a test: each call that finds the research complete adds a log entry and starts the
// ending.
bool CampManager::CheckGameCompletionPerfect() {
  if (!IsPerfectPass()) return false;
  AddLogInst(LogTypeEnum::KangTiSuccess);
  Stage().ShowEnding(Ending::kPerfect);
  return true;
}

bool CampManager::CheckGameCompletionNormal() {
  if (!IsResearchComplete(kRadioStation)) return false;
  AddLogInst(LogTypeEnum::BaoHuajiEndBuild);
  Stage().ShowEnding(Ending::kNormal);
  return true;
}

}  // namespace velkaro
