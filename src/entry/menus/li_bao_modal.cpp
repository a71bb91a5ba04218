#include "entry/menus/li_bao_modal.h"

#include <limits>

#include "app/platform_login_manager.h"
#include "app/rich_text.h"
#include "camp/lifetime/stat_data.h"
#include "camp/save_checks.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/io/http.h"
#include "engine/io/json.h"
#include "engine/io/sha1.h"
#include "engine/ui/text_field.h"
#include "platform/settings.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr TextId kRequestFailed{"gift.failed"};
constexpr TextId kRedeemed{"gift.redeemed"};
constexpr TextId kTicketsFull{"gift.full"};
constexpr std::string_view kSubmitPath = "/api/v1.0/cdk/game/submit-simple";
constexpr std::string_view kTicketColor = "#EAC73C";

// What the service grants: the sum of the items' tickets, or nothing when it did not say yes in a way that
// can be read. A negative count takes nothing away, and no count can overflow the sum.
std::optional<int> ReadGrant(std::string_view reply) {
  const Json json = Json::Parse(reply);
  if (!json.IsObject()) throw Error("expected an object");
  if (const Json* success = json.Find("success"); success && success->IsBool() && !success->AsBool()) {
    return std::nullopt;
  }
  int total = 0;
  const Json* items = json.Find("content_obj");
  if (!items || items->IsNull()) return total;
  for (const Json& item : items->AsArray()) {
    const Json* number = item.IsObject() ? item.Find("number") : nullptr;
    if (!number || !number->IsInteger() || number->AsInt64() <= 0) continue;
    total = static_cast<int>(
        std::min<int64_t>(int64_t{total} + number->AsInt64(), std::numeric_limits<int>::max()));
  }
  return total;
}

std::string MessageOf(std::string_view reply) {
  const Json json = Json::Parse(reply);
  const Json* message = json.IsObject() ? json.Find("message") : nullptr;
  return message && message->IsString() ? message->AsString() : std::string();
}

void ShowFailure(const HttpReply& reply) {
  LogInfo("API request failed: {}{}", reply.error, reply.body);
  std::string message;
  try {
    message = MessageOf(reply.body);
  } catch (const Error& error) {
    LogInfo("Parse error response failed: {}", error.what());
  }
  if (message.empty()) {
    Canvas().ShowTip2(kRequestFailed);
  } else {
    Canvas().ShowTip2(AsPlainText(message));
  }
}

// Owns the replies on their way, so that closing the dialog cannot lose a code that the service has taken.
class GiftCodeDesk : public Tracked {
 public:
  void Send(std::string code, HttpRequest request) {
    HttpPost(std::move(request),
             {this, [this, code = std::move(code)](const HttpReply& reply) { Book(code, reply); }});
  }

 private:
  static void Book(const std::string& code, const HttpReply& reply) {
    if (!reply.Succeeded()) return ShowFailure(reply);
    LogInfo("API request succeeded{}", reply.body);
    std::optional<int> grant;
    try {
      grant = ReadGrant(reply.body);
    } catch (const Error& error) {
      LogInfo("Parse response failed: {}", error.what());
    }
    if (!grant) return Canvas().ShowTip2(kRequestFailed);
    StatData& stats = Stats();
    // Past the largest count that the lifetime record keeps, the whole record would be set aside at the next
    // start. The player is told what was really added.
    const int before = stats.SkipAdCount;
    AddToTally(stats.SkipAdCount, *grant);
    const int given = stats.SkipAdCount - before;
    stats.UsedGiftCodes.push_back(code);
    stats.Save();
    if (given == 0 && *grant > 0) return Canvas().ShowTip2(kTicketsFull);
    Canvas().ShowTip2({kRedeemed, {WrapColor(std::to_string(given), kTicketColor)}});
  }
};

std::string RequestBody(std::string_view code, int timestamp) {
  const GameSettings& settings = Settings();
  Json body = Json::Object{};
  body["client_id"] = settings.clientId;
  body["gift_code"] = code;
  body["character_id"] = PlatformLoginManager::UnionId();
  body["nonce_str"] = settings.giftCodeNonce;
  body["timestamp"] = timestamp;
  body["sign"] = LiBaoModal::GetSign(timestamp, settings.giftCodeNonce, settings.clientId);
  return body.Dump();
}

}  // namespace

void LiBaoModal::OnCreate() {
  AddEventListener("Content/OkBtn").OnClick(this, &LiBaoModal::StartRequest);
  AddCloseListener("Content/Close", /*sound=*/{});
}

std::string LiBaoModal::GetSign(int timestamp, std::string_view nonceStr, std::string_view clientId) {
  return Sha1Hex(fmt::format("{}{}{}", timestamp, nonceStr, clientId));
}

void LiBaoModal::StartRequest() {
  const GameSettings& settings = Settings();
  if (settings.giftCodeServer.empty()) {
    LogInfo("API request failed: no gift-code service is set");
    Canvas().ShowTip2(kRequestFailed);
    return;
  }
  const auto timestamp = static_cast<int>(Clock().UnixSeconds());
  std::string code = Get<TextField>("Content/Input").Text();
  HttpRequest request =
      HttpRequest::JsonBody(settings.giftCodeServer + std::string(kSubmitPath), RequestBody(code, timestamp));
  request.timeoutSeconds = settings.requestTimeoutSeconds;
  // The body carries the player's account; nothing but TLS may carry it off this machine.
  request.tlsOnly = true;
  Service<GiftCodeDesk>().Send(std::move(code), std::move(request));
}

}  // namespace velkaro
