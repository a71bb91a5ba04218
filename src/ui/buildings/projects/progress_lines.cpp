/*
 * Writes a project's state into a label: a still line while it is not started, a blinking one with
 * the percentage once it is. The base class does the work and asks the subclass for the two texts.
 */
#include "ui/buildings/projects/progress_lines.h"

#include "camp/builds/build_inst.h"
#include "engine/anim/tweens.h"
#include "engine/core/color.h"
#include "engine/ui/label.h"

namespace velkaro {
namespace {

constexpr Color kIdleColor = Color::Rgb(0xFF0000);
constexpr Color kRunningColor = Color::Rgb(0x00FCFF);
constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 0.3f;

}  // namespace

ExtFunTipText& ExtFunTipText::Ensure(Object& label, std::string_view typeName) {
  if (typeName == "DianTaiTextUI") return label.GetOrAdd<DianTaiTextUI>();
  // Any name other than the radio station's gives the infirmary's line.
  return label.GetOrAdd<YiLiaoShiTextUI>();
}

void ExtFunTipText::SetBuildInst(const std::shared_ptr<BuildInst>& build) {
  // The old blink has to stop first, or it would go on changing the label's transparency under the
  // new text.
  _sequence.Kill();
  // The label may sit on this object or on one below it.
  Label& line = Self().TryGet<Label>() ? Get<Label>() : *Self().TryGetInChildren<Label>();
  const ExtFunData& project = build->extFunData;
  if (!project.isBuild) {
    SetLabel(line.Self(), Words().idle);
    line.SetColor(kIdleColor);
    return;
  }
  SetLabel(line.Self(), {Words().running, {fmt::format("{}%", project.ProcessWithTalent())}});
  line.SetColor(kRunningColor);
  _sequence = Sequence(this);
  // One round takes 0.5 + 0.3 + 0.5 + 0.3 = 1.6 seconds.
  _sequence.Append(TweenFade(line, 0, kFadeSeconds))
      .AppendInterval(kHoldSeconds)
      .Append(TweenFade(line, 1, kFadeSeconds))
      .AppendInterval(kHoldSeconds);
  _sequence.Loops(kLoopForever);
}

// The blink does not resume by itself; SetBuildInst starts it again.
void ExtFunTipText::OnDisable() { _sequence.Kill(); }

ExtFunTipText::Wording DianTaiTextUI::Words() const { return {TextId{"1407"}, TextId{"1408"}}; }

ExtFunTipText::Wording YiLiaoShiTextUI::Words() const { return {TextId{"1524"}, TextId{"1519"}}; }

}  // namespace velkaro
