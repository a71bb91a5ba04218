/*
 * Joins the camp's model to the battle and the user interface for as long as a GameStage object
 * exists. OnCreate installs a FieldStage, through which the run shows its days and endings and
 * begins, loses and clears battles, and a CampScreens, through which the field opens modals and
 * reaches the day panel. OnDestroy puts the plain base classes back. Neither class keeps any
 * state: each call looks up the canvas, the panel or the fight afresh.
 */
#include "game/scenes/game_stage.h"

#include "camp/run_stage.h"
#include "camp/survivors/survivor_inst.h"
#include "combat/healther_controller.h"
#include "engine/core/memory.h"
#include "night/field/field_screens.h"
#include "night/field/fight_data.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_manager.h"
#include "ui/buildings/build_det_modal.h"
#include "ui/day/day_panel.h"
#include "ui/features/air_drops/kong_tou_modal.h"
#include "ui/features/scavenging/la_ji_finish_modal.h"
#include "ui/features/scavenging/la_ji_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/night/endings/game_pass_modal.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

class FieldStage final : public RunStage {
 public:
  void ShowDay() override {
    // The field stays for the whole run, and the night that has gone freed its zombies, bullets and effects:
    // what they held would otherwise be spread over by every later day and night, and by the runs after.
    GiveBackFreedMemory();
    Canvas().ShowPanel("DayPanel");
  }
  void ShowEnding(Ending ending) override {
    // Booked before its story plays, which a game stopped midway would otherwise leave to be won again.
    GamePassModal::BookWin(ending == Ending::kPerfect);
    SurvivorManager::Instance().Clear();
    // Any ending other than kPerfect is booked and shown as the normal one.
    Canvas().ShowModal(ending == Ending::kPerfect ? "Prefabs/Game/UIPanel/GameCompletionPerfectModal"
                                                  : "Prefabs/Game/UIPanel/GameCompletionNormalModal");
  }
  void ShowTip(TextId tip) override { Canvas().ShowTip2(tip); }

  // The manager sits on a new child of the FightData object, not on the stage's own object.
  void BeginBattle() override { FightData::Instance().Self().AddChild("FightManager").Add<FightManager>(); }
  void LoseBattle(FailEnum cause) override { Fight().Dead(cause); }
  void ClearBattle() override { FightData::Instance().ClearFightData(); }

  void ResetActor(SurvivorInst& survivor) override {
    // A survivor may have no controller, and then there is nothing to clear.
    if (HealtherController* actor = survivor.Controller()) actor->ClearFightStatus();
  }
  int LiveZombieCount() const override {
    const FightManager* fight = FightManager::Instance();
    // With no fight manager the count is zero, so this can be asked outside a battle too.
    return fight ? static_cast<int>(fight->Zombies().size()) : 0;
  }
};

class CampScreens final : public FieldScreens {
 public:
  void OpenBuild(const std::shared_ptr<BuildInst>& build) override { BuildDetModal::Show(build, false); }
  void ShowPileHint(Vec2 screenPoint) override {
    // With no day panel the hint is simply dropped, and HidePileHint likewise does nothing.
    if (const auto day = Canvas().FindPanel<DayPanel>()) day->ShowPileHint(screenPoint);
  }
  void HidePileHint() override {
    if (const auto day = Canvas().FindPanel<DayPanel>()) day->HidePileHint();
  }
  bool IsInReach(const Rect& screenArea) const override {
    const auto day = Canvas().FindPanel<DayPanel>();
    // Without a day panel every area counts as in reach; with one, the panel decides.
    return !day || day->LeavesInReach(screenArea);
  }
  void OpenSurvivor(const std::shared_ptr<SurvivorInst>& survivor) override {
    SurvivorDetModal::Show(survivor, true);
  }
  void OpenPile(const std::shared_ptr<LaJiInst>& pile) override {
    Canvas().ShowModal<LaJiModal>("Prefabs/Game/UIPanel/LaJi/LaJiModal").Set(pile);
  }
  void OpenClearedPile(const std::shared_ptr<LaJiInst>& pile,
                       const std::shared_ptr<SurvivorInst>& worker) override {
    Canvas().ShowModal<LaJiFinishModal>("Prefabs/Game/UIPanel/LaJi/LaJiFinishModal").Set(pile, worker);
  }
  void OpenAirDrop(const std::shared_ptr<KongTouInst>& drop) override {
    Canvas().ShowModal<KongTouModal>().Set(drop);
  }
};

}  // namespace

void GameStage::OnCreate() {
  SetStage(std::make_unique<FieldStage>());
  SetScreens(std::make_unique<CampScreens>());
}

// The base classes go in rather than null, so whoever calls the stage or the screens after the
// scene has gone still finds an object there.
void GameStage::OnDestroy() {
  SetStage(std::make_unique<RunStage>());
  SetScreens(std::make_unique<FieldScreens>());
}

}  // namespace velkaro
