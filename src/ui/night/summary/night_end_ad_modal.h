#pragma once

#include "ui/framework/sel_ad_show_modal.h"

namespace velkaro {

// Offers all three items of a `GetPanel2` for a rewarded video. No screen opens it, and it has no template.
class NightEndAdModal : public BaseUi {
 public:
  void SetOnEnd(SelAdShowModal::OnEnd onEnd) { _onEnd = std::move(onEnd); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Accept();

  SelAdShowModal::OnEnd _onEnd;
};

}  // namespace velkaro
