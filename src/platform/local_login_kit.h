#pragma once

#include "platform/login_kit.h"

namespace velkaro {

// Logging in with no store: the first login makes a profile in the data folder, and everybody may play.
class LocalLoginKit final : public LoginKit {
 public:
  void Init(const Options&) override {}
  void RegisterComplianceCallback(ComplianceHandler onVerdict) override { _onVerdict = std::move(onVerdict); }
  std::optional<Account> CurrentAccount() const override;
  void Login(const std::vector<std::string>& scopes, LoginHandler onResult) override;
  void StartComplianceCheck(const std::string& userId) override;

 private:
  ComplianceHandler _onVerdict;
};

}  // namespace velkaro
