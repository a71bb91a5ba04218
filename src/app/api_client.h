#pragma once

#include <string>

#include "config/tables.h"
#include "engine/core/signal.h"
#include "engine/io/http.h"
#include "engine/io/json.h"

namespace velkaro {

// What the table server answers, or what stands for its answer when none came that could be read.
struct CommonResp {
  bool ok = false;
  std::string error;
  int code = 0;
  Json data;
  // What went wrong on the way; empty when the error is the server's own.
  std::string cause;

  // Why it is not `ok`, in words; never empty.
  std::string Explanation() const;
};

// The server's version of the tables, which a debug build plays by so that designers need no new build.
class TableMap {
 public:
  // Throws when a table is missing or empty.
  explicit TableMap(const Json& data);

  const TablesUtil::TableTexts& GetMap() const { return _texts; }

 private:
  TablesUtil::TableTexts _texts;
};

// The client of the table server. Its address and token are settings.
namespace ApiClient {

// A form POST, not yet sent.
HttpRequest CreateApiRequest(std::string_view url, const HttpFields& form);
// The handler hears of every outcome, once.
void GetTabelData(const HttpFields& form, Callback<const CommonResp&> onResponse);
CommonResp Respone(const HttpReply& reply);
const std::string& AssetServerUrl();

// A failure that the player should see, in words.
Signal<const std::string&>& OnErrorTip();

}  // namespace ApiClient
}  // namespace velkaro
