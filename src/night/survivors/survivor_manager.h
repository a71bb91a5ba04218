#pragma once

#include <string>
#include <vector>

#include "camp/survivors/survivor_inst.h"
#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class BuildInst;
class SurvivorController;
enum class CampDayStateEnum;

// Keeps a figure in the scene for everyone who is in the camp, and for the helpers that the radio calls. The
// game scene has one, and the visit to the run ends with it.
class SurvivorManager : public Behaviour {
 public:
  // Outside the game scene the first throws and the second is null.
  static SurvivorManager& Instance();
  static SurvivorManager* TryInstance();
  // A walkable point in the middle of the camp.
  static Vec2 RandomPos();

  // In the order of their coming, helpers and the dying included.
  std::vector<Ref<SurvivorController>> AllSurvivors() const;
  SurvivorList HelpSurvivors() const;

  // Dressed and standing somewhere, with nothing to do yet. Throws if the survivor has a figure already.
  SurvivorController& CreateSurvivor(SurvivorPtr survivor);
  // A new figure in place of any other, which fights at once.
  SurvivorController& CreateFightSurvivor(SurvivorPtr survivor);
  // Arms everyone. They stroll on for a moment before they go hunting.
  void StartFight();
  // The fall is over, and the figure goes.
  void SurvivorDead(SurvivorPtr survivor);
  // Sizes the figure for the survivor's mutation.
  static void SetShengHuaSkin(const SurvivorInst& survivor);
  // Empties the camp for an ending.
  void Clear();

  // An armed stranger for one night. With level 0 it is drawn from the radio station's range.
  SurvivorPtr AddHelpSurvivor(const BuildInst& radio, int level);
  // Ignores the camp's own people. The figure lingers for the delay.
  void RemoveHelpSurvivor(SurvivorPtr survivor, float delayDestory = 0);

  // While the building map lies over the camp, a speech bubble would lie under it unread: the walkers'
  // remarks go on out of sight until the map has closed.
  void HoldTalk(bool held);

  // Once in a visit, when its first day has begun: the time for the camp's dogs to turn up.
  Signal<> OnFirstDay;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void OnDayStateChange(CampDayStateEnum state);
  void BeginDay();
  void OnSurvivorChange();
  void OnSurvivorWeaponChange();
  void OnGameEnd();
  void RemoveActor(const std::string& survivorId);

  OrderedMap<std::string, Ref<SurvivorController>> _actors;
  bool _isInited = false;
};

}  // namespace velkaro
