/*
 * Builds form requests from the settings and turns each HTTP outcome into a CommonResp. A reply
 * passes through Respone to ReadReply, where a failed transfer or unreadable JSON becomes an
 * ordinary failed response. Respone then raises the error tip where one is due, before the
 * caller's handler runs. TableMap is a separate step that checks and collects the table texts.
 */
#include "app/api_client.h"

#include <array>

#include "app/translation.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "platform/settings.h"

namespace velkaro {
namespace {

constexpr TextId kServerError{"server.error"};
// The server's code for a refusal that is no news to the player.
constexpr int kExpectedFailure = 10001;

// TableMap looks up each of these names and stores the text under it, so a name added here becomes
// one that the server must send.
constexpr std::array<std::string_view, 20> kServedTables{
    "common_tbaudio",         "common_tbbuild",    "common_tbglobalconfig", "common_tblanguage",
    "common_tbprop",          "common_tbrole",     "common_tbsupplies",     "common_tbweapon",
    "common_tbweaponfeature", "common_tbzombie",   "common_tbtansuo",       "common_tbshenghua",
    "common_tbfazhe",         "common_tbbuildgly", "common_tbcailiao",      "common_tbreport",
    "common_tbresolution",    "common_tbzhanshu",  "common_tbdifficult",    "common_tblaji"};

// A type of its own, so that the signal has its own entry among the services.
struct ErrorTips {
  Signal<const std::string&> signal;
};

// The code stays 0, which differs from `kExpectedFailure`, so Respone shows a tip for these
// failures.
CommonResp Failure(std::string cause) {
  return {.error = Translate(kServerError), .data = {}, .cause = std::move(cause)};
}

CommonResp ParseResponse(std::string_view text) {
  const Json json = Json::Parse(text);
  if (!json.IsObject()) throw Error("expected an object");
  // A null field counts as a missing one: {"ok":true,"error":null} gives ok, an empty error, code
  // 0 and the default data.
  const auto field = [&](std::string_view key, Json fallback) {
    const Json* value = json.Find(key);
    return value && !value->IsNull() ? *value : fallback;
  };
  return {.ok = field("ok", false).AsBool(),
          .error = field("error", "").AsString(),
          .code = field("code", 0).AsInt(),
          .data = field("data", {}),
          .cause = {}};
}

CommonResp ReadReply(const HttpReply& reply) {
  if (!reply.Succeeded()) {
    LogInfo("api error code {},error {}", reply.status, reply.error);
    return Failure(reply.error);
  }
  LogInfo("api resp {}", reply.body);
  try {
    return ParseResponse(reply.body);
  } catch (const Error& error) {
    return Failure(fmt::format("unreadable reply: {}", error.what()));
  }
}

}  // namespace

std::string CommonResp::Explanation() const {
  const std::string text = error.empty() ? Translate(kServerError) : error;
  // With no error text and the cause "timeout", this gives the general server error followed by
  // "(timeout)".
  return cause.empty() ? text : fmt::format("{} ({})", text, cause);
}

TableMap::TableMap(const Json& data) {
  for (const std::string_view name : kServedTables) {
    const Json* text = data.Find(name);
    // Throwing from the constructor means that no half-filled map can exist.
    if (!text || !text->IsString() || text->AsString().empty()) throw Error("The server sent no {}", name);
    _texts.emplace(name, text->AsString());
  }
}

namespace ApiClient {

HttpRequest CreateApiRequest(std::string_view url, const HttpFields& form) {
  std::string description;
  for (const auto& [key, value] : form) description += fmt::format(",{}={}", key, value);
  LogInfo("send api {},{}", url, description);

  // The two parts are joined as they are, so the settings must supply any slash between them.
  HttpRequest request = HttpRequest::Form(Settings().tableServer + std::string(url), form);
  request.headers.emplace_back("ses-token", Settings().sesToken);
  request.timeoutSeconds = Settings().requestTimeoutSeconds;
  // The token, and the tables that the game will play by, cross a wire only under TLS.
  request.tlsOnly = true;
  return request;
}

void GetTabelData(const HttpFields& form, Callback<const CommonResp&> onResponse) {
  HttpPost(CreateApiRequest(Settings().tablePath, form),
           {onResponse.GetOwner(), [onResponse](const HttpReply& reply) { onResponse(Respone(reply)); }});
}

CommonResp Respone(const HttpReply& reply) {
  CommonResp response = ReadReply(reply);
  // A refusal with code 10001 reaches the handler without a tip; any other failure raises one, in
  // general words if the server sent none.
  if (!response.ok && response.code != kExpectedFailure) {
    OnErrorTip().Raise(response.error.empty() ? Translate(kServerError) : response.error);
  }
  return response;
}

const std::string& AssetServerUrl() { return Settings().assetServer; }

Signal<const std::string&>& OnErrorTip() { return Service<ErrorTips>().signal; }

}  // namespace ApiClient
}  // namespace velkaro
