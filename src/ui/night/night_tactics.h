#pragma once

#include <string>

#include "camp/survivors/survivor_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

std::string TacticIcon(int tacticId);

// The card that rises over a survivor's portrait at night, to give them a tactic (ZhanShu) or take it away.
class NightTactics : public BaseUi {
 public:
  void OpenZhanShu(const Object& survivorObj, SurvivorPtr survivor);
  void HideZhanShu();
  bool IsOpen() const { return !!_survivor; }

 private:
  void OnCreate() override;
  Object& Card() const { return Child("ZhanShu/Mask/Content"); }
  void RaiseCardOver(const Object& survivorObj) const;
  void Describe(const SurvivorInst& survivor) const;
  void ListTactics();
  void BindTactic(const cfg::ZhanShu* tactic, Object& item);
  void ShowTacticTip(int tacticId, const Object& item) const;
  void Choose(int tacticId);
  void OnSurvivorZhanShuChange(SurvivorInst& survivor, int tacticId, bool bExecuteCommand);

  // Whose card is open. Null from the moment that it begins to close.
  SurvivorPtr _survivor;
};

}  // namespace velkaro
