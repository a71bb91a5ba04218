#pragma once

#include <memory>
#include <string>

#include "buildings/builds.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "combat/layers.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/physics/collider.h"
#include "night/field/fight_data.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_manager.h"
#include "night/zombies/zombie_controller.h"
#include "support/battle_test.h"
#include "support/camp_fixture.h"

namespace velkaro {

// Something for zombies to hit that neither moves nor hits back, and counts as a person.
class Punchbag : public Healther, public HealtherSurvivorProtocol {
 public:
  class Controller : public HealtherController {
    void OnTakeDamage(DamageContext&) override {
      GetHealther()->As<Punchbag>()->hits.push_back(Time().Now());
    }
    void OnDead() override { Fight().NotifyDummyDead(*GetHealther()); }
  };

  Punchbag() {
    _id = NewGuid();
    _initHealth = _health = 100000;
  }

  // When each hit landed.
  std::vector<float> hits;
};

// Puts the zombies that it makes on one spot, and remembers the last.
class SpotCreator : public IZombieCreator {
 public:
  explicit SpotCreator(Vec2 spot) : _spot(spot) {}

  bool OnSetPosition(Object& zombie) override {
    zombie.SetPosition(_spot);
    return true;
  }
  void OnInit(HealtherController& zombie) override {
    made = std::static_pointer_cast<ZombieInst>(zombie.GetHealther());
  }

  ZombiePtr made;

 private:
  Vec2 _spot;
};

// Zombies by hand, in the real game's scene.
class ZombieTest : public BattleTest {
 protected:
  static constexpr Vec2 kFarField{7, 0};

  ZombieTest() { EnterCamp(); }

  // A night with the buildings and nobody else, whose schedule has not begun.
  void BeginEmptyNight() {
    for (const SurvivorPtr& survivor : Camp().Survivors()) survivor->WorkState = SurvivorWorkStateEnum::REST;
    Game().NotifySurvivorChange();
    BeginNight();
  }

  // Its skills, which have tests of their own, are taken away.
  ZombiePtr Spawn(std::string_view kind, Vec2 spot = kFarField, bool isBoss = false) {
    const auto creator = std::make_shared<SpotCreator>(spot);
    Fight().GenZombie(kind, 1, isBoss, creator);
    WaitUntil([&] { return creator->made != nullptr; });
    creator->made->SetIsSkillInvalid(true);
    return creator->made;
  }

  static std::shared_ptr<Punchbag> AddPunchbag(Vec2 spot) {
    Object& object = FightData::Instance().Self().AddChild("Punchbag");
    object.SetPosition(spot);
    object.AddChild("Effect");
    object.Add<Collider>(Shape::Circle(Vec2(0), 0.25f), kDummyLayer);
    auto punchbag = std::make_shared<Punchbag>();
    auto& controller = object.Add<Punchbag::Controller>();
    controller.SetHealther(punchbag);
    Fight().AddDummyHealther(controller);
    return punchbag;
  }

  // It is gone on return, and its object is back in the pool.
  static void Slay(ZombiePtr zombie) {
    zombie->Controller()->SetIsPlayDeadAnim(false);
    zombie->Controller()->Kill();
  }

  static void ClearField() {
    for (const ZombiePtr& zombie : ZombieList(Fight().Zombies())) Fight().RemoveZombie(*zombie);
    for (const HealtherPtr& decoy : std::vector(Fight().DummyHealthers())) Fight().NotifyDummyDead(*decoy);
  }

  static HealtherPtr House() { return Builds::Instance().Fighters().front(); }
  static void FortifyHouse() {
    House()->SetInitHealth(1000000);
    House()->SetHealth(1000000);
  }
  static void SetKind(std::string_view kind, std::string_view column, int value) {
    TablesUtil::SetCell("TbZombie", kind, column, std::to_string(value));
  }
  static void OpenRule(RuleId rule) { Camp().OpenFaZheIds.push_back(static_cast<int>(rule)); }
};

}  // namespace velkaro
