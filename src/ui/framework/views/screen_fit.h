#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

class ScrollView;

// Whenever it is shown, it scales its image or sprite from the picture's own size to cover the screen.
class MatchScreen : public Behaviour {
 private:
  void OnEnable() override;
};

// Lays its widget out anew when it starts, and again after the next physics step.
class DelayRebuildLayout : public Behaviour {
 private:
  void OnStart() override { StartRoutine(RebuildTwice()); }
  Routine RebuildTwice();
};

namespace ScrollViewExtension {

// Switches off, for good, a scroll view whose content is shorter than it, so that drags pass on to the list
// around it.
void CheckDisableChildScrollView(ScrollView& scrollView);

}  // namespace ScrollViewExtension
}  // namespace velkaro
