#pragma once

namespace velkaro {

class Object;
class UIHoverListener;
class UiText;

namespace HoverTipView {

// Shows a name above what the pointer has entered, until it leaves.
void Show(UIHoverListener& hoverListener, const Object& anchor, const UiText& text);

}  // namespace HoverTipView
}  // namespace velkaro
