#pragma once

namespace velkaro {

class UiText;

namespace UITip3View {

// A toast of its own, in game time, which does not replace the one before.
void ShowTip2(const UiText& tip);

}  // namespace UITip3View
}  // namespace velkaro
