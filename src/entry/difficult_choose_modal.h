#pragma once

#include "config/rows_fwd.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Asks how hard the next run is to be. Each difficulty has a card, named by its id.
class DifficultChooseModal : public BaseUi {
 public:
  // The action gets the difficulty's id, after the dialog has closed.
  void Set(Callback<int> action);
  // Has the cards' pictures rasterised ahead, as they will show.
  static void RasteriseAhead();

 private:
  void OnCreate() override;
  void BindCard(const cfg::Difficult& difficulty, Object& card);
  void Describe(const cfg::Difficult& difficulty) const;
  void Confirm();

  Callback<int> _action;
};

}  // namespace velkaro
