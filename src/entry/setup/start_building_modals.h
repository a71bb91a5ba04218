#pragma once

#include <string>
#include <string_view>

#include "ui/framework/base_ui.h"

namespace velkaro {

// Every building that a run may start with besides the main house, which every run has already. An item opens
// the building's page.
class FaZheConfigBuildModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheConfigBuildModal";

  void OnActiveModal() override;
  // The plot chooser above has placed the building: the setup shows it.
  void OnResultCode(int code) override;

 private:
  void BindItem(const std::string& buildId, Object& item);

  std::string _chooseId;
};

// One building at a time. Browsing pages through them all and goes on to the plot; single, it shows the start
// building and can take it out again.
class FaZheConfigBuildDetailModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheConfigBuildDetailModal";

  void Set(std::string_view buildId, bool bSingle);

 private:
  void OnCreate() override;
  void Refresh();
  void Choose();
  void Remove();

  std::string _chooseId;
};

// The camp's plots, on which the start building goes. The main house's plot cannot be picked.
class FaZheChooseBuildPosModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Game/UIPanel/FaZheChooseBuildPosModal";

  void Set(std::string_view buildId);

 private:
  void OnCreate() override;
  void Refresh();
  void Confirm();

  std::string _buildId;
  int _pos = 0;  // none picked yet
};

}  // namespace velkaro
