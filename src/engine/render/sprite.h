#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/light.h"

namespace velkaro {

class Picture;

// A picture in the world, with its anchor on the object's position.
//
// Attributes: picture, size, lit (true, false or ground), cover (grows to fill the camera's view).
class Sprite : public Drawable {
 public:
  const Picture* GetPicture() const { return _picture; }
  void SetPicture(const Picture* picture) { _picture = picture; }
  void SetPicture(std::string_view path);

  // The drawn size in world units, apart from the object's scale; the picture's own until it is set. A sliced
  // picture keeps its ends.
  Vec2 Size() const;
  void SetSize(Vec2 size) { _size = size; }
  float Width() const { return Size().x; }
  void SetWidth(float width) { SetSize({width, Size().y}); }
  Rect WorldBounds() const;

  void SetLighting(Lighting lighting) { _lighting = lighting; }
  void Draw(Painter& painter) const override;

 protected:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Behaviour> Clone() const override { return std::make_unique<Sprite>(*this); }

 private:
  Rect LocalRect() const;

  const Picture* _picture = nullptr;
  std::optional<Vec2> _size;
  Lighting _lighting = Lighting::Lit;
  bool _covers = false;
};

// Flips the sprite or image of its object through pictures in game time, from the first whenever it is
// enabled.
//
// Attributes: frames, frame-time, loop.
class FrameClip : public Behaviour {
 public:
  float Length() const { return _frameTime * static_cast<float>(_frames.size()); }
  // Holds the frame that is showing.
  void Stop() { SetEnabled(false); }

 private:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void OnAnimate() override;
  void Show();

  std::vector<const Picture*> _frames;
  float _frameTime = 0.1f;
  bool _loops = true;
  float _time = 0;
};

}  // namespace velkaro
