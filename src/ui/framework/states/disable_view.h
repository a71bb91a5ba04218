#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace velkaro {

// The grey look of an action that cannot be taken now. It still takes taps, so that the screen can say why.
// Where a button's `SetInteractable` is used too, call that first.
//
// Attributes: grey-all (true unless said otherwise); grey-buttons (nearby parts that turn grey with it);
// disable-shows (nearby parts that are shown only while it is disabled).
class DisableView : public Behaviour {
 public:
  void Enable(bool enable);
  void Disable() { Enable(false); }
  bool IsEnable() const { return _isEnable; }

 private:
  void Configure(const Attributes& attributes) override;
  void Paint(Object& part) const;

  std::vector<std::string> _disableButtons;
  std::vector<std::string> _disableShows;
  bool _disableAllImage = true;
  bool _isEnable = true;
};

}  // namespace velkaro
