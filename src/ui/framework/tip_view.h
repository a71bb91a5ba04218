#pragma once

#include "ui/framework/base_ui.h"
#include "ui/framework/ui_tip_param.h"

namespace velkaro {

// A line of text that fades in over the game and takes no taps. The canvas manager keeps one for each way of
// showing it; a new text cuts the last one short.
class TipView : public BaseUi {
 public:
  // From its start until a toast has faded out, in real time.
  static const float kToastShownSeconds;

  void ShowToast(const UiText& tip);
  void ShowPlaced(const UITipParam& param, float delay);
  // It stays until it is deactivated.
  void ShowLasting(const UiText& tip);

 private:
  void Begin(const UiText& tip, UITipIcon icon = UITipIcon::None);
  void Place(const UITipParam& param);
  void PlaceBelowTop(float depth);
};

}  // namespace velkaro
