#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// The switch of an item list between oldest first (down) and newest first: the kit's `<TimeSort>`.
class TimeSort : public BaseUi {
 public:
  bool SortDown() const { return _sortDown; }
  // Runs the action even if nothing changes.
  void SetSortDown(bool sortDown);
  void SetSortAction(Callback<bool> action) { _sortAction = std::move(action); }

 private:
  void OnCreate() override;

  bool _sortDown = false;
  Callback<bool> _sortAction;
};

}  // namespace velkaro
