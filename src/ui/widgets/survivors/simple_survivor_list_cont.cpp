/*
 * Orders the camp's survivors by level and remembers which table header sorts and which way; the
 * two do not call each other, so the direction has to be passed on by the caller.
 */
#include "ui/widgets/survivors/simple_survivor_list_cont.h"

#include <algorithm>

#include "app/diagnostics.h"
#include "camp/camp_manager.h"

namespace velkaro {

SurvivorList SimpleSurvivorListCont::SortLevel(int sort) {
  SurvivorList sorted = Camp().Survivors();
  // The key is `sort * level`, greatest first: levels 3 and 5 come out as 5, 3 for 1, and as 3, 5
  // for -1, where the keys are -3 and -5. Ties keep the camp's order.
  std::ranges::stable_sort(sorted, std::greater(),
                           [sort](const SurvivorPtr& one) { return sort * one->Level(); });
  return sorted;
}

void SimpleSurvivorListCont::SetTh(Object& header, int sortType) {
  // Both arrows of the previous header go off first, since the same header may now need the other
  // one.
  if (_th) {
    for (const char* arrow : {"SortUp", "SortDown"}) _th->Child(arrow).SetActive(false);
  }
  _sort = sortType == _sortType ? -_sort : kDescending;
  _th = header;
  header.Child(_sort == kAscending ? "SortUp" : "SortDown").SetActive(true);
  _sortType = sortType;
  Diagnostics().OnLine.Raise(fmt::format("SetTh {} sortType:{} sort:{}", header.Name(), _sortType, _sort));
}

}  // namespace velkaro
