/*
 * Takes the picture size and zoom from attributes, shows or hides model and camera together, and
 * renders the model into a bitmap that is kept in memory and written to disk.
 */
#include "debug/role_detail_view.h"

#include "engine/render/camera.h"
#include "engine/scene/attributes.h"
#include "engine/scene/object.h"

namespace velkaro {

void RoleDetailView::Configure(const Attributes& attributes) {
  attributes.Read("width", rtWidth);
  attributes.Read("height", rtHeight);
  attributes.Read("camera-size", cameraSize);
}

void RoleDetailView::Show(bool shown) const {
  if (_model) _model->SetActive(shown);
  if (_camera) _camera->SetActive(shown);
}

void RoleDetailView::OnDestroy() {
  if (_camera) _camera->Destroy();
  if (_model) _model->Destroy();
  renderTexture = {};
}

void RoleDetailView::SavePic(const std::filesystem::path& path) {
  if (!_model || !_camera) return;
  const float aspect = static_cast<float>(rtWidth) / static_cast<float>(rtHeight);
  // By default this is 3.4 units square; at 512 by 256 only the width doubles, to 6.8.
  const Rect shot = Rect::Around(_camera->Position(), Vec2(aspect, 1) * (2 * cameraSize));
  renderTexture = Camera::Photograph(*_model, shot, {rtWidth, rtHeight});
  renderTexture.SavePng(path);
}

}  // namespace velkaro
