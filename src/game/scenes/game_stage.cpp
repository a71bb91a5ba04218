#include "game/scenes/game_stage.h"

#include "camp/run_stage.h"
#include "camp/survivors/survivor_inst.h"
#include "combat/healther_controller.h"
#include "night/field/fight_data.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_manager.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

class FieldStage final : public RunStage {
 public:
  void ShowEnding(Ending) override { SurvivorManager::Instance().Clear(); }
  void ShowTip(TextId tip) override { Canvas().ShowTip2(tip); }

  void BeginBattle() override { FightData::Instance().Self().AddChild("FightManager").Add<FightManager>(); }
  void LoseBattle(FailEnum cause) override { Fight().Dead(cause); }
  void ClearBattle() override { FightData::Instance().ClearFightData(); }

  void ResetActor(SurvivorInst& survivor) override {
    if (HealtherController* actor = survivor.Controller()) actor->ClearFightStatus();
  }
  int LiveZombieCount() const override {
    const FightManager* fight = FightManager::Instance();
    return fight ? static_cast<int>(fight->Zombies().size()) : 0;
  }
};

}  // namespace

void GameStage::OnCreate() { SetStage(std::make_unique<FieldStage>()); }

void GameStage::OnDestroy() { SetStage(std::make_unique<RunStage>()); }

}  // namespace velkaro
