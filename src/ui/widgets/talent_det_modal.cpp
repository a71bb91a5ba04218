/*
 * Shows one occupation's talent with its level, its description and a list of the survivors who
 * have the occupation. SetTalent does all the filling and remembers the role, so that
 * OnActiveModal can repeat it with fresh camp data. A tap on a row opens that survivor's sheet
 * with its actions.
 */
#include "ui/widgets/talent_det_modal.h"

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "config/unit_rows.h"
#include "engine/ui/image.h"
#include "rules/game_utils.h"
#include "ui/framework/i18n_text_label.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr AudioId kCloseSound{"200"};
constexpr AudioId kSurvivorSound{"199"};
constexpr TextId kAtCap{"843"};
constexpr TextId kInUse{"845"};
constexpr TextId kUnused{"846"};

}  // namespace

void TalentDetModal::OnCreate() { AddCloseListener("Content/Close", kCloseSound); }

void TalentDetModal::OnActiveModal() {
  // The modal is shown before SetTalent is called on it, so there may be no role yet.
  if (_role) SetTalent(*_role);
}

void TalentDetModal::SetTalent(const cfg::Role& role) {
  // Only the address is kept, so the role must outlive this modal; a temporary must not be passed.
  _role = &role;
  const Talent talent = Camp().OccupationTalent(RoleId{role.Id});
  SetLabel("Content/Name", TextId(role.Name));
  auto& icon = Get<Image>("Content/Icon");
  icon.SetPicture(GameUtils::RoleIcon(role.Id));
  icon.SetNativeSize();
  auto& level = Get<I18NTextLabel>("Content/Level");
  level.SetID2(talent.IsMax() ? kAtCap : TextId{});
  level.SetParamArr({talent.level});
  SetLabel("Content/Desc", {talent.Desc(), talent.ParamShow()});
  SetLabel("Content/Tip", talent.level <= 0 ? kUnused : kInUse);

  SetShown("Content/SurvivorList/EmptyTip", talent.level == 0);
  SetLabelArgs("Content/SurvivorList/EmptyTip", {Translate(TextId(role.Name))});
  int row = 0;
  Get<ListContext>("Content/SurvivorList/Viewport/Content")
      .Refresh(
          Camp().OccupationSurvivors(RoleId{role.Id}),
          [this, &row](const SurvivorPtr& survivor, Object& item) {
            SetLabel(item.Child("Name"), survivor->NickNameLocalization());
            SetLabel(item.Child("Level"), fmt::format("Lv.{}", survivor->FinalOccupationLevel()));
            // Counting up before the test gives the second, fourth and further even rows the other
            // background.
            item.Child("Bg2").SetActive(++row % 2 == 0);
            AddEventListener(item).PlaySound(kSurvivorSound).OnClick(this, [survivor] {
              SurvivorDetModal::Show(survivor, true);
            });
          },
          [](const SurvivorPtr& survivor) { return survivor->IsDead(); });
}

}  // namespace velkaro
