#include "night/field/ground.h"

#include <utility>

#include "engine/core/service.h"
#include "engine/render/light.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace velkaro {
namespace {

constexpr float kNightAlpha = 0.76f;

}  // namespace

Ground& Ground::Instance() { return *Service<Ref<Ground>>(); }

void Ground::OnCreate() { Service<Ref<Ground>>() = this; }

void Ground::OnStart() { _light = Scene().FindFirst<GlobalLight>(); }

// Blue light alone turns grass and sand grey, so by night a blue sheet shows through them.
void Ground::OnAfterAnimation() {
  const bool isDark = _light->GetColor() != kWhite;
  Child("NightBlue").SetActive(isDark);
  Get<Sprite>().SetAlpha(isDark ? kNightAlpha : 1);
}

void Ground::Show(int number) {
  if (number < 1 || number > kCount) number = 1;
  if (std::exchange(_shown, number) == number) return;
  Get<Sprite>().SetPicture(fmt::format("FightBg/{}", number));
  Child("Scenery").DestroyChildren();
  Instantiate(fmt::format("Prefabs/Game/Scenery/{}", number), Child("Scenery"));
}

}  // namespace velkaro
