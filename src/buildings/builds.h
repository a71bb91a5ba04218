#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class BuildController;
class BuildInst;
class Healther;
enum class CampDayStateEnum;

// The camp's plots, each a child named by its number. By day they show how their buildings are doing; at
// nightfall the usable ones become fighting units.
class Builds : public Behaviour {
 public:
  // Outside the game scene the first throws and the second is empty.
  static Builds& Instance() { return *Find(); }
  static Ref<Builds> Find();
  static Vec2 CenterPos() { return Vec2(0); }
  static void BuildNavMesh();

  // Once the run has been loaded or created.
  void Init();
  // Null for a building that is on no plot.
  BuildController* Controller(const BuildInst& build) const;

  // Tonight's units of the usable buildings, in the camp's order. A fallen main house stays among them.
  std::vector<std::shared_ptr<Healther>> FightHealthers() const { return _fighters; }
  // The same without the copy, for a look in every step. A hit on a building may change it.
  const std::vector<std::shared_ptr<Healther>>& Fighters() const { return _fighters; }
  void RemoveFighter(const Healther& fallen);

  // The ground that the buildings take up, even while a dialog hides them all.
  std::vector<Shape> Footprints() const;

 private:
  void OnCreate() override;
  void OnBuildChange();
  void OnDayStateChanged(CampDayStateEnum state);
  void BeginNight();
  void BeginDay();

  std::set<int> _lastActivePos;
  std::vector<std::shared_ptr<Healther>> _fighters;
};

}  // namespace velkaro
