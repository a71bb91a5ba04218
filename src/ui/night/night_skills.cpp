/*
 * Shows a skill for each building that has one and fires the skill the player confirms. ShowBuild
 * makes the items and names each after its building's id, which is how ItemOf finds it again when
 * an event arrives. A tap either explains why the skill cannot be used or opens the popup, whose
 * button runs FireSelected. Whether a skill is cooling is read from its item: it is cooling as
 * long as the item's Cooling object is active. A fallen building greys its item, and a held one
 * gets the tentacles.
 */
#include "ui/night/night_skills.h"

#include "app/audio_manager.h"
#include "app/preference_keys.h"
#include "app/translation.h"
#include "buildings/build_controller.h"
#include "buildings/build_healther.h"
#include "buildings/builds.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"
#include "ui/night/night_popup.h"
#include "ui/widgets/hints.h"

namespace velkaro {
namespace {

constexpr TextId kNotBuilt{"904"};
constexpr TextId kBeingBuilt{"2239"};
constexpr TextId kInRuins{"2248"};
constexpr TextId kHeld{"1518"};
constexpr TextId kSkillUsed{"770"};

constexpr AudioId kOpenSound{"140"};
constexpr AudioId kBackdropSound{"141"};
constexpr AudioId kCloseSound{"142"};
constexpr AudioId kFireSound{"143"};
constexpr AudioId kNotReadySound{"144"};

constexpr ZombieId kHolderOfBuildings{"21"};

constexpr float kGreyedX = -20;
constexpr float kRefusalGap = 50;
constexpr Vec2 kHeldTipOffset{130, -100};
constexpr float kRefusalSeconds = 3;

constexpr std::string_view kFlashAnimation = "on";
constexpr std::string_view kAppearAnimation = "出现";
constexpr std::string_view kHoldAnimation = "持续";
constexpr std::string_view kVanishAnimation = "消失";

std::string SkillIcon(const std::string& buildId) { return "BuildIcon/skill" + buildId; }
std::string GreySkillIcon(const std::string& buildId) { return SkillIcon(buildId) + "gray"; }

// Puts an item into the look of a building that cannot be used. The picture comes from the item's
// name, so the name must be set first: an item named "7" gets "BuildIcon/skill7gray". Hiding
// Cooling also ends the cooldown as far as IsCooling can tell.
void Grey(Object& item) {
  MyUtil::SetAnchoredPositionX(item.Child("Content"), kGreyedX);
  BaseUi::SetImage(item.Child("Content/IconBg/Icon"), GreySkillIcon(item.Name()));
  item.Child("Content/Ready").SetActive(false);
  item.Child("Content/Cooling").SetActive(false);
}

bool IsCooling(const Object& item) { return item.Child("Content/Cooling").IsActiveSelf(); }

// A building without a controller or without a Healther counts as not held.
bool IsHeld(const BuildInst& build) {
  const BuildController* plot = Builds::Instance().Controller(build);
  return plot && plot->GetHealther() && plot->GetHealther()->HasFightStatus(EffectFightStatusEnum::DingShen);
}

void ExplainMissing(const cfg::Build& row, const BuildInst* build, const Object& item) {
  // Expects a building that is missing or not usable. Ruins are what remains once the other two
  // reasons are ruled out.
  const TextId reason = !build ? kNotBuilt : build->IsUnderConstruction() ? kBeingBuilt : kInRuins;
  Canvas().ShowTip(UITipParam({reason, {Translate(TextId(row.Name))}})
                       .SetPos(MyHelper::LeftPos(item))
                       .SetWorldPos()
                       .SetAnchorRight()
                       .SetOffset({item.Get<Widget>().Width() + kRefusalGap, 0}),
                   kRefusalSeconds);
}

void ExplainHeld(const Object& item) {
  const std::string zombie = Translate(TextId(Tables().TbZombie[kHolderOfBuildings].Name));
  Canvas().ShowTipAt({kHeld, {zombie}}, item, kHeldTipOffset, kRefusalSeconds);
}

}  // namespace

void NightSkills::OnCreate() {
  Get<NightPopup>("BuildUse").ListenForClose(kBackdropSound, kCloseSound);
  AddEventListener("BuildUse/Mask/Content/UseBtn").OnClick(this, &NightSkills::FireSelected);
  Game().OnBuildDestroy.Connect(this, &NightSkills::OnBuildDestroy);
  // The event's flag is dropped, because OnFightStatusChange asks the unit itself for its present
  // state.
  Game().OnSurvivorFightStatusChange.Connect(this,
                                             [this](Healther& unit, bool) { OnFightStatusChange(unit); });
}

void NightSkills::ShowBuild() {
  ClearChildEx(Child("BuildList"));
  for (const cfg::Build& row : Tables().TbBuild.DataList()) {
    // Rows without a name or without a first parameter get no item, so ItemOf finds nothing for
    // them.
    if (!row.Name.empty() && !row.Param0.empty()) AddItem(row);
  }
}

void NightSkills::AddItem(const cfg::Build& row) {
  Object& item = Instantiate("Prefabs/Game/Night/BuildItem", Child("BuildList"));
  item.SetName(row.Id);
  SetImage(item.Child("Content/IconBg/Icon"), SkillIcon(row.Id));
  SetImage(item.Child("Content/Cooling/IconBg/Icon"), GreySkillIcon(row.Id));
  // The building is looked up once and kept by the tap's handler. If it is null here, the item
  // goes on saying "not built" until ShowBuild makes the list anew.
  const BuildPtr build = Camp().FindBuild(BuildId{row.Id});
  if (!build || !build->IsUsable()) Grey(item);
  AddEventListener(item).OnClick(
      this, [this, id = row.Id, build](Object& tapped) { OnItemTap(Tables().TbBuild[id], build, tapped); });
}

void NightSkills::OnItemTap(const cfg::Build& row, const BuildPtr& build, const Object& item) {
  // The order matters: IsHeld needs a building that exists, and a skill that is both held and
  // cooling is explained as held.
  if (!build || !build->IsUsable()) {
    ExplainMissing(row, build.get(), item);
  } else if (IsHeld(*build)) {
    ExplainHeld(item);
  } else if (IsCooling(item)) {
    PlayAudioEffect(kNotReadySound);
  } else {
    OpenBuildUse(build);
  }
}

void NightSkills::OpenBuildUse(BuildPtr build) {
  PlayAudioEffect(kOpenSound);
  const cfg::Build& row = build->buildData();
  SetImage("BuildUse/Mask/Content/Icon", SkillIcon(row.Id));
  SetLabel("BuildUse/Mask/Content/Name", TextId(row.Skill));
  SetLabel("BuildUse/Mask/Content/Desc", {TextId(row.SkillDesc), build->paramsShow()});
  Get<NightPopup>("BuildUse").Open();
  if (build->isHouse()) FinishHintIfShown(Child("GuideHouse"), SK_GuideHouse);
  // The pointer is moved last, since the lines above still use it.
  _selectBuildInst = std::move(build);
}

void NightSkills::HideBuildUse() const { Get<NightPopup>("BuildUse").Close(); }

void NightSkills::FireSelected() {
  // The selection is not cleared after use. A second tap is stopped by the cooldown that the first
  // one started.
  const BuildPtr build = _selectBuildInst;
  // The building can fall while the popup is open, and the button can be tapped while that slides out.
  if (!build || build->status != BuildStatus::Normal || IsCooling(*ItemOf(*build))) return;

  const cfg::Build& row = build->buildData();
  PlayAudioEffect(kFireSound);
  Canvas().ShowTip({kSkillUsed, {Translate(TextId(row.Skill))}});
  Object& cooling = ItemOf(*build)->Child("Content/Cooling");
  SetLabel(cooling, build->cooldownTime());
  // From here IsCooling is true for this item, so it has to come before the popup starts to slide
  // away with its button still in reach.
  cooling.SetActive(true);
  HideBuildUse();
  PlayAudioEffect(AudioId(row.SkillAudio));
  BuildHandlerFactory::CreateHandler(build->Kind())->OnNightUse(*build);
}

void NightSkills::EndCooldowns() {
  for (const Ref<Object>& item : Child("BuildList").Children()) {
    // Greyed items have Cooling hidden, so a building in ruins gets no flash.
    if (!IsCooling(*item)) continue;
    item->Child("Content/Cooling").SetActive(false);
    const Ref<Object> flash = item->Child("RefreshAnim");
    flash->SetActive(true);
    // An earlier flash may still be waiting to hide this object, and would cut the new one short.
    KillTweens(flash);
    // The tween moves nothing. It only waits for the length of the animation and then hides the
    // flash.
    const float seconds = flash->Get<Skeleton>().Play(kFlashAnimation)->Length();
    Tween(flash, seconds).OnComplete(flash, [flash] { flash->SetActive(false); });
  }
}

void NightSkills::OnBuildDestroy(BuildInst& build) const {
  // Buildings without a skill fall too, and they have no item to grey.
  if (const Ref<Object> item = ItemOf(build)) Grey(*item);
}

void NightSkills::OnFightStatusChange(Healther& unit) const {
  // The event also comes for units that are not buildings. For those the cast gives null and
  // nothing is done.
  const auto* building = unit.As<BuildHealther>();
  const Ref<Object> item = building ? ItemOf(*building->BuildInst()) : nullptr;
  if (!item) return;
  NightBuildCanRaoAnim& tentacles = *item->TryGetInChildren<NightBuildCanRaoAnim>();
  if (unit.HasFightStatus(EffectFightStatusEnum::DingShen)) {
    tentacles.Appear();
  } else {
    tentacles.Disappare();
  }
}

void NightBuildCanRaoAnim::Appear() {
  // If the object was hidden, this runs OnEnable, which starts the animation. If it was already
  // active, OnEnable does not run, and the check below covers the case that needs a restart.
  Self().SetActive(true);
  // The building was seized again while they were letting go.
  if (Get<Skeleton>().IsPlaying(kVanishAnimation)) Entangle();
}

void NightBuildCanRaoAnim::Disappare() {
  // The object stays active until the animation has ended, or the letting go would not be seen.
  Get<Skeleton>().Play(kVanishAnimation)->OnComplete.Connect(this, [this] { Self().SetActive(false); });
}

void NightBuildCanRaoAnim::Entangle() const {
  // The hold is queued behind the appearance and so follows it without a further call.
  Get<Skeleton>().Play(kAppearAnimation);
  Get<Skeleton>().Queue(kHoldAnimation, true);
}

}  // namespace velkaro
