#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/scene/behaviour.h"

namespace velkaro {

class LaJiMono;
struct LaJiInst;

// Scatters the camp's rubbish piles (LaJi) and air-drop (KongTou) crates over the field, by day only.
class LaJis : public Behaviour {
 public:
  static LaJis& Instance();

  // These bring the field in step with the camp's two lists.
  void Refresh();
  void RefreshKongTou();
  // Empty for a pile that is not on the field.
  Ref<LaJiMono> PileOf(const LaJiInst& pile) const;
  // `desiredPos` if that keeps `item` away from the piles, else a random spot that does, if one turns up.
  Vec2 GetNonOverlappingPosition(const Object& item, Vec2 desiredPos, float minDistance,
                                 int maxAttempts) const;

  // Those who are walking to a pile or clearing one.
  std::set<std::string> WorkingSurvivorIds;

 private:
  void OnCreate() override;
  void OnDayStateChanged();
  Object& Scatter(std::string_view templatePath, std::string_view list);
  void PointOutFirstPile() const;
  Routine RebuildGroundSoon();

  int _lastSerial = 0;
};

}  // namespace velkaro
