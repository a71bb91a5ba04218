/*
 * Supplies the ground and the plain units on which the combat tests run. `ArenaTest` starts a run,
 * registers the behaviours and a small skeleton, and opens a field; `Stand` then builds a unit on
 * it, which `Walker` and `Arm` extend with movement and attack. The controller writes the hooks it
 * hears into a journal, so a test can act, wait and compare the order of events.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/healther_attack_ai.h"
#include "combat/healther_controller.h"
#include "combat/healther_move.h"
#include "combat/layers.h"
#include "driver/prepared_runs.h"
#include "engine/anim/skeleton.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/behaviours.h"
#include "rules/damage_context.h"
#include "rules/healther_skill_handler.h"
#include "support/scene_test.h"

namespace velkaro {

using Journal = std::vector<std::string>;

// A unit of no particular kind: 100 health, and no defence.
class Doll : public Healther {
 public:
  explicit Doll(std::string id) {
    _id = std::move(id);
    // Both start equal, so a new doll is at full health and healing cannot raise it further.
    _health = _initHealth = 100;
  }

  float FinalAttackRange() const override { return range; }
  float AttackCdTime() const override { return 2; }

  float range = 1.2f;
};

// Writes down the hooks that a kind of unit would hear.
class DollController : public HealtherController {
 public:
  using HealtherController::_shield;

  // In order of the calls. Other recorders may write into the same list, which shows how hooks of
  // two units interleave.
  Journal journal;
  std::function<void()> whenDead;

 private:
  // The base runs first and the entry follows. `newHealth` may be negative: 120 damage to a fresh
  // doll is noted as "health 100>-20".
  void OnHealthChange(int oldHealth, int newHealth, bool add) override {
    HealtherController::OnHealthChange(oldHealth, newHealth, add);
    journal.push_back(fmt::format("health {}>{}", oldHealth, newHealth));
  }
  void OnShieldChange(int oldShield, int newShield, bool) override {
    journal.push_back(fmt::format("shield {}>{}", oldShield, newShield));
  }
  void OnGeDang(DamageContext&) override { journal.push_back("block"); }
  void OnDead() override {
    journal.push_back("dead");
    // Runs inside the hook, so it can change the scene while the hit that killed the unit is still
    // being handled.
    if (whenDead) whenDead();
  }
};

class DollMove : public HealtherMove {
 public:
  float MoveSpeed() const override { return speed; }
  float PaceFactor() const override { return pace; }
  void OnMoveAnimEvent(const std::string& eventName) override { events.push_back(eventName); }

  float speed = 2;
  float pace = 1;
  Journal events;

 private:
  void OnPhysicsStep() override {
    // The base step goes first, so the lines are updated from its result.
    HealtherMove::OnPhysicsStep();
    UpdateIndicateLines();
  }
};

// Strikes whoever came into reach first.
class DollAttack : public HealtherAttackAI, public TriggerListener {
 public:
  int strikes = 0;

 private:
  void OnTriggerEnter(Collider& other) override {
    // The target is added before the attack is tried, or the first one to arrive would find the
    // list empty. If the attack is not ready yet, nothing happens until `OnAttackReady` is called
    // again.
    AddTarget(HealtherController::Of(other)->GetHealther());
    OnAttackReady();
  }
  void OnTriggerExit(Collider& other) override { RemoveTarget(HealtherController::Of(other)->GetHealther()); }
  void OnAttackReady() override {
    if (_isAttackReady && !Targets().empty()) Attack(Targets().front());
  }
  void OnAttack(const HealtherPtr& target) override {
    HealtherAttackAI::OnAttack(target);
    ++strikes;
  }
};

// Open ground in a new run, on which to stand units whose animations have round lengths.
class ArenaTest : public SceneTest {
 protected:
  ArenaTest() {
    StartNewRun();
    RegisterGameBehaviours();
    // The waits in the tests are worked out from these lengths and event times, so a change here
    // shifts what they see. "death" takes 0.5 seconds, for example, and "resurrection" 1.
    AddAsset("skeletons/Doll.xml", R"(
      <Skeleton art="doll.svg">
        <Bone name="weapon near" at="20 50"/>
        <Animation name="idle" length="1"/>
        <Animation name="walk" length="1"><Event name="on" at="0.5"/></Animation>
        <Animation name="attack" length="0.5"/>
        <Animation name="skill" length="1"/>
        <Animation name="death" length="0.5"/>
        <Animation name="burst" length="0.5"><Event name="bang" at="0.2"/></Animation>
        <Animation name="resurrection" length="1"/>
      </Skeleton>)");
    AddAsset("skeletons/doll.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"/>)");
    // `FloatingTexts` searches below this object for its labels.
    _field = InWorld(R"(<Object behaviour="FightData EffectManager"/>)");
    // The mesh is a square from -10 to 10 on both axes; units have to be stood inside it.
    Navigation().Rebuild({{-10, -10}, {10, 10}}, {});
  }

  // It can neither walk nor attack until it is given a `DollMove` or `Arm`ed.
  DollController& Stand(HealtherPtr unit, Vec2 at = Vec2(0), LayerMask layer = kPlayerLayer) {
    // The children are found by name, as in `Child("Skin")` or `Child("AttackAI")`, so renaming
    // one breaks its users.
    Object& object = InWorld(R"(
      <Object behaviour="Collider" radius="0.3">
        <Skeleton name="Skin" skeleton="Skeleton/Doll" animation="idle"/>
        <Object name="Shadow"/> <Object name="Effect"/> <Object name="EffectNoScale"/> <HealthBar/>
        <Object name="PoFang" active="false"/>
        <Sprite name="IndicateLine1" picture="Battle/move-line-tail" active="false"/>
        <Sprite name="IndicateLine2" picture="Battle/move-line" active="false"/>
        <Collider name="AttackAI" radius="0.1" layer="Weapon" meets="Zombie"/>
      </Object>)");
    object.SetPosition(at);
    object.Get<Collider>().SetLayer(layer);
    auto& figure = object.Add<DollController>();
    figure.SetHealther(std::move(unit));
    // Comes last, when the object has its place and layer and the controller has its unit.
    figure.InitFight();
    return figure;
  }
  DollController& Stand(Vec2 at = Vec2(0), LayerMask layer = kPlayerLayer) {
    // The counter gives each doll of a test its own id: doll1, doll2 and so on.
    return Stand(std::make_shared<Doll>(fmt::format("doll{}", ++_dolls)), at, layer);
  }
  DollController& Walker(Vec2 at = Vec2(0)) {
    DollController& figure = Stand(at);
    figure.Self().Add<DollMove>();
    return figure;
  }
  // Goes on the child that carries the trigger collider. That collider meets the Zombie layer, so
  // a target has to stand on it.
  static DollAttack& Arm(HealtherController& figure) { return figure.Child("AttackAI").Add<DollAttack>(); }

  // Hands over finished damage, with no attack or defence worked in. `from` may be null for a hit
  // without an attacker.
  static void Hit(HealtherController& victim, float damage, HealtherPtr from = nullptr) {
    victim.OnDamage({std::move(from), victim.GetHealther(), damage});
  }
  static std::string Playing(const HealtherController& figure) {
    return figure.SkeletonAnimation()->Current()->Name();
  }
  static bool FacesRight(const HealtherController& figure) { return figure.Child("Skin").IsMirrored(); }
  Journal FloatingTexts() const {
    Journal texts;
    for (const Ref<Label>& label : _field->AllInChildren<Label>()) texts.push_back(label->Text());
    return texts;
  }

  Ref<Object> _field;

 private:
  int _dolls = 0;
};

}  // namespace velkaro
