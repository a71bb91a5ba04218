/*
 * Lists the zombie kinds with the camp's zombie level, and shows one kind in detail on a tap.
 * ZombieDetModal::Set fills the detail from a single table row, and the trap's confirmation uses
 * it too. Each Set therefore decides the title, grade, skill and status block afresh, leaving none
 * of them from the kind before.
 */
#include "ui/features/zombies/zombie_info_modal.h"

#include "app/audio_manager.h"
#include "app/rich_text.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/core/color.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "rules/ids.h"
#include "rules/param_show.h"
#include "rules/table_helper.h"
#include "ui/features/zombies/zombie_item.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr AudioId kRowSound{"292"};
constexpr AudioId kInfoCloseSound{"291"};
constexpr AudioId kDetailCloseSound{"293"};

constexpr TextId kZombieLevel{"2352"};
constexpr TextId kDetailTitle{"877"};
constexpr TextId kNewKindTitle{"878"};
constexpr TextId kNoSkill{"881"};

constexpr std::string_view kLevelColour = "#EFF710";
constexpr std::string_view kNoSkillColour = "#7F7F7F";
constexpr int kGrades = 4;

constexpr ZombieId kHothead{"4"};
constexpr ZombieId kBarber{"8"};
constexpr ZombieId kDungBeetle{"10"};
constexpr ZombieId kCrowOfDeath{"11"};
constexpr ZombieId kGasbag{"12"};
constexpr ZombieId kBugler{"27"};

// Where the wide and the flying kinds stand in the detail's frame.
constexpr float kWideKindX = 220;
// Kept positive and negated where it is used, as the figure moves down.
constexpr float kCrowDrop = 100;
constexpr float kHotheadShift = 40;
constexpr float kBuglerShift = 50;
constexpr float kGasbagScale = 0.85f;

// Some kinds stand badly in the frame made for an upright zombie.
void PlaceFigure(const cfg::Zombie& zombie, Skeleton& figure) {
  Object& self = figure.Self();
  const ZombieId kind{zombie.Id};
  // These two get a fixed X whatever the layout gives; the kinds below are shifted or scaled from
  // what the figure already has.
  if (kind == kDungBeetle || kind == kBarber) MyUtil::SetAnchoredPositionX(self, kWideKindX);
  if (kind == kCrowOfDeath) MyUtil::AddAnchoredPositionY(self, -kCrowDrop);
  if (kind == kHothead) MyUtil::AddAnchoredPositionX(self, kHotheadShift);
  if (kind == kBugler) MyUtil::AddAnchoredPositionX(self, kBuglerShift);
  if (kind == kGasbag) self.SetScale(self.Scale() * kGasbagScale);
}

}  // namespace

void ZombieInfoModal::OnCreate() { AddCloseListener("Content/Close", kInfoCloseSound); }

void ZombieInfoModal::OnActiveModal() {
  SetShown("Content/Warning", Camp().isEnterJiBian);
  // Only the number is wrapped in the colour, not the text around it.
  SetLabel("Content/Level", {kZombieLevel, {WrapColor(std::to_string(Camp().ZombieLevel()), kLevelColour)}});
  Object& list = Child("Content/List/Viewport/Content");
  // Clears the rows of the last showing, which would otherwise stay above the new ones.
  ClearChild(list);
  for (const std::string& kind : ZombieItem::ShownKinds()) {
    const cfg::Zombie& row = Tables().TbZombie[kind];
    Object& item = Instantiate("Prefabs/Game/Day/Zombie/ZombieItem", list);
    item.Get<ZombieItem>().Set(row);
    AddEventListener(item).PlaySound(kRowSound).OnClick(
        this, [&row] { Canvas().ShowModal<ZombieDetModal>().Set(row, false); });
  }
}

void ZombieDetModal::OnCreate() { AddCloseListener("Content/Close", kDetailCloseSound); }

// bTip announces the kind as new, with its name in the title; otherwise the title is the fixed
// one.
void ZombieDetModal::Set(const cfg::Zombie& zombie, bool bTip) {
  SetLabel("Content/Bg2/Name", TextId{zombie.Name});
  // Children 0 to 3 each stand for a grade. The one that matches is shown, and a grade outside
  // that range shows none.
  for (int grade = 0; grade < kGrades; ++grade)
    SetShown("Content/Bg2/" + std::to_string(grade), grade == zombie.Grade);
  if (bTip) {
    SetLabel("Content/Bg2/Title", {kNewKindTitle, {Translate(TextId{zombie.Name})}});
  } else {
    SetLabel("Content/Bg2/Title", kDetailTitle);
  }
  Skeleton& figure = Get<Skeleton>("Content/Bg2/Skin");
  // The id fills both places: 4 gives Skeleton/Zombie/4/zombie4_SkeletonData.
  figure.SetData(fmt::format("Skeleton/Zombie/{0}/zombie{0}_SkeletonData", zombie.Id));
  figure.Play("walk", /*loop=*/true);
  PlaceFigure(zombie, figure);

  SetLabel("Content/Bg2/Desc", TextId{zombie.Intro});
  SetLabel("Content/Bg2/AttackType", TextId{zombie.AttackTypeText});
  SetLabel("Content/Bg2/AttackPref", TextId{zombie.AttackTargetTypeText});
  Label& skill = Get<Label>("Content/Bg2/Skill");
  if (zombie.Skill.empty()) {
    // The parse result is used unchecked, so the constant must stay a well-formed colour.
    skill.SetColor(*Color::TryParse(kNoSkillColour));
    SetLabel("Content/Bg2/Skill", kNoSkill);
  } else {
    // Set back to white because the label may still be grey from a kind without a skill.
    skill.SetColor(kWhite);
    SetLabel("Content/Bg2/Skill", {TextId{zombie.Skill}, GameUtils::ParamsShow(zombie)});
  }
  // Without a BufName the whole block is hidden, and its icon is not looked up.
  SetShown("Content/Bg2/Buf", !zombie.BufName.empty());
  if (!zombie.BufName.empty()) {
    SetImage("Content/Bg2/Buf/Icon", TableHelper::InventoryIcon(zombie.IconStatus));
    SetLabelArgs("Content/Bg2/Buf/Desc", {Translate(TextId{zombie.BufName})});
  }
}

}  // namespace velkaro
