#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class BuildHandler;
class BuildInst;
struct BuildLevelUpInfo;

// The sheet of a finished building: its level, skill, numbers, administrator, project, what the next level
// brings and whatever is under way there. Every dialog that it opens leaves it up to date on closing.
class BuildDetModal : public BaseUi {
 public:
  // Nothing opens for a building that is still going up.
  static void Show(const std::shared_ptr<BuildInst>& build, bool playAudio);
  // Has every building's picture and skill rasterised ahead as a sheet shows them, so that opening the sheet
  // of a building for the first time costs no more than opening it again.
  static void RasteriseAhead();

  void SetBuild(const std::shared_ptr<BuildInst>& build, bool playAudio);
  void OnActiveModal() override;

  // A row of the list of what the next level brings, from `rowTemplate`.
  static void AddLevelUpProp(Object& listContent, const BuildLevelUpInfo& levelUpInfo,
                             std::string_view rowTemplate = "Prefabs/Game/Day/Build/UpgradeItem");

 private:
  void OnCreate() override;
  void ShowHeader() const;
  void ShowSkillOfYield() const;
  void ShowExtFun() const;
  void ShowUpgrade() const;
  void ShowLevelUpRows() const;

  void OnUpgrade() const;
  void OnTalent() const;
  void OnExtFun(Object& button) const;

  // The work panels of the farm, the lab and the workshop (build_det_work_panels.cpp).
  void WireWorkPanels();
  void ShowWorkPanels() const;
  void ShowFarmer() const;
  void ShowShengHua() const;
  void ShowWeapon() const;
  void OnShengHuaSubject() const;
  void OnShengHuaElectric(Object& button) const;
  void OnWeaponElectric(Object& button) const;

  std::shared_ptr<BuildInst> _buildInst;
  std::shared_ptr<BuildHandler> _buildHandler;
};

}  // namespace velkaro
