#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;
struct LaJiInst;

// Who may clear a pile: those at home who are not already at another. Closes with the one picked as its data.
class LaJiChooseSurvivorModal : public BaseUi {
 public:
  void Set(const std::shared_ptr<LaJiInst>& laJiInst);

 private:
  void OnCreate() override;
  void BindRow(const std::shared_ptr<LaJiInst>& pile, const std::shared_ptr<SurvivorInst>& survivor,
               Object& row) const;
};

}  // namespace velkaro
