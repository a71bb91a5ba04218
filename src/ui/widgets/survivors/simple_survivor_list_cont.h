#pragma once

#include "camp/survivors/survivor_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Which column the survivor table is sorted by, and which way. Its headers are the kit's `<SortHeader>`.
class SimpleSurvivorListCont : public BaseUi {
 public:
  static constexpr int kDescending = 1;
  static constexpr int kAscending = -1;

  // The camp's survivors by level.
  static SurvivorList SortLevel(int sort);

  // A header has been tapped: a new column starts descending, and the same one turns round.
  void SetTh(Object& header, int sortType);
  // Both are 0 until then.
  int Sort() const { return _sort; }
  int SortType() const { return _sortType; }

 private:
  Ref<Object> _th;
  int _sort = 0;
  int _sortType = 0;
};

}  // namespace velkaro
