#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Who made the game and with what: a page from the title's info button.
class AboutPanel : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Enter/AboutPanel";

 private:
  void OnCreate() override;
};

// The notice of the endless night, a mode that opens after a long run. The page stands in the title scene.
class LongNightPanel : public BaseUi {
 public:
  static constexpr std::string_view kName = "LongNightPanel";

 private:
  void OnCreate() override;
  void OnStart() override;
};

// The wishing wall (XinYuan), where players are asked what they would like next.
class XinYuanModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Enter/XinYuanModal";

 private:
  void OnCreate() override;
};

// The terms that a player accepts before the first login. Yes unlocks after a countdown; no quits.
class AgreenmentPanel : public Behaviour {
 public:
  static constexpr int kCountdownSeconds = 5;

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine CountDown();
  void Accept();
};

}  // namespace velkaro
