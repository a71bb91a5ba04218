#pragma once

#include <span>
#include <vector>

#include "ui/framework/base_ui.h"

namespace velkaro {

struct GuideStep;

// The walkthrough that shows a new player round the day screen or the night screen, which must lie beneath
// it. It stores nothing: that is up to its caller, once it has been seen to the end.
//
//   GuidePanel::Show().ShowStart(true, {this, &NightPanel::OnGuideOk});
class GuidePanel : public BaseUi {
 public:
  using OnOk = Action;

  static GuidePanel& Show();
  // `onOk` runs after the panel has closed, so its owner has to outlive the walkthrough.
  void ShowStart(bool isNight, OnOk onOk);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void ListenWhenSettled(std::string_view path, void (GuidePanel::*action)());

  void ShowStartTip();
  void ShowEndPanel();

  void BeginSteps();
  void Next();
  void Replay();
  void Finish();

  // `leaving` is the part of the panel that fades to make way for the step, if any.
  Routine ShowTip(Ref<Object> leaving);
  void ShowStep();
  void ShowHand(Object& hand, const Object& target, float reach);
  Routine CountDown(TextId caption);
  void ClearHighlights();
  void ShowCampHints(bool shown) const;
  bool IsLastStep() const;

  std::span<const GuideStep> _steps;
  size_t _curIndex = 0;
  bool _isNight = false;
  OnOk _onOk;
  RoutineHandle _stepChange;
  RoutineHandle _countdown;
  std::vector<Ref<Object>> _highlighted;
};

}  // namespace velkaro
