#pragma once

#include <memory>

#include "engine/core/id.h"

namespace velkaro {

class SurvivorInst;

// Why a night was lost. The battle only ever reports the fall of the main house.
enum class FailEnum { Survivor, Camp };

enum class Ending {
  kNormal,   // rescued by radio
  kPerfect,  // the antibody
};

// The little that the model asks of the screens and the battle above it. The game scene installs the real
// stage; this one does nothing, so a run can be played with no scene at all.
class RunStage {
 public:
  virtual ~RunStage() = default;

  virtual void ShowDay() {}
  // Clears the survivors from the scene and starts the ending's sequence.
  virtual void ShowEnding(Ending) {}
  virtual void ShowTip(TextId) {}

  // Makes tonight's battle manager.
  virtual void BeginBattle() {}
  // Has the battle count the loss. Play is paused already.
  virtual void LoseBattle(FailEnum) {}
  // Empties the night's scene, battle manager included.
  virtual void ClearBattle() {}
  // Rids the survivor's figure of what the fight has left on it.
  virtual void ResetActor(SurvivorInst&) {}
  // 0 while there is no battle.
  virtual int LiveZombieCount() const { return 0; }
};

RunStage& Stage();
void SetStage(std::unique_ptr<RunStage> stage);

}  // namespace velkaro
