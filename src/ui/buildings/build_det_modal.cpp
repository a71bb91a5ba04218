/*
 * Fills one sheet from a building and answers its buttons. Show opens the sheet and hands the
 * building to SetBuild, which keeps the instance, makes a handler for its kind and then runs the
 * Show methods, which read both from the fields. Their order matters, since later ones hide or
 * write over parts that earlier ones filled. The handler supplies what differs from kind to kind:
 * the project's name and terms, and the rows for the next level. When the sheet becomes active
 * again, OnActiveModal takes the same path without the sound.
 */
#include "ui/buildings/build_det_modal.h"

#include <map>

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/camp_manager.h"
#include "config/build_rows.h"
#include "config/tables.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "ui/buildings/build_attr_view.h"
#include "ui/buildings/build_upgrade_modal.h"
#include "ui/buildings/projects/progress_lines.h"
#include "ui/buildings/staff/build_gly_view.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"
#include "ui/widgets/talnet_trigger_modal.h"

namespace velkaro {
namespace {

constexpr std::string_view kPath = "Prefabs/Game/UIPanel/BuildDetModal";

constexpr TextId kNextLevel{"755"};
constexpr TextId kRestHeading{"2016"};
constexpr TextId kRestText{"2017"};
constexpr TextId kYieldHeading{"2186"};
constexpr TextId kElectricityText{"2287"};
constexpr TextId kWaterText{"2468"};
constexpr TextId kNotStanding{"2355"};

constexpr AudioId kCloseSound{"131"};
constexpr AudioId kUpgradeSound{"130"};
constexpr AudioId kTalentSound{"2000014"};

// The description shrinks to make room for the project's button.
constexpr Vec2 kDescBesideExtFun{472, 206};

// Keyed by building id. An id without an entry opens in silence, and 8, 9 and 10 share one sound.
const std::map<std::string, AudioId, std::less<>> kOpenSounds{
    {"1", AudioId{"126"}}, {"2", AudioId{"127"}}, {"3", AudioId{"128"}}, {"4", AudioId{"129"}},
    {"5", AudioId{"375"}}, {"6", AudioId{"391"}}, {"7", AudioId{"438"}}, {"8", AudioId{"439"}},
    {"9", AudioId{"439"}}, {"10", AudioId{"439"}}};

}  // namespace

void BuildDetModal::Show(const BuildPtr& build, bool playAudio) {
  if (build->IsUnderConstruction()) return;
  Canvas().ShowModal<BuildDetModal>(std::string(kPath)).SetBuild(build, playAudio);
}

void BuildDetModal::RasteriseAhead() {
  // One sheet serves every kind: its two images take each kind's pictures in turn, and are
  // rasterised before the next kind replaces them. The picture paths must stay the same as those
  // in ShowHeader, or the pictures prepared here would not be the ones it asks for.
  Canvas().RasteriseAhead(kPath, [](Object& sheet) {
    auto& picture = sheet.Get<Image>("Content/Picture");
    auto& skill = sheet.Get<Image>("Content/SkillIcon/Image");
    for (const cfg::Build& kind : Tables().TbBuild.DataList()) {
      picture.SetPicture("BuildIcon/build" + kind.Id);
      skill.SetPicture("BuildIcon/skill" + kind.Id);
      for (Image* image : {&picture, &skill}) Canvas().Self().Get<CanvasRoot>().RasteriseAhead(image->Self());
    }
  });
}

void BuildDetModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/OkBtn").PlaySound(kUpgradeSound).OnClick(this, &BuildDetModal::OnUpgrade);
  AddEventListener("Content/OccTrigger").PlaySound(kTalentSound).OnClick(this, &BuildDetModal::OnTalent);
  AddEventListener("Content/ExtFunBtn").OnClick(this, &BuildDetModal::OnExtFun);
  WireWorkPanels();
}

void BuildDetModal::OnActiveModal() {
  // There is no building until SetBuild has run once, so an activation before that has nothing to
  // refresh.
  if (_buildInst) SetBuild(_buildInst, false);
}

void BuildDetModal::SetBuild(const BuildPtr& build, bool playAudio) {
  Get<BuildGlyView>("Content/Gly").Set(build);
  if (playAudio) {
    if (const auto sound = kOpenSounds.find(build->id); sound != kOpenSounds.end())
      PlayAudioEffect(sound->second);
  }
  // Both fields must be set before the Show methods run, for those take no arguments and read the
  // building and its handler from here.
  _buildInst = build;
  _buildHandler = BuildHandlerFactory::CreateHandler(build->Kind());
  SetShown("Content/OccTrigger", build->HasCd() && Camp().OccupationLevel(kEngineerRole) > 0);
  // The header fills the skill's title and description for every kind. ShowWorkPanels then hides
  // them for the farm, the lab and the workshop, and ShowSkillOfYield writes over the description
  // for three other kinds; run before the header, it would lose its text.
  ShowHeader();
  ShowWorkPanels();
  ShowSkillOfYield();
  ShowExtFun();
  ShowUpgrade();
  Get<BuildLevelUpingView>("Content/LevelUping").Set(build);
  ShowLevelUpRows();
  Get<BuildRepairView>("Content/Repair").Set(build);
  // This comes after ShowWorkPanels, which has by now shown the panel that fits the kind. A fallen
  // building thus offers no job to start, shorten or collect.
  if (build->status == BuildStatus::Destroy) {
    for (const char* panel : {"Content/Weapon", "Content/ShengHua", "Content/Farmer"}) SetShown(panel, false);
  }
}

void BuildDetModal::ShowHeader() const {
  const BuildInst& build = *_buildInst;
  const cfg::Build& row = build.buildData();
  SetLabel("Content/Title", TextId{row.Name});
  SetImage("Content/SkillIcon/Image", "BuildIcon/skill" + build.id);
  SetImage("Content/Picture", "BuildIcon/build" + build.id);
  // The name is translated here because it goes into another text as an argument.
  SetLabel("Content/LevelUpTip", {kNextLevel, {Translate(TextId{row.Name})}});
  SetLabel("Content/Lv", fmt::format("Lv.{}", build.level));
  SetLabel("Content/SkilTit", TextId{row.Skill});
  SetLabel("Content/SkilDesc", {TextId{row.SkillDesc}, build.paramsShow()});
  Get<BuildAttrView>("Content/Attr").Set(build);
  SetLabel("Content/DescBg", {TextId{row.Intro}, build.paramsShow()});
}

// The dormitory, the power room and the water tower tell what they give each night instead.
void BuildDetModal::ShowSkillOfYield() const {
  const BuildInst& build = *_buildInst;
  TextId heading;
  UiText text{TextId{}};
  if (build.Is(kDormitory)) {
    heading = kRestHeading;
    text = {kRestText, {build.paramLevelValueInt(1)}};
    SetShown("Content/SkilTit", false);
  } else if (build.Is(kPowerRoom)) {
    heading = kYieldHeading;
    text = {kElectricityText, {FormatShort(build.paramLevelValue(1))}};
  } else if (build.Is(kWaterTower)) {
    heading = kYieldHeading;
    text = {kWaterText, {build.paramLevelValueInt(1)}};
  } else {
    return;
  }
  SetShown("Content/SkillIcon", false);
  SetLabel("Content/SkillTipBg", heading);
  SetLabel("Content/SkilDesc", text);
}

void BuildDetModal::ShowExtFun() const {
  const BuildInst& build = *_buildInst;
  const TextId name = _buildHandler->ExtFunNameId(build);
  // An empty name id means that the building has no project.
  if (name.Key().empty()) {
    SetShown("Content/ExtFunBtn", false);
    return;
  }
  // With 1 day remaining the label still stands in place of the button, and the handler is not
  // asked for its offer; at 0 the button comes back.
  if (build.extFunRemainDay >= 1) {
    SetShown("Content/ExtFunBtn", false);
    SetShown("Content/ExtFunCoolDown", true);
    SetLabel("Content/ExtFunCoolDown", {_buildHandler->ExtFunCoolDownNameId(build), {build.extFunRemainDay}});
    return;
  }
  Get<Widget>("Content/DescBg").SetSize(kDescBesideExtFun);
  SetShown("Content/Bg3", true);
  SetShown("Content/ExtFunBtn", true);
  SetShown("Content/ExtFunCoolDown", false);
  const BuildHandler::ExtFunOpenParams offer = _buildHandler->GetExtFunIsOpen(build);
  SetShown("Content/ExtFunBtn/Ad", offer.IsShowAd);
  SetShown("Content/ExtFunBtn/Disable", !offer.Open);
  SetShown("Content/BtnTipText", offer.IsShowTipText);
  if (offer.IsShowTipText) {
    ExtFunTipText::Ensure(Child("Content/BtnTipText"), offer.TipTextComponentType).SetBuildInst(_buildInst);
  }
  const ExtFunData& job = build.extFunData;
  // The handler must want the days shown, and there must also be a job whose count of days is
  // marked as started; otherwise remainDay is not put on the button.
  const bool daysShown = offer.IsShowRemainTip && job.isBuild && job.isStartRemainDay;
  SetShown("Content/ExtFunBtn/RemainTip", daysShown);
  if (daysShown) SetLabelArgs("Content/ExtFunBtn/RemainTip", {job.remainDay});
  SetLabel("Content/ExtFunBtn/Text", name);
}

void BuildDetModal::ShowUpgrade() const {
  SetShown("Content/MaxTip", false);
  SetShown("Content/OkBtn", true);
  SetShown("Content/LevelUpTip", true);
  // The lab and the workshop are left out: their panels carry a line of their own about the next
  // level.
  if (!_buildInst->isShengHua() && !_buildInst->isWuQi()) SetShown("Content/UpgradeList", true);
}

void BuildDetModal::ShowLevelUpRows() const {
  Object& list = Child("Content/UpgradeList/Viewport/Content");
  // SetBuild comes here again at each refresh, so the old rows must go first or the list would
  // grow by a full set each time.
  ClearChildImmediate(list);
  BuildLevelUpInfos rows;
  _buildHandler->OnAddLevelUpInfos(*_buildInst, rows);
  for (const BuildLevelUpInfo& row : rows) AddLevelUpProp(list, row);
}

void BuildDetModal::AddLevelUpProp(Object& listContent, const BuildLevelUpInfo& levelUpInfo,
                                   std::string_view rowTemplate) {
  Object& row = Instantiate(rowTemplate, listContent);
  SetLabel(row.Child("Name"), TextId{levelUpInfo.nameId});
  // An ordinary row shows no lock at all. A locked row has the lock on its first value, and its
  // second value shows either the lock, if value2Lock is set, or the unlocked mark, if the next
  // level opens it.
  const bool locked = levelUpInfo.IsLockRow();
  row.Child("Value1Lock").SetActive(locked);
  row.Child("Value2Lock").SetActive(locked && levelUpInfo.value2Lock);
  row.Child("Value2UnLock").SetActive(locked && !levelUpInfo.value2Lock);
  SetLabel(row.Child("Value1"), levelUpInfo.value1);
  SetLabel(row.Child("Value2"), levelUpInfo.value2);
}

void BuildDetModal::OnUpgrade() const { Canvas().ShowModal<BuildUpgradeModal>().SetBuild(_buildInst); }

void BuildDetModal::OnTalent() const {
  // The two callbacks hold the building itself and not the sheet, so they stay valid if the sheet
  // closes or turns to another building. They read the cooldown whenever they are called, so the
  // figures can change while the dialog is open.
  const BuildPtr build = _buildInst;
  TalnetTriggerModal::Show(
      kEngineerRole, [build] { return std::to_string(build->cooldownTimeInit()); },
      [build] { return std::to_string(build->cooldownTime()); });
}

void BuildDetModal::OnExtFun(Object& button) const {
  // The project's button stays on the sheet of a building that is fallen or under repair, so the
  // status is tested at the press, and a refusal appears over the button.
  if (_buildInst->status == BuildStatus::Normal) {
    _buildHandler->OnClickExtFunBtn(*_buildInst);
    return;
  }
  Canvas().ShowTip(UITipParam(kNotStanding).SetWorldPos().SetPos(MyHelper::CenterPos(button)));
}

}  // namespace velkaro
