/*
 * Checks a hint's saved flag before showing it, and leaves the timing to AutoFinishGuideView.
 */
#include "ui/night/night_hints.h"

#include "app/persistent_data.h"
#include "ui/day/guide/auto_guide_views.h"

namespace velkaro {

void OfferHintFor(FloatKey duration, Object& hint, std::string_view flag) {
  if (PersistentData::GetBool(flag)) return;
  hint.SetActive(true);
  hint.Get<AutoFinishGuideView>().Set(duration, flag);
}

}  // namespace velkaro
