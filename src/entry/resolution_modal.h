#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// The choice between the full screen and the window sizes of the table.
class ResolutionModal : public BaseUi {
 public:
  // A width of 0 is the full screen.
  static UiText NameOf(glm::ivec2 size);

 private:
  void OnCreate() override;
  void OnStart() override;
  void BindLine(int index, Object& line);
  void Confirm() const;

  // Line 0 is the full screen. A stored size that the table does not offer selects none.
  std::optional<int> _chooseIndex;
};

}  // namespace velkaro
