/*
 * Shared ground for cases on the night screen: it brings a camp into the night, builds paths to
 * parts of the panel and reaches survivors and buildings behind them. `EnterQuietFight` goes
 * through `EnterNight`, so a case calls one or the other, after setting up its camp.
 */
#pragma once

#include "app/persistent_data.h"
#include "buildings/build_controller.h"
#include "buildings/builds.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "night/fight_manager.h"
#include "support/field_test.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {

// The night screen of a player who has seen its walkthrough.
class NightScreenTest : public FieldTest {
 protected:
  // Seconds allowed for a panel to finish sliding after a tap.
  static constexpr float kSlide = 0.4f;

  NightScreenTest() { PersistentData::SetBool(kNightGuideDoneKey, true); }

  void EnterNight() {
    EnterCamp();
    BeginNightOnScreen();
  }
  // Past the countdown of a night that only the case's own zombies come to, and that only the case ends.
  void EnterQuietFight() {
    // The globals are set before the night begins, so that it starts under them.
    SetGlobal(kNightCountdown, "0");
    SetGlobal(kNightLength, "600");
    SetGlobal(kZombieBatchMin, "0");
    SetGlobal(kZombieBatchLimit, "0");
    EnterNight();
    Wait(2.2f);
  }

  static std::string On(std::string_view part) { return fmt::format("NightPanel/{}", part); }
  // `part` is appended as it is, so it must bring its own slash, as in "/Select".
  static std::string Portrait(const SurvivorInst& survivor, std::string_view part = {}) {
    return On(fmt::format("SurvivorList/Viewport/Content/Wrap/{}{}", survivor.Id(), part));
  }
  static SurvivorInst& Survivor(size_t index = 0) { return *Camp().Survivors().at(index); }
  // The building must already stand in the camp, since the result of the search is dereferenced.
  static BuildController& Plot(BuildId kind) {
    return *Builds::Instance().Controller(*Camp().FindBuild(kind));
  }
  static bool HasModal() { return velkaro::Canvas().HasModal(); }

  // Adding and removing use the same source name, so one undoes the other. The notice follows the
  // change, so listeners find the new state.
  static void SetStatus(Healther& unit, EffectFightStatusEnum status, bool on) {
    on ? unit.AddFightStatus(status, "test") : unit.RemoveFightStatus(status, "test");
    Game().NotifySurvivorFightStatusChange(unit, on);
  }
  // Compares addresses, not pixels: the image must hold the very picture that `Load` returns.
  bool Shows(std::string_view path, std::string_view picture) const {
    return At(path).Get<Image>().GetPicture() == &Picture::Load(picture);
  }
  void TapAndSettle(std::string_view path) {
    Tap(path);
    Wait(kSlide);
  }
};

}  // namespace velkaro
