#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace velkaro {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;
  HttpFields headers;
  std::string body;
  float timeoutSeconds = 10;
  // Sent only over TLS, unless to this machine itself, where nothing crosses a wire.
  bool tlsOnly = false;

  static HttpRequest Form(std::string url, const HttpFields& fields);
  static HttpRequest JsonBody(std::string url, std::string json);
};

struct HttpReply {
  // 0 when no answer came.
  int status = 0;
  std::string body;
  // Why the request failed; empty for an answer with a success status.
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

// Posts on another thread, checking certificates and following no redirect. The reply comes once, on the main
// thread, at the start of a later frame.
void HttpPost(HttpRequest request, Callback<const HttpReply&> onReply);

// Whether a reply is still to come.
bool IsHttpBusy();

}  // namespace velkaro
