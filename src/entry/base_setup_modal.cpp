/*
 * Lets the player set two volumes and open the window size dialog. OnStart ties each slider to its
 * preference key and to the audio call that applies it, and the size label is written from the
 * saved resolution whenever the dialog becomes active or a new size is asked for.
 */
#include "entry/base_setup_modal.h"

#include "app/audio_manager.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/resolution.h"
#include "engine/app/screen.h"
#include "engine/ui/slider.h"
#include "entry/resolution_modal.h"
#include "rules/my_util.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kButtonSound{"468"};

}  // namespace

void BaseSetupModal::OnCreate() {
  AddEventListener("Content/Resolution").PlaySound(kButtonSound).OnClick(this, [] {
    Canvas().ShowModal("Prefabs/Enter/ResolutionModal");
  });
}

void BaseSetupModal::OnStart() {
  // The full-screen key may change it while the dialog is open.
  Screen().OnResolutionAsked.Connect(this, [this](glm::ivec2, bool) { OnActiveModal(); });
  BindVolume("Content/Music", kMusicVolumeKey, [](float volume) { Audio().SetBgVolumn(volume); });
  BindVolume("Content/SoundEffect", kEffectVolumeKey, [](float volume) { Audio().SetEffectVolumn(volume); });
}

void BaseSetupModal::OnActiveModal() {
  SetLabel("Content/Resolution", ResolutionModal::NameOf(GetSaveResolution()));
}

void BaseSetupModal::BindVolume(std::string_view path, std::string_view key, void (*apply)(float)) {
  auto& slider = Get<Slider>(path);
  const Ref<Object> percentage = slider.Child("Text");
  // The stored volume, or 1 when none is stored, goes in before the handler is connected, so
  // opening the dialog neither saves nor applies anything. The handler keeps key as a view, so its
  // text must outlive the connection.
  slider.SetValueSilently(PersistentData::GetFloat(key, 1));
  SetLabel(*percentage, MyUtil::ToPercentShow(slider.Value()));
  slider.OnChanged.Connect(this, [percentage, key, apply](float volume) {
    SetLabel(*percentage, MyUtil::ToPercentShow(volume));
    PersistentData::SetFloat(key, volume);
    PersistentData::Save();
    apply(volume);
  });
}

}  // namespace velkaro
