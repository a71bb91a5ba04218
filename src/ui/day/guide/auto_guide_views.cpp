#include "ui/day/guide/auto_guide_views.h"

#include "app/persistent_data.h"

namespace velkaro {

void AutoFinishGuideView::Set(FloatKey displayTime, std::string_view saveKey) {
  _isWaiting = true;
  StartRoutine(FinishAfter(Global(displayTime), std::string(saveKey)));
}

// The wait has ended with the screen, so the hint would come back with it and stay for good.
void AutoFinishGuideView::OnDisable() {
  if (std::exchange(_isWaiting, false)) Self().SetActive(false);
}

Routine AutoFinishGuideView::FinishAfter(float seconds, std::string saveKey) {
  co_await Seconds(seconds);
  PersistentData::SetBool(saveKey, true);
  PersistentData::Save();
  Self().SetActive(false);
}

AutoShowGuideView& AutoShowGuideView::Set(FloatKey delay, std::string_view saveKey) {
  _saveKey = saveKey;
  After(Global(delay), &AutoShowGuideView::Show);
  return *this;
}

void AutoShowGuideView::Show() {
  if (PersistentData::GetBool(_saveKey) || !Self().Parent()->IsActive()) return;
  Self().SetActive(true);
  if (_delayHideGlobalKey) Get<AutoFinishGuideView>().Set(*_delayHideGlobalKey, _saveKey);
}

}  // namespace velkaro
