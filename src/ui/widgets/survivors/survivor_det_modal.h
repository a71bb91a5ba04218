#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class Object;
class SurvivorInst;

// The sheet of one survivor: looks, numbers, occupation, supplies, weapon, mutation and infection. With its
// actions it is also where every change to a survivor starts; view-only, it greys them but still answers
// taps. The sheet itself changes nothing: the dialogs that it opens do, and it reads the survivor again when
// they close.
class SurvivorDetModal : public BaseUi {
 public:
  static void Show(const std::shared_ptr<SurvivorInst>& survivor, bool hasInteractive);

  // Renders every part; callable again at any time.
  void SetData(const std::shared_ptr<SurvivorInst>& survivor, bool hasInteractive);
  // True, after a tip beside `control`, when the survivor may not be acted on now.
  bool CheckAndTipIsBusy(const Object& control) const;

  void OnActiveModal() override;

 private:
  void OnCreate() override;

  // Rendering, in the order that the parts depend on each other.
  void ShowAvailability() const;
  void ShowGly() const;
  void ShowHead() const;
  void ShowAttributes() const;
  void ShowOccupation() const;
  void ShowSupplies() const;
  void ShowWeapon() const;
  void ShowMutation() const;
  void ShowInfection() const;
  void ShowWorkshopState() const;
  void GreyAllActions() const;

  // What the controls do.
  void AddActionListeners();
  void AddGatedListener(std::string_view path, AudioId sound, void (SurvivorDetModal::*action)(Object&));
  void Expel(Object& button);
  void OpenSupplies(Object& button);
  void OpenMutationLab(Object& button);
  void OpenEquips(Object& button);
  void OpenWorkshop(Object& button);
  void OpenFeature(Object& button);
  void OpenWeapon() const;
  void OpenInfirmary(Object& button);
  void ExplainInfection() const;
  void ExplainEnergy() const;
  void ExplainGly(const Object& control) const;
  void SwitchView(bool toBasic) const;
  void ShowTalentTrigger(int stat) const;

  std::shared_ptr<SurvivorInst> _survivor;
  bool _hasInteractive = false;
};

}  // namespace velkaro
