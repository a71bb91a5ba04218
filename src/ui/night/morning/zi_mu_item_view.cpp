#include "ui/night/morning/zi_mu_item_view.h"

#include <algorithm>
#include <array>

#include "app/rich_text.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/label.h"
#include "night/survivors/survivor_skin.h"
#include "rules/my_util.h"
#include "rules/table_helper.h"
#include "ui/features/zombies/zombie_info_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/show_det_modal.h"
#include "ui/widgets/survivors/survivor_det_modal.h"
#include "ui/widgets/zombie_portrait.h"

namespace velkaro {
namespace {

constexpr TextId kTideNight{"1112"};
constexpr TextId kBossNight{"1113"};
constexpr TextId kOutbreakNight{"1114"};
constexpr TextId kDoubleNight{"1909"};
// For what the camp no longer knows, such as the subject of a trial who has died in the same night.
constexpr TextId kSomebody{"news.somebody"};
constexpr std::string_view kUnknown = "?";
constexpr AudioId kPictureSound{"468"};

// Indexed by the report's Mark, so the order matters: 0 is green, 1 yellow, 2 red.
constexpr std::array kMarks{"Icon/Green", "Icon/Yellow", "Icon/Red"};
constexpr Color kChalk = Color::Rgb(0xF1E2BE);

struct Grade {
  std::string_view letter;
  std::string_view color;
};
// Indexed by the number in the zombie table's Grade, from 0 for C to 3 for S.
constexpr std::array<Grade, 4> kGrades{
    {{"C", "#89CD60"}, {"B", "#6EBBC9"}, {"A", "#B880BC"}, {"S", "#EFD568"}}};

// How the kinds of an unusual build are fitted into the picture.
struct Framing {
  std::string_view zombieId;
  float zoom = 1;
  Vec2 shift{0};
};
constexpr float kZombieScale = 2;
constexpr Vec2 kZombiePosition{0, -50};
// Kinds that are not listed keep the defaults. Zoom multiplies kZombieScale and shift is added to
// kZombiePosition: "12" is drawn at 2 * 0.7 = 1.4, and "11" stands at (0, -95).
constexpr Framing kFramings[] = {{"10", 1, {30, 0}}, {"11", 1, {0, -45}}, {"12", 0.7f}, {"30", 0.7f},
                                 {"7", 0.8f},        {"13", 0.8f},        {"9", 0.8f},  {"24", 0.9f},
                                 {"17", 0.9f},       {"21", 0.9f},        {"26", 0.9f}};

// A grade past the end of the table counts as the last one: 5 becomes min(5, 3) = 3, an S.
const Grade& GradeOf(const cfg::Zombie& zombie) {
  return kGrades[std::min(static_cast<size_t>(zombie.Grade), kGrades.size() - 1)];
}

Framing FramingOf(std::string_view zombieId) {
  const auto found = std::ranges::find(kFramings, zombieId, &Framing::zombieId);
  return found == std::end(kFramings) ? Framing{} : *found;
}

TextId SpecialNightName(ZombieEventTypeEnum type) {
  switch (type) {
    case ZombieEventTypeEnum::BIG: return kOutbreakNight;
    case ZombieEventTypeEnum::BOSS: return kBossNight;
    case ZombieEventTypeEnum::DOUBLE: return kDoubleNight;
    default: return kTideNight;
  }
}

// Reads the table and not the camp, so a building that has fallen still has its name.
std::string BuildName(const std::string& buildId) {
  return Translate(TextId(Tables().TbBuild[buildId].Name));
}

// The level is the camp's present one, or "?" if the building is not found there.
FormatArg BuildLevel(const std::string& buildId) {
  const BuildPtr build = Camp().FindBuild(BuildId(buildId));
  return build ? FormatArg(build->level) : FormatArg(kUnknown);
}

// No building gives an empty job, so callers can read its fields without a check of their own.
ExtFunData JobOf(const BuildPtr& build) { return build ? build->extFunData : ExtFunData{}; }

// The outcome is worked out from the two weapons still held in the job. If either is missing the
// result is null, which ShowWeapon has to accept.
ItemPtr ForgedWeapon() {
  const ExtFunData job = JobOf(Camp().WuQiBuild());
  return IsItem(job.weapon) && IsItem(job.weapon2) ? job.weapon->DuanZaoItem(*job.weapon2) : nullptr;
}

}  // namespace

void ZiMuItemView::Set(const ReportInst& report) {
  // Must come before ShowSubject, which shows the picture again for subjects that have one.
  SetShown("Image", false);
  for (int mark = 0; mark < std::ssize(kMarks); ++mark) SetShown(kMarks[mark], mark == report.Data().Mark);
  SetLabel("Text", {TextId(report.Data().Desc), ShowSubject(report)});
}

FormatArgs ZiMuItemView::ShowSubject(const ReportInst& report) {
  const std::string& target = report.TargetDataId;
  switch (report.DataId) {
    case ReportId::kNewZombie: return ShowZombie(target);
    case ReportId::kSpecialNight: return {Translate(SpecialNightName(Camp().ZombieEvent().type))};
    case ReportId::kPostVacant:
    case ReportId::kBuilt:
    case ReportId::kBuildingFell:
    case ReportId::kRepaired: return {BuildName(target)};
    case ReportId::kUpgraded: return {BuildName(target), BuildLevel(target)};
    case ReportId::kCropRipe: return {BuildName(kFarm.String())};
    // The survivor comes from the job in the building, as the report's target is not used here.
    case ReportId::kMutationDone:
      return ShowSurvivor(Camp().FindSurvivor(JobOf(Camp().ShengHuaBuild()).survivorId));
    case ReportId::kRemakeDone: return ShowWeapon(JobOf(Camp().WuQiBuild()).weapon);
    case ReportId::kForgingDone: return ShowWeapon(ForgedWeapon());
    case ReportId::kSurvivorDied:
    case ReportId::kDiedOnExpedition: return ShowDeadSurvivor(target);
    case ReportId::kTrialSucceeded: return {fmt::format("{}%", Camp().YiLiaoShiProgress())};
    case ReportId::kTrialFailed: return ShowFailedTrial(target);
    // Two numbers, the higher first: at a yiQingLevel of 2 the sentence gets 3 and 2.
    case ReportId::kEpidemicWorsens: return {Camp().yiQingLevel + 1, Camp().yiQingLevel};
    default: return {};
  }
}

FormatArgs ZiMuItemView::ShowZombie(const std::string& zombieId) {
  SetShown("Image", true);
  const cfg::Zombie& zombie = Tables().TbZombie[zombieId];
  const Framing framing = FramingOf(zombieId);
  auto& figure = Get<Skeleton>("Image/Icon");
  ShowZombiePortrait(zombie, figure);
  figure.Self().SetScale(kZombieScale * framing.zoom);
  figure.Self().SetAnchoredPosition(kZombiePosition + framing.shift);
  figure.Play("walk", true);
  // The id is captured as a copy. The reference points into the report, which the news modal holds
  // in a local list that is gone before anybody can click.
  AddEventListener("Image").PlaySound(kPictureSound).OnClick(this, [zombieId] {
    Canvas().ShowModal<ZombieDetModal>().Set(Tables().TbZombie[zombieId], false);
  });

  // The grades' colours are too pale for paper.
  SetShown("Slate", true);
  // This colours the plain part of the sentence. The name and the letter bring their own colour in
  // their markup.
  Get<Label>("Text").SetColor(kChalk);
  const Grade& grade = GradeOf(zombie);
  return {WrapColor(Translate(TextId(zombie.Name)), grade.color), WrapColor(grade.letter, grade.color)};
}

FormatArgs ZiMuItemView::ShowSurvivor(const SurvivorPtr& survivor) {
  if (!survivor) return {Translate(kSomebody)};
  SetShown("Image", true);
  SetSkin(Get<Skeleton>("Image/Icon"), *survivor);
  // The captured pointer shares ownership, so the survivor can still be shown for as long as the
  // card listens.
  AddEventListener("Image").PlaySound(kPictureSound).OnClick(this, [survivor] {
    SurvivorDetModal::Show(survivor, false);
  });
  return {survivor->NickNameLocalization()};
}

// The dead are looked for among the graves. One who isn't there gets the text for somebody,
// without a picture.
FormatArgs ZiMuItemView::ShowDeadSurvivor(const std::string& survivorId) {
  const SurvivorList& graves = Camp().DeadSurvivors();
  const auto grave = std::ranges::find(graves, survivorId, &SurvivorInst::Id);
  if (grave == graves.end()) return ShowSurvivor(nullptr);
  FormatArgs args = ShowSurvivor(*grave);
  // Has to follow ShowSurvivor, which puts on the skin that is to be recoloured.
  SetSkinDeadColor(Get<Skeleton>("Image/Icon"));
  return args;
}

// Adds two percentages to the name: the subject's infection as it is now, or "?" if the subject is
// not found, and the trial's configured one.
FormatArgs ZiMuItemView::ShowFailedTrial(const std::string& survivorId) {
  const SurvivorPtr subject = Camp().FindSurvivor(survivorId);
  FormatArgs args = ShowSurvivor(subject);
  args.emplace_back(subject ? MyUtil::ToPercentShow(subject->ganRanDu) : std::string(kUnknown));
  args.emplace_back(MyUtil::ToPercentShow(Global(kHumanTrialInfection)));
  return args;
}

FormatArgs ZiMuItemView::ShowWeapon(const ItemPtr& weapon) {
  if (!IsItem(weapon)) return {kUnknown, kUnknown};
  SetShown("Image", true);
  // A weapon is a still image, so the skeleton used for zombies and survivors gives way to it.
  SetShown("Image/Icon", false);
  SetShown("Image/Pic", true);
  SetImage("Image/Pic", TableHelper::InventoryIcon(weapon->Icon()));
  AddEventListener("Image").OnClick(this, [weapon] { ShowDetModal(weapon, /*showNum=*/true); });
  return {Translate(TextId(weapon->Name)), weapon->Level};
}

}  // namespace velkaro
