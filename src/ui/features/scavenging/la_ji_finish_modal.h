#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class SurvivorInst;
struct LaJiInst;

// What a cleared pile gave. The reward is handed over as the dialog opens, so closing it loses nothing.
class LaJiFinishModal : public BaseUi {
 public:
  void Set(std::shared_ptr<LaJiInst> laJiInst, std::shared_ptr<SurvivorInst> survivorInst);
  // Gives the worker or the camp what lay under the pile, and takes the pile away.
  void Receive();

 private:
  void OnCreate() override;
  void ShowItems();
  void ShowEffect();

  std::shared_ptr<LaJiInst> _laJiInst;
  std::shared_ptr<SurvivorInst> _survivorInst;
};

}  // namespace velkaro
