/*
 * Shortcuts from a prop's id to its table row, name, sound, stock and numeric parameters.
 */
#include "ui/features/props/prop_helpers.h"

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "config/tables.h"
#include "engine/core/numbers.h"

namespace velkaro::PropHelpers {

const cfg::Prop& Row(PropId prop) { return Tables().TbProp[prop.Key()]; }

std::string Name(PropId prop) { return Translate(TextId{Row(prop).Name}); }

void PlayUseSound(PropId prop) { PlayAudioEffect(AudioId{Row(prop).UseAudio}); }

bool TakeOne(PropId prop) { return Camp().Warehouse().ReduceItem(ItemType::Prop, prop.Key(), 1); }

// Read as a float first, so a text such as "3.0" gives 3, and a number too large for an int is
// held at its limit.
int WholeParam(const std::string& param) { return SaturateToInt(ParseFloat(param)); }

float FractionParam(const std::string& param) { return ParseFloat(param); }

}  // namespace velkaro::PropHelpers
