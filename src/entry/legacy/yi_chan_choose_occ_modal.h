#pragma once

#include <string>
#include <string_view>

#include "ui/framework/base_ui.h"

namespace velkaro {

// Chooses the occupation of the legacy survivor. The legacy is unlocked by a rewarded video and stays
// unlocked, in the preference "YiChan", until a run takes it.
class YiChanChooseOccModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Enter/YiChanChooseOccModal";
  using SelectAction = Callback<const std::string&>;

  void OnActiveModal() override { Refresh(); }
  YiChanChooseOccModal& SetSelectId(std::string roleId);
  void SetSelectAction(SelectAction action) { _selectAction = std::move(action); }

 private:
  void OnCreate() override;
  void Refresh();
  void Finish();
  void OnVideoEnd(bool rewarded);

  std::string _selectRoleId;
  SelectAction _selectAction;
};

}  // namespace velkaro
