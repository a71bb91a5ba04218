/*
 * Shows the living survivors as a row of portraits and keeps it in step with the game's survivor
 * events. Each event rebuilds the rows, fits the strip to the screen and then considers the
 * infection hint, in that order, since the hint looks for a finished row. A resize of the screen
 * only refits the width. Tapping a portrait opens that survivor's details.
 */
#include "ui/day/survivor_panel.h"

#include <algorithm>

#include "app/persistent_data.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "engine/app/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "night/survivors/survivor_skin.h"
#include "rules/my_helper.h"
#include "ui/day/guide/auto_guide_views.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/ui_geometry.h"
#include "ui/widgets/hints.h"
#include "ui/widgets/survivors/survivor_det_modal.h"
#include "ui/widgets/survivors/survivor_list_modal.h"

namespace velkaro {
namespace {

constexpr AudioId kMoreSound{"49"};
constexpr AudioId kPortraitSound{"50"};

constexpr std::string_view kItems = "SurvivorList/Viewport/Content";
constexpr std::string_view kItemTemplate = "Prefabs/Game/Common/SurvivorSmall";
constexpr float kFrameWidth = 28;
// What stands in the screen's lower corners, and the button for more.
constexpr float kWidthLeftFree = 928 + 84;

constexpr float kInfectionForHint = 0.5f;
constexpr float kHintRise = 100;

// A survivor has one work state, so at most one of these badges is lit; a state that is not in the
// table lights none.
constexpr std::pair<SurvivorWorkStateEnum, std::string_view> kErrandBadges[] = {
    {SurvivorWorkStateEnum::GO_OUT, "TanSuo"},   {SurvivorWorkStateEnum::RENTI_SHIYAN, "ShiYan"},
    {SurvivorWorkStateEnum::PEIXUN, "PeiXun"},   {SurvivorWorkStateEnum::SHENGHUA, "ShengHua"},
    {SurvivorWorkStateEnum::ZhiLiao, "ZhiLiao"}, {SurvivorWorkStateEnum::BUSY, "Busy"}};

bool IsDead(const SurvivorPtr& survivor) { return survivor->IsDead(); }

}  // namespace

void SurvivorPanel::OnCreate() {
  AddEventListener("MoreButton").PlaySound(kMoreSound).OnClick(this, [] {
    Canvas().ShowModal<SurvivorListModal>();
  });
  Game().OnSurvivorChange.Connect(this, &SurvivorPanel::ShowSurvivor);
  Game().OnSurvivorWeaponChange.Connect(this, &SurvivorPanel::ShowSurvivor);
  Game().OnSurvivorShengHuaChange.Connect(this, &SurvivorPanel::ShowSurvivor);
  Screen().OnResized.Connect(this, &SurvivorPanel::FitWidth);
}

void SurvivorPanel::OnEnable() { ShowSurvivor(); }

// The rows must be rebuilt before the hint is offered: it finds its portrait by row name, then
// scrolls to it and copies a position from it.
void SurvivorPanel::ShowSurvivor() {
  Get<ListContext>(kItems).Refresh(Camp().Survivors(), std::bind_front(&SurvivorPanel::BindItem, this),
                                   IsDead);
  FitWidth();
  if (IsRunning()) OfferInfectionHint();
}

// Uses the same ShowItem as the live rows, so the two looks cannot drift apart. The binder holds a
// plain reference to the survivor, who must outlive any use of it.
void SurvivorPanel::RasteriseAhead() {
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (!IsDead(survivor))
      Canvas().RasteriseAhead(kItemTemplate, std::bind_front(ShowItem, std::cref(*survivor)));
  }
}

void SurvivorPanel::BindItem(const SurvivorPtr& survivor, Object& item) {
  // OfferInfectionHint finds the row again by this name, so it has to remain the survivor's id.
  item.SetName(survivor->Id());
  ShowItem(*survivor, item);
  AddEventListener(item).PlaySound(kPortraitSound).OnClick(this, [this, survivor](Object& tapped) {
    OnItemClick(survivor, tapped);
  });
}

// Static because RasteriseAhead draws portraits without a panel. It sets each badge on or off
// explicitly, so a row that showed somebody else before keeps nothing of theirs.
void SurvivorPanel::ShowItem(const SurvivorInst& survivor, Object& item) {
  SetLabel(item.Child("Name"), survivor.NickNameLocalization());
  SetSkin(item.Get<Skeleton>("Mask/Icon"), survivor);
  item.Child("IsNew").SetActive(survivor.isNew);
  item.Child("Warning").SetActive(survivor.IsBinSi());
  item.Child("Health").SetActive(false);
  item.Child("GanRan").SetActive(true);
  // The infection level is a fraction: 0.5 fills half the bar, and Full lights up once it reaches
  // 1.
  item.Get<Image>("GanRan/Progress").SetFill(survivor.ganRanDu);
  item.Child("GanRan/Full").SetActive(MyHelper::IsGe(survivor.ganRanDu, 1));
  for (const auto& [state, badge] : kErrandBadges) item.Child(badge).SetActive(survivor.WorkState == state);
}

// The new mark is cleared both on the survivor, so that later rebuilds leave it off, and on the
// tapped row, which is not rebuilt here. A tap on any portrait ends the infection hint, not just
// on the one it points at.
void SurvivorPanel::OnItemClick(const SurvivorPtr& survivor, Object& item) {
  survivor->isNew = false;
  item.Child("IsNew").SetActive(false);
  SurvivorDetModal::Show(survivor, true);
  FinishHintIfShown(Child("GuideGanRan"), SK_GuideGanRan);
}

void SurvivorPanel::FitWidth() {
  const auto& row = Get<Widget>(kItems);
  const float itemWidth = Template::Load(kItemTemplate).Prototype().Get<Widget>().WidthRule().value;
  const float wanted = row.RowWidthFor(static_cast<int>(Camp().Survivors().size()), itemWidth) + kFrameWidth;
  // The strip grows with its row until it would run into the corners. On a canvas 1920 wide it
  // stops at 1920 - 1012 = 908, and the remaining portraits have to be scrolled to.
  Get<Widget>("SurvivorList").SetWidth(std::min(wanted, Canvas().Get<Widget>().Width() - kWidthLeftFree));
}

void SurvivorPanel::OfferInfectionHint() {
  if (PersistentData::GetBool(SK_GuideGanRan)) return;
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    // The first match in list order wins, not the worst case: with levels 0.3, 0.6 and 0.9 the
    // hint goes to the 0.6.
    if (survivor->IsDead() || !MyHelper::IsGe(survivor->ganRanDu, kInfectionForHint)) continue;
    const std::vector<Ref<Object>> items = Get<ListContext>(kItems).Rows();
    // The result of the search is dereferenced unchecked, which relies on each living survivor
    // having a row. The first star gives the row's Ref, the second the object.
    ShowGuideGanRan(
        **std::ranges::find(items, survivor->Id(), [](const auto& item) { return item->Name(); }));
    return;
  }
  // Whoever it pointed at has been cured or has gone.
  SetShown("GuideGanRan", false);
}

// A hint that is up already only follows its portrait, which a rebuild may have moved.
void SurvivorPanel::ShowGuideGanRan(const Object& item) {
  Object& hint = Child("GuideGanRan");
  // The duration is set only when the hint goes from hidden to shown, so a refresh in between does
  // not set it anew.
  if (!hint.IsActiveSelf()) {
    hint.SetActive(true);
    hint.Get<AutoFinishGuideView>().Set(kHintDuration, SK_GuideGanRan);
  }
  // Scroll first, then copy the position: scrolling moves the portrait, and a position taken
  // earlier would be out of date.
  Get<ScrollView>("SurvivorList").Reveal(item.Get<Widget>());
  hint.SetPosition(item.Child("GanRan").Position());
  MyUtil::AddAnchoredPositionY(hint, kHintRise);
}

}  // namespace velkaro
