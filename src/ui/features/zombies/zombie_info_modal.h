#pragma once

#include "config/rows_fwd.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Every kind of zombie that the camp has met, and the zombies' level.
class ZombieInfoModal : public BaseUi {
 public:
  void OnActiveModal() override;

 private:
  void OnCreate() override;
};

// What one kind of zombie is and does. With `bTip`, it announces a kind that has just turned up.
class ZombieDetModal : public BaseUi {
 public:
  void Set(const cfg::Zombie& zombie, bool bTip);

 private:
  void OnCreate() override;
};

}  // namespace velkaro
