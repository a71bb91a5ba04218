#pragma once

#include "camp/survivors/survivor_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// How to fight one survivor's infection (GanRan KongZhi): treatment with their cure material, or
// suppression (YiZhi) paid in coins. It stays open below the order, and goes once an order is given.
class GanRanKongZhiChooseModal : public BaseUi {
 public:
  void Set(SurvivorPtr survivorInst);
  void OnResultCode(int code) override;

 private:
  void OnCreate() override;
  int CureStock() const;
  void ChooseTreatment();
  void ChooseSuppression();
  void ShowCureMaterial();

  SurvivorPtr _survivor;
};

}  // namespace velkaro
