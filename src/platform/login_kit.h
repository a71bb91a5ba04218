#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velkaro {

// A store's player accounts, and its check of how long minors may play. It is called on the main thread and
// may answer on any, at any time.
class LoginKit {
 public:
  enum class Region { MainlandChina, Overseas };
  struct Options {
    std::string clientId;
    std::string clientToken;
    Region region = Region::Overseas;
    bool offerAccountSwitch = false;
    bool useAgeRange = false;
  };
  struct Account {
    std::string unionId;
  };
  enum class Outcome { LoggedIn, Cancelled, Failed };
  struct LoginResult {
    Outcome outcome;
    Account account = {};
    std::string error = {};
  };
  using LoginHandler = std::function<void(LoginResult)>;
  using ComplianceHandler = std::function<void(int code, std::string message)>;

  // The one verdict that lets the player in.
  static constexpr int kCompliancePassed = 500;

  virtual ~LoginKit() = default;

  virtual void Init(const Options& options) = 0;
  virtual void RegisterComplianceCallback(ComplianceHandler onVerdict) = 0;
  // Whoever is logged in, perhaps since an earlier start.
  virtual std::optional<Account> CurrentAccount() const = 0;
  virtual void Login(const std::vector<std::string>& scopes, LoginHandler onResult) = 0;
  virtual void StartComplianceCheck(const std::string& userId) = 0;
};

}  // namespace velkaro
