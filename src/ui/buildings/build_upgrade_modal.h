#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class BuildInst;

// Asks the player to pay for a building's next level, which then takes some nights to come.
class BuildUpgradeModal : public BaseUi {
 public:
  void SetBuild(std::shared_ptr<BuildInst> buildInst);

 private:
  void OnCreate() override;
  void Confirm();
  void OnTalent() const;

  std::shared_ptr<BuildInst> _buildInst;
};

// In the building's sheet: the level that is on its way, and electricity to hurry it.
class BuildLevelUpingView : public BaseUi {
 public:
  void Set(std::shared_ptr<BuildInst> build);

 private:
  void OnCreate() override;
  void OnElectric() const;

  std::shared_ptr<BuildInst> _build;
};

// In the building's sheet: a building that fell in the night, and its repair.
class BuildRepairView : public BaseUi {
 public:
  void Set(std::shared_ptr<BuildInst> buildInst);

 private:
  void OnCreate() override;
  void OnRepair();
  void StartRepair(int cost, int days);
  void OnElectric() const;

  std::shared_ptr<BuildInst> _buildInst;
};

}  // namespace velkaro
