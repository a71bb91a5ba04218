#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/base_ui.h"

namespace velkaro {

class BuildInst;

// A building in the day screen's list: its level, its administrator, the work that is going on there, and
// for a few seconds its news. News counts as told only when it has been on show for all of that time.
class DayBuildItem : public BaseUi {
 public:
  // `rebuildList` runs when the news of a repair has gone, and other marks may take its place.
  void Set(std::shared_ptr<BuildInst> build, Action rebuildList);
  // Where `Set` puts the building's picture, which the template leaves out, and every picture it may put.
  static constexpr std::string_view kIconPlace = "Icon/Image";
  static std::vector<std::string> Icons();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  void ShowAdministrator();
  void ShowWork();
  void ShowElectricity();
  void ShowJob();
  void ShowDaysLeft(std::string_view mark, bool shown, int days);
  void ShowJobBadge(std::string_view badge, bool shown);

  void RetireVacancyNews();
  void RetireBuiltNews();
  void RetireRepairedNews();

  void OnElectricUse(Object& button);
  void OnClick();
  void OpenBuilding();

  std::shared_ptr<BuildInst> _build;
  Action _rebuildList;
};

}  // namespace velkaro
