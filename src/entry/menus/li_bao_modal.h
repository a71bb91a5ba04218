#pragma once

#include <string>
#include <string_view>

#include "ui/framework/base_ui.h"

namespace velkaro {

// The gift-code dialog (LiBao): a code typed on the title screen is sent, signed, to the gift-code service,
// whose yes is paid in skip-ad tickets. A reply is booked even if the dialog has been closed by then.
class LiBaoModal : public BaseUi {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Enter/LiBaoModal";

  // Sends what the input holds. Each tap is a request of its own.
  void StartRequest();
  // The SHA-1 of the timestamp, the nonce and the client id, one after the other, in lower-case hex.
  static std::string GetSign(int timestamp, std::string_view nonceStr, std::string_view clientId);

 private:
  void OnCreate() override;
};

}  // namespace velkaro
