/*
 * Looks up the sound in the kind's row and plays it as an effect.
 */
#include "skills/zombies/zombie_skill_handler.h"

#include "app/audio_manager.h"
#include "config/unit_rows.h"

namespace velkaro {

void PlaySkillAudio(const cfg::Zombie& kind) { PlayAudioEffect(AudioId(kind.SkillAudio)); }

}  // namespace velkaro
