#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// The last screen of a won run: a title card, a long recap of the run that scrolls by, and the notice of the
// win, whose button goes on to the final score.
class GamePassModal : public BaseUi {
 public:
  // The endings lead to it: they have the picture it opens on rasterised ahead.
  static void RasteriseAhead();
  // Books the live run's win as its ending begins, and remembers for the notice of the win whether this kind
  // of ending is new to the player.
  static void BookWin(bool perfect);

 private:
  void OnCreate() override;
  void OnStart() override;
  void PlayScene1();
  void PlayScene2();
  void FillSurvivors() const;
  void FillSurvivor(const SurvivorInst& survivor, Object& parent, bool dead) const;
  void FillZombies() const;
  void FillLogs() const;
  void FillCredits() const;
  void ScrollRecap();
  void SetSpeed(bool doubled);
  void OnScene2Ok();
  void PlayScene3();
  void OnScene3Ok();
  // This kind of ending has been reached in an earlier run.
  bool PassedBefore() const;

  Ref<Object> _scene1;
  Ref<Object> _scene2;
  Ref<Object> _scene3;
  bool _scene2OkTaken = false;
  bool _scene3OkTaken = false;
};

}  // namespace velkaro
