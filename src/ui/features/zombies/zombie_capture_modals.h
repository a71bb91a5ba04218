#pragma once

#include <memory>

#include "config/rows_fwd.h"
#include "engine/core/callback.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

struct PropUseInst;

// Which kind of zombie to catch in the zombie trap (BuHuo, prop 10): a kind caught stays away from the nights
// for a while. The basic kind and tonight's outbreak cannot be caught.
class ZombieBuHuoChooseModal : public BaseUi {
 public:
  void OnActiveModal() override;

 private:
  void OnCreate() override;
  void OnRowTap(const cfg::Zombie& row);
};

// Asks whether to catch that kind, and takes the trap when the player agrees.
class ZombieBuHuoModal : public BaseUi {
 public:
  void Set(const cfg::Zombie& zombie, Action okAction);

 private:
  void OnCreate() override;
  void Catch();

  const cfg::Zombie* _zombie = nullptr;
  Action _okAction;
};

// A kind held in the trap, and for how much longer.
class ZombieBuHuoDetModal : public BaseUi {
 public:
  void Set(const std::shared_ptr<PropUseInst>& propUseInst);

 private:
  void OnCreate() override;
};

// The stage of the epidemic, which makes the zombies grow faster, and the next one.
class YiQingModal : public BaseUi {
 public:
  static constexpr int kLastLevel = 3;

  static TextId LevelTipTextId(int level);

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace velkaro
