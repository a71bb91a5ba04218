#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "playtest/gallery.h"

namespace velkaro {
namespace {

const GalleryTour kStartBuilding("setup-building", [](Tour& tour) {
  tour.BootToTitle(tour.Options());
  Stats().unlockFaZheIds = Stats().lastOpenFaZheIds = {5};
  Stats().IsFaZheAdLooked = true;
  PersistentData::SetBool(kDayGuideDoneKey, true);
  tour.Tap("EnterPanel/Screen/NewGame");
  tour.Tap("DifficultChooseModal/Content/OkBtn");
  tour.Wait(2);
  tour.Tap("FaZheConfigModal/List/Build/Arrow");
  tour.Show("setup-building-list");
  tour.Tap("FaZheConfigBuildModal/Content/List/Viewport/Content/#3");
  tour.Show("setup-building-page");
  tour.Tap("FaZheConfigBuildDetailModal/Content/ChooseBtn");
  tour.Tap("FaZheChooseBuildPosModal/Content/List/6");
  tour.Show("setup-building-plot");
  tour.Tap("FaZheChooseBuildPosModal/Content/OkBtn");
  tour.Show("setup-building-chosen");
  tour.Tap("FaZheConfigModal/List/Build");
  tour.Show("setup-building-single");
});

}  // namespace
}  // namespace velkaro
