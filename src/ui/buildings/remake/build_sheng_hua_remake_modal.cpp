/*
 * Lets the player choose a survivor at home and give them a mutation, change it, raise its level
 * or erase it. The state is held in a few members: the survivor, the kind of job, the picked
 * mutation and the material. Handlers change these and call Refresh, which works out from them
 * alone which panels are seen. The Start methods check and pay where payment is due, and all end
 * in BeginJob, which writes the job into the lab's extFunData, marks the survivor as busy and
 * closes the modal. The lab has to exist by then.
 */
#include "ui/buildings/remake/build_sheng_hua_remake_modal.h"

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/template.h"
#include "night/survivors/survivor_skin.h"
#include "ui/buildings/remake/remake_cards.h"
#include "ui/buildings/remake/remake_catalogues.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/states/disable_view.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

// The highest level a mutation can be sent on from is 9. The lab's own level is a separate limit,
// tested in StartLevelUp.
constexpr int kTopLevel = 10;

constexpr TextId kLevelText{"2418"};
constexpr TextId kGiveTip{"2325"};
constexpr TextId kChangeTip{"2343"};
constexpr TextId kLastAtHome{"2327"};
constexpr TextId kLacking{"2328"};
constexpr TextId kStarted{"2329"};
constexpr TextId kAtTopLevel{"2333"};
constexpr TextId kLevelUp{"2337"};
constexpr TextId kLabTooLow{"2363"};

constexpr AudioId kOpenSound{"468"};
constexpr AudioId kCloseSound{"476"};
constexpr AudioId kBackSound{"2000013"};
constexpr AudioId kChooseSurvivorSound{"501"};
constexpr AudioId kPickSound{"502"};
constexpr AudioId kStartSound{"503"};

const std::string kChoose = "Content/Choose/";
const std::string kList = "Content/Choose/ChooseShengHua/";
// Kept without the closing slash, because the panel itself is shown and hidden by this path; the
// slashed form is for reaching its children.
const std::string kDetPanel = "Content/Choose/ChooseShengHua/Det";
const std::string kDet = kDetPanel + "/";
const std::string kLevelUpPanel = "Content/Choose/LevelUp/";

std::string LevelLine(int level) { return fmt::format("Lv.{}", level); }

BuildInst& Lab() { return *Camp().ShengHuaBuild(); }

}  // namespace

BuildShengHuaRemakeModal& BuildShengHuaRemakeModal::Show() {
  return Canvas().ShowModal<BuildShengHuaRemakeModal>(
      "Prefabs/Game/UIPanel/ShengHua/BuildShengHuaRemakeModal");
}

void BuildShengHuaRemakeModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener(kChoose + "ChooseType/Back").PlaySound(kBackSound).OnClick(this, [this] {
    _chooseSurvivor = nullptr;
    Refresh();
  });
  AddEventListener(kChoose + "ChooseType/RemakeOtherBtn").OnClick(this, [this] {
    // The kind of job is set before the list is built, since the list leaves out the survivor's
    // present mutation just for this kind.
    _remakeType = ShengHuaRemakeType::Remake;
    RefreshShengHuaList();
    Refresh();
  });
  AddEventListener(kChoose + "ChooseType/CancelRemakeBtn").OnClick(this, [this] {
    SetRemakeType(ShengHuaRemakeType::CancelRemake);
  });
  AddEventListener(kChoose + "ChooseType/LevelUpBtn").OnClick(this, [this] {
    // Tested at the press as well as in the button's look, so a mutation at level 10 does not open
    // the level-up panel.
    if (_chooseSurvivor->ShengHua().level < kTopLevel) SetRemakeType(ShengHuaRemakeType::LevelUp);
  });
  AddEventListener(kList + "Back")
      .PlaySound(kBackSound)
      .OnClick(this, &BuildShengHuaRemakeModal::BackFromShengHuaList);
  for (const std::string& back : {kChoose + "LevelUp/Back", kChoose + "CancelRemake/Back"})
    AddEventListener(back).PlaySound(kBackSound).OnClick(this, &BuildShengHuaRemakeModal::Back);
  AddEventListener(kDet + "OkBtn").OnClick(this, &BuildShengHuaRemakeModal::StartRemake);
  AddEventListener(kLevelUpPanel + "OkBtn").OnClick(this, &BuildShengHuaRemakeModal::StartLevelUp);
  AddEventListener(kChoose + "CancelRemake/OkBtn")
      .OnClick(this, &BuildShengHuaRemakeModal::StartCancelRemake);
  // Both slots write the same member, so a material chosen in one panel is also the one shown and
  // spent in the other.
  for (const std::string& slot : {kLevelUpPanel + "CaiLiao", kDet + "CaiLiao"}) {
    Get<BuildChooseCaiLiaoView>(slot).Set({this, [this](const ItemPtr& item) {
                                             _chooseCaiLiao = item;
                                             Refresh();
                                           }});
  }
}

void BuildShengHuaRemakeModal::OnStart() {
  RefreshSurvivorList();
  SetLabelArgs(kLevelUpPanel + "Tip", {GlobalText(kMutationLevelUpDays)});
  SetLabelArgs(kChoose + "CancelRemake/Tip", {GlobalText(kMutationEraseDays)});
}

// Opens the modal for one given survivor. Hiding the way back keeps that survivor chosen, and
// going past ChooseSurvivor leaves out its test for the last one at home.
void BuildShengHuaRemakeModal::Set(std::shared_ptr<SurvivorInst> survivor) {
  _isLockSurvivor = true;
  _chooseSurvivor = std::move(survivor);
  SetShown(kChoose + "ChooseType/Back", false);
  RefreshShengHuaList();
  Refresh();
}

// The survivors at home

void BuildShengHuaRemakeModal::RefreshSurvivorList() {
  auto& list = Get<ListContext>("Content/SurvivorList/Viewport/Content");
  list.Refresh(Camp().InHouseSurvivorsDefSort(), this, &BuildShengHuaRemakeModal::BindSurvivor);
  Instantiate("Prefabs/Game/UIPanel/ShengHua/SurvivorTip", list.Self());
}

void BuildShengHuaRemakeModal::BindSurvivor(const SurvivorPtr& survivor, Object& row) {
  SetSkin(row.Get<Skeleton>("Mask/Icon"), *survivor);
  SetLabel(row.Child("Name"), survivor->NickNameLocalization());
  SetLabel(row.Child("Level"), {kLevelText, {survivor->Level()}});
  const bool hasMutation = survivor->HasShengHua();
  row.Child("No").SetActive(!hasMutation);
  row.Child("ShengHuaName").SetActive(hasMutation);
  row.Child("ShengHuaLevel").SetActive(hasMutation);
  // The mutation's row in the table is read just for a survivor who has one; for the others the
  // "No" mark stands in its place.
  if (hasMutation) {
    SetLabel(row.Child("ShengHuaName"), TextId(survivor->ShengHua().Data().Name));
    SetLabel(row.Child("ShengHuaLevel"), LevelLine(survivor->ShengHua().level));
  }
  // A tap on the row opens the survivor's sheet for reading, while the button inside the row makes
  // the choice. The handlers hold the survivor themselves, so they do not depend on the list that
  // was passed in.
  AddEventListener(row).PlaySound(kOpenSound).OnClick(this, [survivor] {
    SurvivorDetModal::Show(survivor, /*hasInteractive=*/false);
  });
  AddEventListener(row.Child("ChooseBtn")).OnClick(this, [this, survivor] { ChooseSurvivor(survivor); });
}

// The camp has to keep somebody at home, unless the survivor comes from their own sheet.
void BuildShengHuaRemakeModal::ChooseSurvivor(const SurvivorPtr& survivor) {
  // With two at home one may go and one stays; with a single one the choice is refused before
  // anything changes.
  if (Camp().InHouseSurvivorsDefSort().size() == 1) {
    Canvas().ShowTip2(kLastAtHome);
    return;
  }
  PlayAudioEffect(kChooseSurvivorSound);
  _chooseSurvivor = survivor;
  // The list depends on the survivor, both for what is left out and for the levels shown, so it is
  // built again for each choice.
  RefreshShengHuaList();
  Refresh();
}

// The mutations on offer

void BuildShengHuaRemakeModal::RefreshShengHuaList() {
  if (!_chooseSurvivor) return;
  std::vector<const cfg::ShengHua*> rows;
  for (const cfg::ShengHua& row : Tables().TbShengHua.DataList()) {
    // Table rows without a name are not offered.
    if (row.Name.empty()) continue;
    // Changing a mutation into itself would be no change, so the present one is left out.
    if (_remakeType == ShengHuaRemakeType::Remake && _chooseSurvivor->ShengHua().id == row.Id) continue;
    // Pointers into the table are kept, in the rows' handlers and later in _chooseShengHua, so the
    // table's rows must stay in place while the modal lives.
    rows.push_back(&row);
  }
  Get<ListContext>(kList + "List/Viewport/Content")
      .Refresh(rows, this, &BuildShengHuaRemakeModal::BindShengHua);
}

void BuildShengHuaRemakeModal::BindShengHua(const cfg::ShengHua* mutation, Object& row) {
  // NextShengHua tells at which level this survivor would get the mutation, so the row shows the
  // result for them and not a fixed level.
  const ShengHuaInst next = _chooseSurvivor->NextShengHua(mutation->Id);
  SetLabel(row.Child("Name"), TextId(mutation->Name));
  SetLabel(row.Child("Desc"), {TextId(mutation->Desc), next.DescParams()});
  SetLabel(row.Child("Level"), LevelLine(next.level));
  // A warning and not a bar: the mutation can still be picked while none of its material is held,
  // and payment decides at the start.
  row.Child("Warning").SetActive(RemakeMaterials::Held(RemakeMaterials::RecipeOf(*mutation)) == 0);
  AddEventListener(row).PlaySound(kOpenSound).OnClick(this, [this, mutation, next] {
    // The detail modal and the row's own button end in the same PickShengHua.
    BuildShengHuaChooseDetModal::Show().Set(next, {this, [this, mutation] { PickShengHua(mutation); }});
  });
  AddEventListener(row.Child("ChooseBtn")).PlaySound(kPickSound).OnClick(this, [this, mutation] {
    PickShengHua(mutation);
  });
}

void BuildShengHuaRemakeModal::PickShengHua(const cfg::ShengHua* mutation) {
  _chooseShengHua = mutation;
  Refresh();
}

// The panels

void BuildShengHuaRemakeModal::Refresh() {
  if (!_chooseSurvivor) {
    SetShown("Content/Choose", false);
    return;
  }
  const SurvivorInst& subject = *_chooseSurvivor;
  const bool hasMutation = subject.HasShengHua();
  // For a locked survivor without a mutation there is no step before the list, so its back button
  // goes. ShowPicked, which runs later, brings it back for the way from the detail to the list.
  if (_isLockSurvivor && !hasMutation) SetShown(kList + "Back", false);
  SetShown("Content/Choose", true);
  // All three are hidden first, so at most one is seen afterwards and the branches below need to
  // show just their own.
  for (const char* panel : {"ChooseShengHua", "LevelUp", "CancelRemake"}) SetShown(kChoose + panel, false);
  ShowSubject();
  SetShown(kChoose + "SurvivorShengHua", hasMutation);
  if (hasMutation) {
    const bool choosing = _remakeType == ShengHuaRemakeType::No;
    SetShown(kChoose + "ChooseType", choosing);
    if (choosing) {
      // Level 9 keeps the button enabled; level 10 greys it and changes its text.
      const bool atTop = subject.ShengHua().level >= kTopLevel;
      SetLabel(kChoose + "ChooseType/LevelUpBtn", atTop ? kAtTopLevel : kLevelUp);
      Get<DisableView>(kChoose + "ChooseType/LevelUpBtn").Enable(!atTop);
    } else if (_remakeType == ShengHuaRemakeType::Remake) {
      SetShown(kChoose + "ChooseShengHua", true);
    } else if (_remakeType == ShengHuaRemakeType::CancelRemake) {
      SetShown(kChoose + "CancelRemake", true);
    } else if (_remakeType == ShengHuaRemakeType::LevelUp) {
      SetShown(kChoose + "LevelUp", true);
    }
  } else {
    SetShown(kChoose + "ChooseType", false);
    SetShown(kChoose + "ChooseShengHua", true);
  }
  if (_remakeType == ShengHuaRemakeType::LevelUp && hasMutation) ShowLevelUp();
  // The detail covers the list, which waits beneath it for the way back.
  SetShown(kList + "List", !_chooseShengHua);
  if (_chooseShengHua) {
    ShowPicked();
  } else {
    SetShown(kDetPanel, false);
  }
}

void BuildShengHuaRemakeModal::ShowSubject() const {
  const SurvivorInst& subject = *_chooseSurvivor;
  SetSkin(Get<Skeleton>(kChoose + "SurvivorIcon/Icon"), subject);
  SetLabel(kChoose + "SurvivorName", subject.NickNameLocalization());
  SetLabel(kChoose + "SurvivorLv", {kLevelText, {subject.Level()}});
  // The rest describes the present mutation and needs one to exist.
  if (!subject.HasShengHua()) return;
  const cfg::ShengHua& row = subject.ShengHua().Data();
  SetLabel(kChoose + "SurvivorShengHua/Name", TextId(row.Name));
  SetLabel(kChoose + "SurvivorShengHua/Desc", {TextId(row.Desc), subject.ShengHuaDescParams()});
  SetLabel(kChoose + "SurvivorShengHua/Lv", LevelLine(subject.ShengHua().level));
}

void BuildShengHuaRemakeModal::ShowLevelUp() const {
  const SurvivorInst& subject = *_chooseSurvivor;
  // The same mutation one level up: from level 4 the card shows level 5, before anything is paid.
  const ShengHuaInst next{subject.ShengHua().id, subject.ShengHua().level + 1};
  const std::string& recipe = RemakeMaterials::RecipeOf(next.Data());
  auto& card = Get<ShengHuaView>(kLevelUpPanel + "ShengHuaItem");
  card.Set(next, /*warn=*/true);
  // Written after the card is set, with the figures worked out for this survivor.
  SetLabel(card.Child("Desc"), {TextId(next.Data().Desc), next.DescParams(subject)});
  card.ShowCaiLiao1Warning(RemakeMaterials::Held(recipe) <= 0);
  ShowMaterialSlot(kLevelUpPanel, recipe);
}

void BuildShengHuaRemakeModal::ShowPicked() const {
  const SurvivorInst& subject = *_chooseSurvivor;
  // Even a locked survivor can step back from the detail, since that leads to the list and does
  // not drop the survivor.
  if (_isLockSurvivor) SetShown(kList + "Back", true);
  SetShown(kDetPanel, true);
  const std::string& recipe = RemakeMaterials::RecipeOf(*_chooseShengHua);
  auto& card = Get<ShengHuaView>(kDet + "ShengHuaItem");
  // The card shows the mutation at the level this survivor would get it, as the list row did.
  card.Set(subject.NextShengHua(_chooseShengHua->Id), /*warn=*/true);
  card.ShowCaiLiao1Warning(RemakeMaterials::Held(recipe) <= 0);
  ShowMaterialSlot(kDet, recipe);
  // Changing and giving may take a different number of days. StartRemake makes the same
  // distinction, so the tip and the job agree.
  if (subject.HasShengHua()) {
    SetLabel(kDet + "Tip", {kChangeTip, {GlobalText(kMutationChangeDays)}});
  } else {
    SetLabel(kDet + "Tip", {kGiveTip, {GlobalText(kMutationGiveDays)}});
  }
}

void BuildShengHuaRemakeModal::ShowMaterialSlot(std::string_view panel, const std::string& recipe) const {
  const std::string path(panel);
  // The button asks just for a chosen material. Whether there is enough of it is found out by Pay.
  Get<DisableView>(path + "OkBtn").Enable(_chooseCaiLiao != nullptr);
  Get<BuildChooseCaiLiaoView>(path + "CaiLiao").Refresh(recipe, _chooseCaiLiao);
}

// The way back

void BuildShengHuaRemakeModal::SetRemakeType(ShengHuaRemakeType type) {
  _remakeType = type;
  Refresh();
}

void BuildShengHuaRemakeModal::Back() { SetRemakeType(ShengHuaRemakeType::No); }

// Undoes one step at a time: from the detail to the list, from the list to the menu of jobs, or,
// for a survivor without a mutation, back to having nobody chosen.
void BuildShengHuaRemakeModal::BackFromShengHuaList() {
  if (_chooseShengHua) {
    _chooseShengHua = nullptr;
  } else if (_chooseSurvivor->HasShengHua()) {
    _remakeType = ShengHuaRemakeType::No;
  } else {
    _chooseSurvivor = nullptr;
  }
  Refresh();
}

// The jobs

void BuildShengHuaRemakeModal::StartRemake() {
  // The order of the steps matters: a missing choice or a failed payment returns before the
  // counter, the lab or the survivor is touched.
  if (!_chooseCaiLiao || !_chooseShengHua) return;
  if (!RemakeMaterials::Pay(RemakeMaterials::RecipeOf(*_chooseShengHua), *_chooseCaiLiao, kLacking)) return;
  PlayAudioEffect(kStartSound);
  ++Stats().shengHuaRemakeCounter;
  const bool change = _chooseSurvivor->HasShengHua();
  BeginJob({.isBuild = true,
            .remainDay = Global(change ? kMutationChangeDays : kMutationGiveDays),
            .survivorId = _chooseSurvivor->Id(),
            .shengHuaId = _chooseShengHua->Id});
}

void BuildShengHuaRemakeModal::StartLevelUp() {
  if (!_chooseCaiLiao) return;
  const ShengHuaInst& mutation = _chooseSurvivor->ShengHua();
  // The lab must stand above the mutation's present level. A mutation at 3 needs a lab at 4; with
  // a lab at 3 it is refused, and no material is spent.
  if (mutation.level >= Lab().level) {
    Canvas().ShowTip2(kLabTooLow);
    return;
  }
  // The recipe belongs to the mutation the survivor already has, as the job raises its level and
  // keeps its id.
  if (!RemakeMaterials::Pay(RemakeMaterials::RecipeOf(mutation.Data()), *_chooseCaiLiao, kLacking)) return;
  PlayAudioEffect(kStartSound);
  ++Stats().shengHuaRemakeCounter;
  BeginJob({.isBuild = true,
            .remainDay = Global(kMutationLevelUpDays),
            .survivorId = _chooseSurvivor->Id(),
            .shengHuaId = mutation.id,
            .isShengHuaLevelUp = true});
}

// Erasing takes nothing, and the lifetime record does not count it.
void BuildShengHuaRemakeModal::StartCancelRemake() {
  PlayAudioEffect(kStartSound);
  // The job names no mutation, and that field stays at its default.
  BeginJob({.isBuild = true, .remainDay = Global(kMutationEraseDays), .survivorId = _chooseSurvivor->Id()});
}

// A new record each time: whatever held the last one must look again.
void BuildShengHuaRemakeModal::BeginJob(ExtFunData job) {
  // The record is replaced as a whole, so nothing of the last job remains: a level-up mark from
  // before is gone when the next job does not set it.
  Lab().extFunData = std::move(job);
  _chooseSurvivor->WorkState = SurvivorWorkStateEnum::SHENGHUA;
  Canvas().ShowTip2({kStarted, {_chooseSurvivor->NickNameLocalization()}});
  Canvas().Close(Self());
  // Told last, when the job is written, the survivor is marked as busy and this modal has been
  // closed.
  Game().NotifySurvivorChange();
}

}  // namespace velkaro
