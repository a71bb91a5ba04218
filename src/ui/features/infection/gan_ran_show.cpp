/*
 * Colours infection values and picks the dialog that fits a survivor's state.
 */
#include "ui/features/infection/gan_ran_show.h"

#include "ui/features/infection/gan_ran_in_modals.h"
#include "ui/features/infection/gan_ran_kong_zhi_choose_modal.h"
#include "ui/framework/canvas_ui.h"

#include "engine/ui/label.h"
#include "rules/my_helper.h"
#include "rules/my_util.h"
#include "ui/framework/base_ui.h"

namespace velkaro::GanRanShow {
namespace {

constexpr Color kDeadlyColor = Color::Rgb(0xFF0808);
constexpr Color kSafeColor = Color::Rgb(0x89E724);

}  // namespace

void SetInfection(Object& label, float ganRanDu) {
  BaseUi::SetLabel(label, MyUtil::ToPercentShow(ganRanDu));
  // The value is a fraction in which 1 is the deadly point: 0.4 is written in green, 1 and above
  // in red.
  label.Get<Label>().SetColor(MyHelper::IsGe(ganRanDu, 1) ? kDeadlyColor : kSafeColor);
}

void OpenFor(const SurvivorPtr& survivor) {
  // The state has to be tested before the days, since a treatment counts its days in the same
  // field and would otherwise open as a suppression.
  if (survivor->WorkState == SurvivorWorkStateEnum::ZhiLiao) {
    Canvas().ShowModal<GanRanZhiLiaoInModal>().Set(survivor);
  } else if (survivor->zhiliaoRemainDay <= 0) {
    Canvas().ShowModal<GanRanKongZhiChooseModal>().Set(survivor);
  } else {
    Canvas().ShowModal<GanRanYiZhiInModal>().Set(survivor);
  }
}

}  // namespace velkaro::GanRanShow
