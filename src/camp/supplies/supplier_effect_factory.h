#pragma once

#include <functional>
#include <memory>
#include <span>

#include "camp/supplies/supplier_effect_handler.h"

// Makes the handler of a supply, and applies it. The handlers are entered at start-up.
namespace velkaro::SupplierEffectFactory {

using Handler = std::shared_ptr<SupplierEffectHandler>;
using Maker = std::function<Handler(const cfg::Supplies&)>;

// A supply that has none gets the plain handler, which only counts the nights.
Handler CreateEffectInterface(const SupplierEffect& effect);

// Passes a value through the survivor's effects, or through these. Each result loses its fraction.
int ApplyProp(const SurvivorInst& survivor, SurvivorProperty property, int value);
int ApplyProp(const SurvivorInst& survivor, std::span<const SupplierEffectPtr> effects,
              SurvivorProperty property, int value);
// Changes the survivor for good.
void ForeverUse(SurvivorInst& survivor, const SupplierEffect& effect);

void Register(SupplyId supply, Maker make);
template <class Effect>
void Register(SupplyId supply) {
  Register(supply, [](const cfg::Supplies&) { return std::make_shared<Effect>(); });
}

}  // namespace velkaro::SupplierEffectFactory
