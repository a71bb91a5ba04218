#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;
struct LaJiInst;

// A rubbish pile (LaJi) in the camp: the player picks who clears it and sends them off.
class LaJiModal : public BaseUi {
 public:
  void Set(std::shared_ptr<LaJiInst> laJiInst);
  // The worker picked in the choice above.
  void OnResultData(const std::any& data) override;

  // What a pile looks like, for this dialog and its result.
  static void ShowPile(BaseUi& screen, const LaJiInst& pile);

 private:
  void OnCreate() override;
  void OpenChoice();
  void Confirm();

  std::shared_ptr<SurvivorInst> _survivorInst;
  std::shared_ptr<LaJiInst> _laJiInst;
};

// Explains piles.
class LaJiHelpModal : public BaseUi {
 private:
  void OnCreate() override;
};

}  // namespace velkaro
