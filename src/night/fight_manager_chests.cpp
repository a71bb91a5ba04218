/*
 * Drops the night's chests, finds room for them and tells when they are done with. A drop is
 * clamped to the drop area, shifted off the chests already lying there and then moved onto
 * walkable ground. A chest stays in the shared list until it finishes, and taking it out triggers
 * the end check, because the night cannot be won while chests remain.
 */
#include <algorithm>

#include "app/random_streams.h"
#include "camp/game_manager.h"
#include "combat/healther_controller.h"
#include "config/global_keys.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "night/chests/chest.h"
#include "night/field/fight_data.h"
#include "night/fight_manager.h"
#include "rules/game_utils.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr std::string_view kChestTemplate = "Prefabs/Game/Night/Chest";
constexpr TextId kChestsOpenByThemselves{"1998"};
constexpr int kPercent = 100;

}  // namespace

// The nightly cap comes first and binds bosses too; below it a boss skips both the gap and the
// chance. The counter holds drops, not chests still lying there, so opening one makes no room for
// another.
bool FightManager::RollChestDrop(bool isBoss) const {
  if (_chestCounter >= Global(kChestsPerNightMax)) return false;
  if (isBoss) return true;
  if (Time().Now() - _chestLastTime <= GlobalSeconds(kChestDropGap)) return false;
  // A night without any chest would be a sour one, so its last zombie makes up for it.
  const bool isOwed = IsZombieFinish() && _chestCounter == 0;
  const int chance = isOwed ? kPercent : RoundToInt(Global(kChestDropChance) * kPercent);
  return chance >= Streams().Default().Range(0, kPercent);
}

void FightManager::DropChest(Vec2 position) {
  const Rect area = ChestGrid::DropArea(Camera::View());
  // Were the area ever inverted, this order of min and max would still give a definite point: the
  // left edge wins across and the upper edge wins in height.
  const Vec2 inside{std::max(std::min(position.x, area.max.x), area.min.x),
                    std::min(std::max(position.y, area.min.y), area.max.y)};
  Chest& chest = Instantiate(kChestTemplate, FightData::Instance().Self(), inside).Get<Chest>();
  // Runs before the chest joins the list, or its own box would count as taken and it would be
  // moved every time.
  FixChestPos(chest);
  _chests.emplace_back(chest);
  ++_chestCounter;
  if (IsZombieFinish()) chest.HideClose();
  Game().NotifyChestDrop(chest);
  _chestLastTime = Time().Now();
}

void FightManager::FixChestPos(Chest& chest) {
  std::vector<Rect> others;
  for (const Ref<Chest>& other : _chests) others.push_back(other->Get<Collider>().Bounds());
  const Rect box = chest.Get<Collider>().Bounds();
  Vec2 position = chest.Position();
  if (!ChestGrid::IsFree(box, others)) {
    // Built at the first overlap and then kept, so the view and the box size of that moment serve
    // for the rest of the night.
    if (!_chestGrid) _chestGrid.emplace(ChestGrid::DropArea(Camera::View()), box.Size());
    position = _chestGrid->NearestFreeCell(position, others);
  }
  chest.Self().SetPosition(SamplePosition(position));
}

void FightManager::LetChestsOpen() {
  for (const Ref<Chest>& chest : _chests) chest->HideClose();
  // The exchange returns the old value, so the tip shows once however often this runs.
  if (!std::exchange(_isStartAutoOpenChest, true)) Canvas().ShowTip2(kChestsOpenByThemselves);
}

void FightManager::NotifyChestFinish(Chest& chest) {
  Game().NotifyChestFinish(chest);
  // A second notice for the same chest erases nothing and so starts no second end check.
  if (std::erase(_chests, &chest) > 0) CheckEndGame();
}

bool FightManager::HasIdleChest() const {
  return std::ranges::any_of(_chests, [](const Ref<Chest>& chest) { return chest->IsIdle(); });
}

std::vector<Ref<Chest>> FightManager::AllChests() const {
  std::vector<Ref<Chest>> chests = _chests;
  std::erase_if(chests, [](const Ref<Chest>& chest) { return chest->IsOpened(); });
  return chests;
}

Ref<Chest> FightManager::RandomNearestIdleChest(const Healther& unit,
                                                std::span<const Ref<Chest>> excludes) const {
  if (!unit.Controller()) return nullptr;
  return GameUtils::FindMinDistance(
      _chests, unit.Controller()->Position(), [](const Ref<Chest>& chest) { return chest->Position(); },
      [&](const Ref<Chest>& chest) { return chest->IsIdle() && std::ranges::count(excludes, chest) == 0; });
}

std::vector<Ref<Object>> FightManager::ClickableTransforms() const {
  std::vector<Ref<Object>> objects;
  for (const Ref<Chest>& chest : _chests) objects.emplace_back(chest->Self());
  return objects;
}

}  // namespace velkaro
