#pragma once

#include "config/rows_fwd.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class BuildInst;

// A map of the camp's plots, on which the player puts up a new building: a free plot, then the price.
class BuildChooseModal : public BaseUi {
 public:
  void Set(const cfg::Build& build);
  void RefreshChoose();
  // `gb` is the button that was pressed, by which a refusal is shown.
  void Build(Object& gb);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ShowOccupied(Object& tile, const BuildInst& build) const;
  void ShowWork(Object& tile, const BuildInst& build) const;
  void Pulse(Object& part) const;

  const cfg::Build* _build = nullptr;
  int _choosePos = 0;  // none yet
};

// A plot of that map, named by its number, as the camp's plots are.
class BuildTileView : public BaseUi {
 public:
  int Pos() const;
};

}  // namespace velkaro
