/*
 * Takes a run through camp, night and morning by calling the game's managers directly, and steps
 * frames after each stage so that the game can catch up. EnterCamp comes first, since it loads the
 * scene that the other stages work on. The night then goes through BeginNight and one of the two
 * fight starts, or through the night screen.
 */
#include "driver/battle_driver.h"

#include "app/scenes.h"
#include "buildings/builds.h"
#include "camp/game_manager.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "night/chests/chest.h"
#include "night/field/ground.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_manager.h"
#include "night/zombies/zombie_controller.h"
#include "night/zombies/zombie_inst.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr Color kNightLight = Color::Rgb(0x6E76A9);

void SetLight(Color color) { Scene().FindFirst<GlobalLight>()->SetColor(color); }

}  // namespace

void BattleDriver::EnterCamp(int ground) {
  if (!LiveCamp()) StartNewRun();
  SaveAndLeaveRun();
  LoadGameScene();
  WaitForScene("Game");
  // Qualified because the driver has a Canvas() of its own, which gives the plain scene object.
  velkaro::Canvas().ClosePanel();
  Game().InitializeGameManager();
  Builds::Instance().Init();
  Ground::Instance().Show(ground);
  Camp().Reports.clear();
  Camp().DayState().SetDayState(CampDayStateEnum::Day);
  Frames(2);
}

void BattleDriver::EnterDay(int ground) {
  EnterCamp(ground);
  Game().FinishNight();
  Frames(2);
}

void BattleDriver::BeginNight() {
  SetLight(kNightLight);
  Camp().DayState().SetDayState(CampDayStateEnum::Night);
  Game().InitNewFight();
  Frames();
}

void BattleDriver::BeginNightOnScreen() {
  SetLight(kNightLight);
  Camp().DayState().SetDayState(CampDayStateEnum::Night);
  velkaro::Canvas().ShowPanel("NightPanel");
  Frames();
}

void BattleDriver::StartFight() {
  Game().StartGame();
  Frames();
}

void BattleDriver::StartFightWithoutZombies() {
  // Goes past Game().StartGame(), which StartFight uses, and wakes only the survivors.
  SurvivorManager::Instance().StartFight();
  Frames();
}

void BattleDriver::BeginMorning() {
  Game().JieSuan(true);
  Frames();
  Camp().Reports.clear();
  // Undoes the night colour that either way into the night has set.
  SetLight(kWhite);
  Game().FinishNight();
  velkaro::Canvas().ClosePanel();
  Frames(2);
}

std::shared_ptr<ZombieInst> BattleDriver::SpawnZombie(std::string_view kind, Vec2 position, bool isBoss) {
  // A copy, to tell the newcomer from those already there. Comparing counts would fail if another
  // zombie died in the same frames.
  const ZombieList before = Fight().Zombies();
  const auto hasCome = [&] {
    // hasZombie() comes first because back() needs a list that is not empty.
    return Fight().hasZombie() && std::ranges::count(before, Fight().Zombies().back()) == 0;
  };
  Fight().GenZombie(kind, 1, isBoss);
  WaitUntil(hasCome, 1, "the zombie");
  const std::shared_ptr<ZombieInst> zombie = Fight().Zombies().back();
  zombie->Controller()->Self().SetPosition(position);
  return zombie;
}

Chest& BattleDriver::DropChest(Vec2 position) {
  Ref<Chest> dropped;
  const Tracked listening;
  // Connected before the kill, so that the drop cannot be missed. The handler writes to a local,
  // and `listening`, declared after it, is destroyed first.
  Game().OnChestDrop.Connect(listening, [&](Chest& chest) { dropped = chest; });
  SpawnZombie(kPlainZombie.Key(), position, true)->Controller()->Kill();
  WaitUntil([&] { return !!dropped; }, 5, "the chest");
  Frames();
  return *dropped;
}

}  // namespace velkaro
