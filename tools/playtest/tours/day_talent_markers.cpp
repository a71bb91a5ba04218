#include "app/event_center.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/camp_manager.h"
#include "playtest/gallery.h"

namespace velkaro {
namespace {

// The top bar's markers of what the farmers and the thieves brought last night, and the popup of one.
const GalleryTour kTalentMarkers("day-talent-markers", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  for (const auto hint : {SK_GuideBuild, SK_GuideZombie, SK_GuideNewSurvivor, SK_GuideGanRan, SK_GuideLaJi})
    PersistentData::SetBool(hint, true);
  StartLateRun();
  tour.ContinueToDay();
  Camp().farmerAddFood = 6;
  Camp().xiaoTouAddJinBi = 35;
  Events().ReportClose.Raise();
  tour.Show("day-talent-markers");
  tour.Tap("DayPanel/Top/Info3/OccTrigger/Content");
  tour.Show("day-talent-markers-coins", &tour.At("TalnetTriggerModal"));
});

}  // namespace
}  // namespace velkaro
