#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// The player's console in the battle. Each showing prepares a night, counts down and starts the fight; when
// that is won or lost, it opens the summary or the loss screen.
//
// It keeps the top bar, the banners, the speed and the pause. The orders are taken by the other behaviours on
// its object: `NightSurvivorStrip`, `NightTactics`, `NightMoveOrders`, `NightSkills` and `NightProps`.
class NightPanel : public BaseUi {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void ShowTop() const;
  void UpdateCountDownTime(int remainTime) const;
  void ShowBossBanner();

  void OnGuideOk();
  // The opening countdown.
  Routine ShowTip();
  void StartFight();
  void OfferHints() const;

  void RefreshFightSpeed() const;
  void NextFightSpeed();
  void PauseGame();
  void ResumeGame();
  void ShowPaused(bool paused) const;
  void AskToLeave();
  void OnEscape();
  void ExplainTactics() const;
  void SwitchDamageText() const;

  void OnZombieFinish();
  void BlockInput(bool blocked) const;
  void HidePopups() const;
  void GameEnd() const;
  void FailEnd() const;
};

}  // namespace velkaro
