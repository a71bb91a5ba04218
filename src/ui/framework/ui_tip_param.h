#pragma once

#include "engine/core/math.h"
#include "ui/framework/ui_text.h"

namespace velkaro {

enum class UITipIcon { None, Green, Red };

// What a positioned tip says and where it stands. With no position that is near the top of the screen.
struct UITipParam {
  explicit UITipParam(UiText text) : tip(std::move(text)) {}

  UITipParam& SetIcon(UITipIcon shown) { return Set(icon, shown); }
  // The tip's lower left corner, from the canvas's lower left.
  UITipParam& SetPos(Vec2 position) { return Set(pos, position).Set(bCustomPos, true); }
  // The position is the middle of its left edge instead.
  UITipParam& SetCenterY() { return Set(bCenterY, true); }
  // The position is the tip's centre, in screen pixels.
  UITipParam& SetWorldPos() { return Set(useWorldPos, true); }
  // With a world position: the tip stands to the right of it, and is moved from there.
  UITipParam& SetAnchorRight() { return Set(bAnchorRight, true); }
  UITipParam& SetOffset(Vec2 offset) { return Set(offsetPos, offset); }

  UiText tip;
  UITipIcon icon = UITipIcon::None;
  bool bCustomPos = false;
  bool useWorldPos = false;
  Vec2 pos{0};
  Vec2 offsetPos{0};
  bool bCenterY = false;
  bool bAnchorRight = false;

 private:
  template <class T>
  UITipParam& Set(T& field, T value) {
    field = value;
    return *this;
  }
};

}  // namespace velkaro
