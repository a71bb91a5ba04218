#include "night/field/ground.h"

#include "engine/core/service.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace velkaro {

Ground& Ground::Instance() { return *Service<Ref<Ground>>(); }

void Ground::OnCreate() { Service<Ref<Ground>>() = this; }

void Ground::Show(int number) {
  if (number < 1 || number > kCount) number = 1;
  Get<Sprite>().SetPicture(fmt::format("FightBg/{}", number));
  Self().DestroyChildren();
  Instantiate(fmt::format("Prefabs/Game/Scenery/{}", number), Self());
}

}  // namespace velkaro
