#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class BuildInst;

// The administrator's (Gly) place on a building's sheet: who runs it, a beckoning add button, or a lock until
// the building is high enough.
class BuildGlyView : public BaseUi {
 public:
  void Set(std::shared_ptr<BuildInst> build);

 private:
  void OnCreate() override;
  void OnClick(Object& clicked) const;

  std::shared_ptr<BuildInst> _buildInst;
};

}  // namespace velkaro
