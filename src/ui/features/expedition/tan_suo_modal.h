#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

struct TanSuoPlace;

// The expedition (TanSuo) map: twelve places in three rings round the camp, the outer ones opened by
// coming back from the one in front.
class TanSuoModal : public BaseUi {
 public:
  static constexpr int kPlaceCount = 12;

  // Has the map rasterised ahead, as the dialog will show it.
  static void RasteriseAhead();

  void Refresh();
  // A team has set out from the planning dialog.
  void OnTanSuoStart(TanSuoPlace& place);

  void OnActiveModal() override { Refresh(); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPlaceTap(int place);
};

// Explains expeditions, one line for each text that the language has.
class TanSuoTipModal : public BaseUi {
 public:
  void OnActiveModal() override;

 private:
  void OnCreate() override;
};

}  // namespace velkaro
