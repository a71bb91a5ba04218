/*
 * Turns a tap on a pile or a crate into the matching screen; a pile in a state other than Finish
 * or Idle only makes the tap sound.
 */
#include "night/piles/pile_clicks.h"

#include "app/audio_manager.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "night/field/field_screens.h"
#include "night/piles/la_ji_mono.h"

namespace velkaro {
namespace {

constexpr AudioId kTapSound{"468"};

}  // namespace

void LaJiMonoClick::OnPointerClick(const PointerEvent&) {
  PlayAudioEffect(kTapSound);
  const LaJiMono& pile = *Self().TryGetInParents<LaJiMono>();
  if (pile.State() == LaJiState::Finish) {
    Screens().OpenClearedPile(pile.Laji(), pile.Worker());
  } else if (pile.State() == LaJiState::Idle) {
    // The guide flag is saved on each tap on an idle pile, before its screen opens.
    PersistentData::SetBool(SK_GuideLaJi, true);
    PersistentData::Save();
    Screens().HidePileHint();
    Screens().OpenPile(pile.Laji());
  }
}

void KongTouMonoClick::OnPointerClick(const PointerEvent&) {
  PlayAudioEffect(kTapSound);
  Screens().OpenAirDrop(Inst);
}

}  // namespace velkaro
