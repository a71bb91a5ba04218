#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;

// Hands a volunteer from those at home to a human trial (RenTi ShiYan) of the antibody: they are away for a
// few days, and come back having sped the research up or with more infection. A video makes it safe.
class BuildRenTiShiYanModal : public BaseUi {
 private:
  void OnCreate() override;
  void OnEnable() override;

  // Null while nobody is chosen.
  std::shared_ptr<SurvivorInst> Chosen() const;
  void RefreshUser() const;
  void RefreshDesc() const;
  void Start();
  void OfferSafety();
  void OnSafetyAd(bool rewarded);
};

// The trial under way: who, how likely it is to go well, and how many days are left.
class BuildRenTiShiYanTipModal : public BaseUi {
 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace velkaro
