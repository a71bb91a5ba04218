/*
 * Shows a card in place of a rewarded video. `Show` creates the card and gives it the listener,
 * while `OnCreate` fills it in and starts the progress bar. The bar running out leads to
 * `Complete`, the button or captured input to `Skip`, and both end in `Close`.
 */
#include "platform/postcard_ad.h"

#include <array>

#include "engine/anim/tweens.h"
#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace velkaro {
namespace {

struct Postcard {
  std::string_view picture;
  TextId message;
};

constexpr std::array<Postcard, 4> kPostcards{{
    {"Postcard/1", TextId{"postcard.seaside"}},
    {"Postcard/2", TextId{"postcard.desert"}},
    {"Postcard/3", TextId{"postcard.snow"}},
    {"Postcard/4", TextId{"postcard.funfair"}},
}};

constexpr float kArrivalScale = 0.85f;
constexpr float kArrivalSeconds = 0.25f;
constexpr int kPlainReward = 0;

// The cards come in turn and draw no random number, so watching one never changes a run's luck.
struct Mailbag {
  uint64_t next = Clock().Seed();
};

}  // namespace

void PostcardAd::Show(RewardVideo::Listener listener) {
  Object& card = Instantiate("Platform/PostcardAd", Scene().Root());
  card.KeepAcrossScenes();
  listener.OnAdShow();
  // Comes after `OnAdShow`, because the move leaves `listener` unfit for another call.
  card.Get<PostcardAd>()._listener = std::move(listener);
}

void PostcardAd::OnCreate() {
  // A counter at 6 gives 6 % 4 = 2, the snow card, and the next one shows the funfair.
  const Postcard& postcard = kPostcards[Service<Mailbag>().next++ % kPostcards.size()];
  Get<Image>("Card/Picture").SetPicture(postcard.picture);
  Get<Label>("Card/Message").SetText(postcard.message);
  Child("Card").SetScale(kArrivalScale);
  TweenScale(Child("Card"), 1, kArrivalSeconds).SetEase(Ease::OutBack).RealTime();

  Get<Button>("SkipBtn").OnClick.Connect(this, &PostcardAd::Skip);
  Input().Capture({this, &PostcardAd::Skip});
  TweenProperty(Get<Image>("Progress/Value"), &Image::Fill, &Image::SetFill, 1, kSeconds)
      .SetEase(Ease::Linear)
      .RealTime()
      .OnComplete(this, &PostcardAd::Complete);
}

void PostcardAd::Complete() {
  // A skip and the end of the bar can fall close together; whichever comes first dooms the card,
  // and the other stops here.
  if (IsDoomed()) return;
  _listener.OnVideoComplete();
  _listener.OnRewardArrived(true, kPlainReward);
  Close();
}

void PostcardAd::Skip() {
  if (IsDoomed()) return;
  _listener.OnVideoSkip();
  Close();
}

void PostcardAd::Close() {
  // The card must outlive this call, since `_listener` is a member and is still used below.
  Self().Destroy();
  _listener.OnAdClose();
}

}  // namespace velkaro
