#include "ui/night/morning/zi_mu_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/persistent_data.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/tables.h"
#include "engine/ui/widget.h"
#include "ui/day/change_panel.h"
#include "ui/day/guide/guide_panel.h"
#include "ui/day/survivor_panel.h"
#include "ui/framework/blink_warning_view.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/effects/anim_helper.h"
#include "ui/framework/lists/list_context.h"
#include "ui/night/morning/zi_mu_fen_pei_modal.h"
#include "ui/night/morning/zi_mu_item_view.h"
#include "ui/night/results/fail_modal.h"

namespace velkaro {
namespace {

constexpr AudioId kConfirmSound{"511"};
// What the template shows behind the news.
constexpr std::string_view kBackdrop = "Story/Morning";
constexpr std::string_view kRows = "List/Viewport/Content";
constexpr int kLastDayOfSkipTip = 3;
constexpr int kDeathBlinks = 2;
constexpr float kBackgroundSeconds = 1;
constexpr float kCardSeconds = 0.5f;
constexpr float kButtonSeconds = 0.1f;
// After the frame that opens the news, which has enough to do; the day screen's strip once the rations' own
// portraits are done and cropped, so that it finds room among what is held ahead.
constexpr float kRationsAheadAfter = 0.05f;
constexpr float kStripAheadAfter = 0.5f;

std::vector<ReportInst> SortedReports() {
  std::vector<ReportInst> reports = Camp().Reports;
  std::ranges::stable_sort(reports, {}, [](const ReportInst& report) { return report.Data().Sort; });
  return reports;
}

void OpenRations() { Canvas().ShowModal<ZiMuFenPeiModal>(); }

void FinishWalkthrough() {
  PersistentData::SetBool(kDayGuideDoneKey, true);
  PersistentData::Save();
  OpenRations();
}

// The news has closed by now, so what follows belongs to the canvas.
void BeginDay() {
  Game().FinishNight();
  if (PersistentData::GetBool(kDayGuideDoneKey)) {
    OpenRations();
  } else {
    GuidePanel::Show().ShowStart(/*isNight=*/false, {&Canvas(), FinishWalkthrough});
  }
}

}  // namespace

void ZiMuModal::RasteriseAhead() { Canvas().RasteriseBackdropAhead(kBackdrop); }

ZiMuModal& ZiMuModal::SetFromStart() {
  _isFromStart = true;
  return *this;
}

void ZiMuModal::OnCreate() {
  // The list covers most of the background, and would keep the taps from it.
  for (const char* area : {"Bg", "List"}) AddEventListener(area).OnClick(this, &ZiMuModal::Skip);
  AddEventListener("EnterBtn").PlaySound(kConfirmSound).OnClick(this, &ZiMuModal::Confirm);
}

void ZiMuModal::OnStart() {
  SetLabelArgs("Day", {Camp().Day()});
  SetShown("Tip", Camp().Day() <= kLastDayOfSkipTip);

  _reveal = Sequence(this).Append(AnimHelper::MyFadeIn(Child("Bg"), kBackgroundSeconds));
  const std::vector<ReportInst> reports = SortedReports();
  const int count = static_cast<int>(reports.size());
  Get<ListContext>(kRows).RefreshCount((count + 1) / 2, [&](int index, Object& row) {
    const int left = 2 * index;
    const bool hasRight = left + 1 < count;
    row.Child("Right").SetActive(hasRight);
    QueueCard(reports[left], row, "Left");
    if (hasRight) QueueCard(reports[left + 1], row, "Right");
  });
  _reveal.Append(AnimHelper::MyFadeIn(Child("EnterBtn"), kButtonSeconds));
  // The rations come next, over the day screen: what they show first is rasterised while the news is read.
  Tween(Self(), kRationsAheadAfter).OnComplete(this, ZiMuFenPeiModal::RasteriseAhead);
  Tween(Self(), kStripAheadAfter).OnComplete(this, SurvivorPanel::RasteriseAhead);
}

void ZiMuModal::QueueCard(const ReportInst& report, Object& row, std::string_view half) {
  if (report.DataId == ReportId::kSurvivorDied) ++_needBlinkWarningRemain;
  Object& card = row.Child(half);
  card.Add<ZiMuItemView>().Set(report);

  const Tween wipe = AnimHelper::MyWipeUp(card, kCardSeconds);
  wipe.OnStart(this, [this, report] { Announce(report); });
  if (half == "Left") wipe.OnStart(this, [this, row = Ref(row)] { ScrollTo(*row); });
  _reveal.Append(wipe);
}

void ZiMuModal::Announce(const ReportInst& report) {
  if (report.DataId == ReportId::kSurvivorDied) {
    BlinkWarningView::Show(kDeathBlinks);
    --_needBlinkWarningRemain;
  }
  PlayAudioEffect(AudioId(report.Data().Audio));
}

void ZiMuModal::ScrollTo(const Object& row) const {
  auto& list = Get<ListContext>(kRows);
  if (!list.IsChildInViewport(row)) list.DownScroll(row.Get<Widget>().Height());
}

void ZiMuModal::Skip() {
  if (!_reveal.IsActive()) return;
  if (std::exchange(_needBlinkWarningRemain, 0) > 0) BlinkWarningView::Show(kDeathBlinks);
  _reveal.Complete();
}

void ZiMuModal::Confirm() {
  if (Camp().IsLostByNoDeathsRule()) {
    Canvas().ShowModal<FailModal>().SetFailByFaZhe();
    return;
  }
  Camp().Reports.clear();
  Canvas().CloseModal();
  if (_isFromStart) {
    if (!_isFromGuide) Canvas().ClosePanel();
    ChangePanel::BeginFromBlack({&Canvas(), BeginDay});
  } else {
    ChangePanel::Begin({&Canvas(), BeginDay});
  }
}

}  // namespace velkaro
