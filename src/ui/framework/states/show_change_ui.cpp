/*
 * Turns attribute lists into three tables of changes, then runs through them forwards when the
 * object is shown and backwards when it is hidden. Parts are looked up by path on each run, and no
 * reference to them is kept. The original label colours have to be stored before the first tint,
 * or there would be nothing to go back to.
 */
#include "ui/framework/states/show_change_ui.h"

#include "engine/scene/attributes.h"
#include "engine/scene/kit.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/framework/nearby.h"

namespace velkaro {
namespace {

// Null when the part is missing or lacks the component; callers then skip that entry.
template <class T>
Ref<T> Target(const Object& from, std::string_view path) {
  const Ref<Object> part = FindNearby(from, path);
  return part ? part->TryGet<T>() : nullptr;
}

}  // namespace

void ShowChangeUI::Configure(const Attributes& attributes) {
  const auto words = [&](std::string_view name) { return attributes.Get<std::vector<std::string>>(name); };
  for (const std::string& tint : words("tints")) {
    // "Level=#FFF" gives the sides "Level" and "#FFF", while "Level" alone gives one side and so
    // black.
    const std::vector<std::string> sides = Split(tint, '=');
    _changeColors.push_back({sides.front(), sides.size() > 1 ? Theme().GetColor(sides[1]) : kBlack});
  }
  for (const std::string& path : words("shows")) _changeActives.push_back({path, true});
  for (const std::string& path : words("hides")) _changeActives.push_back({path, false});
  for (const std::string& path : words("images-on")) _changeImages.push_back({path, true});
  for (const std::string& path : words("images-off")) _changeImages.push_back({path, false});
}

void ShowChangeUI::OnCreate() {
  for (ChangeColor& change : _changeColors) {
    if (const auto label = Target<Label>(Self(), change.text)) change.oldColor = label->GetColor();
  }
}

void ShowChangeUI::Apply(bool shown) const {
  for (const ChangeColor& change : _changeColors) {
    if (const auto label = Target<Label>(Self(), change.text)) {
      label->SetColor(shown ? change.color : change.oldColor);
    }
  }
  for (const ChangeActive& change : _changeActives) {
    // For an entry of "hides", show is false: shown = true makes the part inactive, and shown =
    // false makes it active again.
    if (const Ref<Object> part = FindNearby(Self(), change.obj)) part->SetActive(change.show == shown);
  }
  for (const ChangeImage& change : _changeImages) {
    if (const auto image = Target<Image>(Self(), change.image)) image->SetEnabled(change.enable == shown);
  }
}

}  // namespace velkaro
