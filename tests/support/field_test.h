#pragma once

#include <gmock/gmock.h>

#include "app/translation.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "night/field/field_screens.h"
#include "support/battle_test.h"
#include "support/camp_fixture.h"
#include "support/sounds.h"

namespace velkaro {

// Notes what the field asks of the screens.
struct ScreenRequests final : FieldScreens {
  void OpenBuild(const BuildPtr& opened) override { build = opened; }
  void OpenAirDrop(const std::shared_ptr<KongTouInst>& opened) override { airDrop = opened; }
  void OpenPile(const std::shared_ptr<LaJiInst>& opened) override { pile = opened; }
  void OpenClearedPile(const std::shared_ptr<LaJiInst>& opened, const SurvivorPtr& by) override {
    clearedPile = opened;
    worker = by;
  }
  void ShowPileHint(Vec2 screenPoint) override { pileHint = screenPoint; }
  void HidePileHint() override { pileHint.reset(); }

  BuildPtr build;
  std::shared_ptr<KongTouInst> airDrop;
  std::shared_ptr<LaJiInst> pile;
  std::shared_ptr<LaJiInst> clearedPile;
  SurvivorPtr worker;
  std::optional<Vec2> pileHint;
};

// For the buildings, piles and chests of the game scene.
class FieldTest : public BattleTest {
 protected:
  // In place of the real screens, from now on.
  static ScreenRequests& WatchScreens() {
    SetScreens(std::make_unique<ScreenRequests>());
    return static_cast<ScreenRequests&>(Screens());
  }

  // Empty while none is shown.
  std::string Tip() const {
    const Ref<Object> tip = Find("UiTip");
    return tip && tip->IsActive() ? tip->Get<Label>("Text").Text() : "";
  }
};

}  // namespace velkaro
