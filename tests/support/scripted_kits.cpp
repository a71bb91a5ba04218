/*
 * Replaces the login and advertising kits with ones whose answers the test sets in public fields,
 * and which note the calls made. The answers go through KitAnswers::Answer, which runs them at
 * once, runs them on another thread, or keeps them until Release.
 */
#include "support/scripted_kits.h"

#include <thread>

#include "engine/core/strings.h"
#include "platform/kits.h"

namespace velkaro {
namespace {

template <class Scripted, class Kit>
Scripted& Replace(std::unique_ptr<Kit>& kit) {
  kit = std::make_unique<Scripted>();
  return static_cast<Scripted&>(*kit);
}

}  // namespace

void KitAnswers::Release() {
  holdAnswers = false;
  // The list is emptied before its answers run, so one that asks the kit for more can't change the
  // vector being walked. holdAnswers is cleared first, or Answer would put them all back.
  for (auto& answer : std::exchange(_held, {})) Answer(std::move(answer));
}

void KitAnswers::Answer(std::function<void()> answer) {
  if (holdAnswers) {
    _held.push_back(std::move(answer));
  } else if (fromAnotherThread) {
    std::thread(std::move(answer)).join();
  } else {
    answer();
  }
}

ScriptedLoginKit& ScriptedLoginKit::Install() { return Replace<ScriptedLoginKit>(Kits().login); }

void ScriptedLoginKit::Login(const std::vector<std::string>& scopes, LoginHandler onResult) {
  calls.push_back("login " + Join(scopes, " "));
  // The outcome is read when the answer is given, not when it is asked for, so a test can change
  // it while the answer is held.
  Answer([this, onResult] {
    if (outcome == Outcome::LoggedIn) account = Account{"player-1"};
    onResult({outcome, account.value_or(Account{}), "the store is closed"});
  });
}

void ScriptedLoginKit::StartComplianceCheck(const std::string& userId) {
  calls.push_back("check " + userId);
  Answer([this] { _onVerdict(verdict, "scripted"); });
}

class ScriptedAdKit::Video final : public RewardVideo {
 public:
  Video(ScriptedAdKit& kit, std::string slotId) : _kit(kit), _slotId(std::move(slotId)) {}

  bool IsReady() const override { return !_shown; }

  void Show(Listener listener) override {
    _shown = true;
    _kit.shows.push_back(_slotId);
    _kit.Answer([listener, ending = _kit.ending] {
      listener.OnAdShow();
      if (ending == Ending::Reward || ending == Ending::ErrorAfterReward) listener.OnRewardArrived(true, 0);
      if (ending == Ending::Error || ending == Ending::ErrorAfterReward) listener.OnVideoError();
      listener.OnAdClose();
    });
  }

 private:
  ScriptedAdKit& _kit;
  std::string _slotId;
  bool _shown = false;
};

ScriptedAdKit& ScriptedAdKit::Install() { return Replace<ScriptedAdKit>(Kits().ads); }

void ScriptedAdKit::Start(const Config&, StartHandler onStarted) {
  ++starts;
  // The counter is read and lowered at the call, so a held answer keeps its result: with
  // startsToFail at 1 the first start fails and the second succeeds.
  Answer([onStarted, success = startsToFail-- <= 0] { onStarted(success, "scripted"); });
}

void ScriptedAdKit::LoadRewardVideo(const Slot& slot, LoadListener listener) {
  loads.push_back(slot.codeId);
  Answer([this, slot, listener, fails = loadsToFail-- > 0] {
    if (fails) return listener.OnError(404, "nothing to show");
    listener.OnRewardVideoAdLoad(std::make_shared<Video>(*this, slot.codeId));
  });
}

}  // namespace velkaro
