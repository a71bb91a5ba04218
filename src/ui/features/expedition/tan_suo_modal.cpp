/*
 * Draws the expedition map from the camp's TanSuoInst and leads from a tapped place to the
 * planning dialog. Refresh redraws the places and lines each time the modal becomes active, so the
 * map keeps no copy of their state. When a team sets out, the game's OnTanSuoStart event closes
 * the map. A second small modal lists the help lines.
 */
#include "ui/features/expedition/tan_suo_modal.h"

#include "app/audio_manager.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/outings/tan_suo_inst.h"
#include "config/day_rows.h"
#include "engine/scene/template.h"
#include "rules/table_helper.h"
#include "ui/features/expedition/tan_suo_plan_modal.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kHelpSound{"354"};
constexpr AudioId kTipOkSound{"355"};
constexpr TextId kLocked{"1573"};
constexpr int kLockedTipOffset = 200;
constexpr float kLockedTipSeconds = 3;

constexpr std::array kTipLines{TextId{"1565"}, TextId{"1566"}, TextId{"1567"},
                               TextId{"1568"}, TextId{"1569"}, TextId{"1570"}};

constexpr std::string_view kMap = "Prefabs/Game/Day/TanSuo/Map";

std::string PlacePath(int place) { return "Content/Bg2/Place" + std::to_string(place); }

}  // namespace

void TanSuoModal::RasteriseAhead() {
  Canvas().RasteriseAhead(kMap, [](Object&) {});
}

void TanSuoModal::OnCreate() {
  AddCloseListener("Content/Close");
  AddEventListener("Content/Bg2/Help").PlaySound(kHelpSound).OnClick(this, [] {
    Canvas().ShowModal<TanSuoTipModal>();
  });
  // Places are numbered from 1, as in the object names. The number is captured by value, since the
  // loop variable is gone by the time of a tap.
  for (int place = 1; place <= kPlaceCount; ++place)
    AddEventListener(PlacePath(place)).OnClick(this, [this, place] { OnPlaceTap(place); });
  Game().OnTanSuoStart.Connect(this, &TanSuoModal::OnTanSuoStart);
}

// The help opens by itself on the first visit only.
void TanSuoModal::OnStart() {
  // The flag is stored and saved before the help is shown, so leaving in the middle of the help
  // does not bring it back next time.
  if (PersistentData::GetBool(kExpeditionTipKey)) return;
  PersistentData::SetBool(kExpeditionTipKey, true);
  PersistentData::Save();
  Canvas().ShowModal<TanSuoTipModal>();
}

void TanSuoModal::OnPlaceTap(int place) {
  // Places that cannot be visited stay tappable, so that a tap can explain why nothing opens.
  if (!Camp().TanSuo().CanVisit(place)) {
    Canvas().ShowInfoTip(kLocked, Child(PlacePath(place)), kLockedTipOffset, kLockedTipSeconds);
    return;
  }
  Canvas().ShowModal<TanSuoPlanModal>().Set(place);
}

void TanSuoModal::Refresh() {
  TanSuoInst& map = Camp().TanSuo();
  for (int n = 1; n <= kPlaceCount; ++n) {
    Object& place = Child(PlacePath(n));
    // A place may have no record, which counts as not visited. The icon comes from the record's
    // row and is therefore set only for visited places.
    const auto record = map.Place(n);
    const bool visited = record && record->IsVisit;
    place.Child("Open").SetActive(visited);
    if (visited) {
      SetImage(place.Child("Open/Icon"), TableHelper::InventoryIcon(record->Data().Icon));
    } else {
      place.Child("Lock").SetActive(!map.CanVisit(n));
    }
    place.Child("Working").SetActive(false);
    // The first ring has no lines leading to it. The numbering of lines starts with the second
    // ring, so its first place owns Line1, and a line shows only when its place can be visited.
    if (n > TanSuoInst::kPlacesPerRing)
      SetShown("Content/Bg2/Line" + std::to_string(n - TanSuoInst::kPlacesPerRing), map.CanVisit(n));
  }
  SetShown("Content/Bg2/TitleTip", !TanSuoInst::HasVisiting());
}

void TanSuoModal::OnTanSuoStart(TanSuoPlace&) { Canvas().CloseModal(); }

void TanSuoTipModal::OnCreate() { AddCloseListener("Content/OkBtn", kTipOkSound); }

void TanSuoTipModal::OnActiveModal() {
  Object& list = Child("Content/List/Viewport/Content");
  // This runs on each activation, so the old lines are cleared first or they would pile up.
  ClearChild(list);
  for (const TextId line : kTipLines) {
    if (Translate(line).empty()) continue;
    SetLabel(Instantiate("Prefabs/Game/Day/TanSuo/TipItem", list).Child("Text"), line);
  }
}

}  // namespace velkaro
