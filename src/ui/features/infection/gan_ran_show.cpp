#include "ui/features/infection/gan_ran_show.h"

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
  label.Get<Label>().SetColor(MyHelper::IsGe(ganRanDu, 1) ? kDeadlyColor : kSafeColor);
}

}  // namespace velkaro::GanRanShow
