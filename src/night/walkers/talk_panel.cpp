/*
 * Shows a remark in one of four bubbles and hides it again after a few seconds.
 */
#include "night/walkers/talk_panel.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace velkaro {
namespace {

constexpr float kTalkSeconds = 4.5f;
constexpr std::string_view kBubbles[] = {"LT", "LB", "RT", "RB"};

}  // namespace

void TalkPanel::SetHeld(bool held) {
  if (const Ref<CanvasRoot> bubbles = Self().TryGetInChildren<CanvasRoot>()) bubbles->Self().SetActive(!held);
}

void TalkPanel::Say(TextId line, Vec2 speakerPos) {
  const Vec2 middle = Camera::View().Center();
  // Spells the name of the child to show. A speaker left of the middle and above it gives "LT",
  // and one exactly on the middle counts as right and top.
  const std::string quarter{speakerPos.x < middle.x ? 'L' : 'R', speakerPos.y < middle.y ? 'B' : 'T'};
  Self().SetActive(true);
  for (const std::string_view bubble : kBubbles) Child(bubble).SetActive(bubble == quarter);
  Child(quarter).Get<Label>("Text").SetText(line);
  _hide.Restart(kTalkSeconds, {this, &TalkPanel::Hide});
}

}  // namespace velkaro
