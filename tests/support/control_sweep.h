#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/core/ref.h"

namespace velkaro {

class UIEventListener;

// Taps every control of the dialog that a control opens, and of the dialogs that those open, each time from
// a fresh start: the dialogs are closed, and the route to the control is tapped again. A tap may change the
// game, but must log no error and leave the player where the sweep began.
class ControlSweep {
 public:
  // `home` shows while the player is back where the sweep began; `takeErrors` gives the errors logged since.
  ControlSweep(Driver& driver, std::string home, std::function<std::vector<std::string>()> takeErrors)
      : _driver(driver), _home(std::move(home)), _takeErrors(std::move(takeErrors)) {}

  // Down to that many dialogs deep.
  void Run(const std::string& opener, int depth);

 private:
  // The opener, then the index of a control in each dialog on top.
  struct Route {
    std::string opener;
    std::vector<size_t> steps;
  };

  void Sweep(const Route& route, int depth);
  std::optional<std::string> Follow(const Route& route, std::string& last);
  bool IsThere(const std::string& control) const;
  void CloseAll();
  static std::vector<Ref<UIEventListener>> Controls();

  Driver& _driver;
  std::string _home;
  std::function<std::vector<std::string>()> _takeErrors;
};

}  // namespace velkaro
