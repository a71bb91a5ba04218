/*
 * Steps through effect objects by mouse click, shakes an object, and drives or listens to a
 * skeleton by hand. `TestEffects` starts a shake for later effects, and the shake looks back
 * through `Instance()` at the effect index to decide whether to go on. The skeleton behaviours
 * work apart from these two: one plays animations on key presses, the other logs an event that an
 * animation raises.
 */
#include "debug/test_behaviours.h"

#include "engine/anim/skeleton.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/attributes.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "ui/framework/nearby.h"

namespace velkaro {
namespace {

// From this effect on, each one shakes the view.
constexpr int kFirstShaking = 7;
// While the next effect is one of these, a shake is followed by another.
constexpr int kLongShakeFrom = 15;
constexpr int kLongShakeTo = 21;
constexpr float kShakeSeconds = 1;
constexpr float kShakeMagnitude = 0.1f;

const std::vector<std::string> kSurvivorSkins{"1帽子/2", "3脸/3", "4上身/4", "5下身/5", "6武器/6"};
constexpr std::string_view kRunAnim = "Remote run";
constexpr std::string_view kHitEvent = "n";

}  // namespace

Ref<TestEffects>& TestEffects::Instance() {
  static Ref<TestEffects> instance;
  return instance;
}

void TestEffects::Configure(const Attributes& attributes) {
  attributes.Read("label", _labelPath);
  attributes.Read("effects", _effectsPath);
  attributes.Read("camera-shake", _shakePath);
}

void TestEffects::OnStart() {
  Instance() = *this;
  // Label, effects and shake are each optional: a part that is not found leaves its member empty,
  // and the later steps skip it.
  if (const Ref<Object> label = FindNearby(Self(), _labelPath)) _uiText = label->TryGet<Label>();
  if (const Ref<Object> effects = FindNearby(Self(), _effectsPath)) _effects = effects->Children();
  if (const Ref<Object> shake = FindNearby(Self(), _shakePath)) _cameraShake = shake->TryGet<CameraShake>();
}

void TestEffects::OnFrame() {
  const bool held = Input().RealMouse().leftButton;
  // Only the frame in which the button goes down counts, so holding it does not run through the
  // effects.
  const bool pressed = held && !_wasHeld;
  _wasHeld = held;
  if (pressed && !_effects.empty()) ShowNext();
}

void TestEffects::ShowNext() {
  for (const Ref<Object>& effect : _effects) effect->SetActive(false);
  const int count = static_cast<int>(_effects.size());
  // `index` still names the effect about to be shown, so the first to shake is the eighth,
  // labelled "8.".
  if (index >= kFirstShaking && index < count && _cameraShake) {
    StartRoutine(_cameraShake->Shake(kShakeSeconds, kShakeMagnitude));
  }
  activeeffect = _effects[static_cast<size_t>(index)];
  activeeffect->SetActive(true);
  if (_uiText) _uiText->SetText(fmt::format("{}. {}", index + 1, activeeffect->Name()));
  // The caller has ruled out an empty list, so `count` is not zero. With three effects the index
  // runs 0, 1, 2, 0.
  index = (index + 1) % count;
}

Routine CameraShake::Shake(float duration, float magnitude) {
  const Vec2 rest = Self().LocalPosition();
  for (float elapsed = 0; elapsed < duration; elapsed += Time().Delta()) {
    const Vec2 offset{Random().Range(-1.0f, 1.0f) * magnitude, Random().Range(-1.0f, 1.0f) * magnitude};
    // Measured from the resting place, so the offsets of successive frames do not add up to a
    // drift.
    Self().SetLocalPosition(rest + offset);
    co_await NextFrame();
  }
  Self().SetLocalPosition(rest);
  const Ref<TestEffects>& effects = TestEffects::Instance();
  // The index is read when the shake ends and by then names the next effect. Showing index 14
  // leaves it at 15, so one-second shakes follow each other until clicks take it out of the range.
  if (effects && effects->index >= kLongShakeFrom && effects->index <= kLongShakeTo) {
    StartRoutine(Shake(kShakeSeconds, kShakeMagnitude));
  }
}

void SkeletonTest::Configure(const Attributes& attributes) { attributes.Read("anim", animName); }

void SkeletonTest::OnFrame() {
  const Ref<Skeleton> skeleton = Scene().FindFirst<Skeleton>();
  if (!skeleton) return;
  if (Input().WasKeyPressed("r")) {
    skeleton->SetSkins(kSurvivorSkins);
    skeleton->SetToSetupPose();
    skeleton->Play(animName, /*loop=*/true);
  }
  if (Input().WasKeyPressed("a")) {
    const AnimationEntryPtr entry = skeleton->Play(animName, /*loop=*/true);
    // The default name stops here and simply loops. An attack goes on to queue the run, which
    // takes over when the first pass ends, although the attack was started as a loop.
    if (animName.find("attack") == std::string::npos) return;
    // Animations change at once here, with no mixing to switch off.
    LogInfo("{} {}", entry->Name(), entry->Length());
    skeleton->Queue(kRunAnim, /*loop=*/true);
  }
}

void SkeletonEventTest::n() { LogInfo("触发伤害"); }

void SkeletonEventTest::OnStart() {
  const Ref<Skeleton> skeleton = Self().TryGet<Skeleton>();
  if (!skeleton) return;
  skeleton->OnEvent.Connect(this, [](AnimationEntry&, const std::string& event) {
    if (event == kHitEvent) n();
  });
}

}  // namespace velkaro
