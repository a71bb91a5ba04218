/*
 * Takes a survivor through a course, from choosing who learns what to closing the finished course.
 * The first dialog keeps two choices, a survivor and a role, and each change to them goes through
 * Refresh(), which redraws everything from those two fields. Confirm() only asks; Enrol() takes
 * the prop, stores the survivor and role ids with the running use and marks the survivor as busy.
 * The dialogs for a running and a finished course read those ids back through Use() and look the
 * survivor up again. Finish() ends the busy state that Enrol() began.
 */
#include "ui/features/props/prop14_modals.h"

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/state/prop_use_inst.h"
#include "camp/survivors/survivor_inst.h"
#include "config/tables.h"
#include "rules/game_utils.h"
#include "rules/param_show.h"
#include "rules/run_rules.h"
#include "ui/features/props/prop_helpers.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/dialog.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr TextId kOnlyOneAtHome{"1986"};
constexpr TextId kAskTitle{"1351"};
constexpr TextId kAskOk{"1924"};
constexpr TextId kCancel{"67"};
constexpr TextId kEnrolled{"1942"};
constexpr TextId kDaysLeft{"prop.days"};

constexpr std::string_view kCandidates = "Content/SurvivorList/Viewport/Content";
constexpr std::string_view kRoles = "Content/SelPanel/List/Viewport/Content";

void ShowRoleTip(std::string_view roleId, const Object& tapped) {
  const cfg::Role& role = Tables().TbRole[roleId];
  Canvas().ShowTipAt({TextId{role.Desc}, TableHelper::DescParams(role)}, tapped);
}

}  // namespace

// Fills the survivor list and binds the buttons once. Later changes of choice only show or hide
// this list, so it and the candidate count stay as they were when the dialog opened.
void Prop14UseModal::OnCreate() {
  SetLabelArgs("Content/Title", {PropHelpers::Name(kNightSchoolCourse)});
  const SurvivorList candidates = Camp().InHouseSurvivorsDefSort();
  _candidates = candidates.size();
  Get<ListContext>(kCandidates).Refresh(candidates, [this](const SurvivorPtr& survivor, Object& cell) {
    RefreshSurvivorItem(cell, survivor);
    // The list cells and the chosen survivor's panel are drawn by the same helper but need
    // opposite buttons: "Use" here, "ChangeBtn" there. Refresh() makes the reverse setting for the
    // panel.
    cell.Child("ChangeBtn").SetActive(false);
    AddEventListener(cell).OnClick(this, [survivor] { SurvivorDetModal::Show(survivor, false); });
    AddEventListener(cell.Child("Use")).OnClick(this, [this, survivor](Object& tapped) {
      // The survivor is captured by shared pointer, so the handler keeps its object alive however
      // long the cell lives.
      ChooseSurvivor(survivor, tapped);
    });
  });
  AddEventListener("Content/SurvivorChoose/SurvivorItem").OnClick(this, [this] {
    if (_chooseSurvivor) SurvivorDetModal::Show(_chooseSurvivor, false);
  });
  AddEventListener("Content/SurvivorChoose/SurvivorItem/ChangeBtn").OnClick(this, [this] {
    _chooseSurvivor = nullptr;
    Refresh();
  });
  AddEventListener("Content/SelPanel/OccInfo/ChangeBtn").OnClick(this, [this] {
    _chooseRole = nullptr;
    Refresh();
  });
  AddCloseListener("Content/CancelBtn");
  AddEventListener("Content/OkBtn").OnClick(this, &Prop14UseModal::Confirm);
  Refresh();
}

void Prop14UseModal::RefreshSurvivorItem(Object& survivorItem,
                                         const std::shared_ptr<SurvivorInst>& survivor) {
  SetImage(survivorItem.Child("IconBg/OccIcon"), GameUtils::RoleIcon(survivor->RoleId().Key()));
  SetLabel(survivorItem.Child("NickName"), survivor->NickNameLocalization());
  SetLabel(survivorItem.Child("Lv"), fmt::format("Lv.{}", survivor->Level()));
}

// Serves both the survivor's present role and the chosen one, so the panel passed in must have the
// same child names in both places.
void Prop14UseModal::RefreshOccInfo(Object& panel, std::string_view roleId) {
  const cfg::Role& role = Tables().TbRole[roleId];
  SetImage(panel.Child("IconBg/OccIcon"), GameUtils::RoleIcon(roleId));
  SetLabel(panel.Child("Name"), TextId{role.Name});
  SetLabel(panel.Child("Desc"), TextId{role.Intro});
  SetLabel(panel.Child("Func/Desc"), {TextId{role.Desc}, TableHelper::DescParams(role)});
}

void Prop14UseModal::ChooseSurvivor(const std::shared_ptr<SurvivorInst>& survivor, Object& tapped) {
  // With exactly one candidate the tap gives a tip and chooses nobody, so the last survivor at
  // home is not sent off. With two candidates, either may be chosen.
  if (_candidates == 1) {
    Canvas().ShowTipAt({kOnlyOneAtHome, {PropHelpers::Name(kNightSchoolCourse)}}, tapped);
    return;
  }
  _chooseSurvivor = survivor;
  Refresh();
}

// Three states follow from the two choices: no survivor shows the survivor list, a survivor
// without a role shows the roles on offer, and both together show the role's details and enable
// the OK button.
void Prop14UseModal::Refresh() {
  auto& roles = Get<ListContext>(kRoles);
  // Emptied first because both early returns below rely on it. Without this the old roles would
  // stay on screen behind the hint or the role details.
  roles.Refresh(std::vector<std::string>{}, [](const std::string&, Object&) {});
  const bool hasSurvivor = _chooseSurvivor != nullptr;
  SetShown("Content/SurvivorChoose", hasSurvivor);
  SetShown("Content/SurvivorList", !hasSurvivor);
  SetInteractable("Content/OkBtn", hasSurvivor && _chooseRole);
  SetShown("Content/SelPanel/NoTip", !hasSurvivor);
  SetShown("Content/SelPanel/OccInfo", hasSurvivor && _chooseRole);
  if (!hasSurvivor) return;

  Object& chosen = Child("Content/SurvivorChoose");
  Object& chosenItem = chosen.Child("SurvivorItem");
  RefreshSurvivorItem(chosenItem, _chooseSurvivor);
  chosenItem.Child("Use").SetActive(false);
  chosenItem.Child("ChangeBtn").SetActive(true);
  RefreshOccInfo(chosen.Child("Info"), _chooseSurvivor->RoleId().Key());
  if (_chooseRole) {
    RefreshOccInfo(Child("Content/SelPanel/OccInfo"), _chooseRole->Id);
    return;
  }
  const std::string current = _chooseSurvivor->RoleId().String();
  std::vector<std::string> offered;
  for (const std::string& role : GameUtils::UnlockRoleIds(Camp().OpenFaZheIds)) {
    // The role the survivor already has is not offered. With A, B and C unlocked and a survivor of
    // role B, the list shows A and C.
    if (role != current) offered.push_back(role);
  }
  roles.Refresh(offered, [this](const std::string& roleId, Object& cell) {
    SetImage(cell.Child("OccIcon"), GameUtils::RoleIcon(roleId));
    SetLabel(cell.Child("Name"), TextId{Tables().TbRole[roleId].Name});
    AddEventListener(cell).OnClick(this, [this, roleId] {
      // Points at the row inside the config table. The dialog does not own it and must not delete
      // it.
      _chooseRole = &Tables().TbRole[roleId];
      Refresh();
    });
  });
}

// Spends nothing. The prop is taken in Enrol(), which runs only if the player accepts this dialog,
// so cancelling leaves all as it was.
void Prop14UseModal::Confirm() {
  if (!_chooseSurvivor || !_chooseRole) return;
  const cfg::Prop& course = PropHelpers::Row(kNightSchoolCourse);
  Canvas()
      .ShowDialog({TextId{course.Intro}, GameUtils::ParamsShow(course)}, kAskOk, kCancel,
                  {this, &Prop14UseModal::Enrol})
      .SetTitle({kAskTitle, {PropHelpers::Name(kNightSchoolCourse)}});
}

void Prop14UseModal::Enrol() {
  // TakeOne() stands last so that short-circuiting spends a prop only when both choices are
  // present. If it fails, no course is started and the survivor's state is untouched.
  if (!_chooseSurvivor || !_chooseRole || !PropHelpers::TakeOne(kNightSchoolCourse)) return;
  const cfg::Prop& course = PropHelpers::Row(kNightSchoolCourse);
  PropHelpers::PlayUseSound(kNightSchoolCourse);
  Canvas().ShowTip2({kEnrolled, {course.Param0, _chooseSurvivor->NickNameLocalization()}});
  // Ids are stored instead of pointers, so the later dialogs can find the survivor and the role
  // again from the saved use alone.
  PropUseInst::Param param;
  param.survivorId = _chooseSurvivor->Id();
  param.roleId = _chooseRole->Id;
  // Param0 is the length of the course: as text it goes into the tip above, as a whole number it
  // is the duration here.
  Camp().AddUsingProp(kNightSchoolCourse, PropHelpers::WholeParam(course.Param0), false, std::move(param));
  _chooseSurvivor->WorkState = SurvivorWorkStateEnum::PEIXUN;
  Canvas().Close(Self());
  // Sent after WorkState is set, so that listeners see the survivor already in training.
  Game().NotifySurvivorChange();
}

void Prop14View::OnCreate() {
  AddEventListener("Content/Panel1/Val").OnClick(this, [this] {
    if (const SurvivorPtr student = Student()) SurvivorDetModal::Show(student, false);
  });
  AddEventListener("Content/Panel2/Val").OnClick(this, [this](Object& tapped) {
    ShowRoleTip(Use().ParamVal.roleId, tapped);
  });
}

// Looks the survivor up on each call and may return null, which callers have to check.
std::shared_ptr<SurvivorInst> Prop14View::Student() const {
  return Camp().FindSurvivor(Use().ParamVal.survivorId);
}

// The caller picks the role to show, since a running course shows the one being learned and a
// finished one the student's own. A missing student leaves the name blank.
void Prop14View::ShowCourse(std::string_view roleShown) {
  const SurvivorPtr student = Student();
  SetLabel("Content/Panel1/Val", student ? student->NickNameLocalization() : std::string());
  SetLabel("Content/Panel2/Val", TextId{Tables().TbRole[roleShown].Name});
}

void Prop14UsingModal::OnCreate() {
  // The base version binds the taps on the name and the role; leaving out this call would make
  // both dead in this dialog.
  Prop14View::OnCreate();
  AddCloseListener("Content/OkBtn", kDialogOkSound);
}

void Prop14UsingModal::Show() {
  ShowCourse(Use().ParamVal.roleId);
  SetLabel("Content/Panel3/Val", {kDaysLeft, {Use().RemainDay}});
}

void Prop14FinishModal::OnCreate() {
  Prop14View::OnCreate();
  AddEventListener("Content/OkBtn").PlaySound(kDialogOkSound).OnClick(this, &Prop14FinishModal::Finish);
}

void Prop14FinishModal::Show() {
  const SurvivorPtr student = Student();
  // The student's present role is shown, or the course's role if the student can no longer be
  // found. The title below names the course's role in either case.
  const std::string role = student ? student->RoleId().String() : Use().ParamVal.roleId;
  ShowCourse(role);
  SetLabelArgs("Content/Title", {student ? student->NickNameLocalization() : std::string(),
                                 Translate(TextId{Tables().TbRole[Use().ParamVal.roleId].Name})});
}

void Prop14FinishModal::Finish() {
  // The student is looked up before Remove(), while the use that holds the id is still in place.
  // If nobody is found, the course is still removed and the dialog closed.
  if (const SurvivorPtr student = Student()) student->WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  Game().NotifySurvivorChange();
  Remove();
  Canvas().CloseModal();
}

}  // namespace velkaro
