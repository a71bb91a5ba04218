/*
 * Places a picture in the world by its anchor, and flips through pictures over time. Sprite works
 * out its rectangle anew on each call, so a covering one follows the camera's view, while
 * FrameClip swaps the picture of the Sprite beside it, or else of the Image.
 */
#include "engine/render/sprite.h"

#include "engine/core/numbers.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/attributes.h"
#include "engine/ui/image.h"

namespace velkaro {

void Sprite::SetPicture(std::string_view path) { _picture = &Picture::Load(path); }

// A configured size wins; otherwise it follows the picture, and is zero without one.
Vec2 Sprite::Size() const { return _size.value_or(_picture ? _picture->Size() / kPixelsPerUnit : Vec2(0)); }

Rect Sprite::WorldBounds() const { return Self().ToWorld().Bounds(LocalRect()); }

void Sprite::Draw(Painter& painter) const {
  if (!_picture) return;
  const Rect rect = LocalRect();
  // A covering sprite is stretched, so the size of a pixel comes from the stretched width: 1920
  // pixels across 24 units make 0.0125 each.
  const float pixelSize = _covers ? rect.Width() / _picture->Size().x : 1 / kPixelsPerUnit;
  painter.DrawPicture(*_picture, Self().ToWorld(), rect,
                      {.color = GetColor(), .lighting = _lighting, .pixelSize = pixelSize});
}

void Sprite::Configure(const Attributes& attributes) {
  Drawable::Configure(attributes);
  if (const std::string* path = attributes.Find("picture")) SetPicture(*path);
  if (Vec2 size; attributes.Read("size", size)) _size = size;
  attributes.Read("lit", _lighting,
                  {{"true", Lighting::Lit}, {"false", Lighting::Unlit}, {"ground", Lighting::Ground}});
  attributes.Read("cover", _covers);
}

Rect Sprite::LocalRect() const {
  Vec2 size = Size();
  if (_covers && size.x > 0 && size.y > 0) {
    // Grows both sides by one factor, to keep the proportions, and never shrinks: 10 by 5 in a
    // view of 16 by 9 lacks 1.6 and 1.8, so it becomes 18 by 9.
    const Vec2 lack = Camera::View().Size() / size;
    size *= std::max({1.0f, lack.x, lack.y});
  }
  const Vec2 anchor = _picture ? _picture->Anchor() : Vec2(0.5f);
  // Puts the anchor at the local origin: (0.5, 0) with a size of 2 by 4 spans (-1, 0) to (1, 4).
  return {-anchor * size, (1.0f - anchor) * size};
}

void FrameClip::Configure(const Attributes& attributes) {
  for (const std::string& path : attributes.Get<std::vector<std::string>>("frames"))
    _frames.push_back(&Picture::Load(path));
  attributes.Read("frame-time", _frameTime);
  attributes.Read("loop", _loops);
  // Show divides by the frame time and indexes the frames, so neither may be empty or zero.
  if (_frames.empty() || _frameTime <= 0) attributes.Fail("frames", "needs pictures and a time for each");
}

void FrameClip::OnEnable() {
  _time = 0;
  Show();
}

void FrameClip::OnAnimate() {
  _time += Time().Delta();
  Show();
}

void FrameClip::Show() {
  // At 0.35 with a frame time of 0.1, three frames have passed: of three pictures, a loop shows
  // the first again, and a single run stays on the last.
  const auto passed = static_cast<size_t>(FloorToInt(_time / _frameTime));
  const Picture* frame = _frames[_loops ? passed % _frames.size() : std::min(passed, _frames.size() - 1)];
  if (const Ref<Sprite> sprite = TryGet<Sprite>()) {
    sprite->SetPicture(frame);
  } else {
    Get<Image>().SetPicture(frame);
  }
}

}  // namespace velkaro
