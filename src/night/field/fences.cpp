/*
 * Works out both rectangles afresh on each call, from sizes configured in pixels and turned into
 * world units around the buildings' centre.
 */
#include "night/field/fences.h"

#include "buildings/builds.h"
#include "config/global_keys.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

Rect FenceOfSize(FloatKey width, FloatKey height) {
  return Rect::Around(Builds::CenterPos(), {GameUtils::ConvertPxToUnit(Global(width)),
                                            GameUtils::ConvertPxToUnit(Global(height))});
}

}  // namespace

Rect SmallFence() { return FenceOfSize(kSmallFenceWidth, kSmallFenceHeight); }

Rect LargeFence() { return FenceOfSize(kLargeFenceWidth, kLargeFenceHeight); }

}  // namespace velkaro
