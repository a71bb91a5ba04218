/*
 * Loads a list of pictures and shows them in turn from a coroutine. FlipBook starts the coroutine
 * on enabling and leaves the timing to the Play of each derived class.
 */
#include "ui/framework/effects/sprite_animations.h"

#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/scene/attributes.h"
#include "engine/ui/image.h"

namespace velkaro {
namespace {

constexpr float kLeisurelyFrame = 0.1f;

}  // namespace

void FlipBook::Configure(const Attributes& attributes) {
  for (const std::string& path : attributes.Get<std::vector<std::string>>("sprites")) {
    _sprites.push_back(&Picture::Load(path));
  }
}

void FlipBook::ShowFrame(const Picture* frame) const {
  // Where the object has both an image and a sprite, the image is used.
  if (const auto image = TryGet<Image>()) return image->SetPicture(frame);
  Get<Sprite>().SetPicture(frame);
}

void FlipBook::OnEnable() {
  // SpritesAnim::Play takes a remainder by the number of pictures, so it must not start with none.
  if (!_sprites.empty()) StartRoutine(Play());
}

void SpritesAnim::OnFinish() {
  if (_isFinishHide) return Self().SetActive(false);
  Self().Destroy();
}

void SpritesAnim::Configure(const Attributes& attributes) {
  FlipBook::Configure(attributes);
  attributes.Read("interval", _interval);
  attributes.Read("loop", _isLoop);
  attributes.Read("finish-hide", _isFinishHide);
}

Routine SpritesAnim::Play() {
  for (size_t frame = 0;; frame = (frame + 1) % _sprites.size()) {
    ShowFrame(_sprites[frame]);
    // A single pass ends as soon as the last picture is set, without its interval: 3 pictures wait
    // only twice.
    if (!_isLoop && frame + 1 == _sprites.size()) break;
    co_await Seconds(_interval);
  }
  OnFinish();
}

Routine SpriteAnimation::Play() {
  while (true) {
    for (const Picture* frame : _sprites) {
      ShowFrame(frame);
      co_await Seconds(kLeisurelyFrame);
    }
    // With 3 pictures, a pass of 0.3 seconds is followed by 0.3 seconds on the last one.
    co_await Seconds(kLeisurelyFrame * static_cast<float>(_sprites.size()));
  }
}

}  // namespace velkaro
