/*
 * Runs the kit's login as a routine and hands the resulting account to the compliance check.
 * `Login` turns the kit's callback into a value that the routine can wait for, and `LoginAndAuth`
 * stores the account's id in the `Player` service, where `UnionId` reads it. The verdict takes
 * another way: it goes to the callback given to `RegisterComplianceCallback`.
 */
#include "app/platform_login_manager.h"

#include "app/on_main_thread.h"
#include "app/translation.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "platform/kits.h"
#include "platform/settings.h"

namespace velkaro::PlatformLoginManager {
namespace {

constexpr TextId kLoginFailed{"startup.login_failed"};

struct Player {
  std::string unionId;
};

void HandleResult(const LoginKit::LoginResult& result) {
  switch (result.outcome) {
    case LoginKit::Outcome::LoggedIn: LogInfo("登录成功，当前用户 ID：{}", result.account.unionId); break;
    case LoginKit::Outcome::Cancelled:
      LogInfo("用户取消登录");
      Screen().Quit();
      break;
    case LoginKit::Outcome::Failed:
      LogInfo("登录失败，出现异常：{}", result.error);
      Screen().QuitWithError(TranslateForMessageBox(kLoginFailed, {result.error}));
      break;
  }
}

}  // namespace

void Init() {
  Kits().login->Init({.clientId = Settings().clientId,
                      .clientToken = Settings().clientToken,
                      .region = LoginKit::Region::MainlandChina,
                      .offerAccountSwitch = true,
                      .useAgeRange = false});
}

void RegisterComplianceCallback(Callback<int, std::string> onVerdict) {
  Kits().login->RegisterComplianceCallback(OnMainThread(std::move(onVerdict)));
}

Routine Login() {
  if (Kits().login->CurrentAccount()) co_return;
  // Ties the callback to this routine's frame. `keep` writes to the local `result` by reference,
  // so an answer that arrives after the routine has gone must not reach it.
  const Tracked waiting;
  std::optional<LoginKit::LoginResult> result;
  const auto keep = [&](LoginKit::LoginResult answer) { result = std::move(answer); };
  Kits().login->Login({"public_profile"}, OnMainThread(Callback<LoginKit::LoginResult>(waiting, keep)));
  co_await Until([&] { return result.has_value(); });
  HandleResult(*result);
}

Routine LoginAndAuth() {
  co_await Login();
  // Asked afresh, because `Login` returns nothing and also ends after a cancelled or failed
  // attempt. Without an account no check starts and the stored id stays as it was.
  const auto account = Kits().login->CurrentAccount();
  if (!account) co_return;
  Service<Player>().unionId = account->unionId;
  Kits().login->StartComplianceCheck(account->unionId);
}

const std::string& UnionId() { return Service<Player>().unionId; }

}  // namespace velkaro::PlatformLoginManager
