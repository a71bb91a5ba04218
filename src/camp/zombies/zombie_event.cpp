/*
 * Rolls whether the coming night is special, picks its kind and draws the bosses or the outbreak
 * that go with it. Calc drives all of this: a failed roll raises zombieProbT and with it the next
 * chance, and a success resets it. Once isZombieEventTriggered is set, Roll stops using the
 * deadline for the first special night and applies the grace period instead.
 */
#include "camp/zombies/zombie_event.h"

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/save_checks.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/io/json_archive.h"
#include "rules/my_util.h"

namespace velkaro {
namespace {

ZombieEventTypeEnum DrawType() {
  using enum ZombieEventTypeEnum;
  // A weight of 0 keeps DOUBLE out of the draw while the rule is closed.
  const float doubleWeight = Camp().IsFaZheOpen(RuleId::kDoubleNightmare) ? Global(kDoubleNightWeight) : 0;
  return MyUtil::RandomByWeight<ZombieEventTypeEnum>({{TIDE, Global(kTideNightWeight)},
                                                      {BIG, Global(kOutbreakNightWeight)},
                                                      {BOSS, Global(kBossNightWeight)},
                                                      {DOUBLE, doubleWeight}});
}

}  // namespace

void ZombieEvent::Calc() {
  type = ZombieEventTypeEnum::NO;
  if (!Roll()) {
    Camp().AddReport(ReportId::kOrdinaryNight);
    AddToTally(zombieProbT);
    return;
  }
  // Must follow Roll, which reads both this flag and the tally reset below.
  isZombieEventTriggered = true;
  zombieProbT = 0;
  type = DrawType();
  if (HasBosses()) DrawBosses();
  // Comes after the type is drawn, and may itself turn the night into a tide.
  if (type == ZombieEventTypeEnum::BIG) DrawOutbreak();
  Camp().AddReport(ReportId::kSpecialNight);
}

bool ZombieEvent::Roll() const {
  if (Camp().IsFaZheOpen(RuleId::kAlwaysSpecialNights)) return true;
  const int day = Camp().Day();
  // Looks one day ahead: with kFirstSpecialNightBy at 5, the roll on day 4 is certain to succeed.
  if (!isZombieEventTriggered && day + 1 >= Global(kFirstSpecialNightBy)) return true;
  // Nights refused here still count as failed rolls in Calc, so the chance has grown by the time
  // the grace period ends.
  if (isZombieEventTriggered && day < Global(kSpecialNightGraceUntil)) return false;
  const float base = Game().DifficultValue(kSpecialNightChance);
  // A base of 0.1 after two failures gives 0.3.
  return Random().Value() <= base + base * static_cast<float>(zombieProbT);
}

void ZombieEvent::DrawBosses() {
  zombieBoss.clear();
  for (int left = Camp().IsFaZheOpen(RuleId::kTwoBosses) ? 2 : 1; left > 0; --left) {
    // Overwritten by each boss, so it ends up as the kind of the last one.
    zombieBossDataId = Camp().RandomZombieDataId();
    zombieBoss.push_back(
        {zombieBossDataId, Random().RangeInclusive(Global(kEarliestBossTime), Global(kNightLength))});
  }
}

void ZombieEvent::DrawOutbreak() {
  const std::vector<std::string> kinds = Camp().ZombieEnables();
  if (kinds.empty()) {
    // An outbreak needs a kind, and Validate insists on one for BIG, so with none enabled the
    // night becomes a tide.
    type = ZombieEventTypeEnum::TIDE;
  } else {
    zombieBossDataId = Random().Pick(kinds);
  }
}

void ZombieEvent::ClearType() {
  // Only the type is reset; the bosses and the tally stay. It changes before the notice goes out,
  // so that listeners already read NO.
  type = ZombieEventTypeEnum::NO;
  Game().NotifyZombieEventChange();
}

void ZombieBossInfo::Serialize(JsonArchive& archive) {
  archive.Field("dataId", dataId);
  archive.Field("time", time);
  archive.KeepUnknown(newerFields);
}

void ZombieEvent::Serialize(JsonArchive& archive) {
  archive.Field("zombieProbT", zombieProbT);
  archive.Field("type", type);
  archive.Field("zombieBossDataId", zombieBossDataId);
  archive.Field("zombieBoss", zombieBoss);
  archive.Field("isZombieNewTriggered", isZombieNewTriggered);
  archive.Field("isZombieBossTriggered", isZombieBossTriggered);
  archive.Field("isZombieTideTriggered", isZombieTideTriggered);
  archive.Field("isZombieBigTriggered", isZombieBigTriggered);
  archive.Field("isZombieEventTriggered", isZombieEventTriggered);
  archive.KeepUnknown(newerFields);
}

void ZombieEvent::Validate() const {
  // DOUBLE is the upper bound here, so a kind added after it needs this line changed.
  RequireEnum("The kind of night", type, ZombieEventTypeEnum::DOUBLE);
  RequireAmounts("The count of quiet nights", {zombieProbT});
  // An outbreak must name a known kind. On other nights the field may be empty, but a kind left
  // from an earlier night must still exist.
  if (type == ZombieEventTypeEnum::BIG || !zombieBossDataId.empty()) Tables().TbZombie.Get(zombieBossDataId);
  for (const ZombieBossInfo& boss : zombieBoss) {
    Tables().TbZombie.Get(boss.dataId);
    RequireAmounts("A boss's time", {boss.time});
  }
}

}  // namespace velkaro
