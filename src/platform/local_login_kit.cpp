/*
 * Keeps the player's account as one line of text in the data folder. `Login` reads it first and
 * makes a new id only when none is found, so the id outlives a restart. Handlers run before the
 * calls return.
 */
#include "platform/local_login_kit.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace velkaro {
namespace {

std::filesystem::path ProfileFile() { return DataFolder() / "profile.txt"; }

LoginKit::LoginResult CreateProfile() {
  try {
    const std::string unionId = NewGuid();
    WriteFileAtomically(ProfileFile(), unionId + "\n");
    return {.outcome = LoginKit::Outcome::LoggedIn, .account = {unionId}};
  } catch (const std::exception& error) {
    // No run could be saved there either, and the player had better hear that now.
    return {.outcome = LoginKit::Outcome::Failed, .error = error.what()};
  }
}

}  // namespace

std::optional<LoginKit::Account> LocalLoginKit::CurrentAccount() const {
  const std::string unionId(Trim(TryReadFile(ProfileFile()).value_or("")));
  // A failed read and a blank file both count as no account.
  if (unionId.empty()) return std::nullopt;
  return Account{unionId};
}

void LocalLoginKit::Login(const std::vector<std::string>&, LoginHandler onResult) {
  const auto account = CurrentAccount();
  onResult(account ? LoginResult{Outcome::LoggedIn, *account} : CreateProfile());
}

void LocalLoginKit::StartComplianceCheck(const std::string&) {
  // The verdict is dropped when no callback is registered, so registering has to come first.
  if (_onVerdict) _onVerdict(kCompliancePassed, "local profile");
}

}  // namespace velkaro
