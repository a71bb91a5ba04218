#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ad_kit.h"
#include "platform/login_kit.h"

namespace velkaro {

// When and where a scripted kit gives its answers.
class KitAnswers {
 public:
  // Gives those that were held back, and holds no more.
  void Release();

  bool holdAnswers = false;
  bool fromAnotherThread = false;

 protected:
  void Answer(std::function<void()> answer);

 private:
  std::vector<std::function<void()>> _held;
};

// A login kit that does what the test says.
class ScriptedLoginKit final : public LoginKit, public KitAnswers {
 public:
  // In place of the local kit, before the game's first frame.
  static ScriptedLoginKit& Install();

  void Init(const Options& given) override { options = given; }
  void RegisterComplianceCallback(ComplianceHandler onVerdict) override { _onVerdict = std::move(onVerdict); }
  std::optional<Account> CurrentAccount() const override { return account; }
  void Login(const std::vector<std::string>& scopes, LoginHandler onResult) override;
  void StartComplianceCheck(const std::string& userId) override;

  Outcome outcome = Outcome::LoggedIn;
  int verdict = kCompliancePassed;
  std::optional<Account> account;

  Options options;
  // "login public_profile", "check player-1"
  std::vector<std::string> calls;

 private:
  ComplianceHandler _onVerdict;
};

// An advertising kit that does what the test says. Its videos take no time.
class ScriptedAdKit final : public AdKit, public KitAnswers {
 public:
  enum class Ending { Reward, Skip, Error, ErrorAfterReward };

  // In place of the local kit, before the game's first frame.
  static ScriptedAdKit& Install();

  void Start(const Config& config, StartHandler onStarted) override;
  void LoadRewardVideo(const Slot& slot, LoadListener listener) override;

  Ending ending = Ending::Reward;
  int startsToFail = 0;
  int loadsToFail = 0;

  int starts = 0;
  // By their slots' ids.
  std::vector<std::string> loads;
  std::vector<std::string> shows;

 private:
  class Video;
};

}  // namespace velkaro
