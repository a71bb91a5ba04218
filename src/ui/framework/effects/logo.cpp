/*
 * Starts three tweens together on one picture: a fade-in, a delayed fade-out and a growth to full
 * size.
 */
#include "ui/framework/effects/logo.h"

#include "engine/anim/tweens.h"
#include "engine/ui/image.h"

namespace velkaro {
namespace {

constexpr float kStartScale = 0.9f;
constexpr float kGrowSeconds = 2;
constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutAt = 2.5f;
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

void Logo::OnStart() {
  auto& image = Get<Image>();
  image.SetColor(kWhite.WithAlpha(0));
  Self().SetScale(kStartScale);
  TweenFade(image, 1, kFadeInSeconds);
  // The delay of 2.5 leaves the fade-in, over at 1, undisturbed.
  TweenFade(image, 0, kFadeOutSeconds).Delay(kFadeOutAt);
  TweenScale(Self(), 1, kGrowSeconds);
}

}  // namespace velkaro
