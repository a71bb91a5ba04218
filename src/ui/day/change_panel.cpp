/*
 * Fades a black veil in and out over the canvas and switches the camp's light as it starts.
 * Activating the panel starts the fade through OnEnable; the caller's step is stored right after
 * that and runs once the veil is fully black.
 */
#include "ui/day/change_panel.h"

#include "engine/anim/tweens.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr Color kNightLight = Color::Rgb(0x6E76A9);
constexpr float kFadeSeconds = 0.5f;
constexpr float kBlankSeconds = 0.05f;
constexpr float kBlankClearsAfter = 0.1f;

// Daylight as the light's own arithmetic leaves it, which may be a rounding away from white.
bool IsDaylight(const Color& colour) {
  const Color off = colour - kWhite;
  return off.r * off.r + off.g * off.g + off.b * off.b + off.a * off.a < 1e-10f;
}

ChangePanel& Overlay() { return Canvas().Get<ChangePanel>("ChangePanel"); }
GlobalLight& CampLight() { return Scene().FindFirst<ChangeLight>()->Get<GlobalLight>(); }

}  // namespace

void ChangePanel::Begin(OnOk onBlack) { Activate().SetOnOk(std::move(onBlack)); }

void ChangePanel::BeginFromBlack(OnOk onBlack) {
  SetNightColor();
  ChangePanel& panel = Activate();
  panel.SetStartBlank();
  panel.SetOnOk(std::move(onBlack));
}

bool ChangePanel::IsUnderWay() { return Overlay().IsRunning(); }

void ChangePanel::SetNightColor() { CampLight().SetColor(kNightLight); }

void ChangePanel::SetStartBlank() { Fade(1, kBlankSeconds, kBlankClearsAfter); }

ChangePanel& ChangePanel::Activate() {
  // While a step is still pending the panel stays active, so the light is not flipped again and
  // the new step takes the pending one's place.
  ChangePanel& panel = Overlay();
  // One that is clearing already would never get to the new step.
  if (!panel._onOk) panel.Self().SetActive(false);
  panel.Self().SetActive(true);
  return panel;
}

void ChangePanel::OnEnable() {
  GlobalLight& light = CampLight();
  light.SetColor(IsDaylight(light.GetColor()) ? kNightLight : kWhite);
  Fade(0, kFadeSeconds, kFadeSeconds);
}

void ChangePanel::Fade(float fromAlpha, float darkenSeconds, float clearAfter) {
  auto& veil = Get<Image>();
  // SetStartBlank comes just after OnEnable has started a fade, whose tweens would otherwise run
  // on beside the new ones.
  KillTweens(veil);
  veil.SetColor(kBlack.WithAlpha(fromAlpha));
  // Emptied before it runs, so a transition begun from inside the step finds none pending and
  // restarts the panel.
  TweenFade(veil, 1, darkenSeconds).OnComplete(this, [this] { std::exchange(_onOk, {})(); });
  TweenFade(veil, 0, kFadeSeconds).Delay(clearAfter).OnComplete(this, [this] { Self().SetActive(false); });
}

}  // namespace velkaro
