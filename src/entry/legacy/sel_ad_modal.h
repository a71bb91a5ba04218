#pragma once

#include "ui/framework/sel_ad_show_modal.h"

namespace velkaro {

// Offers something for a rewarded video, and on OK waits for the video. No code opens it.
class SelAdModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Enter/SelAdModal";

  void SetTextId(TextId id, FormatArgs paramArr) { SetLabel("Content/Txt1", {id, std::move(paramArr)}); }
  void SetOnEnd(SelAdShowModal::OnEnd onEnd) { _onEnd = std::move(onEnd); }

 private:
  void OnCreate() override;

  SelAdShowModal::OnEnd _onEnd;
};

}  // namespace velkaro
