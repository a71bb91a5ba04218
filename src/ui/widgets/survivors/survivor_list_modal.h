#pragma once

#include "camp/survivors/survivor_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class SimpleSurvivorListCont;

// The table of the whole camp: one row a survivor, sorted by any of its eleven columns, in the view of final
// strength or of base values and growth. A row opens the survivor's sheet with its actions.
class SurvivorListModal : public BaseUi {
 public:
  // Below 0 puts `a` first. The infection and attack columns are no strict weak order, so only a sort that
  // survives that may use it.
  static int Compare(int sortType, int sort, const SurvivorInst& a, const SurvivorInst& b);
  // The camp's survivors in that order.
  static SurvivorList Sorted(int sortType, int sort);

  void OnActiveModal() override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ChooseColumn(int sortType);
  void SurvivorChangeHandler();
  void SortAndShow() const;
  void ShowSurvivor(const SurvivorList& survivors) const;
  void BindRow(const SurvivorPtr& survivor, int index, Object& row, bool basicView) const;
  void SwitchView(bool basic);

  Ref<SimpleSurvivorListCont> _simpleSurvivorListCont;
};

}  // namespace velkaro
