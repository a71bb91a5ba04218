/*
 * Fits pictures, layouts and nested scroll views to the space they have.
 */
#include "ui/framework/views/screen_fit.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace velkaro {
namespace {

// Takes the larger ratio, so that no edge stays bare: a 960 by 1080 picture in a 1920 by 1080 area
// has ratios 2 and 1, and is scaled by 2.
float CoveringScale(const Picture* picture, Vec2 area) {
  if (!picture) return 1;
  const Vec2 scales = area / picture->Size();
  return std::max(scales.x, scales.y);
}

}  // namespace

void MatchScreen::OnEnable() {
  if (const auto image = TryGet<Image>()) {
    const Vec2 canvas = Self().TryGetInParents<CanvasRoot>()->Get<Widget>().Size();
    return Self().SetScale(CoveringScale(image->GetPicture(), canvas));
  }
  // The height is fixed at the reference height and the width follows the screen's shape: a screen
  // twice as wide as high gives a view twice that height in width.
  const Vec2 view = Screen().Size() * (kReferenceSize.y / Screen().Size().y);
  Self().SetScale(CoveringScale(Get<Sprite>().GetPicture(), view));
}

Routine DelayRebuildLayout::RebuildTwice() {
  Get<Widget>().InvalidateLayout();
  co_await NextPhysicsStep();
  Get<Widget>().InvalidateLayout();
}

void ScrollViewExtension::CheckDisableChildScrollView(ScrollView& scrollView) {
  if (scrollView.Content().Height() < scrollView.Get<Widget>().Height()) scrollView.SetEnabled(false);
}

}  // namespace velkaro
