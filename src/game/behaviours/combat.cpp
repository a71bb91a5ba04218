/*
 * Names the field's layers, then registers the combat visuals, the effect manager and two prop
 * behaviours.
 */
#include "combat/effects/effect_manager.h"
#include "combat/layers.h"
#include "combat/visuals/damage_text.h"
#include "combat/visuals/flight_turns.h"
#include "combat/visuals/healther_bar.h"
#include "combat/visuals/indicate_line.h"
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "skills/props/prop18.h"
#include "skills/props/prop19.h"

namespace velkaro {

void RegisterCombatBehaviours() {
  // The other area functions do nothing but register types; this one also carries the layer
  // naming, so keep it when regrouping.
  NameFieldLayers();
  RegisterBehaviours<DamageText, EffectManager, HealtherBar, IndicateLine, PathRotate, SpinEffect>();
  RegisterBehaviours<Prop18, Prop19>();
}

}  // namespace velkaro
