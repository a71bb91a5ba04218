#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// How a survivor has come out of a battle or an expedition (TanSuo): unhurt, injured (FuShang) or dead. Its
// template is "Prefabs/Game/Night/SurvivorItem"; fill each copy once.
class SurvivorLiveDeadCont : public BaseUi {
 public:
  void Set(SurvivorInst& survivor, bool isFromTanSuo);
  // Injured goes before dead.
  void Set(SurvivorInst& survivor, bool isFromTanSuo, bool isDead, bool isFuShang);

 private:
  void ShowInjured(bool isFromTanSuo);
  void ShowDead(SurvivorInst& survivor);
};

}  // namespace velkaro
