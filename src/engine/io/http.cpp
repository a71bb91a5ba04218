/*
 * Sends POST requests with libcurl, each on a thread of its own, and hands the reply back through
 * the main thread's queue. HttpPost makes a slot in the shared Transfers list, starts a thread
 * there that runs Perform, and the queued action erases the slot before it calls onReply. Apart
 * from starting and ending the thread, the list is touched on the main thread only, so it needs no
 * lock. Failures travel as text in HttpReply::error.
 */
#include "engine/io/http.h"

#include <curl/curl.h>

#include <cctype>
#include <list>
#include <thread>

#include "engine/core/main_thread.h"
#include "engine/core/numbers.h"
#include "engine/core/service.h"

namespace velkaro {
namespace {

constexpr size_t kMaxReplyBytes = 64 << 20;

// Encodes byte by byte, so a UTF-8 letter becomes several escapes. "a b&c" gives "a%20b%26c",
// which keeps "&" and "=" free to part the fields in Form.
std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    const bool plain = byte < 128 && (std::isalnum(byte) || std::string_view("-._~").find(byte) != text.npos);
    encoded += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

size_t AppendToBody(char* data, size_t, size_t size, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Taking fewer bytes than curl offered makes the whole transfer fail, so a reply that would pass
  // 64 MiB ends as an error and not as a cut body.
  if (body.size() + size > kMaxReplyBytes) return 0;
  body.append(data, size);
  return size;
}

int AbortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

// Whether the address names this machine: a loopback host, by name or number.
bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
    return false;
  const std::string name = host;
  // curl allocated the host, so it is copied first and then given back with curl's own free.
  curl_free(host);
  const bool isNumber = name.find_first_not_of("0123456789.") == name.npos;
  return name == "localhost" || name == "[::1]" || (isNumber && name.starts_with("127."));
}

// Whether the address begins with that scheme and "://", in any case.
bool HasScheme(std::string_view url, std::string_view scheme) {
  const std::string_view head = url.substr(0, scheme.size());
  return url.substr(scheme.size()).starts_with("://") &&
         std::ranges::equal(head, scheme, [](char a, char b) { return std::tolower(a) == b; });
}

HttpReply Perform(const HttpRequest& request, std::stop_token stop) {
  const bool plainAllowed = !request.tlsOnly || IsLoopback(request.url);
  if (!plainAllowed && !HasScheme(request.url, "https"))
    return {.error = "This request may only be sent to an https address"};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
  for (const auto& [name, value] : request.headers) {
    // curl sends a header with no value only when it is written "Name;". "Name:" would remove the
    // header instead.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    // A line break inside a name or value would start another header of its own.
    if (line.find_first_of("\r\n") != line.npos) return {.error = "A header holds a line break"};
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  }

  HttpReply reply;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, plainAllowed ? "http,https" : "https");
  // Requests to these names bypass a proxy set in the environment, which would otherwise carry
  // them off this machine.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  // curl keeps only the pointer, so the request must stay alive and unchanged until the transfer
  // is over. Setting the field also makes this a POST.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long{CeilToInt(request.timeoutSeconds * 1000)});
  // Without this curl may use signals for its timeouts, which does not work with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendToBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
  // curl calls the progress function only when this is 0, and that function is what lets a stop
  // request end the transfer.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AbortWhenStopped);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
  if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
    return {.error = curl_easy_strerror(result)};

  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  reply.status = static_cast<int>(status);
  // A redirect is not followed, so a 302 ends here as an error too. The body is kept beside the
  // error for the caller to read.
  if (status < 200 || status > 299) reply.error = fmt::format("HTTP status {}", status);
  return reply;
}

// Destroying it abandons the requests under way.
struct Transfers : Tracked {
  // The static runs the setup once per process, even if the service is made anew. HttpPost fetches
  // the service before it starts a thread, so the setup comes before any handle.
  Transfers() { [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT); }

  // A list, because each action holds an iterator to its own slot, which must survive the erasing
  // of others. Destroying a jthread asks it to stop and waits for it.
  std::list<std::jthread> threads;
};

}  // namespace

HttpRequest HttpRequest::Form(std::string url, const HttpFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields)
    body += (body.empty() ? "" : "&") + UrlEncode(name) + "=" + UrlEncode(value);
  return {std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, std::move(body)};
}

HttpRequest HttpRequest::JsonBody(std::string url, std::string json) {
  return {std::move(url), {{"Content-Type", "application/json"}}, std::move(json)};
}

void HttpPost(HttpRequest request, Callback<const HttpReply&> onReply) {
  auto& transfers = Service<Transfers>();
  const auto thread = transfers.threads.emplace(transfers.threads.end());
  const auto reply = std::make_shared<HttpReply>();
  Action deliver(transfers, [&transfers, thread, reply, onReply = std::move(onReply)] {
    // Erasing joins the thread, which has nothing left to do after posting. It comes before
    // onReply, so this request no longer counts in IsHttpBusy there.
    transfers.threads.erase(thread);
    onReply(*reply);
  });
  *thread = std::jthread([request = std::move(request), reply, deliver = std::move(deliver),
                          queue = MainThread()](std::stop_token stop) mutable {
    *reply = Perform(request, std::move(stop));
    // Posted after the reply is filled in, so the main thread never reads it half written.
    queue.Post(std::move(deliver));
  });
}

bool IsHttpBusy() { return !Service<Transfers>().threads.empty(); }

}  // namespace velkaro
