#pragma once

#include <filesystem>

#include "engine/core/ref.h"
#include "engine/render/bitmap.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

// Photographs a role's model through a camera of its own and saves the picture, for the role art. The camera
// is an object that marks the middle of the shot; whoever makes the view gives it both.
//
// Attributes: width, height (of the picture, 256 each by default), camera-size (half the shot's height).
class RoleDetailView : public Behaviour {
 public:
  void SetCamera(Object& camera) { _camera = camera; }
  void SetModel(Object& model) { _model = model; }
  const Bitmap& RenderTexture() const { return renderTexture; }

  // Renders the model once and writes it as a PNG, in place of any file there.
  void SavePic(const std::filesystem::path& path);

  Bitmap renderTexture;
  int rtWidth = 256;
  int rtHeight = 256;
  float cameraSize = 1.7f;

 private:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }
  void OnDestroy() override;
  void Show(bool shown) const;

  Ref<Object> _camera;
  Ref<Object> _model;
};

}  // namespace velkaro
